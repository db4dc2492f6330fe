<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="it_IT">
<context>
    <name>frmRC</name>
    <message>
        <source>IMPEDENZA di :  RESISTENZA  +  CAPACITA&apos;</source>
        <translation>IMPEDANCE of :  RESISTANCE  +  CAPACITANCE</translation>
    </message>
    <message>
        <source>RESISTENZA  in Ohm</source>
        <translation>RESISTANCE  in ohms</translation>
    </message>
    <message>
        <source>CAPACITA &apos;   in pF</source>
        <translation>CAPACITANCE   in pF</translation>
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
</context>
<context>
    <name>frmRL</name>
    <message>
        <source>IMPEDENZA di :  RESISTENZA  +  INDUTTANZA</source>
        <translation>IMPEDANCE of :  RESISTANCE  +  INDUCTANCE</translation>
    </message>
    <message>
        <source>RESISTENZA  in Ohm</source>
        <translation>RESISTANCE  in ohms</translation>
    </message>
    <message>
        <source>INDUTTANZA in uH</source>
        <translation>INDUCTANCE in µH</translation>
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
</context>
<context>
    <name>frmRLC</name>
    <message>
        <source>IMPEDENZA di :  R + L + C  </source>
        <translation>IMPEDANCE of :  R + L + C  </translation>
    </message>
    <message>
        <source>Costruzione bobine</source>
        <translation>Coil design</translation>
    </message>
    <message>
        <source>L&apos; IMPEDENZA E&apos;  999.999.999,9 Ohm</source>
        <translation>THE IMPEDANCE IS  999.999.999,9 ohms</translation>
    </message>
    <message>
        <source>ANGOLO DI FASE   -89,99  GRADI</source>
        <translation>PHASE ANGLE   -89,99  DEGREES</translation>
    </message>
    <message>
        <source>XC = 9.999.999,9 Ohm   -   XL = 9.999.999,9 Ohm</source>
        <translation>XC = 9.999.999,9 ohms   -   XL = 9.999.999,9 ohms</translation>
    </message>
    <message>
        <source>IL Q DEL CIRCUITO E&apos;  999.999,9</source>
        <translation>THE CIRCUIT Q IS  999.999,9</translation>
    </message>
    <message>
        <source>L&apos; IMPEDENZA E&apos;  </source>
        <translation>THE IMPEDANCE IS  </translation>
    </message>
    <message>
        <source> Ohm</source>
        <translation> ohms</translation>
    </message>
    <message>
        <source>ANGOLO DI FASE   </source>
        <translation>PHASE ANGLE   </translation>
    </message>
    <message>
        <source>  GRADI</source>
        <translation>  DEGREES</translation>
    </message>
    <message>
        <source> Ohm   -   XL = </source>
        <translation> ohms   -   XL = </translation>
    </message>
    <message>
        <source>IL Q DEL CIRCUITO E&apos;  </source>
        <translation>THE CIRCUIT Q IS  </translation>
    </message>
</context>
<context>
    <name>frmRLCparallelo</name>
    <message>
        <source>IMPEDENZA di :  R + L + C  parallelo</source>
        <translation>IMPEDANCE of :  R + L + C  in parallel</translation>
    </message>
    <message>
        <source>L&apos; IMPEDENZA E&apos;  999.999.999,9 Ohm</source>
        <translation>THE IMPEDANCE IS  999.999.999,9 ohms</translation>
    </message>
    <message>
        <source>L&apos; ANGOLO DI FASE E&apos;   -89,99  GRADI</source>
        <translation>THE PHASE ANGLE IS   -89,99  DEGREES</translation>
    </message>
    <message>
        <source>XL = 9999999 Ohm   -   XC = 9999999 Ohm</source>
        <translation>XL = 9999999 ohms   -   XC = 9999999 ohms</translation>
    </message>
    <message>
        <source> Ohm   -   XC = </source>
        <translation> ohms   -   XC = </translation>
    </message>
    <message>
        <source> Ohm</source>
        <translation> ohms</translation>
    </message>
    <message>
        <source>L&apos; IMPEDENZA E&apos;  </source>
        <translation>THE IMPEDANCE IS  </translation>
    </message>
    <message>
        <source>L&apos; ANGOLO DI FASE E&apos;   </source>
        <translation>THE PHASE ANGLE IS   </translation>
    </message>
    <message>
        <source>  GRADI</source>
        <translation>  DEGREES</translation>
    </message>
</context>
<context>
    <name>frmRLCserie</name>
    <message>
        <source>IMPEDENZA di :  R + L + C  serie</source>
        <translation>IMPEDANCE of :  R + L + C  in series</translation>
    </message>
    <message>
        <source>L&apos; IMPEDENZA E&apos;  999.999.999,9 Ohm</source>
        <translation>THE IMPEDANCE IS  999.999.999,9 ohms</translation>
    </message>
    <message>
        <source>ANGOLO DI FASE   -89,99  GRADI</source>
        <translation>PHASE ANGLE   -89,99  DEGREES</translation>
    </message>
    <message>
        <source>L&apos; IMPEDENZA E&apos;  </source>
        <translation>THE IMPEDANCE IS  </translation>
    </message>
    <message>
        <source> Ohm</source>
        <translation> ohms</translation>
    </message>
    <message>
        <source>ANGOLO DI FASE   </source>
        <translation>PHASE ANGLE   </translation>
    </message>
    <message>
        <source>  GRADI</source>
        <translation>  DEGREES</translation>
    </message>
</context>
<context>
    <name>frmRLR</name>
    <message>
        <source>IMPEDENZA di :  R  L + R </source>
        <translation>IMPEDANCE of :  R  L + R </translation>
    </message>
    <message>
        <source>RESISTENZA R1 in Ohm</source>
        <translation>RESISTANCE R1 in ohms</translation>
    </message>
    <message>
        <source>INDUTTANZA in uH</source>
        <translation>INDUCTANCE in µH</translation>
    </message>
    <message>
        <source>RESISTENZA R2 in Ohm</source>
        <translation>RESISTANCE R2 in ohms</translation>
    </message>
    <message>
        <source>FREQUENZA  in MHz </source>
        <translation>FREQUENCY  in MHz </translation>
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
        <source>L&apos; IMPEDENZA E&apos;  </source>
        <translation>THE IMPEDANCE IS  </translation>
    </message>
    <message>
        <source> Ohm</source>
        <translation> ohm</translation>
    </message>
    <message>
        <source>ANGOLO DI FASE   </source>
        <translation>PHASE ANGLE   </translation>
    </message>
    <message>
        <source>  GRADI</source>
        <translation>  DEGREES</translation>
    </message>
    <message>
        <source>R1 e L in serie, in parallelo a R2</source>
        <translation>R1 and L in series, in parallel with R2</translation>
    </message>
</context>
<context>
    <name>frmmicrobobine</name>
    <message>
        <source>CALCOLO BOBINE   V H F   DI PICCOLE DIMENSIONI IN ARIA</source>
        <translation>SMALL AIR-WOUND   V H F   COILS</translation>
    </message>
    <message>
        <source>diametro bobina in millimetri  (D)</source>
        <translation>coil diameter in mm  (D)</translation>
    </message>
    <message>
        <source>calcolato al centro spira</source>
        <translation>measured to the centre of the wire</translation>
    </message>
    <message>
        <source>diametro del supporto</source>
        <translation>diameter of the former</translation>
    </message>
    <message>
        <source>diametro filo in millimetri</source>
        <translation>wire diameter in mm</translation>
    </message>
    <message>
        <source>digitare un dato compatibile con la sezione del filo</source>
        <translation>type a value that suits the wire size</translation>
    </message>
    <message>
        <source>spazio spira/spira in millimetri  (Sp)</source>
        <translation>spacing between turns in mm  (S)</translation>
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
        <translation>AWG CONVERSIONS</translation>
    </message>
    <message>
        <source>COSTRUZIONE  BOBINE HF</source>
        <translation>HF COIL DESIGN</translation>
    </message>
    <message>
        <source>Sp</source>
        <translation>S</translation>
    </message>
    <message>
        <source>SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO</source>
        <translation>TYPE DECIMALS WITH A POINT</translation>
    </message>
    <message>
        <source>In alta frequenza le spire vengono di solito spaziate per ridurre la capacità parassita: la formula usata tiene conto in particolare dello spazio tra le spire.</source>
        <translation>At high frequencies the turns are usually spaced to reduce the stray capacitance: the formula used takes particular account of the spacing between the turns.</translation>
    </message>
    <message>
        <source>Le bobine calcolate sono monostrato, non schermate e senza nucleo. I valori ottenuti sono teorici e ottimizzati per piccole induttanze di pochi microhenry.</source>
        <translation>The coils calculated are single-layer, unshielded and air-cored. The values are theoretical and optimised for small inductances of a few microhenries.</translation>
    </message>
    <message>
        <source>Per le bande HF può risultare più comodo l&apos;altro programma (&quot;costr. bobine per HF &quot;).</source>
        <translation>For the HF bands the other calculator (&quot;HF coil design&quot;) may be handier.</translation>
    </message>
    <message>
        <source> spire in aria </source>
        <translation> turns in air </translation>
    </message>
    <message>
        <source>µHenry :   </source>
        <translation>µH :   </translation>
    </message>
    <message>
        <source>nano Henry :   </source>
        <translation>nH :   </translation>
    </message>
    <message>
        <source>lunghezza della bobina : </source>
        <translation>coil length : </translation>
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
        <source>resistenza del filo di rame in corrente continua : </source>
        <translation>DC resistance of the copper wire : </translation>
    </message>
    <message>
        <source> mΩ</source>
        <translation> mΩ</translation>
    </message>
    <message>
        <source>autorisonanza della bobina libera : </source>
        <translation>self-resonance of the free-standing coil : </translation>
    </message>
    <message>
        <source> MHz</source>
        <translation> MHz</translation>
    </message>
    <message>
        <source>Bobina in aria</source>
        <translation>Air-wound coil</translation>
    </message>
</context>
<context>
    <name>frmmultilayercoil</name>
    <message>
        <source>CALCOLO  BOBINE  MULTISTRATO  CIRCOLARI  IN  ARIA      FORMULA DI WHEELER</source>
        <translation>MULTILAYER  ROUND  AIR-CORED  COILS      WHEELER&apos;S FORMULA</translation>
    </message>
    <message>
        <source>diametro filo in mm</source>
        <translation>wire diameter in mm</translation>
    </message>
    <message>
        <source>raggio interno bobina in mm (r)</source>
        <translation>inner radius of the coil in mm (r)</translation>
    </message>
    <message>
        <source>larghezza del rocchetto in mm</source>
        <translation>width of the bobbin in mm</translation>
    </message>
    <message>
        <source>numero delle spire</source>
        <translation>number of turns</translation>
    </message>
    <message>
        <source>L&apos;INDUTTANZA E&apos; µHenry :   999,99</source>
        <translation>INDUCTANCE IN µH :   999,99</translation>
    </message>
    <message>
        <source>L&apos;INDUTTANZA E&apos; milli Henry :   999999,999999</source>
        <translation>INDUCTANCE IN mH :   999999,999999</translation>
    </message>
    <message>
        <source>L&apos;AVVOLGIMENTO E&apos; LUNGO CIRCA METRI 9999999999,99</source>
        <translation>APPROX. WIRE LENGTH IN METRES: 9999999999,99</translation>
    </message>
    <message>
        <source>LE SPIRE PER STRATO SONO 99.999.999.999,9</source>
        <translation>TURNS PER LAYER: 99.999.999.999,9</translation>
    </message>
    <message>
        <source>GLI STRATI SONO  99.999.999.999,9</source>
        <translation>NUMBER OF LAYERS:  99.999.999.999,9</translation>
    </message>
    <message>
        <source>LA RESISTENZA ALLA CORRENTE CONTINUA E&apos; 9.999.999.999,99 OHMS</source>
        <translation>THE DC RESISTANCE IS 9.999.999.999,99 OHMS</translation>
    </message>
    <message>
        <source>LA  FORMULA DI WHEELER UTILIZZATA  E&apos;  EMPIRICA  E  PERTANTO I RISULTATI SONO DA CONSIDERARSI APPROSSIMATIVI</source>
        <translation>WHEELER&apos;S FORMULA USED HERE IS EMPIRICAL, SO THE RESULTS ARE ONLY APPROXIMATE</translation>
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
        <translation>AWG CONVERSIONS</translation>
    </message>
    <message>
        <source>L&apos;INDUTTANZA E&apos; µHenry :   </source>
        <translation>INDUCTANCE IN µH :   </translation>
    </message>
    <message>
        <source>L&apos;INDUTTANZA E&apos; milli Henry :   </source>
        <translation>INDUCTANCE IN mH :   </translation>
    </message>
    <message>
        <source>L&apos;AVVOLGIMENTO E&apos; LUNGO CIRCA METRI </source>
        <translation>APPROX. WIRE LENGTH IN METRES: </translation>
    </message>
    <message>
        <source>LE SPIRE PER STRATO SONO </source>
        <translation>TURNS PER LAYER: </translation>
    </message>
    <message>
        <source>GLI STRATI SONO  </source>
        <translation>NUMBER OF LAYERS:  </translation>
    </message>
    <message>
        <source>LA RESISTENZA ALLA CORRENTE CONTINUA E&apos; </source>
        <translation>THE DC RESISTANCE IS </translation>
    </message>
    <message>
        <source> OHMS</source>
        <translation> OHMS</translation>
    </message>
</context>
<context>
    <name>frmnotchaf</name>
    <message>
        <source>FILTRO NOTCH PASSIVO PER MEDIA FREQUENZA</source>
        <translation>PASSIVE NOTCH FILTER FOR INTERMEDIATE FREQUENCIES</translation>
    </message>
    <message>
        <source>IMPEDENZA FILTRO IN OHM</source>
        <translation>FILTER IMPEDANCE IN OHMS</translation>
    </message>
    <message>
        <source>FREQUENZA MINORE in KiloHertz</source>
        <translation>LOWER FREQUENCY in kHz</translation>
    </message>
    <message>
        <source>FREQUENZA MAGGIORE in KiloHertz</source>
        <translation>UPPER FREQUENCY in kHz</translation>
    </message>
    <message>
        <source>TIPICAMENTE IL CAMPO DI UTILIZZO NON SUPERA I 500 kHz</source>
        <translation>TYPICALLY USED NO HIGHER THAN 500 kHz</translation>
    </message>
    <message>
        <source>SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO</source>
        <translation>TYPE DECIMALS WITH A POINT</translation>
    </message>
</context>
<context>
    <name>frmnotchbf</name>
    <message>
        <source>FILTRO NOTCH PASSIVO PER BASSA FREQUENZA            TIPICAMENTE PER FREQUENZE AUDIO</source>
        <translation>PASSIVE LOW-FREQUENCY NOTCH FILTER            TYPICALLY FOR AUDIO FREQUENCIES</translation>
    </message>
    <message>
        <source>IMPEDENZA FILTRO IN OHMS</source>
        <translation>FILTER IMPEDANCE IN OHMS</translation>
    </message>
    <message>
        <source>FREQUENZA MINORE IN HERTZ</source>
        <translation>LOWER FREQUENCY IN HERTZ</translation>
    </message>
    <message>
        <source>FREQUENZA MAGGIORE IN HERTZ</source>
        <translation>UPPER FREQUENCY IN HERTZ</translation>
    </message>
    <message>
        <source>SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO</source>
        <translation>TYPE DECIMALS WITH A POINT</translation>
    </message>
</context>
<context>
    <name>frmpassaalto</name>
    <message>
        <source>FILTRI PASSA ALTO</source>
        <translation>HIGH-PASS FILTERS</translation>
    </message>
    <message>
        <source>FILTRO a P-GRECO</source>
        <translation>PI FILTER</translation>
    </message>
    <message>
        <source>FILTRO a T</source>
        <translation>T FILTER</translation>
    </message>
    <message>
        <source>FREQUENZA DI TAGLIO IN MHz</source>
        <translation>CUT-OFF FREQUENCY IN MHz</translation>
    </message>
    <message>
        <source>IMPEDENZA (di solito = 50 Ohm)</source>
        <translation>IMPEDANCE (usually = 50 ohms)</translation>
    </message>
    <message>
        <source>L&apos;attenuazione teorica è di 18 db x ottava. Qualora l&apos;attenuazione di una singola cella non fosse sufficiente, occorrerà collegare in serie due o più celle.</source>
        <translation>The theoretical attenuation is 18 dB per octave. Should a single section not attenuate enough, connect two or more sections in series.</translation>
    </message>
</context>
<context>
    <name>frmpassabanda</name>
    <message>
        <source>FILTRI PASSA BANDA</source>
        <translation>BAND-PASS FILTERS</translation>
    </message>
    <message>
        <source>Un filtro passa banda si ottiene facendo seguire a un filtro passa alto un filtro passa basso: i calcoli dell&apos;uno e dell&apos;altro si trovano nelle rispettive finestre. La frequenza di taglio del passa alto è la frequenza più bassa che non deve essere attenuata, quella del passa basso la più alta.</source>
        <translation>A band-pass filter is made by following a high-pass filter with a low-pass filter: each one is calculated in its own window. The cut-off frequency of the high-pass filter is the lowest frequency that must not be attenuated, that of the low-pass filter the highest.</translation>
    </message>
    <message>
        <source>vai ai filtri passa basso</source>
        <translation>go to the low-pass filters</translation>
    </message>
    <message>
        <source>vai ai filtri passa alto</source>
        <translation>go to the high-pass filters</translation>
    </message>
    <message>
        <source>CHIUDI</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>frmpassabandakcostante</name>
    <message>
        <source>Q ECCESSIVO (MAX 10)     BANDA PASSANTE TROPPO STRETTA IN RELAZIONE ALLA FREQUENZA</source>
        <translation>Q TOO HIGH (MAX 10)     BANDWIDTH TOO NARROW FOR THE FREQUENCY</translation>
    </message>
    <message>
        <source>FILTRO L C PASSA BANDA  A K COSTANTE   -   3  POLI  BUTTERWORTH</source>
        <translation>CONSTANT-K  L C  BAND-PASS FILTER   -   3-POLE  BUTTERWORTH</translation>
    </message>
    <message>
        <source>IMPEDENZA INPUT = OUTPUT in OHM</source>
        <translation>INPUT = OUTPUT IMPEDANCE in ohms</translation>
    </message>
    <message>
        <source>FREQUENZA DI TAGLIO INFERIORE in MHz</source>
        <translation>LOWER CUT-OFF FREQUENCY in MHz</translation>
    </message>
    <message>
        <source>FREQUENZA DI TAGLIO SUPERIORE in MHz</source>
        <translation>UPPER CUT-OFF FREQUENCY in MHz</translation>
    </message>
    <message>
        <source>LA FREQUENZA DI CENTRO BANDA E&apos; 9999,99999 MHz</source>
        <translation>THE CENTRE FREQUENCY IS 9999,99999 MHz</translation>
    </message>
    <message>
        <source>LA BANDA PASSANTE E&apos; 9.999,999 MHz</source>
        <translation>THE BANDWIDTH IS 9.999,999 MHz</translation>
    </message>
    <message>
        <source>LA BANDA PASSANTE E&apos; 0,0009999 MHz</source>
        <translation>THE BANDWIDTH IS 0,0009999 MHz</translation>
    </message>
    <message>
        <source>IL FATTORE DI MERITO TEORICO E&apos; 9.999,999</source>
        <translation>THE THEORETICAL Q IS 9.999,999</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>COSTRUZIONE BOBINE</source>
        <translation>COIL DESIGN</translation>
    </message>
    <message>
        <source>STAMPA SCHEDA</source>
        <translation>PRINT SHEET</translation>
    </message>
    <message>
        <source>CHIUDI</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>FREQUENZE INVERTITE</source>
        <translation>FREQUENCIES REVERSED</translation>
    </message>
    <message>
        <source> OHM</source>
        <translation> OHMS</translation>
    </message>
    <message>
        <source>LA FREQUENZA DI CENTRO BANDA E&apos; </source>
        <translation>THE CENTRE FREQUENCY IS </translation>
    </message>
    <message>
        <source>LA BANDA PASSANTE E&apos; </source>
        <translation>THE BANDWIDTH IS </translation>
    </message>
    <message>
        <source>IL FATTORE DI MERITO TEORICO E&apos; </source>
        <translation>THE THEORETICAL Q IS </translation>
    </message>
    <message>
        <source>Passa-banda a π</source>
        <translation>π band-pass</translation>
    </message>
    <message>
        <source>Passa-banda a T</source>
        <translation>T band-pass</translation>
    </message>
</context>
<context>
    <name>frmpassabasso</name>
    <message>
        <source>FILTRI PASSA BASSO</source>
        <translation>LOW-PASS FILTERS</translation>
    </message>
    <message>
        <source>FREQUENZA DI TAGLIO IN MHz :</source>
        <translation>CUT-OFF FREQUENCY IN MHz :</translation>
    </message>
    <message>
        <source>IMPEDENZA (di solito = 50 ohm)</source>
        <translation>IMPEDANCE (usually = 50 ohms)</translation>
    </message>
    <message>
        <source>L&apos;attenuazione teorica è di 18 dB x ottava.Qualora l&apos;attenuazione di una singola cella non fosse sufficiente, occorrerà collegare in serie due o più celle.</source>
        <translation>The theoretical attenuation is 18 dB per octave. Should a single section not attenuate enough, connect two or more sections in series.</translation>
    </message>
    <message>
        <source>FILTRO a P-GRECO</source>
        <translation>PI FILTER</translation>
    </message>
    <message>
        <source>FILTRO a T</source>
        <translation>T FILTER</translation>
    </message>
</context>
<context>
    <name>frmpassabasso2</name>
    <message>
        <source>ALTRO FILTRO &quot;  L C  &quot; PASSA BASSO</source>
        <translation>ANOTHER &quot;  L C  &quot; LOW-PASS FILTER</translation>
    </message>
    <message>
        <source>IMPEDENZA INPUT = OUTPUT in OHM</source>
        <translation>INPUT = OUTPUT IMPEDANCE in ohms</translation>
    </message>
    <message>
        <source>FREQUENZA DI TAGLIO in MHz</source>
        <translation>CUT-OFF FREQUENCY in MHz</translation>
    </message>
    <message>
        <source>ARROTONDARE I CONDENSATORI SEMPRE PER DIFETTO</source>
        <translation>ALWAYS ROUND THE CAPACITORS DOWN</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>COSTRUZIONE BOBINE</source>
        <translation>COIL DESIGN</translation>
    </message>
    <message>
        <source>STAMPA SCHEDA</source>
        <translation>PRINT SHEET</translation>
    </message>
    <message>
        <source>CHIUDI</source>
        <translation>Close</translation>
    </message>
    <message>
        <source> OHM</source>
        <translation> OHMS</translation>
    </message>
    <message>
        <source>Filtro passa-basso</source>
        <translation>Low-pass filter</translation>
    </message>
</context>
<context>
    <name>frmpinetwork</name>
    <message>
        <source>INDUTTANZA</source>
        <translation>INDUCTANCE</translation>
    </message>
    <message>
        <source>RETE PASSA BASSO A PI GRECO COME ADATTATORE D&apos; IMPEDENZA</source>
        <translation>LOW-PASS PI NETWORK FOR IMPEDANCE MATCHING</translation>
    </message>
    <message>
        <source>IMPEDENZA IN ENTRATA in OHM</source>
        <translation>INPUT IMPEDANCE in ohms</translation>
    </message>
    <message>
        <source> IMPEDENZA D&apos;USCITA  in OHM</source>
        <translation>OUTPUT IMPEDANCE in ohms</translation>
    </message>
    <message>
        <source>FATTORE DI MERITO Q  da ca 8 a 15</source>
        <translation>LOADED Q  about 8 to 15</translation>
    </message>
    <message>
        <source>FREQUENZA DI LAVORO in MHz</source>
        <translation>OPERATING FREQUENCY in MHz</translation>
    </message>
    <message>
        <source>L&apos;INDUTTANZA E&apos; 999.999.999,999  µHENRY</source>
        <translation>THE INDUCTANCE IS 999.999.999,999  µH</translation>
    </message>
    <message>
        <source>IL FATTORE DI MERITO Q DEVE ESSERE DI CIRCA 12 PER I 28 MHz E CRESCERE IN PROPORZIONE FINO A 12,5 PER I 7 MHz; SOLO PER GLI 80 METRI CONVIENE ARRIVARE A 14.</source>
        <translation>THE LOADED Q SHOULD BE ABOUT 12 ON 28 MHz AND RISE IN PROPORTION TO 12.5 ON 7 MHz; ONLY ON 80 METRES IS IT WORTH GOING UP TO 14.</translation>
    </message>
    <message>
        <source>IL CALCOLO E&apos;  VALIDO PER UNA IMPEDENZA INPUT MAGGIORE DELL&apos;IMPEDENZA OUTPUT, TUTTAVIA IL CIRCUITO E&apos; REVERSIBILE E OGNI PORTA PUO&apos; DIVENTARE TANTO ENTRATA QUANTO USCITA</source>
        <translation>THE CALCULATION HOLDS FOR AN INPUT IMPEDANCE HIGHER THAN THE OUTPUT IMPEDANCE, BUT THE CIRCUIT IS REVERSIBLE AND EITHER PORT CAN BE THE INPUT OR THE OUTPUT</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>COSTRUZIONE BOBINA</source>
        <translation>COIL DESIGN</translation>
    </message>
    <message>
        <source>CALCOLO IMPEDENZA CIRCUITO ANODICO DELLA VALVOLA</source>
        <translation>VALVE ANODE LOAD IMPEDANCE</translation>
    </message>
    <message>
        <source>CHIUDI</source>
        <translation>Close</translation>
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
        <source> nanoH</source>
        <translation> nH</translation>
    </message>
    <message>
        <source>  µHENRY</source>
        <translation>  µH</translation>
    </message>
    <message>
        <source> OHM</source>
        <translation> OHMS</translation>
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
        <source>LA BANDA PASSANTE E&apos;  KHz  %1</source>
        <translation>THE BANDWIDTH IS %1 kHz</translation>
    </message>
    <message>
        <source>Rete a π</source>
        <translation>π network</translation>
    </message>
</context>
<context>
    <name>frmreattanza</name>
    <message>
        <source>XL in Ohm = 6,28 x Mhz x induttanza in µH</source>
        <translation>XL in ohms = 6.28 x MHz x inductance in µH</translation>
    </message>
    <message>
        <source>microH</source>
        <translation>µH</translation>
    </message>
    <message>
        <source>XL Ohm</source>
        <translation>XL ohms</translation>
    </message>
    <message>
        <source>XC in Ohm = 159.000 : (Mhz x pF)</source>
        <translation>XC in ohms = 159,000 / (MHz x pF)</translation>
    </message>
    <message>
        <source>picoF</source>
        <translation>pF</translation>
    </message>
    <message>
        <source>XC Ohm</source>
        <translation>XC ohms</translation>
    </message>
    <message>
        <source>Reattanza </source>
        <translation>Reactance </translation>
    </message>
    <message>
        <source>Tipo di Reattanza</source>
        <translation>Type of reactance</translation>
    </message>
    <message>
        <source>REATTANZA  INDUTTIVA</source>
        <translation>INDUCTIVE  REACTANCE</translation>
    </message>
    <message>
        <source>REATTANZA CAPACITIVA</source>
        <translation>CAPACITIVE REACTANCE</translation>
    </message>
    <message>
        <source>Mhz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>L&apos;uso dei Mhz e dei micro Henry ottimizza il calcolo per le HF</source>
        <translation>Working in MHz and microhenries suits the calculation to HF</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Costruzione bobine</source>
        <translation>Coil design</translation>
    </message>
    <message>
        <source>ESCI</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>frmrisonanza</name>
    <message>
        <source>Frequenza in Khz  :  </source>
        <translation>Frequency in kHz  :  </translation>
    </message>
    <message>
        <source>Lunghezza d&apos;onda in mt. : </source>
        <translation>Wavelength in metres : </translation>
    </message>
    <message>
        <source>Reattanza XL=XC = </source>
        <translation>Reactance XL=XC = </translation>
    </message>
    <message>
        <source> Ohm </source>
        <translation> ohms </translation>
    </message>
    <message>
        <source>RISONANZA</source>
        <translation>RESONANCE</translation>
    </message>
    <message>
        <source>Induttanza in microHenry</source>
        <translation>Inductance in microhenries</translation>
    </message>
    <message>
        <source>capacità in picoFarad</source>
        <translation>capacitance in picofarads</translation>
    </message>
    <message>
        <source>COME RISULTATO DEL CALCOLO AVREMO LA FREQUENZA IN KHz , LA LUNGHEZZA D&apos;ONDA IN METRI E LA REATTANZA XL = XC IN Ohm</source>
        <translation>THE CALCULATION GIVES THE FREQUENCY IN kHz, THE WAVELENGTH IN METRES AND THE REACTANCE XL = XC IN OHMS</translation>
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
        <source>ESCI</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>frmsintoniatoro</name>
    <message>
        <source>CALCOLA LA FREQUENZA E LE SPIRE</source>
        <translation>CALCULATE THE FREQUENCY AND TURNS</translation>
    </message>
    <message>
        <source>CALCOLA LA CAPACITA&apos; E LE SPIRE</source>
        <translation>CALCULATE THE CAPACITANCE AND TURNS</translation>
    </message>
    <message>
        <source>CALCOLA L&apos;INDUTTANZA E LE SPIRE</source>
        <translation>CALCULATE THE INDUCTANCE AND TURNS</translation>
    </message>
    <message>
        <source>BOBINE DI SINTONIA CON NUCLEI TOROIDALI </source>
        <translation>TUNING COILS ON TOROIDAL CORES </translation>
    </message>
    <message>
        <source>SELEZIONARE IL TOROIDE</source>
        <translation>CHOOSE THE TOROID</translation>
    </message>
    <message>
        <source>dati conosciuti</source>
        <translation>known values</translation>
    </message>
    <message>
        <source>EFFETTUARE UNA SCELTA</source>
        <translation>MAKE A CHOICE</translation>
    </message>
    <message>
        <source>OCCORRONO 99.999,9 SPIRE</source>
        <translation>IT TAKES 99.999,9 TURNS</translation>
    </message>
    <message>
        <source> IL RISULTATO E&apos; TEORICO IN QUANTO LA PIU&apos; O MENO OMOGENEA DISTRIBUZIONE DELLE SPIRE MODIFICA    L&apos; INDUTTANZA E GLI STESSI  PRODUTTORI DEI TOROIDI DICHIARANO UNA TOLLERANZA DEL 20 % DELLA PERMEABILITA&apos;</source>
        <translation>THE RESULT IS THEORETICAL: HOW EVENLY THE TURNS ARE SPREAD CHANGES THE INDUCTANCE, AND THE TOROID MAKERS THEMSELVES STATE A 20 % TOLERANCE ON THE PERMEABILITY</translation>
    </message>
    <message>
        <source>SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO</source>
        <translation>TYPE DECIMALS WITH A POINT</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>OCCORRONO </source>
        <translation>IT TAKES </translation>
    </message>
    <message>
        <source> SPIRE</source>
        <translation> TURNS</translation>
    </message>
    <message>
        <source>Bobina di sintonia su toroide</source>
        <translation>Tuning coil on a toroid</translation>
    </message>
</context>
<context>
    <name>frmtappedcapacitor</name>
    <message>
        <source>ADATTAMENTO D&apos;IMPEDENZA TRAMITE CIRCUITO TIPO TAPPING-CAPACITOR</source>
        <translation>IMPEDANCE MATCHING WITH A TAPPED-CAPACITOR CIRCUIT</translation>
    </message>
    <message>
        <source>FATTORE DI MERITO  &quot;Q&quot; &gt;= 10</source>
        <translation>QUALITY FACTOR  &quot;Q&quot; &gt;= 10</translation>
    </message>
    <message>
        <source>L&apos;INDUTTANZA E&apos; uH %1</source>
        <translation>THE INDUCTANCE IS %1 µH</translation>
    </message>
</context>
<context>
    <name>frmtappedinductor</name>
    <message>
        <source>ADATTAMENTO D&apos;IMPEDENZA TRAMITE CIRCUITO TIPO TAPPED - INDUCTOR</source>
        <translation>IMPEDANCE MATCHING WITH A TAPPED - INDUCTOR CIRCUIT</translation>
    </message>
    <message>
        <source>FATTORE DI MERITO  &quot;Q&quot;&gt;=10</source>
        <translation>QUALITY FACTOR  &quot;Q&quot;&gt;=10</translation>
    </message>
    <message>
        <source> uH</source>
        <translation> µH</translation>
    </message>
    <message>
        <source>pF %1</source>
        <translation>%1 pF</translation>
    </message>
</context>
<context>
    <name>frmtestcurvafiltro</name>
    <message>
        <source>CONTROLLO DELLA CURVA DI UN FILTRO</source>
        <translation>CHECKING THE RESPONSE CURVE OF A FILTER</translation>
    </message>
    <message>
        <source>AL GENERATORE DI SEGNALI </source>
        <translation>TO THE SIGNAL GENERATOR </translation>
    </message>
    <message>
        <source>F I L T R O</source>
        <translation>F I L T E R</translation>
    </message>
    <message>
        <source>DG</source>
        <translation>Ge</translation>
    </message>
    <message>
        <source>E&apos; POSSIBILE VERIFICARE IN MODO SEMPLICE LA CURVA DI QUALSIASI TIPO DI FILTRO PASSIVO</source>
        <translation>A SIMPLE WAY TO CHECK THE RESPONSE CURVE OF ANY KIND OF PASSIVE FILTER</translation>
    </message>
    <message>
        <source>R1 = R2   STESSA IMPEDENZA DEL FILTRO (300 OHM per filtri  10.7 MHz)</source>
        <translation>R1 = R2   SAME IMPEDANCE AS THE FILTER (300 OHMS for 10.7 MHz filters)</translation>
    </message>
    <message>
        <source>IN CORRISPONDENZA DELLA FREQUENZA DI TAGLIO SI AVRA&apos; UNA SENSIBILE VARIAZIONE DELLA LETTURA</source>
        <translation>AT THE CUT-OFF FREQUENCY THE READING WILL CHANGE NOTICEABLY</translation>
    </message>
    <message>
        <source>L&apos;USO DI UN OSCILLOSCOPIO AGEVOLA LA VERIFICA</source>
        <translation>AN OSCILLOSCOPE MAKES THE CHECK EASIER</translation>
    </message>
    <message>
        <source>TRATTO DALL&apos; HANDBOOK INGLESE</source>
        <translation>ADAPTED FROM AN ENGLISH HANDBOOK</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Banco di prova del filtro</source>
        <translation>Filter test set-up</translation>
    </message>
</context>
<context>
    <name>frmtrasferroxcube</name>
    <message>
        <source>ENTRATA</source>
        <translation>INPUT</translation>
    </message>
    <message>
        <source>USCITA</source>
        <translation>OUTPUT</translation>
    </message>
    <message>
        <source>TRASFORMATORI CILINDRICI PER RADIO FREQUENZA IN FERROXCUBE</source>
        <translation>RF TRANSFORMERS ON FERROXCUBE RODS</translation>
    </message>
    <message>
        <source>FREQUENZA DI LAVORO in MHz :</source>
        <translation>OPERATING FREQUENCY in MHz :</translation>
    </message>
    <message>
        <source>IMPEDENZA D&apos; ENTRATA in OHM :</source>
        <translation>INPUT IMPEDANCE in ohms :</translation>
    </message>
    <message>
        <source>IMPEDENZA D&apos; USCITA in OHM :</source>
        <translation>OUTPUT IMPEDANCE in ohms :</translation>
    </message>
    <message>
        <source>L&apos;ENTRATA E&apos; FORMATA DA 99999 - 99999 SPIRE</source>
        <translation>THE INPUT WINDING HAS 99999 - 99999 TURNS</translation>
    </message>
    <message>
        <source>L&apos;USCITA E&apos; FORMATA DA 99999 - 99999 SPIRE</source>
        <translation>THE OUTPUT WINDING HAS 99999 - 99999 TURNS</translation>
    </message>
    <message>
        <source>I DUE AVVOLGIMENTI  VANNO REALIZZATI SOVRAPPOSTI O INTERCALATI</source>
        <translation>WIND THE TWO WINDINGS ONE OVER THE OTHER OR INTERLEAVED</translation>
    </message>
    <message>
        <source>LA PERMEABILITA&apos; DEI NUCLEI CILINDRICI IN FERRITE NON E&apos; RICAVABILE DA ALCUNA SIGLA O COLORE: IL RISULTATO E&apos; PERCIO&apos; UN INTERVALLO INDICATIVO TRA LA PRESUNTA PERMEABILITA&apos; MINIMA E QUELLA MASSIMA</source>
        <translation>THE PERMEABILITY OF FERRITE RODS CANNOT BE TOLD FROM ANY MARKING OR COLOUR: THE RESULT IS THEREFORE A ROUGH RANGE BETWEEN THE LOWEST AND THE HIGHEST LIKELY PERMEABILITY</translation>
    </message>
    <message>
        <source>IL NUMERO DELLE SPIRE VARIA IN FUNZIONE DELLA MISCELA UTILIZZATA</source>
        <translation>THE NUMBER OF TURNS DEPENDS ON THE FERRITE MIX USED</translation>
    </message>
    <message>
        <source>DA NON CONFONDERE CON BALUN E UN - UN  A LARGA BANDA</source>
        <translation>NOT TO BE CONFUSED WITH BROADBAND BALUNS AND UNUNS</translation>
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
        <source>FREQUENZA NON COMPATIBILE</source>
        <translation>FREQUENCY NOT SUITABLE</translation>
    </message>
    <message>
        <source>L&apos;ENTRATA E&apos; FORMATA DA </source>
        <translation>THE INPUT WINDING HAS </translation>
    </message>
    <message>
        <source> SPIRE</source>
        <translation> TURNS</translation>
    </message>
    <message>
        <source>L&apos;USCITA E&apos; FORMATA DA </source>
        <translation>THE OUTPUT WINDING HAS </translation>
    </message>
    <message>
        <source>Trasformatore su bacchetta di ferrite</source>
        <translation>Transformer on a ferrite rod</translation>
    </message>
</context>
<context>
    <name>frmtuningrange</name>
    <message>
        <source> il TUNING RANGE è </source>
        <translation> the TUNING RANGE is </translation>
    </message>
    <message>
        <source>RAPPORTO DI SINTONIZZAZIONE</source>
        <translation>TUNING RANGE</translation>
    </message>
    <message>
        <source>IN UN CONDENSATORE VARIABILE, IL RAPPORTO DI SINTONIZZAZIONE - TUNING RANGE - E&apos; IL RAPPORTO TRA LA SUA CAPACITA&apos; MASSIMA E LA SUA CAPACITA&apos; MINIMA.</source>
        <translation>THE TUNING RANGE OF A VARIABLE CAPACITOR IS THE RATIO OF ITS MAXIMUM CAPACITANCE TO ITS MINIMUM CAPACITANCE.</translation>
    </message>
    <message>
        <source>NOTA L&apos;INDUTTANZA, SI CALCOLANO IL VALORE MASSIMO E IL VALORE MINIMO CHE DEVE ASSUMERE UN CONDENSATORE VARIABILE PER SINTONIZZARE UN CIRCUITO L-C SULL&apos;INTERVALLO DI FREQUENZE VOLUTO.</source>
        <translation>FOR A GIVEN INDUCTANCE, THIS GIVES THE MAXIMUM AND THE MINIMUM VALUE A VARIABLE CAPACITOR MUST REACH TO TUNE AN L-C CIRCUIT OVER THE WANTED FREQUENCY RANGE.</translation>
    </message>
    <message>
        <source>FREQUENZA MINIMA in MHz</source>
        <translation>LOWEST FREQUENCY in MHz</translation>
    </message>
    <message>
        <source>FREQUENZA MASSIMA in MHz</source>
        <translation>HIGHEST FREQUENCY in MHz</translation>
    </message>
    <message>
        <source>INDUTTANZA in microHenry</source>
        <translation>INDUCTANCE in microhenries</translation>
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
        <source>LA CAPACITA&apos; MINIMA E&apos; pF %1      LA CAPACITA&apos; MASSIMA E&apos; pF %2</source>
        <translation>THE MINIMUM CAPACITANCE IS %1 pF      THE MAXIMUM CAPACITANCE IS %2 pF</translation>
    </message>
</context>
<context>
    <name>frmvalinduttanza</name>
    <message>
        <source>Calcolo dei parametri di un circuito con  Induttanza e Capacità</source>
        <translation>Values of a circuit with  Inductance and Capacitance</translation>
    </message>
    <message>
        <source>dati conosciuti</source>
        <translation>known values</translation>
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
        <source>DATI PRATICI COSTRUZIONE BOBINE IN ARIA</source>
        <translation>PRACTICAL DATA FOR AIR-WOUND COILS</translation>
    </message>
    <message>
        <source>NUCLEI TOROIDALI  AMIDON</source>
        <translation>AMIDON TOROIDAL CORES</translation>
    </message>
    <message>
        <source>ESCI</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>matchingtapped</name>
    <message>
        <source>FREQUENZA in MHz</source>
        <translation>FREQUENCY in MHz</translation>
    </message>
    <message>
        <source>IMPEDENZA INPUT in OHM</source>
        <translation>INPUT IMPEDANCE in ohms</translation>
    </message>
    <message>
        <source>IMPEDENZA OUTPUT in OHM</source>
        <translation>OUTPUT IMPEDANCE in ohms</translation>
    </message>
    <message>
        <source>FORMULE EMPIRICHE APPROSSIMATE</source>
        <translation>APPROXIMATE EMPIRICAL FORMULAS</translation>
    </message>
    <message>
        <source>FORMULE UTILI :   Q=Fo/Bw   Q=Fo/(F2 - F1)</source>
        <translation>FORMULAS :   Q=Fo/Bw   Q=Fo/(F2 - F1)</translation>
    </message>
    <message>
        <source>IL CIRCUITO ABBASSA UN&apos;IMPEDENZA, QUINDI L&apos;IMPEDENZA D&apos;INGRESSO E&apos; SEMPRE MAGGIORE DI QUELLA D&apos;USCITA. E&apos; REVERSIBILE E LE FORMULE VALGONO FINO ALLE HF QUANDO Q E&apos; 10 O PIU&apos;.</source>
        <translation>THE CIRCUIT STEPS AN IMPEDANCE DOWN, SO THE INPUT IMPEDANCE IS ALWAYS HIGHER THAN THE OUTPUT ONE. IT IS REVERSIBLE, AND THE FORMULAS HOLD UP TO HF WHEN Q IS 10 OR MORE.</translation>
    </message>
    <message>
        <source>SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO</source>
        <translation>TYPE DECIMALS WITH A POINT</translation>
    </message>
    <message>
        <source>C A L C O L A</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>APRE COSTRUZIONE BOBINE</source>
        <translation>OPEN COIL DESIGN</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>MANCANO DATI</source>
        <translation>MISSING DATA</translation>
    </message>
    <message>
        <source>Impedenza input sempre &gt; impedenza output</source>
        <translation>Input impedance must be &gt; output impedance</translation>
    </message>
    <message>
        <source>FATTORE DI MERITO TROPPO BASSO</source>
        <translation>Q TOO LOW</translation>
    </message>
    <message>
        <source> Ohm</source>
        <translation> ohms</translation>
    </message>
    <message>
        <source>Circuito accordato con le prese</source>
        <translation>Tapped tuned circuit</translation>
    </message>
</context>
<context>
    <name>multilayerwinding</name>
    <message>
        <source>larghezza</source>
        <translation>width</translation>
    </message>
    <message>
        <source>Spessore</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Sezione dell&apos;avvolgimento</source>
        <translation>Cross-section of the winding</translation>
    </message>
</context>
<context>
    <name>notchfilter</name>
    <message>
        <source>FILTRO NOTCH TIPO T</source>
        <translation>T-SECTION NOTCH FILTER</translation>
    </message>
    <message>
        <source>FILTRO NOTCH TIPO PI GRECO</source>
        <translation>PI-SECTION NOTCH FILTER</translation>
    </message>
    <message>
        <source>C A L C O L A</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>COSTRUZIONE BOBINE</source>
        <translation>COIL DESIGN</translation>
    </message>
    <message>
        <source>C H I U D I</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>FREQUENZE INVERTITE</source>
        <translation>FREQUENCIES REVERSED</translation>
    </message>
    <message>
        <source>Filtro notch a T</source>
        <translation>T notch filter</translation>
    </message>
    <message>
        <source>Filtro notch a π</source>
        <translation>π notch filter</translation>
    </message>
</context>
<context>
    <name>pinetwork</name>
    <message>
        <source>IMPEDENZA INPUT SEMPRE &gt; IMPEDENZA OUT</source>
        <translation>INPUT IMPEDANCE MUST BE &gt; OUTPUT IMPEDANCE</translation>
    </message>
    <message>
        <source>FATTORE DI MERITO Q TROPPO BASSO</source>
        <translation>LOADED Q TOO LOW</translation>
    </message>
</context>
<context>
    <name>resonantcircuit</name>
    <message>
        <source>in serie tra una sorgente e un carico di 50 Ω</source>
        <translation>in series between a 50 Ω source and a 50 Ω load</translation>
    </message>
    <message>
        <source>ai capi di una sorgente e di un carico di cento volte la sua impedenza in risonanza, che ne abbassano il Q del 2 %</source>
        <translation>across a source and a load of a hundred times its impedance at resonance, which lower its Q by 2 %</translation>
    </message>
    <message>
        <source>ai capi di una sorgente e di un carico di cento volte √(L/C), che gli danno un Q di 50</source>
        <translation>across a source and a load of a hundred times √(L/C), which give it a Q of 50</translation>
    </message>
</context>
<context>
    <name>rlccircuit</name>
    <message>
        <source>RESISTENZA  in Ohm</source>
        <translation>RESISTANCE  in ohms</translation>
    </message>
    <message>
        <source>INDUTTANZA in uH</source>
        <translation>INDUCTANCE in µH</translation>
    </message>
    <message>
        <source>CAPACITA&apos; in pF</source>
        <translation>CAPACITANCE in pF</translation>
    </message>
    <message>
        <source>FREQUENZA  in MHz </source>
        <translation>FREQUENCY  in MHz </translation>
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
        <source>%1 e %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1 in serie</source>
        <translation>%1 in series</translation>
    </message>
    <message>
        <source>%1 in parallelo</source>
        <translation>%1 in parallel</translation>
    </message>
    <message>
        <source>%1, in parallelo a %2</source>
        <translation>%1, in parallel with %2</translation>
    </message>
    <message>
        <source> e a </source>
        <translation> and with </translation>
    </message>
</context>
<context>
    <name>rlcresonance</name>
    <message>
        <source>CAPACITA&apos;  IN picoFARAD</source>
        <translation>CAPACITANCE  IN pF</translation>
    </message>
    <message>
        <source>INDUTTANZA IN microHENRY</source>
        <translation>INDUCTANCE IN µH</translation>
    </message>
    <message>
        <source>RESISTENZA IN OHM</source>
        <translation>RESISTANCE IN OHMS</translation>
    </message>
    <message>
        <source>risonanza serie</source>
        <translation>series resonance</translation>
    </message>
    <message>
        <source>risonanza parallelo</source>
        <translation>parallel resonance</translation>
    </message>
    <message>
        <source>RESISTENZA TROPPO PICCOLA</source>
        <translation>RESISTANCE TOO LOW</translation>
    </message>
    <message>
        <source>Circuito RLC in serie</source>
        <translation>Series RLC circuit</translation>
    </message>
    <message>
        <source>Circuito RLC in parallelo</source>
        <translation>Parallel RLC circuit</translation>
    </message>
</context>
<context>
    <name>seriesparallel</name>
    <message>
        <source>CONFIGURAZIONE SERIE</source>
        <translation>SERIES CONNECTION</translation>
    </message>
    <message>
        <source>CONFIGURAZIONE PARALLELO</source>
        <translation>PARALLEL CONNECTION</translation>
    </message>
    <message>
        <source>FREQUENZA  in MHz </source>
        <translation>FREQUENCY  in MHz </translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Costruzione bobine</source>
        <translation>Coil design</translation>
    </message>
    <message>
        <source>C H I U D I</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Configurazione serie</source>
        <translation>Series configuration</translation>
    </message>
    <message>
        <source>Configurazione parallelo</source>
        <translation>Parallel configuration</translation>
    </message>
</context>
<context>
    <name>toroidcatalogue</name>
    <message>
        <source> MISCELA     1° COLORE       2° COLORE       FREQ. MHz</source>
        <translation> MIX     1st COLOUR       2nd COLOUR       FREQ. MHz</translation>
    </message>
    <message>
        <source>DIAMETRO ESTERNO 3,18 mm - ALTEZZA 1,27 mm</source>
        <translation>OUTER DIAMETER 3.18 mm - HEIGHT 1.27 mm</translation>
    </message>
    <message>
        <source>DIAMETRO ESTERNO 4,06 mm - ALTEZZA 1,52 mm</source>
        <translation>OUTER DIAMETER 4.06 mm - HEIGHT 1.52 mm</translation>
    </message>
    <message>
        <source>DIAMETRO ESTERNO 5,08 mm - ALTEZZA 1,78 mm</source>
        <translation>OUTER DIAMETER 5.08 mm - HEIGHT 1.78 mm</translation>
    </message>
    <message>
        <source>DIAMETRO ESTERNO 6,35 mm - ALTEZZA 2,44 mm</source>
        <translation>OUTER DIAMETER 6.35 mm - HEIGHT 2.44 mm</translation>
    </message>
    <message>
        <source>DIAMETRO ESTERNO 7,80 mm - ALTEZZA 3,25 mm</source>
        <translation>OUTER DIAMETER 7.80 mm - HEIGHT 3.25 mm</translation>
    </message>
    <message>
        <source>DIAMETRO ESTERNO 9,53 mm - ALTEZZA 3,25 mm</source>
        <translation>OUTER DIAMETER 9.53 mm - HEIGHT 3.25 mm</translation>
    </message>
    <message>
        <source>DIAMETRO ESTERNO 11,18 mm - ALTEZZA 4,04 mm</source>
        <translation>OUTER DIAMETER 11.18 mm - HEIGHT 4.04 mm</translation>
    </message>
    <message>
        <source>DIAMETRO ESTERNO 12,70 mm - ALTEZZA 4,83 mm</source>
        <translation>OUTER DIAMETER 12.70 mm - HEIGHT 4.83 mm</translation>
    </message>
    <message>
        <source>DIAMETRO ESTERNO 17,53 mm - ALTEZZA 4,83 mm</source>
        <translation>OUTER DIAMETER 17.53 mm - HEIGHT 4.83 mm</translation>
    </message>
    <message>
        <source>DIAMETRO ESTERNO 20,20 mm - ALTEZZA 6,35 mm</source>
        <translation>OUTER DIAMETER 20.20 mm - HEIGHT 6.35 mm</translation>
    </message>
    <message>
        <source>DIAMETRO ESTERNO 23,93 mm - ALTEZZA 7,92 mm</source>
        <translation>OUTER DIAMETER 23.93 mm - HEIGHT 7.92 mm</translation>
    </message>
    <message>
        <source>DIAMETRO ESTERNO 26,92 mm - ALTEZZA 11,1 mm</source>
        <translation>OUTER DIAMETER 26.92 mm - HEIGHT 11.1 mm</translation>
    </message>
    <message>
        <source>DIAMETRO ESTERNO 33,02 mm - ALTEZZA 11,1 mm</source>
        <translation>OUTER DIAMETER 33.02 mm - HEIGHT 11.1 mm</translation>
    </message>
    <message>
        <source>DIAMETRO ESTERNO 39,88 mm - ALTEZZA 14,48 mm</source>
        <translation>OUTER DIAMETER 39.88 mm - HEIGHT 14.48 mm</translation>
    </message>
    <message>
        <source>DIAMETRO ESTERNO 46,74 mm - ALTEZZA 18,03 mm</source>
        <translation>OUTER DIAMETER 46.74 mm - HEIGHT 18.03 mm</translation>
    </message>
    <message>
        <source>DIAMETRO ESTERNO 50,8 mm - ALTEZZA 13,97 mm</source>
        <translation>OUTER DIAMETER 50.8 mm - HEIGHT 13.97 mm</translation>
    </message>
    <message>
        <source>DIAMETRO ESTERNO 50,8 mm - ALTEZZA 25,40 mm</source>
        <translation>OUTER DIAMETER 50.8 mm - HEIGHT 25.40 mm</translation>
    </message>
    <message>
        <source>DIAMETRO ESTERNO 57,15 mm - ALTEZZA 13,97 mm</source>
        <translation>OUTER DIAMETER 57.15 mm - HEIGHT 13.97 mm</translation>
    </message>
    <message>
        <source>DIAMETRO ESTERNO 57,15 mm - ALTEZZA 25,40 mm</source>
        <translation>OUTER DIAMETER 57.15 mm - HEIGHT 25.40 mm</translation>
    </message>
    <message>
        <source>DIAMETRO ESTERNO 76,20 mm - ALTEZZA 12,7 mm</source>
        <translation>OUTER DIAMETER 76.20 mm - HEIGHT 12.7 mm</translation>
    </message>
    <message>
        <source>DIAMETRO ESTERNO 76,20 mm - ALTEZZA 25,4 mm</source>
        <translation>OUTER DIAMETER 76.20 mm - HEIGHT 25.4 mm</translation>
    </message>
    <message>
        <source>DIAMETRO ESTERNO 101,6 mm - ALTEZZA 16,51 mm</source>
        <translation>OUTER DIAMETER 101.6 mm - HEIGHT 16.51 mm</translation>
    </message>
    <message>
        <source>DIAMETRO ESTERNO 101,6 mm - ALTEZZA 25,4 mm</source>
        <translation>OUTER DIAMETER 101.6 mm - HEIGHT 25.4 mm</translation>
    </message>
    <message>
        <source>DIAMETRO ESTERNO 132,08 mm - ALTEZZA 20,32 mm</source>
        <translation>OUTER DIAMETER 132.08 mm - HEIGHT 20.32 mm</translation>
    </message>
    <message>
        <source>              MARRONE          GRIGIO             100 / 300</source>
        <translation>              BROWN          GREY             100 / 300</translation>
    </message>
    <message>
        <source>                BLU                   GRIGIO              0.5 / 5</source>
        <translation>                BLUE                   GREY              0.5 / 5</translation>
    </message>
    <message>
        <source>               ROSSO              GRIGIO               2 / 30</source>
        <translation>               RED              GREY               2 / 30</translation>
    </message>
    <message>
        <source>               GRIGIO             GRIGIO             0.05 / 0.5</source>
        <translation>               GREY             GREY             0.05 / 0.5</translation>
    </message>
    <message>
        <source>               GIALLO             GRIGIO              10 / 50</source>
        <translation>               YELLOW             GREY              10 / 50</translation>
    </message>
    <message>
        <source>               BIANCO              GRIGIO              3 / 35</source>
        <translation>               WHITE              GREY              3 / 35</translation>
    </message>
    <message>
        <source>                NERO               GRIGIO              30 / 100</source>
        <translation>                BLACK               GREY              30 / 100</translation>
    </message>
    <message>
        <source>                VERDE            BIANCO             50 / 200</source>
        <translation>                GREEN            WHITE             50 / 200</translation>
    </message>
    <message>
        <source>                ROSSO            BIANCO              0.1 / 2</source>
        <translation>                RED            WHITE              0.1 / 2</translation>
    </message>
    <message>
        <source>                BLU                GIALLO             20 / 200</source>
        <translation>                BLUE                YELLOW             20 / 200</translation>
    </message>
    <message>
        <source>               GIALLO             BIANCO             50 HERTZ</source>
        <translation>               YELLOW             WHITE             50 Hz</translation>
    </message>
</context>
<context>
    <name>toroidlist</name>
    <message>
        <source>TOROIDI</source>
        <translation>TOROIDS</translation>
    </message>
    <message>
        <source> CODICE COLORI IN BASE ALLA MISCELA </source>
        <translation> COLOUR CODE BY MIX </translation>
    </message>
</context>
</TS>
