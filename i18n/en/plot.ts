<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="it_IT">
<context>
    <name>plot</name>
    <message>
        <source>nessun valore</source>
        <translation>no value</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Grafico</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>Tabella dei punti</source>
        <translation>Table of the points</translation>
    </message>
</context>
<context>
    <name>plotwindow</name>
    <message>
        <source>Grafico - %1</source>
        <translation>Plot - %1</translation>
    </message>
    <message>
        <source>Scala &amp;logaritmica</source>
        <translation>&amp;Logarithmic scale</translation>
    </message>
    <message>
        <source>&amp;Traccia</source>
        <translation>&amp;Draw</translation>
    </message>
    <message>
        <source>Risultati</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Decimali nel CSV</source>
        <translation>Decimals in the CSV</translation>
    </message>
    <message>
        <source>virgola (,)</source>
        <translation>comma (,)</translation>
    </message>
    <message>
        <source>punto (.)</source>
        <translation>point (.)</translation>
    </message>
    <message>
        <source>&amp;Copia la tabella</source>
        <translation>&amp;Copy the table</translation>
    </message>
    <message>
        <source>&amp;Salva CSV…</source>
        <translation>&amp;Save CSV…</translation>
    </message>
    <message>
        <source>Salva &amp;immagine…</source>
        <translation>Save p&amp;icture…</translation>
    </message>
    <message>
        <source>Stam&amp;pa…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>&amp;Guida (F1)</source>
        <translation>&amp;Help (F1)</translation>
    </message>
    <message>
        <source>C&amp;hiudi</source>
        <translation>Clos&amp;e</translation>
    </message>
    <message>
        <source>Da, A e Punti vogliono un numero</source>
        <translation>From, To and Points need a number</translation>
    </message>
    <message>
        <source>Punto della calcolatrice</source>
        <translation>Calculator&apos;s point</translation>
    </message>
    <message>
        <source>Salva la tabella</source>
        <translation>Save the table</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>IL FILE NON SI SALVA: %1</source>
        <translation>THE FILE CANNOT BE SAVED: %1</translation>
    </message>
    <message>
        <source>Salva il grafico</source>
        <translation>Save the plot</translation>
    </message>
    <message>
        <source>Ingresso da variare</source>
        <translation>Input to vary</translation>
    </message>
    <message>
        <source>Da</source>
        <translation>From</translation>
    </message>
    <message>
        <source>A</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Punti</source>
        <translation>Points</translation>
    </message>
</context>
</TS>
