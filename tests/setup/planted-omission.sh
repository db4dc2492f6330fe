#!/bin/sh
# The check of the set-up's packages fails, naming the program and its
# package, when a package that a test needs is taken out of the list.
# Usage: planted-omission.sh SOURCE_DIR
source_dir=$1
planted=$(mktemp)
trap 'rm -f "$planted"' EXIT
fails=0
for case in "lintian lintian" "openbox openbox" "poppler-utils pdftotext" "python3-gi gi"; do
    package=${case% *}
    program=${case#* }
    sed -E "s/ $package( |\$)/ /" "$source_dir/scripts/setup.sh" > "$planted"
    if grep -Eq " $package( |\$)" "$planted"; then
        echo "FAIL: could not take $package out of the set-up's list"
        fails=1
        continue
    fi
    if out=$(/usr/bin/python3 "$source_dir/scripts/check-tools.py" --setup "$planted"); then
        echo "FAIL: without $package in the list the check passed"
        fails=1
    elif ! printf '%s\n' "$out" | grep -q "calls $program.* $package,"; then
        echo "FAIL: without $package the check did not name $program and $package:"
        printf '%s\n' "$out"
        fails=1
    fi
done
[ $fails -eq 0 ] && echo "the check names each omission"
exit $fails
