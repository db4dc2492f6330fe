<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="it_IT">
<context>
    <name>audiorcfilter</name>
    <message>
        <source> Kohm</source>
        <translation> kohm</translation>
    </message>
    <message>
        <source> nF</source>
        <translation> nF</translation>
    </message>
    <message>
        <source>tra una sorgente di R / 100 e un carico di 100 R, R la resistenza mostrata</source>
        <translation>between a source of R / 100 and a load of 100 R, R the resistance shown</translation>
    </message>
</context>
<context>
    <name>coilwindow</name>
    <message>
        <source>Trovare il numero delle spire</source>
        <translation>Find the number of turns</translation>
    </message>
    <message>
        <source>Trovare il valore dell&apos;Induttanza</source>
        <translation>Find the inductance</translation>
    </message>
    <message>
        <source>induttanza in µH :</source>
        <translation>inductance in µH :</translation>
    </message>
    <message>
        <source>numero di spire :</source>
        <translation>number of turns :</translation>
    </message>
    <message>
        <source>Bobina in aria con le sue misure</source>
        <translation>Air-wound coil with its dimensions</translation>
    </message>
    <message>
        <source>frequenza di lavoro in MHz</source>
        <translation>working frequency in MHz</translation>
    </message>
    <message>
        <source>facoltativa: per il Q e la resistenza di perdita</source>
        <translation>optional: for the Q and the loss resistance</translation>
    </message>
    <message>
        <source>ATTENZIONE: oltre 0.7 volte l&apos;autorisonanza Q e induttanza non valgono</source>
        <translation>WARNING: above 0.7 times the self-resonance the Q and inductance do not hold</translation>
    </message>
    <message>
        <source>Q della bobina : %1</source>
        <translation>coil Q : %1</translation>
    </message>
    <message>
        <source>resistenza di perdita in serie : %1 Ω</source>
        <translation>series loss resistance : %1 Ω</translation>
    </message>
</context>
<context>
    <name>constantkfilter</name>
    <message>
        <source>clicca su di me</source>
        <translation>click me</translation>
    </message>
    <message>
        <source>PER I CALCOLI CLICCA SUL TIPO DI FILTRO PRESCELTO</source>
        <translation>CLICK THE FILTER SECTION YOU WANT TO CALCULATE</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>DATI COSTRUZIONE BOBINE</source>
        <translation>COIL WINDING DATA</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>INDUTTANZA in microHENRY di L : 999.999,99</source>
        <translation>INDUCTANCE OF L in µH : 999,999.99</translation>
    </message>
    <message>
        <source>CAPACITA&apos; in picoFARAD di C : 9999999</source>
        <translation>CAPACITANCE OF C in pF : 9999999</translation>
    </message>
    <message>
        <source>INDUTTANZA in microHENRY di L : </source>
        <translation>INDUCTANCE OF L in µH : </translation>
    </message>
    <message>
        <source>CAPACITA&apos; in picoFARAD di C : </source>
        <translation>CAPACITANCE OF C in pF : </translation>
    </message>
</context>
<context>
    <name>frmCircuitiRLC</name>
    <message>
        <source>TENSIONE IN ANTICIPO SULLA CORRENTE</source>
        <translation>VOLTAGE LEADS THE CURRENT</translation>
    </message>
    <message>
        <source>CONDIZIONE DI RISONANZA</source>
        <translation>AT RESONANCE</translation>
    </message>
    <message>
        <source>TENSIONE IN RITARDO SULLA CORRENTE</source>
        <translation>VOLTAGE LAGS THE CURRENT</translation>
    </message>
    <message>
        <source>CALCOLO IMPEDENZA DI CIRCUITI CON R L C</source>
        <translation>IMPEDANCE OF R L C CIRCUITS</translation>
    </message>
    <message>
        <source>CONOSCENDO IL VALORE DELLA RESISTENZA, DELL&apos; INDUTTANZA, DELLA CAPACITA&apos; E DELLA FREQUENZA, SI PUO&apos; RICAVARE IL VALORE DELL&apos; IMPEDENZA TOTALE DEL CIRCUITO</source>
        <translation>FROM THE RESISTANCE, THE INDUCTANCE, THE CAPACITANCE AND THE FREQUENCY YOU GET THE TOTAL IMPEDANCE OF THE CIRCUIT</translation>
    </message>
    <message>
        <source>campo obbligato</source>
        <translation>required field</translation>
    </message>
    <message>
        <source>RESISTENZA in Ohm :</source>
        <translation>RESISTANCE in ohms :</translation>
    </message>
    <message>
        <source>INDUTTANZA in microH :</source>
        <translation>INDUCTANCE in µH :</translation>
    </message>
    <message>
        <source>CAPACITA&apos; in pF :</source>
        <translation>CAPACITANCE in pF :</translation>
    </message>
    <message>
        <source>FREQUENZA in MHz :</source>
        <translation>FREQUENCY in MHz :</translation>
    </message>
    <message>
        <source>REATTANZA INDUTTIVA = 999.999.999,99 OHM</source>
        <translation>INDUCTIVE REACTANCE = 999,999,999.99 OHMS</translation>
    </message>
    <message>
        <source>REATTANZA CAPACITIVA = 999.999.999,99 OHM</source>
        <translation>CAPACITIVE REACTANCE = 999,999,999.99 OHMS</translation>
    </message>
    <message>
        <source>REATTANZA TOTALE = -999.999.999,9 OHM</source>
        <translation>NET REACTANCE = -999,999,999.9 OHMS</translation>
    </message>
    <message>
        <source>IMPEDENZA TOT. SERIE = 999.999.999,99 OHM</source>
        <translation>SERIES IMPEDANCE = 999,999,999.99 OHMS</translation>
    </message>
    <message>
        <source>IMPEDENZA TOT. PARALLELO = 999.999.999,99 OHM</source>
        <translation>PARALLEL IMPEDANCE = 999,999,999.99 OHMS</translation>
    </message>
    <message>
        <source>LO SFASAMENTO E&apos; DI : -89,99 gradi</source>
        <translation>PHASE ANGLE : -89.99 degrees</translation>
    </message>
    <message>
        <source>R L C in serie</source>
        <translation>R L C in series</translation>
    </message>
    <message>
        <source>L C in parallelo a R</source>
        <translation>L C in parallel with R</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>CALCOLA IL VALORE DELL&apos;IMPEDENZA</source>
        <translation>CALCULATES THE IMPEDANCE</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>ESCE DALL&apos;APPLICAZIONE</source>
        <translation>CLOSES THE WINDOW</translation>
    </message>
    <message>
        <source>REATTANZA INDUTTIVA = </source>
        <translation>INDUCTIVE REACTANCE = </translation>
    </message>
    <message>
        <source> OHM</source>
        <translation> OHMS</translation>
    </message>
    <message>
        <source>REATTANZA CAPACITIVA = </source>
        <translation>CAPACITIVE REACTANCE = </translation>
    </message>
    <message>
        <source>REATTANZA TOTALE = </source>
        <translation>NET REACTANCE = </translation>
    </message>
    <message>
        <source>IMPEDENZA TOT. SERIE = </source>
        <translation>SERIES IMPEDANCE = </translation>
    </message>
    <message>
        <source>IMPEDENZA TOT. PARALLELO = </source>
        <translation>PARALLEL IMPEDANCE = </translation>
    </message>
    <message>
        <source>LO SFASAMENTO E&apos; DI : </source>
        <translation>PHASE ANGLE : </translation>
    </message>
    <message>
        <source> gradi</source>
        <translation> degrees</translation>
    </message>
</context>
<context>
    <name>frmLC</name>
    <message>
        <source>IMPEDENZA di :  CAPACITA&apos;  +  INDUTTANZA</source>
        <translation>IMPEDANCE of :  CAPACITANCE  +  INDUCTANCE</translation>
    </message>
    <message>
        <source>CAPACITA&apos; in pF</source>
        <translation>CAPACITANCE in pF</translation>
    </message>
    <message>
        <source>INDUTTANZA in uH</source>
        <translation>INDUCTANCE in µH</translation>
    </message>
    <message>
        <source>IMPEDENZA PARALLELO </source>
        <translation>PARALLEL IMPEDANCE </translation>
    </message>
    <message>
        <source> Ohm</source>
        <translation> ohms</translation>
    </message>
    <message>
        <source>IMPEDENZA SERIE </source>
        <translation>SERIES IMPEDANCE </translation>
    </message>
    <message>
        <source>ANGOLO DI FASE SERIE  </source>
        <translation>SERIES PHASE ANGLE  </translation>
    </message>
    <message>
        <source>  GRADI</source>
        <translation>  DEGREES</translation>
    </message>
    <message>
        <source>ANGOLO DI FASE PARALLELO </source>
        <translation>PARALLEL PHASE ANGLE </translation>
    </message>
    <message>
        <source>LA RISONANZA E&apos; A MHz: </source>
        <translation>RESONANCE IN MHz: </translation>
    </message>
    <message>
        <source>Xc = </source>
        <translation>Xc = </translation>
    </message>
    <message>
        <source>   Xl = </source>
        <translation>   Xl = </translation>
    </message>
</context>
<context>
    <name>frmLL</name>
    <message>
        <source>IMPEDENZA di :  INDUTTANZA  +  INDUTTANZA</source>
        <translation>IMPEDANCE of :  INDUCTANCE  +  INDUCTANCE</translation>
    </message>
    <message>
        <source>uH prima induttanza </source>
        <translation>µH first inductance </translation>
    </message>
    <message>
        <source>uH seconda induttanza </source>
        <translation>µH second inductance </translation>
    </message>
    <message>
        <source>frequenza in MHz </source>
        <translation>frequency in MHz </translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Costruzione bobine</source>
        <translation>Coil winding</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>IMPEDENZA SERIE </source>
        <translation>SERIES IMPEDANCE </translation>
    </message>
    <message>
        <source> Ohm</source>
        <translation> ohms</translation>
    </message>
    <message>
        <source>IMPEDENZA PARALLELO </source>
        <translation>PARALLEL IMPEDANCE </translation>
    </message>
    <message>
        <source>ANGOLO DI FASE 90° </source>
        <translation>PHASE ANGLE 90° </translation>
    </message>
</context>
<context>
    <name>frmadattatoriLC</name>
    <message>
        <source>  PASSA ALTO IN SALITA                             PASSA BASSO IN SALITA</source>
        <translation>  HIGH-PASS STEP-UP                                  LOW-PASS STEP-UP</translation>
    </message>
    <message>
        <source>  PASSA ALTO IN DISCESA                           PASSA BASSO IN DISCESA</source>
        <translation>  HIGH-PASS STEP-DOWN                               LOW-PASS STEP-DOWN</translation>
    </message>
    <message>
        <source>ADATTATORI AD INDUTTANZA - CAPACITA&apos;      RETI A &quot; L &quot;</source>
        <translation>L C MATCHING NETWORKS      &quot; L &quot; NETWORKS</translation>
    </message>
    <message>
        <source>FREQUENZA in MHz</source>
        <translation>FREQUENCY in MHz</translation>
    </message>
    <message>
        <source>IMPEDENZA INPUT in Ohm</source>
        <translation>INPUT IMPEDANCE in ohms</translation>
    </message>
    <message>
        <source>IMPEDENZA OUTPUT in Ohm</source>
        <translation>OUTPUT IMPEDANCE in ohms</translation>
    </message>
    <message>
        <source>LA CAPACITA&apos; E&apos; 99.999.999,9 pF</source>
        <translation>CAPACITANCE IS 99,999,999.9 pF</translation>
    </message>
    <message>
        <source>L&apos;INDUTTANZA E&apos; 99.999.999,99µH</source>
        <translation>INDUCTANCE IS 99,999,999.99µH</translation>
    </message>
    <message>
        <source>UN TRASFORMATORE DI ADATTAMENTO PUO&apos; ESSERE COSTITUITO DA UNA RETE AD &quot; L&quot;  COMPOSTA DA UN CONDENSATORE E DA UNA BOBINA QUINDI DA DUE REATTANZE DI SEGNO OPPOSTO. PUO&apos; ESSERE IN SALITA (Zin &lt; Zout) O IN DISCESA (Zin &gt; Zout), PASSA ALTO O BASSO</source>
        <translation>A MATCHING TRANSFORMER CAN BE AN &quot;L&quot; NETWORK OF A CAPACITOR AND A COIL, THAT IS OF TWO REACTANCES OF OPPOSITE SIGN. IT CAN STEP UP (Zin &lt; Zout) OR STEP DOWN (Zin &gt; Zout), AS A HIGH-PASS OR A LOW-PASS</translation>
    </message>
    <message>
        <source>LE PERDITE SONO DOVUTE ALLA RESISTENZA OHMICA DEL FILO DELLA BOBINA E ALLA PERDITA DI ISOLAMENTO NEL DIELETTRICO DEL CONDENSATORE</source>
        <translation>THE LOSSES COME FROM THE RESISTANCE OF THE COIL WIRE AND FROM THE DIELECTRIC LOSS OF THE CAPACITOR</translation>
    </message>
    <message>
        <source>PERCHE&apos; UN GENERATORE CEDA AL CARICO LA MASSIMA POTENZA, L&apos;IMPEDENZA DEL CARICO DEVE ESSERE UGUALE A QUELLA DEL GENERATORE. UNA RETE FATTA DI SOLE INDUTTANZE E CAPACITA&apos; IDEALMENTE NON DISSIPA POTENZA, MA ADATTA LE DUE IMPEDENZE A UNA SOLA FREQUENZA. IN UN TRASMETTITORE CHE ALIMENTA UN&apos;ANTENNA, L&apos;INGRESSO DELLA LINEA E&apos; DI 50 OHM SOLO IN ASSENZA DI ONDE STAZIONARIE: PER QUESTO CONVIENE REALIZZARE VARIABILI IL CONDENSATORE E LA BOBINA.</source>
        <translation>FOR A SOURCE TO DELIVER MAXIMUM POWER TO ITS LOAD, THE LOAD IMPEDANCE MUST EQUAL THE SOURCE IMPEDANCE. A NETWORK OF INDUCTORS AND CAPACITORS ONLY IDEALLY DISSIPATES NO POWER, BUT IT MATCHES THE TWO IMPEDANCES AT ONE FREQUENCY ONLY. IN A TRANSMITTER FEEDING AN ANTENNA THE LINE INPUT IS 50 OHMS ONLY WITH NO STANDING WAVES (SWR 1:1): SO IT PAYS TO MAKE THE CAPACITOR AND THE COIL VARIABLE.</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>COST.BOBINE</source>
        <translation>COIL DATA</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>MANCANO UNO O PIU&apos; DATI</source>
        <translation>MISSING DATA</translation>
    </message>
    <message>
        <source>NON OCCORRE ADATTAMENTO</source>
        <translation>NO MATCHING NEEDED</translation>
    </message>
    <message>
        <source>AVVISO</source>
        <translation>NOTICE</translation>
    </message>
    <message>
        <source>LA CAPACITA&apos; E&apos; </source>
        <translation>CAPACITANCE IS </translation>
    </message>
    <message>
        <source> pF</source>
        <translation> pF</translation>
    </message>
    <message>
        <source>L&apos;INDUTTANZA E&apos; </source>
        <translation>INDUCTANCE IS </translation>
    </message>
    <message>
        <source>µH</source>
        <translation>µH</translation>
    </message>
    <message>
        <source>Rete a L passa-alto</source>
        <translation>High-pass L network</translation>
    </message>
    <message>
        <source>Rete a L passa-basso</source>
        <translation>Low-pass L network</translation>
    </message>
</context>
<context>
    <name>frmadattatoritoroidali</name>
    <message>
        <source> ADATTATORI  D&apos;IMPEDENZA A NUCLEI TOROIDALI  PER ANTENNE</source>
        <translation> TOROIDAL  IMPEDANCE  MATCHING TRANSFORMERS  FOR ANTENNAS</translation>
    </message>
    <message>
        <source>CLICCARE SUL TOROIDE SELEZIONATO</source>
        <translation>CHOOSE A TOROID FROM THE LIST</translation>
    </message>
    <message>
        <source>SELEZIONARE UN TOROIDE IDONEO PER FREQUENZA E DIMENSIONI PER USO RADIANTISTICO SONO CONSIGLIATE LE MISCELE : 2 - 6 - 12</source>
        <translation>CHOOSE A TOROID SUITED TO THE FREQUENCY AND SIZE; FOR AMATEUR RADIO USE THE RECOMMENDED MIXES ARE : 2 - 6 - 12</translation>
    </message>
    <message>
        <source>FREQUENZA DI LAVORO DELL&apos;ANTENNA in MHz</source>
        <translation>OPERATING FREQUENCY OF THE ANTENNA in MHz</translation>
    </message>
    <message>
        <source>IMPEDENZA DELL&apos;ANTENNA in OHM</source>
        <translation>ANTENNA IMPEDANCE in OHMS</translation>
    </message>
    <message>
        <source>IMPEDENZA DEL CAVO in OHM</source>
        <translation>CABLE IMPEDANCE in OHMS</translation>
    </message>
    <message>
        <source>OCCORRONO 99.999,9 SPIRE VERSO L&apos;ANTENNA</source>
        <translation>WIND 99,999.9 TURNS ON THE ANTENNA SIDE</translation>
    </message>
    <message>
        <source>INTERCALATE CON 99.999,9 SPIRE VERSO IL CAVO</source>
        <translation>INTERLEAVED WITH 99,999.9 TURNS ON THE CABLE SIDE</translation>
    </message>
    <message>
        <source>DA NON CONFONDERE CON BALUN E UN - UN  A LARGA BANDA</source>
        <translation>NOT TO BE CONFUSED WITH BROADBAND BALUNS AND UNUNS</translation>
    </message>
    <message>
        <source>SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO</source>
        <translation>TYPE DECIMALS WITH A POINT</translation>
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
        <source>OCCORRONO </source>
        <translation>WIND </translation>
    </message>
    <message>
        <source> SPIRE VERSO L&apos;ANTENNA</source>
        <translation> TURNS ON THE ANTENNA SIDE</translation>
    </message>
    <message>
        <source>INTERCALATE CON </source>
        <translation>INTERLEAVED WITH </translation>
    </message>
    <message>
        <source> SPIRE VERSO IL CAVO</source>
        <translation> TURNS ON THE CABLE SIDE</translation>
    </message>
    <message>
        <source>Trasformatore toroidale</source>
        <translation>Toroidal transformer</translation>
    </message>
</context>
<context>
    <name>frmamidon</name>
    <message>
        <source>NUCLEI TOROIDALI IN POLVERE DI FERRO   SERIE T</source>
        <translation>POWDERED IRON TOROIDAL CORES   T SERIES</translation>
    </message>
    <message>
        <source>SELEZIONARE IL TOROIDE</source>
        <translation>CHOOSE THE TOROID</translation>
    </message>
    <message>
        <source>CLICCARE E TASTI CURSORE O MOUSE</source>
        <translation>CLICK, THEN USE THE ARROW KEYS OR THE MOUSE</translation>
    </message>
    <message>
        <source>INDUTTANZA IN microHENRY</source>
        <translation>INDUCTANCE IN µH</translation>
    </message>
    <message>
        <source>INSERIRE INDUTTANZA</source>
        <translation>ENTER THE INDUCTANCE</translation>
    </message>
    <message>
        <source>OCCORRONO 99.999,9 SPIRE</source>
        <translation>WIND 99,999.9 TURNS</translation>
    </message>
    <message>
        <source>PER TROVARE IL NUMERO DELLE SPIRE INSERIRE IL VALORE DELL&apos;INDUTTANZA IN microHENRY. IL RISULTATO E&apos; TEORICO IN QUANTO LA PIU&apos; O MENO OMOGENEA DISTRIBUZIONE DELLE SPIRE MODIFICA  L&apos; INDUTTANZA E GLI STESSI  PRODUTTORI DICHIARANO UNA TOLLERANZA DEL 20 % DELLA PERMEABILITA&apos;</source>
        <translation>TO FIND THE NUMBER OF TURNS ENTER THE INDUCTANCE IN µH. THE RESULT IS THEORETICAL: HOW EVENLY THE TURNS ARE SPREAD CHANGES THE INDUCTANCE, AND THE MAKERS THEMSELVES STATE A 20 % TOLERANCE ON THE PERMEABILITY</translation>
    </message>
    <message>
        <source>GLI EVENTUALI DECIMALI DEVONO ESSERE SEPARATI CON IL PUNTO</source>
        <translation>TYPE DECIMALS WITH A POINT</translation>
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
        <source>OCCORRONO </source>
        <translation>WIND </translation>
    </message>
    <message>
        <source> SPIRE</source>
        <translation> TURNS</translation>
    </message>
    <message>
        <source>Toroide</source>
        <translation>Toroid</translation>
    </message>
</context>
<context>
    <name>frmautorisonanza</name>
    <message>
        <source>CALCOLO CAPACITA&apos;  PARASSITA E AUTORISONANZA DI UNA BOBINA MONOSTRATO IN ARIA      FORMULA DI MEDHURST</source>
        <translation>SELF-CAPACITANCE AND SELF-RESONANCE OF A SINGLE-LAYER AIR-CORE COIL      MEDHURST&apos;S FORMULA</translation>
    </message>
    <message>
        <source>numero di spire</source>
        <translation>number of turns</translation>
    </message>
    <message>
        <source>diametro interno bobina in millimetri</source>
        <translation>coil inside diameter in millimetres</translation>
    </message>
    <message>
        <source>lunghezza bobina  in millimetri</source>
        <translation>coil length  in millimetres</translation>
    </message>
    <message>
        <source>l&apos;induttanza è µHenry    9.999.999,99</source>
        <translation>inductance in µH    9,999,999.99</translation>
    </message>
    <message>
        <source>TRATTASI DI FORMULE SEMI-EMPIRICHE</source>
        <translation>THESE ARE SEMI-EMPIRICAL FORMULAS</translation>
    </message>
    <message>
        <source>Nella formula di Medhurst la capacità parassita dipende solo dal rapporto tra la lunghezza e il diametro della bobina: il numero delle spire serve soltanto per calcolarne l&apos;induttanza.</source>
        <translation>In Medhurst&apos;s formula the self-capacitance depends only on the ratio of the coil&apos;s length to its diameter: the number of turns is needed only for its inductance.</translation>
    </message>
    <message>
        <source>SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO</source>
        <translation>TYPE DECIMALS WITH A POINT</translation>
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
        <source>CONVERSIONI AWG</source>
        <translation>AWG CONVERSION</translation>
    </message>
    <message>
        <source>RAPPORTO DIAMETRO LUNGHEZZA ASSURDO</source>
        <translation>IMPOSSIBLE LENGTH TO DIAMETER RATIO</translation>
    </message>
    <message>
        <source>l&apos;induttanza è µHenry    </source>
        <translation>inductance in µH    </translation>
    </message>
    <message>
        <source>il conduttore è lungo cm.  </source>
        <translation>wire length in cm  </translation>
    </message>
    <message>
        <source>la frequenza di autorisonanza è MHz  </source>
        <translation>self-resonant frequency in MHz  </translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> mm </source>
        <translation> mm </translation>
    </message>
    <message>
        <source>la frequenza di autorisonanza è MHz  99.999,9</source>
        <translation>self-resonant frequency in MHz  99,999.9</translation>
    </message>
    <message>
        <source>la capacità parassita di Medhurst è pF  9.999,99</source>
        <translation>Medhurst self-capacitance in pF  9,999.99</translation>
    </message>
    <message>
        <source>La capacità di Medhurst è quella che, in parallelo all&apos;induttanza, spiega le risonanze della bobina con condensatori esterni, molto sotto l&apos;autorisonanza. L&apos;autorisonanza si calcola invece trattando la bobina come una linea elicoidale aperta ai due capi, lunga mezza lunghezza d&apos;onda: di solito è più alta della frequenza di L con la capacità di Medhurst.</source>
        <translation>Medhurst&apos;s capacitance is the one that, across the inductance, explains the coil&apos;s resonances with external capacitors, well below self-resonance. The self-resonance is computed instead by treating the coil as a helical line open at both ends, half a wavelength long: it is usually higher than the frequency of L with Medhurst&apos;s capacitance.</translation>
    </message>
    <message>
        <source>la capacità parassita di Medhurst è pF  </source>
        <translation>Medhurst self-capacitance in pF  </translation>
    </message>
</context>
<context>
    <name>frmawg</name>
    <message>
        <source>IL DIAMETRO DEL FILO CORRISPONDE A </source>
        <translation>THE WIRE DIAMETER IS </translation>
    </message>
    <message>
        <source> MILLIMETRI</source>
        <translation> MILLIMETRES</translation>
    </message>
    <message>
        <source>CONVERSIONE VALORE AMERICAN WIRE GAUGE IN MILLIMETRI</source>
        <translation>AMERICAN WIRE GAUGE TO MILLIMETRES</translation>
    </message>
    <message>
        <source>DIAMETRO DEL FILO ESPRESSO IN  AWG</source>
        <translation>WIRE DIAMETER IN  AWG</translation>
    </message>
    <message>
        <source>VALORI AMMESSI DA 0 a  80</source>
        <translation>VALUES FROM 0 TO  80</translation>
    </message>
    <message>
        <source>VALORI PARTICOLARI:    AWG  OOOO = 11,684 mm     AWG  OOO = 10,45 mm      AWG  OO = 9,266 mm  </source>
        <translation>SPECIAL GAUGES:    AWG  0000 = 11.684 mm     AWG  000 = 10.45 mm      AWG  00 = 9.266 mm  </translation>
    </message>
    <message>
        <source>CHIUDI</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>frmbobinamulticircolare</name>
    <message>
        <source>CALCOLO BOBINE  MULTISTRATO CIRCOLARI  IN  ARIA</source>
        <translation>MULTILAYER  ROUND  AIR-CORE  COILS</translation>
    </message>
    <message>
        <source>raggio esterno bobina in mm (R)</source>
        <translation>coil outer radius in mm (R)</translation>
    </message>
    <message>
        <source>raggio interno bobina in mm (r)</source>
        <translation>coil inner radius in mm (r)</translation>
    </message>
    <message>
        <source>larghezza del rocchetto in mm</source>
        <translation>bobbin width in mm</translation>
    </message>
    <message>
        <source>il numero delle spire in aria è  99.999.999.999,9</source>
        <translation>number of turns in air  99,999,999,999.9</translation>
    </message>
    <message>
        <source>milli Henry :   999999,999999</source>
        <translation>millihenry :   999999.999999</translation>
    </message>
    <message>
        <source>la lunghezza del filo è 9999999999,99 metri circa</source>
        <translation>wire length about 9999999999.99 metres</translation>
    </message>
    <message>
        <source>il diametro del filo è  9.999.999.999,99 mm</source>
        <translation>wire diameter  9,999,999,999.99 mm</translation>
    </message>
    <message>
        <source>le spire per strato sono 99.999.999.999,9</source>
        <translation>turns per layer 99,999,999,999.9</translation>
    </message>
    <message>
        <source>gli strati sono 99.999.999.999,9</source>
        <translation>layers 99,999,999,999.9</translation>
    </message>
    <message>
        <source>la resistenza alla DC è Ohm 9.999.999.999,99</source>
        <translation>DC resistance in ohms 9,999,999,999.99</translation>
    </message>
    <message>
        <source>TRATTANDOSI DI FORMULE EMPIRICHE I RISULTATI SONO INDICATIVI E L&apos;ERRORE E&apos; PROPORZIONALE AL NUMERO DELLE SPIRE</source>
        <translation>THE FORMULAS ARE EMPIRICAL: THE RESULTS ARE APPROXIMATE AND THE ERROR GROWS WITH THE NUMBER OF TURNS</translation>
    </message>
    <message>
        <source>SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO</source>
        <translation>TYPE DECIMALS WITH A POINT</translation>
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
        <source>CONVERSIONI AWG</source>
        <translation>AWG CONVERSION</translation>
    </message>
    <message>
        <source>IL RAGGIO ESTERNO E&apos; SEMPRE MAGGIORE</source>
        <translation>THE OUTER RADIUS MUST BE THE LARGER</translation>
    </message>
    <message>
        <source>il numero delle spire in aria è  </source>
        <translation>number of turns in air  </translation>
    </message>
    <message>
        <source>µHenry :   </source>
        <translation>µH :   </translation>
    </message>
    <message>
        <source>milli Henry :   </source>
        <translation>millihenry :   </translation>
    </message>
    <message>
        <source>la lunghezza del filo è </source>
        <translation>wire length about </translation>
    </message>
    <message>
        <source> metri circa</source>
        <translation> metres</translation>
    </message>
    <message>
        <source>il diametro del filo è  </source>
        <translation>wire diameter  </translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>le spire per strato sono </source>
        <translation>turns per layer </translation>
    </message>
    <message>
        <source>gli strati sono </source>
        <translation>layers </translation>
    </message>
    <message>
        <source>la resistenza alla DC è Ohm </source>
        <translation>DC resistance in ohms </translation>
    </message>
</context>
<context>
    <name>frmbobinarettangolare</name>
    <message>
        <source>INDUTTANZA DI UNA BOBINA MULTISTRATO RETTANGOLARE IN ARIA</source>
        <translation>INDUCTANCE OF A RECTANGULAR MULTILAYER AIR-CORE COIL</translation>
    </message>
    <message>
        <source>NUMERO DI SPIRE</source>
        <translation>NUMBER OF TURNS</translation>
    </message>
    <message>
        <source>ALTEZZA DEL NUCLEO in mm. (d)</source>
        <translation>CORE HEIGHT in mm (d)</translation>
    </message>
    <message>
        <source>LARGHEZZA DEL NUCLEO in mm. (y)</source>
        <translation>CORE WIDTH in mm (y)</translation>
    </message>
    <message>
        <source>SPESSORE AVV.TO in mm. (b)</source>
        <translation>WINDING DEPTH in mm (b)</translation>
    </message>
    <message>
        <source>LARGHEZZA AVV.TO in mm. (L)</source>
        <translation>WINDING WIDTH in mm (L)</translation>
    </message>
    <message>
        <source>CALCOLO EMPIRICO APPROSSIMATIVO</source>
        <translation>APPROXIMATE EMPIRICAL CALCULATION</translation>
    </message>
    <message>
        <source>L&apos;INDUTTANZA E&apos; 99.999.999,999  milliHENRY</source>
        <translation>INDUCTANCE IS 99,999,999.999  mH</translation>
    </message>
    <message>
        <source>SPIRE PER STRATO nr 99.999.999.999,9</source>
        <translation>TURNS PER LAYER 99,999,999,999.9</translation>
    </message>
    <message>
        <source>GLI STRATI SONO 99.999.999.999,9</source>
        <translation>LAYERS 99,999,999,999.9</translation>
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
        <source>L&apos;INDUTTANZA E&apos; </source>
        <translation>INDUCTANCE IS </translation>
    </message>
    <message>
        <source>  milliHENRY</source>
        <translation>  mH</translation>
    </message>
    <message>
        <source>SPIRE PER STRATO nr </source>
        <translation>TURNS PER LAYER </translation>
    </message>
    <message>
        <source>GLI STRATI SONO </source>
        <translation>LAYERS </translation>
    </message>
    <message>
        <source>IL DIAMETRO DEL FILO E&apos; mm %1</source>
        <translation>WIRE DIAMETER %1 mm</translation>
    </message>
    <message>
        <source>LA LUNGHEZZA DEL FILO E&apos; CIRCA METRI  %1</source>
        <translation>WIRE LENGTH ABOUT %1 m</translation>
    </message>
    <message>
        <source>LA RESISTENZA DEL FILO E&apos; CIRCA OHMS %1</source>
        <translation>WIRE RESISTANCE ABOUT %1 Ω</translation>
    </message>
    <message>
        <source>Bobina multistrato rettangolare</source>
        <translation>Rectangular multilayer coil</translation>
    </message>
</context>
<context>
    <name>frmbobine</name>
    <message>
        <source>CALCOLO BOBINE  HF  MONOSTRATO IN ARIA      FORMULA DI WHEELER - BENZ</source>
        <translation>SINGLE-LAYER  HF  AIR-CORE COILS      WHEELER - BENZ FORMULA</translation>
    </message>
    <message>
        <source>diametro interno bobina in millimetri</source>
        <translation>coil inside diameter in millimetres</translation>
    </message>
    <message>
        <source>calcolato al centro spira</source>
        <translation>measured at the wire centre</translation>
    </message>
    <message>
        <source>diametro del supporto</source>
        <translation>diameter of the coil form</translation>
    </message>
    <message>
        <source>lunghezza bobina  in millimetri</source>
        <translation>coil length  in millimetres</translation>
    </message>
    <message>
        <source>digitare un dato compatibile con la sezione del filo</source>
        <translation>type a length that suits the wire size</translation>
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
        <source>CONVERSIONI AWG</source>
        <translation>AWG CONVERSION</translation>
    </message>
    <message>
        <source>per bobine VHF clicca qui   &quot;Costr.Bobine VHF &quot;</source>
        <translation>for VHF coils click here   &quot;VHF Coils&quot;</translation>
    </message>
    <message>
        <source>SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO</source>
        <translation>TYPE DECIMALS WITH A POINT</translation>
    </message>
    <message>
        <source>ALCUNI AUTORI AFFERMANO CHE IL RAPPORTO OTTIMALE DI &quot;Q&quot; SI OTTIENE CON D = 2 L,  ALTRI CON D = L</source>
        <translation>SOME AUTHORS SAY THE BEST &quot;Q&quot; COMES WITH D = 2 L,  OTHERS WITH D = L</translation>
    </message>
    <message>
        <source>Le bobine calcolate sono monostrato, non schermate e senza nucleo. I valori ottenuti sono teorici e si discostano da quelli reali al crescere della frequenza, soprattutto oltre i 30/40 MHz.</source>
        <translation>The coils are single-layer, unshielded and air-cored. The values are theoretical and depart from real ones as the frequency rises, above all beyond 30/40 MHz.</translation>
    </message>
    <message>
        <source>La formula usata è quella di Wheeler riportata sull&apos;handbook dei radioamatori: è indipendente dal diametro del filo e dà l&apos;errore minore con bobine non lunghe (L&gt;=0.4d).</source>
        <translation>The formula is Wheeler&apos;s, as given in the amateur radio handbooks: it does not depend on the wire diameter and is most accurate for coils that are not long (L&gt;=0.4d).</translation>
    </message>
    <message>
        <source>La lunghezza della bobina è fissata in partenza, quindi il diametro del filo va scelto in base al numero di spire trovato. Partire dalla lunghezza della bobina anziché dalla sezione del filo rende più facile la costruzione di bobine a spire spaziate.</source>
        <translation>The coil length is set first, so the wire diameter is chosen from the number of turns found. Starting from the coil length rather than from the wire size makes space-wound coils easier to build.</translation>
    </message>
    <message>
        <source> spire in aria, filo con diametro massimo di mm. </source>
        <translation> turns in air, max wire diameter mm </translation>
    </message>
    <message>
        <source>lunghezza del conduttore : </source>
        <translation>wire length : </translation>
    </message>
    <message>
        <source> cm.</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>µHenry :   </source>
        <translation>µH :   </translation>
    </message>
    <message>
        <source>lunghezza del conduttore </source>
        <translation>wire length </translation>
    </message>
    <message>
        <source> cm. con diametro max mm. </source>
        <translation> cm, max wire diameter mm </translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> mm </source>
        <translation> mm </translation>
    </message>
    <message>
        <source>autorisonanza della bobina libera : </source>
        <translation>self-resonance of the free-standing coil : </translation>
    </message>
    <message>
        <source> MHz</source>
        <translation> MHz</translation>
    </message>
</context>
<context>
    <name>frmbobinepiatte</name>
    <message>
        <source>BOBINE SU CIRCUITO STAMPATO</source>
        <translation>PRINTED CIRCUIT COILS</translation>
    </message>
    <message>
        <source>LARGHEZZA PISTA in mm</source>
        <translation>TRACK WIDTH in mm</translation>
    </message>
    <message>
        <source>DISTANZA PISTE in mm</source>
        <translation>TRACK GAP in mm</translation>
    </message>
    <message>
        <source>NUMERO SPIRE</source>
        <translation>NUMBER OF TURNS</translation>
    </message>
    <message>
        <source>LATO ESTERNO</source>
        <translation>OUTER SIDE</translation>
    </message>
    <message>
        <source>LATO INTERNO</source>
        <translation>INNER SIDE</translation>
    </message>
    <message>
        <source>LARG. PISTA</source>
        <translation>TRACK WIDTH</translation>
    </message>
    <message>
        <source>DIST.PISTA</source>
        <translation>TRACK GAP</translation>
    </message>
    <message>
        <source>IMPOSTATA LA LARGHEZZA E LA DISTANZA DELLE PISTE NONCHE&apos;  IL NR. DELLE SPIRE SI OTTENGONO LE DIMENSIONI DELLA BOBINA E L&apos;INDUTTANZA APPROSSIMATIVA</source>
        <translation>FROM THE TRACK WIDTH, THE GAP BETWEEN TRACKS AND THE NUMBER OF TURNS YOU GET THE SIZE OF THE COIL AND ITS APPROXIMATE INDUCTANCE</translation>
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
        <source>MANCA DATO</source>
        <translation>MISSING DATA</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>L&apos;INDUTTANZA E&apos; µHENRY </source>
        <translation>INDUCTANCE IN µH </translation>
    </message>
    <message>
        <source>Bobina a spirale stampata</source>
        <translation>Printed spiral coil</translation>
    </message>
</context>
<context>
    <name>frmbobineuhf</name>
    <message>
        <source>Bobine adatte per  uso in VHF - UHF</source>
        <translation>Coils for  VHF - UHF use</translation>
    </message>
    <message>
        <source>Inserimento dati</source>
        <translation>Data entry</translation>
    </message>
    <message>
        <source>Diametro del conduttore in mm.</source>
        <translation>Wire diameter in mm</translation>
    </message>
    <message>
        <source>Lunghezza del conduttore in mm.</source>
        <translation>Wire length in mm</translation>
    </message>
    <message>
        <source>Distanza dal piano di terra in mm.</source>
        <translation>Height above the ground plane in mm</translation>
    </message>
    <message>
        <source>lung</source>
        <translation>length</translation>
    </message>
    <message>
        <source>distanza</source>
        <translation>height</translation>
    </message>
    <message>
        <source>A frequenza VHF -  UHF possono essere realizzati induttori costituiti da un conduttore parallelo al piano di terra al quale sono collegati tramite una  estremità</source>
        <translation>At VHF - UHF an inductor can be a wire parallel to the ground plane, connected to it at one end</translation>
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
        <source>Induttanza in nanoHenry : = </source>
        <translation>Inductance in nH : = </translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Conduttore della bobina</source>
        <translation>The coil&apos;s conductor</translation>
    </message>
</context>
<context>
    <name>frmdimcirclc</name>
    <message>
        <source>DIMENSIONAMENTO DEL CIRCUITO ACCORDATO L C</source>
        <translation>SIZING THE L C TUNED CIRCUIT</translation>
    </message>
    <message>
        <source>IN UN CIRCUITO RISONANTE ESISTONO INFINITE COMBINAZIONI DI VALORI L /C CHE CONSENTONO DI OTTENERE UNA DETERMINATA FREQUENZA </source>
        <translation>ENDLESS COMBINATIONS OF L / C VALUES TUNE A RESONANT CIRCUIT TO A GIVEN FREQUENCY </translation>
    </message>
    <message>
        <source>IN TEORIA PUO&apos;  ESSERE ADOTTATA QUALSIASI COMBINAZIONE MA PER IL MIGLIOR RENDIMENTO E&apos; BENE MANTENERE UNA CERTA PROPORZIONE TRA  INDUTTANZA E CAPACITA&apos;.</source>
        <translation>IN THEORY ANY OF THEM WILL DO, BUT FOR THE BEST PERFORMANCE KEEP A SENSIBLE RATIO BETWEEN  INDUCTANCE AND CAPACITANCE.</translation>
    </message>
    <message>
        <source>IMPOSTATA LA FREQUENZA VERRANNO CALCOLATI I VALORI DI CAPACITA&apos;  E INDUTTANZA. </source>
        <translation>ENTER THE FREQUENCY TO GET THE CAPACITANCE  AND THE INDUCTANCE. </translation>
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
        <source>FREQUENZA IN MHz.</source>
        <translation>FREQUENCY IN MHz</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>LA CAPACITA&apos; OTTIMALE E&apos;  CIRCA pF %1</source>
        <translation>BEST CAPACITANCE ABOUT %1 pF</translation>
    </message>
    <message>
        <source>L&apos;INDUTTANZA IN QUESTO CASO E&apos; µH %1</source>
        <translation>THE INDUCTANCE IS THEN %1 µH</translation>
    </message>
</context>
<context>
    <name>frmfattoreQ</name>
    <message>
        <source>CALCOLO DEL  FATTORE DI MERITO E DELLA LARGHEZZA DI BANDA</source>
        <translation>Q  FACTOR AND BANDWIDTH</translation>
    </message>
    <message>
        <source>SI DETERMINA IL FATTORE DI MERITO E LA LARGHEZZA DI BANDA  A 3 dB  IN UN CIRCUITO  R-L-C  IN RISONANZA, SUPPONENDO CHE I COMPONENTI SIANO PRIVI DI PERDITE</source>
        <translation>FINDS THE Q FACTOR AND THE  3 dB  BANDWIDTH OF AN  R-L-C  CIRCUIT AT RESONANCE, TAKING THE COMPONENTS AS LOSSLESS</translation>
    </message>
    <message>
        <source>FREQUENZA DI RISONANZA : 999.999.999,999 MHz</source>
        <translation>RESONANT FREQUENCY : 999,999,999.999 MHz</translation>
    </message>
    <message>
        <source>IMPEDENZA SERIE : 999.999.999,99 Ohm</source>
        <translation>SERIES IMPEDANCE : 999,999,999.99 ohms</translation>
    </message>
    <message>
        <source>IMPEDENZA PARALLELO : 999999999,99 Ohm</source>
        <translation>PARALLEL IMPEDANCE : 999999999.99 ohms</translation>
    </message>
    <message>
        <source>IL Q DEL CIRCUITO SERIE E&apos; =  999.999.999,99</source>
        <translation>Q OF THE SERIES CIRCUIT =  999,999,999.99</translation>
    </message>
    <message>
        <source>LARGHEZZA DI BANDA SERIE = 999.999.999,99 KHz</source>
        <translation>SERIES BANDWIDTH = 999,999,999.99 kHz</translation>
    </message>
    <message>
        <source>IL Q DEL CIRCUITO PARALLELO E&apos; =  999.999.999,99</source>
        <translation>Q OF THE PARALLEL CIRCUIT =  999,999,999.99</translation>
    </message>
    <message>
        <source>LARGHEZZA DI BANDA PARALLELO = 999.999.999,99 KHz</source>
        <translation>PARALLEL BANDWIDTH = 999,999,999.99 kHz</translation>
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
        <source>FREQUENZA DI RISONANZA : </source>
        <translation>RESONANT FREQUENCY : </translation>
    </message>
    <message>
        <source> MHz</source>
        <translation> MHz</translation>
    </message>
    <message>
        <source>IMPEDENZA SERIE : </source>
        <translation>SERIES IMPEDANCE : </translation>
    </message>
    <message>
        <source> Ohm</source>
        <translation> ohms</translation>
    </message>
    <message>
        <source>IMPEDENZA PARALLELO : </source>
        <translation>PARALLEL IMPEDANCE : </translation>
    </message>
    <message>
        <source>IL Q DEL CIRCUITO SERIE E&apos; =  </source>
        <translation>Q OF THE SERIES CIRCUIT =  </translation>
    </message>
    <message>
        <source>LARGHEZZA DI BANDA SERIE = </source>
        <translation>SERIES BANDWIDTH = </translation>
    </message>
    <message>
        <source> KHz</source>
        <translation> kHz</translation>
    </message>
    <message>
        <source>IL Q DEL CIRCUITO PARALLELO E&apos; =  </source>
        <translation>Q OF THE PARALLEL CIRCUIT =  </translation>
    </message>
    <message>
        <source>LARGHEZZA DI BANDA PARALLELO = </source>
        <translation>PARALLEL BANDWIDTH = </translation>
    </message>
</context>
<context>
    <name>frmfiltriBF</name>
    <message>
        <source>FILTRI PER BF CON ATTENUAZIONE DI 6 dB PER OTTAVA</source>
        <translation>AUDIO FILTERS WITH 6 dB PER OCTAVE ROLL-OFF</translation>
    </message>
    <message>
        <source>FREQUENZA DI TAGLIO in Hz</source>
        <translation>CUTOFF FREQUENCY in Hz</translation>
    </message>
    <message>
        <source> VALORI AMMISSIBILI : da 10 Hz A 100 kHz</source>
        <translation> ALLOWED VALUES : 10 Hz TO 100 kHz</translation>
    </message>
    <message>
        <source>PASSA - ALTO</source>
        <translation>HIGH - PASS</translation>
    </message>
    <message>
        <source>PASSA - BASSO</source>
        <translation>LOW - PASS</translation>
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
        <source>Cella RC passa-alto</source>
        <translation>High-pass RC cell</translation>
    </message>
    <message>
        <source>Cella RC passa-basso</source>
        <translation>Low-pass RC cell</translation>
    </message>
</context>
<context>
    <name>frmfiltronotch</name>
    <message>
        <source>FILTRO NOTCH PASSIVO PER BASSA FREQUENZA</source>
        <translation>PASSIVE AUDIO NOTCH FILTER</translation>
    </message>
    <message>
        <source>FREQUENZA DA ELIMINARE in Hz</source>
        <translation>FREQUENCY TO REJECT in Hz</translation>
    </message>
    <message>
        <source> FREQUENZE  AMMISSIBILI : da 10 Hz a 100 kHz</source>
        <translation> ALLOWED  FREQUENCIES : 10 Hz to 100 kHz</translation>
    </message>
    <message>
        <source>INPUT</source>
        <translation>INPUT</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>OUTPUT</translation>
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
        <source>Filtro a doppio T</source>
        <translation>Twin-T filter</translation>
    </message>
</context>
<context>
    <name>frmimpanodica</name>
    <message>
        <source>L&apos;IMPEDENZA ANODICA DELLA VALVOLA E&apos; </source>
        <translation>THE PLATE LOAD IMPEDANCE OF THE VALVE IS </translation>
    </message>
    <message>
        <source>CALCOLO DELL&apos;IMPEDENZA DEL CIRCUITO ANODICO IN FUNZIONE DELLA CLASSE DI LAVORO</source>
        <translation>PLATE LOAD IMPEDANCE BY CLASS OF OPERATION</translation>
    </message>
    <message>
        <source>scelta classe di lavoro</source>
        <translation>class of operation</translation>
    </message>
    <message>
        <source>CLASSE &quot; A &quot;</source>
        <translation>CLASS &quot; A &quot;</translation>
    </message>
    <message>
        <source>CLASSE &quot; B &quot;</source>
        <translation>CLASS &quot; B &quot;</translation>
    </message>
    <message>
        <source>CLASSE &quot; C &quot;</source>
        <translation>CLASS &quot; C &quot;</translation>
    </message>
    <message>
        <source>TENSIONE ANODICA in Volt</source>
        <translation>PLATE VOLTAGE in volts</translation>
    </message>
    <message>
        <source>CORRENTE ANODICA in milliAmp</source>
        <translation>PLATE CURRENT in mA</translation>
    </message>
    <message>
        <source> OHM</source>
        <translation> OHMS</translation>
    </message>
    <message>
        <source>USARE IL PUNTO PER SEPARARE I DECIMALI    LE FORMULE  USATE SONO SEMI EMPIRICHE</source>
        <translation>TYPE DECIMALS WITH A POINT    THE FORMULAS  ARE SEMI-EMPIRICAL</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>CALCOLO PI GRECO COME ADATTATORE D&apos; IMPEDENZA</source>
        <translation>PI NETWORK AS AN IMPEDANCE MATCHER</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>frmimpcapparallelo</name>
    <message>
        <source>CONDENSATORE E INDUTTANZA IN PARALLELO</source>
        <translation>CAPACITOR AND INDUCTOR IN PARALLEL</translation>
    </message>
    <message>
        <source>FREQUENZA in Mhz</source>
        <translation>FREQUENCY in MHz</translation>
    </message>
    <message>
        <source>INDUTTANZA in microH</source>
        <translation>INDUCTANCE in µH</translation>
    </message>
    <message>
        <source>CAPACITA&apos; in pF</source>
        <translation>CAPACITANCE in pF</translation>
    </message>
    <message>
        <source>RESISTENZA di PERDITA in Ohm :</source>
        <translation>LOSS RESISTANCE in ohms :</translation>
    </message>
    <message>
        <source>POTENZA  APPARENTE in Watt</source>
        <translation>APPARENT  POWER in watts</translation>
    </message>
    <message>
        <source>dato facoltativo</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>Costruzione bobine</source>
        <translation>Coil winding</translation>
    </message>
    <message>
        <source>LE REATTANZE SONO UGUALI E CONTRAPPOSTE</source>
        <translation>THE REACTANCES ARE EQUAL AND OPPOSITE</translation>
    </message>
    <message>
        <source>LA CORRENTE E&apos; IN ANTICIPO SULLA TENSIONE DI GRADI : </source>
        <translation>THE CURRENT LEADS THE VOLTAGE BY DEGREES : </translation>
    </message>
    <message>
        <source>LA CORRENTE E&apos; IN RITARDO SULLA TENSIONE DI GRADI : </source>
        <translation>THE CURRENT LAGS THE VOLTAGE BY DEGREES : </translation>
    </message>
    <message>
        <source>LA RISONANZA E&apos; A MHz : </source>
        <translation>RESONANCE IN MHz : </translation>
    </message>
    <message>
        <source> -  PER VERIFICARE IL COMPORTAMENTO DEL CIRCUITO IN CONDIZIONI DI RISONANZA INTRODURRE QUESTO DATO NEL CAMPO FREQUENZA</source>
        <translation> -  TO SEE HOW THE CIRCUIT BEHAVES AT RESONANCE ENTER THIS VALUE AS THE FREQUENCY</translation>
    </message>
    <message>
        <source>L&apos;IMPEDENZA TOTALE E&apos; DI </source>
        <translation>THE TOTAL IMPEDANCE IS </translation>
    </message>
    <message>
        <source> Ohm </source>
        <translation> ohms </translation>
    </message>
    <message>
        <source>NON E &apos;  STATA APPLICATA NESSUNA POTENZA</source>
        <translation>NO POWER HAS BEEN APPLIED</translation>
    </message>
    <message>
        <source>CORRENTE SULLA BOBINA : </source>
        <translation>CURRENT IN THE COIL : </translation>
    </message>
    <message>
        <source> Amp, IN OPPOSIZIONE AI </source>
        <translation> A, OPPOSING THE </translation>
    </message>
    <message>
        <source> Amp SUL CONDENSATORE</source>
        <translation> A IN THE CAPACITOR</translation>
    </message>
    <message>
        <source>LA TENSIONE E&apos; </source>
        <translation>THE VOLTAGE IS </translation>
    </message>
    <message>
        <source> Volt,   LA CORRENTE REATTIVA E&apos; DI </source>
        <translation> V,   THE REACTIVE CURRENT IS </translation>
    </message>
    <message>
        <source> Ampere</source>
        <translation> A</translation>
    </message>
    <message>
        <source>REATTANZA CAP.VA : </source>
        <translation>CAPACITIVE REACTANCE : </translation>
    </message>
    <message>
        <source>REATTANZA IND.VA : </source>
        <translation>INDUCTIVE REACTANCE : </translation>
    </message>
    <message>
        <source> A.</source>
        <translation> A</translation>
    </message>
</context>
<context>
    <name>frmimpcapserie</name>
    <message>
        <source>CONDENSATORE E INDUTTANZA IN SERIE</source>
        <translation>CAPACITOR AND INDUCTOR IN SERIES</translation>
    </message>
    <message>
        <source>FREQUENZA in Mhz :</source>
        <translation>FREQUENCY in MHz :</translation>
    </message>
    <message>
        <source>INDUTTANZA in microH :</source>
        <translation>INDUCTANCE in µH :</translation>
    </message>
    <message>
        <source>CAPACITA&apos; in pF :</source>
        <translation>CAPACITANCE in pF :</translation>
    </message>
    <message>
        <source>RESISTENZA di PERDITA in Ohm</source>
        <translation>LOSS RESISTANCE in ohms</translation>
    </message>
    <message>
        <source>POTENZA  APPLICATA in WATT :</source>
        <translation>APPLIED  POWER in WATTS :</translation>
    </message>
    <message>
        <source>Costruzione Bobine</source>
        <translation>Coil Winding</translation>
    </message>
    <message>
        <source>L&apos;IMPEDENZA TOTALE E&apos; DI </source>
        <translation>THE TOTAL IMPEDANCE IS </translation>
    </message>
    <message>
        <source> Ohm </source>
        <translation> ohms </translation>
    </message>
    <message>
        <source>LA CORRENTE E&apos; IN ANTICIPO SULLA TENSIONE DI GRADI : </source>
        <translation>THE CURRENT LEADS THE VOLTAGE BY DEGREES : </translation>
    </message>
    <message>
        <source>LE REATTANZE SONO UGUALI E CONTRAPPOSTE</source>
        <translation>THE REACTANCES ARE EQUAL AND OPPOSITE</translation>
    </message>
    <message>
        <source>LA CORRENTE E&apos; IN RITARDO SULLA TENSIONE DI GRADI : </source>
        <translation>THE CURRENT LAGS THE VOLTAGE BY DEGREES : </translation>
    </message>
    <message>
        <source>LA RISONANZA E&apos; A Mhz </source>
        <translation>RESONANCE IN MHz </translation>
    </message>
    <message>
        <source>  - INTRODURRE QUESTO DATO NEL CAMPO FREQUENZA PER VERIFICARE IL COMPORTAMENTO DEL CIRCUITO  IN CONDIZIONE DI RISONANZA</source>
        <translation>  - ENTER THIS VALUE AS THE FREQUENCY TO SEE HOW THE CIRCUIT  BEHAVES AT RESONANCE</translation>
    </message>
    <message>
        <source>TENSIONE SULLA BOBINA : </source>
        <translation>VOLTAGE ACROSS THE COIL : </translation>
    </message>
    <message>
        <source> Volt, IN OPPOSIZIONE AI </source>
        <translation> V, OPPOSING THE </translation>
    </message>
    <message>
        <source> Volt SUL CONDENSATORE</source>
        <translation> V ACROSS THE CAPACITOR</translation>
    </message>
    <message>
        <source>A </source>
        <translation>AT </translation>
    </message>
    <message>
        <source> Mhz LA TENSIONE TOT. E&apos; </source>
        <translation> MHz THE TOTAL VOLTAGE IS </translation>
    </message>
    <message>
        <source> Volt,    LA CORRENTE E&apos;  </source>
        <translation> V,    THE CURRENT IS  </translation>
    </message>
    <message>
        <source> Ampere</source>
        <translation> A</translation>
    </message>
    <message>
        <source>REATTANZA CAP.VA.: </source>
        <translation>CAPACITIVE REACTANCE: </translation>
    </message>
    <message>
        <source>REATTANZA IND.VA.: </source>
        <translation>INDUCTIVE REACTANCE: </translation>
    </message>
    <message>
        <source> V.</source>
        <translation> V</translation>
    </message>
    <message>
        <source>LA TENSIONE TOT. E&apos; </source>
        <translation>THE TOTAL VOLTAGE IS </translation>
    </message>
</context>
<context>
    <name>frmimprisonanza</name>
    <message>
        <source>CALCOLO DELL&apos;IMPEDENZA IN UN CIRCUITO IN RISONANZA</source>
        <translation>IMPEDANCE OF A CIRCUIT AT RESONANCE</translation>
    </message>
    <message>
        <source>NOTA LA CAPACITA&apos;,  L&apos; INDUTTANZA E LA RESISTENZA,  SI DETERMINA IL VALORE DELL&apos;IMPEDENZA IN UN CIRCUITO  R-L-C  IN RISONANZA, SUPPONENDO CHE I COMPONENTI SIANO PRIVI DI PERDITE</source>
        <translation>FROM THE CAPACITANCE,  THE INDUCTANCE AND THE RESISTANCE,  FINDS THE IMPEDANCE OF AN  R-L-C  CIRCUIT AT RESONANCE, TAKING THE COMPONENTS AS LOSSLESS</translation>
    </message>
    <message>
        <source>FREQUENZA DI RISONANZA : 999.999.999,999 MHz</source>
        <translation>RESONANT FREQUENCY : 999,999,999.999 MHz</translation>
    </message>
    <message>
        <source>IMPEDENZA SERIE : 999999999.99 Ohm</source>
        <translation>SERIES IMPEDANCE : 999999999.99 ohms</translation>
    </message>
    <message>
        <source>IMPEDENZA PARALLELO : 999999999.9 Ohm</source>
        <translation>PARALLEL IMPEDANCE : 999999999.9 ohms</translation>
    </message>
    <message>
        <source>IL Q DEL CIRCUITO SERIE E&apos; =  999.999.999,9</source>
        <translation>Q OF THE SERIES CIRCUIT =  999,999,999.9</translation>
    </message>
    <message>
        <source>LARGHEZZA DI BANDA SERIE = 999999999.999 KHz</source>
        <translation>SERIES BANDWIDTH = 999999999.999 kHz</translation>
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
        <source>FREQUENZA DI RISONANZA : </source>
        <translation>RESONANT FREQUENCY : </translation>
    </message>
    <message>
        <source> MHz</source>
        <translation> MHz</translation>
    </message>
    <message>
        <source>IMPEDENZA SERIE : </source>
        <translation>SERIES IMPEDANCE : </translation>
    </message>
    <message>
        <source> Ohm</source>
        <translation> ohms</translation>
    </message>
    <message>
        <source>IMPEDENZA PARALLELO : </source>
        <translation>PARALLEL IMPEDANCE : </translation>
    </message>
    <message>
        <source>IL Q DEL CIRCUITO SERIE E&apos; =  </source>
        <translation>Q OF THE SERIES CIRCUIT =  </translation>
    </message>
    <message>
        <source>LARGHEZZA DI BANDA SERIE = </source>
        <translation>SERIES BANDWIDTH = </translation>
    </message>
    <message>
        <source> KHz</source>
        <translation> kHz</translation>
    </message>
</context>
<context>
    <name>frminduttanzafilodiritto</name>
    <message>
        <source>SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO</source>
        <translation>TYPE DECIMALS WITH A POINT</translation>
    </message>
    <message>
        <source>CALCOLO DELL&apos; INDUTTANZA DI UN CONDUTTORE RETTILINEO</source>
        <translation>INDUCTANCE OF A STRAIGHT WIRE</translation>
    </message>
    <message>
        <source>LUNGHEZZA DEL CONDUTTORE IN METRI</source>
        <translation>WIRE LENGTH IN METRES</translation>
    </message>
    <message>
        <source>DIAMETRO DEL CONDUTTORE IN MILLIMETRI</source>
        <translation>WIRE DIAMETER IN MILLIMETRES</translation>
    </message>
    <message>
        <source>L&apos;INDUTTANZA DEL FILO E&apos; microHenry 999.999,999</source>
        <translation>INDUCTANCE OF THE WIRE IN µH 999,999.999</translation>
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
        <source>L&apos;INDUTTANZA DEL FILO E&apos; </source>
        <translation>INDUCTANCE OF THE WIRE IN </translation>
    </message>
    <message>
        <source>microHenry </source>
        <translation>µH </translation>
    </message>
    <message>
        <source>nanoHenry </source>
        <translation>nH </translation>
    </message>
    <message>
        <source> IN BASSA FREQUENZA</source>
        <translation> AT LOW FREQUENCY</translation>
    </message>
    <message>
        <source>IN ALTA FREQUENZA (CORRENTE IN SUPERFICIE, OLTRE %1) E&apos; microHenry %2</source>
        <translation>AT RADIO FREQUENCY (SURFACE CURRENT, ABOVE %1) IN µH %2</translation>
    </message>
    <message>
        <source>999,9 kHz</source>
        <translation>999.9 kHz</translation>
    </message>
    <message>
        <source> MHz</source>
        <translation> MHz</translation>
    </message>
    <message>
        <source> kHz</source>
        <translation> kHz</translation>
    </message>
    <message>
        <source>IN ALTA FREQUENZA (CORRENTE IN SUPERFICIE, OLTRE %1) E&apos; </source>
        <translation>AT RADIO FREQUENCY (SURFACE CURRENT, ABOVE %1) IN </translation>
    </message>
</context>
<context>
    <name>frminduttanzaspirale</name>
    <message>
        <source>RAGGIO MEDIO</source>
        <translation>MEAN RADIUS</translation>
    </message>
    <message>
        <source>SPESSORE</source>
        <translation>DEPTH</translation>
    </message>
    <message>
        <source>CALCOLO INDUTTANZA DI  UNA BOBINA A SPIRALE</source>
        <translation>INDUCTANCE OF  A FLAT SPIRAL COIL</translation>
    </message>
    <message>
        <source>numero di spire</source>
        <translation>number of turns</translation>
    </message>
    <message>
        <source>raggio interno in millimetri (r)</source>
        <translation>inner radius in millimetres (r)</translation>
    </message>
    <message>
        <source>raggio esterno in millimetri (R)</source>
        <translation>outer radius in millimetres (R)</translation>
    </message>
    <message>
        <source>raggio esterno</source>
        <translation>outer radius</translation>
    </message>
    <message>
        <source>BOBINA A SPIRALE SENZA NUCLEO                                FORMULA  APPROSSIMATIVA</source>
        <translation>AIR-CORE FLAT SPIRAL COIL                                APPROXIMATE  FORMULA</translation>
    </message>
    <message>
        <source>SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO</source>
        <translation>TYPE DECIMALS WITH A POINT</translation>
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
        <source>IL RAGGIO ESTERNO E&apos; SEMPRE MAGGIORE</source>
        <translation>THE OUTER RADIUS MUST BE THE LARGER</translation>
    </message>
    <message>
        <source>l&apos;induttanza è µhenry    </source>
        <translation>inductance in µH    </translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Bobina a spirale</source>
        <translation>Spiral coil</translation>
    </message>
</context>
<context>
    <name>lctuning</name>
    <message>
        <source>INDUTTANZA e CAPACITA&apos;</source>
        <translation>INDUCTANCE and CAPACITANCE</translation>
    </message>
    <message>
        <source>FREQUENZA e INDUTTANZA</source>
        <translation>FREQUENCY and INDUCTANCE</translation>
    </message>
    <message>
        <source>FREQUENZA e CAPACITA&apos;</source>
        <translation>FREQUENCY and CAPACITANCE</translation>
    </message>
    <message>
        <source>INDUTTANZA :</source>
        <translation>INDUCTANCE :</translation>
    </message>
    <message>
        <source>CAPACITA&apos; :</source>
        <translation>CAPACITANCE :</translation>
    </message>
    <message>
        <source>FREQUENZA :</source>
        <translation>FREQUENCY :</translation>
    </message>
    <message>
        <source> microH</source>
        <translation> µH</translation>
    </message>
    <message>
        <source> pF</source>
        <translation> pF</translation>
    </message>
    <message>
        <source> MHz</source>
        <translation> MHz</translation>
    </message>
</context>
<context>
    <name>losscircuit</name>
    <message>
        <source>condensatore</source>
        <translation>capacitor</translation>
    </message>
    <message>
        <source>induttanza</source>
        <translation>inductor</translation>
    </message>
    <message>
        <source>CORRENTE SULLA BOBINA : 999.999.999,999 Amp, IN OPPOSIZIONE AI</source>
        <translation>CURRENT IN THE COIL : 999,999,999.999 A, OPPOSING THE</translation>
    </message>
    <message>
        <source>generatore</source>
        <translation>generator</translation>
    </message>
    <message>
        <source>USARE IL PUNTO PER SEPARARE I DECIMALI</source>
        <translation>TYPE DECIMALS WITH A POINT</translation>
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
        <source>Generatore con la bobina e la sua perdita in parallelo al condensatore</source>
        <translation>Source with the coil and its loss in parallel with the capacitor</translation>
    </message>
    <message>
        <source>Generatore con la perdita, la bobina e il condensatore in serie</source>
        <translation>Source with the loss, the coil and the capacitor in series</translation>
    </message>
</context>
</TS>
