<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="it_IT">
<context>
    <name>frmadattimppassabasso</name>
    <message>
        <source>INPUT</source>
        <translation>INPUT</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>OUTPUT</translation>
    </message>
    <message>
        <source>INDUTTANZA</source>
        <translation>INDUCTANCE</translation>
    </message>
    <message>
        <source>+AT</source>
        <translation>+HT</translation>
    </message>
    <message>
        <source>RETE PASSA BASSO A PI GRECO COME ADATTATORE D&apos; IMPEDENZA PER STADIO D&apos;USCITA A VALVOLA</source>
        <translation>LOW-PASS PI NETWORK AS THE MATCHING NETWORK OF A VALVE OUTPUT STAGE</translation>
    </message>
    <message>
        <source>IMPEDENZA IN ENTRATA in OHM</source>
        <translation>INPUT IMPEDANCE in OHMS</translation>
    </message>
    <message>
        <source>Zin &gt; Zout  e &lt; 6000</source>
        <translation>Zin &gt; Zout  and &lt; 6000</translation>
    </message>
    <message>
        <source> IMPEDENZA D&apos;USCITA  in OHM</source>
        <translation> OUTPUT IMPEDANCE  in OHMS</translation>
    </message>
    <message>
        <source>Zin &gt; Zout</source>
        <translation>Zin &gt; Zout</translation>
    </message>
    <message>
        <source>FREQUENZA DI LAVORO in MHz</source>
        <translation>OPERATING FREQUENCY in MHz</translation>
    </message>
    <message>
        <source>FATTORE DI MERITO  &quot; Q &quot; da 12 a 14</source>
        <translation>LOADED  &quot; Q &quot;  from 12 to 14</translation>
    </message>
    <message>
        <source>IL FATTORE DI MERITO Q DEVE ESSERE DI CIRCA 12 PER I 28 MHz E CRESCERE IN PROPORZIONE FINO A 12,5 PER I 7 MHz; 14 SOLO PER GLI 80 METRI</source>
        <translation>THE LOADED Q SHOULD BE ABOUT 12 ON 28 MHz, RISING IN PROPORTION TO 12.5 ON 7 MHz; 14 ONLY ON 80 METRES</translation>
    </message>
    <message>
        <source>L&apos;IMPEDENZA DEL CIRCUITO ANODICO E&apos; DECINE DI VOLTE SUPERIORE A QUELLA DEL CARICO ( ANT.)</source>
        <translation>THE IMPEDANCE OF THE ANODE CIRCUIT IS TENS OF TIMES THAT OF THE LOAD ( ANT.)</translation>
    </message>
    <message>
        <source>L&apos;INDUTTANZA E&apos; </source>
        <translation>THE INDUCTANCE IS </translation>
    </message>
    <message>
        <source> nanoHENRY</source>
        <translation> nH</translation>
    </message>
    <message>
        <source>  µHENRY</source>
        <translation>  µH</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>CALCOLO IMPEDENZA CIRCUITO ANODICO DELLA VALVOLA</source>
        <translation>VALVE ANODE IMPEDANCE</translation>
    </message>
    <message>
        <source>COSTRUZIONE BOBINA</source>
        <translation>WINDING THE COIL</translation>
    </message>
    <message>
        <source>CHIUDI</source>
        <translation>Close</translation>
    </message>
    <message>
        <source> nanoH</source>
        <translation> nH</translation>
    </message>
    <message>
        <source> OHM</source>
        <translation> Ω</translation>
    </message>
    <message>
        <source>IL PRIMO CONDENSATORE E&apos; pF %1</source>
        <translation>THE FIRST CAPACITOR IS %1 pF</translation>
    </message>
    <message>
        <source>IL SECONDO CONDENSATORE E&apos; pF %1</source>
        <translation>THE SECOND CAPACITOR IS %1 pF</translation>
    </message>
    <message>
        <source>Stadio finale a valvola con il circuito accordato a π</source>
        <translation>Valve output stage with its π tank</translation>
    </message>
</context>
<context>
    <name>frmautotraserieu</name>
    <message>
        <source>SERIE U 80</source>
        <translation>U 80 SERIES</translation>
    </message>
    <message>
        <source>SERIE U 40</source>
        <translation>U 40 SERIES</translation>
    </message>
    <message>
        <source>SCHEMA DI UTILIZZAZIONE AUTOTRASFORMATORE </source>
        <translation>AUTOTRANSFORMER WIRING DIAGRAM </translation>
    </message>
    <message>
        <source>SCHEMA DI UTILIZZO AUTOTRASFORMATORE STANDARD IN ABBINAMENTO CON PICCOLI RICEVITORI ECONOMICI</source>
        <translation>WIRING OF A STANDARD AUTOTRANSFORMER WITH SMALL LOW-COST RECEIVERS</translation>
    </message>
    <message>
        <source>TELAIO</source>
        <translation>CHASSIS</translation>
    </message>
    <message>
        <source>C H I U D I</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Autotrasformatore con le sue prese e i filamenti delle valvole</source>
        <translation>Autotransformer with its taps and the valve heaters</translation>
    </message>
    <message>
        <source>Filamenti delle valvole in serie</source>
        <translation>Valve heaters in series</translation>
    </message>
    <message>
        <source>%1: prese solo 100 mA</source>
        <translation>%1: taps give 100 mA</translation>
    </message>
</context>
<context>
    <name>frmcodextrasfusa</name>
    <message>
        <source>PRIMARIO CON PRESA CENTRALE 115 + 115 Volt</source>
        <translation>CENTRE-TAPPED PRIMARY 115 + 115 V</translation>
    </message>
    <message>
        <source>NERO</source>
        <translation>BLACK</translation>
    </message>
    <message>
        <source>NERO e GIALLO</source>
        <translation>BLACK/YELLOW</translation>
    </message>
    <message>
        <source>NERO e ROSSO</source>
        <translation>BLACK/RED</translation>
    </message>
    <message>
        <source>PRIMARIO SENZA PRESA CENTRALE</source>
        <translation>PRIMARY WITHOUT CENTRE TAP</translation>
    </message>
    <message>
        <source>SECONDARIO ALTA TENSIONE</source>
        <translation>HIGH-VOLTAGE SECONDARY</translation>
    </message>
    <message>
        <source>ROSSO</source>
        <translation>RED</translation>
    </message>
    <message>
        <source>ROSSO e GIALLO</source>
        <translation>RED/YELLOW</translation>
    </message>
    <message>
        <source>SECONDARIO FILAMENTI</source>
        <translation>HEATER SECONDARY</translation>
    </message>
    <message>
        <source>GIALLO</source>
        <translation>YELLOW</translation>
    </message>
    <message>
        <source>GIALLO e BLU</source>
        <translation>YELLOW/BLUE</translation>
    </message>
    <message>
        <source>SECONDARIO BASSA TENSIONE</source>
        <translation>LOW-VOLTAGE SECONDARY</translation>
    </message>
    <message>
        <source>VERDE</source>
        <translation>GREEN</translation>
    </message>
    <message>
        <source>GIALLO e VERDE</source>
        <translation>GREEN/YELLOW</translation>
    </message>
    <message>
        <source>MARRONE</source>
        <translation>BROWN</translation>
    </message>
    <message>
        <source>GIALLO e MARRONE</source>
        <translation>BROWN/YELLOW</translation>
    </message>
    <message>
        <source>GRIGIO</source>
        <translation>GREY</translation>
    </message>
    <message>
        <source>GIALLO e GRIGIO</source>
        <translation>GREY/YELLOW</translation>
    </message>
    <message>
        <source>BLU</source>
        <translation>BLUE</translation>
    </message>
    <message>
        <source>ALLA PLACCA</source>
        <translation>TO PLATE</translation>
    </message>
    <message>
        <source>VERDE  ALLA GRIGLIA O DIODO</source>
        <translation>GREEN  TO GRID OR DIODE</translation>
    </message>
    <message>
        <source>VERDE e NERO RETT. ONDA INTERA</source>
        <translation>GREEN/BLACK FULL-WAVE RECT.</translation>
    </message>
    <message>
        <source>NERO  ALLA GRIGLIA O DIODO</source>
        <translation>BLACK  TO GRID OR DIODE</translation>
    </message>
    <message>
        <source>BLU ALLA PLACCA</source>
        <translation>BLUE TO PLATE</translation>
    </message>
    <message>
        <source>BLU o MARRONE ALLA PLACCA (nota)</source>
        <translation>BLUE or BROWN TO PLATE (note)</translation>
    </message>
    <message>
        <source>ROSSO ALLA GRIGLIA</source>
        <translation>RED TO GRID</translation>
    </message>
    <message>
        <source>NERO  -  RITORNO</source>
        <translation>BLACK  -  RETURN</translation>
    </message>
    <message>
        <source>VERDE o GIALLO (nota)</source>
        <translation>GREEN or YELLOW (note)</translation>
    </message>
    <message>
        <source>CODIFICAZIONE STANDARD TRASFORMATORI U.S.A.                COLOR CODE STANDARD RMA</source>
        <translation>U.S. STANDARD TRANSFORMER CODING                RMA STANDARD COLOUR CODE</translation>
    </message>
    <message>
        <source>CODICE COLORI DEI CONDUTTORI NEI TRASFORMATORI DI ALIMENTAZIONE</source>
        <translation>LEAD COLOUR CODE OF POWER TRANSFORMERS</translation>
    </message>
    <message>
        <source>CODICE COLORI TRASFORMATORI DI MEDIA FREQUENZA</source>
        <translation>COLOUR CODE OF IF TRANSFORMERS</translation>
    </message>
    <message>
        <source>CODICE COLORI DEI CONDUTTORI NEI TRASFORMATORI INTERSTADIO O USCITA</source>
        <translation>LEAD COLOUR CODE OF INTERSTAGE OR OUTPUT TRANSFORMERS</translation>
    </message>
    <message>
        <source>nota :USATO IN CIRCUITO  PUSH-PULL</source>
        <translation>note :USED IN  PUSH-PULL CIRCUITS</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>frmimpedenzefiltro</name>
    <message>
        <source>IMPEDENZE DI FILTRO       PER ALIMENTAZIONE APPARATI VALVOLARI</source>
        <translation>FILTER CHOKES       FOR VALVE EQUIPMENT POWER SUPPLIES</translation>
    </message>
    <message>
        <source>VALORE DELL&apos;INDUTTANZA IN Henry</source>
        <translation>INDUCTANCE IN henries</translation>
    </message>
    <message>
        <source>VALORE DELLA CORRENTE IN mA</source>
        <translation>CURRENT IN mA</translation>
    </message>
    <message>
        <source>VALORE DEL TRAFERRO IN mm</source>
        <translation>AIR GAP IN mm</translation>
    </message>
    <message>
        <source>da mm 0.1 a mm 0.7</source>
        <translation>from 0.1 mm to 0.7 mm</translation>
    </message>
    <message>
        <source>TRAFERRO</source>
        <translation>AIR GAP</translation>
    </message>
    <message>
        <source>AREA OCCUPATA DALL&apos;AVVOLGIMENTO </source>
        <translation>AREA TAKEN BY THE WINDING </translation>
    </message>
    <message>
        <source> cmq</source>
        <translation> cm²</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>TABELLA DIMENSIONE LAMIERINI</source>
        <translation>LAMINATION SIZES</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>VALORE MAX 0.6 mm</source>
        <translation>0.6 mm AT MOST</translation>
    </message>
    <message>
        <source>DIAMETRO DEL FILO </source>
        <translation>WIRE DIAMETER </translation>
    </message>
    <message>
        <source>SEZIONE DEL NUCLEO </source>
        <translation>CORE CROSS-SECTION </translation>
    </message>
    <message>
        <source>IL NUMERO DELLE SPIRE E&apos;   </source>
        <translation>NUMBER OF TURNS   </translation>
    </message>
    <message>
        <source>Impedenza di filtro</source>
        <translation>Filter choke</translation>
    </message>
</context>
<context>
    <name>frminduttanzegeloso</name>
    <message>
        <source>INDUTTANZE RF PRODOTTE DALLA GELOSO</source>
        <translation>RF CHOKES MADE BY GELOSO</translation>
    </message>
    <message>
        <source>CARATTERISTICHE PRINCIPALI DELLE PIU&apos; COMUNI INDUTTANZE RF PRODOTTE DALLA &quot;NOTA CASA&quot;</source>
        <translation>MAIN DATA OF THE MOST COMMON RF CHOKES MADE BY THE &quot;WELL-KNOWN FIRM&quot;</translation>
    </message>
    <message>
        <source>NUMERO</source>
        <translation>NUMBER</translation>
    </message>
    <message>
        <source>INDUTT. mH</source>
        <translation>IND. mH</translation>
    </message>
    <message>
        <source>MAX mA</source>
        <translation>MAX mA</translation>
    </message>
    <message>
        <source>RESISTENZA</source>
        <translation>RESISTANCE</translation>
    </message>
    <message>
        <source>C H I U D I</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>frmlunghezzafilo</name>
    <message>
        <source>RELAZIONE TRA LUNGHEZZA SEZIONE PESO E RESISTENZA DI UN CONDUTTORE</source>
        <translation>LENGTH, CROSS-SECTION, WEIGHT AND RESISTANCE OF A WIRE</translation>
    </message>
    <message>
        <source>CONOSCENDO LO SPESSORE E IL PESO DI UN CONDUTTORE SI CALCOLA LA SEZIONE, LA LUNGHEZZA , LA CORRENTE AMMESSA E LA RESISTENZA</source>
        <translation>FROM THE THICKNESS AND THE WEIGHT OF A WIRE, FINDS ITS CROSS-SECTION, LENGTH, CURRENT RATING AND RESISTANCE</translation>
    </message>
    <message>
        <source>DIAMETRO DEL CONDUTTORE  in mm. :</source>
        <translation>WIRE DIAMETER  in mm :</translation>
    </message>
    <message>
        <source>PESO IN GRAMMI</source>
        <translation>WEIGHT IN GRAMS</translation>
    </message>
    <message>
        <source>IN PRATICA CONOSCENDO IL PESO E IL DIAMETRO DI UN FILO COSTITUENTE UNA BOBINA O UNA IMPEDENZA CON MOLTE SPIRE SI RISALE APPROSSIMATIVAMENTE ALLE CARATTERISTICHE DELLA STESSA</source>
        <translation>IN PRACTICE, FROM THE WEIGHT AND THE DIAMETER OF THE WIRE OF A COIL OR A CHOKE OF MANY TURNS YOU CAN WORK OUT ITS CHARACTERISTICS ROUGHLY</translation>
    </message>
    <message>
        <source> LA RESISTENZA TOTALE DEL CONDUTTORE E&apos;  </source>
        <translation> THE TOTAL RESISTANCE OF THE WIRE IS  </translation>
    </message>
    <message>
        <source> OHM</source>
        <translation> OHMS</translation>
    </message>
    <message>
        <source>LA LUNGHEZZA DEL CONDUTTORE E&apos;  </source>
        <translation>THE LENGTH OF THE WIRE IS  </translation>
    </message>
    <message>
        <source> metri</source>
        <translation> metres</translation>
    </message>
    <message>
        <source>separare i decimali con il punto del tastierino numerico</source>
        <translation>type decimals with the point of the numeric keypad</translation>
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
        <source>LA SEZIONE DEL FILO E&apos;  </source>
        <translation>THE CROSS-SECTION OF THE WIRE IS  </translation>
    </message>
    <message>
        <source> mmq</source>
        <translation> mm²</translation>
    </message>
    <message>
        <source>LA CORRENTE MASSIMA AMMESSA E&apos;  </source>
        <translation>THE MAXIMUM CURRENT ALLOWED IS  </translation>
    </message>
    <message>
        <source> Amp</source>
        <translation> A</translation>
    </message>
</context>
<context>
    <name>frmtrasformatori</name>
    <message>
        <source>Qualità bassa</source>
        <translation>Low grade</translation>
    </message>
    <message>
        <source>Qualità media</source>
        <translation>Medium grade</translation>
    </message>
    <message>
        <source>A granuli orientati</source>
        <translation>Grain-oriented</translation>
    </message>
    <message>
        <source>CALCOLO TRASFORMATORI DI ALIMENTAZIONE</source>
        <translation>POWER TRANSFORMER DESIGN</translation>
    </message>
    <message>
        <source>QUALITA&apos;  DEI  LAMIERINI</source>
        <translation>LAMINATION  GRADE</translation>
    </message>
    <message>
        <source>larghezza del nucleo in mm</source>
        <translation>core width in mm</translation>
    </message>
    <message>
        <source>altezza del nucleo in mm</source>
        <translation>core stack height in mm</translation>
    </message>
    <message>
        <source>Tensione primario in Volt</source>
        <translation>Primary voltage in volts</translation>
    </message>
    <message>
        <source>Tensione secondario in Volt</source>
        <translation>Secondary voltage in volts</translation>
    </message>
    <message>
        <source>Gli elementi principali che individuano un trasformatrore sono la potenza (in Watt) che è proporzionale alla sezione del nucleo,  la tensione dell&apos;avvolgimento primario e quella dell&apos;avvolgimento secondario o dei secondari. La potenza è inoltre dipendente dalla qualità dei lamierini.</source>
        <translation>The main figures of a transformer are its power (in watts), which is proportional to the cross-section of the core,  the voltage of the primary winding and that of the secondary or secondaries. The power also depends on the grade of the laminations.</translation>
    </message>
    <message>
        <source>PRIMARIO</source>
        <translation>PRIMARY</translation>
    </message>
    <message>
        <source>SECONDARIO</source>
        <translation>SECONDARY</translation>
    </message>
    <message>
        <source>SEZIONE LORDA  mmq</source>
        <translation>GROSS SECTION  mm²</translation>
    </message>
    <message>
        <source>SEZIONE NETTA  mmq</source>
        <translation>NET SECTION  mm²</translation>
    </message>
    <message>
        <source>POTENZA IN WATT</source>
        <translation>POWER IN WATTS</translation>
    </message>
    <message>
        <source>SPIRE PER VOLT PRIMARIO</source>
        <translation>PRIMARY TURNS PER VOLT</translation>
    </message>
    <message>
        <source>SPIRE PER VOLT SECONDARIO</source>
        <translation>SECONDARY TURNS PER VOLT</translation>
    </message>
    <message>
        <source>TOTALE SPIRE PRIMARIO</source>
        <translation>TOTAL PRIMARY TURNS</translation>
    </message>
    <message>
        <source>TOTALE SPIRE SECONDARIO</source>
        <translation>TOTAL SECONDARY TURNS</translation>
    </message>
    <message>
        <source>DIAMETRO DEL FILO PRIM.  mm</source>
        <translation>PRIMARY WIRE DIAMETER  mm</translation>
    </message>
    <message>
        <source>DIAMETRO DEL FILO SEC.   mm</source>
        <translation>SECONDARY WIRE DIAMETER  mm</translation>
    </message>
    <message>
        <source>AMPER PRIMARIO</source>
        <translation>PRIMARY AMPS</translation>
    </message>
    <message>
        <source>AMPER  SECONDARIO</source>
        <translation>SECONDARY AMPS</translation>
    </message>
    <message>
        <source>SEZIONE LORDA mmq: </source>
        <translation>GROSS SECTION mm²: </translation>
    </message>
    <message>
        <source>SEZIONE NETTA mmq: </source>
        <translation>NET SECTION mm²: </translation>
    </message>
    <message>
        <source>POTENZA IN WATT : </source>
        <translation>POWER IN WATTS : </translation>
    </message>
    <message>
        <source>AMPER PRIMARIO : </source>
        <translation>PRIMARY AMPS : </translation>
    </message>
    <message>
        <source>AMPER SECONDARIO : </source>
        <translation>SECONDARY AMPS : </translation>
    </message>
    <message>
        <source>SPIRE PER VOLT SECONDARIO N. </source>
        <translation>SECONDARY TURNS PER VOLT: </translation>
    </message>
    <message>
        <source>TOTALE SPIRE SECONDARIO N. </source>
        <translation>TOTAL SECONDARY TURNS: </translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>TABELLA DIMENSIONE LAMIERINI</source>
        <translation>LAMINATION SIZES</translation>
    </message>
    <message>
        <source>PESO/LUNGHEZZA</source>
        <translation>WEIGHT/LENGTH</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>SEZIONE TROPPO PICCOLA</source>
        <translation>CROSS-SECTION TOO SMALL</translation>
    </message>
    <message>
        <source>SEZIONE TROPPO GROSSA</source>
        <translation>CROSS-SECTION TOO LARGE</translation>
    </message>
    <message>
        <source>SPIRE PER VOLT PRIMARIO N. </source>
        <translation>PRIMARY TURNS PER VOLT: </translation>
    </message>
    <message>
        <source>TOTALE SPIRE PRIMARIO N. </source>
        <translation>TOTAL PRIMARY TURNS: </translation>
    </message>
    <message>
        <source>DIAMETRO FILO PRIM. mm. </source>
        <translation>PRIMARY WIRE DIA. mm: </translation>
    </message>
    <message>
        <source>DIAMETRO FILO SEC.  mm. </source>
        <translation>SECONDARY WIRE DIA. mm: </translation>
    </message>
    <message>
        <source>Trasformatore di alimentazione</source>
        <translation>Power transformer</translation>
    </message>
</context>
<context>
    <name>frmtrasfuscita</name>
    <message>
        <source>+AT</source>
        <translation>+HT</translation>
    </message>
    <message>
        <source>VALVOLE FINALI  -  CALCOLO TRASFORMATORE D&apos;USCITA </source>
        <translation>OUTPUT VALVES  -  OUTPUT TRANSFORMER DESIGN </translation>
    </message>
    <message>
        <source>IMPEDENZA ALTOPARLANTE</source>
        <translation>SPEAKER IMPEDANCE</translation>
    </message>
    <message>
        <source>IMPEDENZA 8 Ohm</source>
        <translation>IMPEDANCE 8 ohms</translation>
    </message>
    <message>
        <source>IMPEDENZA 4 Ohm</source>
        <translation>IMPEDANCE 4 ohms</translation>
    </message>
    <message>
        <source>SELEZIONARE UNA VALVOLA</source>
        <translation>SELECT A VALVE</translation>
    </message>
    <message>
        <source>VALVOLE</source>
        <translation>VALVES</translation>
    </message>
    <message>
        <source>PRIMARIO</source>
        <translation>PRIMARY</translation>
    </message>
    <message>
        <source>SECONDARIO</source>
        <translation>SECONDARY</translation>
    </message>
    <message>
        <source>IL PRIMARIO E&apos; FORMATO DA </source>
        <translation>THE PRIMARY HAS </translation>
    </message>
    <message>
        <source> SPIRE CON DIAMETRO </source>
        <translation> TURNS OF WIRE DIAMETER </translation>
    </message>
    <message>
        <source>IL SECONDARIO E&apos; FORMATO DA </source>
        <translation>THE SECONDARY HAS </translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>TABELLA DIMENSIONE LAMIERINI</source>
        <translation>LAMINATION SIZES</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>IL NUCLEO MISURA </source>
        <translation>THE CORE CROSS-SECTION IS </translation>
    </message>
    <message>
        <source> cm. QUADRATI</source>
        <translation> SQUARE cm</translation>
    </message>
    <message>
        <source> SPIRE</source>
        <translation> TURNS</translation>
    </message>
    <message>
        <source>Stadio finale con il trasformatore d&apos;uscita</source>
        <translation>Output stage with its output transformer</translation>
    </message>
</context>
<context>
    <name>frmuniel</name>
    <message>
        <source>   DIMENSIONI LAMIERINI UNIFICATI  -  U N I E L</source>
        <translation>   STANDARD LAMINATION SIZES  -  U N I E L</translation>
    </message>
    <message>
        <source>TUTTE LE MISURE SONO IN  mm</source>
        <translation>ALL DIMENSIONS ARE IN  mm</translation>
    </message>
    <message>
        <source>PERMEABILITA&apos;  MAGNETICA</source>
        <translation>MAGNETIC  PERMEABILITY</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Lamierino</source>
        <translation>Lamination</translation>
    </message>
    <message>
        <source>FERRITE = %1     FERROSILICIO &gt; %2     PERMALLORY = %3</source>
        <translation>FERRITE = %1     SILICON STEEL &gt; %2     PERMALLOY = %3</translation>
    </message>
</context>
</TS>
