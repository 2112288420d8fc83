<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
<context>
    <name>BoardWords</name>
    <message>
        <source>niebieski</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>zielony</source>
        <translation>green</translation>
    </message>
    <message>
        <source>czerwony</source>
        <translation>red</translation>
    </message>
    <message>
        <source>pomarańczowy</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>fioletowy</source>
        <translation>purple</translation>
    </message>
    <message>
        <source>turkusowy</source>
        <translation>teal</translation>
    </message>
    <message>
        <source>zielony z kółkiem</source>
        <translation>green with a ring</translation>
    </message>
    <message>
        <source>czerwony z krzyżykiem</source>
        <translation>red with a cross</translation>
    </message>
    <message>
        <source>pomarańczowy z kropką</source>
        <translation>orange with a dot</translation>
    </message>
    <message>
        <source>fioletowy z trójkątem</source>
        <translation>purple with a triangle</translation>
    </message>
    <message>
        <source>turkusowy z plusem</source>
        <translation>teal with a plus</translation>
    </message>
    <message>
        <source>Plansza</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>puste pole</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>%1, pojedyncza kula</source>
        <translation>%1, alone</translation>
    </message>
    <message numerus="yes">
        <source>%1, grupa %2, %n punktów</source>
        <translation>
            <numerusform>%1, group of %2, %n point</numerusform>
            <numerusform>%1, group of %2, %n points</numerusform>
        </translation>
    </message>
    <message>
        <source>kolumna %1, wiersz %2</source>
        <translation>column %1, row %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Pozycja wskaźnika</source>
        <translation>Pointer position</translation>
    </message>
    <message numerus="yes">
        <source>Usunięto %n kul, kolor %1.</source>
        <translation>
            <numerusform>Removed %n %1 ball.</numerusform>
            <numerusform>Removed %n %1 balls.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n punktów.</source>
        <translation>
            <numerusform>%n point.</numerusform>
            <numerusform>%n points.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wynik %1.</source>
        <translation>Score %1.</translation>
    </message>
    <message numerus="yes">
        <source>Zostało %n kul.</source>
        <translation>
            <numerusform>%n ball left.</numerusform>
            <numerusform>%n balls left.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cofnięto ruch. Wynik %1.</source>
        <translation>Move taken back. Score %1.</translation>
    </message>
    <message numerus="yes">
        <source>Nowa gra: %1 na %2, %n kolorów.</source>
        <translation>
            <numerusform>New game: %1 by %2, %n colour.</numerusform>
            <numerusform>New game: %1 by %2, %n colours.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pod kursorem: %1.</source>
        <translation>Under the cursor: %1.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Pokaż tę pomoc.</source>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>Pokaż wersję programu.</source>
        <translation>Show the program&apos;s version.</translation>
    </message>
    <message>
        <source>plik</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Trzymaj wyniki w &lt;plik&gt; zamiast w zwykłym miejscu.</source>
        <translation>Keep the results in &lt;file&gt; instead of the usual place.</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Rozdawaj plansze generatora o ziarnie &lt;n&gt; (od 0 do 4294967295) zamiast ziarna wziętego z zegara.</source>
        <translation>Deal the boards of generator seed &lt;n&gt; (0 to 4294967295) instead of one taken from the clock.</translation>
    </message>
    <message>
        <source>Użycie: %1 [opcje]</source>
        <translation>Usage: %1 [options]</translation>
    </message>
    <message>
        <source>Pelorix: usuwaj grupy stykających się kul jednego koloru.</source>
        <translation>Pelorix: remove groups of touching balls of one colour.</translation>
    </message>
    <message>
        <source>Opcje:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Nieznana opcja &apos;%1&apos;.</source>
        <translation>Unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Brak wartości po &apos;%1&apos;.</source>
        <translation>Missing value after &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Opcja &apos;%1&apos; nie przyjmuje wartości.</source>
        <translation>Option &apos;%1&apos; takes no value.</translation>
    </message>
    <message>
        <source>Nieoczekiwany argument &apos;%1&apos;.</source>
        <translation>Unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--settings wymaga nazwy pliku.</source>
        <translation>--settings needs the name of a file.</translation>
    </message>
    <message>
        <source>Zła wartość --seed: &apos;%1&apos;; oczekiwana liczba całkowita od 0 do 4294967295.</source>
        <translation>Bad value for --seed: &apos;%1&apos;; a whole number from 0 to 4294967295 is expected.</translation>
    </message>
    <message>
        <source>Spróbuj &apos;pelorix --help&apos;.</source>
        <translation>Try &apos;pelorix --help&apos;.</translation>
    </message>
    <message>
        <source>kod</source>
        <translation>code</translation>
    </message>
    <message>
        <source>Graj tym razem w języku &lt;kod&gt;, jednym z: %1. Bez tej opcji gra mówi pierwszym z języków pulpitu, który zna, a gdy nie zna żadnego, po angielsku.</source>
        <translation>Play in language &lt;code&gt; this time, one of: %1. Without this option the game speaks the first of the desktop&apos;s languages that it knows, and English when it knows none of them.</translation>
    </message>
    <message>
        <source>Zła wartość --lang: &apos;%1&apos;; oczekiwany jeden z kodów: %2.</source>
        <translation>Bad value for --lang: &apos;%1&apos;; one of these codes is expected: %2.</translation>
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
        <translation>New record</translation>
    </message>
    <message>
        <source>GRATULACJE!<byte value="xd"/>
Ustanowiono nowy rekord: %1<byte value="xd"/>
Dotychczasowy rekord to: %2</source>
        <translation>CONGRATULATIONS!<byte value="xd"/>
New record: %1<byte value="xd"/>
The record so far was: %2</translation>
    </message>
    <message>
        <source>Najlepszy ruch</source>
        <translation>Best move</translation>
    </message>
    <message>
        <source>GRATULACJE!<byte value="xd"/>
Najalepszy ruch: %1<byte value="xd"/>
Pobity rekord to: %2</source>
        <translation>CONGRATULATIONS!<byte value="xd"/>
Best move: %1<byte value="xd"/>
The record beaten was: %2</translation>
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
        <translation>9x9x3 Boring</translation>
    </message>
    <message>
        <source>25x25x3 Relax</source>
        <translation>25x25x3 Relax</translation>
    </message>
    <message>
        <source>11x11x4 Łatwy</source>
        <translation>11x11x4 Easy</translation>
    </message>
    <message>
        <source>15x15x4 Miły</source>
        <translation>15x15x4 Nice</translation>
    </message>
    <message>
        <source>11x11x5 Kom</source>
        <translation>11x11x5 Tricky</translation>
    </message>
    <message>
        <source>17x17x5 Ekspert</source>
        <translation>17x17x5 Expert</translation>
    </message>
    <message>
        <source>23x23x5 Maniak</source>
        <translation>23x23x5 Maniac</translation>
    </message>
    <message>
        <source>30x30x6 Ja pier...!</source>
        <translation>30x30x6 Holy sh...!</translation>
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
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>TFormAnalysis</name>
    <message>
        <source>Podpowiedź</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Analiza</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Wynik: %1</source>
        <translation>Score: %1</translation>
    </message>
    <message>
        <source>Par: –</source>
        <translation>Par: –</translation>
    </message>
    <message>
        <source>Par: liczę… %1%</source>
        <translation>Par: searching… %1%</translation>
    </message>
    <message>
        <source>Par osiągnięty!</source>
        <translation>Par reached!</translation>
    </message>
    <message>
        <source>Do paru zabrakło %1 pkt.</source>
        <translation>%1 points short of par.</translation>
    </message>
    <message numerus="yes">
        <source>Par: %1 (%2 s, %n rdzeni)</source>
        <translation>
            <numerusform>Par: %1 (%2 s, %n core)</numerusform>
            <numerusform>Par: %1 (%2 s, %n cores)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormHighScore</name>
    <message>
        <source>Rekordy</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Układ planszy:</source>
        <translation>Board layout:</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Punkty</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Ruchy</source>
        <translation>Moves</translation>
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
        <translation>Games played: %1</translation>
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
        <translation>Undo</translation>
    </message>
    <message>
        <source>Kolorki</source>
        <translation>Stats</translation>
    </message>
    <message>
        <source>Wyniki</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Szerokość:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Wysokość:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Kolorów:</source>
        <translation>Colours:</translation>
    </message>
    <message>
        <source>Układ planszy:</source>
        <translation>Board layout:</translation>
    </message>
    <message>
        <source>Liczba ruchów</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>Punkty za ruch</source>
        <translation>Move points</translation>
    </message>
    <message>
        <source>Najlepszy ruch</source>
        <translation>Best move</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Statystyki</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Rekordy</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Symbole na kulach</source>
        <translation>Symbols on balls</translation>
    </message>
    <message>
        <source>Gra klawiaturą</source>
        <translation>Keyboard play</translation>
    </message>
    <message>
        <source>Analiza</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Uwaga!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Czy chcesz rozpocząć nową grę?</source>
        <translation>Do you want to start a new game?</translation>
    </message>
    <message>
        <source>KONIEC</source>
        <translation>GAME OVER</translation>
    </message>
</context>
<context>
    <name>TFormStats</name>
    <message>
        <source>Statystyki</source>
        <translation>Statistics</translation>
    </message>
</context>
</TS>
