<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="it_IT">
<context>
    <name>accessibility</name>
    <message>
        <source>Disegno: </source>
        <translation>Drawing: </translation>
    </message>
</context>
<context>
    <name>calccommand</name>
    <message>
        <source>zefirante calc: opzione sconosciuta: %1</source>
        <translation>zefirante calc: unknown option: %1</translation>
    </message>
    <message>
        <source>zefirante calc: %1 non è INGRESSO=VALORE</source>
        <translation>zefirante calc: %1 is not INPUT=VALUE</translation>
    </message>
    <message>
        <source>zefirante calc: %1 non progetta un circuito con questi ingressi</source>
        <translation>zefirante calc: %1 designs no circuit with these inputs</translation>
    </message>
    <message>
        <source>zefirante calc: --response vuole DA:A:PUNTI, 0 &lt; DA &lt; A, almeno 2 punti: %1</source>
        <translation>zefirante calc: --response wants FROM:TO:POINTS, 0 &lt; FROM &lt; TO, at least 2 points: %1</translation>
    </message>
    <message>
        <source>zefirante calc: serie sconosciuta: %1 (E6, E12, E24, E48 o E96)</source>
        <translation>zefirante calc: unknown series: %1 (E6, E12, E24, E48 or E96)</translation>
    </message>
    <message>
        <source>zefirante calc: %1 non è un campo numerico della finestra</source>
        <translation>zefirante calc: %1 is not a number field of the window</translation>
    </message>
    <message>
        <source>Uso: zefirante calc FORM [INGRESSO=VALORE]... [--sweep INGRESSO=DA:A:PUNTI[:log]] [--json] [--language it|en]
     zefirante calc FORM [INGRESSO=VALORE]... [--netlist | --response DA:A:PUNTI] [--series E6|E12|E24|E48|E96] [--coil-q Q]
     zefirante calc --list [--language it|en]
Esegue il calcolo della finestra FORM senza aprirla e scrive i risultati, uno per riga, come la finestra li mostra.
  INGRESSO=VALORE  un campo per nome (txtros=1.5, il punto o la virgola decimale delle impostazioni regionali), un gruppo di opzioni con l&apos;indice dell&apos;opzione (Option1=2), un elenco con il testo di una voce (cmbvalvole=&quot;EL 84&quot;), un disegno che si sceglie con un clic con 1 (Image2=1)
  --json           un oggetto: per ogni risultato, per nome, {&quot;value&quot;: numero, &quot;unit&quot;: &quot;…&quot;, &quot;text&quot;: &quot;…&quot;}
  --sweep INGRESSO=DA:A:PUNTI[:log]  fa variare un campo da DA ad A in PUNTI punti (in scala logaritmica con :log) e scrive la tabella: un&apos;intestazione di nomi e unità, poi una riga per punto, separata da tabulazioni, col punto decimale; dove la finestra rifiuta il punto, celle vuote e il suo messaggio nella colonna Nota. Con --json, un oggetto con le colonne e le righe
  --list           ogni finestra con il suo titolo e i suoi ingressi (nome, unità, intervallo)
  --netlist        la netlist SPICE del circuito progettato dalla finestra
  --response DA:A:PUNTI  la risposta del circuito in PUNTI frequenze da DA ad A Hz, equidistanti in scala logaritmica: una riga di intestazione, poi frequenza in Hz, |S21| in dB e ROS d&apos;ingresso, separati da tabulazioni, con il punto decimale
  --series SERIE   i valori normalizzati della serie più vicini a quelli calcolati; da sola, la tabella delle parti: calcolato, normalizzato, differenza in %
  --coil-q Q       le bobine che non hanno un Q proprio hanno questo Q a ogni frequenza (una resistenza in serie ωL/Q; nella netlist, quella alla frequenza di progetto)
Stato di uscita: 0 calcolato, 1 finestra, ingresso o valore sconosciuto, 2 calcolo rifiutato (il messaggio della finestra su standard error).</source>
        <translation>Usage: zefirante calc FORM [INPUT=VALUE]... [--sweep INPUT=FROM:TO:POINTS[:log]] [--json] [--language it|en]
       zefirante calc FORM [INPUT=VALUE]... [--netlist | --response FROM:TO:POINTS] [--series E6|E12|E24|E48|E96] [--coil-q Q]
       zefirante calc --list [--language it|en]
Runs the calculation of the window FORM without opening it and prints its results, one a line, as the window shows them.
  INPUT=VALUE  a field by name (txtros=1.5, with the point or the regional decimal comma), an option group with the index of an option (Option1=2), a list with the text of an entry (cmbvalvole=&quot;EL 84&quot;), a picture chosen by a click with 1 (Image2=1)
  --json       one object: for each result, by name, {&quot;value&quot;: number, &quot;unit&quot;: &quot;…&quot;, &quot;text&quot;: &quot;…&quot;}
  --sweep INPUT=FROM:TO:POINTS[:log]  varies a field from FROM to TO in POINTS points (on a logarithmic scale with :log) and prints the table: a header of names and units, then a row per point, tab-separated, with the decimal point; where the window refuses a point, empty cells and its message in the Note column. With --json, one object with the columns and the rows
  --list       every window with its title and its inputs (name, unit, range)
  --netlist    the SPICE netlist of the circuit the window designs
  --response FROM:TO:POINTS  the circuit&apos;s response at POINTS frequencies from FROM to TO Hz, evenly spaced on a logarithmic scale: a header line, then the frequency in Hz, |S21| in dB and the input SWR, separated by tabs, with the decimal point
  --series SERIES  the series&apos; standard values nearest to those worked out; alone, the table of the parts: computed, standard, difference in %
  --coil-q Q   the coils without a Q of their own take this Q at every frequency (a series resistance ωL/Q; in the netlist, that at the design frequency)
Exit status: 0 calculated, 1 unknown window, input or value, 2 calculation refused (the window&apos;s message on standard error).</translation>
    </message>
    <message>
        <source>zefirante calc: --coil-q vuole un numero positivo: %1</source>
        <translation>zefirante calc: --coil-q wants a positive number: %1</translation>
    </message>
</context>
<context>
    <name>calculatorwindow</name>
    <message>
        <source>Esci</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>copying</name>
    <message>
        <source>Copia</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copia tutti i risultati</source>
        <translation>Copy all the results</translation>
    </message>
    <message>
        <source>Copia i risultati</source>
        <translation>Copy the results</translation>
    </message>
    <message>
        <source>Stampa…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Guida  (F1)</source>
        <translation>Help  (F1)</translation>
    </message>
    <message>
        <source>Copia netlist SPICE</source>
        <translation>Copy SPICE netlist</translation>
    </message>
    <message>
        <source>Salva netlist SPICE…</source>
        <translation>Save SPICE netlist…</translation>
    </message>
    <message>
        <source>Salva netlist SPICE</source>
        <translation>Save SPICE netlist</translation>
    </message>
    <message>
        <source>Netlist SPICE (*.cir)</source>
        <translation>SPICE netlist (*.cir)</translation>
    </message>
    <message>
        <source>NETLIST NON SALVATA</source>
        <translation>NETLIST NOT SAVED</translation>
    </message>
    <message>
        <source>Grafico…</source>
        <translation>Plot…</translation>
    </message>
    <message>
        <source>Risposta…</source>
        <translation>Response…</translation>
    </message>
</context>
<context>
    <name>evaluation</name>
    <message>
        <source>finestra sconosciuta: %1</source>
        <translation>unknown window: %1</translation>
    </message>
    <message>
        <source>la finestra %1 non si costruisce</source>
        <translation>the window %1 cannot be built</translation>
    </message>
    <message>
        <source>%1=%2: non è un numero</source>
        <translation>%1=%2: not a number</translation>
    </message>
    <message>
        <source>%1=%2: l&apos;elenco non ha questa voce</source>
        <translation>%1=%2: the list has no such entry</translation>
    </message>
    <message>
        <source>%1=%2: il gruppo non ha questa opzione</source>
        <translation>%1=%2: the group has no such option</translation>
    </message>
    <message>
        <source>%1 non ha l&apos;ingresso %2</source>
        <translation>%1 has no input %2</translation>
    </message>
    <message>
        <source>%1=%2: un disegno si sceglie con 1</source>
        <translation>%1=%2: a picture is chosen with 1</translation>
    </message>
    <message>
        <source>Tensione</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>Corrente</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Impedenza</source>
        <translation>Impedance</translation>
    </message>
    <message>
        <source>Potenza</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Frequenza</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Capacità</source>
        <translation>Capacitance</translation>
    </message>
    <message>
        <source>Induttanza</source>
        <translation>Inductance</translation>
    </message>
    <message>
        <source>Lunghezza</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Livello</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Risultato</source>
        <translation>Result</translation>
    </message>
</context>
<context>
    <name>finder</name>
    <message>
        <source>Cerca un calcolo</source>
        <translation>Find a calculator</translation>
    </message>
    <message>
        <source>Parole da cercare (nel menu o nel titolo della finestra):</source>
        <translation>Words to find (in the menu or the window&apos;s title):</translation>
    </message>
    <message>
        <source>↑ ↓ per scegliere, INVIO per aprire, ESC per chiudere</source>
        <translation>↑ ↓ to choose, ENTER to open, ESC to close</translation>
    </message>
    <message>
        <source>Nessun calcolo trovato</source>
        <translation>No calculator found</translation>
    </message>
    <message>
        <source>Tutti i calcoli:</source>
        <translation>All the calculators:</translation>
    </message>
    <message>
        <source>Aperti di recente:</source>
        <translation>Opened recently:</translation>
    </message>
    <message>
        <source>Calcoli trovati</source>
        <translation>Calculators found</translation>
    </message>
</context>
<context>
    <name>frmabaut</name>
    <message>
        <source>Informazioni</source>
        <translation>About</translation>
    </message>
    <message>
        <source>CHIUDI</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>USARE IL PUNTO DEL TASTIERINO PER SEPARARE GLI EVENTUALI DECIMALI; l&apos;operatività è risultata molto più pratica e veloce che con l&apos;uso della virgola. USARE TAB O MOUSE PER SPOSTARSI</source>
        <translation>TYPE DECIMALS WITH THE KEYPAD POINT; it proved much handier and quicker than the comma. USE TAB OR THE MOUSE TO MOVE AROUND</translation>
    </message>
    <message>
        <source>VERSIONE CORRENTE : %1  del 2015</source>
        <translation>CURRENT VERSION : %1  of 2015</translation>
    </message>
    <message>
        <source>prima vers.  2002</source>
        <translation>first version  2002</translation>
    </message>
    <message>
        <source>Software libero sotto la GNU General Public License, versione 3 o successiva (GPL-3.0-or-later), SENZA ALCUNA GARANZIA.</source>
        <translation>Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later), WITHOUT ANY WARRANTY.</translation>
    </message>
    <message>
        <source>Sorgenti, aggiornamenti e segnalazioni:</source>
        <translation>Sources, updates and bug reports:</translation>
    </message>
</context>
<context>
    <name>frmavvertenza</name>
    <message>
        <source>AVVERTENZA</source>
        <translation>NOTICE</translation>
    </message>
    <message>
        <source>Le formule utilizzate sono quelle riportate sui vari testi e/o articoli sull&apos;argomento. I risultati ottenuti, sono in ogni caso da considerare come indicativi, in quanto, a prescindere dall&apos;esattezza delle formule stesse, troppi fattori, anche imprevedibili, fanno si che l&apos;attuazione pratica si discosti dal calcolo teorico.  Esso rimane, tuttavia, indispensabile quale dato di partenza ai fini della realizzazione.</source>
        <translation>The formulas used are those given in the books and articles on the subject. The results should in any case be taken as a guide: however exact the formulas, too many factors, some of them unpredictable, make a real build depart from the theory.  The calculation remains, nevertheless, the indispensable starting point for building it.</translation>
    </message>
    <message>
        <source>CHIUDI</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>frmzefirante</name>
    <message>
        <source>Cerca un calcolo</source>
        <translation>Find a calculator</translation>
    </message>
    <message>
        <source>ZEFIRANTE    -   IL MAREVOLO</source>
        <translation>ZEFIRANTE    -   IL MAREVOLO</translation>
    </message>
    <message>
        <source>clicca per fermare</source>
        <translation>click to stop</translation>
    </message>
    <message>
        <source> vers. %1</source>
        <translation> version %1</translation>
    </message>
    <message>
        <source>maggio 2002</source>
        <translation>May 2002</translation>
    </message>
    <message>
        <source>RISOLUZIONE 1280 x 1024</source>
        <translation>RESOLUTION 1280 x 1024</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Cerca un calcolo  (Ctrl+F)</source>
        <translation>Find a calculator  (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Cerca un calcolo</source>
        <translation>Find a calculator</translation>
    </message>
    <message>
        <source>Pagina della guida</source>
        <translation>Help page</translation>
    </message>
    <message>
        <source>Indice</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Guida - %1</source>
        <translation>Help - %1</translation>
    </message>
    <message>
        <source># %1

Questa finestra non ha ancora una pagina di guida.
</source>
        <translation># %1

This window has no help page yet.
</translation>
    </message>
    <message>
        <source>Guida - Indice</source>
        <translation>Help - Index</translation>
    </message>
    <message>
        <source># Indice
</source>
        <translation># Index
</translation>
    </message>
    <message>
        <source>esempio</source>
        <translation>example</translation>
    </message>
    <message>
        <source>A cosa serve</source>
        <translation>What it is for</translation>
    </message>
    <message>
        <source># Indice della guida

F1 in una finestra di calcolo apre la sua pagina; qui sotto, ogni calcolo sotto il suo menu. Scrivi nella casella in alto per cercarne uno.

</source>
        <translation># Help index

F1 in a calculator window opens its page; below, every calculator under its menu. Type in the box at the top to find one.

</translation>
    </message>
    <message>
        <source>Nessun calcolo trovato.
</source>
        <translation>No calculator found.
</translation>
    </message>
    <message>
        <source>Con la sola tastiera: F10 apre il menu, Ctrl+F la ricerca dei calcoli; in una finestra di calcolo Tab passa per i campi, le opzioni e i pulsanti, Invio calcola, F6 e Maiusc+F6 vanno al risultato seguente e al precedente, che un lettore di schermo legge con la sua etichetta. Tab salta i risultati, perché riempire una finestra non chieda più tasti dei suoi campi. ESC nella finestra principale ferma il lampeggio del titolo.

</source>
        <translation>With the keyboard alone: F10 opens the menu, Ctrl+F the finder; in a calculator window Tab goes through the fields, options and buttons, Enter calculates, and F6 and Shift+F6 go to the next and the previous result, which a screen reader reads with its prompt. Tab skips the results, so that filling a window in takes no more keys than it has fields. Escape in the main window stops its title&apos;s blinking.

</translation>
    </message>
    <message>
        <source>Ctrl+G in una finestra di calcolo con un campo numerico (o «Grafico…» nel suo menu contestuale) apre il suo grafico: un dato fatto variare da un valore a un altro, i risultati scelti disegnati e messi in tabella, da copiare, salvare in CSV, come immagine o stampare. Vedi [Il grafico di un calcolo](guida:frmgrafico).

</source>
        <translation>Ctrl+G in a calculator window with a number field (or «Plot…» in its context menu) opens its plot: one input varied from one value to another, the chosen results drawn and tabulated, to copy, save as CSV or as a picture, or print. See [The plot of a calculation](guida:frmgrafico).

</translation>
    </message>
</context>
<context>
    <name>language</name>
    <message>
        <source>it</source>
        <comment>code of the language of the program&apos;s texts</comment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Mostra questo aiuto ed esce.</source>
        <translation>Shows this help and exits.</translation>
    </message>
    <message>
        <source>Mostra la versione ed esce.</source>
        <translation>Shows the version and exits.</translation>
    </message>
    <message>
        <source>La lingua: it (italiano) o en (inglese); altrimenti quella del desktop.</source>
        <translation>The language: it (Italian) or en (English); otherwise the desktop&apos;s.</translation>
    </message>
    <message>
        <source>zefirante: nessun display grafico (DISPLAY e WAYLAND_DISPLAY non sono impostati); avviare il programma in una sessione grafica.
</source>
        <translation>zefirante: no graphical display (neither DISPLAY nor WAYLAND_DISPLAY is set); start the program in a graphical session.
</translation>
    </message>
    <message>
        <source>Calcolatori per radioamatori e appassionati di elettronica.
Software libero sotto la GNU General Public License, versione 3 o successiva.
zefirante calc FORM [INGRESSO=VALORE]... [--json] esegue un calcolo senza aprire finestre (zefirante calc --help).
</source>
        <translation>Calculators for radio amateurs and electronics hobbyists.
Free software under the GNU General Public License, version 3 or later.
zefirante calc FORM [INPUT=VALUE]... [--json] runs a calculation without opening a window (zefirante calc --help).
</translation>
    </message>
    <message>
        <source>zefirante: impossibile aprire il display grafico %1; avviare il programma in una sessione grafica.
</source>
        <translation>zefirante: cannot open the graphical display %1; start the program in a graphical session.
</translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <source>Volt</source>
        <translation>Volts</translation>
    </message>
    <message>
        <source>Volt-Amp-Ohm-Watt</source>
        <translation>Volts-Amps-Ohms-Watts</translation>
    </message>
    <message>
        <source>Decibel</source>
        <translation>Decibels</translation>
    </message>
    <message>
        <source>dBWatt - dBmWatt</source>
        <translation>dBW - dBm</translation>
    </message>
    <message>
        <source>dBmicroVolt</source>
        <translation>dBµV</translation>
    </message>
    <message>
        <source>Watt Ohm Volt dBm</source>
        <translation>Watts Ohms Volts dBm</translation>
    </message>
    <message>
        <source>dBm  S-METER in HF</source>
        <translation>dBm  HF S-meter</translation>
    </message>
    <message>
        <source>Volt R.M.S.</source>
        <translation>RMS volts</translation>
    </message>
    <message>
        <source>Duplicatori di tensione</source>
        <translation>Voltage doublers</translation>
    </message>
    <message>
        <source>Corrente alternata</source>
        <translation>Alternating current</translation>
    </message>
    <message>
        <source>Circuiti L C R</source>
        <translation>L C R circuits</translation>
    </message>
    <message>
        <source>Filtri</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Filtri per R F</source>
        <translation>RF filters</translation>
    </message>
    <message>
        <source>Filtri passa alto</source>
        <translation>High-pass filters</translation>
    </message>
    <message>
        <source>Filtri passa basso</source>
        <translation>Low-pass filters</translation>
    </message>
    <message>
        <source>Altro passa basso</source>
        <translation>Another low-pass</translation>
    </message>
    <message>
        <source>Filtri passabanda 3 poli</source>
        <translation>3-pole band-pass filters</translation>
    </message>
    <message>
        <source>Filtripassabanda</source>
        <translation>Band-pass filters</translation>
    </message>
    <message>
        <source>Filtro notch</source>
        <translation>Notch filter</translation>
    </message>
    <message>
        <source>Filtri per B F</source>
        <translation>AF filters</translation>
    </message>
    <message>
        <source>Filtri passa alto/basso</source>
        <translation>High/low-pass filters</translation>
    </message>
    <message>
        <source>Filtri notch RC</source>
        <translation>RC notch filters</translation>
    </message>
    <message>
        <source>Sintonia</source>
        <translation>Tuning</translation>
    </message>
    <message>
        <source>Reattanza</source>
        <translation>Reactance</translation>
    </message>
    <message>
        <source>Costr. Bobine per HF</source>
        <translation>HF coil design</translation>
    </message>
    <message>
        <source>Costr. Bobine per VHF</source>
        <translation>VHF coil design</translation>
    </message>
    <message>
        <source>Bobine VHF piatte</source>
        <translation>Flat VHF coils</translation>
    </message>
    <message>
        <source>Bobine multistrato in aria</source>
        <translation>Multilayer air coils</translation>
    </message>
    <message>
        <source>Bobina multistrato 1</source>
        <translation>Multilayer coil 1</translation>
    </message>
    <message>
        <source>Bobina multistrato 2</source>
        <translation>Multilayer coil 2</translation>
    </message>
    <message>
        <source>Bob. multi rettangolare</source>
        <translation>Rectangular multilayer coil</translation>
    </message>
    <message>
        <source>Costr. Bobine a spirale</source>
        <translation>Spiral coil design</translation>
    </message>
    <message>
        <source>Costr. Bobine per UHF</source>
        <translation>UHF coil design</translation>
    </message>
    <message>
        <source>Induttanza filo rettilineo</source>
        <translation>Straight wire inductance</translation>
    </message>
    <message>
        <source>Toroidi</source>
        <translation>Toroids</translation>
    </message>
    <message>
        <source>Nuclei/Bobine Toroidali</source>
        <translation>Toroidal cores/coils</translation>
    </message>
    <message>
        <source>Sintonia con Toroidi</source>
        <translation>Tuning with toroids</translation>
    </message>
    <message>
        <source>Adattatori Toroidali</source>
        <translation>Toroidal matching transformers</translation>
    </message>
    <message>
        <source>Trasformatori ferrite</source>
        <translation>Ferrite transformers</translation>
    </message>
    <message>
        <source>Circuiti L C</source>
        <translation>L C circuits</translation>
    </message>
    <message>
        <source>L C in parallelo</source>
        <translation>Parallel L C</translation>
    </message>
    <message>
        <source>L C in serie</source>
        <translation>Series L C</translation>
    </message>
    <message>
        <source>Ottimizza Circuito LC</source>
        <translation>Optimise an LC circuit</translation>
    </message>
    <message>
        <source>Circuiti RLC</source>
        <translation>RLC circuits</translation>
    </message>
    <message>
        <source>L C serie e parallelo</source>
        <translation>L C series and parallel</translation>
    </message>
    <message>
        <source>L L  serie e parallelo</source>
        <translation>L L  series and parallel</translation>
    </message>
    <message>
        <source>R C serie e parallelo</source>
        <translation>R C series and parallel</translation>
    </message>
    <message>
        <source>R L serie e parallelo</source>
        <translation>R L series and parallel</translation>
    </message>
    <message>
        <source>R L + Capacità</source>
        <translation>R L + capacitance</translation>
    </message>
    <message>
        <source>L C R parallelo</source>
        <translation>Parallel L C R</translation>
    </message>
    <message>
        <source>L C R serie</source>
        <translation>Series L C R</translation>
    </message>
    <message>
        <source>R L + Resistenza</source>
        <translation>R L + resistance</translation>
    </message>
    <message>
        <source>C L + Resistenza</source>
        <translation>C L + resistance</translation>
    </message>
    <message>
        <source>Adattatori Imp.  L C - Reti a L</source>
        <translation>LC matching - L networks</translation>
    </message>
    <message>
        <source>Adattatori Imp a PI-GRECO</source>
        <translation>Pi-network matching</translation>
    </message>
    <message>
        <source>Adatt.Imp. Capacitivo -Tapped</source>
        <translation>Tapped-capacitor matching</translation>
    </message>
    <message>
        <source>Adatt.Imp.Induttivo - Tapped</source>
        <translation>Tapped-inductor matching</translation>
    </message>
    <message>
        <source>Risonanza</source>
        <translation>Resonance</translation>
    </message>
    <message>
        <source>AutoRisonanza - SelfCap</source>
        <translation>Self-resonance - self-capacitance</translation>
    </message>
    <message>
        <source>Tuning Range</source>
        <translation>Tuning range</translation>
    </message>
    <message>
        <source>Imped. a risonanza</source>
        <translation>Impedance at resonance</translation>
    </message>
    <message>
        <source>Fattore Q</source>
        <translation>Q factor</translation>
    </message>
    <message>
        <source>Test curva filtri</source>
        <translation>Filter response test</translation>
    </message>
    <message>
        <source>Antenne</source>
        <translation>Antennas</translation>
    </message>
    <message>
        <source>Dipoli</source>
        <translation>Dipoles</translation>
    </message>
    <message>
        <source>Dipoli 1/2 lambda</source>
        <translation>Half-wave dipoles</translation>
    </message>
    <message>
        <source>Dipolo accorciato</source>
        <translation>Shortened dipole</translation>
    </message>
    <message>
        <source>Multigamma ottimizzato</source>
        <translation>Optimised multiband</translation>
    </message>
    <message>
        <source>Dipolo multigamma</source>
        <translation>Multiband dipole</translation>
    </message>
    <message>
        <source>Multigamma trapp.coax</source>
        <translation>Multiband coax traps</translation>
    </message>
    <message>
        <source>Carico elementi lineari</source>
        <translation>Linear loading</translation>
    </message>
    <message>
        <source>Trapp.elementi lineari</source>
        <translation>Linear traps</translation>
    </message>
    <message>
        <source>G5RV</source>
        <translation>G5RV</translation>
    </message>
    <message>
        <source>Windom - Presa calcolata</source>
        <translation>Windom - off-centre feed</translation>
    </message>
    <message>
        <source>Folded dipole</source>
        <translation>Folded dipole</translation>
    </message>
    <message>
        <source>Verticali</source>
        <translation>Verticals</translation>
    </message>
    <message>
        <source>Verticale accorciata</source>
        <translation>Shortened vertical</translation>
    </message>
    <message>
        <source>Accorciata alla base</source>
        <translation>Base-loaded short vertical</translation>
    </message>
    <message>
        <source>Verticale collineare</source>
        <translation>Collinear vertical</translation>
    </message>
    <message>
        <source>Carico lineare</source>
        <translation>Linear loading</translation>
    </message>
    <message>
        <source>Cappello capacitivo</source>
        <translation>Capacity hat</translation>
    </message>
    <message>
        <source>Verticale 5/8 lambda</source>
        <translation>5/8 wave vertical</translation>
    </message>
    <message>
        <source>Verticale J</source>
        <translation>J-pole</translation>
    </message>
    <message>
        <source>con base aperta</source>
        <translation>with open stub</translation>
    </message>
    <message>
        <source>con base in corto</source>
        <translation>with shorted stub</translation>
    </message>
    <message>
        <source>Slim Jim</source>
        <translation>Slim Jim</translation>
    </message>
    <message>
        <source>DL7 PE</source>
        <translation>DL7PE</translation>
    </message>
    <message>
        <source>G P con gamma match</source>
        <translation>Ground plane with gamma match</translation>
    </message>
    <message>
        <source>Carico con adattamento</source>
        <translation>Loading with matching</translation>
    </message>
    <message>
        <source>Capacità antenna vert</source>
        <translation>Vertical antenna capacitance</translation>
    </message>
    <message>
        <source>LoopAntenna magnetica</source>
        <translation>Magnetic loop antenna</translation>
    </message>
    <message>
        <source>Yagi</source>
        <translation>Yagi</translation>
    </message>
    <message>
        <source>Yagi 3 elementi</source>
        <translation>3-element Yagi</translation>
    </message>
    <message>
        <source>Yagi 5 elementi</source>
        <translation>5-element Yagi</translation>
    </message>
    <message>
        <source>Antenna HB9CV</source>
        <translation>HB9CV antenna</translation>
    </message>
    <message>
        <source>Antenna Quad</source>
        <translation>Quad antenna</translation>
    </message>
    <message>
        <source>Quad singolo elemento</source>
        <translation>Single-element quad</translation>
    </message>
    <message>
        <source>Quad due elementi</source>
        <translation>Two-element quad</translation>
    </message>
    <message>
        <source>Antenna E H </source>
        <translation>E H antenna </translation>
    </message>
    <message>
        <source>E H  tipo STAR</source>
        <translation>E H  STAR type</translation>
    </message>
    <message>
        <source>E H  vecchio tipo</source>
        <translation>E H  old type</translation>
    </message>
    <message>
        <source>Antenna Moxon</source>
        <translation>Moxon antenna</translation>
    </message>
    <message>
        <source>Antenna Delta-Loop</source>
        <translation>Delta loop antenna</translation>
    </message>
    <message>
        <source>Loop rettangolare</source>
        <translation>Rectangular loop</translation>
    </message>
    <message>
        <source>HEN - Loop Giapponese</source>
        <translation>HEN - Japanese loop</translation>
    </message>
    <message>
        <source>Antenna Discone</source>
        <translation>Discone antenna</translation>
    </message>
    <message>
        <source>Ridimensiona antenna</source>
        <translation>Rescale an antenna</translation>
    </message>
    <message>
        <source>Rete LC adattamento ant.</source>
        <translation>LC antenna matching network</translation>
    </message>
    <message>
        <source>Resistenza Radiazione</source>
        <translation>Radiation resistance</translation>
    </message>
    <message>
        <source>Dipolo</source>
        <translation>Dipole</translation>
    </message>
    <message>
        <source>Stilo</source>
        <translation>Whip</translation>
    </message>
    <message>
        <source>Caratteristiche cavi RG</source>
        <translation>RG cable data</translation>
    </message>
    <message>
        <source>Nuclei toroidali</source>
        <translation>Toroidal cores</translation>
    </message>
    <message>
        <source>Adattatori toroidali</source>
        <translation>Toroidal matching transformers</translation>
    </message>
    <message>
        <source>Balun / Un-Un</source>
        <translation>Balun / unun</translation>
    </message>
    <message>
        <source>Gradi - Radianti</source>
        <translation>Degrees - radians</translation>
    </message>
    <message>
        <source>Onda diretta VHF</source>
        <translation>VHF line of sight</translation>
    </message>
    <message>
        <source>Lungh. ant. in armonica</source>
        <translation>Harmonic antenna length</translation>
    </message>
    <message>
        <source>Potenza eff.irradiata</source>
        <translation>Effective radiated power</translation>
    </message>
    <message>
        <source>dBm S-METER in HF</source>
        <translation>dBm HF S-meter</translation>
    </message>
    <message>
        <source>dBm S-METER in VHF</source>
        <translation>dBm VHF S-meter</translation>
    </message>
    <message>
        <source>Segnali d&apos;antenna</source>
        <translation>Antenna signals</translation>
    </message>
    <message>
        <source>da dipolo</source>
        <translation>from a dipole</translation>
    </message>
    <message>
        <source>da ant.generica</source>
        <translation>from any antenna</translation>
    </message>
    <message>
        <source>Attenuazione segnale</source>
        <translation>Path loss</translation>
    </message>
    <message>
        <source>Elicoidale</source>
        <translation>Helical</translation>
    </message>
    <message>
        <source>Parabole</source>
        <translation>Dishes</translation>
    </message>
    <message>
        <source>Fuoco parabola circ.</source>
        <translation>Dish focus</translation>
    </message>
    <message>
        <source>Illuminatore barattolo</source>
        <translation>Can feed</translation>
    </message>
    <message>
        <source>Guadagno parabola</source>
        <translation>Dish gain</translation>
    </message>
    <message>
        <source>Linee</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Adattattori Imp.za</source>
        <translation>Impedance matching</translation>
    </message>
    <message>
        <source>Esempi adattatori</source>
        <translation>Matching examples</translation>
    </message>
    <message>
        <source>Adatt. Imp.za a tubi</source>
        <translation>Tube impedance matching</translation>
    </message>
    <message>
        <source>Gamma match</source>
        <translation>Gamma match</translation>
    </message>
    <message>
        <source>Hairpin</source>
        <translation>Hairpin</translation>
    </message>
    <message>
        <source>R.O.S. - Return Loss</source>
        <translation>SWR - return loss</translation>
    </message>
    <message>
        <source>Perdita nella linea</source>
        <translation>Line loss</translation>
    </message>
    <message>
        <source>Balun e Un-Un</source>
        <translation>Baluns and ununs</translation>
    </message>
    <message>
        <source>Balun e UnUn</source>
        <translation>Baluns and ununs</translation>
    </message>
    <message>
        <source>Balun in aria</source>
        <translation>Air-wound balun</translation>
    </message>
    <message>
        <source>Balun Choke</source>
        <translation>Choke balun</translation>
    </message>
    <message>
        <source>Balun 1/4 lambda</source>
        <translation>Quarter-wave balun</translation>
    </message>
    <message>
        <source>Balun 3/4 lambda</source>
        <translation>Three-quarter-wave balun</translation>
    </message>
    <message>
        <source>Gradi Elettrici</source>
        <translation>Electrical degrees</translation>
    </message>
    <message>
        <source>Impedenza linee</source>
        <translation>Line impedance</translation>
    </message>
    <message>
        <source>Bifilare aperta</source>
        <translation>Open two-wire line</translation>
    </message>
    <message>
        <source>Bifilare con piano terra</source>
        <translation>Two-wire line over ground</translation>
    </message>
    <message>
        <source>Bifilare tra 2 piani terra</source>
        <translation>Two-wire line between ground planes</translation>
    </message>
    <message>
        <source>Bifilare schermata</source>
        <translation>Shielded two-wire line</translation>
    </message>
    <message>
        <source>Singola in guida chiusa</source>
        <translation>Single wire in a trough</translation>
    </message>
    <message>
        <source>Singola tra 2 piani terra</source>
        <translation>Single wire between ground planes</translation>
    </message>
    <message>
        <source>Linea coassiale</source>
        <translation>Coaxial line</translation>
    </message>
    <message>
        <source>Linea a strip paralleli</source>
        <translation>Parallel-strip line</translation>
    </message>
    <message>
        <source>Induttanza linee</source>
        <translation>Line inductance</translation>
    </message>
    <message>
        <source>Induttanza linea unifilare</source>
        <translation>Single-wire line inductance</translation>
    </message>
    <message>
        <source>Induttanza linea bifilare</source>
        <translation>Two-wire line inductance</translation>
    </message>
    <message>
        <source>Lung.Elettrica</source>
        <translation>Electrical length</translation>
    </message>
    <message>
        <source>Capacità</source>
        <translation>Capacitance</translation>
    </message>
    <message>
        <source>Cond. serie e parallelo</source>
        <translation>Capacitors in series and parallel</translation>
    </message>
    <message>
        <source>Riduzione di Capacità</source>
        <translation>Reducing a capacitance</translation>
    </message>
    <message>
        <source>Condensatori anti ripple</source>
        <translation>Ripple capacitors</translation>
    </message>
    <message>
        <source>Condens.per duplicatori</source>
        <translation>Doubler capacitors</translation>
    </message>
    <message>
        <source>Elettr.non polarizzato</source>
        <translation>Non-polarised electrolytic</translation>
    </message>
    <message>
        <source>Self Cap e Autorisonanza</source>
        <translation>Self-capacitance and self-resonance</translation>
    </message>
    <message>
        <source>Capacità di una linea</source>
        <translation>Capacitance of a line</translation>
    </message>
    <message>
        <source>Capacità linea monofilare</source>
        <translation>Single-wire line capacitance</translation>
    </message>
    <message>
        <source>Capacità linea bifilare</source>
        <translation>Two-wire line capacitance</translation>
    </message>
    <message>
        <source>Capacità linea verticale</source>
        <translation>Vertical wire capacitance</translation>
    </message>
    <message>
        <source>Capacità linea coassiale</source>
        <translation>Coaxial line capacitance</translation>
    </message>
    <message>
        <source>Tensione di lavoro minima</source>
        <translation>Minimum working voltage</translation>
    </message>
    <message>
        <source>Costruzione condensatori</source>
        <translation>Capacitor construction</translation>
    </message>
    <message>
        <source>Capacità cond. cilindrico</source>
        <translation>Cylindrical capacitor</translation>
    </message>
    <message>
        <source>Costante di tempo</source>
        <translation>Time constant</translation>
    </message>
    <message>
        <source>Circuito R C</source>
        <translation>R C circuit</translation>
    </message>
    <message>
        <source>Circuito R L</source>
        <translation>R L circuit</translation>
    </message>
    <message>
        <source>Esempio pratico R C</source>
        <translation>R C worked example</translation>
    </message>
    <message>
        <source>Coefficiente termico</source>
        <translation>Temperature coefficient</translation>
    </message>
    <message>
        <source>Energia Elettrostatica</source>
        <translation>Stored energy</translation>
    </message>
    <message>
        <source>Resistenze</source>
        <translation>Resistors</translation>
    </message>
    <message>
        <source>Res.  serie e parallelo</source>
        <translation>Resistors  in series and parallel</translation>
    </message>
    <message>
        <source>Partitori resistivi</source>
        <translation>Voltage dividers</translation>
    </message>
    <message>
        <source>Massima corrente</source>
        <translation>Maximum current</translation>
    </message>
    <message>
        <source>Sonde in corr. continua</source>
        <translation>DC probes</translation>
    </message>
    <message>
        <source>Reti adattam./attenuatori</source>
        <translation>Matching pads/attenuators</translation>
    </message>
    <message>
        <source>Attenuatore Imp. cost.</source>
        <translation>Constant-impedance attenuator</translation>
    </message>
    <message>
        <source>Rete a L</source>
        <translation>L pad</translation>
    </message>
    <message>
        <source>Rete a L bilanciata</source>
        <translation>Balanced L pad</translation>
    </message>
    <message>
        <source>Rete a T e P greco</source>
        <translation>T and pi pads</translation>
    </message>
    <message>
        <source>Rete a T e Pgreco bilanc.</source>
        <translation>Balanced T and pi pads</translation>
    </message>
    <message>
        <source>Rete a T ponte</source>
        <translation>Bridged-T pad</translation>
    </message>
    <message>
        <source>Resistenza int. Strumento</source>
        <translation>Meter internal resistance</translation>
    </message>
    <message>
        <source>Resistenza int. Generatore</source>
        <translation>Source internal resistance</translation>
    </message>
    <message>
        <source>Resistenza per Led</source>
        <translation>LED resistor</translation>
    </message>
    <message>
        <source>Resistenza per Zener</source>
        <translation>Zener resistor</translation>
    </message>
    <message>
        <source>Resistenza di un filo in BF</source>
        <translation>Wire resistance at DC/AF</translation>
    </message>
    <message>
        <source>Resistenza di un filo in RF</source>
        <translation>Wire resistance at RF</translation>
    </message>
    <message>
        <source>Semiconduttori</source>
        <translation>Semiconductors</translation>
    </message>
    <message>
        <source>Stadi a transistor</source>
        <translation>Transistor stages</translation>
    </message>
    <message>
        <source>Da stadio oscill a amplif</source>
        <translation>Oscillator to amplifier stage</translation>
    </message>
    <message>
        <source>Stadio finale QRP</source>
        <translation>QRP output stage</translation>
    </message>
    <message>
        <source>Stadio finale di potenza</source>
        <translation>Power output stage</translation>
    </message>
    <message>
        <source>Trasmettitore + lineare</source>
        <translation>Transmitter + linear</translation>
    </message>
    <message>
        <source>Circuiti diodi rettificatori</source>
        <translation>Rectifier circuits</translation>
    </message>
    <message>
        <source>Common Emitter</source>
        <translation>Common emitter</translation>
    </message>
    <message>
        <source>Integrati 78xx</source>
        <translation>78xx regulators</translation>
    </message>
    <message>
        <source>Integrati 78xx bis</source>
        <translation>78xx regulators (2)</translation>
    </message>
    <message>
        <source>Integrati 317/337</source>
        <translation>317/337 regulators</translation>
    </message>
    <message>
        <source>LM317 stab variabile</source>
        <translation>LM317 variable regulator</translation>
    </message>
    <message>
        <source>LM317 corrente cost</source>
        <translation>LM317 constant current</translation>
    </message>
    <message>
        <source>Old Radio</source>
        <translation>Old Radio</translation>
    </message>
    <message>
        <source>Trasformatori</source>
        <translation>Transformers</translation>
    </message>
    <message>
        <source>Trasformatori uscita</source>
        <translation>Output transformers</translation>
    </message>
    <message>
        <source>Standard Trasf U.S.A.</source>
        <translation>US transformer colour code</translation>
    </message>
    <message>
        <source>Autotrasf.re collegamenti</source>
        <translation>Autotransformer wiring</translation>
    </message>
    <message>
        <source>Impedenze di filtro</source>
        <translation>Filter chokes</translation>
    </message>
    <message>
        <source>Calcolo impedenza anodica</source>
        <translation>Plate load impedance</translation>
    </message>
    <message>
        <source>Adatt.impedenza valvola</source>
        <translation>Valve impedance matching</translation>
    </message>
    <message>
        <source>Induttanze Geloso</source>
        <translation>Geloso chokes</translation>
    </message>
    <message>
        <source>Varie</source>
        <translation>Miscellany</translation>
    </message>
    <message>
        <source>dbm S-METER in VHF</source>
        <translation>dBm VHF S-meter</translation>
    </message>
    <message>
        <source>Frequenza/Metri</source>
        <translation>Frequency/metres</translation>
    </message>
    <message>
        <source>Peso specifico</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Lunghezza/Peso/Res</source>
        <translation>Length/weight/resistance</translation>
    </message>
    <message>
        <source>Misure inglesi</source>
        <translation>Imperial units</translation>
    </message>
    <message>
        <source>Mils - millimetri</source>
        <translation>Mils - millimetres</translation>
    </message>
    <message>
        <source>Conversioni AWG</source>
        <translation>AWG conversions</translation>
    </message>
    <message>
        <source>Effetto pelle</source>
        <translation>Skin effect</translation>
    </message>
    <message>
        <source>Prefissi moltiplicativi</source>
        <translation>Metric prefixes</translation>
    </message>
    <message>
        <source>Resistività</source>
        <translation>Resistivity</translation>
    </message>
    <message>
        <source>Conduttori</source>
        <translation>Conductors</translation>
    </message>
    <message>
        <source>Sezione filo</source>
        <translation>Wire cross-section</translation>
    </message>
    <message>
        <source>Strumenti</source>
        <translation>Meters</translation>
    </message>
    <message>
        <source>shunt per amp.</source>
        <translation>ammeter shunt</translation>
    </message>
    <message>
        <source>estens.voltm.</source>
        <translation>voltmeter multiplier</translation>
    </message>
    <message>
        <source>Temperatura</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>d.d.p. di Contatto</source>
        <translation>Contact potential</translation>
    </message>
    <message>
        <source>WW Locator</source>
        <translation>WW Locator</translation>
    </message>
    <message>
        <source>Leggimi</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>MESSAGGIO DI ERRORE</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>MESSAGGIO DI AVVISO</source>
        <translation>NOTICE</translation>
    </message>
    <message>
        <source>MANCANO DATI</source>
        <translation>MISSING DATA</translation>
    </message>
    <message>
        <source>DATI NON CONGRUI</source>
        <translation>INCONSISTENT DATA</translation>
    </message>
    <message>
        <source>ERRORE INTERNO: OPERAZIONE ANNULLATA</source>
        <translation>INTERNAL ERROR: OPERATION CANCELLED</translation>
    </message>
    <message>
        <source>STAMPA NON RIUSCITA</source>
        <translation>PRINTING FAILED</translation>
    </message>
</context>
<context>
    <name>numberfield</name>
    <message>
        <source>un numero troppo grande</source>
        <translation>a number too large</translation>
    </message>
    <message>
        <source>letto come %1</source>
        <translation>read as %1</translation>
    </message>
</context>
<context>
    <name>plotting</name>
    <message>
        <source>IL GRAFICO NON SI APRE</source>
        <translation>THE PLOT CANNOT OPEN</translation>
    </message>
</context>
<context>
    <name>sweep</name>
    <message>
        <source>servono almeno due punti</source>
        <translation>at least two points are needed</translation>
    </message>
    <message>
        <source>al massimo 100000 punti</source>
        <translation>at most 100000 points</translation>
    </message>
    <message>
        <source>gli estremi devono essere numeri finiti</source>
        <translation>the ends must be finite numbers</translation>
    </message>
    <message>
        <source>una scala logaritmica vuole estremi dello stesso segno, diversi da zero</source>
        <translation>a logarithmic scale needs ends of one sign, other than zero</translation>
    </message>
    <message>
        <source>%1 non è INGRESSO=DA:A:PUNTI[:log]</source>
        <translation>%1 is not INPUT=FROM:TO:POINTS[:log]</translation>
    </message>
    <message>
        <source>la finestra non mostra questo risultato qui</source>
        <translation>the window shows no value here</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>windowregistry</name>
    <message>
        <source>IMPOSSIBILE CARICARE LE FINESTRE DI CALCOLO
%1</source>
        <translation>CANNOT LOAD THE CALCULATOR WINDOWS
%1</translation>
    </message>
</context>
</TS>
