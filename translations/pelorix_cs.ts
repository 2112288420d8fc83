<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="pl">
<context>
    <name>BoardWords</name>
    <message>
        <source>niebieski</source>
        <translation>modrá</translation>
    </message>
    <message>
        <source>zielony</source>
        <translation>zelená</translation>
    </message>
    <message>
        <source>czerwony</source>
        <translation>červená</translation>
    </message>
    <message>
        <source>pomarańczowy</source>
        <translation>oranžová</translation>
    </message>
    <message>
        <source>fioletowy</source>
        <translation>fialová</translation>
    </message>
    <message>
        <source>turkusowy</source>
        <translation>tyrkysová</translation>
    </message>
    <message>
        <source>zielony z kółkiem</source>
        <translation>zelená s kroužkem</translation>
    </message>
    <message>
        <source>czerwony z krzyżykiem</source>
        <translation>červená s křížkem</translation>
    </message>
    <message>
        <source>pomarańczowy z kropką</source>
        <translation>oranžová s tečkou</translation>
    </message>
    <message>
        <source>fioletowy z trójkątem</source>
        <translation>fialová s trojúhelníkem</translation>
    </message>
    <message>
        <source>turkusowy z plusem</source>
        <translation>tyrkysová s plusem</translation>
    </message>
    <message>
        <source>Plansza</source>
        <translation>Hrací plocha</translation>
    </message>
    <message>
        <source>puste pole</source>
        <translation>prázdné pole</translation>
    </message>
    <message>
        <source>%1, pojedyncza kula</source>
        <translation>%1, osamocená kulička</translation>
    </message>
    <message numerus="yes">
        <source>%1, grupa %2, %n punktów</source>
        <translation>
            <numerusform>%1, skupina o velikosti %2, %n bod</numerusform>
            <numerusform>%1, skupina o velikosti %2, %n body</numerusform>
            <numerusform>%1, skupina o velikosti %2, %n bodů</numerusform>
        </translation>
    </message>
    <message>
        <source>kolumna %1, wiersz %2</source>
        <translation>sloupec %1, řádek %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Pozycja wskaźnika</source>
        <translation>Pozice ukazatele</translation>
    </message>
    <message numerus="yes">
        <source>Usunięto %n kul, kolor %1.</source>
        <translation>
            <numerusform>Odstraněna %n kulička, barva %1.</numerusform>
            <numerusform>Odstraněny %n kuličky, barva %1.</numerusform>
            <numerusform>Odstraněno %n kuliček, barva %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n punktów.</source>
        <translation>
            <numerusform>%n bod.</numerusform>
            <numerusform>%n body.</numerusform>
            <numerusform>%n bodů.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wynik %1.</source>
        <translation>Skóre %1.</translation>
    </message>
    <message numerus="yes">
        <source>Zostało %n kul.</source>
        <translation>
            <numerusform>Zbývá %n kulička.</numerusform>
            <numerusform>Zbývají %n kuličky.</numerusform>
            <numerusform>Zbývá %n kuliček.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cofnięto ruch. Wynik %1.</source>
        <translation>Tah vrácen. Skóre %1.</translation>
    </message>
    <message>
        <source>Pod kursorem: %1.</source>
        <translation>Pod kurzorem: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Nowa gra: %1 na %2, %n kolorów.</source>
        <translation>
            <numerusform>Nová hra: %1 na %2, %n barva.</numerusform>
            <numerusform>Nová hra: %1 na %2, %n barvy.</numerusform>
            <numerusform>Nová hra: %1 na %2, %n barev.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Pokaż tę pomoc.</source>
        <translation>Zobrazí tuto nápovědu.</translation>
    </message>
    <message>
        <source>Pokaż wersję programu.</source>
        <translation>Zobrazí verzi programu.</translation>
    </message>
    <message>
        <source>plik</source>
        <translation>soubor</translation>
    </message>
    <message>
        <source>Trzymaj wyniki w &lt;plik&gt; zamiast w zwykłym miejscu.</source>
        <translation>Ukládá výsledky do souboru &lt;soubor&gt; namísto obvyklého umístění.</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Rozdawaj plansze generatora o ziarnie &lt;n&gt; (od 0 do 4294967295) zamiast ziarna wziętego z zegara.</source>
        <translation>Rozdává hrací plochy z generátoru se semínkem &lt;n&gt; (od 0 do 4294967295) namísto semínka odvozeného z hodin.</translation>
    </message>
    <message>
        <source>Użycie: %1 [opcje]</source>
        <translation>Použití: %1 [volby]</translation>
    </message>
    <message>
        <source>Pelorix: usuwaj grupy stykających się kul jednego koloru.</source>
        <translation>Pelorix: odstraňujte skupiny dotýkajících se kuliček stejné barvy.</translation>
    </message>
    <message>
        <source>Opcje:</source>
        <translation>Volby:</translation>
    </message>
    <message>
        <source>Nieznana opcja &apos;%1&apos;.</source>
        <translation>Neznámá volba &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Brak wartości po &apos;%1&apos;.</source>
        <translation>Chybí hodnota za &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Opcja &apos;%1&apos; nie przyjmuje wartości.</source>
        <translation>Volba &apos;%1&apos; nepřijímá žádnou hodnotu.</translation>
    </message>
    <message>
        <source>Nieoczekiwany argument &apos;%1&apos;.</source>
        <translation>Neočekávaný argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--settings wymaga nazwy pliku.</source>
        <translation>--settings vyžaduje název souboru.</translation>
    </message>
    <message>
        <source>Zła wartość --seed: &apos;%1&apos;; oczekiwana liczba całkowita od 0 do 4294967295.</source>
        <translation>Chybná hodnota --seed: &apos;%1&apos;; očekáváno celé číslo od 0 do 4294967295.</translation>
    </message>
    <message>
        <source>Spróbuj &apos;pelorix --help&apos;.</source>
        <translation>Zkuste &apos;pelorix --help&apos;.</translation>
    </message>
    <message>
        <source>kod</source>
        <translation>kód</translation>
    </message>
    <message>
        <source>Graj tym razem w języku &lt;kod&gt;, jednym z: %1. Bez tej opcji gra mówi pierwszym z języków pulpitu, który zna, a gdy nie zna żadnego, po angielsku.</source>
        <translation>Tentokrát bude hra v jazyce &lt;kód&gt;, jednom z: %1. Bez této volby použije hra první z jazyků pracovního prostředí, který zná, a nezná-li žádný, angličtinu.</translation>
    </message>
    <message>
        <source>Zła wartość --lang: &apos;%1&apos;; oczekiwany jeden z kodów: %2.</source>
        <translation>Chybná hodnota --lang: &apos;%1&apos;; očekáván jeden z kódů: %2.</translation>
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
        <translation>Nový rekord</translation>
    </message>
    <message>
        <source>GRATULACJE!<byte value="xd"/>
Ustanowiono nowy rekord: %1<byte value="xd"/>
Dotychczasowy rekord to: %2</source>
        <translation>GRATULUJEME!<byte value="xd"/>
Byl vytvořen nový rekord: %1<byte value="xd"/>
Dosavadní rekord byl: %2</translation>
    </message>
    <message>
        <source>Najlepszy ruch</source>
        <translation>Nejlepší tah</translation>
    </message>
    <message>
        <source>GRATULACJE!<byte value="xd"/>
Najalepszy ruch: %1<byte value="xd"/>
Pobity rekord to: %2</source>
        <translation>GRATULUJEME!<byte value="xd"/>
Nejlepší tah: %1<byte value="xd"/>
Překonaný rekord byl: %2</translation>
    </message>
</context>
<context>
    <name>LevelPresets</name>
    <message>
        <source>5x5x3 Bobo</source>
        <translation>5x5x3 Mimino</translation>
    </message>
    <message>
        <source>9x9x3 Nuda</source>
        <translation>9x9x3 Nuda</translation>
    </message>
    <message>
        <source>25x25x3 Relax</source>
        <translation>25x25x3 Relax</translation>
    </message>
    <message>
        <source>11x11x4 Łatwy</source>
        <translation>11x11x4 Snadný</translation>
    </message>
    <message>
        <source>15x15x4 Miły</source>
        <translation>15x15x4 Příjemný</translation>
    </message>
    <message>
        <source>11x11x5 Kom</source>
        <translation>11x11x5 Záludný</translation>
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
        <translation>30x30x6 Do prd...!</translation>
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
        <translation>Ano</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>TFormAnalysis</name>
    <message>
        <source>Podpowiedź</source>
        <translation>Poradit</translation>
    </message>
    <message>
        <source>Analiza</source>
        <translation>Analýza</translation>
    </message>
    <message>
        <source>Wynik: %1</source>
        <translation>Body: %1</translation>
    </message>
    <message>
        <source>Par: –</source>
        <translation>Par: –</translation>
    </message>
    <message>
        <source>Par: liczę… %1%</source>
        <translation>Par: počítám… %1%</translation>
    </message>
    <message>
        <source>Par osiągnięty!</source>
        <translation>Par dosažen!</translation>
    </message>
    <message>
        <source>Do paru zabrakło %1 pkt.</source>
        <translation>Do paru chybí bodů: %1</translation>
    </message>
    <message numerus="yes">
        <source>Par: %1 (%2 s, %n rdzeni)</source>
        <translation>
            <numerusform>Par: %1 (%2 s, %n jádro)</numerusform>
            <numerusform>Par: %1 (%2 s, %n jádra)</numerusform>
            <numerusform>Par: %1 (%2 s, %n jader)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormHighScore</name>
    <message>
        <source>Rekordy</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>Układ planszy:</source>
        <translation>Rozložení plochy:</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Punkty</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Ruchy</source>
        <translation>Tahy</translation>
    </message>
    <message>
        <source>Kombo</source>
        <translation>Kombo</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Rozegrane gry: %1</source>
        <translation>Odehraných her: %1</translation>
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
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Kolorki</source>
        <translation>Barvy</translation>
    </message>
    <message>
        <source>Wyniki</source>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>Szerokość:</source>
        <translation>Šířka:</translation>
    </message>
    <message>
        <source>Wysokość:</source>
        <translation>Výška:</translation>
    </message>
    <message>
        <source>Kolorów:</source>
        <translation>Barev:</translation>
    </message>
    <message>
        <source>Układ planszy:</source>
        <translation>Rozložení plochy:</translation>
    </message>
    <message>
        <source>Liczba ruchów</source>
        <translation>Počet tahů</translation>
    </message>
    <message>
        <source>Punkty za ruch</source>
        <translation>Body za tah</translation>
    </message>
    <message>
        <source>Najlepszy ruch</source>
        <translation>Nejlepší tah</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Statystyki</source>
        <translation>Statistiky</translation>
    </message>
    <message>
        <source>Rekordy</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>Symbole na kulach</source>
        <translation>Symboly na kuličkách</translation>
    </message>
    <message>
        <source>Gra klawiaturą</source>
        <translation>Hra klávesnicí</translation>
    </message>
    <message>
        <source>Analiza</source>
        <translation>Analýza</translation>
    </message>
    <message>
        <source>Uwaga!</source>
        <translation>Pozor!</translation>
    </message>
    <message>
        <source>Czy chcesz rozpocząć nową grę?</source>
        <translation>Chcete začít novou hru?</translation>
    </message>
    <message>
        <source>KONIEC</source>
        <translation>KONEC</translation>
    </message>
</context>
<context>
    <name>TFormStats</name>
    <message>
        <source>Statystyki</source>
        <translation>Statistiky</translation>
    </message>
</context>
</TS>
