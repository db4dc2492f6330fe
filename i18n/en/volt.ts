<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="it_IT">
<context>
    <name>frmleggediohm</name>
    <message>
        <source>VOLT :</source>
        <translation>VOLTS :</translation>
    </message>
    <message>
        <source>AMPER :</source>
        <translation>AMPS :</translation>
    </message>
    <message>
        <source>OHM :</source>
        <translation>OHMS :</translation>
    </message>
    <message>
        <source>WATT :</source>
        <translation>WATTS :</translation>
    </message>
    <message>
        <source>VOLT  e  AMPERE</source>
        <translation>VOLTS  and  AMPS</translation>
    </message>
    <message>
        <source>R = V : I     W= V x I</source>
        <translation>R = V / I     W = V x I</translation>
    </message>
    <message>
        <source>VOLT e  OHM</source>
        <translation>VOLTS and  OHMS</translation>
    </message>
    <message>
        <source>I = V : R     W = (V x V) : R</source>
        <translation>I = V / R     W = (V x V) / R</translation>
    </message>
    <message>
        <source>VOLT e  WATT</source>
        <translation>VOLTS and  WATTS</translation>
    </message>
    <message>
        <source>I = W : V     R = (V x V) : W</source>
        <translation>I = W / V     R = (V x V) / W</translation>
    </message>
    <message>
        <source>AMPERE e OHM</source>
        <translation>AMPS and OHMS</translation>
    </message>
    <message>
        <source>V = I x R     W = (I x I) x R</source>
        <translation>V = I x R     W = (I x I) x R</translation>
    </message>
    <message>
        <source>AMPERE e  WATT</source>
        <translation>AMPS and  WATTS</translation>
    </message>
    <message>
        <source>V = W : I     R = W : (I x I)</source>
        <translation>V = W / I     R = W / (I x I)</translation>
    </message>
    <message>
        <source>OHM e  WATT</source>
        <translation>OHMS and  WATTS</translation>
    </message>
    <message>
        <source>V = radice(R x W)   I = radice( W : R)</source>
        <translation>V = sqrt(R x W)   I = sqrt(W / R)</translation>
    </message>
    <message>
        <source>POTENZA - TENSIONE - CORRENTE - RESISTENZA</source>
        <translation>POWER - VOLTAGE - CURRENT - RESISTANCE</translation>
    </message>
    <message>
        <source>dati conosciuti</source>
        <translation>known values</translation>
    </message>
    <message>
        <source>effettuare una scelta</source>
        <translation>make a choice</translation>
    </message>
    <message>
        <source>immissione dato</source>
        <translation>enter a value</translation>
    </message>
    <message>
        <source>USARE IL PUNTO PER SEPARARE I DECIMALI</source>
        <translation>TYPE DECIMALS WITH A POINT</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>CALCULATE</translation>
    </message>
    <message>
        <source>abilita il calcolo</source>
        <translation>calculates</translation>
    </message>
    <message>
        <source>CHIUDI</source>
        <translation>CLOSE</translation>
    </message>
    <message>
        <source>esce dall&apos;applicazione</source>
        <translation>closes the window</translation>
    </message>
</context>
</TS>
