<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="it_IT">
<context>
    <name>ListSheet</name>
    <message>
        <source>clicca sulla freccia</source>
        <translation>click the arrow</translation>
    </message>
    <message>
        <source>CHIUDI</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>MeterExtension</name>
    <message>
        <source>Resistenza interna dello strumento :</source>
        <translation>Meter internal resistance :</translation>
    </message>
    <message>
        <source>Nr. di volte per cui si vuole estendere la portata della scala</source>
        <translation>Number of times to extend the full-scale range</translation>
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
        <source>Strumento con la resistenza in parallelo</source>
        <translation>Meter with its shunt resistor</translation>
    </message>
    <message>
        <source>Strumento con la resistenza in serie</source>
        <translation>Meter with its series resistor</translation>
    </message>
</context>
<context>
    <name>TwoWayConverter</name>
    <message>
        <source> Opzioni </source>
        <translation> Options </translation>
    </message>
    <message>
        <source>USA IL PUNTO PER SEPARARE I DECIMALI</source>
        <translation>TYPE DECIMALS WITH A POINT</translation>
    </message>
    <message>
        <source>PER SEPARARE I DECIMALI USARE IL PUNTO</source>
        <translation>TYPE DECIMALS WITH A POINT</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>frmaltreconversioni</name>
    <message>
        <source>Pollici quadrati </source>
        <translation>Square inches </translation>
    </message>
    <message>
        <source>Spire per pollice </source>
        <translation>Turns per inch </translation>
    </message>
    <message>
        <source>Spire per pollice quadrato </source>
        <translation>Turns per square inch </translation>
    </message>
    <message>
        <source>Piedi per libbra </source>
        <translation>Feet per pound </translation>
    </message>
    <message>
        <source>Ohm per 100 piedi </source>
        <translation>Ohms per 100 feet </translation>
    </message>
    <message>
        <source>ULTERIORI CONVERSIONI MISURE INGLESI</source>
        <translation>MORE IMPERIAL UNIT CONVERSIONS</translation>
    </message>
    <message>
        <source>Da trasformare</source>
        <translation>To convert</translation>
    </message>
    <message>
        <source>inserire il dato da trasformare</source>
        <translation>enter the value to convert</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>CORRISPONDE A cm quadri %1</source>
        <translation>EQUALS %1 SQUARE cm</translation>
    </message>
    <message>
        <source>CORRISPONDE A SPIRE PER cm %1</source>
        <translation>EQUALS %1 TURNS PER cm</translation>
    </message>
    <message>
        <source>CORRISPONDE A SPIRE PER cm quadro %1</source>
        <translation>EQUALS %1 TURNS PER SQUARE cm</translation>
    </message>
    <message>
        <source>CORRISPONDE A METRI PER Kg %1</source>
        <translation>EQUALS %1 METRES PER kg</translation>
    </message>
    <message>
        <source>CORRISPONDE A OHM PER Km %1</source>
        <translation>EQUALS %1 OHMS PER km</translation>
    </message>
</context>
<context>
    <name>frmconduttori</name>
    <message>
        <source>Diametro
filo
mm</source>
        <translation>Wire
diameter
mm</translation>
    </message>
    <message>
        <source>Sezione

mm²</source>
        <translation>Cross-
section
mm²</translation>
    </message>
    <message>
        <source>Corrente max
a 3 A/mm²
A</source>
        <translation>Max current
at 3 A/mm²
A</translation>
    </message>
    <message>
        <source>Corrente max
a 4 A/mm²
A</source>
        <translation>Max current
at 4 A/mm²
A</translation>
    </message>
    <message>
        <source>Spire
per cm
</source>
        <translation>Turns
per cm
</translation>
    </message>
    <message>
        <source>Spire per cm²
senza
carta</source>
        <translation>Turns per cm²
without
paper</translation>
    </message>
    <message>
        <source>Peso

g/m</source>
        <translation>Weight

g/m</translation>
    </message>
    <message>
        <source>Resistenza
a 15 °C
Ω/m</source>
        <translation>Resistance
at 15 °C
Ω/m</translation>
    </message>
    <message>
        <source>CARATTERISTICHE CONDUTTORI ELETTRICI</source>
        <translation>COPPER WIRE CHARACTERISTICS</translation>
    </message>
    <message>
        <source>Spire per cm²
con carta
%1 mm</source>
        <translation>Turns per cm²
with paper
%1 mm</translation>
    </message>
</context>
<context>
    <name>frmcoordinate</name>
    <message>
        <source>  da  W W LOCATOR  a  COORDINATE</source>
        <translation>  from  W W LOCATOR  to  COORDINATES</translation>
    </message>
    <message>
        <source>DA  WORLD WIDE LOCATOR A COORDINATE SESSAGESIMALI</source>
        <translation>FROM  WORLD WIDE LOCATOR TO LONGITUDE AND LATITUDE</translation>
    </message>
    <message>
        <source>WORLD WIDE LOCATOR : </source>
        <translation>WORLD WIDE LOCATOR : </translation>
    </message>
    <message>
        <source>LONGITUDINE = -888°  88&apos;  88&quot;</source>
        <translation>LONGITUDE = -888°  88&apos;  88&quot;</translation>
    </message>
    <message>
        <source>LATITUDINE    = -888°  88&apos;  88&quot;</source>
        <translation>LATITUDE    = -888°  88&apos;  88&quot;</translation>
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
        <source>il WWL deve essere di 6 caratteri</source>
        <translation>the locator must have 6 characters</translation>
    </message>
    <message>
        <source>DATI MANCANTI</source>
        <translation>MISSING DATA</translation>
    </message>
    <message>
        <source>LONGITUDINE = </source>
        <translation>LONGITUDE = </translation>
    </message>
    <message>
        <source>LATITUDINE    = </source>
        <translation>LATITUDE    = </translation>
    </message>
</context>
<context>
    <name>frmddpcontatto</name>
    <message>
        <source>MAGNESIO        + 1,20</source>
        <translation>MAGNESIUM        + 1,20</translation>
    </message>
    <message>
        <source>ALLUMINIO        + 0,95</source>
        <translation>ALUMINIUM        + 0,95</translation>
    </message>
    <message>
        <source>ZINCO                + 0,78</source>
        <translation>ZINC                + 0,78</translation>
    </message>
    <message>
        <source>PIOMBO             + 0,54</source>
        <translation>LEAD             + 0,54</translation>
    </message>
    <message>
        <source>STAGNO            + 0,48</source>
        <translation>TIN            + 0,48</translation>
    </message>
    <message>
        <source>FERRO               + 0,13</source>
        <translation>IRON               + 0,13</translation>
    </message>
    <message>
        <source>MERCURIO        + 0,07</source>
        <translation>MERCURY        + 0,07</translation>
    </message>
    <message>
        <source>RAME                    0,00</source>
        <translation>COPPER                    0,00</translation>
    </message>
    <message>
        <source>ARGENTO          - 0,05</source>
        <translation>SILVER          - 0,05</translation>
    </message>
    <message>
        <source>ORO                    - 0,16</source>
        <translation>GOLD                    - 0,16</translation>
    </message>
    <message>
        <source>PLATINO             - 0,24</source>
        <translation>PLATINUM             - 0,24</translation>
    </message>
    <message>
        <source>d.d.p. di CONTATTO</source>
        <translation>CONTACT potential</translation>
    </message>
    <message>
        <source>VALORI DELLA d.d.p. DI CONTATTO ED IL RELATIVO SEGNO DI ALCUNI MATERIALI RISPETTO AL RAME, PRESO COME MATERIALE DI RIFERIMENTO</source>
        <translation>CONTACT POTENTIAL, WITH ITS SIGN, OF SOME MATERIALS AGAINST COPPER, TAKEN AS THE REFERENCE MATERIAL</translation>
    </message>
</context>
<context>
    <name>frmfrequenzametri</name>
    <message>
        <source>RELAZIONI TRA  FREQUENZA E LUNGHEZZA D&apos;ONDA</source>
        <translation>FREQUENCY  AND WAVELENGTH</translation>
    </message>
    <message>
        <source>DA FREQUENZA A METRI</source>
        <translation>FROM FREQUENCY TO METRES</translation>
    </message>
    <message>
        <source>FREQUENZA in MHz:</source>
        <translation>FREQUENCY in MHz:</translation>
    </message>
    <message>
        <source>DA METRI A FREQUENZA</source>
        <translation>FROM METRES TO FREQUENCY</translation>
    </message>
    <message>
        <source>METRI : </source>
        <translation>METRES : </translation>
    </message>
    <message>
        <source> CORRISPONDENTE A METRI : 428571428571,429</source>
        <translation> WAVELENGTH IN METRES : 428571428571,429</translation>
    </message>
    <message>
        <source> CORRISPONDENTI A MHz : 428571428571,429</source>
        <translation> FREQUENCY IN MHz : 428571428571,429</translation>
    </message>
    <message>
        <source> CORRISPONDENTE A METRI : </source>
        <translation> WAVELENGTH IN METRES : </translation>
    </message>
    <message>
        <source> CORRISPONDENTI A MHz : </source>
        <translation> FREQUENCY IN MHz : </translation>
    </message>
</context>
<context>
    <name>frmmils</name>
    <message>
        <source>CONVERSIONE DA MILLIMETRI IN MILS E DA MILS IN MILLIMETRI</source>
        <translation>MILLIMETRES TO MILS AND MILS TO MILLIMETRES</translation>
    </message>
    <message>
        <source>DA MILLIMETRI A MILS</source>
        <translation>FROM MILLIMETRES TO MILS</translation>
    </message>
    <message>
        <source>INSERIRE MILLIMETRI</source>
        <translation>ENTER MILLIMETRES</translation>
    </message>
    <message>
        <source>DA MILS A MILLIMETRI</source>
        <translation>FROM MILS TO MILLIMETRES</translation>
    </message>
    <message>
        <source>INSERIRE MILS</source>
        <translation>ENTER MILS</translation>
    </message>
    <message>
        <source>UN MIL CORRISPONDE A UN MILLESIMO DI POLLICE</source>
        <translation>ONE MIL IS ONE THOUSANDTH OF AN INCH</translation>
    </message>
    <message>
        <source>CORRISPONDENTE A MILS : 486050,314464859</source>
        <translation>EQUALS MILS : 486050,314464859</translation>
    </message>
    <message>
        <source>CORRISPONDENTI A mm : 313,580221212345   PARI A 313580,221212345 microMETRI</source>
        <translation>EQUALS mm : 313,580221212345   THAT IS 313580,221212345 MICROMETRES</translation>
    </message>
    <message>
        <source>CORRISPONDENTE A MILS : </source>
        <translation>EQUALS MILS : </translation>
    </message>
    <message>
        <source>CORRISPONDENTI A mm : </source>
        <translation>EQUALS mm : </translation>
    </message>
    <message>
        <source>   PARI A </source>
        <translation>   THAT IS </translation>
    </message>
    <message>
        <source> microMETRI</source>
        <translation> MICROMETRES</translation>
    </message>
</context>
<context>
    <name>frmmisureinglesi</name>
    <message>
        <source>CENTIMETRI</source>
        <translation>CENTIMETRES</translation>
    </message>
    <message>
        <source>INSERISCI cm </source>
        <translation>ENTER cm </translation>
    </message>
    <message>
        <source>METRI</source>
        <translation>METRES</translation>
    </message>
    <message>
        <source>INSERISCI mt </source>
        <translation>ENTER m </translation>
    </message>
    <message>
        <source>CHILOMETRI</source>
        <translation>KILOMETRES</translation>
    </message>
    <message>
        <source>INSERISCI Km </source>
        <translation>ENTER km </translation>
    </message>
    <message>
        <source>POLLICI</source>
        <translation>INCHES</translation>
    </message>
    <message>
        <source>INSERISCI POLLICI</source>
        <translation>ENTER INCHES</translation>
    </message>
    <message>
        <source>PIEDI</source>
        <translation>FEET</translation>
    </message>
    <message>
        <source>INSERISCI PIEDI</source>
        <translation>ENTER FEET</translation>
    </message>
    <message>
        <source>IARDE</source>
        <translation>YARDS</translation>
    </message>
    <message>
        <source>INSERISCI IARDE</source>
        <translation>ENTER YARDS</translation>
    </message>
    <message>
        <source>MIGLIA</source>
        <translation>MILES</translation>
    </message>
    <message>
        <source>INSERISCI MIGLIA</source>
        <translation>ENTER MILES</translation>
    </message>
    <message>
        <source>Conversione misure inglesi</source>
        <translation>Metric and imperial lengths</translation>
    </message>
    <message>
        <source>DA</source>
        <translation>FROM</translation>
    </message>
    <message>
        <source>A</source>
        <translation>TO</translation>
    </message>
    <message>
        <source>INSERISCI cm</source>
        <translation>ENTER cm</translation>
    </message>
    <message>
        <source>inserisci misura da convertire</source>
        <translation>enter the length to convert</translation>
    </message>
    <message>
        <source> Frazioni inglesi ordinarie </source>
        <translation> Common fractions of an inch </translation>
    </message>
    <message>
        <source>frazioni di uso comune</source>
        <translation>fractions in common use</translation>
    </message>
    <message>
        <source>In pollice</source>
        <translation>In inches</translation>
    </message>
    <message>
        <source>in mm</source>
        <translation>in mm</translation>
    </message>
    <message>
        <source>Altre conversioni</source>
        <translation>More conversions</translation>
    </message>
    <message>
        <source>CHIUDI</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>1 POLLICE (1&apos;&apos;) = %1 cm</source>
        <translation>1 INCH (1&apos;&apos;) = %1 cm</translation>
    </message>
    <message>
        <source>1 PIEDE (1&apos;) = 12 POLLICI = %1 cm</source>
        <translation>1 FOOT (1&apos;) = 12 INCHES = %1 cm</translation>
    </message>
    <message>
        <source>CORRISPONDE A cm %1</source>
        <translation>EQUALS %1 cm</translation>
    </message>
    <message>
        <source>CORRISPONDE A mt %1</source>
        <translation>EQUALS %1 m</translation>
    </message>
    <message>
        <source>CORRISPONDE A Km %1</source>
        <translation>EQUALS %1 km</translation>
    </message>
    <message>
        <source>CORRISPONDE A POLLICI %1</source>
        <translation>EQUALS %1 INCHES</translation>
    </message>
    <message>
        <source>CORRISPONDE A PIEDI %1</source>
        <translation>EQUALS %1 FEET</translation>
    </message>
    <message>
        <source>CORRISPONDE A IARDE %1</source>
        <translation>EQUALS %1 YARDS</translation>
    </message>
    <message>
        <source>CORRISPONDE A MIGLIA %1</source>
        <translation>EQUALS %1 MILES</translation>
    </message>
</context>
<context>
    <name>frmpeso</name>
    <message>
        <source>Peso specifico in Kg./dm3</source>
        <translation>Density in kg/dm³</translation>
    </message>
    <message>
        <source>ALLUMINIO = 2.70</source>
        <translation>ALUMINIUM = 2.70</translation>
    </message>
    <message>
        <source>ACCIAIO = 7.70</source>
        <translation>STEEL = 7.70</translation>
    </message>
    <message>
        <source>ALCOOL = 0.80</source>
        <translation>ALCOHOL = 0.80</translation>
    </message>
    <message>
        <source>ARGENTO = 10.50</source>
        <translation>SILVER = 10.50</translation>
    </message>
    <message>
        <source>BENZINA = 0.74</source>
        <translation>PETROL = 0.74</translation>
    </message>
    <message>
        <source>CROMO = 7.15</source>
        <translation>CHROMIUM = 7.15</translation>
    </message>
    <message>
        <source>FERRO = 7.86</source>
        <translation>IRON = 7.86</translation>
    </message>
    <message>
        <source>GLICERINA = 1.26</source>
        <translation>GLYCERINE = 1.26</translation>
    </message>
    <message>
        <source>MERCURIO = 13.60</source>
        <translation>MERCURY = 13.60</translation>
    </message>
    <message>
        <source>NICHEL = 8.80</source>
        <translation>NICKEL = 8.80</translation>
    </message>
    <message>
        <source>OLIO = 0.90</source>
        <translation>OIL = 0.90</translation>
    </message>
    <message>
        <source>ORO = 19.30</source>
        <translation>GOLD = 19.30</translation>
    </message>
    <message>
        <source>OTTONE = 8.50</source>
        <translation>BRASS = 8.50</translation>
    </message>
    <message>
        <source>PETROLIO = 0.80</source>
        <translation>KEROSENE = 0.80</translation>
    </message>
    <message>
        <source>PIOMBO = 11.34</source>
        <translation>LEAD = 11.34</translation>
    </message>
    <message>
        <source>PLATINO = 21.40</source>
        <translation>PLATINUM = 21.40</translation>
    </message>
    <message>
        <source>RAME = 8.90</source>
        <translation>COPPER = 8.90</translation>
    </message>
    <message>
        <source>STAGNO = 7.28</source>
        <translation>TIN = 7.28</translation>
    </message>
    <message>
        <source>ZINCO = 7.10</source>
        <translation>ZINC = 7.10</translation>
    </message>
</context>
<context>
    <name>frmprefissi</name>
    <message>
        <source>NOME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>SIMBOLO</source>
        <translation>SYMBOL</translation>
    </message>
    <message>
        <source>VALORE MOLTIPLICATIVO</source>
        <translation>MULTIPLIER</translation>
    </message>
    <message>
        <source>tera</source>
        <translation>tera</translation>
    </message>
    <message>
        <source>giga</source>
        <translation>giga</translation>
    </message>
    <message>
        <source>mega</source>
        <translation>mega</translation>
    </message>
    <message>
        <source>chilo</source>
        <translation>kilo</translation>
    </message>
    <message>
        <source>deci</source>
        <translation>deci</translation>
    </message>
    <message>
        <source>centi</source>
        <translation>centi</translation>
    </message>
    <message>
        <source>milli</source>
        <translation>milli</translation>
    </message>
    <message>
        <source>micro</source>
        <translation>micro</translation>
    </message>
    <message>
        <source>nano</source>
        <translation>nano</translation>
    </message>
    <message>
        <source>pico</source>
        <translation>pico</translation>
    </message>
    <message>
        <source>VALORI E SIMBOLI DEI PREFISSI MOLTIPLICATIVI</source>
        <translation>METRIC PREFIXES: VALUES AND SYMBOLS</translation>
    </message>
    <message>
        <source>C H I U D I</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>frmresistivita</name>
    <message>
        <source>Resistività di alcuni metalli in microhm-cm</source>
        <translation>Resistivity of some metals in microhm-cm</translation>
    </message>
    <message>
        <source>ACCIAIO = da 10 a 16</source>
        <translation>STEEL = 10 to 16</translation>
    </message>
    <message>
        <source>ALLUMINIO = 2.65</source>
        <translation>ALUMINIUM = 2.65</translation>
    </message>
    <message>
        <source>ARGENTO = 1.59</source>
        <translation>SILVER = 1.59</translation>
    </message>
    <message>
        <source>FERRO = 9.7</source>
        <translation>IRON = 9.7</translation>
    </message>
    <message>
        <source>NICHEL = 6.99</source>
        <translation>NICKEL = 6.99</translation>
    </message>
    <message>
        <source>ORO = 2.44</source>
        <translation>GOLD = 2.44</translation>
    </message>
    <message>
        <source>OTTONE = 8.26</source>
        <translation>BRASS = 8.26</translation>
    </message>
    <message>
        <source>PIOMBO = 20.8</source>
        <translation>LEAD = 20.8</translation>
    </message>
    <message>
        <source>PLATINO = 10.6</source>
        <translation>PLATINUM = 10.6</translation>
    </message>
    <message>
        <source>RAME = 1.72</source>
        <translation>COPPER = 1.72</translation>
    </message>
    <message>
        <source>STAGNO = 11.3</source>
        <translation>TIN = 11.3</translation>
    </message>
    <message>
        <source>ZINCO = 5.8</source>
        <translation>ZINC = 5.8</translation>
    </message>
    <message>
        <source>BRONZO = da 10 a 15</source>
        <translation>BRONZE = 10 to 15</translation>
    </message>
    <message>
        <source>MERCURIO = 95.8</source>
        <translation>MERCURY = 95.8</translation>
    </message>
</context>
<context>
    <name>frmsezione</name>
    <message>
        <source>Diametro filo di rame </source>
        <translation>Copper wire diameter </translation>
    </message>
    <message>
        <source>CALCOLO DEL DIAMETRO DI UN FILO DI RAME IN RELAZIONE ALL&apos; INTENSITA&apos;  DELLA CORRENTE</source>
        <translation>COPPER WIRE DIAMETER FOR A GIVEN CURRENT</translation>
    </message>
    <message>
        <source>INTENSITA&apos; DI CORRENTE IN AMPERE</source>
        <translation>CURRENT IN AMPERES</translation>
    </message>
    <message>
        <source>DIAMETRO MINIMO =  1.234,567</source>
        <translation>MINIMUM DIAMETER =  1.234,567</translation>
    </message>
    <message>
        <source>DIAMETRO NORMALE =  1.234,567</source>
        <translation>NORMAL DIAMETER =  1.234,567</translation>
    </message>
    <message>
        <source>pari a sezione mmq : 1.234.567,891</source>
        <translation>cross-section mm² : 1.234.567,891</translation>
    </message>
    <message>
        <source>CHIUDI</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>DIAMETRO MINIMO =  </source>
        <translation>MINIMUM DIAMETER =  </translation>
    </message>
    <message>
        <source>DIAMETRO NORMALE =  </source>
        <translation>NORMAL DIAMETER =  </translation>
    </message>
    <message>
        <source>pari a sezione mmq : </source>
        <translation>cross-section mm² : </translation>
    </message>
</context>
<context>
    <name>frmshunt</name>
    <message>
        <source>Resistenza di shunt per amperometro</source>
        <translation>Ammeter shunt resistor</translation>
    </message>
    <message>
        <source>Viene calcolato il valore della resistenza che, posta in parallelo ad un amperometro, consente di estenderne la portata di &quot; n &quot; volte.</source>
        <translation>Works out the resistance that, placed across an ammeter, extends its range &quot; n &quot; times.</translation>
    </message>
    <message>
        <source>resistenza SHUNT in Ohm  =  1234567,89</source>
        <translation>SHUNT resistance in ohms  =  1234567,89</translation>
    </message>
    <message>
        <source>resistenza SHUNT in Ohm  =  </source>
        <translation>SHUNT resistance in ohms  =  </translation>
    </message>
</context>
<context>
    <name>frmtemperatura</name>
    <message>
        <source>COMPARAZIONI TERMOMETRICHE</source>
        <translation>TEMPERATURE SCALES</translation>
    </message>
    <message>
        <source>COMPARAZIONE TRA GRADI CENTIGRADI ED ALTRI SISTEMI DI MISURAZIONE</source>
        <translation>DEGREES CELSIUS COMPARED WITH OTHER TEMPERATURE SCALES</translation>
    </message>
    <message>
        <source>GRADI CENTIGRADI</source>
        <translation>DEGREES CELSIUS</translation>
    </message>
    <message>
        <source>GRADI FAHRENHEIT</source>
        <translation>DEGREES FAHRENHEIT</translation>
    </message>
    <message>
        <source>GRADI REAUMUR</source>
        <translation>DEGREES REAUMUR</translation>
    </message>
    <message>
        <source>GRADI KELVIN</source>
        <translation>KELVIN</translation>
    </message>
    <message>
        <source>CHIUDI</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>frmvoltmetro</name>
    <message>
        <source>Resistenza in serie per voltmetro</source>
        <translation>Voltmeter series resistor</translation>
    </message>
    <message>
        <source>Viene calcolato il valore della resistenza che, posta in serie ad un voltmetro, consente di estenderne la portata di &quot; n &quot; volte .</source>
        <translation>Works out the resistance that, placed in series with a voltmeter, extends its range &quot; n &quot; times .</translation>
    </message>
    <message>
        <source>resistenza in Ohm da inserire in serie allo strumento =  1234567</source>
        <translation>resistance in ohms to put in series with the meter =  1234567</translation>
    </message>
    <message>
        <source>resistenza in Ohm da inserire in serie allo strumento =  </source>
        <translation>resistance in ohms to put in series with the meter =  </translation>
    </message>
</context>
<context>
    <name>frmwwl</name>
    <message>
        <source>  da  COORDINATE   a    W W LOCATOR</source>
        <translation>  from  COORDINATES   to    W W LOCATOR</translation>
    </message>
    <message>
        <source>DA COORDINATE SESSAGESIMALI A WORLD WIDE LOCATOR</source>
        <translation>FROM LONGITUDE AND LATITUDE TO WORLD WIDE LOCATOR</translation>
    </message>
    <message>
        <source>GRADI</source>
        <translation>DEGREES</translation>
    </message>
    <message>
        <source>PRIMI</source>
        <translation>MINUTES</translation>
    </message>
    <message>
        <source>SECONDI</source>
        <translation>SECONDS</translation>
    </message>
    <message>
        <source>LONGITUDINE</source>
        <translation>LONGITUDE</translation>
    </message>
    <message>
        <source>LATITUDINE</source>
        <translation>LATITUDE</translation>
    </message>
    <message>
        <source>il WORLD WIDE LOCATOR è :  MMMMMM</source>
        <translation>the WORLD WIDE LOCATOR is :  MMMMMM</translation>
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
        <source>il WORLD WIDE LOCATOR è :  </source>
        <translation>the WORLD WIDE LOCATOR is :  </translation>
    </message>
    <message>
        <source>LONGITUDINE GRADI</source>
        <translation>LONGITUDE DEGREES</translation>
    </message>
    <message>
        <source>LONGITUDINE PRIMI</source>
        <translation>LONGITUDE MINUTES</translation>
    </message>
    <message>
        <source>LONGITUDINE SECONDI</source>
        <translation>LONGITUDE SECONDS</translation>
    </message>
    <message>
        <source>LATITUDINE GRADI</source>
        <translation>LATITUDE DEGREES</translation>
    </message>
    <message>
        <source>LATITUDINE PRIMI</source>
        <translation>LATITUDE MINUTES</translation>
    </message>
    <message>
        <source>LATITUDINE SECONDI</source>
        <translation>LATITUDE SECONDS</translation>
    </message>
</context>
</TS>
