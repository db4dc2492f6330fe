<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="it_IT">
<context>
    <name>help</name>
    <message>
        <source>Cerca un calcolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pagina della guida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guida - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># %1

Questa finestra non ha ancora una pagina di guida.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guida - Indice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># Indice
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>esempio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cosa serve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># Indice della guida

F1 in una finestra di calcolo apre la sua pagina; qui sotto, ogni calcolo sotto il suo menu. Scrivi nella casella in alto per cercarne uno.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nessun calcolo trovato.
</source>
        <translation type="unfinished"></translation>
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
        <source>Calcolatori per radioamatori e appassionati di elettronica.
Software libero sotto la GNU General Public License, versione 3 o successiva.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostra questo aiuto ed esce.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostra la versione ed esce.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La lingua: it (italiano) o en (inglese); altrimenti quella del desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zefirante: nessun display grafico (DISPLAY e WAYLAND_DISPLAY non sono impostati); avviare il programma in una sessione grafica.
</source>
        <translation type="unfinished"></translation>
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
</TS>
