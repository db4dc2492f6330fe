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
check 0 'RETURN LOSS = 13.98' frmros txtros=1.5 --language en
regional=it_IT.UTF-8
check 0 'RETURN LOSS = 13,98' frmros txtros=1,5 --language it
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
# Sweeps, a row per point: the return loss against the SWR, −20·log10((s−1)/(s+1))
# (s = 1.5: 13.9794 dB; s = 3: 6.0206 dB).
tab=$(printf '\t')
check 0 "RETURN LOSS [dB]${tab}Note" frmros --sweep txtros=1.5:3:4 --language en
check 0 "1.5${tab}75${tab}0.2${tab}4${tab}96${tab}13.97940008672" frmros --sweep txtros=1.5:3:4
check 0 "${tab}6.0205999132" frmros --sweep txtros=1.5:3:4
check 0 '"lblreturnloss": 13.97940008672' frmros --sweep txtros=1.5:3:4 --json
check 0 '"txtros": 3' frmros --sweep txtros=1.5:3:4 --json
# A dipole's arm, 71.3/f m (the handbook's 468/f feet for the whole dipole): 10.1857 m at 7 MHz.
check 0 "7${tab}10.1857142857" frmdipoli --sweep txtfrequenza=7:14:2
# Thomson's formula, 10 µH and 100 pF: 1/(2π√(LC)) = 5032.92 kHz, on a log scale of C.
check 0 "100${tab}5032.92" frmrisonanza txtinduttanza=10 --sweep "txtcapacità=10:1000:3:log"
# A refused point is a gap with the window's message; a negative C, one without a message.
check 0 "0${tab}${tab}${tab}${tab}MISSING DATA" frmrisonanza txtinduttanza=10 --sweep "txtcapacità=-100:100:5" --language en
check 0 '"note": "MISSING DATA"' frmrisonanza txtinduttanza=10 --sweep "txtcapacità=-100:100:5" --json --language en
check 1 'txtros=1:2' frmros --sweep txtros=1:2
check 1 'log' frmros --sweep txtros=0:10:5:log
check 1 'lblreturnloss' frmros --sweep lblreturnloss=1:2:3
[ $fails -eq 0 ] && echo "the command line answers every case"
exit $fails
