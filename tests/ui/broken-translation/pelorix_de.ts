<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="pl">
<context>
    <name>Kept</name>
    <message>
        <source>Wynik %1 w %2 ruchach</source>
        <translation>In %2 Zügen %1 Punkte</translation>
    </message>
    <message>
        <source>&amp;Cofnij ruch</source>
        <translation>Zug &amp;zurücknehmen</translation>
    </message>
    <message>
        <source>Kule &amp;&amp; kolory</source>
        <translation>Kugeln &amp;&amp; Farben</translation>
    </message>
    <message>
        <source>Wynik &amp; premia</source>
        <translation>Punkte &amp; Bonus</translation>
    </message>
    <message>
        <source>GRATULACJE!<byte value="xd"/>
Nowy rekord: %1</source>
        <translation>GLÜCKWUNSCH!<byte value="xd"/>
Neuer Rekord: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n kul</source>
        <translation>
            <numerusform>%n Kugel</numerusform>
            <numerusform>%n Kugeln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Broken</name>
    <message>
        <source>Wynik: %1</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Wynik: %1</source>
        <translation>Punkte: %1 von %2</translation>
    </message>
    <message>
        <source>Najlepszy ruch: %1</source>
        <translation>Bester Zug: %L1</translation>
    </message>
    <message numerus="yes">
        <source>%n ruchów</source>
        <translation>
            <numerusform>ein Zug</numerusform>
            <numerusform>%n Züge</numerusform>
        </translation>
    </message>
    <message>
        <source>Koniec gry.
Nowa gra?</source>
        <translation>Spielende. Neues Spiel?</translation>
    </message>
    <message>
        <source>GRATULACJE!<byte value="xd"/>
Nowy rekord</source>
        <translation>GLÜCKWUNSCH!
Neuer Rekord</translation>
    </message>
    <message>
        <source>&amp;Nowa gra</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Neues &amp;Spiel</translation>
    </message>
    <message>
        <source>Kule &amp;&amp; kolory</source>
        <translation>Kugeln &amp;Farben</translation>
    </message>
    <message>
        <source>Statystyki</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%n punktów</source>
        <translation>
            <numerusform>%n Punkt</numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Rekordy</source>
        <translation type="unfinished">Rekorde</translation>
    </message>
    <message>
        <source>Analiza</source>
        <translation type="vanished">Analyse</translation>
    </message>
</context>
</TS>
