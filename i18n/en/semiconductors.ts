<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="it_IT">
<context>
    <name>CouplingStageWindow</name>
    <message>
        <source>Costruzione bobine</source>
        <translation>Coil design</translation>
    </message>
    <message>
        <source>minima frequenza 1.6 MHz</source>
        <translation>minimum frequency 1.6 MHz</translation>
    </message>
    <message>
        <source>calcolato per %1 %2</source>
        <translation>worked out for %1 %2</translation>
    </message>
    <message>
        <source>il transistor come %1 Ω in parallelo alla sua capacità di %2 pF, al posto del compensatore %3</source>
        <translation>the transistor as %1 Ω in parallel with its own capacitance of %2 pF, in the place of the trimmer %3</translation>
    </message>
</context>
<context>
    <name>Regulator78xxWindow</name>
    <message>
        <source>INTEGRATI STABILIZZATORI DELLA SERIE 78xx</source>
        <translation>78xx SERIES VOLTAGE REGULATORS</translation>
    </message>
    <message>
        <source>SIGLA </source>
        <translation>TYPE </translation>
    </message>
    <message>
        <source>TENSIONE DESIDERATA IN USCITA :</source>
        <translation>REQUIRED OUTPUT VOLTAGE :</translation>
    </message>
    <message>
        <source>10 microF</source>
        <translation>10 µF</translation>
    </message>
    <message>
        <source>ANCHE SE GLI INTEGRATI STABILIZZATORI DELLA SERIE 78xx SONO PREDISPOSTI PER FORNIRE IN USCITA VALORI STANDARD DI TENSIONE E&apos; POSSIBILE OTTENERE VALORI  MAGGIORI DI QUELLI PREFISSATI</source>
        <translation>ALTHOUGH THE 78xx SERIES REGULATORS ARE MADE TO DELIVER STANDARD OUTPUT VOLTAGES, OUTPUTS HIGHER THAN THE FIXED ONES CAN BE OBTAINED</translation>
    </message>
    <message>
        <source>IN PRATICA CONVIENE EVITARE VARIAZIONI ECCESSIVAMENTE AMPIE RIMANENDO NELL&apos;AMBITO DI UNA TENSIONE STANDARD E L&apos;ALTRA. INOLTRE IL VALORE DI R2 NON DOVREBBE SUPERARE QUELLO DI R1</source>
        <translation>IN PRACTICE, AVOID VERY WIDE CHANGES: STAY BETWEEN ONE STANDARD VOLTAGE AND THE NEXT. ALSO, R2 SHOULD NOT EXCEED R1</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>DATO NON CONGRUO</source>
        <translation>VALUE OUT OF RANGE</translation>
    </message>
    <message>
        <source> Ohm</source>
        <translation> Ω</translation>
    </message>
    <message>
        <source> Volt Out</source>
        <translation> V out</translation>
    </message>
    <message>
        <source> Volt Input</source>
        <translation> V in</translation>
    </message>
    <message>
        <source>Circuito del regolatore</source>
        <translation>Regulator circuit</translation>
    </message>
</context>
<context>
    <name>frm78xxbis</name>
    <message>
        <source>SONO STATE USATE FORMULE  DIVERSE, CHE PREVEDONO MINORE CORRENTE SUL TERMINALE M, RISPETTO A QUELLE PROPOSTE NELLA MASCHERA PRECEDENTE  E PERTANTO ANCHE I VALORI OTTENUTI RISULTANO DIVERSI</source>
        <translation>DIFFERENT FORMULAS ARE USED HERE, WITH LESS CURRENT IN THE COMMON PIN (G) THAN IN THE PREVIOUS WINDOW, SO THE VALUES OBTAINED DIFFER TOO</translation>
    </message>
</context>
<context>
    <name>frmfinale_antenna</name>
    <message>
        <source>COLLEGAMENTO DI UNO STADIO FINALE DA OLTRE 3 WATT AD UN CAVO COASSIALE</source>
        <translation>COUPLING A FINAL STAGE OF OVER 3 WATTS TO A COAXIAL CABLE</translation>
    </message>
    <message>
        <source>POTENZA MAX DEL TRANSISTOR in WATT</source>
        <translation>TRANSISTOR MAX POWER in WATTS</translation>
    </message>
    <message>
        <source>FREQUENZA IN MHz</source>
        <translation>FREQUENCY IN MHz</translation>
    </message>
    <message>
        <source>VCEO TENS.MAX COLLETTORE-EMETTITORE</source>
        <translation>VCEO MAX COLLECTOR-EMITTER VOLTAGE</translation>
    </message>
    <message>
        <source>MAX CORRENTE CONTINUA DI COLLETTORE</source>
        <translation>MAX DC COLLECTOR CURRENT</translation>
    </message>
    <message>
        <source>coax 50 ohm</source>
        <translation>50 ohm coax</translation>
    </message>
    <message>
        <source>bobina</source>
        <translation>coil</translation>
    </message>
    <message>
        <source>C 1</source>
        <translation>C 1</translation>
    </message>
    <message>
        <source>C 2</source>
        <translation>C 2</translation>
    </message>
    <message>
        <source>JAF</source>
        <translation>RFC</translation>
    </message>
    <message>
        <source>L&apos;IMPEDENZA DEL COLLETTORE DEL TRANSISTOR FINALE DEVE ESSERE INFERIORE A 50 OHM</source>
        <translation>THE COLLECTOR IMPEDANCE OF THE FINAL TRANSISTOR MUST BE BELOW 50 OHMS</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>E X I T</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>massima potenza 100 W</source>
        <translation>maximum power 100 W</translation>
    </message>
    <message>
        <source>minima potenza 3 WATT</source>
        <translation>minimum power 3 WATTS</translation>
    </message>
    <message>
        <source>VALORE NON VALIDO</source>
        <translation>INVALID VALUE</translation>
    </message>
    <message>
        <source> uH</source>
        <translation> µH</translation>
    </message>
    <message>
        <source>Q di carico</source>
        <translation>loaded Q</translation>
    </message>
    <message>
        <source>compensatore</source>
        <translation>trimmer</translation>
    </message>
    <message>
        <source>Q di carico </source>
        <translation>loaded Q </translation>
    </message>
    <message>
        <source>Rete d&apos;accoppiamento fra il transistor finale e il cavo coassiale</source>
        <translation>Coupling network from the final transistor to the coaxial cable</translation>
    </message>
</context>
<context>
    <name>frmlm317</name>
    <message>
        <source>INTEGRATI PER TENSIONI VARIABILI DELLA SERIE LM 317   LM 337</source>
        <translation>ADJUSTABLE VOLTAGE REGULATORS LM 317   LM 337</translation>
    </message>
    <message>
        <source>TENSIONE DESIDERATA IN USCITA :</source>
        <translation>REQUIRED OUTPUT VOLTAGE :</translation>
    </message>
    <message>
        <source>LA TENSIONE OTTIMALE IN ENTRATA E&apos; 999,999 VOLT   -  LA MASSIMA APPLICABILE E&apos; 999,999 VOLT</source>
        <translation>THE BEST INPUT VOLTAGE IS 999,999 VOLTS   -  THE MAXIMUM ALLOWED IS 999,999 VOLTS</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>DATO NON CONGRUO</source>
        <translation>VALUE OUT OF RANGE</translation>
    </message>
    <message>
        <source> Ohm</source>
        <translation> Ω</translation>
    </message>
    <message>
        <source> Volt Out</source>
        <translation> V out</translation>
    </message>
    <message>
        <source> Volt Input</source>
        <translation> V in</translation>
    </message>
    <message>
        <source>LA TENSIONE OTTIMALE IN ENTRATA E&apos; </source>
        <translation>THE BEST INPUT VOLTAGE IS </translation>
    </message>
    <message>
        <source> VOLT   -  LA MASSIMA APPLICABILE E&apos; </source>
        <translation> VOLTS   -  THE MAXIMUM ALLOWED IS </translation>
    </message>
    <message>
        <source> VOLT</source>
        <translation> VOLTS</translation>
    </message>
    <message>
        <source>Circuito del regolatore</source>
        <translation>Regulator circuit</translation>
    </message>
</context>
<context>
    <name>frmlm317correntecost</name>
    <message>
        <source> LM 317  COME GENERATORE DI CORRENTE COSTANTE</source>
        <translation> LM 317  AS A CONSTANT CURRENT SOURCE</translation>
    </message>
    <message>
        <source>CORRENTE STABILIZZATA CHE SI DESIDERA PRELEVARE       in  mA :</source>
        <translation>CONSTANT CURRENT REQUIRED FROM THE SOURCE       in  mA :</translation>
    </message>
    <message>
        <source>carico</source>
        <translation>load</translation>
    </message>
    <message>
        <source>PER OTTENERE 0,00000000000001 mA LA RESISTENZA DEVE ESSERE  99.999.999.999,9 OHM</source>
        <translation>FOR 0,00000000000001 mA THE RESISTANCE MUST BE  99.999.999.999,9 OHMS</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>DATO NON CONGRUO</source>
        <translation>VALUE OUT OF RANGE</translation>
    </message>
    <message>
        <source> Ohm</source>
        <translation> Ω</translation>
    </message>
    <message>
        <source>PER OTTENERE </source>
        <translation>FOR </translation>
    </message>
    <message>
        <source> mA LA RESISTENZA DEVE ESSERE  </source>
        <translation> mA THE RESISTANCE MUST BE  </translation>
    </message>
    <message>
        <source> OHM</source>
        <translation> OHMS</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Circuito del generatore di corrente</source>
        <translation>Current source circuit</translation>
    </message>
</context>
<context>
    <name>frmlm317variab</name>
    <message>
        <source>LM 317   LM 337 STABILIZZATO TENSIONE VARIABILE</source>
        <translation>LM 317   LM 337 ADJUSTABLE REGULATED SUPPLY</translation>
    </message>
    <message>
        <source>MASSIMA TENSIONE IN USCITA :</source>
        <translation>MAXIMUM OUTPUT VOLTAGE :</translation>
    </message>
    <message>
        <source>MINIMA TENSIONE IN USCITA</source>
        <translation>MINIMUM OUTPUT VOLTAGE</translation>
    </message>
    <message>
        <source>TRIMMER</source>
        <translation>TRIMMER</translation>
    </message>
    <message>
        <source>LA TENSIONE OTTIMALE IN ENTRATA E&apos; 999,999 VOLT   -  LA MASSIMA APPLICABILE E&apos; 999,999 VOLT</source>
        <translation>THE BEST INPUT VOLTAGE IS 999,999 VOLTS   -  THE MAXIMUM ALLOWED IS 999,999 VOLTS</translation>
    </message>
    <message>
        <source>E&apos; POSSIBILE OTTENERE UNA TENSIONE STABILIZZATA IN UN INTERVALLO DI VALORI</source>
        <translation>A REGULATED VOLTAGE CAN BE OBTAINED OVER A RANGE OF VALUES</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>DATO NON CONGRUO</source>
        <translation>VALUE OUT OF RANGE</translation>
    </message>
    <message>
        <source> Ohm</source>
        <translation> Ω</translation>
    </message>
    <message>
        <source> Volt Out</source>
        <translation> V out</translation>
    </message>
    <message>
        <source> Volt Input</source>
        <translation> V in</translation>
    </message>
    <message>
        <source>LA TENSIONE OTTIMALE IN ENTRATA E&apos; </source>
        <translation>THE BEST INPUT VOLTAGE IS </translation>
    </message>
    <message>
        <source> VOLT   -  LA MASSIMA APPLICABILE E&apos; </source>
        <translation> VOLTS   -  THE MAXIMUM ALLOWED IS </translation>
    </message>
    <message>
        <source> VOLT</source>
        <translation> VOLTS</translation>
    </message>
    <message>
        <source>Circuito del regolatore</source>
        <translation>Regulator circuit</translation>
    </message>
</context>
<context>
    <name>frmminifinale_antenna</name>
    <message>
        <source>COLLEGAMENTO DI UNO STADIO FINALE DI POTENZA INFERIORE A 1,5  WATT AD UN CAVO COASSIALE</source>
        <translation>COUPLING A FINAL STAGE OF LESS THAN 1.5 WATTS TO A COAXIAL CABLE</translation>
    </message>
    <message>
        <source>FREQUENZA IN MHz :</source>
        <translation>FREQUENCY IN MHz :</translation>
    </message>
    <message>
        <source>stesso nr.spire bobina oscill.</source>
        <translation>same turns as osc. coil</translation>
    </message>
    <message>
        <source>presa 1/3 spire lato freddo</source>
        <translation>tap 1/3 turns from cold end</translation>
    </message>
    <message>
        <source>coax 50 ohm</source>
        <translation>50 ohm coax</translation>
    </message>
    <message>
        <source>bobina</source>
        <translation>coil</translation>
    </message>
    <message>
        <source>C 1</source>
        <translation>C 1</translation>
    </message>
    <message>
        <source>C 2</source>
        <translation>C 2</translation>
    </message>
    <message>
        <source>IN UN TRANSISTOR DI PICCOLA POTENZA L&apos;IMPEDENZA DEL COLLETTORE E&apos; NORMALMENTE SUPERIORE A 50 OHM</source>
        <translation>IN A LOW-POWER TRANSISTOR THE COLLECTOR IMPEDANCE IS NORMALLY ABOVE 50 OHMS</translation>
    </message>
    <message>
        <source>I CALCOLI SI BASANO SULLE CARATTERISTICHE MEDIE DI TRANSISTORS DI PICCOLA POTENZA,  PERTANTO LE RISULTANZE SONO NECESSARIAMENTE INDICATIVE. SI ADOTTERANNO COMPENSATORI CON CAPACITA&apos; MAX SUPERIORE DI ALMENO IL 40 %</source>
        <translation>THE CALCULATIONS ARE BASED ON THE AVERAGE CHARACTERISTICS OF LOW-POWER TRANSISTORS,  SO THE RESULTS CAN ONLY BE A GUIDE. USE TRIMMER CAPACITORS WITH A MAXIMUM CAPACITANCE AT LEAST 40 % HIGHER</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source> uH</source>
        <translation> µH</translation>
    </message>
    <message>
        <source>Rete d&apos;accoppiamento fra il circuito accordato e il cavo coassiale</source>
        <translation>Coupling network from the tuned circuit to the coaxial cable</translation>
    </message>
</context>
<context>
    <name>frmoscill_preampl</name>
    <message>
        <source>COLLEGAMENTO DI UNO STADIO OSCILLATORE AD UNO STADIO PREAMPLIFICATORE AF</source>
        <translation>COUPLING AN OSCILLATOR STAGE TO AN RF PREAMPLIFIER STAGE</translation>
    </message>
    <message>
        <source>POTENZA MAX DEL TRANSISTOR in WATT</source>
        <translation>TRANSISTOR MAX POWER in WATTS</translation>
    </message>
    <message>
        <source>da 0.4 a 3 Watt</source>
        <translation>0.4 to 3 Watts</translation>
    </message>
    <message>
        <source>FREQUENZA IN MHz</source>
        <translation>FREQUENCY IN MHz</translation>
    </message>
    <message>
        <source>da 1.6 a 500 MHz</source>
        <translation>1.6 to 500 MHz</translation>
    </message>
    <message>
        <source>bobina oscillatore</source>
        <translation>oscillator coil</translation>
    </message>
    <message>
        <source>JAF</source>
        <translation>RFC</translation>
    </message>
    <message>
        <source>Transistor preamplificatore</source>
        <translation>Preamplifier transistor</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>E X I T</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>minima frequenza 1.6 MHz</source>
        <translation>minimum frequency 1.6 MHz</translation>
    </message>
    <message>
        <source>massima frequenza 500 MHz</source>
        <translation>maximum frequency 500 MHz</translation>
    </message>
    <message>
        <source>VALORE MINIMO 0.4 WATT</source>
        <translation>MINIMUM VALUE 0.4 WATTS</translation>
    </message>
    <message>
        <source>MASSIMA POTENZA 3 W</source>
        <translation>MAXIMUM POWER 3 W</translation>
    </message>
    <message>
        <source> µH</source>
        <translation> µH</translation>
    </message>
    <message>
        <source>Accoppiamento fra la bobina dell&apos;oscillatore e il transistor preamplificatore</source>
        <translation>Coupling from the oscillator coil to the preamplifier transistor</translation>
    </message>
</context>
<context>
    <name>frmpolarizztransistor</name>
    <message>
        <source>CALCOLO DELLE RESISTENZE DI POLARIZZAZIONE</source>
        <translation>BIAS RESISTOR CALCULATION</translation>
    </message>
    <message>
        <source>TENSIONE DI ALIMENTAZIONE Volt</source>
        <translation>SUPPLY VOLTAGE Volts</translation>
    </message>
    <message>
        <source>RESISTENZA DI CARICO in Ohm</source>
        <translation>LOAD RESISTANCE in Ohms</translation>
    </message>
    <message>
        <source>GUADAGNO PREVISTO</source>
        <translation>REQUIRED GAIN</translation>
    </message>
    <message>
        <source>BETA MEDIO DEL TRANSISTOR</source>
        <translation>TRANSISTOR AVERAGE BETA</translation>
    </message>
    <message>
        <source>IL VALORE DI R1 E&apos; 99.999.999  OHM</source>
        <translation>THE VALUE OF R1 IS 99.999.999  OHMS</translation>
    </message>
    <message>
        <source>IL VALORE DI R2 E&apos; 99.999.999 OHM</source>
        <translation>THE VALUE OF R2 IS 99.999.999 OHMS</translation>
    </message>
    <message>
        <source>IL VALORE DI R3 E&apos; 99.999.999 OHM</source>
        <translation>THE VALUE OF R3 IS 99.999.999 OHMS</translation>
    </message>
    <message>
        <source>IL VALORE DI R4 E&apos; -32768 OHM</source>
        <translation>THE VALUE OF R4 IS -32768 OHMS</translation>
    </message>
    <message>
        <source>Corrente di collettore 9999,999 mA</source>
        <translation>Collector current 9999,999 mA</translation>
    </message>
    <message>
        <source>Tensione collettore 99999,99 Volt</source>
        <translation>Collector voltage 99999,99 V</translation>
    </message>
    <message>
        <source>Tensione emettitore 99999,99 Volt</source>
        <translation>Emitter voltage 99999,99 V</translation>
    </message>
    <message>
        <source>Tensione di base 99999,99 Volt</source>
        <translation>Base voltage 99999,99 V</translation>
    </message>
    <message>
        <source>Corrente di base 9999,9999 mA</source>
        <translation>Base current 9999,9999 mA</translation>
    </message>
    <message>
        <source>Corrente di polarizzazione 9999,99 mA</source>
        <translation>Bias current 9999,99 mA</translation>
    </message>
    <message>
        <source>max segnale applicabile 99999,99 Volt</source>
        <translation>max input signal 99999,99 V</translation>
    </message>
    <message>
        <source>Impedenza di ingresso 99.999.999 Ohm</source>
        <translation>Input impedance 99.999.999 Ω</translation>
    </message>
    <message>
        <source>GUADAGNO ECCESSIVO</source>
        <translation>GAIN TOO HIGH</translation>
    </message>
    <message>
        <source>CALCOLO DELLE RESISTENZE DI POLARIZZAZIONE DI UNO STADIO PREAMPLIFICATORE CON EMETTITORE COMUNE E SENZA CONDENSATORE IN PARALLELO A R4.  Appllicando in parallelo alla resistenza di emettitore un condensatore elettrolitico, il guadagno cresce di circa 10 volte.</source>
        <translation>BIAS RESISTORS OF A COMMON-EMITTER PREAMPLIFIER STAGE WITHOUT A CAPACITOR ACROSS R4.  With an electrolytic capacitor across the emitter resistor, the gain rises about tenfold.</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>1 uF</source>
        <translation>1 µF</translation>
    </message>
    <message>
        <source>Stadio a transistor con le resistenze di polarizzazione</source>
        <translation>Transistor stage with its bias resistors</translation>
    </message>
    <message>
        <source>IL VALORE DI R1 E&apos; %1 OHM</source>
        <translation>THE VALUE OF R1 IS %1 OHMS</translation>
    </message>
    <message>
        <source>IL VALORE DI R2 E&apos; %1 OHM</source>
        <translation>THE VALUE OF R2 IS %1 OHMS</translation>
    </message>
    <message>
        <source>IL VALORE DI R3 E&apos; %1 OHM</source>
        <translation>THE VALUE OF R3 IS %1 OHMS</translation>
    </message>
    <message>
        <source>IL VALORE DI R4 E&apos; %1 OHM</source>
        <translation>THE VALUE OF R4 IS %1 OHMS</translation>
    </message>
    <message>
        <source>Corrente di collettore %1 mA</source>
        <translation>Collector current %1 mA</translation>
    </message>
    <message>
        <source>Tensione collettore %1 Volt</source>
        <translation>Collector voltage %1 V</translation>
    </message>
    <message>
        <source>Tensione emettitore %1 Volt</source>
        <translation>Emitter voltage %1 V</translation>
    </message>
    <message>
        <source>Tensione di base %1 Volt</source>
        <translation>Base voltage %1 V</translation>
    </message>
    <message>
        <source>Corrente di base %1 mA</source>
        <translation>Base current %1 mA</translation>
    </message>
    <message>
        <source>Corrente di polarizzazione %1 mA</source>
        <translation>Bias current %1 mA</translation>
    </message>
    <message>
        <source>max segnale applicabile %1 Volt</source>
        <translation>max input signal %1 V</translation>
    </message>
    <message>
        <source>Impedenza di ingresso %1 Ohm</source>
        <translation>Input impedance %1 Ω</translation>
    </message>
</context>
<context>
    <name>frmrettificatori</name>
    <message>
        <source>POSSIBILI ESEMPI DI CIRCUITI RETTIFICATORI  PER CORRENTE ALTERNATA</source>
        <translation>EXAMPLES OF RECTIFIER CIRCUITS  FOR ALTERNATING CURRENT</translation>
    </message>
    <message>
        <source>RADDRIZZATORE A UNA SEMIONDA</source>
        <translation>HALF-WAVE RECTIFIER</translation>
    </message>
    <message>
        <source>DOPPIA SEMIONDA CON PRESA CENTRALE</source>
        <translation>FULL-WAVE WITH CENTRE TAP</translation>
    </message>
    <message>
        <source>PONTE DI DIODI (DOPPIA SEMIONDA)</source>
        <translation>DIODE BRIDGE (FULL-WAVE)</translation>
    </message>
    <message>
        <source>DUPLICATORE DI TENSIONE</source>
        <translation>VOLTAGE DOUBLER</translation>
    </message>
    <message>
        <source>C H I U D I</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Circuiti raddrizzatori</source>
        <translation>Rectifier circuits</translation>
    </message>
</context>
<context>
    <name>frmtrasm_lineare</name>
    <message>
        <source>COLLEGAMENTO DI UNA USCITA A 52 OHM CON UN FINALE DI POTENZA</source>
        <translation>COUPLING A 52 OHM OUTPUT TO A POWER AMPLIFIER</translation>
    </message>
    <message>
        <source>POTENZA MAX DEL TRANSISTOR in WATT</source>
        <translation>TRANSISTOR MAX POWER in WATTS</translation>
    </message>
    <message>
        <source>max 65 Watt</source>
        <translation>max 65 Watts</translation>
    </message>
    <message>
        <source>FREQUENZA IN MHz</source>
        <translation>FREQUENCY IN MHz</translation>
    </message>
    <message>
        <source>max 80MHz</source>
        <translation>max 80 MHz</translation>
    </message>
    <message>
        <source>cavo coax 50 ohm</source>
        <translation>50 ohm coax cable</translation>
    </message>
    <message>
        <source>JAF</source>
        <translation>RFC</translation>
    </message>
    <message>
        <source>Transistor dell&apos;ampl. lineare</source>
        <translation>Linear amplifier transistor</translation>
    </message>
    <message>
        <source>bobina</source>
        <translation>coil</translation>
    </message>
    <message>
        <source>SI SUPPONE DI NON CONOSCERE ALCUNA CARATTERISTICA DEL TRANSISTOR ADOTTATO CON ESCLUSIONE DELLA POTENZA MASSIMA. DI CONSEGUENZA I RISULTATI DEI CALCOLI SONO NECESSARIAMENTE INDICATIVI. INOLTRE ALTRI FATTORI COME LE CAPACITA&apos; PARASSITE INFLUENZANO I RISULTATI PRATICI. E&apos; BUONA NORMA UTILIZZARE COMPENSATORI CON CAPACITA&apos; DEL 30 % SUPERIORE ALLE RISULTANZE, ANCHE LA BOBINA POTRA&apos; ESSERE INIZIALMENTE LEGGERMENTE MAGGIORATA QUINDI RIDOTTA IN FASE DI TARATURA</source>
        <translation>NOTHING IS ASSUMED KNOWN ABOUT THE TRANSISTOR USED EXCEPT ITS MAXIMUM POWER, SO THE RESULTS CAN ONLY BE A GUIDE. OTHER FACTORS, SUCH AS STRAY CAPACITANCE, ALSO AFFECT THE RESULTS IN PRACTICE. IT IS GOOD PRACTICE TO USE TRIMMER CAPACITORS 30 % LARGER THAN THE VALUES FOUND; THE COIL TOO MAY START SLIGHTLY LARGER AND BE REDUCED DURING ALIGNMENT</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>massima frequenza 80 MHz</source>
        <translation>maximum frequency 80 MHz</translation>
    </message>
    <message>
        <source>massima potenza 65 W</source>
        <translation>maximum power 65 W</translation>
    </message>
    <message>
        <source>VALORE MINIMO 2.5 WATT</source>
        <translation>MINIMUM VALUE 2.5 WATTS</translation>
    </message>
    <message>
        <source> uH</source>
        <translation> µH</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Q di carico</source>
        <translation>loaded Q</translation>
    </message>
    <message>
        <source>compensatore</source>
        <translation>trimmer</translation>
    </message>
    <message>
        <source>Q di carico </source>
        <translation>loaded Q </translation>
    </message>
    <message>
        <source>Rete d&apos;accoppiamento fra il cavo coassiale e il transistor dell&apos;amplificatore lineare</source>
        <translation>Coupling network from the coaxial cable to the linear amplifier&apos;s transistor</translation>
    </message>
</context>
<context>
    <name>lm317notes</name>
    <message>
        <source>MASSIMA DIFFERENZA DI TENSIONE TRA ENTRATA/USCITA : 40 Volt MINIMA TENSIONE STABILIZZABILE IN USCITA : 1,25 Volt          MASSIMA CORRENTE PRELEVABILE IN USCITA  : 1,3 Amp             MASSIMA POTENZA DISSIPABILE CON RADIATORE : 15 Watt </source>
        <translation>MAXIMUM INPUT-OUTPUT VOLTAGE DIFFERENTIAL : 40 Volts   MINIMUM REGULATED OUTPUT VOLTAGE : 1.25 Volts          MAXIMUM OUTPUT CURRENT  : 1.3 Amps             MAXIMUM DISSIPATION WITH HEAT SINK : 15 Watts </translation>
    </message>
    <message>
        <source>UTILIZZANDO L&apos; INTEGRATO LM 337,    -  PER  TENSIONI NEGATIVE -  SI DOVRA&apos;  INVERTIRE LA POLARITA&apos;  DEI DIODI E DEGLI ELETTROLITICI</source>
        <translation>WITH THE LM 337,    -  FOR  NEGATIVE VOLTAGES -  THE DIODES AND THE ELECTROLYTICS MUST BE REVERSED</translation>
    </message>
</context>
<context>
    <name>regulatorcircuit</name>
    <message>
        <source>2.200 microF</source>
        <translation>2,200 µF</translation>
    </message>
    <message>
        <source>2.000 uF</source>
        <translation>2,000 µF</translation>
    </message>
    <message>
        <source>E</source>
        <translation>I</translation>
    </message>
    <message>
        <source>U</source>
        <translation>O</translation>
    </message>
    <message>
        <source>M</source>
        <translation>G</translation>
    </message>
    <message>
        <source>R</source>
        <translation>A</translation>
    </message>
    <message>
        <source>220 microF</source>
        <translation>220 µF</translation>
    </message>
    <message>
        <source>200 uF</source>
        <translation>200 µF</translation>
    </message>
</context>
</TS>
