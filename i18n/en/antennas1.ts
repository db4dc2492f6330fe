<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="it_IT">
<context>
    <name>dipolearm</name>
    <message>
        <source>IL PROCEDIMENTO PUO&apos; ESSERE APPLICATO TANTO AD UN RADIATORE VERTICALE CHE AD UN DIPOLO DI CUI,  PER PRATICITA&apos;,   VIENE RAPPRESENTATO SOLO UN BRACCIO;  L&apos; ALTRO SI INTENDE IDENTICO</source>
        <translation>THE METHOD APPLIES TO A VERTICAL RADIATOR AS WELL AS TO A DIPOLE, OF WHICH,  FOR SIMPLICITY,   ONLY ONE ARM IS SHOWN;  THE OTHER IS IDENTICAL</translation>
    </message>
    <message>
        <source>FREQUENZE TROPPO VICINE O ERRATE</source>
        <translation>FREQUENCIES TOO CLOSE OR WRONG</translation>
    </message>
</context>
<context>
    <name>frmAntAcc</name>
    <message>
        <source>Radiatore accorciato con carico induttivo nel punto di alimentazione</source>
        <translation>Shortened radiator with inductive loading at the feed point</translation>
    </message>
    <message>
        <source>Inserimento dati per calcolo numero spire</source>
        <translation>Data for the number of turns</translation>
    </message>
    <message>
        <source>Lunghezza del radiatore in mt.</source>
        <translation>Radiator length in m</translation>
    </message>
    <message>
        <source>Diametro medio radiatore in cm.</source>
        <translation>Mean radiator diameter in cm</translation>
    </message>
    <message>
        <source>Frequenza in MHz.</source>
        <translation>Frequency in MHz</translation>
    </message>
    <message>
        <source>Lunghezza bobina in cm.</source>
        <translation>Coil length in cm</translation>
    </message>
    <message>
        <source>Diametro bobina in cm.</source>
        <translation>Coil diameter in cm</translation>
    </message>
    <message>
        <source>Gradi elettrici : 999,9</source>
        <translation>Electrical degrees : 999,9</translation>
    </message>
    <message>
        <source>Resistenza di radiazione Ohm : 999,99</source>
        <translation>Radiation resistance ohm : 999,99</translation>
    </message>
    <message>
        <source>Impedenza del radiatore Ohm : 9.999,9</source>
        <translation>Radiator impedance ohm : 9.999,9</translation>
    </message>
    <message>
        <source>Reattanza induttiva bobina Ohm : 99.999,9</source>
        <translation>Coil inductive reactance ohm : 99.999,9</translation>
    </message>
    <message>
        <source>Induttanza bobina microH : 99.999,9</source>
        <translation>Coil inductance µH : 99.999,9</translation>
    </message>
    <message>
        <source>numero spire occorrenti : 9.999,9</source>
        <translation>turns needed : 9.999,9</translation>
    </message>
    <message>
        <source>occorrono 999,99 mt di filo per la bobina</source>
        <translation>the coil needs 999,99 m of wire</translation>
    </message>
    <message>
        <source>lunghezza radiali mt 9.999,9</source>
        <translation>radial length m 9.999,9</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>AVVISO</source>
        <translation>NOTICE</translation>
    </message>
    <message>
        <source>STAMPA</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>L&apos;ANTENNA NON RICHIEDE BOBINA</source>
        <translation>THE ANTENNA NEEDS NO LOADING COIL</translation>
    </message>
    <message>
        <source>Gradi elettrici : </source>
        <translation>Electrical degrees : </translation>
    </message>
    <message>
        <source>Resistenza di radiazione Ohm : </source>
        <translation>Radiation resistance ohm : </translation>
    </message>
    <message>
        <source>Impedenza del radiatore Ohm : </source>
        <translation>Radiator impedance ohm : </translation>
    </message>
    <message>
        <source>Reattanza induttiva bobina Ohm : </source>
        <translation>Coil inductive reactance ohm : </translation>
    </message>
    <message>
        <source>Induttanza bobina microH : </source>
        <translation>Coil inductance µH : </translation>
    </message>
    <message>
        <source>numero spire occorrenti : </source>
        <translation>turns needed : </translation>
    </message>
    <message>
        <source>occorrono </source>
        <translation>the coil needs </translation>
    </message>
    <message>
        <source> mt di filo per la bobina</source>
        <translation> m of wire</translation>
    </message>
    <message>
        <source>lunghezza radiali mt </source>
        <translation>radial length m </translation>
    </message>
    <message>
        <source>Antenna con la bobina di carico alla base</source>
        <translation>Antenna with its base loading coil</translation>
    </message>
</context>
<context>
    <name>frmBalunUnUn</name>
    <message>
        <source>25 SPIRE BIFILARI   POTENZA 60 WATTS</source>
        <translation>25 BIFILAR TURNS   POWER 60 WATTS</translation>
    </message>
    <message>
        <source>16 SPIRE BIFILARI   POTENZA 100 WATTS</source>
        <translation>16 BIFILAR TURNS   POWER 100 WATTS</translation>
    </message>
    <message>
        <source>18 SPIRE BIFILARI   POTENZA 150 WATTS</source>
        <translation>18 BIFILAR TURNS   POWER 150 WATTS</translation>
    </message>
    <message>
        <source>16 SPIRE BIFILARI   POTENZA 250 WATTS</source>
        <translation>16 BIFILAR TURNS   POWER 250 WATTS</translation>
    </message>
    <message>
        <source>17 SPIRE BIFILARI   POTENZA 400 WATTS</source>
        <translation>17 BIFILAR TURNS   POWER 400 WATTS</translation>
    </message>
    <message>
        <source>13 SPIRE BIFILARI   POTENZA 400 WATTS</source>
        <translation>13 BIFILAR TURNS   POWER 400 WATTS</translation>
    </message>
    <message>
        <source>14 SPIRE BIFILARI   POTENZA 1000 WATTS</source>
        <translation>14 BIFILAR TURNS   POWER 1000 WATTS</translation>
    </message>
    <message>
        <source>BALUN e UN - UN  TOROIDALI PER HF    TIPO &quot; IN TENSIONE &quot;    CON RAPPORTO  4 : 1    A LARGA BANDA</source>
        <translation>HF TOROIDAL BALUN AND UN - UN    &quot; VOLTAGE &quot; TYPE    RATIO  4 : 1    BROADBAND</translation>
    </message>
    <message>
        <source> TOROIDI </source>
        <translation> TOROIDS </translation>
    </message>
    <message>
        <source>BAL - UN</source>
        <translation>BAL - UN</translation>
    </message>
    <message>
        <source>SBILANCIATA</source>
        <translation>UNBALANCED</translation>
    </message>
    <message>
        <source>BILANCIATA</source>
        <translation>BALANCED</translation>
    </message>
    <message>
        <source>UN - UN</source>
        <translation>UN - UN</translation>
    </message>
    <message>
        <source>SBILANCIATA MASSA COMUNE</source>
        <translation>UNBALANCED COMMON GROUND</translation>
    </message>
    <message>
        <source>clicca sul toroide per leggerne gli avvolgimenti</source>
        <translation>click a toroid to read its windings</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Trasformatore balun</source>
        <translation>Balun transformer</translation>
    </message>
    <message>
        <source>Trasformatore unun</source>
        <translation>Unun transformer</translation>
    </message>
</context>
<context>
    <name>frmEH</name>
    <message>
        <source> ANTENNA    E H     versione standard   PROGRAMMA DI CALCOLO TEORICO</source>
        <translation> E H    ANTENNA     standard version   THEORETICAL DESIGN PROGRAM</translation>
    </message>
    <message>
        <source>FREQUENZA in MHz</source>
        <translation>FREQUENCY in MHz</translation>
    </message>
    <message>
        <source>DIAMETRO TUBO in cm</source>
        <translation>TUBE DIAMETER in cm</translation>
    </message>
    <message>
        <source>LUNGHEZZA BOBINA in cm</source>
        <translation>COIL LENGTH in cm</translation>
    </message>
    <message>
        <source>cilindro superiore</source>
        <translation>upper cylinder</translation>
    </message>
    <message>
        <source>L 1</source>
        <translation>L 1</translation>
    </message>
    <message>
        <source>C 1</source>
        <translation>C 1</translation>
    </message>
    <message>
        <source>L 2</source>
        <translation>L 2</translation>
    </message>
    <message>
        <source>C 2</source>
        <translation>C 2</translation>
    </message>
    <message>
        <source>coax</source>
        <translation>coax</translation>
    </message>
    <message>
        <source>IL DIAMETRO DEL TUBO E&apos; 9999,999 cm.</source>
        <translation>TUBE DIAMETER: 9999,999 cm</translation>
    </message>
    <message>
        <source>LA LUNGHEZZA DI OGNI CILINDRO E&apos; 9999,999 cm.</source>
        <translation>LENGTH OF EACH CYLINDER: 9999,999 cm</translation>
    </message>
    <message>
        <source>LA DISTANZA DEI DUE CILINDRI E&apos; 9999,999 cm.</source>
        <translation>SPACING OF THE TWO CYLINDERS: 9999,999 cm</translation>
    </message>
    <message>
        <source>LE RETI  L 1/C 1 e L2/C2  NON POSSONO ESSERE RISONANTI ALTRIMENTI LE REATTANZE UGUALI SI ANNULLEREBBERO  E  IMPEDENZA E  SFASAMENTO SAREBBERO =   ZERO </source>
        <translation>THE NETWORKS  L 1/C 1 and L2/C2  MUST NOT BE RESONANT, OTHERWISE THE EQUAL REACTANCES WOULD CANCEL  AND  IMPEDANCE AND  PHASE SHIFT WOULD BE =   ZERO </translation>
    </message>
    <message>
        <source>SI SUPPONE UNA RESISTENZA DI PERDITA DI 0.2 OHM</source>
        <translation>A LOSS RESISTANCE OF 0.2 OHM IS ASSUMED</translation>
    </message>
    <message>
        <source>IMPEDENZA TOTALE DELLA RETE  L1/C1:  7,35 Ohm </source>
        <translation>TOTAL IMPEDANCE OF THE L1/C1 NETWORK:  7,35 ohm </translation>
    </message>
    <message>
        <source>REATTANZA INDUTTIVA. di L1: 340,44</source>
        <translation>INDUCTIVE REACTANCE of L1: 340,44</translation>
    </message>
    <message>
        <source>REATTANZA CAPACITIVA. di C1: 347,78</source>
        <translation>CAPACITIVE REACTANCE of C1: 347,78</translation>
    </message>
    <message>
        <source>LA BOBINA  L 1  HA UN&apos; INDUTTANZA DI 99.999,9 uH</source>
        <translation>COIL  L 1  HAS AN INDUCTANCE OF 99.999,9 µH</translation>
    </message>
    <message>
        <source>IL CONDENSATORE  C 1 HA UNA CAPACITA&apos; DI 99.999,9 pF</source>
        <translation>CAPACITOR  C 1 HAS A CAPACITANCE OF 99.999,9 pF</translation>
    </message>
    <message>
        <source>LA BOBINA  L 2  HA UN&apos; INDUTTANZA DI 99.999,9 uH</source>
        <translation>COIL  L 2  HAS AN INDUCTANCE OF 99.999,9 µH</translation>
    </message>
    <message>
        <source>IL CONDENSATORE  C 2 HA UNA CAPACITA&apos; DI 99.999,9 pF</source>
        <translation>CAPACITOR  C 2 HAS A CAPACITANCE OF 99.999,9 pF</translation>
    </message>
    <message>
        <source>LE RISULTANZE SONO  DA CONSIDERARSI TEORICHE E SOGGETTE A VARIAZIONI IN FASE DI REALIZZAZIONE PRATICA</source>
        <translation>THE RESULTS ARE  THEORETICAL AND SUBJECT TO CHANGE WHEN THE ANTENNA IS ACTUALLY BUILT</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>S T A M P A</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>MANCANO DATI</source>
        <translation>MISSING DATA</translation>
    </message>
    <message>
        <source>  ATTENZIONE</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>LA CORRENTE E&apos; IN RITARDO SULLA TENSIONE DI GRADI : </source>
        <translation>THE CURRENT LAGS THE VOLTAGE BY DEGREES : </translation>
    </message>
    <message>
        <source>IMPEDENZA TOTALE DELLA RETE  L1/C1:  </source>
        <translation>TOTAL IMPEDANCE OF THE L1/C1 NETWORK:  </translation>
    </message>
    <message>
        <source> Ohm </source>
        <translation> ohm </translation>
    </message>
    <message>
        <source>APPLICANDO 100 WATT LA CORRENTE E&apos; = </source>
        <translation>AT 100 WATTS THE CURRENT IS = </translation>
    </message>
    <message>
        <source> Amp.</source>
        <translation> A</translation>
    </message>
    <message>
        <source>IL CONDENSATORE  C 1 HA UNA CAPACITA&apos; DI </source>
        <translation>CAPACITOR  C 1 HAS A CAPACITANCE OF </translation>
    </message>
    <message>
        <source> pF</source>
        <translation> pF</translation>
    </message>
    <message>
        <source>IL CONDENSATORE  C 2 HA UNA CAPACITA&apos; DI </source>
        <translation>CAPACITOR  C 2 HAS A CAPACITANCE OF </translation>
    </message>
    <message>
        <source>LA BOBINA  L 1  HA UN&apos; INDUTTANZA DI </source>
        <translation>COIL  L 1  HAS AN INDUCTANCE OF </translation>
    </message>
    <message>
        <source> uH</source>
        <translation> µH</translation>
    </message>
    <message>
        <source>LA BOBINA  L 2  HA UN&apos; INDUTTANZA DI </source>
        <translation>COIL  L 2  HAS AN INDUCTANCE OF </translation>
    </message>
    <message>
        <source>IL DIAMETRO DEL TUBO E&apos; </source>
        <translation>TUBE DIAMETER: </translation>
    </message>
    <message>
        <source> cm.</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>LA LUNGHEZZA DI OGNI CILINDRO E&apos; </source>
        <translation>LENGTH OF EACH CYLINDER: </translation>
    </message>
    <message>
        <source>LA DISTANZA DEI DUE CILINDRI E&apos; </source>
        <translation>SPACING OF THE TWO CYLINDERS: </translation>
    </message>
    <message>
        <source>REATTANZA CAPACITIVA. di C1: </source>
        <translation>CAPACITIVE REACTANCE of C1: </translation>
    </message>
    <message>
        <source>REATTANZA INDUTTIVA. di L1: </source>
        <translation>INDUCTIVE REACTANCE of L1: </translation>
    </message>
    <message>
        <source>LA CORRENTE E&apos; IN ANTICIPO SULLA TENSIONE DI GRADI : 88,44</source>
        <translation>THE CURRENT LEADS THE VOLTAGE BY DEGREES : 88,44</translation>
    </message>
    <message>
        <source>APPLICANDO 100 WATT LA TENSIONE SU L 1 E&apos; 481,5 Volt, SU C 1 486,6 Volt</source>
        <translation>AT 100 WATTS THE VOLTAGE ACROSS L 1 IS 481,5 V, ACROSS C 1 486,6 V</translation>
    </message>
    <message>
        <source>APPLICANDO 100 WATT LA CORRENTE E&apos; = 1,41 Amp.</source>
        <translation>AT 100 WATTS THE CURRENT IS = 1,41 A</translation>
    </message>
    <message>
        <source>LA CORRENTE E&apos; IN RITARDO SULLA TENSIONE DI GRADI : 88,44</source>
        <translation>THE CURRENT LAGS THE VOLTAGE BY DEGREES : 88,44</translation>
    </message>
    <message>
        <source>LA CORRENTE E&apos; IN ANTICIPO SULLA TENSIONE DI GRADI : </source>
        <translation>THE CURRENT LEADS THE VOLTAGE BY DEGREES : </translation>
    </message>
    <message>
        <source>APPLICANDO 100 WATT LA TENSIONE SU L 1 E&apos; </source>
        <translation>AT 100 WATTS THE VOLTAGE ACROSS L 1 IS </translation>
    </message>
    <message>
        <source> Volt, SU C 1 </source>
        <translation> V, ACROSS C 1 </translation>
    </message>
    <message>
        <source> Volt</source>
        <translation> V</translation>
    </message>
    <message>
        <source>LA BOBINA L 1 E&apos; COMPOSTA DA %1 SPIRE SU UNA LUNGHEZZA DI mm. %2 E UN DIAMETRO DI mm %3</source>
        <translation>COIL L 1 HAS %1 TURNS OVER A LENGTH OF %2 mm AND A DIAMETER OF %3 mm</translation>
    </message>
    <message>
        <source>LA BOBINA L 2 E&apos; COMPOSTA DA %1 SPIRE SU UNA LUNGHEZZA DI mm. %2 E UN DIAMETRO DI mm %3</source>
        <translation>COIL L 2 HAS %1 TURNS OVER A LENGTH OF %2 mm AND A DIAMETER OF %3 mm</translation>
    </message>
    <message>
        <source>Antenna EH</source>
        <translation>EH antenna</translation>
    </message>
</context>
<context>
    <name>frmEHstar</name>
    <message>
        <source> µH</source>
        <translation> µH</translation>
    </message>
    <message>
        <source> ANTENNA    E H     versione STAR     PROGRAMMA DI CALCOLO TEORICO</source>
        <translation> E H    ANTENNA     STAR version     THEORETICAL DESIGN PROGRAM</translation>
    </message>
    <message>
        <source>frequenza in MHz</source>
        <translation>frequency in MHz</translation>
    </message>
    <message>
        <source>diametro dei cilindri in mm</source>
        <translation>cylinder diameter in mm</translation>
    </message>
    <message>
        <source>rapporto lunghezza diametro</source>
        <translation>length to diameter ratio</translation>
    </message>
    <message>
        <source>diametro filo tuning in mm</source>
        <translation>tuning coil wire dia. in mm</translation>
    </message>
    <message>
        <source>passo delle spire tuning coil in mm.</source>
        <translation>tuning coil winding pitch in mm</translation>
    </message>
    <message>
        <source>diametro della tuning c. in mm</source>
        <translation>tuning coil diameter in mm</translation>
    </message>
    <message>
        <source>IL PASSO DELLE SPIRE NON PUO&apos; ESSERE INFERIORE  AL  DIAMETRO  DEL  FILO  E COINCIDE  QUANDO  SONO  SERRATE</source>
        <translation>THE WINDING PITCH CANNOT BE LESS  THAN  THE  WIRE  DIAMETER  AND EQUALS IT  WHEN  CLOSE  WOUND</translation>
    </message>
    <message>
        <source>LE DIMENSIONI DEVONO ESSERE INSERITE IN MILLIMETRI - USARE IL PUNTO PER I DECIMALI</source>
        <translation>ENTER THE DIMENSIONS IN MILLIMETRES - USE THE POINT FOR DECIMALS</translation>
    </message>
    <message>
        <source>cilindro superiore</source>
        <translation>upper cylinder</translation>
    </message>
    <message>
        <source>phasing coil</source>
        <translation>phasing coil</translation>
    </message>
    <message>
        <source>tuning coil</source>
        <translation>tuning coil</translation>
    </message>
    <message>
        <source>source coil</source>
        <translation>source coil</translation>
    </message>
    <message>
        <source>coax</source>
        <translation>coax</translation>
    </message>
    <message>
        <source>PARAMETRI CILINDRI</source>
        <translation>CYLINDERS</translation>
    </message>
    <message>
        <source>LA LUNGHEZZA DI OGNI CILINDRO E&apos; 99.999,9 cm.</source>
        <translation>LENGTH OF EACH CYLINDER: 99.999,9 cm</translation>
    </message>
    <message>
        <source>LA DISTANZA TRA I CILINDRI E&apos; UGUALE AL DIAMETRO</source>
        <translation>THE GAP BETWEEN THE CYLINDERS EQUALS THEIR DIAMETER</translation>
    </message>
    <message>
        <source>LA REATTANZA CAPACITIVA DEI CILINDRI E&apos;  999.999,9 Ohms</source>
        <translation>CAPACITIVE REACTANCE OF THE CYLINDERS:  999.999,9 ohms</translation>
    </message>
    <message>
        <source>LA CAPACITA&apos; TRA I CILINDRI E&apos;  99.999,9 pF</source>
        <translation>CAPACITANCE BETWEEN THE CYLINDERS:  99.999,9 pF</translation>
    </message>
    <message>
        <source>LA CAPACITA&apos; TOTALE E&apos;  99.999,9 pF</source>
        <translation>TOTAL CAPACITANCE:  99.999,9 pF</translation>
    </message>
    <message>
        <source>PARAMETRI TUNING COIL  -  SINTONIA </source>
        <translation>TUNING COIL  -  TUNING </translation>
    </message>
    <message>
        <source>L&apos;INDUTTANZA DELLA TUNING COIL E&apos;  99.999,9 µH</source>
        <translation>TUNING COIL INDUCTANCE:  99.999,9 µH</translation>
    </message>
    <message>
        <source>LA TUNING COIL E&apos; FORMATA DA  99.999,9 SPIRE</source>
        <translation>THE TUNING COIL HAS  99.999,9 TURNS</translation>
    </message>
    <message>
        <source>LA TUNING COIL E&apos; LUNGA 99.999,9 mm</source>
        <translation>TUNING COIL LENGTH: 99.999,9 mm</translation>
    </message>
    <message>
        <source>OCCORRONO 99.999,99 mt DI FILO</source>
        <translation>WIRE NEEDED: 99.999,99 m</translation>
    </message>
    <message>
        <source>LA RESISTENZA DI PERDITA E&apos; 99.999,99  Ohms</source>
        <translation>LOSS RESISTANCE: 99.999,99  ohms</translation>
    </message>
    <message>
        <source>PARAMETRI PHASING COIL  -  DISACCOPPIAMENTO </source>
        <translation>PHASING COIL  -  DECOUPLING </translation>
    </message>
    <message>
        <source>OCCORRONO 9.999,9 cm DI FILO PER 999,9 SPIRE SERRATE</source>
        <translation>WIRE NEEDED: 9.999,9 cm FOR 999,9 CLOSE-WOUND TURNS</translation>
    </message>
    <message>
        <source>PARAMETRI GENERALI</source>
        <translation>GENERAL</translation>
    </message>
    <message>
        <source>IL RENDIMENTO E&apos; CIRCA DEL 99,99  % PARI A -99,999 dB</source>
        <translation>EFFICIENCY ABOUT 99,99  %, THAT IS -99,999 dB</translation>
    </message>
    <message>
        <source>BANDWIDTH  +/- 3 dB 99.999,9 KHz con un Q = 99.999,9</source>
        <translation>BANDWIDTH  +/- 3 dB 99.999,9 kHz with a Q = 99.999,9</translation>
    </message>
    <message>
        <source>PARAMETRI SOURCE COIL  -  ALIMENTAZIONE </source>
        <translation>SOURCE COIL  -  FEED </translation>
    </message>
    <message>
        <source>L&apos;INDUTTANZA DELLA SOURCE COIL DIPENDE SOPRATTUTTO DALLE CAPACITA&apos; PARASSITE: PARTIRE DA CIRCA 5 SPIRE A MEZZO DIAMETRO DALLA TUNING COIL E TROVARE IL NUMERO ESATTO PER TENTATIVI</source>
        <translation>THE SOURCE COIL INDUCTANCE DEPENDS MOSTLY ON STRAY CAPACITANCE: START WITH ABOUT 5 TURNS HALF A DIAMETER FROM THE TUNING COIL AND FIND THE EXACT NUMBER BY TRIAL</translation>
    </message>
    <message>
        <source>A COSTRUZIONE ULTIMATA CONTROLLARE CHE LA TUNING COIL ABBIA LA LUNGHEZZA CALCOLATA. LE RISULTANZE SONO TEORICHE E SOGGETTE A VARIAZIONI IN FASE DI TARATURA</source>
        <translation>WHEN THE ANTENNA IS BUILT, CHECK THAT THE TUNING COIL HAS THE CALCULATED LENGTH. THE RESULTS ARE THEORETICAL AND SUBJECT TO CHANGE DURING TUNING</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>S T A M P A</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Conversioni AWG</source>
        <translation>AWG conversions</translation>
    </message>
    <message>
        <source>MANCANO DATI</source>
        <translation>MISSING DATA</translation>
    </message>
    <message>
        <source>  ATTENZIONE</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>LA LUNGHEZZA DI OGNI CILINDRO E&apos; </source>
        <translation>LENGTH OF EACH CYLINDER: </translation>
    </message>
    <message>
        <source> cm.</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>LA REATTANZA CAPACITIVA DEI CILINDRI E&apos;  </source>
        <translation>CAPACITIVE REACTANCE OF THE CYLINDERS:  </translation>
    </message>
    <message>
        <source> Ohms</source>
        <translation> ohms</translation>
    </message>
    <message>
        <source>LA CAPACITA&apos; TRA I CILINDRI E&apos;  </source>
        <translation>CAPACITANCE BETWEEN THE CYLINDERS:  </translation>
    </message>
    <message>
        <source> pF</source>
        <translation> pF</translation>
    </message>
    <message>
        <source>LA CAPACITA&apos; TOTALE E&apos;  </source>
        <translation>TOTAL CAPACITANCE:  </translation>
    </message>
    <message>
        <source>BANDWIDTH  +/- 3 dB </source>
        <translation>BANDWIDTH  +/- 3 dB </translation>
    </message>
    <message>
        <source> KHz</source>
        <translation> kHz</translation>
    </message>
    <message>
        <source> con un Q = </source>
        <translation> with a Q = </translation>
    </message>
    <message>
        <source>L&apos;INDUTTANZA DELLA TUNING COIL E&apos;  </source>
        <translation>TUNING COIL INDUCTANCE:  </translation>
    </message>
    <message>
        <source>LA TUNING COIL E&apos; FORMATA DA  </source>
        <translation>THE TUNING COIL HAS  </translation>
    </message>
    <message>
        <source> SPIRE</source>
        <translation> TURNS</translation>
    </message>
    <message>
        <source>LA TUNING COIL E&apos; LUNGA </source>
        <translation>TUNING COIL LENGTH: </translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>OCCORRONO </source>
        <translation>WIRE NEEDED: </translation>
    </message>
    <message>
        <source> mt DI FILO</source>
        <translation> m</translation>
    </message>
    <message>
        <source>LA RESISTENZA DI PERDITA E&apos; </source>
        <translation>LOSS RESISTANCE: </translation>
    </message>
    <message>
        <source>  Ohms</source>
        <translation>  ohms</translation>
    </message>
    <message>
        <source> cm DI FILO PER </source>
        <translation> cm FOR </translation>
    </message>
    <message>
        <source> SPIRE SERRATE</source>
        <translation> CLOSE-WOUND TURNS</translation>
    </message>
    <message>
        <source>IL RENDIMENTO E&apos; CIRCA DEL </source>
        <translation>EFFICIENCY ABOUT </translation>
    </message>
    <message>
        <source>  % PARI A </source>
        <translation>  %, THAT IS </translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Antenna EH a stella</source>
        <translation>Star EH antenna</translation>
    </message>
</context>
<context>
    <name>frmERP</name>
    <message>
        <source>EIRP (RIFERITA ALL&apos;ISOTROPICO)  </source>
        <translation>EIRP (REFERRED TO ISOTROPIC)  </translation>
    </message>
    <message>
        <source>POTENZA EFFETTIVA IRRADIATA - E R P</source>
        <translation>EFFECTIVE RADIATED POWER - E R P</translation>
    </message>
    <message>
        <source> Tipi di cavo </source>
        <translation> Cable types </translation>
    </message>
    <message>
        <source>NATURALMENTE IMPEDENZE DIVERSE DEVONO ESSERE ADATTATE</source>
        <translation>OF COURSE DIFFERENT IMPEDANCES MUST BE MATCHED</translation>
    </message>
    <message>
        <source>IMPEDENZE DIVERSE DEVONO ESSERE ADATTATE</source>
        <translation>DIFFERENT IMPEDANCES MUST BE MATCHED</translation>
    </message>
    <message>
        <source>RG 58</source>
        <translation>RG 58</translation>
    </message>
    <message>
        <source>RG 8 - 213</source>
        <translation>RG 8 - 213</translation>
    </message>
    <message>
        <source>TV 6.8 mm</source>
        <translation>TV 6.8 mm</translation>
    </message>
    <message>
        <source>RG 217</source>
        <translation>RG 217</translation>
    </message>
    <message>
        <source>RG 62</source>
        <translation>RG 62</translation>
    </message>
    <message>
        <source>FREQUENZA in MHz</source>
        <translation>FREQUENCY in MHz</translation>
    </message>
    <message>
        <source>POTENZA D&apos; USCITA TX in Watt</source>
        <translation>TX OUTPUT POWER in watts</translation>
    </message>
    <message>
        <source>LUNGHEZZA DEL COAX in mt</source>
        <translation>COAX LENGTH in m</translation>
    </message>
    <message>
        <source>NR. DEI CONNETTORI USATI</source>
        <translation>NUMBER OF CONNECTORS USED</translation>
    </message>
    <message>
        <source>GUADAGNO ISO DELL&apos;ANTENNA in dB (dipolo 1/2 onda =  + 2.14 dB dipolo ISO)</source>
        <translation>ANTENNA GAIN in dBi (half-wave dipole =  + 2.14 dBi)</translation>
    </message>
    <message>
        <source>POTENZA IRRADIATA  9999999 Watt</source>
        <translation>ERP  9999999 W</translation>
    </message>
    <message>
        <source>9999999 Watt</source>
        <translation>9999999 W</translation>
    </message>
    <message>
        <source>PERDITA TOT. DELLA LINEA  9999999,99 dB</source>
        <translation>TOTAL LINE LOSS  9999999,99 dB</translation>
    </message>
    <message>
        <source>LA POTENZA EFFETTIVA IRRADIATA DIPENDE DALLA POTENZA DEL TRASMETTITORE, DALLA FREQUENZA, DALLA LUNGHEZZA E DALLA QUALITA&apos; DELLA LINEA, DALLE PERDITE TOTALI E DAL GUADAGNO DELL&apos;ANTENNA</source>
        <translation>THE EFFECTIVE RADIATED POWER DEPENDS ON THE TRANSMITTER POWER, THE FREQUENCY, THE LENGTH AND QUALITY OF THE LINE, THE TOTAL LOSSES AND THE ANTENNA GAIN</translation>
    </message>
    <message>
        <source>I RISULTATI SONO OVVIAMENTE TEORICI ED INDICATIVI</source>
        <translation>THE RESULTS ARE THEORETICAL AND APPROXIMATE</translation>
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
        <source>FREQUENZA ECCESSIVA</source>
        <translation>FREQUENCY TOO HIGH</translation>
    </message>
    <message>
        <source>AVVVERTIMENTO</source>
        <translation>WARNING</translation>
    </message>
    <message>
        <source> Watt</source>
        <translation> W</translation>
    </message>
    <message>
        <source>POTENZA IRRADIATA  </source>
        <translation>ERP  </translation>
    </message>
    <message>
        <source>PERDITA TOT. DELLA LINEA  </source>
        <translation>TOTAL LINE LOSS  </translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
</context>
<context>
    <name>frmantDL7PE</name>
    <message>
        <source>ANTENNA TIPO DL7PE   Micro Vert</source>
        <translation>DL7PE TYPE ANTENNA   Micro Vert</translation>
    </message>
    <message>
        <source>FREQUENZA IN MHz</source>
        <translation>FREQUENCY IN MHz</translation>
    </message>
    <message>
        <source>DIAMETRO DEL RADIATORE IN mm</source>
        <translation>RADIATOR DIAMETER IN mm</translation>
    </message>
    <message>
        <source>DIAMETRO DELLA BOBINA IN mm</source>
        <translation>COIL DIAMETER IN mm</translation>
    </message>
    <message>
        <source>LUNGHEZZA DELLA BOBINA IN mm</source>
        <translation>COIL LENGTH IN mm</translation>
    </message>
    <message>
        <source>radiatore</source>
        <translation>radiator</translation>
    </message>
    <message>
        <source>bobina</source>
        <translation>coil</translation>
    </message>
    <message>
        <source>COAX CONTRAPPESO</source>
        <translation>COAX COUNTERPOISE</translation>
    </message>
    <message>
        <source>CHOKE</source>
        <translation>CHOKE</translation>
    </message>
    <message>
        <source>al  RXTX</source>
        <translation>to  RXTX</translation>
    </message>
    <message>
        <source>LA LUNGHEZZA DEL RADIATORE E&apos; 99.999,9 cm</source>
        <translation>RADIATOR LENGTH: 99.999,9 cm</translation>
    </message>
    <message>
        <source>LA CAPACITA&apos; DEL RADIATORE E&apos;  99.999,99 pF</source>
        <translation>RADIATOR CAPACITANCE:  99.999,99 pF</translation>
    </message>
    <message>
        <source>L&apos;INDUTTANZA RICHIESTA E&apos; 99.999,99 microHenry</source>
        <translation>INDUCTANCE REQUIRED: 99.999,99 µH</translation>
    </message>
    <message>
        <source>PER LA BOBINA OCCORRONO 9999999 cm. DI FILO</source>
        <translation>THE COIL NEEDS 9999999 cm OF WIRE</translation>
    </message>
    <message>
        <source>SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO</source>
        <translation>USE THE POINT FOR ANY DECIMALS</translation>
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
        <source>LA LUNGHEZZA DEL RADIATORE E&apos; </source>
        <translation>RADIATOR LENGTH: </translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>LA CAPACITA&apos; DEL RADIATORE E&apos;  </source>
        <translation>RADIATOR CAPACITANCE:  </translation>
    </message>
    <message>
        <source> pF</source>
        <translation> pF</translation>
    </message>
    <message>
        <source>L&apos;INDUTTANZA RICHIESTA E&apos; </source>
        <translation>INDUCTANCE REQUIRED: </translation>
    </message>
    <message>
        <source> microHenry</source>
        <translation> µH</translation>
    </message>
    <message>
        <source>PER LA BOBINA OCCORRONO </source>
        <translation>THE COIL NEEDS </translation>
    </message>
    <message>
        <source> cm. DI FILO</source>
        <translation> cm OF WIRE</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>LA LUNGHEZZA DEL COAX USATO COME CONTRAPPESO E&apos; mt  %1 E DEVE ESSERE TERMINATO CON UN BALUN CHOKE</source>
        <translation>LENGTH OF THE COAX USED AS COUNTERPOISE: %1 m; IT MUST END IN A CHOKE BALUN</translation>
    </message>
    <message>
        <source>LA BOBINA E&apos; DI n. %1 SPIRE - MASSIMA SEZIONE FILO mm. %2</source>
        <translation>THE COIL HAS %1 TURNS - MAXIMUM WIRE SIZE %2 mm</translation>
    </message>
    <message>
        <source>Antenna Micro Vert DL7PE</source>
        <translation>DL7PE Micro Vert antenna</translation>
    </message>
</context>
<context>
    <name>frmantJincorto</name>
    <message>
        <source>ANTENNA VERTICALE J  CON BASE IN CORTO CIRCUITO</source>
        <translation>VERTICAL J ANTENNA  WITH SHORTED BASE</translation>
    </message>
</context>
<context>
    <name>frmantcoaxmulti</name>
    <message>
        <source>ANTENNA MULTIGAMMA CON TRAPPOLE IN CAVO COASSIALE</source>
        <translation>MULTIBAND ANTENNA WITH COAXIAL CABLE TRAPS</translation>
    </message>
    <message>
        <source>SELEZIONA UN TIPO DI CAVO</source>
        <translation>SELECT A CABLE TYPE</translation>
    </message>
    <message>
        <source>FREQUENZA PIU&apos; ALTA IN MHz</source>
        <translation>HIGHER FREQUENCY IN MHz</translation>
    </message>
    <message>
        <source>FREQUENZA PIU&apos; BASSA IN MHz</source>
        <translation>LOWER FREQUENCY IN MHz</translation>
    </message>
    <message>
        <source>DIAMETRO DEL SUPPORTO BOBINA in cm.</source>
        <translation>COIL FORM DIAMETER in cm</translation>
    </message>
    <message>
        <source>NUMERO SPIRE DELLA BOBINA IN CAVO COAX</source>
        <translation>NUMBER OF TURNS OF THE COAX COIL</translation>
    </message>
    <message>
        <source>Si impostano le frequenze di lavoro, il diametro del supporto bobina, e, per approssimazione, il numero delle spire.  La frequenza di risonanza della bobina dovrebbe coincidere con la frequenza di lavoro più alta, se da questa si discosta sensibilmente, occorre variare o il numero delle spire o il diametro del supporto. Inoltre il diametro della bobina dovrebbe essere superiore, anche del doppio, della lunghezza della bobina stessa.</source>
        <translation>Enter the operating frequencies, the coil form diameter and, as a first guess, the number of turns.  The resonant frequency of the coil should match the higher operating frequency; if it differs noticeably, change either the number of turns or the form diameter. The coil diameter should also be larger than the coil length, even twice as large.</translation>
    </message>
    <message>
        <source>LA QUALITA&apos;  DEL SUPPORTO INFLUENZA IL NUMERO DELLE SPIRE</source>
        <translation>THE QUALITY  OF THE COIL FORM AFFECTS THE NUMBER OF TURNS</translation>
    </message>
    <message>
        <source>bobina</source>
        <translation>coil</translation>
    </message>
    <message>
        <source>  A</source>
        <translation>  A</translation>
    </message>
    <message>
        <source> B</source>
        <translation> B</translation>
    </message>
    <message>
        <source>discesa</source>
        <translation>feed line</translation>
    </message>
    <message>
        <source>punto di alimentazione antenna</source>
        <translation>antenna feed point</translation>
    </message>
    <message>
        <source>la capacità è pF: 99.999,99</source>
        <translation>capacitance pF: 99.999,99</translation>
    </message>
    <message>
        <source>L&apos;impedenza è uH : 99.999,99</source>
        <translation>inductance µH : 99.999,99</translation>
    </message>
    <message>
        <source> LA BOBINA RISUONA A MHz: 9.999,999</source>
        <translation> THE COIL RESONATES AT MHz: 9.999,999</translation>
    </message>
    <message>
        <source> IL RAPPORTO DIAMETRO/LUNGHEZZA E&apos; = 999,99</source>
        <translation> DIAMETER/LENGTH RATIO = 999,99</translation>
    </message>
    <message>
        <source> LA LUNGHEZZA DEL BRACCIO &apos;A&apos; E&apos; MT: 9.999,99</source>
        <translation> LENGTH OF ARM &apos;A&apos; IN M: 9.999,99</translation>
    </message>
    <message>
        <source> LA LUNGHEZZA DEL BRACCIO &apos;B&apos; E&apos; MT: 9.999,99</source>
        <translation> LENGTH OF ARM &apos;B&apos; IN M: 9.999,99</translation>
    </message>
    <message>
        <source>LA CALZA DEL CAVO COAX DEVE ESSERE COLLEGATA AL BRACCIO &quot;A&quot; DEL DIPOLO</source>
        <translation>THE COAX BRAID MUST BE CONNECTED TO ARM &quot;A&quot; OF THE DIPOLE</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>AVVISO</source>
        <translation>NOTICE</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>la capacità è pF: </source>
        <translation>capacitance pF: </translation>
    </message>
    <message>
        <source>L&apos;impedenza è uH : </source>
        <translation>inductance µH : </translation>
    </message>
    <message>
        <source> LA BOBINA RISUONA A MHz: </source>
        <translation> THE COIL RESONATES AT MHz: </translation>
    </message>
    <message>
        <source> IL RAPPORTO DIAMETRO/LUNGHEZZA E&apos; = </source>
        <translation> DIAMETER/LENGTH RATIO = </translation>
    </message>
    <message>
        <source> LA LUNGHEZZA DEL BRACCIO &apos;A&apos; E&apos; MT: </source>
        <translation> LENGTH OF ARM &apos;A&apos; IN M: </translation>
    </message>
    <message>
        <source> LA LUNGHEZZA DEL BRACCIO &apos;B&apos; E&apos; MT: </source>
        <translation> LENGTH OF ARM &apos;B&apos; IN M: </translation>
    </message>
    <message>
        <source>Braccio dell&apos;antenna con la trappola</source>
        <translation>Antenna arm with its trap</translation>
    </message>
    <message>
        <source>Trappola in cavo coassiale</source>
        <translation>Coaxial-cable trap</translation>
    </message>
    <message>
        <source> OCCORRONO mt. %1 DI CAVO COASSIALE</source>
        <translation> %1 m OF COAXIAL CABLE NEEDED</translation>
    </message>
</context>
<context>
    <name>frmantcollineare</name>
    <message>
        <source>IMPEDENZA 50 OHM</source>
        <translation>IMPEDANCE 50 OHM</translation>
    </message>
    <message>
        <source> 50 OHM</source>
        <translation> 50 OHM</translation>
    </message>
    <message>
        <source>IMPEDENZA 75 OHM</source>
        <translation>IMPEDANCE 75 OHM</translation>
    </message>
    <message>
        <source> 75 OHM</source>
        <translation> 75 OHM</translation>
    </message>
    <message>
        <source>ANTENNA VERTICALE COLLINEARE IN CAVO COASSIALE</source>
        <translation>VERTICAL COAXIAL COLLINEAR ANTENNA</translation>
    </message>
    <message>
        <source>  IMPEDENZA CAVO </source>
        <translation>  CABLE IMPEDANCE </translation>
    </message>
    <message>
        <source>FREQUENZA IN MHz :</source>
        <translation>FREQUENCY IN MHz :</translation>
    </message>
    <message>
        <source>SEPARARE I DECIMALI CON IL PUNTO</source>
        <translation>USE THE POINT FOR DECIMALS</translation>
    </message>
    <message>
        <source>BALUN</source>
        <translation>BALUN</translation>
    </message>
    <message>
        <source>DISCESA</source>
        <translation>FEED LINE</translation>
    </message>
    <message>
        <source>I TERMINALI DELLE CONNESSIONI DEVONO ESSERE TENUTI  ESTREMAMENTE CORTI</source>
        <translation>THE CONNECTION LEADS MUST BE KEPT  EXTREMELY SHORT</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source> cm.</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Antenna verticale collineare in cavo coassiale</source>
        <translation>Coaxial-cable collinear vertical antenna</translation>
    </message>
</context>
<context>
    <name>frmantdiscone</name>
    <message>
        <source>ANTENNA DISCONE</source>
        <translation>DISCONE ANTENNA</translation>
    </message>
    <message>
        <source>FREQUENZA IN MHz</source>
        <translation>FREQUENCY IN MHz</translation>
    </message>
    <message>
        <source>DISCO</source>
        <translation>DISC</translation>
    </message>
    <message>
        <source>isolante</source>
        <translation>insulator</translation>
    </message>
    <message>
        <source>LATO CONO</source>
        <translation>CONE SIDE</translation>
    </message>
    <message>
        <source>BASE</source>
        <translation>BASE</translation>
    </message>
    <message>
        <source>coax</source>
        <translation>coax</translation>
    </message>
    <message>
        <source>ANTENNA A BANDA MOLTO LARGA   MA DAL RENDIMENTO INFERIORE AL DIPOLO USATA TIPICAMENTE IN RICEZIONE VHF - UHF</source>
        <translation>A VERY WIDEBAND ANTENNA   BUT LESS EFFICIENT THAN A DIPOLE, TYPICALLY USED FOR VHF - UHF RECEPTION</translation>
    </message>
    <message>
        <source>PER IL MINIMO R.O.S.  AGIRE SULLA DIST. CONO DISCO O SULLA MISURA DELLA BASE</source>
        <translation>FOR THE LOWEST SWR  ADJUST THE CONE-DISC GAP OR THE BASE SIZE</translation>
    </message>
    <message>
        <source>USARE IL PUNTO PER SEPARARE EVENTUALI DECIMALI</source>
        <translation>USE THE POINT FOR ANY DECIMALS</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source> cm di lato</source>
        <translation> cm side</translation>
    </message>
    <message>
        <source>Antenna discone</source>
        <translation>Discone antenna</translation>
    </message>
</context>
<context>
    <name>frmantelicoidale</name>
    <message>
        <source>ANTENNA ELICOIDALE</source>
        <translation>HELICAL ANTENNA</translation>
    </message>
    <message>
        <source>FREQUENZA IN MHz</source>
        <translation>FREQUENCY IN MHz</translation>
    </message>
    <message>
        <source>NUMERO SPIRE</source>
        <translation>NUMBER OF TURNS</translation>
    </message>
    <message>
        <source>diametro</source>
        <translation>diameter</translation>
    </message>
    <message>
        <source>diam.interno spira</source>
        <translation>turn inner dia.</translation>
    </message>
    <message>
        <source>spaz.</source>
        <translation>spacing</translation>
    </message>
    <message>
        <source>LAMBDA = 99,9 cm.</source>
        <translation>LAMBDA = 99,9 cm</translation>
    </message>
    <message>
        <source>DIAMETRO INTERNO SPIRA = 99,9 cm.</source>
        <translation>TURN INNER DIAMETER = 99,9 cm</translation>
    </message>
    <message>
        <source>SPAZIATURA SPIRE = 99,9 cm.</source>
        <translation>TURN SPACING = 99,9 cm</translation>
    </message>
    <message>
        <source>LOBO D&apos;IRRADIAZIONE 99,9 GRADI</source>
        <translation>BEAMWIDTH 99,9 DEGREES</translation>
    </message>
    <message>
        <source>IL GUADAGNO E&apos; CIRCA 99,9 dBi</source>
        <translation>GAIN ABOUT 99,9 dBi</translation>
    </message>
    <message>
        <source>DIAMETRO FILO 3 - 4 mm</source>
        <translation>WIRE DIAMETER 3 - 4 mm</translation>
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
        <source>NUMERO SPIRE NON VALIDO</source>
        <translation>INVALID NUMBER OF TURNS</translation>
    </message>
    <message>
        <source>FREQUENZA NON VALIDA</source>
        <translation>INVALID FREQUENCY</translation>
    </message>
    <message>
        <source> cm.</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>LAMBDA = </source>
        <translation>LAMBDA = </translation>
    </message>
    <message>
        <source>DIAMETRO DISCO </source>
        <translation>REFLECTOR DIAMETER </translation>
    </message>
    <message>
        <source>DIAMETRO INTERNO SPIRA = </source>
        <translation>TURN INNER DIAMETER = </translation>
    </message>
    <message>
        <source>SPAZIATURA SPIRE = </source>
        <translation>TURN SPACING = </translation>
    </message>
    <message>
        <source>LOBO D&apos;IRRADIAZIONE </source>
        <translation>BEAMWIDTH </translation>
    </message>
    <message>
        <source> GRADI</source>
        <translation> DEGREES</translation>
    </message>
    <message>
        <source>IL GUADAGNO E&apos; CIRCA </source>
        <translation>GAIN ABOUT </translation>
    </message>
    <message>
        <source> dBi</source>
        <translation> dBi</translation>
    </message>
    <message>
        <source>Antenna elicoidale</source>
        <translation>Helical antenna</translation>
    </message>
</context>
<context>
    <name>frmantenna58</name>
    <message>
        <source>50 Mcs</source>
        <translation>50 MHz</translation>
    </message>
    <message>
        <source>340 cm.</source>
        <translation>340 cm</translation>
    </message>
    <message>
        <source>143 cm.</source>
        <translation>143 cm</translation>
    </message>
    <message>
        <source>RADIATORE cm. 340     DIAMETRO 20 mm.</source>
        <translation>RADIATOR 340 cm     DIAMETER 20 mm</translation>
    </message>
    <message>
        <source>N. 4 RADIALI cm. 143     DIAMETRO 5 mm.</source>
        <translation>4 RADIALS 143 cm     DIAMETER 5 mm</translation>
    </message>
    <message>
        <source>BOBINA n.9 spire 2 mm. su diametro 3 cm. lunga 3 cm.</source>
        <translation>COIL 9 turns of 2 mm wire, 3 cm diameter, 3 cm long</translation>
    </message>
    <message>
        <source>9 sp.</source>
        <translation>9 t.</translation>
    </message>
    <message>
        <source>145 Mcs</source>
        <translation>145 MHz</translation>
    </message>
    <message>
        <source>120 cm.</source>
        <translation>120 cm</translation>
    </message>
    <message>
        <source>50 cm.</source>
        <translation>50 cm</translation>
    </message>
    <message>
        <source>RADIATORE cm. 120     DIAMETRO 10 mm.</source>
        <translation>RADIATOR 120 cm     DIAMETER 10 mm</translation>
    </message>
    <message>
        <source>N. 4 RADIALI cm. 50     DIAMETRO 5 mm.</source>
        <translation>4 RADIALS 50 cm     DIAMETER 5 mm</translation>
    </message>
    <message>
        <source>BOBINA n.5 spire 2 mm. su diametro 2 cm. lunga 2 cm.</source>
        <translation>COIL 5 turns of 2 mm wire, 2 cm diameter, 2 cm long</translation>
    </message>
    <message>
        <source>5 sp.</source>
        <translation>5 t.</translation>
    </message>
    <message>
        <source>433 Mcs</source>
        <translation>433 MHz</translation>
    </message>
    <message>
        <source>42 cm.</source>
        <translation>42 cm</translation>
    </message>
    <message>
        <source>17 cm.</source>
        <translation>17 cm</translation>
    </message>
    <message>
        <source>RADIATORE cm. 42     DIAMETRO 6 mm.</source>
        <translation>RADIATOR 42 cm     DIAMETER 6 mm</translation>
    </message>
    <message>
        <source>N. 4 RADIALI cm. 17     DIAMETRO 5 mm.</source>
        <translation>4 RADIALS 17 cm     DIAMETER 5 mm</translation>
    </message>
    <message>
        <source>BOBINA n.2 spire 2 mm. su diametro 1.5 cm. lunga 2 cm.</source>
        <translation>COIL 2 turns of 2 mm wire, 1.5 cm diameter, 2 cm long</translation>
    </message>
    <message>
        <source>2 sp.</source>
        <translation>2 t.</translation>
    </message>
    <message>
        <source>  ANTENNA VERTICALE 5/8 LAMBDA</source>
        <translation>  5/8 WAVE VERTICAL ANTENNA</translation>
    </message>
    <message>
        <source>Banda</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>radiatore</source>
        <translation>radiator</translation>
    </message>
    <message>
        <source>bobina</source>
        <translation>coil</translation>
    </message>
    <message>
        <source>radiali</source>
        <translation>radials</translation>
    </message>
    <message>
        <source>IN  FASE  DI  REALIZZAZIONE  AGIRE SULLA LUNGHEZZA DEL RADIATORE PER  IL  MIGLIOR  ADATTAMENTO</source>
        <translation>WHEN  BUILDING  IT,  ADJUST THE RADIATOR LENGTH FOR  THE  BEST  MATCH</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Antenna verticale 5/8 lambda</source>
        <translation>5/8-wave vertical antenna</translation>
    </message>
</context>
<context>
    <name>frmantennaJ</name>
    <message>
        <source>ANTENNA VERTICALE J  CON BASE APERTA</source>
        <translation>VERTICAL J ANTENNA  WITH OPEN BASE</translation>
    </message>
</context>
<context>
    <name>frmantennagap</name>
    <message>
        <source>ANTENNA VERTICALE  TIPO GAP   CHIAMATA ANCHE &quot; SLIM JIM &quot;</source>
        <translation>GAP TYPE  VERTICAL ANTENNA   ALSO CALLED &quot; SLIM JIM &quot;</translation>
    </message>
    <message>
        <source>FREQUENZA IN MHz.</source>
        <translation>FREQUENCY IN MHz</translation>
    </message>
    <message>
        <source>alim</source>
        <translation>feed</translation>
    </message>
    <message>
        <source>fessura</source>
        <translation>gap</translation>
    </message>
    <message>
        <source>ANTENNA PER VHF SIMILE ALLA J, CON UN BASSO ANGOLO DI RADIAZIONE; NON RICHIEDE RADIALI NE&apos; COLLEGAMENTO A TERRA.</source>
        <translation>A VHF ANTENNA LIKE THE J, WITH A LOW RADIATION ANGLE; IT NEEDS NO RADIALS AND NO GROUND CONNECTION.</translation>
    </message>
    <message>
        <source>LA SPAZIATURA NON E&apos; CRITICA. SPAZIATURA E FESSURA INTERAGISCONO E DETERMINANO IL PUNTO DI ALIMENTAZIONE, DA TROVARE PER TENTATIVI PER IL MINIMO ROS.</source>
        <translation>THE SPACING IS NOT CRITICAL. SPACING AND GAP INTERACT AND SET THE FEED POINT, TO BE FOUND BY TRIAL FOR THE LOWEST SWR.</translation>
    </message>
    <message>
        <source>COLLEGARE IL CENTRALE DEL CAVO DA 50 OHM AL RADIATORE E LA CALZA ALLO STUB. OCCORRE ATTORNO UNO SPAZIO LIBERO DI ALMENO 1/4 LAMBDA.</source>
        <translation>CONNECT THE CENTRE CONDUCTOR OF THE 50 OHM CABLE TO THE RADIATOR AND THE BRAID TO THE STUB. KEEP AT LEAST 1/4 WAVELENGTH OF CLEAR SPACE AROUND IT.</translation>
    </message>
    <message>
        <source>SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO</source>
        <translation>USE THE POINT FOR ANY DECIMALS</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source> cm.</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Antenna Slim Jim</source>
        <translation>Slim Jim antenna</translation>
    </message>
</context>
<context>
    <name>frmantennamoxon</name>
    <message>
        <source>ANTENNA MOXON</source>
        <translation>MOXON ANTENNA</translation>
    </message>
    <message>
        <source>FREQUENZA IN MHz</source>
        <translation>FREQUENCY IN MHz</translation>
    </message>
    <message>
        <source>DIAMETRO DEL CONDUTTORE in mm</source>
        <translation>CONDUCTOR DIAMETER in mm</translation>
    </message>
    <message>
        <source>radiatore</source>
        <translation>radiator</translation>
    </message>
    <message>
        <source>separazione</source>
        <translation>gap</translation>
    </message>
    <message>
        <source>RIFLETTORE</source>
        <translation>REFLECTOR</translation>
    </message>
    <message>
        <source>ALIM. COASSIALE 50 Ohm</source>
        <translation>50 ohm COAX FEED</translation>
    </message>
    <message>
        <source>L&apos;ANTENNA E&apos; IN SOSTANZA UNA YAGI A 2 ELEMENTI CON ENTRAMBI GLI ELEMENTI RIPIEGATI L&apos;UNO VERSO L&apos;ALTRO E SEPARATI DA ISOLATORI. L&apos;ELEMENTO ALIMENTATO E&apos; IL RADIATORE, L&apos;ALTRO IL RIFLETTORE. DIRETTIVITA&apos; CIRCA 25 dB, IMPEDENZA TEORICA 50 Ohm, GUADAGNO 5 dB RISPETTO AL DIPOLO. NORMALMENTE SI USA IN POSIZIONE ORIZZONTALE. E&apos; CONSIGLIABILE UN BALUN 1:1.</source>
        <translation>THE ANTENNA IS ESSENTIALLY A 2 ELEMENT YAGI WITH BOTH ELEMENTS BENT TOWARDS EACH OTHER AND SEPARATED BY INSULATORS. THE DRIVEN ELEMENT IS THE RADIATOR, THE OTHER THE REFLECTOR. FRONT-TO-BACK ABOUT 25 dB, THEORETICAL IMPEDANCE 50 ohm, GAIN 5 dB OVER A DIPOLE. IT IS NORMALLY MOUNTED HORIZONTALLY. A 1:1 BALUN IS ADVISABLE.</translation>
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
        <source>CONDUTTORE TROPPO SOTTILE</source>
        <translation>CONDUCTOR TOO THIN</translation>
    </message>
    <message>
        <source>CONDUTTORE TROPPO GROSSO</source>
        <translation>CONDUCTOR TOO THICK</translation>
    </message>
    <message>
        <source> mt</source>
        <translation> m</translation>
    </message>
    <message>
        <source>mt</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Antenna Moxon</source>
        <translation>Moxon antenna</translation>
    </message>
</context>
<context>
    <name>frmantg5rv</name>
    <message>
        <source>VERSIONE ORIGINALE   3.6 - 28 MHz</source>
        <translation>ORIGINAL VERSION   3.6 - 28 MHz</translation>
    </message>
    <message>
        <source>15.55 m</source>
        <translation>15.55 m</translation>
    </message>
    <message>
        <source> 10.35 m</source>
        <translation> 10.35 m</translation>
    </message>
    <message>
        <source>LA LUNGHEZZA DELLA LINEA DI ADATTAMENTO DIPENDE ANCHE DALLA TIPOLOGIA DI COSTRUZIONE E DALLA DISTANZA DEI CONDUTTORI. SE REALIZZATA IN PIATTINA TV (300 ohm) RIDURLA A CIRCA 9.2 m</source>
        <translation>THE LENGTH OF THE MATCHING SECTION ALSO DEPENDS ON HOW IT IS BUILT AND ON THE CONDUCTOR SPACING. IF MADE OF TV TWIN-LEAD (300 ohm) CUT IT TO ABOUT 9.2 m</translation>
    </message>
    <message>
        <source>VERSIONE TIPO ZS6BKW   3.6 - 28 MHz</source>
        <translation>ZS6BKW TYPE VERSION   3.6 - 28 MHz</translation>
    </message>
    <message>
        <source>13.75 m</source>
        <translation>13.75 m</translation>
    </message>
    <message>
        <source> 12.2 m</source>
        <translation> 12.2 m</translation>
    </message>
    <message>
        <source>LA LUNGHEZZA DELLA LINEA DI ADATTAMENTO DIPENDE DALLA TIPOLOGIA DI COSTRUZIONE E DALLA DISTANZA DEI CONDUTTORI. SE REALIZZATA IN PIATTINA TV RIDURLA SPERIMENTALMENTE (10 % ca)</source>
        <translation>THE LENGTH OF THE MATCHING SECTION DEPENDS ON HOW IT IS BUILT AND ON THE CONDUCTOR SPACING. IF MADE OF TV TWIN-LEAD SHORTEN IT BY TRIAL (ABOUT 10 %)</translation>
    </message>
    <message>
        <source>VERSIONE ACCORCIATA   7 - 28  MHz</source>
        <translation>SHORTENED VERSION   7 - 28  MHz</translation>
    </message>
    <message>
        <source>7.77 m</source>
        <translation>7.77 m</translation>
    </message>
    <message>
        <source> 5.15 m</source>
        <translation> 5.15 m</translation>
    </message>
    <message>
        <source>LA LUNGHEZZA DELLA LINEA DI ADATTAMENTO DIPENDE ANCHE DALLA TIPOLOGIA DI COSTRUZIONE E DALLA DISTANZA DEI CONDUTTORI. SE REALIZZATA IN PIATTINA TV RIDURLA A CIRCA 4.58 m)</source>
        <translation>THE LENGTH OF THE MATCHING SECTION ALSO DEPENDS ON HOW IT IS BUILT AND ON THE CONDUCTOR SPACING. IF MADE OF TV TWIN-LEAD CUT IT TO ABOUT 4.58 m)</translation>
    </message>
    <message>
        <source>10.35 m</source>
        <translation>10.35 m</translation>
    </message>
    <message>
        <source>LA LUNGHEZZA DELLA LINEA DI ADATTAMENTO DIPENDE ANCHE DALLA TIPOLOGIA DI COSTRUZIONE E DALLA DISTANZA DEI CONDUTTORI. SE REALIZZATA IN PIATTINA TV  (300 ohm) RIDURLA A CIRCA 9.2 m</source>
        <translation>THE LENGTH OF THE MATCHING SECTION ALSO DEPENDS ON HOW IT IS BUILT AND ON THE CONDUCTOR SPACING. IF MADE OF TV TWIN-LEAD  (300 ohm) CUT IT TO ABOUT 9.2 m</translation>
    </message>
    <message>
        <source>ANTENNA TIPO G5RV</source>
        <translation>G5RV TYPE ANTENNA</translation>
    </message>
    <message>
        <source>NE SONO STATE PRODOTTE DIVERSE VERSIONI CARATTERIZZATE DALL&apos;OTTIMIZZAZIONE IN UNA BANDA A SCAPITO DELLE ALTRE</source>
        <translation>SEVERAL VERSIONS EXIST, EACH OPTIMISED FOR ONE BAND AT THE EXPENSE OF THE OTHERS</translation>
    </message>
    <message>
        <source>SCALETTA  10 -12 cm</source>
        <translation>LADDER LINE  10 -12 cm</translation>
    </message>
    <message>
        <source>BALUN TUNER</source>
        <translation>BALUN TUNER</translation>
    </message>
    <message>
        <source>discesa coax 50 ohm</source>
        <translation>50 ohm coax feed line</translation>
    </message>
    <message>
        <source>L&apos;IMPEDENZA DELLA LINEA VA DA 300 A 500 OHM E OLTRE; ACCORCIANDONE L&apos;ESTREMITA&apos; INFERIORE LA SI PORTA VICINO A 50 OHM ALMENO SULLA BANDA PREFERITA. SONO UTILI UN BALUN 1:1 E UN ACCORDATORE D&apos;ANTENNA: LA TARATURA E&apos; UN COMPROMESSO TRA LE BANDE.</source>
        <translation>THE LINE IMPEDANCE RANGES FROM 300 TO 500 OHM AND MORE; SHORTENING ITS LOWER END BRINGS IT NEAR 50 OHM AT LEAST ON THE PREFERRED BAND. A 1:1 BALUN AND AN ANTENNA TUNER HELP: THE ADJUSTMENT IS A COMPROMISE BETWEEN THE BANDS.</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Antenna G5RV</source>
        <translation>G5RV antenna</translation>
    </message>
</context>
<context>
    <name>frmantmultigamma</name>
    <message>
        <source>CAPACITA&apos; in pFARAD </source>
        <translation>CAPACITANCE in pF </translation>
    </message>
    <message>
        <source>INDUTTANZA in microH </source>
        <translation>INDUCTANCE in µH </translation>
    </message>
    <message>
        <source>ANTENNA MULTIGAMMA TRAPPOLATA</source>
        <translation>MULTIBAND TRAP ANTENNA</translation>
    </message>
    <message>
        <source>Dati conosciuti</source>
        <translation>Known value</translation>
    </message>
    <message>
        <source>E&apos; NOTA LA CAPACITA&apos;</source>
        <translation>CAPACITANCE KNOWN</translation>
    </message>
    <message>
        <source>E&apos; NOTA L&apos; INDUTTANZA</source>
        <translation>INDUCTANCE KNOWN</translation>
    </message>
    <message>
        <source>OLTRE ALLE DUE FREQUENZE DI LAVORO OCCORRE CONOSCERE IL VALORE DELL&apos; INDUTTANZA DELLA BOBINA OPPURE QUELLO DELLA CAPACITA&apos; IN PARALLELO: ENTRAMBI DIPENDONO DALLA FREQUENZA PIU&apos; ALTA</source>
        <translation>BESIDES THE TWO OPERATING FREQUENCIES YOU NEED THE INDUCTANCE OF THE COIL OR THE CAPACITANCE IN PARALLEL: BOTH DEPEND ON THE HIGHER FREQUENCY</translation>
    </message>
    <message>
        <source>PER UN RENDIMENTO OTTIMALE DELLA BOBINA LE REATTANZE DEVONO AVERE VALORI COMPRESI TRA 200 e 300 Ohm</source>
        <translation>FOR BEST TRAP EFFICIENCY THE REACTANCES SHOULD BE BETWEEN 200 and 300 ohm</translation>
    </message>
    <message>
        <source>La capacità del condensatore è pF : 9.999.999,99</source>
        <translation>Capacitor capacitance pF : 9.999.999,99</translation>
    </message>
    <message>
        <source>L&apos;induttanza della bobina è microH : </source>
        <translation>Coil inductance µH : </translation>
    </message>
    <message>
        <source>La capacità del condensatore è pF : </source>
        <translation>Capacitor capacitance pF : </translation>
    </message>
    <message>
        <source>La lunghezza reale dipende dalla costruzione (filo o tubo) e dal tipo di trappola usata (classica, toroidale, in cavo ) in quanto differenti sono le reattanze induttive che, sommandosi alla reattanza propria del radiatore, determinano sempre una variazione IN MENO rispetto la lunghezza teorica</source>
        <translation>The real length depends on the construction (wire or tube) and on the type of trap (classic, toroidal, coax ), because their inductive reactances differ and, added to the radiator&apos;s own reactance, always make it SHORTER than the theoretical length</translation>
    </message>
</context>
<context>
    <name>frmantpresacalcolata</name>
    <message>
        <source>ANTENNA A PRESA CALCOLATA   -   WINDOM</source>
        <translation>OFF-CENTRE FED ANTENNA   -   WINDOM</translation>
    </message>
    <message>
        <source>LUNGHEZZA RADIATORE</source>
        <translation>RADIATOR LENGTH</translation>
    </message>
    <message>
        <source>A MEZZO LAMBDA</source>
        <translation>HALF WAVE</translation>
    </message>
    <message>
        <source>A LAMBDA INTERO</source>
        <translation>FULL WAVE</translation>
    </message>
    <message>
        <source>FREQUENZA IN MHz :</source>
        <translation>FREQUENCY IN MHz :</translation>
    </message>
    <message>
        <source>BALUN</source>
        <translation>BALUN</translation>
    </message>
    <message>
        <source>DISCESA  AL RxTx</source>
        <translation>FEED LINE  TO RxTx</translation>
    </message>
    <message>
        <source>NELLA SUA PRIMA VERSIONE L&apos;ANTENNA ERA ALIMENTATA DA UN SOLO FILO, PERCORSO DA UNA TENSIONE ELEVATA; CON UN BALUN DI RAPPORTO ADATTO SI PUO&apos; USARE UN NORMALE CAVO COASSIALE.</source>
        <translation>IN ITS FIRST VERSION THE ANTENNA WAS FED BY A SINGLE WIRE CARRYING A HIGH VOLTAGE; WITH A BALUN OF SUITABLE RATIO AN ORDINARY COAXIAL CABLE CAN BE USED.</translation>
    </message>
    <message>
        <source>SE REALIZZATA ORIZZONTALMENTE L&apos;IMPEDENZA E&apos; CIRCA 300 OHM E RICHIEDE UN BALUN 6:1, NELLA CONFIGURAZIONE A INVERTED V DIMINUISCE L&apos;IMPEDENZA E PUO&apos; ESSERE CONVENIENTE UN RAPPORTO 4:1. LA LUNGHEZZA DEI SEMIBRACCI RISENTE MOLTO DELL&apos;ALTEZZA DAL SUOLO E SOLITAMENTE OCCORRE ACCORCIARE. QUINDI LE MISURE SONO INDICATIVE</source>
        <translation>WHEN HORIZONTAL THE IMPEDANCE IS ABOUT 300 OHM AND NEEDS A 6:1 BALUN; AS AN INVERTED V THE IMPEDANCE DROPS AND A 4:1 RATIO MAY SUIT BETTER. THE LENGTH OF THE ARMS DEPENDS STRONGLY ON THE HEIGHT ABOVE GROUND AND USUALLY HAS TO BE SHORTENED, SO THE FIGURES ARE APPROXIMATE</translation>
    </message>
    <message>
        <source>C H I U D I</source>
        <translation>Close</translation>
    </message>
    <message>
        <source> mt.</source>
        <translation> m</translation>
    </message>
    <message>
        <source>Antenna Windom</source>
        <translation>Windom antenna</translation>
    </message>
</context>
<context>
    <name>frmattenuazionetratta</name>
    <message>
        <source>CALCOLO ATTENUAZIONE DEL SEGNALE IN RELAZIONE ALLA DISTANZA</source>
        <translation>FREE-SPACE PATH LOSS OVER A DISTANCE</translation>
    </message>
    <message>
        <source>FREQUENZA DI LAVORO IN MHz</source>
        <translation>OPERATING FREQUENCY IN MHz</translation>
    </message>
    <message>
        <source>DISTANZA IN KM</source>
        <translation>DISTANCE IN km</translation>
    </message>
    <message>
        <source>L&apos;ATTENUAZIONE ALLA DISTANZA DI 9999999,99999 KM é 9999,99 dB</source>
        <translation>THE PATH LOSS OVER A DISTANCE OF 9999999,99999 km IS 9999,99 dB</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>C H I U D I</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>L&apos;ATTENUAZIONE ALLA DISTANZA DI </source>
        <translation>THE PATH LOSS OVER A DISTANCE OF </translation>
    </message>
    <message>
        <source> KM é </source>
        <translation> km IS </translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
</context>
<context>
    <name>frmbarattolo</name>
    <message>
        <source>ILLUMINATORE A BARATTOLO PER PARABOLE</source>
        <translation>CAN FEED FOR DISH ANTENNAS</translation>
    </message>
    <message>
        <source>FREQUENZA IN MHz</source>
        <translation>FREQUENCY IN MHz</translation>
    </message>
    <message>
        <source>(superiore a 1.000 MHz)</source>
        <translation>(above 1,000 MHz)</translation>
    </message>
    <message>
        <source>cavo coax</source>
        <translation>coax cable</translation>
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
        <source>FREQUENZA TROPPO BASSA</source>
        <translation>FREQUENCY TOO LOW</translation>
    </message>
    <message>
        <source> cm.circa </source>
        <translation> cm approx. </translation>
    </message>
    <message>
        <source> cm.</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Illuminatore a barattolo</source>
        <translation>Can feed</translation>
    </message>
</context>
<context>
    <name>frmcapantvert</name>
    <message>
        <source>CAPACITA&apos;  RIFERITA ALLA TERRA DI UN&apos; ANTENNA VERTICALE</source>
        <translation>CAPACITANCE  TO GROUND OF A VERTICAL ANTENNA</translation>
    </message>
    <message>
        <source>POSIZIONE DELL&apos;ANTENNA </source>
        <translation>ANTENNA POSITION </translation>
    </message>
    <message>
        <source>SISTEMATA A TERRA</source>
        <translation>GROUND MOUNTED</translation>
    </message>
    <message>
        <source>SISTEMATA IN POSIZIONE ELEVATA</source>
        <translation>MOUNTED HIGH ABOVE GROUND</translation>
    </message>
    <message>
        <source>LUNGHEZZA DELL&apos;ANTENNA in mt.</source>
        <translation>ANTENNA LENGTH in m</translation>
    </message>
    <message>
        <source>DIAMETRO MEDIO DELL&apos;ANTENNA in mm.</source>
        <translation>MEAN ANTENNA DIAMETER in mm</translation>
    </message>
    <message>
        <source>DISTANZA DALLA TERRA in mt.</source>
        <translation>HEIGHT ABOVE GROUND in m</translation>
    </message>
    <message>
        <source>LA CAPACITA&apos;  DELL&apos;ANTENNA E&apos;  99.999,9 pF</source>
        <translation>THE ANTENNA  CAPACITANCE IS  99.999,9 pF</translation>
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
        <source>LA CAPACITA&apos;  DELL&apos;ANTENNA E&apos;  </source>
        <translation>THE ANTENNA  CAPACITANCE IS  </translation>
    </message>
    <message>
        <source> pF</source>
        <translation> pF</translation>
    </message>
    <message>
        <source>Antenna verticale sopra la terra</source>
        <translation>Vertical antenna above ground</translation>
    </message>
</context>
<context>
    <name>frmcappello</name>
    <message>
        <source>CALCOLO DEL CAPPELLO CAPACITVO IN UN RADIATORE VERTICALE</source>
        <translation>CAPACITY HAT FOR A VERTICAL RADIATOR</translation>
    </message>
    <message>
        <source>Inserimento dati</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>FREQUENZA DI LAVORO in Mhz</source>
        <translation>OPERATING FREQUENCY in MHz</translation>
    </message>
    <message>
        <source>DIAMETRO MEDIO DEL RADIATORE in cm.</source>
        <translation>MEAN RADIATOR DIAMETER in cm</translation>
    </message>
    <message>
        <source>LUNGHEZZA DEL RADIATORE VERT.in mt.</source>
        <translation>VERTICAL RADIATOR LENGTH in m</translation>
    </message>
    <message>
        <source>cappello</source>
        <translation>hat</translation>
    </message>
    <message>
        <source>CORRISPONDE A GRADI ELETTRICI : -99999</source>
        <translation>ELECTRICAL LENGTH IN DEGREES : -99999</translation>
    </message>
    <message>
        <source>RESISTENZA DI RADIAZIONE Ohm : -99999</source>
        <translation>RADIATION RESISTANCE ohm : -99999</translation>
    </message>
    <message>
        <source>IMPEDENZA DEL RADIATORE Ohm : -99999</source>
        <translation>RADIATOR IMPEDANCE ohm : -99999</translation>
    </message>
    <message>
        <source>REATTANZA CAPACITIVA Ohm : -99999</source>
        <translation>CAPACITIVE REACTANCE ohm : -99999</translation>
    </message>
    <message>
        <source>CAPACITA&apos; RICHIESTA in pF : -99999</source>
        <translation>CAPACITANCE REQUIRED in pF : -99999</translation>
    </message>
    <message>
        <source>DIAMETRO DEL CAPPELLO in cm. : -99999</source>
        <translation>HAT DIAMETER in cm : -99999</translation>
    </message>
    <message>
        <source>le antenne dotate di carico capacitivo sono generalmente più efficienti rispetto a quelle con carico induttivo ed inoltre risentono meno della diminuzione dell&apos;impedenza di alimentazione</source>
        <translation>antennas with capacitive top loading are generally more efficient than those with inductive loading, and they suffer less from the drop in feed point impedance</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>AVVISO</source>
        <translation>NOTICE</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>L&apos;ANTENNA NON RICHIEDE CARICO</source>
        <translation>THE ANTENNA NEEDS NO LOADING</translation>
    </message>
    <message>
        <source>CORRISPONDE A GRADI ELETTRICI : </source>
        <translation>ELECTRICAL LENGTH IN DEGREES : </translation>
    </message>
    <message>
        <source>RESISTENZA DI RADIAZIONE Ohm : </source>
        <translation>RADIATION RESISTANCE ohm : </translation>
    </message>
    <message>
        <source>IMPEDENZA DEL RADIATORE Ohm : </source>
        <translation>RADIATOR IMPEDANCE ohm : </translation>
    </message>
    <message>
        <source>REATTANZA CAPACITIVA Ohm : </source>
        <translation>CAPACITIVE REACTANCE ohm : </translation>
    </message>
    <message>
        <source>CAPACITA&apos; RICHIESTA in pF : </source>
        <translation>CAPACITANCE REQUIRED in pF : </translation>
    </message>
    <message>
        <source>DIAMETRO DEL CAPPELLO in cm. : </source>
        <translation>HAT DIAMETER in cm : </translation>
    </message>
    <message>
        <source> pF</source>
        <translation> pF</translation>
    </message>
    <message>
        <source>Radiatore verticale con il cappello capacitivo</source>
        <translation>Vertical radiator with its capacitive hat</translation>
    </message>
</context>
<context>
    <name>frmcaricoauto</name>
    <message>
        <source>BOBINA DI CARICO CON ADATTAMENTO DI IMPEDENZA ALLA BASE</source>
        <translation>BASE LOADING COIL WITH IMPEDANCE MATCHING</translation>
    </message>
    <message>
        <source>FREQUENZA IN MHz :</source>
        <translation>FREQUENCY IN MHz :</translation>
    </message>
    <message>
        <source>LUNGHEZZA ANTENNA in mt. :</source>
        <translation>ANTENNA LENGTH in m :</translation>
    </message>
    <message>
        <source>DIAMETRO MEDIO ANTENNA in mm. :</source>
        <translation>MEAN ANTENNA DIAMETER in mm :</translation>
    </message>
    <message>
        <source>DIAMETRO INTERNO BOBINA in mm.</source>
        <translation>COIL INNER DIAMETER in mm</translation>
    </message>
    <message>
        <source>LUNGHEZZA TRATTO L1 in mm.</source>
        <translation>LENGTH OF SECTION L1 in mm</translation>
    </message>
    <message>
        <source>LUNGHEZZA TRATTO L2 in mm.</source>
        <translation>LENGTH OF SECTION L2 in mm</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>Antenna</translation>
    </message>
    <message>
        <source>L 2</source>
        <translation>L 2</translation>
    </message>
    <message>
        <source>bobina di compens.</source>
        <translation>loading coil</translation>
    </message>
    <message>
        <source>L 1</source>
        <translation>L 1</translation>
    </message>
    <message>
        <source>bobina di adattam .</source>
        <translation>matching coil</translation>
    </message>
    <message>
        <source>linea 50 ohm</source>
        <translation>50 ohm line</translation>
    </message>
    <message>
        <source>IN PRATICA L1 ED L2 FORMANO UN&apos; UNICA BOBINA: L&apos; INTERA BOBINA PORTA IL SISTEMA IN RISONANZA, MENTRE IL SOLO TRATTO L1, FUNZIONANDO DA AUTOTRASFORMATORE, ABBASSA L&apos; IMPEDENZA AL VALORE DI QUELLA DEL CAVO COASSIALE. CONVIENE AVVOLGERE L2 CON QUALCHE SPIRA IN PIU&apos; E TROVARE PER TENTATIVI IL PUNTO DI ALIMENTAZIONE</source>
        <translation>IN PRACTICE L1 AND L2 ARE ONE COIL: THE WHOLE COIL BRINGS THE SYSTEM TO RESONANCE, WHILE SECTION L1 ALONE, ACTING AS AN AUTOTRANSFORMER, LOWERS THE IMPEDANCE TO THAT OF THE COAXIAL CABLE. WIND L2 WITH A FEW EXTRA TURNS AND FIND THE FEED POINT BY TRIAL</translation>
    </message>
    <message>
        <source>LA BOBINA L 1 E&apos; FORMATA DA :   9.999,9 SPIRE IN ARIA</source>
        <translation>COIL L 1 HAS :   9.999,9 AIR-WOUND TURNS</translation>
    </message>
    <message>
        <source>LA BOBINA L2  E&apos; FORMATA DA : 9.999,9 SPIRE IN ARIA</source>
        <translation>COIL L2  HAS : 9.999,9 AIR-WOUND TURNS</translation>
    </message>
    <message>
        <source>IL NUMERO DELLE SPIRE E&apos; SOGGETTO A VARIAZIONI IN RELAZIONE ALLA NATURA DEL SUPPORTO DELLA BOBINA ED ALLA COSTRUZIONE DELLA STESSA</source>
        <translation>THE NUMBER OF TURNS MAY VARY WITH THE COIL FORM MATERIAL AND THE WAY THE COIL IS BUILT</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Avvertenza</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>RADIATORE TROPPO LUNGO</source>
        <translation>RADIATOR TOO LONG</translation>
    </message>
    <message>
        <source>LA BOBINA L 1 E&apos; FORMATA DA :   </source>
        <translation>COIL L 1 HAS :   </translation>
    </message>
    <message>
        <source> SPIRE IN ARIA</source>
        <translation> AIR-WOUND TURNS</translation>
    </message>
    <message>
        <source>LA BOBINA L2  E&apos; FORMATA DA : </source>
        <translation>COIL L2  HAS : </translation>
    </message>
    <message>
        <source>Bobina di carico con la presa d&apos;adattamento</source>
        <translation>Loading coil with its matching tap</translation>
    </message>
</context>
<context>
    <name>frmcaricolineare</name>
    <message>
        <source>BRACCIO TROPPO LUNGO O TROPPO CORTO</source>
        <translation>ARM TOO LONG OR TOO SHORT</translation>
    </message>
    <message>
        <source>ANTENNA ACCORCIATA CON ELEMENTI A CARICO LINEARE</source>
        <translation>SHORTENED ANTENNA WITH LINEAR LOADING</translation>
    </message>
    <message>
        <source>LUNGHEZZA DEL BRACCIO A DISPOSIZIONE in mt.</source>
        <translation>AVAILABLE ARM LENGTH in m</translation>
    </message>
    <message>
        <source>FREQUENZA IN MHz</source>
        <translation>FREQUENCY IN MHz</translation>
    </message>
    <message>
        <source>braccio</source>
        <translation>arm</translation>
    </message>
    <message>
        <source>carico</source>
        <translation>load</translation>
    </message>
    <message>
        <source>IL BRACCO RISULTA RIDOTTO DA 9.999,99 mt A 9.999,999 mt PARI AL 99,9 % - CORRISPONDE A 99,9 GRADI</source>
        <translation>THE ARM IS SHORTENED FROM 9.999,99 m TO 9.999,999 m, THAT IS 99,9 % - EQUIVALENT TO 99,9 DEGREES</translation>
    </message>
    <message>
        <source>L&apos;ACCORCIAMENTO E&apos;  DI 99,99 mt. PARI AL 99,9 %</source>
        <translation>SHORTENING  OF 99,99 m, THAT IS 99,9 %</translation>
    </message>
    <message>
        <source>LE RISULTANZE SONO DA INTENDERSI INDICATIVE</source>
        <translation>THE RESULTS ARE APPROXIMATE</translation>
    </message>
    <message>
        <source>PER SEPARARE  I DECIMALI USARE IL PUNTO DEL TASTIERINO NUMERICO</source>
        <translation>TO SEPARATE  DECIMALS USE THE KEYPAD POINT</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>AVVISO</source>
        <translation>NOTICE</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>IL BRACCO RISULTA RIDOTTO DA </source>
        <translation>THE ARM IS SHORTENED FROM </translation>
    </message>
    <message>
        <source> mt A </source>
        <translation> m TO </translation>
    </message>
    <message>
        <source> mt PARI AL </source>
        <translation> m, THAT IS </translation>
    </message>
    <message>
        <source> % - CORRISPONDE A </source>
        <translation> % - EQUIVALENT TO </translation>
    </message>
    <message>
        <source> GRADI</source>
        <translation> DEGREES</translation>
    </message>
    <message>
        <source>L&apos;ACCORCIAMENTO E&apos;  DI </source>
        <translation>SHORTENING  OF </translation>
    </message>
    <message>
        <source> mt. PARI AL </source>
        <translation> m, THAT IS </translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source> mt</source>
        <translation> m</translation>
    </message>
    <message>
        <source> cm.</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>IL CARICO LINEARE E&apos; LUNGO mt. %1 CIRCA - LA DISTANZA DAL RADIATORE NON E&apos; CRITICA</source>
        <translation>THE LINEAR LOAD IS ABOUT %1 m LONG - ITS SPACING FROM THE RADIATOR IS NOT CRITICAL</translation>
    </message>
    <message>
        <source>Braccio accorciato con carico lineare</source>
        <translation>Arm shortened by linear loading</translation>
    </message>
</context>
<context>
    <name>frmcaviRG</name>
    <message>
        <source>CARATTERISTICHE DEI CAVI COASSIALI PER RADIOFREQUENZA  -  SERIE RG/U</source>
        <translation>RF COAXIAL CABLE DATA  -  RG/U SERIES</translation>
    </message>
    <message>
        <source>SELEZIONA UN TIPO DI CAVO</source>
        <translation>SELECT A CABLE TYPE</translation>
    </message>
    <message>
        <source>CAVI RG</source>
        <translation>RG CABLES</translation>
    </message>
    <message>
        <source>cliccare e selezionare</source>
        <translation>click and select</translation>
    </message>
    <message>
        <source>IMPEDENZA in Ohm</source>
        <translation>IMPEDANCE in ohms</translation>
    </message>
    <message>
        <source>CAPACITA&apos;  in  pF/metro</source>
        <translation>CAPACITANCE  in  pF/metre</translation>
    </message>
    <message>
        <source>DIAMETRO ESTERNO </source>
        <translation>OUTER DIAMETER </translation>
    </message>
    <message>
        <source>PERDITA dB per 100 mt a 100 Mc</source>
        <translation>LOSS dB per 100 m at 100 MHz</translation>
    </message>
    <message>
        <source>PERDITA dB per 100 mt a 400 Mc</source>
        <translation>LOSS dB per 100 m at 400 MHz</translation>
    </message>
    <message>
        <source>TENSIONE MAX in kV</source>
        <translation>MAX VOLTAGE in kV</translation>
    </message>
    <message>
        <source>WATT MASSIMI a 100 MHz</source>
        <translation>MAX WATTS at 100 MHz</translation>
    </message>
    <message>
        <source>FATTORE DI VELOCITA&apos;</source>
        <translation>VELOCITY FACTOR</translation>
    </message>
    <message>
        <source>C H I U D I</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>ignota</source>
        <translation>unknown</translation>
    </message>
</context>
<context>
    <name>frmdeltaloop</name>
    <message>
        <source>ANTENNA  DELTA -  LOOP</source>
        <translation>DELTA  LOOP  ANTENNA</translation>
    </message>
    <message>
        <source>FREQUENZA DI LAVORO IN MHz:</source>
        <translation>OPERATING FREQUENCY IN MHz:</translation>
    </message>
    <message>
        <source>IL PERIMETRO MISURA 99.999.999,99 mt.</source>
        <translation>THE PERIMETER IS 99.999.999,99 m</translation>
    </message>
    <message>
        <source>adattamento</source>
        <translation>matching</translation>
    </message>
    <message>
        <source>CAVO 75 OHM</source>
        <translation>75 OHM CABLE</translation>
    </message>
    <message>
        <source>CAVO 50 OHM AL RxTx</source>
        <translation>50 OHM CABLE TO RxTx</translation>
    </message>
    <message>
        <source>NELLA FIGURA LA POLARIZZAZIONE E&apos; VERTICALE; CON UN VERTICE DEL TRIANGOLO IN BASSO E L&apos;ALIMENTAZIONE IN QUEL VERTICE DIVENTA ORIZZONTALE</source>
        <translation>AS DRAWN THE POLARISATION IS VERTICAL; WITH A CORNER OF THE TRIANGLE AT THE BOTTOM AND THE FEED AT THAT CORNER IT BECOMES HORIZONTAL</translation>
    </message>
    <message>
        <source>UNA CARRUCOLA IN OGNI VERTICE LASCIA SCORRERE IL FILO, COSI&apos; DA TROVARE IL PUNTO DI ALIMENTAZIONE MIGLIORE</source>
        <translation>A PULLEY AT EACH CORNER LETS THE WIRE SLIDE, SO THE BEST FEED POINT CAN BE FOUND</translation>
    </message>
    <message>
        <source>SEPARARE CON IL PUNTO GLI EVENTUALI DECIMALI</source>
        <translation>USE THE POINT FOR ANY DECIMALS</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source> mt.</source>
        <translation> m</translation>
    </message>
    <message>
        <source>IL PERIMETRO MISURA </source>
        <translation>THE PERIMETER IS </translation>
    </message>
    <message>
        <source>Antenna delta loop</source>
        <translation>Delta loop antenna</translation>
    </message>
</context>
<context>
    <name>frmdipoli</name>
    <message>
        <source>LUNGHEZZA DEL BRACCIO DEL DIPOLO</source>
        <translation>DIPOLE ARM LENGTH</translation>
    </message>
    <message>
        <source>1/4 lambda</source>
        <translation>1/4 wave</translation>
    </message>
    <message>
        <source>discesa coax</source>
        <translation>coax feed line</translation>
    </message>
    <message>
        <source>LUNGHEZZA DEL BRACCIO in mt.: 99.999,99</source>
        <translation>ARM LENGTH in m: 99.999,99</translation>
    </message>
    <message>
        <source>&quot;</source>
        <translation>&quot;</translation>
    </message>
    <message>
        <source>QUALORA SI INTENDA COSTRUIRE IL DIPOLO NELLA VERSIONE A </source>
        <translation>IF THE DIPOLE IS TO BE BUILT AS AN </translation>
    </message>
    <message>
        <source>  V INVERTITA </source>
        <translation>  INVERTED V </translation>
    </message>
    <message>
        <source> LA LUNGHEZZA DEL BRACCIO A UN QUARTO D&apos; ONDA SARA&apos; DI METRI :</source>
        <translation> THE QUARTER-WAVE ARM LENGTH WILL BE, IN METRES :</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source> mt.</source>
        <translation> m</translation>
    </message>
    <message>
        <source>LUNGHEZZA DEL BRACCIO in mt.: </source>
        <translation>ARM LENGTH in m: </translation>
    </message>
    <message>
        <source>Dipolo</source>
        <translation>Dipole</translation>
    </message>
    <message>
        <source>Dipolo a V invertita</source>
        <translation>Inverted-V dipole</translation>
    </message>
</context>
<context>
    <name>frmdipoloripiegato</name>
    <message>
        <source>RAPPORTO DI TRASFORMAZIONE = </source>
        <translation>TRANSFORMATION RATIO = </translation>
    </message>
    <message>
        <source>DIPOLO RIPIEGATO MEZZO LAMBDA   -   FOLDED DIPOLE</source>
        <translation>HALF-WAVE FOLDED DIPOLE</translation>
    </message>
    <message>
        <source>CALCOLO LUNGHEZZA DIPOLO</source>
        <translation>DIPOLE LENGTH</translation>
    </message>
    <message>
        <source>IL DIPOLO RIPIEGATO HA UNA BANDA PASSANTE PIU&apos; AMPIA DI QUELLA DEL DIPOLO SEMPLICE E NE ELEVA L&apos;IMPEDENZA DI ALCUNE VOLTE, IN FUNZIONE DEI DIAMETRI DEI DUE BRACCI E DELLA LORO DISTANZA: IL CALCOLO CHE SEGUE DICE DI QUANTE.</source>
        <translation>THE FOLDED DIPOLE HAS A WIDER BANDWIDTH THAN THE PLAIN DIPOLE AND RAISES ITS IMPEDANCE SEVERAL TIMES, DEPENDING ON THE DIAMETERS OF THE TWO ARMS AND THEIR SPACING: THE CALCULATION BELOW TELLS HOW MANY.</translation>
    </message>
    <message>
        <source>DIAMETRO BRACCIO SUPERIORE in mm</source>
        <translation>UPPER ARM DIAMETER in mm</translation>
    </message>
    <message>
        <source>DIAMETRO BRACCIO INFERIORE in mm</source>
        <translation>LOWER ARM DIAMETER in mm</translation>
    </message>
    <message>
        <source>DISTANZA TRA I BRACCI in mm  misurata dal centro dei tubi</source>
        <translation>ARM SPACING in mm  centre to centre</translation>
    </message>
    <message>
        <source>SE I TUBI HANNO IL MEDESIMO DIAMETRO L&apos;IMPEDENZA E&apos; SEMPRE 300 OHM INDIPENDENTEMENTE DALLA DISTANZA</source>
        <translation>IF THE TUBES HAVE THE SAME DIAMETER THE IMPEDANCE IS ALWAYS 300 OHM WHATEVER THE SPACING</translation>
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
        <source> mt.</source>
        <translation> m</translation>
    </message>
    <message>
        <source>mancano dati</source>
        <translation>data missing</translation>
    </message>
    <message>
        <source>messaggio di errore</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>MISURE NON COMPATIBILI</source>
        <translation>INCOMPATIBLE DIMENSIONS</translation>
    </message>
    <message>
        <source>IMPEDENZA RISULTANTE OHM : %1</source>
        <translation>RESULTING IMPEDANCE : %1 OHM</translation>
    </message>
    <message>
        <source>LUNGHEZZA DEL DIPOLO mt : %1</source>
        <translation>DIPOLE LENGTH : %1 m</translation>
    </message>
    <message>
        <source>Ohm %1</source>
        <translation>%1 ohm</translation>
    </message>
    <message>
        <source>Dipolo ripiegato</source>
        <translation>Folded dipole</translation>
    </message>
    <message>
        <source>Sezione dei due bracci</source>
        <translation>Cross-section of the two arms</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
</context>
</TS>
