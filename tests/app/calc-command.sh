#!/bin/sh
# The command line's calculation, as a script uses it: its results, and each
# error with its exit status and what it says. No display is needed.
#   calc-command.sh PROGRAM
program=$1
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
regional=en_US.UTF-8
fails=0
check() {  # STATUS EXPECTED-TEXT ARGUMENTS...
    status=$1 expected=$2
    shift 2
    out=$(LC_ALL=$regional "$program" calc "$@" 2>&1)
    got=$?
    if [ "$got" -ne "$status" ]; then
        echo "FAIL: calc $*: exit status $got, expected $status"; echo "$out"; fails=1
    elif ! printf '%s\n' "$out" | grep -qF -- "$expected"; then
        echo "FAIL: calc $*: no '$expected' in:"; echo "$out"; fails=1
    fi
}
# The return loss of an SWR of 1.5: |Γ| = 0.5/2.5 = 0.2, RL = −20·log10(0.2) = 13.979 dB.
check 0 '"value": 13.979' frmros txtros=1.5 --json
check 0 '"unit": "dB"' frmros txtros=1.5 --json
check 0 'RETURN LOSS = 13.98 dB' frmros txtros=1.5 --language en
regional=it_IT.UTF-8
check 0 'RETURN LOSS = 13,98 dB' frmros txtros=1,5 --language it
regional=en_US.UTF-8
# Ohm's law, 230 V and 10 A: 23 Ω, 2300 W.
check 0 '23.' frmleggediohm Option1=0 txtinput1=230 txtinput2=10
# Errors: their status and what they name.
check 1 'frmnessuna' frmnessuna
check 1 'txtnessuno' frmros txtnessuno=1
check 1 'abc' frmros txtros=abc
check 1 'Option1=9' frmleggediohm Option1=9
check 1 'txtros' frmros txtros
check 2 'MISSING DATA' frmleggediohm txtinput1=12 --language en
check 0 'frmros' --list
[ $fails -eq 0 ] && echo "the command line answers every case"
exit $fails
