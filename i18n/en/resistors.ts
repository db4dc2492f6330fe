<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="it_IT">
<context>
    <name>LPadWindow</name>
    <message>
        <source>inserire i dati</source>
        <translation>enter the values</translation>
    </message>
    <message>
        <source>IMPEDENZA D&apos; INGRESSO in OHM</source>
        <translation>INPUT IMPEDANCE in OHMS</translation>
    </message>
    <message>
        <source>IMPEDENZA D&apos; USCITA in OHM</source>
        <translation>OUTPUT IMPEDANCE in OHMS</translation>
    </message>
    <message>
        <source>La rete a L è la più semplice rete idonea ad adattare due impedenze diverse </source>
        <translation>The L pad is the simplest network that matches two different impedances </translation>
    </message>
    <message>
        <source>L&apos;IMPEDENZA D&apos; INGRESSO DEVE ESSERE MAGGIORE DELL&apos;IMPEDENZA D&apos; USCITA</source>
        <translation>THE INPUT IMPEDANCE MUST BE HIGHER THAN THE OUTPUT IMPEDANCE</translation>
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
        <source>L&apos;impedenza IN deve essere maggiore dell&apos;impedenza OUT</source>
        <translation>The input impedance must be higher than the output impedance</translation>
    </message>
    <message>
        <source>messaggio di errore</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>L&apos;ATTENUAZIONE E&apos; </source>
        <translation>LOSS: </translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>POTENZA</source>
        <translation>POWER</translation>
    </message>
    <message>
        <source>Rete a L bilanciata</source>
        <translation>Balanced L network</translation>
    </message>
    <message>
        <source>Rete a L</source>
        <translation>L network</translation>
    </message>
</context>
<context>
    <name>PadWindow</name>
    <message>
        <source>potenza offerta dalla sorgente in W</source>
        <translation>power the source offers, in W</translation>
    </message>
    <message>
        <source>potenza offerta dalla sorgente in dBm</source>
        <translation>power the source offers, in dBm</translation>
    </message>
    <message>
        <source>DISSIPATA</source>
        <translation>DISSIPATED</translation>
    </message>
    <message>
        <source>NOMINALE</source>
        <translation>RATING</translation>
    </message>
    <message>
        <source>POTENZA D&apos;INGRESSO in W</source>
        <translation>INPUT POWER in W</translation>
    </message>
    <message>
        <source>POTENZA D&apos;INGRESSO in dBm</source>
        <translation>INPUT POWER in dBm</translation>
    </message>
    <message>
        <source>POTENZA DISSIPATA</source>
        <translation>POWER DISSIPATED</translation>
    </message>
    <message>
        <source>POTENZA NOMINALE</source>
        <translation>POWER RATING</translation>
    </message>
    <message>
        <source>ramo serie</source>
        <translation>series arm</translation>
    </message>
    <message>
        <source>ramo in derivazione</source>
        <translation>shunt arm</translation>
    </message>
    <message>
        <source>ponte</source>
        <translation>bridge</translation>
    </message>
</context>
<context>
    <name>TPiPadWindow</name>
    <message>
        <source>inserire i dati</source>
        <translation>enter the values</translation>
    </message>
    <message>
        <source>IMPEDENZA D&apos; INGRESSO in OHM</source>
        <translation>INPUT IMPEDANCE in OHMS</translation>
    </message>
    <message>
        <source>IMPEDENZA D&apos; USCITA in OHM</source>
        <translation>OUTPUT IMPEDANCE in OHMS</translation>
    </message>
    <message>
        <source>ATTENUAZIONE DESIDERATA in DB</source>
        <translation>WANTED LOSS in dB</translation>
    </message>
    <message>
        <source>RETE a T</source>
        <translation>T NETWORK</translation>
    </message>
    <message>
        <source>RETE a P GRECO</source>
        <translation>π NETWORK</translation>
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
        <source>IMPEDENZA IN &lt; IMPEDENZA OUT</source>
        <translation>INPUT IMPEDANCE &lt; OUTPUT IMPEDANCE</translation>
    </message>
    <message>
        <source>DATI NON CONGRUI</source>
        <translation>INCONSISTENT DATA</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>messaggio di errore</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>L&apos;IMPEDENZA D&apos; INGRESSO DEVE ESSERE MAGGIORE O UGUALE ALL&apos;IMPEDENZA D&apos; USCITA  QUANDO E&apos; UGUALE LA PERDITA MINIMA E&apos; ZERO</source>
        <translation>THE INPUT IMPEDANCE MUST BE HIGHER THAN OR EQUAL TO THE OUTPUT IMPEDANCE  WHEN THEY ARE EQUAL THE MINIMUM LOSS IS ZERO</translation>
    </message>
    <message>
        <source>PERDITA MINIMA </source>
        <translation>MINIMUM LOSS </translation>
    </message>
    <message>
        <source>POTENZA</source>
        <translation>POWER</translation>
    </message>
    <message>
        <source>Rete a T bilanciata</source>
        <translation>Balanced T network</translation>
    </message>
    <message>
        <source>Rete a T</source>
        <translation>T network</translation>
    </message>
    <message>
        <source>Rete a π bilanciata</source>
        <translation>Balanced π network</translation>
    </message>
    <message>
        <source>Rete a π</source>
        <translation>π network</translation>
    </message>
</context>
<context>
    <name>frmattimpcost</name>
    <message>
        <source>  ATTENUATORE AD IMPEDENZA COSTANTE            L&apos;ENTRATA E L&apos;USCITA PRESENTANO IL MEDESIMO VALORE D&apos;IMPEDENZA</source>
        <translation>  CONSTANT-IMPEDANCE STEP ATTENUATOR            INPUT AND OUTPUT HAVE THE SAME IMPEDANCE</translation>
    </message>
    <message>
        <source>IMPEDENZA in Ohm</source>
        <translation>IMPEDANCE in ohms</translation>
    </message>
    <message>
        <source>inserire il valore richiesto</source>
        <translation>enter the value</translation>
    </message>
    <message>
        <source>RETE a T</source>
        <translation>T NETWORK</translation>
    </message>
    <message>
        <source>RETE a P GRECO</source>
        <translation>π NETWORK</translation>
    </message>
    <message>
        <source>L&apos;INGRESSO E L&apos;USCITA POSSONO ESSERE INVERTITI</source>
        <translation>INPUT AND OUTPUT CAN BE SWAPPED</translation>
    </message>
    <message>
        <source>APPLICANDO COMMUTATORI DOPPI OGNI CELLA PUO&apos;  ESSERE INSERITA O ESCLUSA</source>
        <translation>WITH DOUBLE-POLE SWITCHES EACH CELL CAN BE SWITCHED IN OR OUT</translation>
    </message>
    <message>
        <source>LE PRESTAZIONI DELLE DUE RETI SONO IDENTICHE, TUTTAVIA UNO DEI DUE TIPI PUO&apos; RICHIEDERE VALORI DI RESISTENZE CHE PIU&apos; SI AVVICINANO AI VALORI COMMERCIALI STANDARD</source>
        <translation>BOTH NETWORKS PERFORM THE SAME, BUT ONE OF THE TWO MAY NEED RESISTOR VALUES CLOSER TO THE STANDARD VALUES</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>MANCANO DATI</source>
        <translation>MISSING DATA</translation>
    </message>
    <message>
        <source>messaggio di errore</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>L&apos;ATTENUAZIONE TOTALE E&apos; </source>
        <translation>TOTAL LOSS: </translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>attenuazione della cella %1</source>
        <translation>attenuation of cell %1</translation>
    </message>
    <message>
        <source>Quattro celle a T in catena</source>
        <translation>Four T cells in a chain</translation>
    </message>
    <message>
        <source>Quattro celle a π in catena</source>
        <translation>Four π cells in a chain</translation>
    </message>
    <message>
        <source>POTENZA</source>
        <translation>POWER</translation>
    </message>
    <message>
        <source>CELLA %1</source>
        <translation>CELL %1</translation>
    </message>
    <message>
        <source>DISSIPATA</source>
        <translation>DISSIPATED</translation>
    </message>
    <message>
        <source>NOMINALE</source>
        <translation>RATING</translation>
    </message>
    <message>
        <source>cella %1</source>
        <translation>cell %1</translation>
    </message>
</context>
<context>
    <name>frmcorresistenza</name>
    <message>
        <source>MASSIMA CORRENTE CHE PUO&apos; SCORRERE IN UNA RESISTENZA</source>
        <translation>MAXIMUM CURRENT THROUGH A RESISTOR</translation>
    </message>
    <message>
        <source>LA MASSIMA CORRENTE CHE PUO&apos; SCORRERE IN UNA RESISTENZA E&apos; DETERMINATA DAL WATTAGGIO E DAL VALORE OHMICO</source>
        <translation>THE MAXIMUM CURRENT THROUGH A RESISTOR DEPENDS ON ITS POWER RATING AND ITS RESISTANCE</translation>
    </message>
    <message>
        <source>VALORE DELLA RESISTENZA IN OHM</source>
        <translation>RESISTANCE IN OHMS</translation>
    </message>
    <message>
        <source>WATT</source>
        <translation>WATTS</translation>
    </message>
    <message>
        <source>1/4 WATT</source>
        <translation>1/4 WATT</translation>
    </message>
    <message>
        <source>1/2 WATT</source>
        <translation>1/2 WATT</translation>
    </message>
    <message>
        <source>1 WATT</source>
        <translation>1 WATT</translation>
    </message>
    <message>
        <source>2 WATT</source>
        <translation>2 WATTS</translation>
    </message>
    <message>
        <source>3 WATT</source>
        <translation>3 WATTS</translation>
    </message>
    <message>
        <source>5 WATT</source>
        <translation>5 WATTS</translation>
    </message>
    <message>
        <source>7 WATT</source>
        <translation>7 WATTS</translation>
    </message>
    <message>
        <source>10 WATT</source>
        <translation>10 WATTS</translation>
    </message>
    <message>
        <source>12 WATT</source>
        <translation>12 WATTS</translation>
    </message>
    <message>
        <source>15 WATT</source>
        <translation>15 WATTS</translation>
    </message>
    <message>
        <source>20 WATT</source>
        <translation>20 WATTS</translation>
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
        <source>INSERIRE UN VALORE</source>
        <translation>ENTER A VALUE</translation>
    </message>
    <message>
        <source>messaggio di errore</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>LA CORRRENTE MASSIMA E&apos; DI AMPERE %1</source>
        <translation>THE MAXIMUM CURRENT IS %1 AMPS</translation>
    </message>
    <message>
        <source>LA CORRRENTE MASSIMA E&apos; DI MILLIAMPERE %1</source>
        <translation>THE MAXIMUM CURRENT IS %1 mA</translation>
    </message>
    <message>
        <source>LA CORRRENTE MASSIMA E&apos; DI MICROAMPERE %1</source>
        <translation>THE MAXIMUM CURRENT IS %1 µA</translation>
    </message>
</context>
<context>
    <name>frmled</name>
    <message>
        <source>LED ROSSO</source>
        <translation>RED LED</translation>
    </message>
    <message>
        <source>LA TENSIONE DA APPLICARE AI DIODI ROSSI E&apos; 1,8 VOLT.</source>
        <translation>RED LEDS NEED 1.8 VOLTS.</translation>
    </message>
    <message>
        <source>ALIMENTAZIONE MINIMA 1,8 VOLT </source>
        <translation>MINIMUM SUPPLY 1.8 VOLTS </translation>
    </message>
    <message>
        <source>LED VERDE</source>
        <translation>GREEN LED</translation>
    </message>
    <message>
        <source>LA TENSIONE DA APPLICARE AI DIODI VERDI E&apos; 2 VOLT.</source>
        <translation>GREEN LEDS NEED 2 VOLTS.</translation>
    </message>
    <message>
        <source>ALIMENTAZIONE MINIMA 2 VOLT </source>
        <translation>MINIMUM SUPPLY 2 VOLTS </translation>
    </message>
    <message>
        <source>LED GIALLO</source>
        <translation>YELLOW LED</translation>
    </message>
    <message>
        <source>LA TENSIONE DA APPLICARE AI DIODI GIALLI E&apos; 1,9 VOLT.</source>
        <translation>YELLOW LEDS NEED 1.9 VOLTS.</translation>
    </message>
    <message>
        <source>ALIMENTAZIONE MINIMA 1,9 VOLT </source>
        <translation>MINIMUM SUPPLY 1.9 VOLTS </translation>
    </message>
    <message>
        <source>LED ARANCIO</source>
        <translation>ORANGE LED</translation>
    </message>
    <message>
        <source>LA TENSIONE DA APPLICARE AI DIODI ARANCIO E&apos; 2 VOLT.</source>
        <translation>ORANGE LEDS NEED 2 VOLTS.</translation>
    </message>
    <message>
        <source>LED BLU</source>
        <translation>BLUE LED</translation>
    </message>
    <message>
        <source>LA TENSIONE DA APPLICARE AI DIODI BLU E&apos; 3 VOLT.</source>
        <translation>BLUE LEDS NEED 3 VOLTS.</translation>
    </message>
    <message>
        <source>ALIMENTAZIONE MINIMA 3 VOLT </source>
        <translation>MINIMUM SUPPLY 3 VOLTS </translation>
    </message>
    <message>
        <source>LED BIANCO</source>
        <translation>WHITE LED</translation>
    </message>
    <message>
        <source>LA TENSIONE DA APPLICARE AI DIODI BIANCHI E&apos; 3 VOLT.</source>
        <translation>WHITE LEDS NEED 3 VOLTS.</translation>
    </message>
    <message>
        <source>ALIMENTAZIONE DIODI LED</source>
        <translation>LED SERIES RESISTOR</translation>
    </message>
    <message>
        <source> Seleziona il tipo di led </source>
        <translation> Choose the LED </translation>
    </message>
    <message>
        <source>TENSIONE DI ALIMENTAZIONE</source>
        <translation>SUPPLY VOLTAGE</translation>
    </message>
    <message>
        <source>CALCOLO  DEL VALORE DELLA RESISTENZA LIMITATRICE DA PORRE  IN  SERIE ALLA TENSIONE DI ALIMENTAZIONE   -   UTILIZZARE IL VALORE STANDARD PIU&apos; PROSSIMO</source>
        <translation>THE CURRENT-LIMITING RESISTOR  IN  SERIES WITH THE SUPPLY   -   USE THE NEAREST STANDARD VALUE</translation>
    </message>
    <message>
        <source>LA TENSIONE DI ALIMENTAZIONE NORMALMENTE SI AGGIRA SUI 12 - 15 Volt  MA SE VOLETE ESAGERARE IL PROGRAMMA ACCETTA FINO A  100.000  Volt  ! ! ! !</source>
        <translation>THE SUPPLY IS USUALLY AROUND 12 - 15 volts  BUT IF YOU WANT TO OVERDO IT THE PROGRAM TAKES UP TO  100,000  volts  ! ! ! !</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source> V.</source>
        <translation> V</translation>
    </message>
    <message>
        <source>ohm %1</source>
        <translation>%1 ohms</translation>
    </message>
    <message>
        <source>LED con la resistenza in serie</source>
        <translation>LED with its series resistor</translation>
    </message>
</context>
<context>
    <name>frmpartitori</name>
    <message>
        <source>PARTITORI RESISTIVI</source>
        <translation>RESISTIVE VOLTAGE DIVIDERS</translation>
    </message>
    <message>
        <source>TENSIONE DI ALIMENTAZIONE</source>
        <translation>SUPPLY VOLTAGE</translation>
    </message>
    <message>
        <source>usa il punto per i decimali</source>
        <translation>type decimals with a point</translation>
    </message>
    <message>
        <source>VALORE di R 1 in OHM</source>
        <translation>R 1 in OHMS</translation>
    </message>
    <message>
        <source>VALORE di R 2 in OHM</source>
        <translation>R 2 in OHMS</translation>
    </message>
    <message>
        <source>FISSATI I VALORI DELLA TENSIONE DI ALIMENTAZIONE E DELLE RESISTENZE, SI OTTENGONO LE RISPETTIVE TENSIONI PARZIALI</source>
        <translation>GIVEN THE SUPPLY VOLTAGE AND THE RESISTORS, YOU GET THE VOLTAGE ACROSS EACH RESISTOR</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>Volts</translation>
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
        <source>Volt %1</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>V. %1</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>LA CORRENTE E&apos; :  %1  Amp.</source>
        <translation>THE CURRENT IS :  %1  A</translation>
    </message>
    <message>
        <source>LA CORRENTE E&apos; :  %1  milliAmp.</source>
        <translation>THE CURRENT IS :  %1  mA</translation>
    </message>
    <message>
        <source>Partitore resistivo</source>
        <translation>Resistive divider</translation>
    </message>
    <message>
        <source>LA CORRENTE E&apos; :  %1  microAmp.</source>
        <translation>THE CURRENT IS :  %1  µA</translation>
    </message>
</context>
<context>
    <name>frmresgeneratore</name>
    <message>
        <source>R carico</source>
        <translation>R load</translation>
    </message>
    <message>
        <source>MISURA DELLA RESISTENZA INTERNA DEL GENERATORE</source>
        <translation>MEASURING THE INTERNAL RESISTANCE OF A GENERATOR</translation>
    </message>
    <message>
        <source>LA RESISTENZA INTERNA DI UN GENERATORE NON PUO&apos; ESSERE MISURATA DIRETTAMENTE.</source>
        <translation>THE INTERNAL RESISTANCE OF A GENERATOR CANNOT BE MEASURED DIRECTLY.</translation>
    </message>
    <message>
        <source>1) MISURARE LA TENSIONE IN USCITA SENZA CARICO CON UN OSCILLOSCOPIO O UN VOLTMETRO ELETTRONICO PER RF.</source>
        <translation>1) MEASURE THE OPEN-CIRCUIT OUTPUT VOLTAGE WITH AN OSCILLOSCOPE OR AN RF VOLTMETER.</translation>
    </message>
    <message>
        <source>2) APPLICARE UN CARICO NOTO NON INDUTTIVO (AD ESEMPIO 50 OHM) E MISURARE DI NUOVO.</source>
        <translation>2) CONNECT A KNOWN NON-INDUCTIVE LOAD (50 OHMS FOR EXAMPLE) AND MEASURE AGAIN.</translation>
    </message>
    <message>
        <source>PRIMA LETTURA VOLT SENZA CARICO</source>
        <translation>FIRST READING, VOLTS WITHOUT LOAD</translation>
    </message>
    <message>
        <source>SECONDA LETTURA VOLT CON CARICO</source>
        <translation>SECOND READING, VOLTS WITH LOAD</translation>
    </message>
    <message>
        <source>RESISTENZA DI CARICO IN OHM</source>
        <translation>LOAD RESISTANCE IN OHMS</translation>
    </message>
    <message>
        <source>USARE IL PUNTO PER SEPARARE EVENTUALI DECIMALI</source>
        <translation>TYPE ANY DECIMALS WITH A POINT</translation>
    </message>
    <message>
        <source>chiude l&apos;applicazione</source>
        <translation>closes the window</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>abilita il calcolo</source>
        <translation>calculates</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>LETTURE ERRATE</source>
        <translation>WRONG READINGS</translation>
    </message>
    <message>
        <source>LA RESISTENZA INTERNA DEL GENERATORE E&apos; OHM %1</source>
        <translation>THE GENERATOR&apos;S INTERNAL RESISTANCE IS %1 OHMS</translation>
    </message>
    <message>
        <source>Generatore con il carico e il voltmetro</source>
        <translation>Source with its load and the voltmeter</translation>
    </message>
</context>
<context>
    <name>frmresistenzadc</name>
    <message>
        <source>1 m</source>
        <translation>1 m</translation>
    </message>
    <message>
        <source>RESISTENZA DI CONDUTTORI IN RELAZIONE ALLA SEZIONE</source>
        <translation>WIRE RESISTANCE BY CROSS-SECTION</translation>
    </message>
    <message>
        <source> Conduttori </source>
        <translation> Conductor </translation>
    </message>
    <message>
        <source>RAME</source>
        <translation>COPPER</translation>
    </message>
    <message>
        <source>ALLUMINIO</source>
        <translation>ALUMINIUM</translation>
    </message>
    <message>
        <source>ARGENTO</source>
        <translation>SILVER</translation>
    </message>
    <message>
        <source>COSTANTANA</source>
        <translation>CONSTANTAN</translation>
    </message>
    <message>
        <source>FERRO-NICHEL</source>
        <translation>IRON-NICKEL</translation>
    </message>
    <message>
        <source>NICHEL-CROMO</source>
        <translation>NICHROME</translation>
    </message>
    <message>
        <source>DIAMETRO DEL FILO in mm : </source>
        <translation>WIRE DIAMETER in mm : </translation>
    </message>
    <message>
        <source>usare il punto per i decimali</source>
        <translation>type decimals with a point</translation>
    </message>
    <message>
        <source>SOLO PER CORRENTI CONTINUE O ALTERNATE A BASSA FREQUENZA</source>
        <translation>FOR DC OR LOW-FREQUENCY AC ONLY</translation>
    </message>
    <message>
        <source>(usare il punto per i decimali)</source>
        <translation>(type decimals with a point)</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>INSERISCI IL DIAMETRO</source>
        <translation>ENTER THE DIAMETER</translation>
    </message>
    <message>
        <source>LA SEZIONE E&apos; mmq %1</source>
        <translation>THE CROSS-SECTION IS %1 mm²</translation>
    </message>
    <message>
        <source>LA RESISTENZA ELETTRICA E&apos;  %1 Ohm per metro</source>
        <translation>THE RESISTANCE IS  %1 ohms per metre</translation>
    </message>
    <message>
        <source>Conduttore</source>
        <translation>Conductor</translation>
    </message>
</context>
<context>
    <name>frmresistenzarf</name>
    <message>
        <source>EFFETTO PELLE E  RESISTENZA OHMICA IN ALTA FREQUENZA   ( &gt; 1 MHz )</source>
        <translation>SKIN EFFECT AND  RF RESISTANCE   ( &gt; 1 MHz )</translation>
    </message>
    <message>
        <source> Tipo di Conduttore </source>
        <translation> Conductor </translation>
    </message>
    <message>
        <source>R A M E</source>
        <translation>COPPER</translation>
    </message>
    <message>
        <source>A L L U M I N I O</source>
        <translation>ALUMINIUM</translation>
    </message>
    <message>
        <source>Diametro del conduttore in mm.</source>
        <translation>Conductor diameter in mm</translation>
    </message>
    <message>
        <source>Lunghezza del conduttore in metri</source>
        <translation>Conductor length in metres</translation>
    </message>
    <message>
        <source>Frequenza in MHz</source>
        <translation>Frequency in MHz</translation>
    </message>
    <message>
        <source>SE IL CONDUTTORE E&apos; STESO E NON ARROTOLATO LA RESISTENZA AUMENTA PROPORZIONALMENTE ALLA RADICE QUADRATA DELLA FREQUENZA</source>
        <translation>FOR A STRAIGHT, NOT COILED CONDUCTOR THE RESISTANCE RISES WITH THE SQUARE ROOT OF THE FREQUENCY</translation>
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
        <source>LA RESISTENZA OHMICA E&apos; </source>
        <translation>THE RF RESISTANCE IS </translation>
    </message>
    <message>
        <source>  OHM</source>
        <translation>  OHMS</translation>
    </message>
    <message>
        <source>L&apos;EFFETTO PELLE E&apos; DI mm %1</source>
        <translation>THE SKIN DEPTH IS %1 mm</translation>
    </message>
</context>
<context>
    <name>frmresistenze</name>
    <message>
        <source>  Ohm</source>
        <translation>  ohms</translation>
    </message>
    <message>
        <source>  KiloOhm</source>
        <translation>  kilohms</translation>
    </message>
    <message>
        <source>  MegaOhm</source>
        <translation>  megohms</translation>
    </message>
    <message>
        <source>RESISTENZE IN SERIE E IN PARALLELO</source>
        <translation>RESISTORS IN SERIES AND IN PARALLEL</translation>
    </message>
    <message>
        <source>Ohm prima resistenza :</source>
        <translation>First resistor, ohms :</translation>
    </message>
    <message>
        <source>Ohm seconda resistenza :</source>
        <translation>Second resistor, ohms :</translation>
    </message>
    <message>
        <source>RESISTORI TUBOLARI A CARBONE</source>
        <translation>CARBON RESISTORS</translation>
    </message>
    <message>
        <source>OPERAZIONE INVERSA NEL CALCOLO DELLE RESISTENZE IN PARALLELO</source>
        <translation>THE OTHER WAY ROUND: WHICH RESISTOR IN PARALLEL</translation>
    </message>
    <message>
        <source>Il valore di due resistenze in parallelo è sempre inferiore a quello della più piccola delle due. Capita spesso di dover ottenere un valore non standard: si calcola qui la resistenza da porre in parallelo a quella a disposizione.</source>
        <translation>Two resistors in parallel are always less than the smaller of the two. A non-standard value is often needed: here you find the resistor to put in parallel with the one you have.</translation>
    </message>
    <message>
        <source>VALORE IN OHM DELLA RESISTENZA A DISPOSIZIONE</source>
        <translation>OHMS OF THE RESISTOR YOU HAVE</translation>
    </message>
    <message>
        <source>OHM DELLA RESISTENZA CHE SI VUOLE OTTENERE    che ovviamente sarà inferiore al valore di quella a disposizione</source>
        <translation>OHMS WANTED    which of course must be less than the resistor you have</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>chiude l&apos;applicazione</source>
        <translation>closes the window</translation>
    </message>
    <message>
        <source>abilita il calcolo</source>
        <translation>calculates</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>OHM SERIE =  </source>
        <translation>SERIES =  </translation>
    </message>
    <message>
        <source>OHM PARALLELO =  </source>
        <translation>PARALLEL =  </translation>
    </message>
    <message>
        <source>la resistenza desiderata è sempre inferiore</source>
        <translation>the wanted resistance must be the lower one</translation>
    </message>
    <message>
        <source>LA RESISTENZA DA PORRE IN PARALLELO E&apos; DI Ohm %1</source>
        <translation>THE RESISTOR TO PUT IN PARALLEL IS %1 ohms</translation>
    </message>
    <message>
        <source>Resistenze in serie e in parallelo</source>
        <translation>Resistors in series and in parallel</translation>
    </message>
</context>
<context>
    <name>frmresiststrumento</name>
    <message>
        <source>3 Volt</source>
        <translation>3 V</translation>
    </message>
    <message>
        <source>100 K ohm</source>
        <translation>100 k ohm</translation>
    </message>
    <message>
        <source>1 K ohm</source>
        <translation>1 k ohm</translation>
    </message>
    <message>
        <source>INDIVIDUAZIONE DELLA RESISTENZA INTERNA DI UNO STRUMENTO</source>
        <translation>FINDING THE INTERNAL RESISTANCE OF A METER</translation>
    </message>
    <message>
        <source>ATTENZIONE: NON MISURARE LA RESISTENZA INTERNA DI STRUMENTI MOLTO SENSIBILI CON L&apos;OHMMETRO DEL MULTIMETRO: LA CORRENTE DI MISURA PROVOCHEREBBE UNA VIOLENTA DEVIAZIONE A FONDO SCALA DELL&apos;INDICE CON IL RISCHIO DI DISTRUGGERE LO STRUMENTO.</source>
        <translation>WARNING: NEVER MEASURE THE INTERNAL RESISTANCE OF A VERY SENSITIVE METER WITH A MULTIMETER&apos;S OHMMETER: ITS TEST CURRENT WOULD SLAM THE NEEDLE PAST FULL SCALE AND COULD DESTROY THE METER.</translation>
    </message>
    <message>
        <source>Con il potenziometro da 100 K ohm portare l&apos;indice esattamente a fondo scala. Collegare poi il potenziometro da 1 K ohm e regolarlo fino a portare l&apos;indice esattamente a metà scala: la resistenza di quest&apos;ultimo è allora uguale alla resistenza interna dello strumento.</source>
        <translation>Set the needle exactly to full scale with the 100 k ohm pot. Then connect the 1 k ohm pot and adjust it until the needle reads exactly half scale: its resistance then equals the internal resistance of the meter.</translation>
    </message>
    <message>
        <source>C H I U D I</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>OPEN</translation>
    </message>
    <message>
        <source>Circuito di misura dello strumento</source>
        <translation>The meter&apos;s measuring circuit</translation>
    </message>
</context>
<context>
    <name>frmreszener</name>
    <message>
        <source>CALCOLO DELLA RESISTENZA DI CADUTA</source>
        <translation>ZENER DROPPING RESISTOR</translation>
    </message>
    <message>
        <source>Zener utilizzato</source>
        <translation>Zener used</translation>
    </message>
    <message>
        <source>selezionare la potenza del diodo zener</source>
        <translation>choose the Zener&apos;s power rating</translation>
    </message>
    <message>
        <source>Zener da 1/2 watt</source>
        <translation>1/2 watt Zener</translation>
    </message>
    <message>
        <source>Zener da 1 watt</source>
        <translation>1 watt Zener</translation>
    </message>
    <message>
        <source>Zener da 2 watt</source>
        <translation>2 watt Zener</translation>
    </message>
    <message>
        <source>Tensione di alimentazione</source>
        <translation>Supply voltage</translation>
    </message>
    <message>
        <source>input tensione non stabilizzata</source>
        <translation>unregulated voltage</translation>
    </message>
    <message>
        <source>Tensione diodo zener</source>
        <translation>Zener voltage</translation>
    </message>
    <message>
        <source>Tens. stabilizzata</source>
        <translation>regulated voltage</translation>
    </message>
    <message>
        <source>Assorbimento in milliAmpere</source>
        <translation>Load current in mA</translation>
    </message>
    <message>
        <source>corrente assorbita dal circuito</source>
        <translation>current drawn by the circuit</translation>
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
        <source>VALORI DI TENSIONE ERRATI</source>
        <translation>WRONG VOLTAGES</translation>
    </message>
    <message>
        <source> V</source>
        <translation> V</translation>
    </message>
    <message>
        <source> ohm</source>
        <translation> ohms</translation>
    </message>
    <message>
        <source>Valore della resistenza = Ohm %1</source>
        <translation>Resistor = %1 ohms</translation>
    </message>
    <message>
        <source>Dissipazione in Watt = </source>
        <translation>Dissipation in watts = </translation>
    </message>
    <message>
        <source>Stabilizzatore a zener con la resistenza di caduta</source>
        <translation>Zener regulator with its dropping resistor</translation>
    </message>
</context>
<context>
    <name>frmretiaTePgreco</name>
    <message>
        <source>ATTENUATORI  E  ADATTATORI RESISTIVI</source>
        <translation>RESISTIVE ATTENUATORS  AND  MATCHING PADS</translation>
    </message>
    <message>
        <source>DETERMINATI RAPPORTI DI IMPEDENZE DIVERSE POSSONO NON CONSENTIRE L&apos;ATTENUAZIONE IMPOSTATA</source>
        <translation>SOME IMPEDANCE RATIOS MAY NOT ALLOW THE LOSS ENTERED</translation>
    </message>
</context>
<context>
    <name>frmretiaTePgrecobilanciate</name>
    <message>
        <source>ATTENUATORI  E  ADATTATORI  RESISTIVI  BILANCIATI</source>
        <translation>BALANCED  RESISTIVE  ATTENUATORS  AND  MATCHING PADS</translation>
    </message>
    <message>
        <source>Quando le impedenze sono diverse, determinati valori di attenuazione non consentono il calcolo</source>
        <translation>When the impedances differ, some loss values cannot be calculated</translation>
    </message>
</context>
<context>
    <name>frmretiaTponte</name>
    <message>
        <source>RETI a T a ponte       l&apos;impedenza d&apos;ingresso deve essere uguale a quella d&apos;uscita</source>
        <translation>BRIDGED-T PADS       the input impedance must equal the output impedance</translation>
    </message>
    <message>
        <source>inserire i dati</source>
        <translation>enter the values</translation>
    </message>
    <message>
        <source>IMPEDENZA D&apos; INGRESSO E USCITA</source>
        <translation>INPUT AND OUTPUT IMPEDANCE</translation>
    </message>
    <message>
        <source>ATTENUAZIONE IN dB</source>
        <translation>LOSS IN dB</translation>
    </message>
    <message>
        <source>La rete a T  a ponte ha il vantaggio di poter modificare l&apos;attenuazione variando due sole resistenze</source>
        <translation>The bridged-T pad has the advantage that its loss can be changed by changing only two resistors</translation>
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
        <source>POTENZA</source>
        <translation>POWER</translation>
    </message>
    <message>
        <source>Rete a T a ponte</source>
        <translation>Bridged-T network</translation>
    </message>
</context>
<context>
    <name>frmretiadL</name>
    <message>
        <source>RETI AD ELLE</source>
        <translation>L PADS</translation>
    </message>
</context>
<context>
    <name>frmretiadLbilanciata</name>
    <message>
        <source>RETI AD ELLE   BILANCIATE</source>
        <translation>BALANCED   L PADS</translation>
    </message>
</context>
<context>
    <name>frmsondecc</name>
    <message>
        <source>SONDA 1 : 10 PER DVM  CON IMPEDENZA 10 Mega Ohm</source>
        <translation>1 : 10 PROBE FOR A DVM  WITH 10 megohm INPUT</translation>
    </message>
    <message>
        <source>10 M x 4 + 5 M x 1  per un totale di 45 MEGAohm</source>
        <translation>10 M x 4 + 5 M x 1  for a total of 45 megohms</translation>
    </message>
    <message>
        <source>10 M ohm</source>
        <translation>10 M ohm</translation>
    </message>
    <message>
        <source>10 Mohm INTERNA AL  MULTIMETRO</source>
        <translation>10 Mohm INSIDE THE  MULTIMETER</translation>
    </message>
    <message>
        <source>SONDA 1 : 100 PER DVM  CON IMPEDENZA 10 Mega Ohm</source>
        <translation>1 : 100 PROBE FOR A DVM  WITH 10 megohm INPUT</translation>
    </message>
    <message>
        <source>10 M x 9 per un totale di 90 MEGAohm</source>
        <translation>10 M x 9 for a total of 90 megohms</translation>
    </message>
    <message>
        <source>1 M ohm</source>
        <translation>1 M ohm</translation>
    </message>
    <message>
        <source>SONDA 1 : 100 PER DVM  CON IMPEDENZA 1 Mega Ohm usabile anche con oscilloscopi limitatamente alla corr. continua</source>
        <translation>1 : 100 PROBE FOR A DVM  WITH 1 megohm INPUT, also usable with oscilloscopes for DC only</translation>
    </message>
    <message>
        <source>10 M x 4 + 9 M x 1 + 0.5 M x 1 per un totale di 49.5 MEGAohm</source>
        <translation>10 M x 4 + 9 M x 1 + 0.5 M x 1 for a total of 49.5 megohms</translation>
    </message>
    <message>
        <source>1 Mohm INTERNA AL  MULTIMETRO</source>
        <translation>1 Mohm INSIDE THE  MULTIMETER</translation>
    </message>
    <message>
        <source>PUNTALE</source>
        <translation>TIP</translation>
    </message>
    <message>
        <source>SONDE PER CORRENTE CONTINUA</source>
        <translation>DC PROBES</translation>
    </message>
    <message>
        <source>Un ramo del partitore della sonda è in parallelo alla resistenza d&apos;ingresso dello strumento: una sonda costruita per un DVM da 10 Mohm non può essere usata con uno da 1 Mohm e viceversa. La precisione dipende dalla selezione delle resistenze.</source>
        <translation>One arm of the probe&apos;s divider is in parallel with the meter&apos;s input resistance: a probe built for a 10 Mohm DVM cannot be used with a 1 Mohm one, and vice versa. The accuracy depends on how well the resistors are matched.</translation>
    </message>
    <message>
        <source>C H I U D I</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>resistivepads</name>
    <message>
        <source>lato impedenza maggiore</source>
        <translation>higher impedance side</translation>
    </message>
    <message>
        <source>lato impedenza minore</source>
        <translation>lower impedance side</translation>
    </message>
</context>
</TS>
