<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="it_IT">
<context>
    <name>capacitanceunits</name>
    <message>
        <source>picoF</source>
        <translation>pF</translation>
    </message>
    <message>
        <source>nanoF</source>
        <translation>nF</translation>
    </message>
    <message>
        <source>microF</source>
        <translation>µF</translation>
    </message>
</context>
<context>
    <name>dielectric</name>
    <message>
        <source>ARIA</source>
        <translation>AIR</translation>
    </message>
    <message>
        <source>MICA</source>
        <translation>MICA</translation>
    </message>
    <message>
        <source>CELLULOIDE</source>
        <translation>CELLULOID</translation>
    </message>
    <message>
        <source>CERAMICA</source>
        <translation>CERAMIC</translation>
    </message>
    <message>
        <source>VETRONITE</source>
        <translation>FIBREGLASS</translation>
    </message>
    <message>
        <source>BACHELITE</source>
        <translation>BAKELITE</translation>
    </message>
    <message>
        <source>FORMICA</source>
        <translation>FORMICA</translation>
    </message>
    <message>
        <source>VETRO</source>
        <translation>GLASS</translation>
    </message>
    <message>
        <source>PIREX</source>
        <translation>PYREX</translation>
    </message>
    <message>
        <source>PLEXIGLAS</source>
        <translation>PLEXIGLAS</translation>
    </message>
    <message>
        <source>DIELETTRICO</source>
        <translation>DIELECTRIC</translation>
    </message>
    <message>
        <source>Tensione di scarica teorica in aria (secca)</source>
        <translation>Theoretical breakdown voltage in (dry) air</translation>
    </message>
    <message>
        <source>Tensione di scarica</source>
        <translation>Breakdown voltage</translation>
    </message>
    <message>
        <source>Spaziatura in mm</source>
        <translation>Spacing in mm</translation>
    </message>
</context>
<context>
    <name>frmcapcondcilindrico</name>
    <message>
        <source>LA CAPACITA&apos; DEL CONDENSATORE E&apos; CIRCA : </source>
        <translation>THE CAPACITANCE IS ABOUT : </translation>
    </message>
    <message>
        <source>CALCOLO DELLA CAPACITA&apos;  DI UN CONDENSATORE CILINDRICO</source>
        <translation>CAPACITANCE OF A CYLINDRICAL CAPACITOR</translation>
    </message>
    <message>
        <source>RAGGIO DEL CILINDRO INTERNO IN cm</source>
        <translation>RADIUS OF THE INNER CYLINDER IN cm</translation>
    </message>
    <message>
        <source>in centimetri</source>
        <translation>in centimetres</translation>
    </message>
    <message>
        <source>RAGGIO DEL CILINDRO ESTERNO IN cm</source>
        <translation>RADIUS OF THE OUTER CYLINDER IN cm</translation>
    </message>
    <message>
        <source>LUNGHEZZA DEL CILINDRO IN cm </source>
        <translation>LENGTH OF THE CYLINDERS IN cm </translation>
    </message>
    <message>
        <source>SEMPRE &gt;&gt; DEL DIAMETRO DEL CILINDRO ESTERNO</source>
        <translation>ALWAYS &gt;&gt; THE OUTER CYLINDER&apos;S DIAMETER</translation>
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
        <source>IL CILINDRO INTERNO DEVE ESSERE MINORE</source>
        <translation>THE INNER CYLINDER MUST BE THE SMALLER</translation>
    </message>
    <message>
        <source>Condensatore cilindrico</source>
        <translation>Cylindrical capacitor</translation>
    </message>
</context>
<context>
    <name>frmcoefftermicocondensatori</name>
    <message>
        <source>COEFFICIENTE TERMICO CONDENSATORI</source>
        <translation>CAPACITOR TEMPERATURE COEFFICIENTS</translation>
    </message>
    <message>
        <source>T I P O</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>COEFF</source>
        <translation>COEFF</translation>
    </message>
    <message>
        <source>E X I T</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>frmcondensatori</name>
    <message>
        <source>TOTALE SERIE =  </source>
        <translation>SERIES TOTAL =  </translation>
    </message>
    <message>
        <source>TOTALE PARALLELO =  </source>
        <translation>PARALLEL TOTAL =  </translation>
    </message>
    <message>
        <source>CONDENSATORI IN SERIE E IN PARALLELO</source>
        <translation>CAPACITORS IN SERIES AND IN PARALLEL</translation>
    </message>
    <message>
        <source>PRIMO CONDENSATORE in pF :</source>
        <translation>FIRST CAPACITOR in pF :</translation>
    </message>
    <message>
        <source>SECONDO CONDENSATORE in pF :</source>
        <translation>SECOND CAPACITOR in pF :</translation>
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
        <source>chiude l&apos;applicazione</source>
        <translation>closes the window</translation>
    </message>
    <message>
        <source>Condensatori in serie e in parallelo</source>
        <translation>Capacitors in series and in parallel</translation>
    </message>
</context>
<context>
    <name>frmcostantetemporc</name>
    <message>
        <source>RESISTENZA :</source>
        <translation>RESISTANCE :</translation>
    </message>
    <message>
        <source>CAPACITA&apos; :</source>
        <translation>CAPACITANCE :</translation>
    </message>
    <message>
        <source>TEMPO :</source>
        <translation>TIME :</translation>
    </message>
    <message>
        <source> megaOhm</source>
        <translation> MΩ</translation>
    </message>
    <message>
        <source> microFarad</source>
        <translation> µF</translation>
    </message>
    <message>
        <source> secondi</source>
        <translation> seconds</translation>
    </message>
    <message>
        <source>Calcolo costante di tempo in un circuito con  Resistenza e Capacità</source>
        <translation>Time constant of a resistor-capacitor (RC) circuit</translation>
    </message>
    <message>
        <source>LA COSTANTE DI TEMPO RAPPRESENTA IL TEMPO IMPIEGATO DA UN CONDENSATORE A CARICARSI AL 63 %  ATTRAVERSO UNA RESISTENZA</source>
        <translation>THE TIME CONSTANT IS THE TIME A CAPACITOR TAKES TO CHARGE TO 63 %  THROUGH A RESISTOR</translation>
    </message>
    <message>
        <source>RESISTENZA e CAPACITA&apos;</source>
        <translation>RESISTANCE and CAPACITANCE</translation>
    </message>
    <message>
        <source>TEMPO e RESISTENZA</source>
        <translation>TIME and RESISTANCE</translation>
    </message>
    <message>
        <source>TEMPO e CAPACITA&apos;</source>
        <translation>TIME and CAPACITANCE</translation>
    </message>
</context>
<context>
    <name>frmcostantetemporl</name>
    <message>
        <source>RESISTENZA :</source>
        <translation>RESISTANCE :</translation>
    </message>
    <message>
        <source>INDUTTANZA :</source>
        <translation>INDUCTANCE :</translation>
    </message>
    <message>
        <source>TEMPO :</source>
        <translation>TIME :</translation>
    </message>
    <message>
        <source> Ohm</source>
        <translation> Ω</translation>
    </message>
    <message>
        <source> microHenry</source>
        <translation> µH</translation>
    </message>
    <message>
        <source> microsec</source>
        <translation> µs</translation>
    </message>
    <message>
        <source>Calcolo costante di tempo in un circuito con  Resistenza e Induttanza</source>
        <translation>Time constant of a resistor-inductor (RL) circuit</translation>
    </message>
    <message>
        <source>LA COSTANTE DI TEMPO RAPPRESENTA IL TEMPO IMPIEGATO DALLA CORRENTE A RAGGIUNGERE IL 63 %  DEL VALORE MASSIMO</source>
        <translation>THE TIME CONSTANT IS THE TIME THE CURRENT TAKES TO REACH 63 %  OF ITS FINAL VALUE</translation>
    </message>
    <message>
        <source>RESISTENZA e INDUTTANZA</source>
        <translation>RESISTANCE and INDUCTANCE</translation>
    </message>
    <message>
        <source>TEMPO e RESISTENZA</source>
        <translation>TIME and RESISTANCE</translation>
    </message>
    <message>
        <source>TEMPO e INDUTTANZA</source>
        <translation>TIME and INDUCTANCE</translation>
    </message>
</context>
<context>
    <name>frmcostruzionecondensatori</name>
    <message>
        <source>LA CAPACITA&apos; DEL CONDENSATORE E&apos; CIRCA : </source>
        <translation>THE CAPACITANCE IS ABOUT : </translation>
    </message>
    <message>
        <source>COSTRUZIONE CONDENSATORI</source>
        <translation>BUILDING A CAPACITOR</translation>
    </message>
    <message>
        <source>valore della costante dielettrica</source>
        <translation>dielectric constant</translation>
    </message>
    <message>
        <source>OGGI RARAMENTE CAPITA DI DOVER COSTRUIRE DA SE&apos; UN CONDENSATORE, FISSO O VARIABILE; QUANDO SERVE, LA SUA CAPACITA&apos; SI RICAVA DALLA SUPERFICIE DELLE ARMATURE E DALLA LORO DISTANZA.</source>
        <translation>TODAY ONE SELDOM HAS TO BUILD A CAPACITOR, FIXED OR VARIABLE; WHEN YOU DO, ITS CAPACITANCE FOLLOWS FROM THE AREA OF THE PLATES AND THEIR SPACING.</translation>
    </message>
    <message>
        <source>SUPERFICIE DELL&apos;ARMATURA   in cmq (area di una singola piastra)</source>
        <translation>PLATE AREA   in cm² (area of one plate)</translation>
    </message>
    <message>
        <source>in centimetri quadri</source>
        <translation>in square centimetres</translation>
    </message>
    <message>
        <source>DISTANZA DELLE ARMATURE, OSSIA SPESSORE DEL DIELETTRICO   in mm</source>
        <translation>PLATE SPACING, THAT IS DIELECTRIC THICKNESS   in mm</translation>
    </message>
    <message>
        <source>in millimetri</source>
        <translation>in millimetres</translation>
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
        <source>Armature del condensatore</source>
        <translation>The capacitor&apos;s plates</translation>
    </message>
</context>
<context>
    <name>frmelettrononpolarizzati</name>
    <message>
        <source>CONDENSATORI ELETTROLITICI NON POLARIZZZATI</source>
        <translation>NON-POLARISED ELECTROLYTIC CAPACITORS</translation>
    </message>
    <message>
        <source>COME REALIZZARE UN CONDENSATORE ELETTROLITICO NON POLARIZZATO</source>
        <translation>HOW TO MAKE A NON-POLARISED ELECTROLYTIC CAPACITOR</translation>
    </message>
    <message>
        <source>IN PRESENZA DI CORRENTI ALTERNATE PUO&apos; ESSERE NECESSARIO UN CONDENSATORE ELETTROLITICO NON POLARIZZATO.</source>
        <translation>WITH ALTERNATING CURRENTS A NON-POLARISED ELECTROLYTIC CAPACITOR MAY BE NEEDED.</translation>
    </message>
    <message>
        <source>OCCORRONO DUE IDENTICI ELETTROLITICI POLARIZZATI COLLEGATI BACK TO BACK CIOE&apos; IN ANTISERIE</source>
        <translation>IT TAKES TWO IDENTICAL POLARISED ELECTROLYTICS CONNECTED BACK TO BACK, THAT IS IN SERIES OPPOSITION</translation>
    </message>
    <message>
        <source>LA CAPACITA&apos; RISULTANTE E&apos; LA META&apos; DI QUELLA DI UN SOLO CONDENSATORE.</source>
        <translation>THE RESULTING CAPACITANCE IS HALF THAT OF ONE CAPACITOR.</translation>
    </message>
    <message>
        <source>LA TENSIONE DI LAVORO RIMANE QUELLA DI UN SOLO CONDENSATORE E NON RADDOPPIA COME IN UN NORMALE COLLEGAMENTO IN SERIE.</source>
        <translation>THE WORKING VOLTAGE STAYS THAT OF ONE CAPACITOR; IT DOES NOT DOUBLE AS IN AN ORDINARY SERIES CONNECTION.</translation>
    </message>
    <message>
        <source>IN DEFINITIVA LA CAPACITA&apos; SI DIMEZZA E L&apos;INGOMBRO RADDOPPIA.</source>
        <translation>IN SHORT, THE CAPACITANCE HALVES AND THE SIZE DOUBLES.</translation>
    </message>
    <message>
        <source>PER RIDURRE LA TENSIONE INVERSA AI CAPI DEGLI ELETTROLITICI SI POSSONO AGGIUNGERE DUE DIODI VELOCI IN PARALLELO AGLI STESSI.</source>
        <translation>TO LIMIT THE REVERSE VOLTAGE ACROSS THE ELECTROLYTICS, TWO FAST DIODES CAN BE ADDED ACROSS THEM.</translation>
    </message>
    <message>
        <source>E X I T</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Due elettrolitici in serie, opposti</source>
        <translation>Two electrolytics back to back</translation>
    </message>
</context>
<context>
    <name>frmenergiapotenziale</name>
    <message>
        <source>L&apos;ENERGIA POTENZIALE O ELETTROSTATICA E&apos;  </source>
        <translation>THE POTENTIAL OR ELECTROSTATIC ENERGY IS  </translation>
    </message>
    <message>
        <source>VALORE PERICOLOSO</source>
        <translation>DANGEROUS VALUE</translation>
    </message>
    <message>
        <source>VALORE ESTREMAMENTE PERICOLOSO</source>
        <translation>EXTREMELY DANGEROUS VALUE</translation>
    </message>
    <message>
        <source>ENERGIA POTENZIALE O ELETTROSTATICA DEL CONDENSATORE ELETTROLITICO</source>
        <translation>POTENTIAL OR ELECTROSTATIC ENERGY OF AN ELECTROLYTIC CAPACITOR</translation>
    </message>
    <message>
        <source>L&apos;ENERGIA ELETTROSTATICA E&apos; L&apos;ENERGIA ACCUMULATA DAL CONDENSATORE AL TERMINE DELLA CARICA E SI ESPRIME IN JOULE</source>
        <translation>THE ELECTROSTATIC ENERGY IS THE ENERGY STORED IN THE CAPACITOR ONCE FULLY CHARGED, GIVEN IN JOULES</translation>
    </message>
    <message>
        <source>TENSIONE DI LAVORO in Volt</source>
        <translation>WORKING VOLTAGE in volts</translation>
    </message>
    <message>
        <source>CAPACITA&apos; IN microFARAD</source>
        <translation>CAPACITANCE IN µF</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>ESCI</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source> JOULE</source>
        <translation> JOULES</translation>
    </message>
</context>
<context>
    <name>frmesempiocostempo</name>
    <message>
        <source>tens. alim.</source>
        <translation>supply</translation>
    </message>
    <message>
        <source>TENSIONE AI CAPI DI UN CONDENSATORE ISTANTE PER ISTANTE</source>
        <translation>VOLTAGE ACROSS A CAPACITOR AT ANY INSTANT</translation>
    </message>
    <message>
        <source>CAPACITA&apos; IN microF</source>
        <translation>CAPACITANCE IN µF</translation>
    </message>
    <message>
        <source>RESISTENZA IN OHM</source>
        <translation>RESISTANCE IN OHMS</translation>
    </message>
    <message>
        <source>TEMPO in microsecondi</source>
        <translation>TIME in microseconds</translation>
    </message>
    <message>
        <source>TENS. ALIM. in Volt</source>
        <translation>SUPPLY in volts</translation>
    </message>
    <message>
        <source>SI DETERMINA LA DIFFERENZA DI POTENZIALE RAGGIUNTA DA UN CONDENSATORE IN FUNZIONE DELLA CAPACITA, DELLA  RESISTENZA E DEL TEMPO</source>
        <translation>FINDS THE VOLTAGE A CAPACITOR HAS REACHED FROM THE CAPACITANCE, THE  RESISTANCE AND THE TIME</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>ESCI</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>LA TENSIONE AI CAPI DEL CONDENSATORE E&apos;  </source>
        <translation>THE VOLTAGE ACROSS THE CAPACITOR IS  </translation>
    </message>
    <message>
        <source>  VOLT</source>
        <translation>  VOLTS</translation>
    </message>
    <message>
        <source>Circuito RC</source>
        <translation>RC circuit</translation>
    </message>
</context>
<context>
    <name>frmfiloverticale</name>
    <message>
        <source>LA CAPACITA&apos; DEL CONDUTTORE E&apos;  </source>
        <translation>THE WIRE&apos;S CAPACITANCE IS  </translation>
    </message>
    <message>
        <source>CAPACITA&apos; DI UN CONDUTTORE VERTICALE</source>
        <translation>CAPACITANCE OF A VERTICAL WIRE</translation>
    </message>
    <message>
        <source>QUANDO LA DISTANZA DALLA TERRA DELL&apos;ESTREMO INFERIORE E&apos;  PICCOLA IN PROPORZIONE ALLA LUNGHEZZA DEL CONDUTTORE  </source>
        <translation>WHEN THE HEIGHT OF THE LOWER END ABOVE GROUND IS  SMALL COMPARED WITH THE LENGTH OF THE WIRE  </translation>
    </message>
    <message>
        <source>DIAMETRO DEL CONDUTTORE IN MILLIMETRI</source>
        <translation>WIRE DIAMETER IN MILLIMETRES</translation>
    </message>
    <message>
        <source>LUNGHEZZA DEL CONDUTTORE IN METRI</source>
        <translation>WIRE LENGTH IN METRES</translation>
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
        <source>Conduttore verticale sopra la terra</source>
        <translation>Vertical conductor above ground</translation>
    </message>
</context>
<context>
    <name>frmriduzcondensatori</name>
    <message>
        <source>CAPACITA&apos; DA APPLICARE IN SERIE =  </source>
        <translation>CAPACITANCE TO PUT IN SERIES =  </translation>
    </message>
    <message>
        <source>RIDUZIONE DELLA CAPACITA&apos; DI UN CONDENSATORE</source>
        <translation>REDUCING THE CAPACITANCE OF A CAPACITOR</translation>
    </message>
    <message>
        <source>PER RIDURRE LA CAPACITA&apos; DI UN CONDENSATORE OCCORRE COLLEGARNE UN ALTRO IN SERIE IL CUI VALORE PUO&apos; ESSERE ESATTAMENTE CALCOLATO </source>
        <translation>TO REDUCE THE CAPACITANCE OF A CAPACITOR, PUT ANOTHER ONE IN SERIES WITH IT, WHOSE VALUE CAN BE WORKED OUT EXACTLY </translation>
    </message>
    <message>
        <source>CAPACITA&apos; in pF DEL  CONDENSATORE :</source>
        <translation>CAPACITANCE in pF OF THE  CAPACITOR :</translation>
    </message>
    <message>
        <source>CAPACITA&apos; in pF CHE SI VUOLE OTTENERE :</source>
        <translation>CAPACITANCE in pF WANTED :</translation>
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
        <source>chiude l&apos;applicazione</source>
        <translation>closes the window</translation>
    </message>
    <message>
        <source>IL PRIMO COND.RE HA SEMPRE LA CAPACITA&apos; MAGGIORE</source>
        <translation>THE FIRST CAPACITOR ALWAYS HAS THE LARGER CAPACITANCE</translation>
    </message>
    <message>
        <source>STAI ATTENTO</source>
        <translation>WARNING</translation>
    </message>
    <message>
        <source>Condensatore in serie per ridurre la capacità</source>
        <translation>Series capacitor reducing the capacitance</translation>
    </message>
</context>
<context>
    <name>frmripple</name>
    <message>
        <source>CC</source>
        <translation>DC</translation>
    </message>
    <message>
        <source>Dimensionamento del condensatore anti ripple</source>
        <translation>Sizing the ripple filter capacitor</translation>
    </message>
    <message>
        <source>PERCENTUALE DI RIPPLE PREVISTA :</source>
        <translation>EXPECTED RIPPLE PERCENTAGE :</translation>
    </message>
    <message>
        <source>inserisci percentuale </source>
        <translation>enter the percentage </translation>
    </message>
    <message>
        <source>TENSIONE CC ALL&apos;USCITA DEL PONTE</source>
        <translation>DC VOLTAGE AT THE BRIDGE OUTPUT</translation>
    </message>
    <message>
        <source>inserisci Volt</source>
        <translation>enter volts</translation>
    </message>
    <message>
        <source>CORRENTE IN AMPERE :</source>
        <translation>CURRENT IN AMPS :</translation>
    </message>
    <message>
        <source>massima corrente prevista</source>
        <translation>highest expected current</translation>
    </message>
    <message>
        <source>Il ripple residuo all&apos;uscita di un ponte raddrizzatore cresce con la corrente assorbita e diminuisce aumentando la capacità dell&apos;elettrolitico di livellamento; un condensatore troppo grande provoca però, all&apos;accensione, una forte corrente di carica che può danneggiare i diodi non dimensionati per sopportarla.</source>
        <translation>The ripple left at the output of a bridge rectifier grows with the current drawn and falls as the capacitance of the smoothing electrolytic is raised; too large a capacitor, though, draws a heavy charging current at switch-on that can damage diodes not rated for it.</translation>
    </message>
    <message>
        <source>La situazione ottimale è pertanto quella che prevede un dimensionamento dell&apos;elettrolitico tale da ridurre il ripple a valori accettabili, senza danneggiare i diodi. Fissata la percentuale di ripple, si ricava il valore del condensatore.</source>
        <translation>The best choice is therefore an electrolytic large enough to bring the ripple down to an acceptable level without harming the diodes. Given the ripple percentage, the capacitor&apos;s value follows.</translation>
    </message>
    <message>
        <source>il RIPPLE è definito come il rapporto tra il valore efficace della componente alternata e la componente continua</source>
        <translation>RIPPLE is the ratio of the RMS value of the AC component to the DC component</translation>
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
        <source>VOLT EFFICACI DEL RIPPLE = </source>
        <translation>RIPPLE RMS VOLTS = </translation>
    </message>
    <message>
        <source>VOLT DI PICCO DEL RIPPLE = </source>
        <translation>RIPPLE PEAK VOLTS = </translation>
    </message>
    <message>
        <source>VOLT PICCO-PICCO DEL RIPPLE = </source>
        <translation>RIPPLE PEAK-TO-PEAK VOLTS = </translation>
    </message>
    <message>
        <source>CAPACITA&apos; IN microFarad : </source>
        <translation>CAPACITANCE IN µF : </translation>
    </message>
    <message>
        <source>Raddrizzatore con il condensatore di filtro</source>
        <translation>Rectifier with its filter capacitor</translation>
    </message>
</context>
<context>
    <name>frmtensmincond</name>
    <message>
        <source>LA TENSIONE DI LAVORO MINIMA E&apos; VOLT </source>
        <translation>MINIMUM WORKING VOLTAGE, VOLTS: </translation>
    </message>
    <message>
        <source>MINIMA TENSIONE DI LAVORO DEI CONDENSATORI</source>
        <translation>MINIMUM WORKING VOLTAGE OF CAPACITORS</translation>
    </message>
    <message>
        <source>IN UN FILTRO DI UN TRASMETTITORE LE TENSIONI IN GIOCO SUPERANO QUELLE PRESENTI ALL&apos;INGRESSO: I CONDENSATORI DEVONO QUINDI ESSERE IN GRADO DI SOPPORTARLE.</source>
        <translation>IN A TRANSMITTER&apos;S FILTER THE VOLTAGES EXCEED THOSE AT ITS INPUT: THE CAPACITORS MUST THEREFORE BE ABLE TO WITHSTAND THEM.</translation>
    </message>
    <message>
        <source>NOTA LA POTENZA EFFICACE LETTA SUL WATTMETRO, SI RICAVA LA MINIMA TENSIONE DI LAVORO DEI CONDENSATORI.</source>
        <translation>FROM THE RMS POWER READ ON THE WATTMETER, THE CAPACITORS&apos; MINIMUM WORKING VOLTAGE FOLLOWS.</translation>
    </message>
    <message>
        <source>POTENZA eff. IN WATT</source>
        <translation>RMS POWER IN WATTS</translation>
    </message>
    <message>
        <source>IN SEDE DI REALIZZAZIONE DOVRANNO ESSERE SOVRADIMENSIONATI</source>
        <translation>WHEN BUILDING, CHOOSE THEM WITH A GOOD MARGIN ABOVE THIS</translation>
    </message>
    <message>
        <source>LA VALIDITA&apos; DEL CALCOLO E&apos; LIMITATA ALLE H.F.</source>
        <translation>THE CALCULATION HOLDS FOR HF ONLY</translation>
    </message>
    <message>
        <source>SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO</source>
        <translation>TYPE DECIMALS WITH A POINT</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>timeconstant</name>
    <message>
        <source>dati conosciuti</source>
        <translation>known values</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>ESCI</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Circuito RL</source>
        <translation>RL circuit</translation>
    </message>
    <message>
        <source>Circuito RC</source>
        <translation>RC circuit</translation>
    </message>
</context>
</TS>
