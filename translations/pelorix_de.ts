<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="pl">
<context>
    <name>BoardWords</name>
    <message>
        <source>niebieski</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>zielony</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>czerwony</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>pomarańczowy</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>fioletowy</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>turkusowy</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>zielony z kółkiem</source>
        <translation>Grün mit Ring</translation>
    </message>
    <message>
        <source>czerwony z krzyżykiem</source>
        <translation>Rot mit Kreuz</translation>
    </message>
    <message>
        <source>pomarańczowy z kropką</source>
        <translation>Orange mit Tupfen</translation>
    </message>
    <message>
        <source>fioletowy z trójkątem</source>
        <translation>Lila mit Dreieck</translation>
    </message>
    <message>
        <source>turkusowy z plusem</source>
        <translation>Türkis mit Pluszeichen</translation>
    </message>
    <message>
        <source>Plansza</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>puste pole</source>
        <translation>leeres Feld</translation>
    </message>
    <message>
        <source>%1, pojedyncza kula</source>
        <translation>%1, einzelne Kugel</translation>
    </message>
    <message numerus="yes">
        <source>%1, grupa %2, %n punktów</source>
        <translation>
            <numerusform>%1, Gruppe von %2, %n Punkt</numerusform>
            <numerusform>%1, Gruppe von %2, %n Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>kolumna %1, wiersz %2</source>
        <translation>Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Pozycja wskaźnika</source>
        <translation>Position des Mauszeigers</translation>
    </message>
    <message numerus="yes">
        <source>Usunięto %n kul, kolor %1.</source>
        <translation>
            <numerusform>%n Kugel entfernt, Farbe %1.</numerusform>
            <numerusform>%n Kugeln entfernt, Farbe %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n punktów.</source>
        <translation>
            <numerusform>%n Punkt.</numerusform>
            <numerusform>%n Punkte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wynik %1.</source>
        <translation>Punktestand %1.</translation>
    </message>
    <message numerus="yes">
        <source>Zostało %n kul.</source>
        <translation>
            <numerusform>%n Kugel übrig.</numerusform>
            <numerusform>%n Kugeln übrig.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cofnięto ruch. Wynik %1.</source>
        <translation>Zug zurückgenommen. Punktestand %1.</translation>
    </message>
    <message>
        <source>Pod kursorem: %1.</source>
        <translation>Unter dem Cursor: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Nowa gra: %1 na %2, %n kolorów.</source>
        <translation>
            <numerusform>Neues Spiel: %1 mal %2, %n Farbe.</numerusform>
            <numerusform>Neues Spiel: %1 mal %2, %n Farben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Pokaż tę pomoc.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>Pokaż wersję programu.</source>
        <translation>Die Programmversion anzeigen.</translation>
    </message>
    <message>
        <source>plik</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Trzymaj wyniki w &lt;plik&gt; zamiast w zwykłym miejscu.</source>
        <translation>Die Ergebnisse in &lt;Datei&gt; statt am üblichen Ort speichern.</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Rozdawaj plansze generatora o ziarnie &lt;n&gt; (od 0 do 4294967295) zamiast ziarna wziętego z zegara.</source>
        <translation>Die Spielfelder des Generators mit dem Startwert &lt;n&gt; (0 bis 4294967295) austeilen statt mit einem Startwert aus der Uhrzeit.</translation>
    </message>
    <message>
        <source>Użycie: %1 [opcje]</source>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>Pelorix: usuwaj grupy stykających się kul jednego koloru.</source>
        <translation>Pelorix: Entfernen Sie Gruppen sich berührender Kugeln derselben Farbe.</translation>
    </message>
    <message>
        <source>Opcje:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Nieznana opcja &apos;%1&apos;.</source>
        <translation>Unbekannte Option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Brak wartości po &apos;%1&apos;.</source>
        <translation>Fehlender Wert nach &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Opcja &apos;%1&apos; nie przyjmuje wartości.</source>
        <translation>Die Option &apos;%1&apos; nimmt keinen Wert an.</translation>
    </message>
    <message>
        <source>Nieoczekiwany argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--settings wymaga nazwy pliku.</source>
        <translation>--settings erfordert einen Dateinamen.</translation>
    </message>
    <message>
        <source>Zła wartość --seed: &apos;%1&apos;; oczekiwana liczba całkowita od 0 do 4294967295.</source>
        <translation>Ungültiger Wert für --seed: &apos;%1&apos;; erwartet wird eine ganze Zahl von 0 bis 4294967295.</translation>
    </message>
    <message>
        <source>Spróbuj &apos;pelorix --help&apos;.</source>
        <translation>Versuchen Sie &apos;pelorix --help&apos;.</translation>
    </message>
    <message>
        <source>kod</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Graj tym razem w języku &lt;kod&gt;, jednym z: %1. Bez tej opcji gra mówi pierwszym z języków pulpitu, który zna, a gdy nie zna żadnego, po angielsku.</source>
        <translation>Dieses Mal in der Sprache &lt;Code&gt; spielen, einer von: %1. Ohne diese Option spricht das Spiel die erste der Sprachen des Desktops, die es kennt, und Englisch, wenn es keine davon kennt.</translation>
    </message>
    <message>
        <source>Zła wartość --lang: &apos;%1&apos;; oczekiwany jeden z kodów: %2.</source>
        <translation>Ungültiger Wert für --lang: &apos;%1&apos;; erwartet wird einer dieser Codes: %2.</translation>
    </message>
</context>
<context>
    <name>GameEndReport</name>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Bonus: %1</source>
        <translation>Bonus: %1</translation>
    </message>
    <message>
        <source>Nowy rekord</source>
        <translation>Neuer Rekord</translation>
    </message>
    <message>
        <source>GRATULACJE!<byte value="xd"/>
Ustanowiono nowy rekord: %1<byte value="xd"/>
Dotychczasowy rekord to: %2</source>
        <translation>HERZLICHEN GLÜCKWUNSCH!<byte value="xd"/>
Sie haben einen neuen Rekord aufgestellt: %1<byte value="xd"/>
Der bisherige Rekord war: %2</translation>
    </message>
    <message>
        <source>Najlepszy ruch</source>
        <translation>Bester Zug</translation>
    </message>
    <message>
        <source>GRATULACJE!<byte value="xd"/>
Najalepszy ruch: %1<byte value="xd"/>
Pobity rekord to: %2</source>
        <translation>HERZLICHEN GLÜCKWUNSCH!<byte value="xd"/>
Bester Zug: %1<byte value="xd"/>
Der geschlagene Rekord war: %2</translation>
    </message>
</context>
<context>
    <name>LevelPresets</name>
    <message>
        <source>5x5x3 Bobo</source>
        <translation>5x5x3 Baby</translation>
    </message>
    <message>
        <source>9x9x3 Nuda</source>
        <translation>9x9x3 Langweilig</translation>
    </message>
    <message>
        <source>25x25x3 Relax</source>
        <translation>25x25x3 Entspannt</translation>
    </message>
    <message>
        <source>11x11x4 Łatwy</source>
        <translation>11x11x4 Leicht</translation>
    </message>
    <message>
        <source>15x15x4 Miły</source>
        <translation>15x15x4 Angenehm</translation>
    </message>
    <message>
        <source>11x11x5 Kom</source>
        <translation>11x11x5 Knifflig</translation>
    </message>
    <message>
        <source>17x17x5 Ekspert</source>
        <translation>17x17x5 Experte</translation>
    </message>
    <message>
        <source>23x23x5 Maniak</source>
        <translation>23x23x5 Fanatiker</translation>
    </message>
    <message>
        <source>30x30x6 Ja pier...!</source>
        <translation>30x30x6 Ach du Sch...!</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tak</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>TFormAnalysis</name>
    <message>
        <source>Podpowiedź</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Analiza</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Wynik: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>Par: –</source>
        <translation>Par: –</translation>
    </message>
    <message>
        <source>Par: liczę… %1%</source>
        <translation>Par: wird berechnet… %1%</translation>
    </message>
    <message>
        <source>Par osiągnięty!</source>
        <translation>Par erreicht!</translation>
    </message>
    <message>
        <source>Do paru zabrakło %1 pkt.</source>
        <translation>Bis zum Par fehlten %1 Pkt.</translation>
    </message>
    <message numerus="yes">
        <source>Par: %1 (%2 s, %n rdzeni)</source>
        <translation>
            <numerusform>Par: %1 (%2 s, %n Kern)</numerusform>
            <numerusform>Par: %1 (%2 s, %n Kerne)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormHighScore</name>
    <message>
        <source>Rekordy</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Układ planszy:</source>
        <translation>Spielfeld:</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Punkty</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Ruchy</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Kombo</source>
        <translation>Combo</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Rozegrane gry: %1</source>
        <translation>Gespielte Spiele: %1</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Kolorki</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Wyniki</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Szerokość:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Wysokość:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Kolorów:</source>
        <translation>Farben:</translation>
    </message>
    <message>
        <source>Układ planszy:</source>
        <translation>Spielfeld:</translation>
    </message>
    <message>
        <source>Liczba ruchów</source>
        <translation>Anzahl Züge</translation>
    </message>
    <message>
        <source>Punkty za ruch</source>
        <translation>Zugpunkte</translation>
    </message>
    <message>
        <source>Najlepszy ruch</source>
        <translation>Bester Zug</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Statystyki</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Rekordy</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Symbole na kulach</source>
        <translation>Symbole auf den Kugeln</translation>
    </message>
    <message>
        <source>Gra klawiaturą</source>
        <translation>Tastatursteuerung</translation>
    </message>
    <message>
        <source>Analiza</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Uwaga!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>Czy chcesz rozpocząć nową grę?</source>
        <translation>Möchten Sie ein neues Spiel beginnen?</translation>
    </message>
    <message>
        <source>KONIEC</source>
        <translation>SPIELENDE</translation>
    </message>
</context>
<context>
    <name>TFormStats</name>
    <message>
        <source>Statystyki</source>
        <translation>Statistik</translation>
    </message>
</context>
</TS>
