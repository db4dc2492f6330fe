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
check 0 '2,300' frmleggediohm Option1=0 txtinput1=230 txtinput2=10
# Errors: their status and what they name.
check 1 'frmnessuna' frmnessuna
check 1 'txtnessuno' frmros txtnessuno=1
check 1 'abc' frmros txtros=abc
check 1 'Option1=9' frmleggediohm Option1=9
check 1 'txtros' frmros txtros
check 2 'MISSING DATA' frmleggediohm txtinput1=12 --language en
# Inputs that cannot be a value are refused with the window's message, never
# worked out: a text that is no locator (fields A-R, squares 0-9, subsquares
# A-X), swapped frequency bounds, a negative voltage, a Zener above its supply,
# a range factor of 1 or less, frequencies outside a window's stated range.
check 2 'DATI NON CONGRUI' frmcoordinate txtwwl=ZZ99ZZ --language it
check 2 'DATI NON CONGRUI' frmcoordinate 'txtwwl=!!!!!!' --language it
check 2 'DATI NON CONGRUI' frmtuningrange txtfmin=7.5 txtfmax=3.5 txtl=10 --language it
check 2 'DATI NON CONGRUI' frmduplicatori txtvolt=-230 txtassorbimento=100 --language it
check 2 'DATI NON CONGRUI' frmduplicatori txtvolt=-230 txtassorbimento=-100 --language it
check 2 'VALORI DI TENSIONE ERRATI' frmreszener txtvcc=-5 txtvz=-12 txtma=10 --language it
check 2 'DATI NON CONGRUI' frmshunt txtrm=100 txtnr=1 --language it
check 2 'DATI NON CONGRUI' frmvoltmetro txtRM=1000 txtnr=0.01 --language it
check 2 'DATI NON CONGRUI' frmdipoli txtfrequenza=0.001 --language it
check 2 'minima frequenza 1.6 MHz' frmtrasm_lineare txtwatt=10 txtfrequenza=1 --language it
check 2 'minima frequenza 1.6 MHz' frmfinale_antenna txtwatt=10 txtfrequenza=1 txtvceo=12 txtcorrente=1 --language it
# Their good neighbours are worked out: JN54MM is at 11° 2' E
# (20·(74−65)−180+2·5 = 10°, plus (77−64,5)/12 = 1,04°).
check 0 '11°' frmcoordinate txtwwl=JN54MM --language it
check 0 'Ohm' frmshunt txtrm=100 txtnr=2 --language it
check 0 'frmros' --list
# A pad's circuit. The 75 → 50 Ω, 10 dB T pad's R1 of 48.63 Ω lies below
# √(47·56) = 51.30, so E12 gives 47 Ω: (47 − 48.63) / 48.63 = −3.35 %.
pad="frmretiaTePgreco txtZI=75 txtZO=50 txtLD=10"
tab=$(printf '\t')
check 0 "R1_T${tab}Ω${tab}48.63${tab}47${tab}-3.35" $pad --series E12
check 0 "RS_T src_T in_T 75" $pad --netlist
check 0 "R3_PI in_PI out_PI 87.14" $pad --netlist
check 0 ".ac dec 20 1k 1g" $pad --netlist
check 0 "frequency_Hz${tab}S21_dB_T${tab}SWR_T${tab}S21_dB_PI${tab}SWR_PI" $pad --response 1e3:1e6:4
# The E12 pad in the netlist: R2 18.08 → 18, above √(15·18) = 16.43.
check 0 "R2_T n3_T out_T 18" $pad --netlist --series E12
check 1 'E13' $pad --series E13
check 1 '1e6:1e3:4' $pad --response 1e6:1e3:4
# The minimum-loss L pad from 75 Ω to 50 Ω (43.30 Ω in series, 86.60 Ω across
# the 50 Ω side) matches its input exactly: SWR 1 at every frequency, and a
# loss of 20·log10(√1.5 + √0.5) = 5.7194755 dB.
check 0 "1000000${tab}-5.7194755${tab}1" frmretiadL txtRH=75 txtRL=50 txtpotenzaW=1 --response 1e6:1e9:2
# Coils of Q 200 in the π low-pass of 7 MHz on 50 Ω below: the series L (2.2714286 µH as shown)
# takes r = ωL/Q = 2π·7e6·2.2714286e-6/200 = 0.49951 Ω; the ladder's ABCD
# matrix (shunt C 454.3 pF, series r + jωL, shunt C; S21 = 2/(A + B/Z + C·Z + D))
# gives −3.04123 dB at 7 MHz, 0.0435 dB below the lossless ladder's −2.99776.
check 0 "7000000${tab}-3.04123" frmpassabasso Image1=1 txtfrequenza=7 txtimpedenza=50 --response 7e6:1.4e7:2 --coil-q 200
check 0 "RQL2 in_L2 out 499.513" frmpassabasso Image1=1 txtfrequenza=7 txtimpedenza=50 --netlist --coil-q 200
check 1 'coil-q' frmpassabasso Image1=1 txtfrequenza=7 txtimpedenza=50 --netlist --coil-q 0
# The constant-k π low-pass (shunt C = 1/(2π·f·Z), series L = Z/(π·f)) is the
# third-order Butterworth ladder (g = 1, 2, 1): |S21|² = 1/(1 + (f/fc)⁶),
# −3.01 dB at fc and 10·log10(1/65) = −18.13 dB at 2·fc (the window's constants
# 0.318 and 159000 are rounded: −3.00 and −18.10).
check 0 "7000000${tab}-2.99" frmpassabasso Image1=1 txtfrequenza=7 txtimpedenza=50 --response 7e6:1.4e7:2
check 0 "14000000${tab}-18.1" frmpassabasso Image1=1 txtfrequenza=7 txtimpedenza=50 --response 7e6:1.4e7:2
check 1 'designs no circuit' frmros txtros=1.5 --netlist --language en
# A quarter-wave section is a line: √(52·100) = 72.111 Ω, 0.66·75/14 = 3.5357 m
# of cable of velocity factor 0.66, 3.5357 / (0.66 · 299792458 m/s) = 17.870 ns.
check 0 "T1 in 0 out 0 Z0=72.11103 TD=17.86951n" frmadattatori txtf=14 txtimpantenna=100 --netlist
# A circuit with no source or load of its own says which it assumes: the RC
# cells between R/100 and 100 R, R = 10⁶ / (6.28 · 4.7 · 3000) = 11.2933 kΩ.
check 0 "LP: between a source of R / 100 and a load of 100 R" frmfiltriBF txtfrequenza=3000 --netlist --language en
check 0 "RS_LP src_LP in_LP 112.9331" frmfiltriBF txtfrequenza=3000 --netlist
check 0 "RL_LP out_LP 0 1.129331meg" frmfiltriBF txtfrequenza=3000 --netlist
# Sweeps, a row per point: the return loss against the SWR, −20·log10((s−1)/(s+1))
# (s = 1.5: 13.9794 dB; s = 3: 6.0206 dB).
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
