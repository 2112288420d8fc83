<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="pl">
<context>
    <name>BoardWords</name>
    <message>
        <source>niebieski</source>
        <translation>blauw</translation>
    </message>
    <message>
        <source>zielony</source>
        <translation>groen</translation>
    </message>
    <message>
        <source>czerwony</source>
        <translation>rood</translation>
    </message>
    <message>
        <source>pomarańczowy</source>
        <translation>oranje</translation>
    </message>
    <message>
        <source>fioletowy</source>
        <translation>paars</translation>
    </message>
    <message>
        <source>turkusowy</source>
        <translation>turquoise</translation>
    </message>
    <message>
        <source>zielony z kółkiem</source>
        <translation>groen met ring</translation>
    </message>
    <message>
        <source>czerwony z krzyżykiem</source>
        <translation>rood met kruis</translation>
    </message>
    <message>
        <source>pomarańczowy z kropką</source>
        <translation>oranje met stip</translation>
    </message>
    <message>
        <source>fioletowy z trójkątem</source>
        <translation>paars met driehoek</translation>
    </message>
    <message>
        <source>turkusowy z plusem</source>
        <translation>turquoise met plusteken</translation>
    </message>
    <message>
        <source>Plansza</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>puste pole</source>
        <translation>leeg vak</translation>
    </message>
    <message>
        <source>%1, pojedyncza kula</source>
        <translation>%1, losse bal</translation>
    </message>
    <message numerus="yes">
        <source>%1, grupa %2, %n punktów</source>
        <translation>
            <numerusform>%1, groep van %2, %n punt</numerusform>
            <numerusform>%1, groep van %2, %n punten</numerusform>
        </translation>
    </message>
    <message>
        <source>kolumna %1, wiersz %2</source>
        <translation>kolom %1, rij %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Pozycja wskaźnika</source>
        <translation>Positie van de aanwijzer</translation>
    </message>
    <message numerus="yes">
        <source>Usunięto %n kul, kolor %1.</source>
        <translation>
            <numerusform>%n bal verwijderd, kleur %1.</numerusform>
            <numerusform>%n ballen verwijderd, kleur %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n punktów.</source>
        <translation>
            <numerusform>%n punt.</numerusform>
            <numerusform>%n punten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wynik %1.</source>
        <translation>Score %1.</translation>
    </message>
    <message numerus="yes">
        <source>Zostało %n kul.</source>
        <translation>
            <numerusform>Nog %n bal over.</numerusform>
            <numerusform>Nog %n ballen over.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cofnięto ruch. Wynik %1.</source>
        <translation>Zet teruggenomen. Score %1.</translation>
    </message>
    <message>
        <source>Pod kursorem: %1.</source>
        <translation>Onder de cursor: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Nowa gra: %1 na %2, %n kolorów.</source>
        <translation>
            <numerusform>Nieuw spel: %1 bij %2, %n kleur.</numerusform>
            <numerusform>Nieuw spel: %1 bij %2, %n kleuren.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Pokaż tę pomoc.</source>
        <translation>Deze hulptekst tonen.</translation>
    </message>
    <message>
        <source>Pokaż wersję programu.</source>
        <translation>De versie van het programma tonen.</translation>
    </message>
    <message>
        <source>plik</source>
        <translation>bestand</translation>
    </message>
    <message>
        <source>Trzymaj wyniki w &lt;plik&gt; zamiast w zwykłym miejscu.</source>
        <translation>De resultaten in &lt;bestand&gt; bewaren in plaats van op de gebruikelijke plek.</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Rozdawaj plansze generatora o ziarnie &lt;n&gt; (od 0 do 4294967295) zamiast ziarna wziętego z zegara.</source>
        <translation>De borden van de generator met startwaarde &lt;n&gt; (0 t/m 4294967295) uitdelen, in plaats van met een startwaarde uit de klok.</translation>
    </message>
    <message>
        <source>Użycie: %1 [opcje]</source>
        <translation>Gebruik: %1 [opties]</translation>
    </message>
    <message>
        <source>Pelorix: usuwaj grupy stykających się kul jednego koloru.</source>
        <translation>Pelorix: verwijder groepen aan elkaar grenzende ballen van dezelfde kleur.</translation>
    </message>
    <message>
        <source>Opcje:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Nieznana opcja &apos;%1&apos;.</source>
        <translation>Onbekende optie &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Brak wartości po &apos;%1&apos;.</source>
        <translation>Ontbrekende waarde na &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Opcja &apos;%1&apos; nie przyjmuje wartości.</source>
        <translation>Optie &apos;%1&apos; accepteert geen waarde.</translation>
    </message>
    <message>
        <source>Nieoczekiwany argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--settings wymaga nazwy pliku.</source>
        <translation>--settings vereist een bestandsnaam.</translation>
    </message>
    <message>
        <source>Zła wartość --seed: &apos;%1&apos;; oczekiwana liczba całkowita od 0 do 4294967295.</source>
        <translation>Ongeldige waarde voor --seed: &apos;%1&apos;; een geheel getal van 0 t/m 4294967295 verwacht.</translation>
    </message>
    <message>
        <source>Spróbuj &apos;pelorix --help&apos;.</source>
        <translation>Probeer &apos;pelorix --help&apos;.</translation>
    </message>
    <message>
        <source>kod</source>
        <translation>code</translation>
    </message>
    <message>
        <source>Graj tym razem w języku &lt;kod&gt;, jednym z: %1. Bez tej opcji gra mówi pierwszym z języków pulpitu, który zna, a gdy nie zna żadnego, po angielsku.</source>
        <translation>Deze keer spelen in taal &lt;code&gt;, een van: %1. Zonder deze optie spreekt het spel de eerste taal van het bureaublad die het kent, en Engels als het er geen kent.</translation>
    </message>
    <message>
        <source>Zła wartość --lang: &apos;%1&apos;; oczekiwany jeden z kodów: %2.</source>
        <translation>Ongeldige waarde voor --lang: &apos;%1&apos;; een van deze codes verwacht: %2.</translation>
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
        <translation>Nieuw record</translation>
    </message>
    <message>
        <source>GRATULACJE!<byte value="xd"/>
Ustanowiono nowy rekord: %1<byte value="xd"/>
Dotychczasowy rekord to: %2</source>
        <translation>GEFELICITEERD!<byte value="xd"/>
Nieuw record gevestigd: %1<byte value="xd"/>
Het record was tot nu toe: %2</translation>
    </message>
    <message>
        <source>Najlepszy ruch</source>
        <translation>Beste zet</translation>
    </message>
    <message>
        <source>GRATULACJE!<byte value="xd"/>
Najalepszy ruch: %1<byte value="xd"/>
Pobity rekord to: %2</source>
        <translation>GEFELICITEERD!<byte value="xd"/>
Beste zet: %1<byte value="xd"/>
Het verbroken record was: %2</translation>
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
        <translation>9x9x3 Saai</translation>
    </message>
    <message>
        <source>25x25x3 Relax</source>
        <translation>25x25x3 Relax</translation>
    </message>
    <message>
        <source>11x11x4 Łatwy</source>
        <translation>11x11x4 Makkelijk</translation>
    </message>
    <message>
        <source>15x15x4 Miły</source>
        <translation>15x15x4 Leuk</translation>
    </message>
    <message>
        <source>11x11x5 Kom</source>
        <translation>11x11x5 Lastig</translation>
    </message>
    <message>
        <source>17x17x5 Ekspert</source>
        <translation>17x17x5 Expert</translation>
    </message>
    <message>
        <source>23x23x5 Maniak</source>
        <translation>23x23x5 Maniak</translation>
    </message>
    <message>
        <source>30x30x6 Ja pier...!</source>
        <translation>30x30x6 Potver...!</translation>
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
        <translation>Nee</translation>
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
        <translation>Analyse</translation>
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
        <translation>Par: berekenen… %1%</translation>
    </message>
    <message>
        <source>Par osiągnięty!</source>
        <translation>Par gehaald!</translation>
    </message>
    <message>
        <source>Do paru zabrakło %1 pkt.</source>
        <translation>Punten tekort voor par: %1</translation>
    </message>
    <message numerus="yes">
        <source>Par: %1 (%2 s, %n rdzeni)</source>
        <translation>
            <numerusform>Par: %1 (%2 s, %n kern)</numerusform>
            <numerusform>Par: %1 (%2 s, %n kernen)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormHighScore</name>
    <message>
        <source>Rekordy</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>Układ planszy:</source>
        <translation>Bordindeling:</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Punkty</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Ruchy</source>
        <translation>Zetten</translation>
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
        <translation>Gespeelde spellen: %1</translation>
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
        <translation>Terugnemen</translation>
    </message>
    <message>
        <source>Kolorki</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Wyniki</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Szerokość:</source>
        <translation>Breedte:</translation>
    </message>
    <message>
        <source>Wysokość:</source>
        <translation>Hoogte:</translation>
    </message>
    <message>
        <source>Kolorów:</source>
        <translation>Kleuren:</translation>
    </message>
    <message>
        <source>Układ planszy:</source>
        <translation>Bordindeling:</translation>
    </message>
    <message>
        <source>Liczba ruchów</source>
        <translation>Aantal zetten</translation>
    </message>
    <message>
        <source>Punkty za ruch</source>
        <translation>Zetwaarde</translation>
    </message>
    <message>
        <source>Najlepszy ruch</source>
        <translation>Beste zet</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Statystyki</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Rekordy</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>Symbole na kulach</source>
        <translation>Symbolen op de ballen</translation>
    </message>
    <message>
        <source>Gra klawiaturą</source>
        <translation>Spelen met het toetsenbord</translation>
    </message>
    <message>
        <source>Analiza</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Uwaga!</source>
        <translation>Let op!</translation>
    </message>
    <message>
        <source>Czy chcesz rozpocząć nową grę?</source>
        <translation>Wil je een nieuw spel beginnen?</translation>
    </message>
    <message>
        <source>KONIEC</source>
        <translation>EINDE</translation>
    </message>
</context>
<context>
    <name>TFormStats</name>
    <message>
        <source>Statystyki</source>
        <translation>Statistieken</translation>
    </message>
</context>
</TS>
