<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="it_IT">
<context>
    <name>SMeterSheet</name>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>S METER</source>
        <translation>S METER</translation>
    </message>
    <message>
        <source>microVolt/50 Ohm</source>
        <translation>µV / 50 ohms</translation>
    </message>
    <message>
        <source>nanoWatt</source>
        <translation>nanowatts</translation>
    </message>
    <message>
        <source>femtoWatt</source>
        <translation>femtowatts</translation>
    </message>
</context>
<context>
    <name>frmcorralternata</name>
    <message>
        <source>METRI :</source>
        <translation>WAVELENGTH IN m :</translation>
    </message>
    <message>
        <source>FREQUENZA IN KHz :</source>
        <translation>FREQUENCY IN kHz :</translation>
    </message>
    <message>
        <source>PULSAZIONE/SECONDO :</source>
        <translation>ANGULAR FREQ. rad/s :</translation>
    </message>
    <message>
        <source>PERIODO/millisecondi:</source>
        <translation>PERIOD/milliseconds:</translation>
    </message>
    <message>
        <source>LA FREQUENZA E&apos;  </source>
        <translation>FREQUENCY  </translation>
    </message>
    <message>
        <source> Khz</source>
        <translation> kHz</translation>
    </message>
    <message>
        <source>LA PULSAZIONE E&apos;  </source>
        <translation>ANGULAR FREQUENCY  </translation>
    </message>
    <message>
        <source> RADIANTI SECONDO</source>
        <translation> RADIANS PER SECOND</translation>
    </message>
    <message>
        <source>CORRISPONDE A  </source>
        <translation>WAVELENGTH  </translation>
    </message>
    <message>
        <source> METRI</source>
        <translation> m</translation>
    </message>
    <message>
        <source>IL PERIODO E&apos;  </source>
        <translation>PERIOD  </translation>
    </message>
    <message>
        <source> MILLISECONDI</source>
        <translation> MILLISECONDS</translation>
    </message>
    <message>
        <source>CORRENTE ALTERNATA IN FUNZIONE DEL TEMPO</source>
        <translation>ALTERNATING CURRENT OVER TIME</translation>
    </message>
    <message>
        <source>PERIODO   FREQUENZA  e  PULSAZIONE  definiscono una grandezza alternata in funzione del tempo</source>
        <translation>PERIOD   FREQUENCY  and  ANGULAR FREQUENCY  describe an alternating quantity over time</translation>
    </message>
    <message>
        <source>dato conosciuto</source>
        <translation>known value</translation>
    </message>
    <message>
        <source>METRI</source>
        <translation>WAVELENGTH</translation>
    </message>
    <message>
        <source>FREQUENZA</source>
        <translation>FREQUENCY</translation>
    </message>
    <message>
        <source>PULSAZIONE</source>
        <translation>ANGULAR FREQUENCY</translation>
    </message>
    <message>
        <source>PERIODO</source>
        <translation>PERIOD</translation>
    </message>
    <message>
        <source>SEPARARE I DECIMALI CON IL PUNTO</source>
        <translation>TYPE DECIMALS WITH A POINT</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>CHIUDI</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>frmdB</name>
    <message>
        <source>DECIBEL</source>
        <translation>DECIBELS</translation>
    </message>
    <message>
        <source>CONVERSIONI TRA DECIBEL E VARIAZIONI DI SEGNALE</source>
        <translation>DECIBELS AND SIGNAL RATIOS</translation>
    </message>
    <message>
        <source> Opzioni di calcolo </source>
        <translation> Calculation options </translation>
    </message>
    <message>
        <source>NOTI I DECIBEL TROVARE LA VARIAZIONE IN TENSIONE E IN POTENZA</source>
        <translation>FROM DECIBELS FIND THE VOLTAGE AND POWER RATIOS</translation>
    </message>
    <message>
        <source>NOTE LE TENSIONI DI ENTRATA E USCITA TROVARE I DECIBEL</source>
        <translation>FROM THE INPUT AND OUTPUT VOLTAGES FIND THE DECIBELS</translation>
    </message>
    <message>
        <source>NOTE LE POTENZE DI ENTRATA E USCITA TROVARE I DECIBEL</source>
        <translation>FROM THE INPUT AND OUTPUT POWERS FIND THE DECIBELS</translation>
    </message>
    <message>
        <source>TENSIONE ENTRATA</source>
        <translation>INPUT VOLTAGE</translation>
    </message>
    <message>
        <source>POTENZA ENTRATA</source>
        <translation>INPUT POWER</translation>
    </message>
    <message>
        <source>TENSIONE USCITA</source>
        <translation>OUTPUT VOLTAGE</translation>
    </message>
    <message>
        <source>POTENZA USCITA</source>
        <translation>OUTPUT POWER</translation>
    </message>
    <message>
        <source>RAPPORTO  in TENSIONE</source>
        <translation>VOLTAGE  RATIO</translation>
    </message>
    <message>
        <source>RAPPORTO in POTENZA</source>
        <translation>POWER RATIO</translation>
    </message>
    <message>
        <source>DB di GUADAGNO</source>
        <translation>dB of GAIN</translation>
    </message>
    <message>
        <source>DB di ATTENUAZIONE</source>
        <translation>dB of LOSS</translation>
    </message>
    <message>
        <source>Il decibel (dB) è un&apos;unità di misura logaritmica che indica il rapporto esistente tra il segnale applicato all&apos;ingresso e il segnale prelevato all&apos;uscita di un dispositivo. Il Decibel può esprimere un guadagno o una attenuazione.</source>
        <translation>The decibel (dB) is a logarithmic unit that expresses the ratio between the signal at the input of a device and the signal taken from its output. A decibel figure can express a gain or a loss.</translation>
    </message>
    <message>
        <source>per separare i decimali usare il punto</source>
        <translation>type decimals with a point</translation>
    </message>
    <message>
        <source> dopo l&apos;inserimento cliccare su CALCOLA  ---&gt;</source>
        <translation> after typing, click CALCULATE  ---&gt;</translation>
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
        <source>  Facciamo un esempio </source>
        <translation>  An example </translation>
    </message>
    <message>
        <source>In un dispositivo che presenta un guadagno o una attenuazione di DB :</source>
        <translation>In a device with a gain or a loss of dB :</translation>
    </message>
    <message>
        <source>se si applica in ingresso una tensione di  :</source>
        <translation>if the input voltage is  :</translation>
    </message>
    <message>
        <source>IL CALCOLO E&apos;  INDIPENDENTE DALL&apos;UNITA&apos; DI MISURA</source>
        <translation>THE CALCULATION DOES NOT DEPEND ON THE UNIT</translation>
    </message>
    <message>
        <source>si ottengono in uscita :</source>
        <translation>the output is :</translation>
    </message>
    <message>
        <source>in guadagno  : </source>
        <translation>with gain  : </translation>
    </message>
    <message>
        <source> in attenuazione  : </source>
        <translation> with loss  : </translation>
    </message>
    <message>
        <source>SOLO VALORI POSITIVI</source>
        <translation>POSITIVE VALUES ONLY</translation>
    </message>
    <message>
        <source>MASSIMO DB CALCOLABILE = 70</source>
        <translation>MAXIMUM dB = 70</translation>
    </message>
    <message>
        <source>Dispositivo tra ingresso e uscita</source>
        <translation>Device between input and output</translation>
    </message>
</context>
<context>
    <name>frmdBW</name>
    <message>
        <source>Watt</source>
        <translation>Watts</translation>
    </message>
    <message>
        <source>calcolabili da -30 dBWatt a + 50 dBWatt</source>
        <translation>from -30 dBW to + 50 dBW</translation>
    </message>
    <message>
        <source>calcolabili da -120 a +80 dBm  (da 1 femtoWatt a 100 kiloWatt)</source>
        <translation>from -120 to +80 dBm  (1 femtowatt to 100 kilowatts)</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>Volts</translation>
    </message>
    <message>
        <source>milliWatt</source>
        <translation>milliwatts</translation>
    </message>
    <message>
        <source>milliVolt</source>
        <translation>millivolts</translation>
    </message>
    <message>
        <source>microWatt</source>
        <translation>microwatts</translation>
    </message>
    <message>
        <source>nanoWatt</source>
        <translation>nanowatts</translation>
    </message>
    <message>
        <source>microVolt</source>
        <translation>microvolts</translation>
    </message>
    <message>
        <source>picoWatt</source>
        <translation>picowatts</translation>
    </message>
    <message>
        <source>femtoWatt</source>
        <translation>femtowatts</translation>
    </message>
    <message>
        <source> su 50 ohm</source>
        <translation> into 50 ohms</translation>
    </message>
    <message>
        <source> su 75 ohm</source>
        <translation> into 75 ohms</translation>
    </message>
    <message>
        <source>dBµV su 50 ohm</source>
        <translation>dBµV into 50 ohms</translation>
    </message>
    <message>
        <source>Conversioni dBWatt - dBmilliWatt in Watt - Volt</source>
        <translation>Converting dBW - dBm to watts - volts</translation>
    </message>
    <message>
        <source> Opzioni </source>
        <translation> Convert </translation>
    </message>
    <message>
        <source>Da dBW a Watt</source>
        <translation>dBW to watts</translation>
    </message>
    <message>
        <source>Da dBm a Watt, Volt e dBuV</source>
        <translation>dBm to watts, volts and dBµV</translation>
    </message>
    <message>
        <source>Da Watt a dBW</source>
        <translation>Watts to dBW</translation>
    </message>
    <message>
        <source>inserisci il valore</source>
        <translation>enter the value</translation>
    </message>
    <message>
        <source>SEPARARE I DECIMALI CON IL PUNTO</source>
        <translation>TYPE DECIMALS WITH A POINT</translation>
    </message>
    <message>
        <source>IL dBW E&apos; USATO DI SOLITO PER POTENZE SUPERIORI AL WATT     0 dBW = 1 WATT    IL dBm  E&apos; USATO DI SOLITO PER POTENZE INFERIORI  AL WATT     0 dBm = 1 milliWatt</source>
        <translation>dBW IS USUALLY USED FOR POWERS ABOVE ONE WATT     0 dBW = 1 WATT    dBm  IS USUALLY USED FOR POWERS BELOW  ONE WATT     0 dBm = 1 milliwatt</translation>
    </message>
    <message>
        <source>Quando si devono trattare entità molto piccole, al posto dei dB e dei uV, conviene usare i dBm (dBmilliWatt) o i dBuVolt (dBmicroVolt) che rappresentano un reale valore di potenza o tensione in quanto calcolati prendendo come riferimento una reale unità di misura: il milliWatt o il microVolt.</source>
        <translation>For very small quantities, rather than dB and µV it is better to use dBm (dB above a milliwatt) or dBµV (dB above a microvolt): they stand for a real power or voltage because they are referred to a real unit, the milliwatt or the microvolt.</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>VALORI da:  - 30 a + 50</source>
        <translation>VALUES from:  - 30 to + 50</translation>
    </message>
    <message>
        <source>Volt su 50 ohm</source>
        <translation>Volts into 50 ohms</translation>
    </message>
    <message>
        <source>Volt su 75 ohm</source>
        <translation>Volts into 75 ohms</translation>
    </message>
    <message>
        <source>VALORI DA: - 120 a + 80</source>
        <translation>VALUES FROM: - 120 to + 80</translation>
    </message>
    <message>
        <source>NON ESISTONO WATT NEGATIVI</source>
        <translation>THERE ARE NO NEGATIVE WATTS</translation>
    </message>
    <message>
        <source>VALORE ECCESSIVO</source>
        <translation>VALUE TOO LARGE</translation>
    </message>
    <message>
        <source>calcolabili da %1 mWatt a %2 Watt</source>
        <translation>from %1 mW to %2 watts</translation>
    </message>
</context>
<context>
    <name>frmdBmicrovolt</name>
    <message>
        <source>DIGITARE I microvolt</source>
        <translation>ENTER THE microvolts</translation>
    </message>
    <message>
        <source>DIGITARE I dBmicrovolt</source>
        <translation>ENTER THE dBµV</translation>
    </message>
    <message>
        <source>CORRISPONDE A dBmicrovolt : </source>
        <translation>EQUALS dBµV : </translation>
    </message>
    <message>
        <source>CORRISPONDE A microvolt</source>
        <translation>EQUALS microvolts</translation>
    </message>
    <message>
        <source>dBmicrovolt RIFERITO AD IMPEDENZE DI 75 Ohm</source>
        <translation>dBµV REFERRED TO 75 OHMS</translation>
    </message>
    <message>
        <source> Opzioni di calcolo  </source>
        <translation> Calculation options  </translation>
    </message>
    <message>
        <source>da microvolt a dBmicrovolt</source>
        <translation>microvolts to dBµV</translation>
    </message>
    <message>
        <source>da dBmicroV a microvolt</source>
        <translation>dBµV to microvolts</translation>
    </message>
    <message>
        <source>Il dB microvolt E&apos; UNA UNITA&apos; DI MISURA, USATA IN CAMPO TELEVISIVO, CHE ESPRIME IL GUADAGNO O L&apos; ATTENUAZIONE IN TENSIONE SU DI UN CARICO DA 75 OHM.</source>
        <translation>THE dBµV IS A UNIT, USED IN TELEVISION WORK, THAT EXPRESSES A VOLTAGE GAIN OR LOSS ACROSS A 75 OHM LOAD.</translation>
    </message>
    <message>
        <source>usare il punto del tastierino numerico per i decimali</source>
        <translation>type decimals with the keypad&apos;s point</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>NON ESISTONO VALORI NEGATIVI</source>
        <translation>NEGATIVE VALUES DO NOT EXIST</translation>
    </message>
    <message>
        <source>dBmicroV max = 120</source>
        <translation>dBµV max = 120</translation>
    </message>
</context>
<context>
    <name>frmduplicatori</name>
    <message>
        <source>CALCOLO DEI CONDENSATORI IN CIRCUITI DUPLICATORI DI TENSIONI</source>
        <translation>CAPACITORS FOR VOLTAGE DOUBLERS</translation>
    </message>
    <message>
        <source>TENSIONE ALTERNATA IN INGRESSO</source>
        <translation>AC INPUT VOLTAGE</translation>
    </message>
    <message>
        <source>ASSORBIMENTO IN mA</source>
        <translation>LOAD CURRENT IN mA</translation>
    </message>
    <message>
        <source>FREQUENZA IN Hz</source>
        <translation>FREQUENCY IN Hz</translation>
    </message>
    <message>
        <source>LA TENSIONE CONTINUA E&apos; </source>
        <translation>DC VOLTAGE </translation>
    </message>
    <message>
        <source> VOLT A VUOTO</source>
        <translation> VOLTS WITHOUT LOAD</translation>
    </message>
    <message>
        <source>LA CAPACITA&apos; MINIMA E&apos; </source>
        <translation>MINIMUM CAPACITANCE </translation>
    </message>
    <message>
        <source> nanoFARAD</source>
        <translation> nF</translation>
    </message>
    <message>
        <source> microFARAD</source>
        <translation> µF</translation>
    </message>
    <message>
        <source>DUPLICATORE CON NEGATIVO A MASSA</source>
        <translation>DOUBLER WITH NEGATIVE TO GROUND</translation>
    </message>
    <message>
        <source>DUPLICATORE CON NEGATIVO ISOLATO DA MASSA (per ottenere tensioni duali , oppure la massa potrebbe essere collegata al positivo )</source>
        <translation>DOUBLER WITH NEGATIVE ISOLATED FROM GROUND (for a dual supply, or the ground could go to the positive side )</translation>
    </message>
    <message>
        <source>A C</source>
        <translation>AC</translation>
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
        <source>Duplicatore con il negativo a massa</source>
        <translation>Doubler with the negative grounded</translation>
    </message>
    <message>
        <source>Duplicatore con il negativo isolato da massa</source>
        <translation>Doubler with the negative floating</translation>
    </message>
</context>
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
        <translation>Calculate</translation>
    </message>
    <message>
        <source>abilita il calcolo</source>
        <translation>calculates</translation>
    </message>
    <message>
        <source>CHIUDI</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>esce dall&apos;applicazione</source>
        <translation>closes the window</translation>
    </message>
</context>
<context>
    <name>frmsmeterhf</name>
    <message>
        <source>SCALA  S METER in H F   - INTENSITA&apos; -  POTENZA SEGNALE - dBm</source>
        <translation>S METER SCALE ON HF   - STRENGTH -  SIGNAL POWER - dBm</translation>
    </message>
    <message>
        <source>CON LA CONFERENZA DELLA IARU DEL 1978 SI E&apos; STABILITO CHE AD &quot;S9&quot;  DOVEVA CORRISPONDERE UNA TENSIONE DI 100 microV AL GENERATORE PARI A  50 microV SU 50 OHM, CORRISPONDENTI A  -73 dBm.      DA S1 A S9 UN PUNTO DELL&apos;S-METER CORRISPONDE A 6 dB, OLTRE SI INCREMENTA DI 10 dB.</source>
        <translation>THE 1978 IARU CONFERENCE SET &quot;S9&quot;  AT A SOURCE EMF OF 100 µV, THAT IS  50 µV INTO 50 OHMS, OR  -73 dBm.      FROM S1 TO S9 ONE S UNIT IS 6 dB, ABOVE S9 THE STEPS ARE 10 dB.</translation>
    </message>
    <message>
        <source>NELLA TABELLA, VALIDA FINO ALLE HF, SI E&apos;  ASSUNTO QUINDI COME RIFERIMENTO PER  S9 IL VALORE DI 50 microVolt .                  PER LE VHF CONSULTARE LA RELATIVA TABELLA</source>
        <translation>THIS TABLE, VALID UP TO HF, THEREFORE TAKES  50 µV AS THE REFERENCE FOR S9.                  FOR VHF SEE THE VHF TABLE</translation>
    </message>
</context>
<context>
    <name>frmsmetervhf</name>
    <message>
        <source>SCALA  S METER in V H F    - INTENSITA&apos; -  POTENZA SEGNALE - dBm</source>
        <translation>S METER SCALE ON VHF    - STRENGTH -  SIGNAL POWER - dBm</translation>
    </message>
    <message>
        <source>CON LA CONFERENZA DELLA IARU DEL 1978 SI E&apos; STABILITO CHE AD &quot;S9&quot;  DOVEVA CORRISPONDERE UNA TENSIONE DI 5 microV  SU 50 OHM, CORRISPONDENTI A  -93 dBm.      DA S1 A S9 UN PUNTO DELL&apos;S-METER CORRISPONDE A 6 dB, OLTRE SI INCREMENTA DI 10 dB.</source>
        <translation>THE 1978 IARU CONFERENCE SET &quot;S9&quot;  AT 5 µV  INTO 50 OHMS, OR  -93 dBm.      FROM S1 TO S9 ONE S UNIT IS 6 dB, ABOVE S9 THE STEPS ARE 10 dB.</translation>
    </message>
    <message>
        <source>NELLA TABELLA, VALIDA PER LE SOLE  V H F , SI E&apos;  ASSUNTO QUINDI COME RIFERIMENTO PER  S9 IL VALORE DI 5 microVolt .             PER LE  HF  CONSULTARE LA RELATIVA TABELLA</source>
        <translation>THIS TABLE, VALID FOR  VHF  ONLY, THEREFORE TAKES  5 µV AS THE REFERENCE FOR S9.             FOR  HF  SEE THE HF TABLE</translation>
    </message>
    <message>
        <source>NELLA PRATICA LA TARATURA DEGLI STRUMENTI NON SEMPRE RISPONDE A QUESTI STANDARD</source>
        <translation>IN PRACTICE, S METERS ARE NOT ALWAYS CALIBRATED TO THESE STANDARDS</translation>
    </message>
</context>
<context>
    <name>frmvolt</name>
    <message>
        <source>VOLT EFFICACI</source>
        <translation>RMS VOLTS</translation>
    </message>
    <message>
        <source>VOLT DI PICCO</source>
        <translation>PEAK VOLTS</translation>
    </message>
    <message>
        <source>VOLT PICCO PICCO</source>
        <translation>PEAK-TO-PEAK VOLTS</translation>
    </message>
    <message>
        <source>VOLT EFFICACI - VOLT DI PICCO - VOLT PICCO PICCO</source>
        <translation>RMS VOLTS - PEAK VOLTS - PEAK-TO-PEAK VOLTS</translation>
    </message>
    <message>
        <source>Dato conosciuto</source>
        <translation>Known value</translation>
    </message>
    <message>
        <source> ONDE </source>
        <translation> WAVEFORM </translation>
    </message>
    <message>
        <source>SINUSOIDALI</source>
        <translation>SINE</translation>
    </message>
    <message>
        <source>TRIANGOLARI</source>
        <translation>TRIANGLE</translation>
    </message>
    <message>
        <source>QUADRE</source>
        <translation>SQUARE</translation>
    </message>
    <message>
        <source>VOLT VALORE MEDIO : </source>
        <translation>AVERAGE VOLTS : </translation>
    </message>
    <message>
        <source>VOLT picco picco : </source>
        <translation>peak-to-peak VOLTS : </translation>
    </message>
    <message>
        <source>USARE IL PUNTO PER SEPARARE I DECIMALI</source>
        <translation>TYPE DECIMALS WITH A POINT</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>VALORE NEGATIVO</source>
        <translation>NEGATIVE VALUE</translation>
    </message>
    <message>
        <source>VOLT di picco : </source>
        <translation>peak VOLTS : </translation>
    </message>
    <message>
        <source>VOLT efficaci : </source>
        <translation>rms VOLTS : </translation>
    </message>
</context>
<context>
    <name>frmvoltwatt</name>
    <message>
        <source>DA WATT A VOLT E dBm</source>
        <translation>WATTS TO VOLTS AND dBm</translation>
    </message>
    <message>
        <source>WATT</source>
        <translation>WATTS</translation>
    </message>
    <message>
        <source> VOLT rms</source>
        <translation> VOLTS rms</translation>
    </message>
    <message>
        <source>DA MILLIWATT A MILLIVOLT E dBm</source>
        <translation>MILLIWATTS TO MILLIVOLTS AND dBm</translation>
    </message>
    <message>
        <source>milliWATT</source>
        <translation>mW</translation>
    </message>
    <message>
        <source> MILLIVOLT rms</source>
        <translation> MILLIVOLTS rms</translation>
    </message>
    <message>
        <source>DA MICROWATT A MILLIVOLT E dBm</source>
        <translation>MICROWATTS TO MILLIVOLTS AND dBm</translation>
    </message>
    <message>
        <source>microWATT</source>
        <translation>µW</translation>
    </message>
    <message>
        <source>DA NANOWATT A MILLIVOLT E dBm</source>
        <translation>NANOWATTS TO MILLIVOLTS AND dBm</translation>
    </message>
    <message>
        <source>nanoWATT</source>
        <translation>nW</translation>
    </message>
    <message>
        <source>DA NANOWATT A MICROVOLT E dBm</source>
        <translation>NANOWATTS TO MICROVOLTS AND dBm</translation>
    </message>
    <message>
        <source>nanoWatt</source>
        <translation>nanowatts</translation>
    </message>
    <message>
        <source> MICROVOLT rms</source>
        <translation> MICROVOLTS rms</translation>
    </message>
    <message>
        <source>DA PICOWATT A MICROVOLT E dBm</source>
        <translation>PICOWATTS TO MICROVOLTS AND dBm</translation>
    </message>
    <message>
        <source>picoWATT</source>
        <translation>pW</translation>
    </message>
    <message>
        <source>DA FEMTOWATT A MICROVOLT E dBm</source>
        <translation>FEMTOWATTS TO MICROVOLTS AND dBm</translation>
    </message>
    <message>
        <source>femtoWATT</source>
        <translation>femtoWATTS</translation>
    </message>
    <message>
        <source>VALORE IN dBm  IN RAPPORTO ALLA POTENZA E ALL&apos; IMPEDENZA</source>
        <translation>dBm FROM POWER AND IMPEDANCE</translation>
    </message>
    <message>
        <source>OHM</source>
        <translation>OHMS</translation>
    </message>
    <message>
        <source>PARI A  </source>
        <translation>EQUALS  </translation>
    </message>
    <message>
        <source> dBm</source>
        <translation> dBm</translation>
    </message>
    <message>
        <source>SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO</source>
        <translation>TYPE ANY DECIMALS WITH A POINT</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
</context>
</TS>
