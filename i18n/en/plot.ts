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
    <name>plotview</name>
    <message>
        <source>IL FILE NON SI SALVA: %1</source>
        <translation>THE FILE CANNOT BE SAVED: %1</translation>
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
<context>
    <name>responsewindow</name>
    <message>
        <source>|S21|</source>
        <translation>|S21|</translation>
    </message>
    <message>
        <source>Perdita di ritorno</source>
        <translation>Return loss</translation>
    </message>
    <message>
        <source>ROS d&apos;ingresso</source>
        <translation>Input SWR</translation>
    </message>
    <message>
        <source>Fase di S21</source>
        <translation>Phase of S21</translation>
    </message>
    <message>
        <source>il circuito della finestra</source>
        <translation>the window&apos;s circuit</translation>
    </message>
    <message>
        <source>Rete a %1</source>
        <translation>%1 network</translation>
    </message>
    <message>
        <source>Risposta - %1</source>
        <translation>Response - %1</translation>
    </message>
    <message>
        <source>&amp;Circuito</source>
        <translation>&amp;Circuit</translation>
    </message>
    <message>
        <source>&amp;Valori delle parti</source>
        <translation>Part &amp;values</translation>
    </message>
    <message>
        <source>come calcolati</source>
        <translation>as computed</translation>
    </message>
    <message>
        <source>i più vicini della serie %1</source>
        <translation>the nearest of the %1 series</translation>
    </message>
    <message>
        <source>&amp;Q delle bobine</source>
        <translation>&amp;Q of the coils</translation>
    </message>
    <message>
        <source>Il Q delle bobine che non ne hanno uno proprio; vuoto, bobine senza perdite</source>
        <translation>The Q of the coils that have none of their own; empty, lossless coils</translation>
    </message>
    <message>
        <source>C&amp;urve</source>
        <translation>C&amp;urves</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curves</translation>
    </message>
    <message>
        <source>Alla frequenza di progetto</source>
        <translation>At the design frequency</translation>
    </message>
    <message>
        <source>Punti a −3 dB</source>
        <translation>−3 dB points</translation>
    </message>
    <message>
        <source>Perdita dovuta al Q delle bobine</source>
        <translation>Loss from the coils&apos; Q</translation>
    </message>
    <message>
        <source>Parti</source>
        <translation>Parts</translation>
    </message>
    <message>
        <source>Copia &amp;netlist</source>
        <translation>Copy &amp;netlist</translation>
    </message>
    <message>
        <source>Salva ne&amp;tlist…</source>
        <translation>Save ne&amp;tlist…</translation>
    </message>
    <message>
        <source>Copia la &amp;tabella</source>
        <translation>Copy the &amp;table</translation>
    </message>
    <message>
        <source>Salva &amp;immagine…</source>
        <translation>Save &amp;image…</translation>
    </message>
    <message>
        <source>&amp;Guida (F1)</source>
        <translation>&amp;Help (F1)</translation>
    </message>
    <message>
        <source>C&amp;hiudi</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Il Q delle bobine vuole un numero positivo, o niente per bobine senza perdite</source>
        <translation>The Q of the coils wants a positive number, or nothing for lossless coils</translation>
    </message>
    <message>
        <source>La calcolatrice non mostra un circuito: calcolalo, e la risposta si disegna.</source>
        <translation>The calculator shows no circuit: calculate it, and the response is drawn.</translation>
    </message>
    <message>
        <source>Frequenza</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Frequenza di progetto</source>
        <translation>Design frequency</translation>
    </message>
    <message>
        <source>−3 dB</source>
        <translation>−3 dB</translation>
    </message>
    <message>
        <source>Parte</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Calcolato</source>
        <translation>Computed</translation>
    </message>
    <message>
        <source>Differenza [%]</source>
        <translation>Difference [%]</translation>
    </message>
    <message>
        <source>|S21| %1 dB, perdita di ritorno %2 dB, ROS %3, fase %4°</source>
        <translation>|S21| %1 dB, return loss %2 dB, SWR %3, phase %4°</translation>
    </message>
    <message>
        <source>con la serie %1: %2</source>
        <translation>with the %1 series: %2</translation>
    </message>
    <message>
        <source>a ogni frequenza: %1</source>
        <translation>at every frequency: %1</translation>
    </message>
    <message>
        <source>nessuno nella banda mostrata</source>
        <translation>none in the band shown</translation>
    </message>
    <message>
        <source>%1 dB sotto il massimo, %2 dB</source>
        <translation>%1 dB below the highest, %2 dB</translation>
    </message>
    <message>
        <source>nessuna bobina nel circuito</source>
        <translation>no coil in the circuit</translation>
    </message>
    <message>
        <source>%1 dB alla frequenza di progetto</source>
        <translation>%1 dB at the design frequency</translation>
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
        <source>IL FILE NON SI SALVA: %1</source>
        <translation>THE FILE CANNOT BE SAVED: %1</translation>
    </message>
    <message>
        <source>Salva il grafico</source>
        <translation>Save the plot</translation>
    </message>
    <message>
        <source>%1 dB a %2, dove il circuito passa di più</source>
        <translation>%1 dB at %2, where the circuit passes most</translation>
    </message>
    <message>
        <source>%1 (progettata)</source>
        <translation>%1 (designed)</translation>
    </message>
    <message>
        <source>bobine progettate: %1</source>
        <translation>designed coils: %1</translation>
    </message>
    <message>
        <source>Il Q delle bobine alla frequenza di progetto: quello della bobina progettata nella sua finestra, o il Q delle bobine</source>
        <translation>The coils&apos; Q at the design frequency: that of the coil designed in its window, or the Q of the coils</translation>
    </message>
    <message>
        <source>adattamento perfetto: perdita di ritorno infinita</source>
        <translation>perfect match: infinite return loss</translation>
    </message>
</context>
</TS>
