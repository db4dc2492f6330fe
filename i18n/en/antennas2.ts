<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="it_IT">
<context>
    <name>JAntennaWindow</name>
    <message>
        <source>FREQUENZA TROPPO ALTA PER QUESTO TIPO D&apos;ANTENNA</source>
        <translation>FREQUENCY TOO HIGH FOR THIS TYPE OF ANTENNA</translation>
    </message>
    <message>
        <source>IL DIAMETRO MEDIO DEGLI ELEMENTI PUO&apos; ESSERE 10 mm.</source>
        <translation>THE ELEMENTS MAY BE ABOUT 10 mm IN DIAMETER</translation>
    </message>
    <message>
        <source>IL DIAMETRO MEDIO DEGLI ELEMENTI PUO&apos; ESSERE 10/15 mm.</source>
        <translation>THE ELEMENTS MAY BE ABOUT 10/15 mm IN DIAMETER</translation>
    </message>
    <message>
        <source>IL DIAMETRO MEDIO DEGLI ELEMENTI PUO&apos; ESSERE 25 mm.</source>
        <translation>THE ELEMENTS MAY BE ABOUT 25 mm IN DIAMETER</translation>
    </message>
    <message>
        <source>FREQUENZA TROPPO BASSA PER QUESTO TIPO D&apos;ANTENNA</source>
        <translation>FREQUENCY TOO LOW FOR THIS TYPE OF ANTENNA</translation>
    </message>
    <message>
        <source>radiatore</source>
        <translation>radiator</translation>
    </message>
    <message>
        <source>linea</source>
        <translation>line</translation>
    </message>
</context>
<context>
    <name>JPoleWindow</name>
    <message>
        <source>INSERISCI LA FREQUENZA IN MHz.</source>
        <translation>ENTER THE FREQUENCY IN MHz</translation>
    </message>
    <message>
        <source>coax 50 ohm</source>
        <translation>50 ohm coax</translation>
    </message>
    <message>
        <source>LE MISURE SONO OVVIAMENTE INDICATIVE (IN ECCESSO) PER IL MINIMO ROS SPOSTARE IL PUNTO DI ALIMENTAZIONE E AGIRE SULLA LUNGHEZZA DEGLI ELEMENTI</source>
        <translation>THE SIZES ARE A GUIDE ONLY (ON THE LONG SIDE): FOR THE LOWEST SWR MOVE THE FEED POINT AND TRIM THE LENGTH OF THE ELEMENTS</translation>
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
        <source>Antenna J</source>
        <translation>J antenna</translation>
    </message>
</context>
<context>
    <name>ShortRadiatorWindow</name>
    <message>
        <source>USATO ALLA FREQUENZA DI  MHz  :</source>
        <translation>FREQUENCY USED IN MHz  :</translation>
    </message>
    <message>
        <source> FREQUENZE AMMISSIBILI : da 1 a 50 MHz</source>
        <translation> FREQUENCIES ALLOWED : 1 to 50 MHz</translation>
    </message>
    <message>
        <source>corrisponde a gradi elettrici: 9999,99</source>
        <translation>electrical length in degrees: 9999,99</translation>
    </message>
    <message>
        <source>C A L C O L A</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>corrisponde a gradi elettrici: </source>
        <translation>electrical length in degrees: </translation>
    </message>
    <message>
        <source>RESISTENZA DI RADIAZIONE = OHM %1</source>
        <translation>RADIATION RESISTANCE = %1 OHM</translation>
    </message>
    <message>
        <source>per risuonare dovrebbe essere lungo mt. %1</source>
        <translation>resonant length: %1 m</translation>
    </message>
</context>
<context>
    <name>SignalWindow</name>
    <message>
        <source>POTENZA DEL TRASMETTITORE IN WATT</source>
        <translation>TRANSMITTER POWER IN WATTS</translation>
    </message>
    <message>
        <source>DISTANZA DAL TRASMETTITORE IN KM</source>
        <translation>DISTANCE FROM THE TRANSMITTER IN km</translation>
    </message>
    <message>
        <source>FREQUENZA DI TRASMISSIONE IN Mhz</source>
        <translation>TRANSMIT FREQUENCY IN MHz</translation>
    </message>
    <message>
        <source>DENSITA&apos; DI POTENZA DELL&apos; ONDA  :  9.999.999,99999  microWATT/mq </source>
        <translation>POWER DENSITY OF THE WAVE  :  9.999.999,99999  µW/m² </translation>
    </message>
    <message>
        <source>POTENZA GENERATA NELL&apos;ANTENNA RICEVENTE : 9.999.999,99999 microWATT </source>
        <translation>POWER IN THE RECEIVING ANTENNA : 9.999.999,99999 µW </translation>
    </message>
    <message>
        <source>INTENSITA&apos; CAMPO ELETTRICO IN RICEZIONE : 9.999.999,999 milliVOLT/mt </source>
        <translation>ELECTRIC FIELD STRENGTH AT THE RECEIVER : 9.999.999,999 mV/m </translation>
    </message>
    <message>
        <source>INTENSITA&apos; CAMPO MAGNETICO IN RICEZIONE : 9.999.999,999 microAMP/mt </source>
        <translation>MAGNETIC FIELD STRENGTH AT THE RECEIVER : 9.999.999,999 µA/m </translation>
    </message>
    <message>
        <source>TENSIONE NELL&apos;ANTENNA RICEVENTE : 9.999.999,999 milliVOLT </source>
        <translation>VOLTAGE IN THE RECEIVING ANTENNA : 9.999.999,999 mV </translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>DENSITA&apos; DI POTENZA DELL&apos; ONDA  :  </source>
        <translation>POWER DENSITY OF THE WAVE  :  </translation>
    </message>
    <message>
        <source>  microWATT/mq </source>
        <translation>  µW/m² </translation>
    </message>
    <message>
        <source> microWATT </source>
        <translation> µW </translation>
    </message>
    <message>
        <source>INTENSITA&apos; CAMPO ELETTRICO IN RICEZIONE : </source>
        <translation>ELECTRIC FIELD STRENGTH AT THE RECEIVER : </translation>
    </message>
    <message>
        <source> milliVOLT/mt </source>
        <translation> mV/m </translation>
    </message>
    <message>
        <source>INTENSITA&apos; CAMPO MAGNETICO IN RICEZIONE : </source>
        <translation>MAGNETIC FIELD STRENGTH AT THE RECEIVER : </translation>
    </message>
    <message>
        <source> microAMP/mt </source>
        <translation> µA/m </translation>
    </message>
    <message>
        <source> milliVOLT </source>
        <translation> mV </translation>
    </message>
    <message>
        <source>GUADAGNO ANT. TX SULL&apos;ISOTROPICA (RAPPORTO, NON dBi)</source>
        <translation>TX ANTENNA GAIN OVER ISOTROPIC (RATIO, NOT dBi)</translation>
    </message>
    <message>
        <source>GUADAGNO ANT. RX SULL&apos;ISOTROPICA (RAPPORTO, NON dBi)</source>
        <translation>RX ANTENNA GAIN OVER ISOTROPIC (RATIO, NOT dBi)</translation>
    </message>
</context>
<context>
    <name>TrapDipoleWindow</name>
    <message>
        <source>FREQUENZA PIU&apos; ALTA in MHz</source>
        <translation>HIGHER FREQUENCY in MHz</translation>
    </message>
    <message>
        <source>FREQUENZA PIU&apos; BASSA in MHz</source>
        <translation>LOWER FREQUENCY in MHz</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>  A</source>
        <translation>  A</translation>
    </message>
    <message>
        <source>  B</source>
        <translation>  B</translation>
    </message>
    <message>
        <source>coax</source>
        <translation>coax</translation>
    </message>
    <message>
        <source>punto di alimentazione radiatore</source>
        <translation>radiator feed point</translation>
    </message>
    <message>
        <source>La lunghezza del tratto A è di mt. : 9.999,999</source>
        <translation>Length of section A in m : 9.999,999</translation>
    </message>
    <message>
        <source>La lunghezza totale B è di mt. : 9.999,999</source>
        <translation>Total length B in m : 9.999,999</translation>
    </message>
    <message>
        <source>LA REATTANZA INDUTTIVA E&apos;  99999,9 Ohm</source>
        <translation>THE INDUCTIVE REACTANCE IS  99999,9 Ohm</translation>
    </message>
    <message>
        <source>LA REATTANZA CAPACITIVA E&apos;  99.999,9 Ohm</source>
        <translation>THE CAPACITIVE REACTANCE IS  99.999,9 Ohm</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>costruzione della bobina</source>
        <translation>winding the coil</translation>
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
        <source>LA REATTANZA INDUTTIVA E&apos;  </source>
        <translation>THE INDUCTIVE REACTANCE IS  </translation>
    </message>
    <message>
        <source> Ohm</source>
        <translation> Ohm</translation>
    </message>
    <message>
        <source>LA REATTANZA CAPACITIVA E&apos;  </source>
        <translation>THE CAPACITIVE REACTANCE IS  </translation>
    </message>
    <message>
        <source>La lunghezza del tratto A è di mt. : </source>
        <translation>Length of section A in m : </translation>
    </message>
    <message>
        <source>La lunghezza totale B è di mt. : </source>
        <translation>Total length B in m : </translation>
    </message>
    <message>
        <source>Braccio del dipolo con la trappola</source>
        <translation>Dipole arm with its trap</translation>
    </message>
</context>
<context>
    <name>YagiWindow</name>
    <message>
        <source>IL RIFLETTORE E&apos; LUNGO  </source>
        <translation>THE REFLECTOR IS  </translation>
    </message>
    <message>
        <source>RIFLETTORE</source>
        <translation>REFLECTOR</translation>
    </message>
    <message>
        <source>IL RADIATORE E&apos; LUNGO  </source>
        <translation>THE DRIVEN ELEMENT IS  </translation>
    </message>
    <message>
        <source>RADIATORE</source>
        <translation>DRIVEN EL.</translation>
    </message>
    <message>
        <source>IL DIRETTORE E&apos; LUNGO  </source>
        <translation>THE DIRECTOR IS  </translation>
    </message>
    <message>
        <source>DIRETTORE</source>
        <translation>DIRECTOR</translation>
    </message>
    <message>
        <source>IL 1 DIRETTORE E&apos; LUNGO  </source>
        <translation>DIRECTOR 1 IS  </translation>
    </message>
    <message>
        <source>1 DIRETTORE</source>
        <translation>DIRECTOR 1</translation>
    </message>
    <message>
        <source>IL 2 DIRETTORE E&apos; LUNGO  </source>
        <translation>DIRECTOR 2 IS  </translation>
    </message>
    <message>
        <source>2 DIRETTORE</source>
        <translation>DIRECTOR 2</translation>
    </message>
    <message>
        <source>IL 3 DIRETTORE E&apos; LUNGO  </source>
        <translation>DIRECTOR 3 IS  </translation>
    </message>
    <message>
        <source>3 DIRETTORE</source>
        <translation>DIRECTOR 3</translation>
    </message>
    <message>
        <source>FREQUENZA in MHz</source>
        <translation>FREQUENCY in MHz</translation>
    </message>
    <message>
        <source> cm.</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>GAMMA MATCH</source>
        <translation>GAMMA MATCH</translation>
    </message>
    <message>
        <source>C H I U D I</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Antenna Yagi</source>
        <translation>Yagi antenna</translation>
    </message>
</context>
<context>
    <name>frmfuoco</name>
    <message>
        <source>FUOCO DI UNA PARABOLA CIRCOLARE</source>
        <translation>FOCUS OF A CIRCULAR DISH</translation>
    </message>
    <message>
        <source>DIAMETRO in cm.</source>
        <translation>DIAMETER in cm</translation>
    </message>
    <message>
        <source>PROFONDITA&apos; in cm.</source>
        <translation>DEPTH in cm</translation>
    </message>
    <message>
        <source>FUOCO</source>
        <translation>FOCUS</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>p</source>
        <translation>d</translation>
    </message>
    <message>
        <source>IL PUNTO FOCALE E&apos; A CIRCA 999999999,9 cm.</source>
        <translation>THE FOCAL POINT IS ABOUT 999999999,9 cm</translation>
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
        <source> cm.</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>IL PUNTO FOCALE E&apos; A CIRCA </source>
        <translation>THE FOCAL POINT IS ABOUT </translation>
    </message>
    <message>
        <source>Parabola e il suo fuoco</source>
        <translation>Dish and its focus</translation>
    </message>
</context>
<context>
    <name>frmgammamatch</name>
    <message>
        <source>ADATTATORE A GAMMA MATCH</source>
        <translation>GAMMA MATCH</translation>
    </message>
    <message>
        <source>FREQUENZA in MHz</source>
        <translation>FREQUENCY in MHz</translation>
    </message>
    <message>
        <source>centro radiatore</source>
        <translation>radiator centre</translation>
    </message>
    <message>
        <source>ponticello regolabile</source>
        <translation>sliding strap</translation>
    </message>
    <message>
        <source>isolatore</source>
        <translation>insulator</translation>
    </message>
    <message>
        <source>discesa coax</source>
        <translation>coax feed</translation>
    </message>
    <message>
        <source>STUB</source>
        <translation>GAMMA ROD</translation>
    </message>
    <message>
        <source>IL DIAMETRO DELLO STUB E&apos; 1/2 - 1/4 IL DIAMETRO DEL RADIATORE</source>
        <translation>THE ROD IS 1/2 - 1/4 THE DIAMETER OF THE RADIATOR</translation>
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
        <source>MANCA INPUT</source>
        <translation>MISSING DATA</translation>
    </message>
    <message>
        <source> pF</source>
        <translation> pF</translation>
    </message>
    <message>
        <source>VALORE DI LAMBDA = mt. %1</source>
        <translation>WAVELENGTH = %1 m</translation>
    </message>
    <message>
        <source>CONDENSATORE = pF  %1</source>
        <translation>CAPACITOR = %1 pF</translation>
    </message>
    <message>
        <source>USANDO L&apos;RG 8/213 COME CONDENSATORE LA LUNGHEZZA E&apos; cm. %1</source>
        <translation>AS A CAPACITOR MADE OF RG 8/213 ITS LENGTH IS %1 cm</translation>
    </message>
    <message>
        <source>cm. %1</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>spaziatura cm %1</source>
        <translation>spacing %1 cm</translation>
    </message>
    <message>
        <source>Gamma match</source>
        <translation>Gamma match</translation>
    </message>
</context>
<context>
    <name>frmgpgamma</name>
    <message>
        <source>LO STILO VERTICALE E&apos; LUNGO cm. : </source>
        <translation>LENGTH OF THE VERTICAL RADIATOR, cm : </translation>
    </message>
    <message>
        <source>OGNI RADIALE E&apos; LUNGO cm. : </source>
        <translation>LENGTH OF EACH RADIAL, cm : </translation>
    </message>
    <message>
        <source>IL GAMMA-MATCH E&apos; LUNGO cm. : </source>
        <translation>LENGTH OF THE GAMMA ROD, cm : </translation>
    </message>
    <message>
        <source>IL GAMMA - MATCH E&apos;  DISTANTE cm. : </source>
        <translation>SPACING OF THE GAMMA ROD, cm : </translation>
    </message>
    <message>
        <source>IL CONDENSATORE VARIABILE E &apos; pF : </source>
        <translation>THE VARIABLE CAPACITOR IN pF : </translation>
    </message>
    <message>
        <source>GROUD PLANE CON GAMMA MATCH E BASE A TERRA</source>
        <translation>GROUNDED-BASE GROUND PLANE WITH GAMMA MATCH</translation>
    </message>
    <message>
        <source>FREQUENZA in MHz :</source>
        <translation>FREQUENCY in MHz :</translation>
    </message>
    <message>
        <source>radiatore</source>
        <translation>radiator</translation>
    </message>
    <message>
        <source>ponticello</source>
        <translation>strap</translation>
    </message>
    <message>
        <source>gamma</source>
        <translation>gamma</translation>
    </message>
    <message>
        <source>cond.  variabile</source>
        <translation>variable cap.</translation>
    </message>
    <message>
        <source>radiali</source>
        <translation>radials</translation>
    </message>
    <message>
        <source>massa</source>
        <translation>ground</translation>
    </message>
    <message>
        <source>IL GAMMA E&apos; COSTITUITO DA UN TUBO DI 12 mm   IL VARIABILE PUO&apos; ESSERE REALIZZATO CON CAVO COASSIALE SENZA CALZA INSERITO NEL TUBO PER UNA LUNGHEZZA OPPORTUNA</source>
        <translation>THE GAMMA ROD IS A 12 mm TUBE.   THE VARIABLE CAPACITOR CAN BE A PIECE OF COAX WITHOUT ITS BRAID, SLID INTO THE TUBE AS FAR AS NEEDED</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Ground plane con gamma match</source>
        <translation>Ground plane with gamma match</translation>
    </message>
</context>
<context>
    <name>frmhb9cv</name>
    <message>
        <source>ANTENNA TIPO HB9CV</source>
        <translation>HB9CV ANTENNA</translation>
    </message>
    <message>
        <source>FREQUENZA IN MHz</source>
        <translation>FREQUENCY IN MHz</translation>
    </message>
    <message>
        <source>RIFLETTORE</source>
        <translation>REFLECTOR</translation>
    </message>
    <message>
        <source>RADIATORE</source>
        <translation>DRIVEN EL.</translation>
    </message>
    <message>
        <source>DISTANZA</source>
        <translation>SPACING</translation>
    </message>
    <message>
        <source>PhasingPoint</source>
        <translation>Phasing point</translation>
    </message>
    <message>
        <source>FeedPoint</source>
        <translation>Feed point</translation>
    </message>
    <message>
        <source>FEED</source>
        <translation>FEED</translation>
    </message>
    <message>
        <source>L&apos;ALIMENTAZIONE AVVIENE TRAMITE UN CONDENSATORE LA CUI ESATTA CAPACITA&apos; DIPENDE DA VARI FATTORI PROVARE INIZIALMENTE CON UN VARIABILE PER  IL MIGLIOR ADATTAMENTO. IL VALORE TEORICO E&apos; DI CIRCA:</source>
        <translation>THE FEED IS THROUGH A CAPACITOR WHOSE EXACT VALUE DEPENDS ON SEVERAL FACTORS: START WITH A VARIABLE ONE FOR  THE BEST MATCH. THE THEORETICAL VALUE IS ABOUT:</translation>
    </message>
    <message>
        <source>LA LINEA DI FASE E&apos; STATA REALIZZATA IN MOLTI MODI DIVERSI E LA SUA DISTANZA DAGLI ELEMENTI NON E&apos; CRITICA. IL CONDENSATORE PUO&apos; ESSERE REALIZZATO CON UN PEZZO DI CAVO COASSIALE.</source>
        <translation>THE PHASING LINE HAS BEEN BUILT IN MANY DIFFERENT WAYS AND ITS SPACING FROM THE ELEMENTS IS NOT CRITICAL. THE CAPACITOR CAN BE MADE FROM A PIECE OF COAXIAL CABLE.</translation>
    </message>
    <message>
        <source>SEPARARE I DECIMALI CON IL PUNTO DEL TASTIERINO NUMERICO</source>
        <translation>USE THE KEYPAD&apos;S POINT AS THE DECIMAL SEPARATOR</translation>
    </message>
    <message>
        <source>C H I U D I</source>
        <translation>Close</translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source> pF</source>
        <translation> pF</translation>
    </message>
    <message>
        <source>Antenna HB9CV</source>
        <translation>HB9CV antenna</translation>
    </message>
</context>
<context>
    <name>frmhelpcondensatore</name>
    <message>
        <source>Condensatore d&apos;accoppiamento</source>
        <translation>Coupling capacitor</translation>
    </message>
    <message>
        <source>CONDENS.  DI SINTONIA</source>
        <translation>TUNING  CAPACITOR</translation>
    </message>
    <message>
        <source>CONDENSATORI D&apos;ACCOPPIAMENTO</source>
        <translation>COUPLING CAPACITORS</translation>
    </message>
    <message>
        <source>BALUN 1:1</source>
        <translation>1:1 BALUN</translation>
    </message>
    <message>
        <source>ALIMENTAZIONE 50 Ohm</source>
        <translation>50 Ohm FEED</translation>
    </message>
    <message>
        <source>Il condens. d&apos; accoppiamento è quello previsto nell&apos;ipotesi di accoppiamento della linea coassiale al loop  con il metodo capacitivo</source>
        <translation>The coupling capacitor is the one needed when the coaxial line is coupled to the loop  capacitively</translation>
    </message>
    <message>
        <source>CHIUDI</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Condensatore d&apos;accoppiamento all&apos;antenna</source>
        <translation>Antenna coupling capacitor</translation>
    </message>
</context>
<context>
    <name>frmhentenna</name>
    <message>
        <source>LOOP GIAPPONESE     ANTENNA HEN</source>
        <translation>JAPANESE LOOP     HEN ANTENNA</translation>
    </message>
    <message>
        <source>FREQUENZA IN MHz</source>
        <translation>FREQUENCY IN MHz</translation>
    </message>
    <message>
        <source>larghezza</source>
        <translation>width</translation>
    </message>
    <message>
        <source>altezza</source>
        <translation>height</translation>
    </message>
    <message>
        <source>accordo</source>
        <translation>tuning</translation>
    </message>
    <message>
        <source>ANTENNA SVILUPPATA IN GIAPPONE DI UTILIZZO PREVALENTE IN VHF e UHF</source>
        <translation>AN ANTENNA DEVELOPED IN JAPAN, USED MAINLY ON VHF AND UHF</translation>
    </message>
    <message>
        <source>LA RISONANZA SI REGOLA ALZANDO O ABBASSANDO LA BARRA ORIZZONTALE DI ALIMENTAZIONE: ALZANDOLA LA FREQUENZA SALE, ABBASSANDOLA SCENDE. SI PUO&apos; USARE UN BALUN. IL GUADAGNO E&apos; DI CIRCA 3 dB RISPETTO AL DIPOLO.</source>
        <translation>TUNE IT BY RAISING OR LOWERING THE HORIZONTAL FEED BAR: RAISING IT MOVES THE FREQUENCY UP, LOWERING IT MOVES IT DOWN. A BALUN MAY BE USED. THE GAIN IS ABOUT 3 dB OVER A DIPOLE.</translation>
    </message>
    <message>
        <source>USARE IL PUNTO PER EVENTUALI DECIMALI</source>
        <translation>USE THE POINT FOR ANY DECIMALS</translation>
    </message>
    <message>
        <source>C H I U D I</source>
        <translation>Close</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Antenna HEN</source>
        <translation>HEN antenna</translation>
    </message>
</context>
<context>
    <name>frminfoloop</name>
    <message>
        <source>Informazioni</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>I calcoli si basano sugli articoli dedicati all&apos;argomento pubblicati nel corso degli anni da una rivista per radioamatori.</source>
        <translation>The calculations are based on articles on the subject published over the years by a magazine for radio amateurs.</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Antenna loop magnetica</source>
        <translation>Magnetic loop antenna</translation>
    </message>
</context>
<context>
    <name>frmloop</name>
    <message>
        <source>ANTENNA LOOP DI FORMA </source>
        <translation>LOOP ANTENNA OF </translation>
    </message>
    <message>
        <source> di area mq.: </source>
        <translation> SHAPE, area m²: </translation>
    </message>
    <message>
        <source>STAMPA DEL </source>
        <translation>PRINTED ON </translation>
    </message>
    <message>
        <source>ANTENNE MAGNETICHE A LOOP DI PICCOLA DIMENSIONE</source>
        <translation>SMALL MAGNETIC LOOP ANTENNAS</translation>
    </message>
    <message>
        <source> ANTENNE MAGNETICHE A LOOP   parametri   principali </source>
        <translation> MAGNETIC LOOP ANTENNAS   main   parameters </translation>
    </message>
    <message>
        <source>Forma del loop</source>
        <translation>Loop shape</translation>
    </message>
    <message>
        <source>scegli la forma</source>
        <translation>choose the shape</translation>
    </message>
    <message>
        <source>Circolare</source>
        <translation>Circular</translation>
    </message>
    <message>
        <source>Ottagonale</source>
        <translation>Octagonal</translation>
    </message>
    <message>
        <source>Quadrata</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Inserimento dati</source>
        <translation>Data entry</translation>
    </message>
    <message>
        <source>diametro o lato in cm.</source>
        <translation>diameter or side in cm</translation>
    </message>
    <message>
        <source>diametro in cm.</source>
        <translation>diameter in cm</translation>
    </message>
    <message>
        <source>lato in cm.</source>
        <translation>side in cm</translation>
    </message>
    <message>
        <source>sezione in mm</source>
        <translation>tube diameter in mm</translation>
    </message>
    <message>
        <source>sezione del tubo del loop</source>
        <translation>diameter of the loop&apos;s tube</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>frequenza di lavoro prevista</source>
        <translation>intended operating frequency</translation>
    </message>
    <message>
        <source>potenza in Watt</source>
        <translation>power in watts</translation>
    </message>
    <message>
        <source>massima potenza prevista</source>
        <translation>highest power intended</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>Lunghezza del loop in cm.</source>
        <translation>Loop circumference in cm</translation>
    </message>
    <message>
        <source>Resistenza di radiazione in Ohm</source>
        <translation>Radiation resistance in Ohm</translation>
    </message>
    <message>
        <source>Perdita del conduttore ( rame ) in Ohm</source>
        <translation>Loss resistance ( copper ) in Ohm</translation>
    </message>
    <message>
        <source>Percentuale di efficienza</source>
        <translation>Efficiency in percent</translation>
    </message>
    <message>
        <source>Induttanza del loop in microHenry</source>
        <translation>Loop inductance in µH</translation>
    </message>
    <message>
        <source>Reattanza in ohm     Xl=Xc</source>
        <translation>Reactance in ohm     Xl=Xc</translation>
    </message>
    <message>
        <source>Condensatore di sintonia in pF</source>
        <translation>Tuning capacitor in pF</translation>
    </message>
    <message>
        <source>Condensatore d&apos;accoppiamento pF</source>
        <translation>Coupling capacitor pF</translation>
    </message>
    <message>
        <source>fattore di merito Q</source>
        <translation>Q factor</translation>
    </message>
    <message>
        <source>Banda passante in Khz</source>
        <translation>Bandwidth in kHz</translation>
    </message>
    <message>
        <source>d.d.p.  al condensatore in Volt.</source>
        <translation>Capacitor voltage in V</translation>
    </message>
    <message>
        <source>Efficienza in dB</source>
        <translation>Efficiency in dB</translation>
    </message>
    <message>
        <source>Capacità distribuita del Loop in pF</source>
        <translation>Loop distributed capacitance in pF</translation>
    </message>
    <message>
        <source>lung. in piedi : </source>
        <translation>length in feet : </translation>
    </message>
    <message>
        <source>Sez.in pollici :</source>
        <translation>Diam. in inches :</translation>
    </message>
    <message>
        <source>&amp;CALCOLA</source>
        <translation>&amp;Calculate</translation>
    </message>
    <message>
        <source>I N F O</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Info condens. accoppiamento</source>
        <translation>Info coupling capacitor</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>stampa dei dati ottenuti</source>
        <translation>prints the results</translation>
    </message>
    <message>
        <source>  %</source>
        <translation>  %</translation>
    </message>
    <message>
        <source>  dB</source>
        <translation>  dB</translation>
    </message>
    <message>
        <source>d.d.p. di picco al condensatore in Volt</source>
        <translation>Peak capacitor voltage in V</translation>
    </message>
    <message>
        <source>Antenna loop magnetica</source>
        <translation>Magnetic loop antenna</translation>
    </message>
</context>
<context>
    <name>frmloopquadrato</name>
    <message>
        <source>LOOP QUADRO         DIMENSIONAMENTO</source>
        <translation>QUAD LOOP         DESIGN</translation>
    </message>
    <message>
        <source>FREQUENZA IN MHz</source>
        <translation>FREQUENCY IN MHz</translation>
    </message>
    <message>
        <source>consigliato balun 1:1</source>
        <translation>1:1 balun advised</translation>
    </message>
    <message>
        <source>adattatore coax</source>
        <translation>matching section</translation>
    </message>
    <message>
        <source>IL PERIMETRO E&apos; DI 99.999.999,999 mt</source>
        <translation>THE PERIMETER IS 99.999.999,999 m</translation>
    </message>
    <message>
        <source>OCCORRE ADATTARE L&apos;IMPEDENZA DI 50 OHM DEL CAVO CON QUELLA DEL PUNTO DI ALIMENTAZIONE CHE E&apos;  CIRCA 110 - 140 OHM, UTILIZZANDO UNO SPEZZONE DI CAVO A UN QUARTO D&apos;ONDA A 75 OHM, SE IL FATTORE DI VELOCITA&apos; E&apos; 0.66 LA SUA LUNGHEZZA E&apos; PARI A METRI:</source>
        <translation>THE 50 OHM CABLE MUST BE MATCHED TO THE FEED POINT, WHICH IS ABOUT 110 - 140 OHM, WITH A QUARTER-WAVE SECTION OF 75 OHM CABLE. WITH A VELOCITY FACTOR OF 0.66 ITS LENGTH IN METRES IS:</translation>
    </message>
    <message>
        <source>SE IL FATTORE DI VELOCITA&apos;  E&apos;  0.8 LA LUNGHEZZA E&apos;  PARI A METRI :</source>
        <translation>WITH A VELOCITY FACTOR OF 0.8 THE LENGTH IN METRES IS :</translation>
    </message>
    <message>
        <source>PUO&apos; ESSERE UTILIZZATO ANCHE UN ADATTATORE A GAMMA MATCH</source>
        <translation>A GAMMA MATCH CAN ALSO BE USED</translation>
    </message>
    <message>
        <source>ADATTATORI</source>
        <translation>MATCHING</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source> mt</source>
        <translation> m</translation>
    </message>
    <message>
        <source>IL PERIMETRO E&apos; DI </source>
        <translation>THE PERIMETER IS </translation>
    </message>
    <message>
        <source>Loop quadrato</source>
        <translation>Square loop</translation>
    </message>
</context>
<context>
    <name>frmlooprettangolare</name>
    <message>
        <source>ANTENNA  LOOP RETTANGOLARE MONOBANDA</source>
        <translation>MONOBAND  RECTANGULAR LOOP ANTENNA</translation>
    </message>
    <message>
        <source> FATTORE DI VELOCITA&apos; DEL CAVO ADATTATORE</source>
        <translation> VELOCITY FACTOR OF THE MATCHING CABLE</translation>
    </message>
    <message>
        <source>FATTORE DI VELOCITA&apos; = 0.66</source>
        <translation>VELOCITY FACTOR = 0.66</translation>
    </message>
    <message>
        <source>FATTORE DI VELOCITA&apos; = 0.8</source>
        <translation>VELOCITY FACTOR = 0.8</translation>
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
        <source>ADATTAMENTO</source>
        <translation>MATCHING</translation>
    </message>
    <message>
        <source>LA POLARIZZAZIONE E&apos;  ORIZZONTALE</source>
        <translation>THE POLARISATION IS  HORIZONTAL</translation>
    </message>
    <message>
        <source>CAVO 75 OHM</source>
        <translation>75 OHM CABLE</translation>
    </message>
    <message>
        <source>CAVO 50 OHM AL RxTx</source>
        <translation>50 OHM CABLE TO RIG</translation>
    </message>
    <message>
        <source>L&apos;IMPEDENZA REALE DIPENDE DALLE DIMENSIONI, DAI MATERIALI E DALL&apos;ALTEZZA DAL SUOLO. IN FASE DI TARATURA SI INTERVIENE SUL RETTANGOLO, SOPRATTUTTO SUI LATI CORTI. E&apos; UTILE UN BALUN 1:1 NEL PUNTO DI ALIMENTAZIONE.</source>
        <translation>THE ACTUAL IMPEDANCE DEPENDS ON THE SIZE, THE MATERIALS AND THE HEIGHT ABOVE GROUND. TUNE IT BY ADJUSTING THE RECTANGLE, MAINLY ITS SHORT SIDES. A 1:1 BALUN AT THE FEED POINT HELPS.</translation>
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
        <source>Loop rettangolare</source>
        <translation>Rectangular loop</translation>
    </message>
</context>
<context>
    <name>frmlungharmonica</name>
    <message>
        <source>1/4 lambda</source>
        <translation>1/4 wave</translation>
    </message>
    <message>
        <source>LUNGHEZZA DI UNA ANTENNA IN ARMONICA</source>
        <translation>LENGTH OF A HARMONIC ANTENNA</translation>
    </message>
    <message>
        <source>FREQUENZA IN MHz</source>
        <translation>FREQUENCY IN MHz</translation>
    </message>
    <message>
        <source>NUMERO DI MEZZE ONDE</source>
        <translation>NUMBER OF HALF WAVES</translation>
    </message>
    <message>
        <source>UN&apos; ANTENNA IN ARMONICA E&apos;  SEMPRE UN PO&apos;  PIU&apos; LUNGA DEL CORRISPONDENTE NUMERO DI MEZZE ONDE CHE LA COMPONGONO. L&apos; ALIMENTAZIONE DEVE AVVENIRE AD 1/4 LAMBDA</source>
        <translation>A HARMONIC ANTENNA IS ALWAYS A LITTLE LONGER THAN THE NUMBER OF HALF WAVES IT IS MADE OF. FEED IT 1/4 WAVE FROM ONE END</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>L&apos;ANTENNA E&apos; LUNGA  </source>
        <translation>ANTENNA LENGTH  </translation>
    </message>
    <message>
        <source> METRI</source>
        <translation> METRES</translation>
    </message>
    <message>
        <source>Antenna in armonica</source>
        <translation>Antenna on a harmonic</translation>
    </message>
</context>
<context>
    <name>frmmultigammaott</name>
    <message>
        <source>ANTENNA MULTIGAMMA TRAPPOLATA   -   CALCOLO AUTOMATICO DI INDUTTANZA E CAPACITA&apos;</source>
        <translation>MULTIBAND TRAP ANTENNA   -   AUTOMATIC INDUCTANCE AND CAPACITANCE</translation>
    </message>
    <message>
        <source>CON IL SEMPLICE INSERIMENTO DELLE FREQUENZE IL PROGRAMMA CALCOLA I VALORI OTTIMALI DI CAPACITA&apos;  E INDUTTANZA</source>
        <translation>FROM THE FREQUENCIES ALONE THE PROGRAM WORKS OUT THE BEST VALUES OF CAPACITANCE  AND INDUCTANCE</translation>
    </message>
    <message>
        <source>QUESTA SCELTA DEL MENU CALCOLA AUTOMATICAMENTE I VALORI OTTIMIZZATI DI INDUTTANZA E CAPACITA&apos;; PER CALCOLARE CON VALORI ARBITRARI UTILIZZARE L&apos;OPZIONE &quot;DIPOLO MULTIGAMMA&quot;</source>
        <translation>THIS MENU CHOICE WORKS OUT THE BEST VALUES OF INDUCTANCE AND CAPACITANCE BY ITSELF; TO CALCULATE WITH VALUES OF YOUR OWN USE THE &quot;MULTIBAND DIPOLE&quot; CHOICE</translation>
    </message>
    <message>
        <source>PER UN RENDIMENTO OTTIMALE DELLA TRAPPOLA LE REATTANZE CAPACITIVE E INDUTTIVE DEVONO AVERE VALORI COMPRESI TRA 200 e 300 Ohm</source>
        <translation>FOR THE BEST TRAP PERFORMANCE THE CAPACITIVE AND INDUCTIVE REACTANCES MUST BE BETWEEN 200 AND 300 Ohm</translation>
    </message>
    <message>
        <source>La lunghezza reale dipende dal tipo di costruzione (filo o tubo) e dal tipo di trappola usata (classica, toroidale, in cavo ) in quanto differenti sono le reattanze induttive che, sommandosi alla reattanza propria del radiatore, determinano sempre una variazone IN MENO rispetto la lunghezza teorica</source>
        <translation>The actual length depends on how the antenna is built (wire or tube) and on the trap used (classic, toroidal, coax ), since their inductive reactances differ and, added to the radiator&apos;s own reactance, always make it SHORTER than the theoretical length</translation>
    </message>
    <message>
        <source>LA CAPACITA&apos;  E&apos;  pF  %1</source>
        <translation>THE CAPACITANCE IS %1 pF</translation>
    </message>
    <message>
        <source>L&apos; INDUTTANZA  E&apos;  µH %1</source>
        <translation>THE INDUCTANCE IS %1 µH</translation>
    </message>
</context>
<context>
    <name>frmondadiretta</name>
    <message>
        <source>LA POSSIBILE DISTANZA E&apos; DI KM: </source>
        <translation>THE POSSIBLE RANGE IN km IS: </translation>
    </message>
    <message>
        <source>DISTANZA DI COLLEGAMENTO PER ONDA DIRETTA</source>
        <translation>LINE-OF-SIGHT RANGE</translation>
    </message>
    <message>
        <source>DALL&apos; ALTEZZA DELL&apos; ANTENNA SUL LIVELLO DEL MARE SI CALCOLA LA DISTANZA TEORICA DI COLLEGAMENTO PER ONDA DIRETTA IN VHF E UHF</source>
        <translation>FROM THE ANTENNA&apos;S HEIGHT ABOVE SEA LEVEL, THE THEORETICAL LINE-OF-SIGHT RANGE ON VHF AND UHF</translation>
    </message>
    <message>
        <source>ALTEZZA IN MT. SUL LIVELLO DEL MARE</source>
        <translation>HEIGHT IN M ABOVE SEA LEVEL</translation>
    </message>
    <message>
        <source>C H I U D I</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>MANCA DATO</source>
        <translation>MISSING DATA</translation>
    </message>
    <message>
        <source>ALTEZZA ECCESSIVA</source>
        <translation>HEIGHT TOO GREAT</translation>
    </message>
</context>
<context>
    <name>frmparaboliche</name>
    <message>
        <source>GUADAGNO E ANGOLO DI ANTENNE PARABOLICHE</source>
        <translation>GAIN AND BEAMWIDTH OF DISH ANTENNAS</translation>
    </message>
    <message>
        <source>IL GUADAGNO DI UNA ANTENNA PARABOLICA E&apos;  DIRETTAMENTE PROPORZIONALE ALLE DIMENSIONI E ALLA FREQUENZA DI LAVORO</source>
        <translation>THE GAIN OF A DISH ANTENNA GROWS  WITH ITS SIZE AND WITH THE OPERATING FREQUENCY</translation>
    </message>
    <message>
        <source>FREQUENZA in MHz :</source>
        <translation>FREQUENCY in MHz :</translation>
    </message>
    <message>
        <source>DIAMETRO in metri :</source>
        <translation>DIAMETER in metres :</translation>
    </message>
    <message>
        <source>IL GUADAGNO DELLA PARABOLA E&apos;  999,99 dB</source>
        <translation>THE GAIN OF THE DISH IS  999,99 dB</translation>
    </message>
    <message>
        <source>L&apos;ANGOLO D&apos;IRRADIAZIONE E&apos;  99.999,9 GRADI</source>
        <translation>THE BEAMWIDTH IS  99.999,9 DEGREES</translation>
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
        <source>FREQUENZA TROPPO BASSA</source>
        <translation>FREQUENCY TOO LOW</translation>
    </message>
    <message>
        <source>AVVERTIMENTO</source>
        <translation>WARNING</translation>
    </message>
    <message>
        <source>IL GUADAGNO DELLA PARABOLA E&apos;  </source>
        <translation>THE GAIN OF THE DISH IS  </translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>L&apos;ANGOLO D&apos;IRRADIAZIONE E&apos;  </source>
        <translation>THE BEAMWIDTH IS  </translation>
    </message>
    <message>
        <source> GRADI</source>
        <translation> DEGREES</translation>
    </message>
</context>
<context>
    <name>frmquad2elementi</name>
    <message>
        <source>ANTENNA QUAD A DUE ELEMENTI</source>
        <translation>TWO-ELEMENT QUAD ANTENNA</translation>
    </message>
    <message>
        <source>FREQUENZA IN MHz</source>
        <translation>FREQUENCY IN MHz</translation>
    </message>
    <message>
        <source>LATO</source>
        <translation>SIDE</translation>
    </message>
    <message>
        <source>SPAZIATURA</source>
        <translation>SPACING</translation>
    </message>
    <message>
        <source>RADIATORE</source>
        <translation>DRIVEN EL.</translation>
    </message>
    <message>
        <source>RIFLETTORE</source>
        <translation>REFLECTOR</translation>
    </message>
    <message>
        <source>GAMMA</source>
        <translation>GAMMA</translation>
    </message>
    <message>
        <source>COAX</source>
        <translation>COAX</translation>
    </message>
    <message>
        <source> COSTRUZIONE GAMMA  MATCH </source>
        <translation> BUILDING THE GAMMA  MATCH </translation>
    </message>
    <message>
        <source>IL DIAMETRO DEL GAMMA E&apos; 1/2 - 1/4 IL DIAMETRO DEL RADIATORE</source>
        <translation>THE GAMMA ROD IS 1/2 - 1/4 THE DIAMETER OF THE RADIATOR</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source> mt</source>
        <translation> m</translation>
    </message>
    <message>
        <source>OCCORRE PREVEDERE L&apos;USO DI UNO STUB NEL RIFLETTORE DI CIRCA </source>
        <translation>PLAN FOR A STUB IN THE REFLECTOR OF ABOUT </translation>
    </message>
    <message>
        <source> cm PER OTTIMIZZARE IL RAPPORTO A/R</source>
        <translation> cm TO OPTIMISE THE F/B RATIO</translation>
    </message>
    <message>
        <source>LA LUNGHEZZA DEL GAMMA E&apos; cm. %1</source>
        <translation>THE GAMMA ROD LENGTH IS %1 cm</translation>
    </message>
    <message>
        <source>LA DISTANZA DEL GAMMA E&apos; cm %1</source>
        <translation>THE GAMMA ROD SPACING IS %1 cm</translation>
    </message>
    <message>
        <source>OCCORRE UNA CAPACITA&apos; DI CIRCA pF  %1</source>
        <translation>THE CAPACITANCE NEEDED IS ABOUT %1 pF</translation>
    </message>
    <message>
        <source>USANDO IL CAVO RG 8 - 213 COME CONDENSATORE LA LUNGHEZZA E&apos; CIRCA cm. %1</source>
        <translation>AS A CAPACITOR MADE OF RG 8 - 213 CABLE ITS LENGTH IS ABOUT %1 cm</translation>
    </message>
    <message>
        <source>Antenna quad a due elementi</source>
        <translation>Two-element quad antenna</translation>
    </message>
    <message>
        <source>OCCORRE PREVEDERE L&apos;USO DI UNO STUB NEL RIFLETTORE DI CIRCA 32.767 cm PER OTTIMIZZARE IL RAPPORTO A/R</source>
        <translation>PLAN FOR A STUB IN THE REFLECTOR OF ABOUT 32,767 cm TO OPTIMISE THE F/B RATIO</translation>
    </message>
</context>
<context>
    <name>frmradianti</name>
    <message>
        <source>GRADI : </source>
        <translation>DEGREES : </translation>
    </message>
    <message>
        <source>RADIANTI : </source>
        <translation>RADIANS : </translation>
    </message>
    <message>
        <source> CORRISPONDENTI A RADIANTI : </source>
        <translation> EQUAL TO RADIANS : </translation>
    </message>
    <message>
        <source> CORRISPONDENTI A GRADI : </source>
        <translation> EQUAL TO DEGREES : </translation>
    </message>
    <message>
        <source>TRASFORMAZIONE DA GRADI IN RADIANTI E DA RADIANTI A GRADI</source>
        <translation>DEGREES TO RADIANS AND RADIANS TO DEGREES</translation>
    </message>
    <message>
        <source> Opzioni </source>
        <translation> Options </translation>
    </message>
    <message>
        <source>DA GRADI A RADIANTI</source>
        <translation>DEGREES TO RADIANS</translation>
    </message>
    <message>
        <source>DA RADIANTI A GRADI</source>
        <translation>RADIANS TO DEGREES</translation>
    </message>
    <message>
        <source>DA 0 A 180 GRADI   E  DA 0 A 3,14159 RADIANTI</source>
        <translation>FROM 0 TO 180 DEGREES   AND  FROM 0 TO 3.14159 RADIANS</translation>
    </message>
    <message>
        <source>PER SEPARARE I DECIMALI USARE IL PUNTO</source>
        <translation>USE THE POINT TO SEPARATE THE DECIMALS</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>GRADI DA :  0 a  180</source>
        <translation>DEGREES FROM :  0 to  180</translation>
    </message>
    <message>
        <source>RADIANTI DA :  0 a  3,1415</source>
        <translation>RADIANS FROM :  0 to  3.1415</translation>
    </message>
</context>
<context>
    <name>frmresradiazione</name>
    <message>
        <source>RESISTENZA DI RADIAZIONE APPROSSIMATIVA DI UN DIPOLO PIU&apos; CORTO DI 1/2 LAMBDA</source>
        <translation>APPROXIMATE RADIATION RESISTANCE OF A DIPOLE SHORTER THAN 1/2 WAVE</translation>
    </message>
    <message>
        <source>LUNGHEZZA DEL DIPOLO in mt.  :</source>
        <translation>LENGTH OF THE DIPOLE in m  :</translation>
    </message>
    <message>
        <source>max 1/4 lambda</source>
        <translation>max 1/4 wave</translation>
    </message>
    <message>
        <source>Dipolo corto</source>
        <translation>Short dipole</translation>
    </message>
    <message>
        <source> mt</source>
        <translation> m</translation>
    </message>
</context>
<context>
    <name>frmresradiazionestilo</name>
    <message>
        <source>RESISTENZA DI RADIAZIONE APPROSSIMATA DI UNO STILO </source>
        <translation>APPROXIMATE RADIATION RESISTANCE OF A WHIP </translation>
    </message>
    <message>
        <source>LUNGHEZZA DELLO STILO in mt.  :</source>
        <translation>LENGTH OF THE WHIP in m  :</translation>
    </message>
    <message>
        <source>FINO AD UN MASSIMO DI 1/4 LAMBDA</source>
        <translation>UP TO 1/4 WAVE AT MOST</translation>
    </message>
    <message>
        <source>FINO A 1/4 LAMBDA</source>
        <translation>UP TO 1/4 WAVE</translation>
    </message>
    <message>
        <source> mt</source>
        <translation> m</translation>
    </message>
    <message>
        <source>Stilo corto</source>
        <translation>Short whip</translation>
    </message>
</context>
<context>
    <name>frmreteadattamento</name>
    <message>
        <source>RETE DI ADATTAMENTO PER ANTENNE PIU&apos; CORTE DI 1/4 LAMBDA</source>
        <translation>MATCHING NETWORK FOR ANTENNAS SHORTER THAN 1/4 WAVE</translation>
    </message>
    <message>
        <source>FREQUENZA IN MHz</source>
        <translation>FREQUENCY IN MHz</translation>
    </message>
    <message>
        <source>COMPONENTE RESISTIVA IN OHM</source>
        <translation>RESISTIVE PART IN OHM</translation>
    </message>
    <message>
        <source>COMPONENTE REATTIVA IN OHM (si può tralasciare il segno meno)</source>
        <translation>REACTIVE PART IN OHM (the minus sign may be left out)</translation>
    </message>
    <message>
        <source>R &lt; 50 OHM      X &lt; ZERO</source>
        <translation>R &lt; 50 OHM      X &lt; ZERO</translation>
    </message>
    <message>
        <source>al tx 50 Ohm</source>
        <translation>to 50 Ohm tx</translation>
    </message>
    <message>
        <source>LA REATTANZA SERIE COMPLESSIVA E&apos;+/- %1 OHM PARI A µHENRY %2</source>
        <translation>THE TOTAL SERIES REACTANCE IS +/- %1 OHM, THAT IS µH %2</translation>
    </message>
    <message>
        <source>LA REATTANZA PARALLELO E&apos;+/- %1 OHM PARI A  pF %2</source>
        <translation>THE SHUNT REACTANCE IS +/- %1 OHM, THAT IS  pF %2</translation>
    </message>
    <message>
        <source>UN&apos;ANTENNA TROPPO CORTA PER RISUONARE PRESENTA UNA REATTANZA CAPACITIVA: NOTE LA SUA COMPONENTE RESISTIVA E QUELLA REATTIVA SI CALCOLA LA RETE AD L CHE LA ADATTA AI 50 OHM DEL CAVO</source>
        <translation>AN ANTENNA TOO SHORT TO RESONATE SHOWS A CAPACITIVE REACTANCE: FROM ITS RESISTIVE AND REACTIVE PARTS THE L NETWORK THAT MATCHES IT TO THE 50 OHM CABLE IS WORKED OUT</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>COSTR.BOBINE</source>
        <translation>COIL WINDING</translation>
    </message>
    <message>
        <source>C H I U D I</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>DATI ERRATI O MANCANTI</source>
        <translation>WRONG OR MISSING DATA</translation>
    </message>
    <message>
        <source>MAX RESISTENZA 49 OHM</source>
        <translation>MAX RESISTANCE 49 OHM</translation>
    </message>
    <message>
        <source>µH  </source>
        <translation>µH  </translation>
    </message>
    <message>
        <source>pF  </source>
        <translation>pF  </translation>
    </message>
    <message>
        <source>Rete di adattamento alla base</source>
        <translation>Base matching network</translation>
    </message>
</context>
<context>
    <name>frmridimensiona</name>
    <message>
        <source>RIDIMENSIONAMENTO ANTENNA</source>
        <translation>RESIZING AN ANTENNA</translation>
    </message>
    <message>
        <source> Tipo di antenna </source>
        <translation> Antenna type </translation>
    </message>
    <message>
        <source>DIPOLO 1/2  LAMBDA</source>
        <translation>1/2  WAVE DIPOLE</translation>
    </message>
    <message>
        <source>DIPOLO CARICATO</source>
        <translation>LOADED DIPOLE</translation>
    </message>
    <message>
        <source>VERTICALE CARICATA</source>
        <translation>LOADED VERTICAL</translation>
    </message>
    <message>
        <source>LUNGHEZZA ATTUALE DEL RADIATORE in mt. :</source>
        <translation>PRESENT LENGTH OF THE RADIATOR in m :</translation>
    </message>
    <message>
        <source>FREQUENZA DI RISONANZA RILEVATA in MHz :</source>
        <translation>MEASURED RESONANT FREQUENCY in MHz :</translation>
    </message>
    <message>
        <source>FREQ.  DI RISONANZA DA OTTENERE in MHz :</source>
        <translation>WANTED RESONANT FREQUENCY in MHz :</translation>
    </message>
    <message>
        <source>QUANDO UN&apos;ANTENNA GIA&apos; COSTRUITA RISUONA SU UNA FREQUENZA DIVERSA DA QUELLA VOLUTA, DALLE DUE FREQUENZE E DALLA SUA LUNGHEZZA SI CALCOLA DI QUANTO ALLUNGARLA O ACCORCIARLA</source>
        <translation>WHEN A FINISHED ANTENNA RESONATES ON ANOTHER FREQUENCY THAN THE ONE WANTED, ITS LENGTH AND THE TWO FREQUENCIES TELL HOW MUCH TO LENGTHEN OR SHORTEN IT</translation>
    </message>
    <message>
        <source> LA DIMENSIONE DEL RADIATORE DOVREBBE ESSERE DI mt. : 99999,99</source>
        <translation> NEW RADIATOR LENGTH IN m : 99999,99</translation>
    </message>
    <message>
        <source> OCCORRE ACCORCIARE di cm. : 9999999</source>
        <translation> SHORTEN IT BY cm : 9999999</translation>
    </message>
    <message>
        <source> LA DIMENSIONE E&apos; GIA&apos; CORRETTA </source>
        <translation> THE LENGTH IS ALREADY RIGHT </translation>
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
        <source>PIU&apos; LUNGA 1/2 LAMBDA</source>
        <translation>LONGER THAN 1/2 WAVE</translation>
    </message>
    <message>
        <source>PIU&apos; LUNGA 1/4 LAMBDA</source>
        <translation>LONGER THAN 1/4 WAVE</translation>
    </message>
    <message>
        <source> LA DIMENSIONE DEL RADIATORE DOVREBBE ESSERE DI mt. : </source>
        <translation> NEW RADIATOR LENGTH IN m : </translation>
    </message>
    <message>
        <source> OCCORRE ALLUNGARE di cm. : </source>
        <translation> LENGTHEN IT BY cm : </translation>
    </message>
    <message>
        <source> OCCORRE ACCORCIARE di cm. : </source>
        <translation> SHORTEN IT BY cm : </translation>
    </message>
</context>
<context>
    <name>frmsegnalidipolo</name>
    <message>
        <source>INTESITA&apos; DEI SEGNALI D&apos;ANTENNA</source>
        <translation>ANTENNA SIGNAL STRENGTH</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>FLUSSO TEORICO DI POTENZA IRRADIATO DA UN DIPOLO A 1/2 ONDA AD UNA DATA DISTANZA</source>
        <translation>THEORETICAL POWER FLUX RADIATED BY A 1/2 WAVE DIPOLE AT A GIVEN DISTANCE</translation>
    </message>
    <message>
        <source>ENTRAMBE LE STAZIONI USANO DIPOLI A 1/2 ONDA; NON SI TIENE CONTO DELLE VARIAZIONI DI PROPAGAZIONE</source>
        <translation>BOTH STATIONS USE 1/2 WAVE DIPOLES; CHANGES IN PROPAGATION ARE NOT ACCOUNTED FOR</translation>
    </message>
    <message>
        <source>POTENZA GENERATA NEL DIPOLO RICEVENTE : </source>
        <translation>POWER IN THE RECEIVING DIPOLE : </translation>
    </message>
    <message>
        <source>TENSIONE NEL DIPOLO RICEVENTE : </source>
        <translation>VOLTAGE IN THE RECEIVING DIPOLE : </translation>
    </message>
</context>
<context>
    <name>frmsegnaligenerica</name>
    <message>
        <source>INTENSITA&apos;  DEI SEGNALI D&apos; ANTENNA</source>
        <translation>ANTENNA  SIGNAL STRENGTH</translation>
    </message>
    <message>
        <source>C H I U D I</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>SENZA TENERE CONTO DELLE VARIAZIONI DI PROPAGAZIONE</source>
        <translation>CHANGES IN PROPAGATION ARE NOT ACCOUNTED FOR</translation>
    </message>
    <message>
        <source>POTENZA GENERATA NELL&apos;ANTENNA RICEVENTE : </source>
        <translation>POWER IN THE RECEIVING ANTENNA : </translation>
    </message>
    <message>
        <source>TENSIONE NELL&apos;ANTENNA RICEVENTE : </source>
        <translation>VOLTAGE IN THE RECEIVING ANTENNA : </translation>
    </message>
</context>
<context>
    <name>frmtrappolalineare</name>
    <message>
        <source>ANTENNA CON TRAPPOLA AD ELEMENTI LINEARI</source>
        <translation>ANTENNA WITH A LINEAR TRAP</translation>
    </message>
    <message>
        <source>FREQUENZA  PIU&apos;  ALTA in MHz</source>
        <translation>HIGHER  FREQUENCY in MHz</translation>
    </message>
    <message>
        <source>FREQUENZA PIU&apos;  BASSA IN MHz</source>
        <translation>LOWER FREQUENCY IN MHz</translation>
    </message>
    <message>
        <source>PRIMO TRATTO</source>
        <translation>FIRST SECTION</translation>
    </message>
    <message>
        <source>SECONDO TRATTO</source>
        <translation>SECOND SECTION</translation>
    </message>
    <message>
        <source>TRAPPOLA</source>
        <translation>TRAP</translation>
    </message>
    <message>
        <source>5 cm.</source>
        <translation>5 cm</translation>
    </message>
    <message>
        <source>LA DISTANZA DAL RADIATORE E&apos;  50 mm.   -  LA SEZIONE DELL&apos; ELEMENTO LINEARE E&apos; 2-3 mm-  IL CONDENSATORE  DI TIPO COASSIALE DOVE DEVE POTER SCORRERE PER LA TARATURA</source>
        <translation>THE SPACING FROM THE RADIATOR IS  50 mm   -  THE LINEAR ELEMENT IS 2-3 mm THICK -  THE CAPACITOR IS COAXIAL, AND MUST BE ABLE TO SLIDE FOR TUNING</translation>
    </message>
    <message>
        <source>LE RISULTANZE SONO DA INTENDERSI INDICATIVE</source>
        <translation>THE RESULTS ARE A GUIDE ONLY</translation>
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
        <source> cm.</source>
        <translation> cm</translation>
    </message>
    <message>
        <source> mt.</source>
        <translation> m</translation>
    </message>
    <message>
        <source>IL PRIMO TRATTO E&apos; LUNGO CIRCA mt.  %1</source>
        <translation>THE FIRST SECTION IS ABOUT %1 m</translation>
    </message>
    <message>
        <source>IL SECONDO TRATTO E&apos; LUNGO CIRCA mt.  %1</source>
        <translation>THE SECOND SECTION IS ABOUT %1 m</translation>
    </message>
    <message>
        <source>LA TRAPPOLA E&apos;  LUNGA CIRCA cm.  %1</source>
        <translation>THE TRAP IS ABOUT %1 cm</translation>
    </message>
    <message>
        <source>LA CAPACITA&apos;  COASSIALE E&apos; CIRCA pF %1</source>
        <translation>THE COAXIAL CAPACITOR IS ABOUT %1 pF</translation>
    </message>
    <message>
        <source>Braccio con la trappola a elementi lineari</source>
        <translation>Arm with its linear-element trap</translation>
    </message>
</context>
<context>
    <name>frmtrappolata</name>
    <message>
        <source>ANTENNE ACCORCIATE - VALORE DELL&apos; INDUTTANZA IN RAPPORTO ALLE DIMENSIONI</source>
        <translation>SHORTENED ANTENNAS - LOADING COIL INDUCTANCE FROM THE SIZE</translation>
    </message>
    <message>
        <source>LUNGHEZZA TOTALE A DISPOSIZIONE in mt. (B)</source>
        <translation>TOTAL LENGTH AVAILABLE in m (B)</translation>
    </message>
    <message>
        <source>DISTANZA DELLA BOBINA DAL CENTRO in mt. (A)</source>
        <translation>DISTANCE OF THE COIL FROM THE CENTRE in m (A)</translation>
    </message>
    <message>
        <source>DIAMETRO DEL CONDUTTORE in mm. (d)</source>
        <translation>DIAMETER OF THE CONDUCTOR in mm (d)</translation>
    </message>
    <message>
        <source>FREQUENZA in MHz</source>
        <translation>FREQUENCY in MHz</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>  B</source>
        <translation>  B</translation>
    </message>
    <message>
        <source>  A</source>
        <translation>  A</translation>
    </message>
    <message>
        <source>= d</source>
        <translation>= d</translation>
    </message>
    <message>
        <source>discesa coax</source>
        <translation>coax feed</translation>
    </message>
    <message>
        <source>L&apos;INDUTTANZA DELLA BOBINA E&apos; micro HENRY : 9999,999</source>
        <translation>THE COIL&apos;S INDUCTANCE IN µH IS : 9999,999</translation>
    </message>
    <message>
        <source>separare i decimali con il punto del tastierino numerico</source>
        <translation>use the keypad&apos;s point as the decimal separator</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>COSTRUZIONE BOBINE</source>
        <translation>COIL WINDING</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>RADIATORE PIU&apos; LUNGO DI 1/2 LAMBDA</source>
        <translation>RADIATOR LONGER THAN 1/2 WAVE</translation>
    </message>
    <message>
        <source>DISTANZA ECCESSIVA</source>
        <translation>DISTANCE TOO GREAT</translation>
    </message>
    <message>
        <source>L&apos;INDUTTANZA DELLA BOBINA E&apos; micro HENRY : </source>
        <translation>THE COIL&apos;S INDUCTANCE IN µH IS : </translation>
    </message>
    <message>
        <source>Dipolo accorciato</source>
        <translation>Shortened dipole</translation>
    </message>
</context>
<context>
    <name>frmvertaccorciata</name>
    <message>
        <source>dist.</source>
        <translation>dist.</translation>
    </message>
    <message>
        <source>lung.</source>
        <translation>length</translation>
    </message>
    <message>
        <source>ANTENNA VERTICALE ACCORCIATA</source>
        <translation>SHORTENED VERTICAL ANTENNA</translation>
    </message>
    <message>
        <source>CALCOLO INDUTTANZA DELLA BOBINA IN ARIA</source>
        <translation>INDUCTANCE OF THE AIR-WOUND LOADING COIL</translation>
    </message>
    <message>
        <source>LUNGHEZZA TOTALE RADIATORE in mt.</source>
        <translation>TOTAL RADIATOR LENGTH in m</translation>
    </message>
    <message>
        <source>DISTANZA BOBINA DALLA BASE in mt.</source>
        <translation>COIL HEIGHT ABOVE THE BASE in m</translation>
    </message>
    <message>
        <source>DIAMETRO DEL RADIATORE in mm</source>
        <translation>RADIATOR DIAMETER in mm</translation>
    </message>
    <message>
        <source>FREQUENZA  in MHz</source>
        <translation>FREQUENCY  in MHz</translation>
    </message>
    <message>
        <source>non in scala</source>
        <translation>not to scale</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>LUNGHEZZA ANTENNA IN GRADI  :  999,99</source>
        <translation>ANTENNA LENGTH IN DEGREES  :  999,99</translation>
    </message>
    <message>
        <source>SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO</source>
        <translation>SEPARATE ANY DECIMALS WITH THE POINT</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>COSTRUZIONE BOBINA</source>
        <translation>COIL WINDING</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>RADIATORE PIU&apos; LUNGO DI 1/2 LAMBDA</source>
        <translation>RADIATOR LONGER THAN 1/2 WAVE</translation>
    </message>
    <message>
        <source>DISTANZA ECCESSIVA</source>
        <translation>DISTANCE TOO GREAT</translation>
    </message>
    <message>
        <source>LUNGHEZZA ANTENNA IN GRADI  :  </source>
        <translation>ANTENNA LENGTH IN DEGREES  :  </translation>
    </message>
    <message>
        <source> mt</source>
        <translation> m</translation>
    </message>
    <message>
        <source>INDUTTANZA in micro HENRY : %1</source>
        <translation>INDUCTANCE : %1 µH</translation>
    </message>
    <message>
        <source>RESISTENZA DI RADIAZIONE CIRCA ohm = %1</source>
        <translation>RADIATION RESISTANCE ABOUT %1 Ω</translation>
    </message>
    <message>
        <source>radiali mt %1</source>
        <translation>radials %1 m</translation>
    </message>
    <message>
        <source>Antenna verticale accorciata</source>
        <translation>Shortened vertical antenna</translation>
    </message>
    <message>
        <source> µH</source>
        <translation> µH</translation>
    </message>
</context>
<context>
    <name>frmyagi3</name>
    <message>
        <source>YAGI  3 ELEMENTI    DA  27 A 50 MHz         guadagno 6 - 7 dB rispetto al dipolo</source>
        <translation>3-ELEMENT  YAGI    FROM  27 TO 50 MHz         gain 6 - 7 dBd</translation>
    </message>
    <message>
        <source>TUTTI GLI ELEMENTI SONO COLLEGATI A MASSA AL CENTRO. LE SPAZIATURE USATE SONO DI 0,2 E 0,1 LAMBDA. L&apos;IMPEDENZA E&apos; DI CIRCA 15 OHM, PERCIO&apos; OCCORRE UN ADATTATORE GAMMA MATCH. PER ALIMENTARE L&apos;ANTENNA CON UN BALUN 4:1 E UN HAIRPIN IL RADIATORE DEVE ESSERE FORMATO DA DUE MEZZI ELEMENTI ISOLATI DAL BOOM E LEGGERMENTE ACCORCIATI.</source>
        <translation>ALL THE ELEMENTS ARE GROUNDED AT THEIR CENTRE. THE SPACINGS ARE 0.2 AND 0.1 WAVELENGTH. THE IMPEDANCE IS ABOUT 15 OHM, SO A GAMMA MATCH IS NEEDED. TO FEED THE ANTENNA WITH A 4:1 BALUN AND A HAIRPIN, THE DRIVEN ELEMENT MUST BE SPLIT INTO TWO HALVES INSULATED FROM THE BOOM AND SLIGHTLY SHORTENED.</translation>
    </message>
</context>
<context>
    <name>frmyagi5</name>
    <message>
        <source>YAGI  5 ELEMENTI    DA  30  A  145  MHz         guadagno 9  dB rispetto al dipolo</source>
        <translation>5-ELEMENT  YAGI    FROM  30  TO  145  MHz         gain 9  dBd</translation>
    </message>
    <message>
        <source>OCCORRE UN ADATTATORE GAMMA MATCH. TUTTI GLI ELEMENTI SONO COLLEGATI A MASSA AL CENTRO. CON UN RADIATORE FORMATO DA DUE MEZZI ELEMENTI ISOLATI DAL BOOM L&apos;ANTENNA SI ALIMENTA CON UN HAIRPIN E IL RELATIVO BALUN.</source>
        <translation>A GAMMA MATCH IS NEEDED. ALL THE ELEMENTS ARE GROUNDED AT THEIR CENTRE. WITH A DRIVEN ELEMENT SPLIT INTO TWO HALVES INSULATED FROM THE BOOM, THE ANTENNA IS FED WITH A HAIRPIN AND ITS BALUN.</translation>
    </message>
</context>
<context>
    <name>wiredipole</name>
    <message>
        <source>FREQUENZA DI CENTRO BANDA IN MHz  :</source>
        <translation>BAND CENTRE FREQUENCY IN MHz  :</translation>
    </message>
    <message>
        <source> FREQUENZE AMMISSIBILI : da 0,1 a 500 MHz</source>
        <translation> FREQUENCIES ALLOWED : 0.1 to 500 MHz</translation>
    </message>
    <message>
        <source>separare i decimali con il punto del tastierino numerico</source>
        <translation>use the keypad&apos;s point as the decimal separator</translation>
    </message>
</context>
</TS>
