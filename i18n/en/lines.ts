<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="it_IT">
<context>
    <name>coaxbalun</name>
    <message>
        <source> TIPO DI SPEZZONE</source>
        <translation> SECTION CABLE</translation>
    </message>
    <message>
        <source>50 OHM fatt.vel. 0.66</source>
        <translation>50 OHM VF 0.66</translation>
    </message>
    <message>
        <source>75 OHM fatt.vel. 0.8</source>
        <translation>75 OHM VF 0.8</translation>
    </message>
    <message>
        <source>FREQUENZA in MHz</source>
        <translation>FREQUENCY in MHz</translation>
    </message>
    <message>
        <source>D I P O L O</source>
        <translation>DIPOLE</translation>
    </message>
    <message>
        <source>BILANCIATO</source>
        <translation>BALANCED</translation>
    </message>
    <message>
        <source>CAVO DISCESA</source>
        <translation>FEED LINE</translation>
    </message>
    <message>
        <source>SBILANCIATO</source>
        <translation>UNBALANCED</translation>
    </message>
    <message>
        <source>1/4 LAMBDA</source>
        <translation>1/4 WAVE</translation>
    </message>
    <message>
        <source>3/4 LAMBDA</source>
        <translation>3/4 WAVE</translation>
    </message>
    <message>
        <source>CAVI COASSIALI</source>
        <translation>COAXIAL CABLES</translation>
    </message>
    <message>
        <source>C H I U D I</source>
        <translation>Close</translation>
    </message>
    <message>
        <source> mt.</source>
        <translation> m</translation>
    </message>
</context>
<context>
    <name>frmadattatori</name>
    <message>
        <source>ADATTAMENTO D&apos; IMPEDENZA           TRASFORMATORI A 1/4 D&apos;ONDA</source>
        <translation>IMPEDANCE MATCHING           QUARTER-WAVE TRANSFORMERS</translation>
    </message>
    <message>
        <source> IMPEDENZA CAVO DI DISCESA </source>
        <translation> FEED LINE IMPEDANCE </translation>
    </message>
    <message>
        <source>IMPEDENZA  52 Ohm</source>
        <translation>IMPEDANCE  52 Ohm</translation>
    </message>
    <message>
        <source>IMPEDENZA  75 Ohm</source>
        <translation>IMPEDANCE  75 Ohm</translation>
    </message>
    <message>
        <source>FREQUENZA DI UTILIZZO IN  MHz  : </source>
        <translation>OPERATING FREQUENCY IN  MHz  : </translation>
    </message>
    <message>
        <source>IMPEDENZA ANTENNA IN OHM : </source>
        <translation>ANTENNA IMPEDANCE IN OHM : </translation>
    </message>
    <message>
        <source>UN ADATTATORE D&apos; IMPEDENZA CONSENTE DI UTILIZZARE UNA LINEA DI ALIMENTAZIONE CON IMPEDENZA CARATTERISTICA DIVERSA DA QUELLA DELL&apos;ANTENNA NEL PUNTO DI COLLEGAMENTO.</source>
        <translation>A MATCHING SECTION LETS YOU USE A FEED LINE WHOSE CHARACTERISTIC IMPEDANCE DIFFERS FROM THE ANTENNA&apos;S IMPEDANCE AT THE FEED POINT.</translation>
    </message>
    <message>
        <source>UN POSSIBILE ADATTATORE E&apos; QUELLO CON LINEA AD UN QUARTO D&apos; ONDA,  COSTITUITO DA UN TRATTO DI LINEA DI LUNGHEZZA PARI ALLA QUARTA PARTE DELLA LUNGHEZZA D&apos;ONDA DI TRASMISSIONE.</source>
        <translation>ONE SUCH MATCH IS THE QUARTER-WAVE TRANSFORMER:  A PIECE OF LINE ONE QUARTER OF THE OPERATING WAVELENGTH LONG.</translation>
    </message>
    <message>
        <source>IL TRATTO AGGIUNTIVO PUO&apos; CONSISTERE IN UNA LINEA BIFILARE O PIU&apos; COMODAMENTE IN UNO SPEZZONE DI CAVO COASSIALE, DI IMPEDENZA CARATTERISTICA NOTA E SEMPRE DI LUNGHEZZA PARI AD UN QUARTO D&apos; ONDA.</source>
        <translation>THE EXTRA PIECE CAN BE TWIN LEAD OR, MORE CONVENIENTLY, A SECTION OF COAXIAL CABLE OF KNOWN CHARACTERISTIC IMPEDANCE, AGAIN A QUARTER WAVE LONG.</translation>
    </message>
    <message>
        <source>1/4 LAMBDA</source>
        <translation>1/4 WAVE</translation>
    </message>
    <message>
        <source>CAVO DISCESA</source>
        <translation>FEED LINE</translation>
    </message>
    <message>
        <source>CALCOLA</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>CAVI COASSIALI</source>
        <translation>COAXIAL CABLES</translation>
    </message>
    <message>
        <source>ESEMPI IN  PRATICA</source>
        <translation>PRACTICAL EXAMPLES</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>NON OCCORRE ADATTATORE</source>
        <translation>NO MATCHING SECTION NEEDED</translation>
    </message>
    <message>
        <source> mt.</source>
        <translation> m</translation>
    </message>
    <message>
        <source> Ohm</source>
        <translation> Ohm</translation>
    </message>
    <message>
        <source>  Ohm</source>
        <translation>  Ohm</translation>
    </message>
    <message>
        <source>IMPEDENZA DELL&apos;ADATTATORE : OHM  %1</source>
        <translation>MATCHING SECTION IMPEDANCE : %1 OHM</translation>
    </message>
    <message>
        <source>LUNGHEZZA DELLO SPEZZONE : mt.  %1</source>
        <translation>SECTION LENGTH : %1 m</translation>
    </message>
    <message>
        <source>Adattatore a un quarto d&apos;onda</source>
        <translation>Quarter-wave matching section</translation>
    </message>
</context>
<context>
    <name>frmbalunchoke</name>
    <message>
        <source>BALUN  CHOKE</source>
        <translation>CHOKE  BALUN</translation>
    </message>
    <message>
        <source>Quando un&apos;antenna bilanciata, come il dipolo, viene alimentata con un cavo coassiale, lo sbilanciamento fa scorrere una corrente sulla superficie esterna della calza: il cavo diventa parte dell&apos;antenna, irradia e può essere causa di TVI.</source>
        <translation>When a balanced antenna such as the dipole is fed with coaxial cable, the imbalance drives a current along the outside of the braid: the cable becomes part of the antenna, radiates and can cause TVI.</translation>
    </message>
    <message>
        <source>Il rimedio più semplice è avvolgere, nel punto di alimentazione dell&apos;antenna, alcune spire serrate dello stesso cavo coassiale di discesa; il rimedio è meno efficace sulle bande basse. Si riportano i dati consigliati dall&apos;ARRL.</source>
        <translation>The simplest cure is to wind a few close turns of the coaxial feed line itself at the antenna&apos;s feed point; the cure is less effective on the low bands. The figures are those recommended by the ARRL.</translation>
    </message>
    <message>
        <source>BANDA</source>
        <translation>BAND</translation>
    </message>
    <message>
        <source>RG 58   mt.</source>
        <translation>RG 58   m</translation>
    </message>
    <message>
        <source>spire</source>
        <translation>turns</translation>
    </message>
    <message>
        <source>RG 213   mt.</source>
        <translation>RG 213   m</translation>
    </message>
    <message>
        <source>PER UN LARGA BANDA DA 80 A 10 MT CIRCA  7 SPIRE CON 3 MT</source>
        <translation>FOR BROADBAND USE FROM 80 TO 10 M, ABOUT  7 TURNS OF 3 M</translation>
    </message>
    <message>
        <source>D I P O L O</source>
        <translation>DIPOLE</translation>
    </message>
    <message>
        <source>7 SPIRE CON 3 MT</source>
        <translation>7 TURNS OF 3 M</translation>
    </message>
    <message>
        <source>CAVO DISCESA</source>
        <translation>FEED LINE</translation>
    </message>
    <message>
        <source>C H I U D I</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Balun choke</source>
        <translation>Choke balun</translation>
    </message>
</context>
<context>
    <name>frmbaluncoax1quarto</name>
    <message>
        <source>BALUN FORMATO DA DUE SPEZZONI DI CAVO COASSIALE DA 1/4 LAMBDA</source>
        <translation>BALUN MADE OF TWO 1/4 WAVE SECTIONS OF COAXIAL CABLE</translation>
    </message>
    <message>
        <source>SIMMETRIZZATORE RAPPORTO 1 : 1    CAVO DI DISCESA E ANTENNA DEVONO AVERE LA STESSA IMPEDENZA</source>
        <translation>1 : 1 BALUN    FEED LINE AND ANTENNA MUST HAVE THE SAME IMPEDANCE</translation>
    </message>
</context>
<context>
    <name>frmbaluncoax3quarti</name>
    <message>
        <source>BALUN FORMATO DA SPEZZONI DI CAVO COASSIALE DA 1/4 E DA 3/4 LAMBDA</source>
        <translation>BALUN MADE OF 1/4 AND 3/4 WAVE SECTIONS OF COAXIAL CABLE</translation>
    </message>
    <message>
        <source>SIMMETRIZZATORE RAPPORTO 1 : 1   CAVO DI DISCESA E ANTENNA DEVONO AVERE LA STESSA IMPEDENZAI</source>
        <translation>1 : 1 BALUN   FEED LINE AND ANTENNA MUST HAVE THE SAME IMPEDANCE</translation>
    </message>
</context>
<context>
    <name>frmbaluninaria</name>
    <message>
        <source>BALUN IN ARIA SU SUPPORTO IN PVC    RAPPORTO  4:1  A LARGA BANDA  3.5 - 28 MHz</source>
        <translation>AIR-WOUND BALUN ON A PVC FORM    4:1  BROADBAND  3.5 - 28 MHz</translation>
    </message>
    <message>
        <source>14 - 16 SPIRE IN BIFILARE</source>
        <translation>14 - 16 BIFILAR TURNS</translation>
    </message>
    <message>
        <source>40 mm PVC</source>
        <translation>40 mm PVC</translation>
    </message>
    <message>
        <source>BAL - UN</source>
        <translation>BAL - UN</translation>
    </message>
    <message>
        <source>SBILANCIATA  Z</source>
        <translation>UNBALANCED  Z</translation>
    </message>
    <message>
        <source>BILANCIATA  4 Z</source>
        <translation>BALANCED  4 Z</translation>
    </message>
    <message>
        <source>4 Z   BILANCIATA</source>
        <translation>4 Z   BALANCED</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Avvolgimento bifilare del balun</source>
        <translation>The balun&apos;s bifilar winding</translation>
    </message>
    <message>
        <source>Schema del balun</source>
        <translation>The balun&apos;s schematic</translation>
    </message>
</context>
<context>
    <name>frmbifilareaperta</name>
    <message>
        <source> IMPEDENZA DI UNA LINEA BIFILARE APERTA</source>
        <translation> IMPEDANCE OF AN OPEN-WIRE LINE</translation>
    </message>
    <message>
        <source>RISULTATI  VALIDI  PER  h &gt;&gt; d</source>
        <translation>RESULTS  VALID  FOR  h &gt;&gt; d</translation>
    </message>
    <message>
        <source>separare i decimali con il punto del tastierino numerico</source>
        <translation>type decimals with the keypad&apos;s point</translation>
    </message>
    <message>
        <source>DIAMETRO  CONDUTTORI  in mm. (d) :</source>
        <translation>CONDUCTOR  DIAMETER  in mm (d) :</translation>
    </message>
    <message>
        <source>DISTANZA  in mm (h)  :</source>
        <translation>SPACING  in mm (h)  :</translation>
    </message>
</context>
<context>
    <name>frmbifilareterra</name>
    <message>
        <source> IMPEDENZA DI UNA LINEA BIFILARE CON PIANO DI TERRA</source>
        <translation> IMPEDANCE OF A TWO-WIRE LINE OVER A GROUND PLANE</translation>
    </message>
    <message>
        <source>separare i decimali con il punto del tastierino numerico</source>
        <translation>type decimals with the keypad&apos;s point</translation>
    </message>
    <message>
        <source>DIAMETRO  DEI CONDUTTORI  in mm. :</source>
        <translation>CONDUCTOR  DIAMETER  in mm :</translation>
    </message>
    <message>
        <source>DISTANZA  TRA I CONDUTTORI in mm :</source>
        <translation>SPACING  OF THE CONDUCTORS in mm :</translation>
    </message>
    <message>
        <source>DISTANZA  DAL PIANO DI TERRA in mm :</source>
        <translation>HEIGHT  ABOVE GROUND PLANE in mm :</translation>
    </message>
    <message>
        <source>d &lt; s   -   d &lt; h</source>
        <translation>d &lt; s   -   d &lt; h</translation>
    </message>
</context>
<context>
    <name>frmbilanciataduepiani</name>
    <message>
        <source> IMPEDENZA DI UNA LINEA BILANCIATA TRA DUE PIANI DI TERRA</source>
        <translation> IMPEDANCE OF A BALANCED LINE BETWEEN TWO GROUND PLANES</translation>
    </message>
    <message>
        <source>separare i decimali con il punto del tastierino numerico</source>
        <translation>type decimals with the keypad&apos;s point</translation>
    </message>
    <message>
        <source>DIAMETRO  DEI CONDUTTORI  in mm. :</source>
        <translation>CONDUCTOR  DIAMETER  in mm :</translation>
    </message>
    <message>
        <source>DISTANZA  TRA I DUE PIANI DI TERRA  :</source>
        <translation>SPACING  BETWEEN THE GROUND PLANES  :</translation>
    </message>
    <message>
        <source>deve essere : h &gt; 4 d</source>
        <translation>must be : h &gt; 4 d</translation>
    </message>
</context>
<context>
    <name>frmbilanciataschermata</name>
    <message>
        <source> IMPEDENZA DI UNA LINEA BILANCIATA SCHERMATA</source>
        <translation> IMPEDANCE OF A SHIELDED BALANCED LINE</translation>
    </message>
    <message>
        <source>separare i decimali con il punto del tastierino numerico</source>
        <translation>type decimals with the keypad&apos;s point</translation>
    </message>
    <message>
        <source>DIAMETRO INTERNO DELLO SCHERMO  ESTERNO in mm. :</source>
        <translation>INSIDE DIAMETER OF THE OUTER  SHIELD in mm :</translation>
    </message>
    <message>
        <source>DIAMETRO  DEI CONDUTTORI INTERNI in mm. :</source>
        <translation>DIAMETER  OF THE INNER CONDUCTORS in mm :</translation>
    </message>
    <message>
        <source>DISTANZA  TRA I CONDUTTORI INTERNI in mm</source>
        <translation>SPACING  OF THE INNER CONDUCTORS in mm</translation>
    </message>
    <message>
        <source>distanza eccessiva</source>
        <translation>spacing too large</translation>
    </message>
    <message>
        <source>deve essere h &gt; di d  e  D &gt; di  h </source>
        <translation>must be h &gt; d  and  D &gt; h </translation>
    </message>
</context>
<context>
    <name>frmesempiadattatori</name>
    <message>
        <source>ADATTATORI D&apos;IMPEDENZA IN CAVO COASSIALE DI LUNGHEZZA PARI A 1/4 LAMBDA</source>
        <translation>QUARTER-WAVE IMPEDANCE MATCHING SECTIONS OF COAXIAL CABLE</translation>
    </message>
    <message>
        <source> TIPO DI SPEZZONE</source>
        <translation> SECTION CABLE</translation>
    </message>
    <message>
        <source>52 OHM fatt.vel. 0.66</source>
        <translation>52 OHM VF 0.66</translation>
    </message>
    <message>
        <source>75 OHM fatt.vel. 0.8</source>
        <translation>75 OHM VF 0.8</translation>
    </message>
    <message>
        <source>FREQUENZA in MHz</source>
        <translation>FREQUENCY in MHz</translation>
    </message>
    <message>
        <source>SBILANCIATO</source>
        <translation>UNBALANCED</translation>
    </message>
    <message>
        <source>BILANCIATO</source>
        <translation>BALANCED</translation>
    </message>
    <message>
        <source>1/4 LAMBDA</source>
        <translation>1/4 WAVE</translation>
    </message>
    <message>
        <source>CAVO DISCESA 52 OHM</source>
        <translation>52 OHM FEED LINE</translation>
    </message>
    <message>
        <source>USARE IL PUNTO PER SEPARARE I DECIMALI</source>
        <translation>TYPE DECIMALS WITH A POINT</translation>
    </message>
    <message>
        <source>CAVI COASSIALI</source>
        <translation>COAXIAL CABLES</translation>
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
        <source> OHM</source>
        <translation> OHM</translation>
    </message>
    <message>
        <source>Due tratti in parallelo, antenna sbilanciata</source>
        <translation>Two sections in parallel, unbalanced antenna</translation>
    </message>
    <message>
        <source>Due tratti in serie, antenna bilanciata</source>
        <translation>Two sections in series, balanced antenna</translation>
    </message>
    <message>
        <source>Due tratti in parallelo, antenna bilanciata</source>
        <translation>Two sections in parallel, balanced antenna</translation>
    </message>
</context>
<context>
    <name>frmgradi</name>
    <message>
        <source>LUNGHEZZA IN METRI</source>
        <translation>LENGTH IN METRES</translation>
    </message>
    <message>
        <source>GRADI</source>
        <translation>DEGREES</translation>
    </message>
    <message>
        <source>CONVERSIONE TRA LUNGHEZZA FISICA DELL&apos;ANTENNA E GRADI ELETTRICI</source>
        <translation>PHYSICAL ANTENNA LENGTH TO ELECTRICAL DEGREES AND BACK</translation>
    </message>
    <message>
        <source> CONVERSIONE </source>
        <translation> CONVERSION </translation>
    </message>
    <message>
        <source>DA METRI A GRADI</source>
        <translation>METRES TO DEGREES</translation>
    </message>
    <message>
        <source>DA GRADI A METRI</source>
        <translation>DEGREES TO METRES</translation>
    </message>
    <message>
        <source>FREQUENZA IN MHz</source>
        <translation>FREQUENCY IN MHz</translation>
    </message>
    <message>
        <source>CORRISPONDE A METRI  :  </source>
        <translation>EQUALS METRES  :  </translation>
    </message>
    <message>
        <source>CORRISPONDE A RADIANTI : </source>
        <translation>EQUALS RADIANS : </translation>
    </message>
    <message>
        <source>IN FASE DI DIMENSIONAMENTO DI UN&apos; ANTENNA ACCORCIATA, PER MANTENERE UNA RESA SODDISFACENTE,  NON E&apos; CONSIGLIABILE SCENDERE AL DI SOTTO DI 60 GRADI ELETTRICI</source>
        <translation>WHEN DESIGNING A SHORTENED ANTENNA, TO KEEP ITS EFFICIENCY SATISFACTORY,  GOING BELOW 60 ELECTRICAL DEGREES IS NOT ADVISABLE</translation>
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
        <source>I METRI ECCEDONO LA LUNGHEZZA D&apos;ONDA</source>
        <translation>THE LENGTH EXCEEDS THE WAVELENGTH</translation>
    </message>
    <message>
        <source>CORRISPONDE A GRADI  :  </source>
        <translation>EQUALS DEGREES  :  </translation>
    </message>
</context>
<context>
    <name>frmguidachiusa</name>
    <message>
        <source> IMPEDENZA DI UNA LINEA SINGOLA IN GUIDA QUADRATA CHIUSA</source>
        <translation> IMPEDANCE OF A SINGLE CONDUCTOR IN A CLOSED SQUARE TROUGH</translation>
    </message>
    <message>
        <source>separare i decimali con il punto del tastierino numerico</source>
        <translation>type decimals with the keypad&apos;s point</translation>
    </message>
    <message>
        <source>DIAMETRO  DEL CONDUTTORE  in mm. :</source>
        <translation>CONDUCTOR  DIAMETER  in mm :</translation>
    </message>
    <message>
        <source>LARGHEZZA &quot; S &quot; DELLA GUIDA in mm :</source>
        <translation>TROUGH WIDTH &quot; S &quot; in mm :</translation>
    </message>
    <message>
        <source>d è sempre &lt; di S/2</source>
        <translation>d is always &lt; S/2</translation>
    </message>
</context>
<context>
    <name>frmhairpin</name>
    <message>
        <source>dist</source>
        <translation>spacing</translation>
    </message>
    <message>
        <source>lunghezza</source>
        <translation>length</translation>
    </message>
    <message>
        <source>CALCOLO DELLE DIMENSIONI DELL&apos;HAIRPIN PER DIPOLI CON ELEMENTI ISOLATI  DAL BOOM</source>
        <translation>HAIRPIN MATCH DIMENSIONS FOR DIPOLES WITH ELEMENTS INSULATED  FROM THE BOOM</translation>
    </message>
    <message>
        <source>FREQUENZA DI LAVORO IN MHZ</source>
        <translation>OPERATING FREQUENCY IN MHz</translation>
    </message>
    <message>
        <source>RESISTENZA DI RADIAZIONE ANTENNA in OHM</source>
        <translation>ANTENNA RADIATION RESISTANCE in OHM</translation>
    </message>
    <message>
        <source>SOLITAMENTE DA 25 A 35 OHM</source>
        <translation>USUALLY 25 TO 35 OHM</translation>
    </message>
    <message>
        <source>IMPEDENZA DELLA LINEA COASSIALE in OHM</source>
        <translation>COAXIAL LINE IMPEDANCE in OHM</translation>
    </message>
    <message>
        <source>DISTANZA FRA I CONDUTTORI HAIRPIN in mm  (distanza centro-centro)</source>
        <translation>HAIRPIN CONDUCTOR SPACING in mm  (centre to centre)</translation>
    </message>
    <message>
        <source>DIAMETRO CONDUTTORI DELL&apos; HAIRPIN in mm</source>
        <translation>HAIRPIN CONDUCTOR DIAMETER in mm</translation>
    </message>
    <message>
        <source>OCCORRE UN BALUN SIMMETRIZZATORE</source>
        <translation>A BALUN IS NEEDED</translation>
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
    <message>
        <source>RES.RADIAZIONE SEMPRE &lt; IMP.LINEA</source>
        <translation>RADIATION RES. ALWAYS &lt; LINE IMP.</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>L&apos;HAIRPIN DOVRA&apos; AVERE UNA REATTANZA DI OHM %1</source>
        <translation>THE HAIRPIN NEEDS A REACTANCE OF %1 OHM</translation>
    </message>
    <message>
        <source>L&apos;HAIRPIN HA UNA IMPEDENZA DI OHM %1</source>
        <translation>THE HAIRPIN HAS AN IMPEDANCE OF %1 OHM</translation>
    </message>
    <message>
        <source>Adattatore hairpin</source>
        <translation>Hairpin match</translation>
    </message>
    <message>
        <source>L&apos;HAIRPIN DOVRA&apos; AVERE UNA LUNGHEZZA DI mm %1</source>
        <translation>THE HAIRPIN NEEDS A LENGTH OF %1 mm</translation>
    </message>
    <message>
        <source>il dipolo accorciato, con la reattanza capacitiva che l&apos;hairpin compensa</source>
        <translation>the shortened dipole, with the capacitive reactance the hairpin tunes out</translation>
    </message>
</context>
<context>
    <name>frmimpedenza</name>
    <message>
        <source>Aria</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>Polietilene</source>
        <translation>Polyethylene</translation>
    </message>
    <message>
        <source>Polietilene spiralato</source>
        <translation>Spiral polyethylene</translation>
    </message>
    <message>
        <source>Polietilene Foam</source>
        <translation>Foam polyethylene</translation>
    </message>
    <message>
        <source>Teflon</source>
        <translation>Teflon</translation>
    </message>
    <message>
        <source>P.V.C.</source>
        <translation>P.V.C.</translation>
    </message>
    <message>
        <source>LA CAPACITA&apos; E&apos; DI  </source>
        <translation>THE CAPACITANCE IS  </translation>
    </message>
    <message>
        <source>L&apos;IMPEDENZA E&apos; DI    </source>
        <translation>THE IMPEDANCE IS    </translation>
    </message>
    <message>
        <source>CAPACITA&apos;  E IMPEDENZA DI UNA LINEA COASSIALE</source>
        <translation>CAPACITANCE  AND IMPEDANCE OF A COAXIAL LINE</translation>
    </message>
    <message>
        <source>DIELETTRICO</source>
        <translation>DIELECTRIC</translation>
    </message>
    <message>
        <source>DIAMETRO INTERNO DEL CONDUTTORE ESTERNO in mm. :</source>
        <translation>INSIDE DIAMETER OF THE OUTER CONDUCTOR in mm :</translation>
    </message>
    <message>
        <source>DIAMETRO  DEL CONDUTTORE CENTRALE in mm. :</source>
        <translation>DIAMETER  OF THE CENTRE CONDUCTOR in mm :</translation>
    </message>
    <message>
        <source> pF METRO</source>
        <translation> pF PER METRE</translation>
    </message>
    <message>
        <source>  OHM</source>
        <translation>  OHM</translation>
    </message>
    <message>
        <source>separare i decimali con il punto del tastierino numerico</source>
        <translation>type decimals with the keypad&apos;s point</translation>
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
        <source>DIAMETRO ESTERNO TROPPO PICCOLO</source>
        <translation>OUTER DIAMETER TOO SMALL</translation>
    </message>
    <message>
        <source>Polietilene espanso denso</source>
        <translation>Dense foam polyethylene</translation>
    </message>
    <message>
        <source>Sezione del cavo coassiale</source>
        <translation>Cross-section of the coaxial cable</translation>
    </message>
</context>
<context>
    <name>frmlineabifilare</name>
    <message>
        <source>LA CAPACITA&apos; TRA I DUE FILI E&apos;  </source>
        <translation>THE CAPACITANCE BETWEEN THE WIRES IS  </translation>
    </message>
    <message>
        <source>LA CAPACITA&apos; VERSO TERRA E&apos;  </source>
        <translation>THE CAPACITANCE TO EARTH IS  </translation>
    </message>
    <message>
        <source>LA CAPACITA&apos; RISULTANTE E&apos;  </source>
        <translation>THE RESULTING CAPACITANCE IS  </translation>
    </message>
    <message>
        <source>L&apos;INDUTTANZA TRA I FILI E&apos;  </source>
        <translation>THE INDUCTANCE OF THE PAIR IS  </translation>
    </message>
    <message>
        <source> pF PER METRO</source>
        <translation> pF PER METRE</translation>
    </message>
    <message>
        <source>CAPACITA&apos; E INDUTTANZA DI UNA LINEA AEREA BIFILARE</source>
        <translation>CAPACITANCE AND INDUCTANCE OF A TWO-WIRE OVERHEAD LINE</translation>
    </message>
    <message>
        <source>DIAMETRO DEL FILO IN MILLIMETRI</source>
        <translation>WIRE DIAMETER IN MILLIMETRES</translation>
    </message>
    <message>
        <source>DISTANZA TRA I FILI IN MILLIMETRI</source>
        <translation>WIRE SPACING IN MILLIMETRES</translation>
    </message>
    <message>
        <source>DISTANZA DAL SUOLO  IN METRI</source>
        <translation>HEIGHT ABOVE GROUND  IN METRES</translation>
    </message>
    <message>
        <source>I DUE FILI DEVONO AVERE DIAMETRO UGUALE E LA DISTANZA DAL SUOLO SI SUPPONE TALE  DA NON INFLUENZARE L&apos;INDUTTANZA DELLA LINEA</source>
        <translation>BOTH WIRES MUST HAVE THE SAME DIAMETER, AND THE HEIGHT ABOVE GROUND IS ASSUMED  NOT TO AFFECT THE LINE&apos;S INDUCTANCE</translation>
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
        <source>Sezione della linea bifilare</source>
        <translation>Cross-section of the two-wire line</translation>
    </message>
</context>
<context>
    <name>frmlineaunifilare</name>
    <message>
        <source>LA CAPACITA&apos; DELLA LINEA E&apos;  </source>
        <translation>THE LINE&apos;S CAPACITANCE IS  </translation>
    </message>
    <message>
        <source>L&apos;INDUTTANZA DELLA LINEA E&apos;  </source>
        <translation>THE LINE&apos;S INDUCTANCE IS  </translation>
    </message>
    <message>
        <source>DATI MANCANTI O NEGATIVI</source>
        <translation>MISSING OR NEGATIVE DATA</translation>
    </message>
    <message>
        <source>CAPACITA&apos; E INDUTTANZA DI UNA LINEA AEREA UNIFILARE</source>
        <translation>CAPACITANCE AND INDUCTANCE OF A SINGLE-WIRE OVERHEAD LINE</translation>
    </message>
    <message>
        <source>DIAMETRO DEL FILO IN MILLIMETRI</source>
        <translation>WIRE DIAMETER IN MILLIMETRES</translation>
    </message>
    <message>
        <source>ALTEZZA DAL SUOLO IN METRI</source>
        <translation>HEIGHT ABOVE GROUND IN METRES</translation>
    </message>
    <message>
        <source> pF PER METRO</source>
        <translation> pF PER METRE</translation>
    </message>
    <message>
        <source>NELL&apos;IPOTESI CHE L&apos;ALTRO CONDUTTORE SIA COSTITUITO DALLA TERRA</source>
        <translation>ASSUMING THAT THE EARTH IS THE OTHER CONDUCTOR</translation>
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
        <source>DATI NON CONGRUI</source>
        <translation>INCONSISTENT DATA</translation>
    </message>
    <message>
        <source>Sezione della linea unifilare</source>
        <translation>Cross-section of the single-wire line</translation>
    </message>
</context>
<context>
    <name>frmlungelettrica</name>
    <message>
        <source>Lunghezza elettrica cavi coassiali</source>
        <translation>Electrical length of coaxial cables</translation>
    </message>
    <message>
        <source>TIPO DI CAVO COASSIALE</source>
        <translation>COAXIAL CABLE TYPE</translation>
    </message>
    <message>
        <source>50 Ohm FATTORE VELOCITA&apos; 0.66</source>
        <translation>50 Ohm VELOCITY FACTOR 0.66</translation>
    </message>
    <message>
        <source>75 Ohm FATTORE VELOCITA&apos;  0.8</source>
        <translation>75 Ohm VELOCITY FACTOR  0.8</translation>
    </message>
    <message>
        <source>MISURA  EFFETTUATA  A  MHz :</source>
        <translation>MEASURED  AT  MHz :</translation>
    </message>
    <message>
        <source>INSERIRE FREQUENZA DI LAVORO</source>
        <translation>ENTER THE OPERATING FREQUENCY</translation>
    </message>
    <message>
        <source>CORRISPONDENTI A mt. : </source>
        <translation>WAVELENGTH IN m : </translation>
    </message>
    <message>
        <source>PARI A ONDA ELETTRICA  : </source>
        <translation>ELECTRICAL WAVELENGTH  : </translation>
    </message>
    <message>
        <source>PER EFFETTUARE MISURAZIONI ATTENDIBILI DI ONDE STAZIONARIE OCCORRE CHE LO STRUMENTO SIA COLLEGATO ALL&apos;ESTREMITA&apos;  DI UN CAVO CHE SIA PARI A MEZZ&apos;ONDA ELETTRICA ( O MULTIPLI) . SI INDICANO ALCUNE LUNGHEZZE IN CORRISPONDENZA DELLE QUALI SI PRESENTANO CONDIZIONI SIMILI A QUELLE ESISTENTI NEL PUNTO DI ALIMENTAZIONE DELL&apos;ANTENNA</source>
        <translation>FOR RELIABLE SWR READINGS THE METER MUST BE CONNECTED AT THE END OF A CABLE AN ELECTRICAL HALF WAVE LONG ( OR A MULTIPLE) . BELOW ARE SOME LENGTHS AT WHICH THE CONDITIONS ARE SIMILAR TO THOSE AT THE ANTENNA&apos;S FEED POINT</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>frmros</name>
    <message>
        <source>R.O.S  -  RETURN LOSS  -  IMPEDENZA E ENERGIA IRRADIATA IN RAPPORTO AL ROS</source>
        <translation>SWR  -  RETURN LOSS  -  IMPEDANCE AND RADIATED POWER VERSUS SWR</translation>
    </message>
    <message>
        <source>NOTO IL RAPPORTO DI ONDE STAZIONARIE E SUPPONENDO CHE LE IMPEDENZE DEL TX E DEL  CAVO SIANO  = 50 Ohm, SI DETERMINA L&apos;IMPEDENZA DELL&apos;ANTENNA ( CHE PUO&apos; ESSERE PIU&apos; ALTA O PIU&apos; BASSA DI 50 ohm) E L&apos;ENERGIA RIFLESSA E IRRADIATA.</source>
        <translation>FROM THE STANDING WAVE RATIO, ASSUMING THAT THE TX AND THE  CABLE ARE  50 Ohm, THE ANTENNA IMPEDANCE ( WHICH MAY BE HIGHER OR LOWER THAN 50 ohm) AND THE REFLECTED AND RADIATED POWER ARE FOUND.</translation>
    </message>
    <message>
        <source>RAPPORTO DI ONDE STAZIONARIE :</source>
        <translation>STANDING WAVE RATIO :</translation>
    </message>
    <message>
        <source>inserisci il ROS</source>
        <translation>enter the SWR</translation>
    </message>
    <message>
        <source>IMPEDENZA DELL&apos;ANTENNA =  %1 o %2 ohm</source>
        <translation>ANTENNA IMPEDANCE =  %1 or %2 ohm</translation>
    </message>
    <message>
        <source>COEFFICIENTE DI RIFLESSIONE = </source>
        <translation>REFLECTION COEFFICIENT = </translation>
    </message>
    <message>
        <source>PERCENTUALE DELL&apos;ENERGIA RIFLESSA =  </source>
        <translation>REFLECTED POWER =  </translation>
    </message>
    <message>
        <source>PERCENTUALE DELL&apos;ENERGIA IRRADIATA =  </source>
        <translation>RADIATED POWER =  </translation>
    </message>
    <message>
        <source>RETURN LOSS TENDENTE A INFINITO</source>
        <translation>RETURN LOSS TENDING TO ∞ (NO REFLECTION)</translation>
    </message>
    <message>
        <source>RETURN LOSS = </source>
        <translation>RETURN LOSS = </translation>
    </message>
    <message>
        <source>USARE IL PUNTO DEL TASTIERINO NUMERICO PER SEPARARE I DECIMALI</source>
        <translation>TYPE DECIMALS WITH THE KEYPAD&apos;S POINT</translation>
    </message>
    <message>
        <source>E S C I</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>frmsingoladuepiani</name>
    <message>
        <source> IMPEDENZA DI UNA LINEA SINGOLA TRA DUE PIANI DI TERRA</source>
        <translation> IMPEDANCE OF A SINGLE CONDUCTOR BETWEEN TWO GROUND PLANES</translation>
    </message>
    <message>
        <source>DATI NON VALIDI</source>
        <translation>INVALID DATA</translation>
    </message>
    <message>
        <source>separare i decimali con il punto del tastierino numerico</source>
        <translation>type decimals with the keypad&apos;s point</translation>
    </message>
    <message>
        <source>DIAMETRO  DEL CONDUTTORE  in mm. :</source>
        <translation>CONDUCTOR  DIAMETER  in mm :</translation>
    </message>
    <message>
        <source>DISTANZA  TRA I DUE PIANI DI TERRA  :</source>
        <translation>SPACING  BETWEEN THE GROUND PLANES  :</translation>
    </message>
    <message>
        <source>h deve essere &gt; 4/3 d</source>
        <translation>h must be &gt; 4/3 d</translation>
    </message>
</context>
<context>
    <name>frmstrip</name>
    <message>
        <source> IMPEDENZA DI UNA LINEA  A STRIP PARALLELI</source>
        <translation> IMPEDANCE OF A  PARALLEL-STRIP LINE</translation>
    </message>
    <message>
        <source> &quot; S &quot;  &gt;  10 volte  &quot; d &quot;</source>
        <translation> &quot; S &quot;  &gt;  10 times  &quot; d &quot;</translation>
    </message>
    <message>
        <source>DISTANZA DEGLI STRIP  in mm. :</source>
        <translation>STRIP SPACING  in mm :</translation>
    </message>
    <message>
        <source>LUNGHEZZA DEGLI STRIP  in mm :</source>
        <translation>STRIP WIDTH  in mm :</translation>
    </message>
    <message>
        <source>S &gt; =  10 d </source>
        <translation>S &gt; =  10 d </translation>
    </message>
</context>
<context>
    <name>frmtrasformatubi</name>
    <message>
        <source>TRASFORMATORE D&apos;IMPEDENZA A TUBI CONCENTRICI        L&apos; IMPEDENZA DELLA LINEA E&apos;  FISSATA IN 50 OHM</source>
        <translation>CONCENTRIC-TUBE IMPEDANCE TRANSFORMER        THE LINE IMPEDANCE IS  FIXED AT 50 OHM</translation>
    </message>
    <message>
        <source>UTILIZZATO IN VHF  E  UHF.  E&apos; UN TRASFORMATORE D&apos;IMPEDENZA FORMATO DA DUE TUBI CONCENTRICI LUNGHI ENTRAMBI 1/4 D&apos;ONDA . UN ESTREMO E&apos; COLLEGATO ALL&apos;ANTENNA CHE SI VUOLE ADATTARE, L&apos;ALTRO ALLA LINEA</source>
        <translation>USED ON VHF  AND  UHF.  AN IMPEDANCE TRANSFORMER MADE OF TWO CONCENTRIC TUBES, BOTH 1/4 WAVE LONG . ONE END GOES TO THE ANTENNA TO BE MATCHED, THE OTHER TO THE LINE</translation>
    </message>
    <message>
        <source>PRIMA SI CALCOLA L&apos;IMPEDENZA RICHIESTA POI PER APPROSSIMAZIONE IL DIAMETRO DEI TUBI</source>
        <translation>FIRST CALCULATE THE REQUIRED IMPEDANCE, THEN FIND THE TUBE DIAMETERS BY TRIAL</translation>
    </message>
    <message>
        <source>IMPEDENZA  ANTENNA in OHM</source>
        <translation>ANTENNA  IMPEDANCE in OHM</translation>
    </message>
    <message>
        <source>FREQUENZA in MHz</source>
        <translation>FREQUENCY in MHz</translation>
    </message>
    <message>
        <source> L&apos;IMPEDENZA RICHIESTA DAL TRASFORMATORE E&apos; </source>
        <translation> THE TRANSFORMER&apos;S REQUIRED IMPEDANCE IS </translation>
    </message>
    <message>
        <source> OHM</source>
        <translation> OHM</translation>
    </message>
    <message>
        <source>ASSEGNARE PER APPROSSIMAZIONE DEI VALORI AL DIAMETRO DEI DUE TUBI IN MODO CHE L&apos;IMPEDENZA OTTENUTA SI AVVICINI IL PIU&apos;  POSSIBILE  ALL&apos;IMPEDENZA  RICHIESTA</source>
        <translation>TRY VALUES FOR THE DIAMETERS OF THE TWO TUBES UNTIL THE IMPEDANCE OBTAINED COMES AS CLOSE AS  POSSIBLE  TO THE REQUIRED  IMPEDANCE</translation>
    </message>
    <message>
        <source>DIAMETRO INTERNO DEL TUBO ESTERNO in mm (d1)</source>
        <translation>INSIDE DIAMETER OF THE OUTER TUBE in mm (d1)</translation>
    </message>
    <message>
        <source>DIAMETRO ESTERNO DEL TUBO INTERNO in mm (d2)</source>
        <translation>OUTSIDE DIAMETER OF THE INNER TUBE in mm (d2)</translation>
    </message>
    <message>
        <source>L&apos;IMPEDENZA OTTENUTA E&apos; </source>
        <translation>THE IMPEDANCE OBTAINED IS </translation>
    </message>
    <message>
        <source>lunghezza</source>
        <translation>length</translation>
    </message>
    <message>
        <source>AL COASSIALE 50 OHM</source>
        <translation>TO 50 OHM COAX</translation>
    </message>
    <message>
        <source>SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO</source>
        <translation>TYPE ANY DECIMALS WITH A POINT</translation>
    </message>
    <message>
        <source>CALCOLA IMPEDENZA RICHIESTA</source>
        <translation>CALCULATE REQUIRED IMPEDANCE</translation>
    </message>
    <message>
        <source>CALCOLA IMPEDENZA OTTENUTA</source>
        <translation>CALCULATE OBTAINED IMPEDANCE</translation>
    </message>
    <message>
        <source>C H I U D I</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>DIAMETRI NON CORRETTI</source>
        <translation>INCORRECT DIAMETERS</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>IL TRASFORMATORE E&apos; LUNGO cm. %1</source>
        <translation>THE TRANSFORMER&apos;S LENGTH IS %1 cm</translation>
    </message>
    <message>
        <source>Sezione dei tubi coassiali</source>
        <translation>Cross-section of the coaxial tubes</translation>
    </message>
</context>
<context>
    <name>linegeometry</name>
    <message>
        <source>L&apos;IMPEDENZA E&apos; DI  :  %1  OHM</source>
        <translation>THE IMPEDANCE IS  :  %1  OHM</translation>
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
        <source>H PER METRO</source>
        <translation>H PER METRE</translation>
    </message>
    <message>
        <source>Sezione della linea</source>
        <translation>Cross-section of the line</translation>
    </message>
</context>
</TS>
