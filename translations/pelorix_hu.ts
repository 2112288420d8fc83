<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="pl">
<context>
    <name>BoardWords</name>
    <message>
        <source>niebieski</source>
        <translation>kék</translation>
    </message>
    <message>
        <source>zielony</source>
        <translation>zöld</translation>
    </message>
    <message>
        <source>czerwony</source>
        <translation>piros</translation>
    </message>
    <message>
        <source>pomarańczowy</source>
        <translation>narancssárga</translation>
    </message>
    <message>
        <source>fioletowy</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>turkusowy</source>
        <translation>türkiz</translation>
    </message>
    <message>
        <source>zielony z kółkiem</source>
        <translation>zöld karikával</translation>
    </message>
    <message>
        <source>czerwony z krzyżykiem</source>
        <translation>piros kereszttel</translation>
    </message>
    <message>
        <source>pomarańczowy z kropką</source>
        <translation>narancssárga pöttyel</translation>
    </message>
    <message>
        <source>fioletowy z trójkątem</source>
        <translation>lila háromszöggel</translation>
    </message>
    <message>
        <source>turkusowy z plusem</source>
        <translation>türkiz pluszjellel</translation>
    </message>
    <message>
        <source>Plansza</source>
        <translation>Játéktábla</translation>
    </message>
    <message>
        <source>puste pole</source>
        <translation>üres mező</translation>
    </message>
    <message>
        <source>%1, pojedyncza kula</source>
        <translation>%1, egyedülálló golyó</translation>
    </message>
    <message numerus="yes">
        <source>%1, grupa %2, %n punktów</source>
        <translation>
            <numerusform>%1, %2 golyós csoport, %n pont</numerusform>
        </translation>
    </message>
    <message>
        <source>kolumna %1, wiersz %2</source>
        <translation>%1. oszlop, %2. sor</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Pozycja wskaźnika</source>
        <translation>Mutató helye</translation>
    </message>
    <message numerus="yes">
        <source>Usunięto %n kul, kolor %1.</source>
        <translation>
            <numerusform>%n %1 golyó eltávolítva.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n punktów.</source>
        <translation>
            <numerusform>%n pont.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wynik %1.</source>
        <translation>Pontszám: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Zostało %n kul.</source>
        <translation>
            <numerusform>Maradt %n golyó.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cofnięto ruch. Wynik %1.</source>
        <translation>Lépés visszavonva. Pontszám: %1.</translation>
    </message>
    <message>
        <source>Pod kursorem: %1.</source>
        <translation>A kurzor alatt: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Nowa gra: %1 na %2, %n kolorów.</source>
        <translation>
            <numerusform>Új játék: %1 oszlop, %2 sor, %n szín.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Pokaż tę pomoc.</source>
        <translation>E súgó megjelenítése.</translation>
    </message>
    <message>
        <source>Pokaż wersję programu.</source>
        <translation>A program verziójának megjelenítése.</translation>
    </message>
    <message>
        <source>plik</source>
        <translation>fájl</translation>
    </message>
    <message>
        <source>Trzymaj wyniki w &lt;plik&gt; zamiast w zwykłym miejscu.</source>
        <translation>Az eredmények tárolása a szokásos hely helyett a megadott &lt;fájl&gt; fájlban.</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Rozdawaj plansze generatora o ziarnie &lt;n&gt; (od 0 do 4294967295) zamiast ziarna wziętego z zegara.</source>
        <translation>A táblák kiosztása a generátor &lt;n&gt; kezdőértékével (0 és 4294967295 között), nem az órából vett kezdőértékkel.</translation>
    </message>
    <message>
        <source>Użycie: %1 [opcje]</source>
        <translation>Használat: %1 [kapcsolók]</translation>
    </message>
    <message>
        <source>Pelorix: usuwaj grupy stykających się kul jednego koloru.</source>
        <translation>Pelorix: távolítsd el az egymással érintkező, azonos színű golyók csoportjait.</translation>
    </message>
    <message>
        <source>Opcje:</source>
        <translation>Kapcsolók:</translation>
    </message>
    <message>
        <source>Nieznana opcja &apos;%1&apos;.</source>
        <translation>Ismeretlen kapcsoló: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Brak wartości po &apos;%1&apos;.</source>
        <translation>Hiányzik az érték ez után: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Opcja &apos;%1&apos; nie przyjmuje wartości.</source>
        <translation>Ez a kapcsoló nem fogad el értéket: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Nieoczekiwany argument &apos;%1&apos;.</source>
        <translation>Váratlan argumentum: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--settings wymaga nazwy pliku.</source>
        <translation>A --settings kapcsolóhoz fájlnév szükséges.</translation>
    </message>
    <message>
        <source>Zła wartość --seed: &apos;%1&apos;; oczekiwana liczba całkowita od 0 do 4294967295.</source>
        <translation>Hibás --seed érték: &apos;%1&apos;; 0 és 4294967295 közötti egész szám várható.</translation>
    </message>
    <message>
        <source>Spróbuj &apos;pelorix --help&apos;.</source>
        <translation>Próbáld ki ezt: &apos;pelorix --help&apos;.</translation>
    </message>
    <message>
        <source>kod</source>
        <translation>kód</translation>
    </message>
    <message>
        <source>Graj tym razem w języku &lt;kod&gt;, jednym z: %1. Bez tej opcji gra mówi pierwszym z języków pulpitu, który zna, a gdy nie zna żadnego, po angielsku.</source>
        <translation>Ezúttal a &lt;kód&gt; kódú nyelven folyik a játék; választható: %1. E kapcsoló nélkül a játék az asztali környezet nyelvei közül az elsőt használja, amelyet ismer, ha pedig egyiket sem ismeri, angolul szól.</translation>
    </message>
    <message>
        <source>Zła wartość --lang: &apos;%1&apos;; oczekiwany jeden z kodów: %2.</source>
        <translation>Hibás --lang érték: &apos;%1&apos;; a következő kódok egyike várható: %2.</translation>
    </message>
</context>
<context>
    <name>GameEndReport</name>
    <message>
        <source>Bonus</source>
        <translation>Bónusz</translation>
    </message>
    <message>
        <source>Bonus: %1</source>
        <translation>Bónusz: %1</translation>
    </message>
    <message>
        <source>Nowy rekord</source>
        <translation>Új rekord</translation>
    </message>
    <message>
        <source>GRATULACJE!<byte value="xd"/>
Ustanowiono nowy rekord: %1<byte value="xd"/>
Dotychczasowy rekord to: %2</source>
        <translation>GRATULÁLUNK!<byte value="xd"/>
Új rekordot állítottál fel: %1<byte value="xd"/>
Az eddigi rekord: %2</translation>
    </message>
    <message>
        <source>Najlepszy ruch</source>
        <translation>Legjobb lépés</translation>
    </message>
    <message>
        <source>GRATULACJE!<byte value="xd"/>
Najalepszy ruch: %1<byte value="xd"/>
Pobity rekord to: %2</source>
        <translation>GRATULÁLUNK!<byte value="xd"/>
Legjobb lépés: %1<byte value="xd"/>
A megdöntött rekord: %2</translation>
    </message>
</context>
<context>
    <name>LevelPresets</name>
    <message>
        <source>5x5x3 Bobo</source>
        <translation>5x5x3 Bébi</translation>
    </message>
    <message>
        <source>9x9x3 Nuda</source>
        <translation>9x9x3 Unalmas</translation>
    </message>
    <message>
        <source>25x25x3 Relax</source>
        <translation>25x25x3 Lazítás</translation>
    </message>
    <message>
        <source>11x11x4 Łatwy</source>
        <translation>11x11x4 Könnyű</translation>
    </message>
    <message>
        <source>15x15x4 Miły</source>
        <translation>15x15x4 Kellemes</translation>
    </message>
    <message>
        <source>11x11x5 Kom</source>
        <translation>11x11x5 Trükkös</translation>
    </message>
    <message>
        <source>17x17x5 Ekspert</source>
        <translation>17x17x5 Szakértő</translation>
    </message>
    <message>
        <source>23x23x5 Maniak</source>
        <translation>23x23x5 Mániákus</translation>
    </message>
    <message>
        <source>30x30x6 Ja pier...!</source>
        <translation>30x30x6 Azt a k...!</translation>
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
        <translation>Igen</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>Nem</translation>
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
        <translation>Elemzés</translation>
    </message>
    <message>
        <source>Wynik: %1</source>
        <translation>Pontok: %1</translation>
    </message>
    <message>
        <source>Par: –</source>
        <translation>Par: –</translation>
    </message>
    <message>
        <source>Par: liczę… %1%</source>
        <translation>Par: számolás… %1%</translation>
    </message>
    <message>
        <source>Par osiągnięty!</source>
        <translation>Par elérve!</translation>
    </message>
    <message>
        <source>Do paru zabrakło %1 pkt.</source>
        <translation>%1 pont hiányzott a parhoz.</translation>
    </message>
    <message numerus="yes">
        <source>Par: %1 (%2 s, %n rdzeni)</source>
        <translation>
            <numerusform>Par: %1 (%2 s, %n mag)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormHighScore</name>
    <message>
        <source>Rekordy</source>
        <translation>Rekordok</translation>
    </message>
    <message>
        <source>Układ planszy:</source>
        <translation>Táblatípus:</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>Sz.</translation>
    </message>
    <message>
        <source>Punkty</source>
        <translation>Pont</translation>
    </message>
    <message>
        <source>Ruchy</source>
        <translation>Lépés</translation>
    </message>
    <message>
        <source>Kombo</source>
        <translation>Kombó</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bónusz</translation>
    </message>
    <message>
        <source>Rozegrane gry: %1</source>
        <translation>Játszmák: %1</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Start</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Kolorki</source>
        <translation>Színek</translation>
    </message>
    <message>
        <source>Wyniki</source>
        <translation>Toplista</translation>
    </message>
    <message>
        <source>Szerokość:</source>
        <translation>Szélesség:</translation>
    </message>
    <message>
        <source>Wysokość:</source>
        <translation>Magasság:</translation>
    </message>
    <message>
        <source>Kolorów:</source>
        <translation>Színszám:</translation>
    </message>
    <message>
        <source>Układ planszy:</source>
        <translation>Táblatípus:</translation>
    </message>
    <message>
        <source>Liczba ruchów</source>
        <translation>Lépések száma</translation>
    </message>
    <message>
        <source>Punkty za ruch</source>
        <translation>Lépés értéke</translation>
    </message>
    <message>
        <source>Najlepszy ruch</source>
        <translation>Legjobb lépés</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>Pontok</translation>
    </message>
    <message>
        <source>Statystyki</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>Rekordy</source>
        <translation>Rekordok</translation>
    </message>
    <message>
        <source>Symbole na kulach</source>
        <translation>Jelek a golyókon</translation>
    </message>
    <message>
        <source>Gra klawiaturą</source>
        <translation>Játék billentyűzettel</translation>
    </message>
    <message>
        <source>Analiza</source>
        <translation>Elemzés</translation>
    </message>
    <message>
        <source>Uwaga!</source>
        <translation>Figyelem!</translation>
    </message>
    <message>
        <source>Czy chcesz rozpocząć nową grę?</source>
        <translation>Új játékot szeretnél kezdeni?</translation>
    </message>
    <message>
        <source>KONIEC</source>
        <translation>JÁTÉK VÉGE</translation>
    </message>
</context>
<context>
    <name>TFormStats</name>
    <message>
        <source>Statystyki</source>
        <translation>Statisztika</translation>
    </message>
</context>
</TS>
