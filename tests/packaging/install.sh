#!/usr/bin/env bash
# Installs the build under a temporary prefix and checks that it makes a
# desktop application that starts on its own; then, except in the sanitizer
# build, makes the Debian package and checks what it holds and depends on.
#   tests/packaging/install.sh BUILD_DIR SOURCE_DIR
# CMAKE and CPACK name the tools of the build (cmake and cpack by default).
set -uo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
cmake=${CMAKE:-cmake}
cpack=${CPACK:-cpack}
id=io.github.zefirante.zefirante
sizes="16 24 32 48 64 128 256"
test_programs="zefirante-scenario zefirante-tests zefirante-monkey zefirante-bench sanitizer-canary"

tmp=$(mktemp -d)
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
# The size a PNG says it has, as "W x H".
png_size() { file -b "$1" | sed -n 's/^PNG image data, \([0-9]* x [0-9]*\),.*/\1/p'; }
# The value of a key in the [Desktop Entry] group.
desktop_value() { sed -n "s/^$2=//p" "$1" | head -n 1; }

# A program whose library comes from anywhere but the tree it was installed
# with would pass on this machine and break on the user's.
check_resolves_in_tree() {
  local program=$1 library=$2 line resolved
  if ! [ -x "$program" ]; then
    fail "no program $program"
    return
  fi
  line=$(env -u LD_LIBRARY_PATH ldd "$program" 2>&1)
  if echo "$line" | grep -q "not found"; then
    fail "$program misses libraries:"$'\n'"$line"
  fi
  resolved=$(echo "$line" | sed -n 's|^[[:space:]]*libzefirante_core\.so => \(/[^ ]*\) .*|\1|p')
  if [ -z "$resolved" ] || [ "$(realpath "$resolved")" != "$(realpath "$library")" ]; then
    fail "$program takes libzefirante_core.so from '${resolved:-nowhere}', not $library"
  fi
  if readelf -d "$program" | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
    fail "$program still searches the build folder: $(readelf -d "$program" | grep -E 'R(UN)?PATH')"
  fi
}

### The installed tree
prefix=$tmp/prefix
if ! out=$("$cmake" --install "$build" --prefix "$prefix" 2>&1); then
  echo "$out"
  fail "cmake --install failed"
  exit 1
fi

program=$prefix/bin/zefirante
libraries=$(find "$prefix" -name libzefirante_core.so)
if [ "$(echo "$libraries" | grep -c .)" != 1 ]; then
  fail "expected one libzefirante_core.so in the install tree, found: ${libraries:-none}"
  library=$prefix/lib/zefirante/libzefirante_core.so
else
  library=$libraries
fi
check_resolves_in_tree "$program" "$library"
# Loaded from beside the core library: the windows at the first opening, printing at the first print.
for module in libzefirante_windows.so zefirante-print.so; do
  [ -f "$(dirname "$library")/$module" ] || fail "no $module beside $library"
done
# Read whole before grep: under pipefail, grep -q leaving early would fail the pipe.
windows_libraries=$(env -u LD_LIBRARY_PATH ldd "$(dirname "$library")/libzefirante_windows.so" 2>&1)
if ! grep -qF "libzefirante_core.so => $(dirname "$library")/" <<<"$windows_libraries"; then
  fail "the installed windows library does not find the core library beside it"
fi
for p in $test_programs; do
  found=$(find "$prefix" -name "$p*")
  [ -z "$found" ] || fail "test program installed: $found"
done

# Installed as a distribution ships them: without their symbol tables.
for f in "$program" "$(dirname "$library")"/*.so; do
  file -b "$f" | grep -q ', stripped' || fail "installed unstripped: $f"
done

desktop=$prefix/share/applications/$id.desktop
if ! [ -f "$desktop" ]; then
  fail "no desktop entry $desktop"
else
  desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
  exec_program=$(desktop_value "$desktop" Exec | cut -d' ' -f1)
  [ -x "$prefix/bin/$exec_program" ] || fail "the desktop entry runs '$exec_program', which is not installed in bin/"
  [ "$(desktop_value "$desktop" Icon)" = "$id" ] || fail "the desktop entry's icon is not $id"
  categories=$(desktop_value "$desktop" Categories)
  for c in HamRadio Electronics; do
    [[ ";$categories" == *";$c;"* ]] || fail "the desktop entry's categories '$categories' lack $c"
  done
  for key in Name Comment 'Comment\[it\]'; do
    [ -n "$(desktop_value "$desktop" "$key")" ] || fail "the desktop entry has no $key"
  done
fi

icons=$prefix/share/icons/hicolor
[ -f "$icons/scalable/apps/$id.svg" ] || fail "no scalable icon"
for s in $sizes; do
  png=$icons/${s}x$s/apps/$id.png
  if ! [ -f "$png" ]; then
    fail "no $s pixel icon"
  elif [ "$(png_size "$png")" != "$s x $s" ]; then
    fail "the $s pixel icon is $(png_size "$png")"
  fi
done

metainfo=$prefix/share/metainfo/$id.metainfo.xml
if ! [ -f "$metainfo" ]; then
  fail "no metainfo $metainfo"
else
  appstreamcli validate --pedantic --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
  # The tree check also finds the desktop entry the metainfo launches.
  appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli rejects the installed tree"
  # The screenshot's URL names a file of the repository; it must be there, as large as declared.
  image=$(grep -o '<image type="source"[^<]*</image>' "$metainfo" | head -n 1)
  shot=$(echo "$image" | sed -n 's|.*>https://[^<]*/main/\([^<]*\)</image>|\1|p')
  declared=$(echo "$image" | sed -n 's/.* width="\([0-9]*\)" height="\([0-9]*\)".*/\1 x \2/p')
  if [ -z "$shot" ] || ! [ -f "$source/$shot" ]; then
    fail "the screenshot '$image' names no file of the repository"
  elif [ "$(png_size "$source/$shot")" != "$declared" ]; then
    fail "the screenshot $shot is $(png_size "$source/$shot"), the metainfo says $declared"
  fi
fi

# The one version of the build, as the metainfo's newest release names it.
version=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
[ -n "$version" ] || fail "the metainfo names no release"
man_page=$prefix/share/man/man1/zefirante.1.gz
if ! [ -f "$man_page" ]; then
  fail "no manual page $man_page"
else
  header=$(zcat "$man_page" | grep '^\.TH')
  [[ "$header" == *"zefirante $version"* ]] || fail "the manual page's header '$header' lacks version $version"
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES LICENSE; do
    zcat "$man_page" | grep -qx "\.SH $section" || fail "the manual page has no section $section"
  done
fi
for doc in changelog.gz copyright; do
  [ -f "$prefix/share/doc/zefirante/$doc" ] || fail "no $doc in share/doc/zefirante"
done

# --help and --version answer without a display, and without one the program
# says so in one line instead of aborting. Each case: the platform Qt is told
# to use (- for none), the arguments, the exit status, and what its output holds.
# An Italian desktop, unless --language says otherwise.
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE=it LANG=it_IT.UTF-8)
while IFS='|' read -r platform arguments status expected; do
  platform_env=()
  [ "$platform" = - ] || platform_env=(QT_QPA_PLATFORM="$platform")
  # The arguments split at blanks.
  out=$("${no_display[@]}" "${platform_env[@]}" timeout 20 "$program" $arguments 2>&1)
  got=$?
  case="QT_QPA_PLATFORM=$platform zefirante $arguments"
  [ "$got" = "$status" ] || fail "$case: exit status $got, not $status:"$'\n'"$out"
  [[ "$out" == *"$expected"* ]] || fail "$case: output lacks '$expected':"$'\n'"$out"
  if [ "$status" = 1 ] && [ "$(grep -c . <<<"$out")" != 1 ]; then
    fail "$case: not one line:"$'\n'"$out"
  fi
done <<CASES
-||1|nessun display grafico
xcb||1|nessun display grafico
wayland;xcb||1|nessun display grafico
-|--version|0|zefirante $version
xcb|-v|0|zefirante $version
-|--help|0|--version
-|-h|0|General Public License
-|-reverse|1|nessun display grafico
-|--language en|1|no graphical display
-|--language en --help|0|Shows the version and exits.
-|--language fr|2|--language it
CASES

# A display named but out of reach: one line, in the language chosen, and
# status 1 where Qt would abort.
while IFS='|' read -r platform arguments expected; do
  out=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:987 LANGUAGE=it LANG=it_IT.UTF-8 \
            ${platform:+QT_QPA_PLATFORM=$platform} timeout 20 "$program" $arguments 2>&1)
  got=$?
  case="DISPLAY=:987 QT_QPA_PLATFORM=$platform zefirante $arguments"
  [ "$got" = 1 ] || fail "$case: exit status $got, not 1:"$'\n'"$out"
  [ "$out" = "$expected" ] || fail "$case: not the one line '$expected':"$'\n'"$out"
done <<CASES
||zefirante: impossibile aprire il display grafico :987; avviare il programma in una sessione grafica.
xcb|--language en|zefirante: cannot open the graphical display :987; start the program in a graphical session.
CASES

# Started from the install tree alone, the program stays up with its main window.
QT_QPA_PLATFORM=offscreen "$program" >"$tmp/program.log" 2>&1 &
program_pid=$!
sleep 1
if kill -0 "$program_pid" 2>/dev/null; then
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null
else
  wait "$program_pid"
  fail "the installed program ended at once with status $?:"$'\n'"$(cat "$tmp/program.log")"
fi
program_pid=

### The Debian package
if grep -q '^ZF_SANITIZE:BOOL=ON$' "$build/CMakeCache.txt"; then
  echo "Sanitizer build: no Debian package made."
else
  if ! out=$("$cpack" -G DEB -B "$tmp/deb" --config "$build/CPackConfig.cmake" 2>&1); then
    echo "$out"
    fail "cpack failed"
  else
    deb=$(ls "$tmp"/deb/*.deb)
    listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
    expected="./usr/bin/zefirante ./usr/${library#"$prefix"/}
              ./usr/$(dirname "${library#"$prefix"/}")/libzefirante_windows.so
              ./usr/$(dirname "${library#"$prefix"/}")/zefirante-print.so
              ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml
              ./usr/share/man/man1/zefirante.1.gz ./usr/share/doc/zefirante/changelog.gz
              ./usr/share/doc/zefirante/copyright
              ./usr/share/icons/hicolor/scalable/apps/$id.svg"
    for s in $sizes; do
      expected="$expected ./usr/share/icons/hicolor/${s}x$s/apps/$id.png"
    done
    for f in $expected; do
      echo "$listing" | grep -qxF "$f" || fail "the package lacks $f"
    done
    for p in $test_programs; do
      ! echo "$listing" | grep -q "/$p" || fail "the package holds the test program $p"
    done
    outside=$(echo "$listing" | grep -v '^\./usr/')
    [ -z "$outside" ] || fail "the package installs outside /usr: $outside"

    depends=$(dpkg-deb -f "$deb" Depends)
    echo "$depends" | grep -q 'libqt6widgets6' || fail "the package's Depends lack Qt: '$depends'"
    [ "$(dpkg-deb -f "$deb" Section)" = hamradio ] || fail "the package's section is not hamradio"
    [ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "the package has no maintainer"
    [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] ||
      fail "the package's version $(dpkg-deb -f "$deb" Version) is not the metainfo's $version"

    # As a distribution would check it: no errors and no warnings; information
    # tags are listed, not failed.
    if ! command -v lintian >/dev/null; then
      fail "lintian is not installed (scripts/setup.sh installs it)"
    else
      lintian_out=$(lintian --display-info "$deb" 2>&1)
      echo "lintian:"$'\n'"$lintian_out"
      ! grep -q '^[EW]: ' <<<"$lintian_out" || fail "lintian reports errors or warnings"
    fi

    # Stripped and moved to /usr, the program must still find its library.
    dpkg-deb -x "$deb" "$tmp/unpacked"
    check_resolves_in_tree "$tmp/unpacked/usr/bin/zefirante" "$tmp/unpacked/usr/${library#"$prefix"/}"
  fi
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures packaging checks failed"
  exit 1
fi
echo "Installation and package checked."
