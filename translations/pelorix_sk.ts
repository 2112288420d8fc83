<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="pl">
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
        <translation>zelená s krúžkom</translation>
    </message>
    <message>
        <source>czerwony z krzyżykiem</source>
        <translation>červená s krížikom</translation>
    </message>
    <message>
        <source>pomarańczowy z kropką</source>
        <translation>oranžová s bodkou</translation>
    </message>
    <message>
        <source>fioletowy z trójkątem</source>
        <translation>fialová s trojuholníkom</translation>
    </message>
    <message>
        <source>turkusowy z plusem</source>
        <translation>tyrkysová s plusom</translation>
    </message>
    <message>
        <source>Plansza</source>
        <translation>Hracia plocha</translation>
    </message>
    <message>
        <source>puste pole</source>
        <translation>prázdne pole</translation>
    </message>
    <message>
        <source>%1, pojedyncza kula</source>
        <translation>%1, osamotená guľôčka</translation>
    </message>
    <message numerus="yes">
        <source>%1, grupa %2, %n punktów</source>
        <translation>
            <numerusform>%1, skupina veľkosti %2, %n bod</numerusform>
            <numerusform>%1, skupina veľkosti %2, %n body</numerusform>
            <numerusform>%1, skupina veľkosti %2, %n bodov</numerusform>
        </translation>
    </message>
    <message>
        <source>kolumna %1, wiersz %2</source>
        <translation>stĺpec %1, riadok %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Pozycja wskaźnika</source>
        <translation>Pozícia ukazovateľa</translation>
    </message>
    <message numerus="yes">
        <source>Usunięto %n kul, kolor %1.</source>
        <translation>
            <numerusform>Odstránená %n guľôčka, farba %1.</numerusform>
            <numerusform>Odstránené %n guľôčky, farba %1.</numerusform>
            <numerusform>Odstránených %n guľôčok, farba %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n punktów.</source>
        <translation>
            <numerusform>%n bod.</numerusform>
            <numerusform>%n body.</numerusform>
            <numerusform>%n bodov.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wynik %1.</source>
        <translation>Skóre %1.</translation>
    </message>
    <message numerus="yes">
        <source>Zostało %n kul.</source>
        <translation>
            <numerusform>Zostáva %n guľôčka.</numerusform>
            <numerusform>Zostávajú %n guľôčky.</numerusform>
            <numerusform>Zostáva %n guľôčok.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cofnięto ruch. Wynik %1.</source>
        <translation>Ťah vrátený. Skóre %1.</translation>
    </message>
    <message>
        <source>Pod kursorem: %1.</source>
        <translation>Pod kurzorom: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Nowa gra: %1 na %2, %n kolorów.</source>
        <translation>
            <numerusform>Nová hra: %1 na %2, %n farba.</numerusform>
            <numerusform>Nová hra: %1 na %2, %n farby.</numerusform>
            <numerusform>Nová hra: %1 na %2, %n farieb.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Pokaż tę pomoc.</source>
        <translation>Zobrazí túto pomoc.</translation>
    </message>
    <message>
        <source>Pokaż wersję programu.</source>
        <translation>Zobrazí verziu programu.</translation>
    </message>
    <message>
        <source>plik</source>
        <translation>súbor</translation>
    </message>
    <message>
        <source>Trzymaj wyniki w &lt;plik&gt; zamiast w zwykłym miejscu.</source>
        <translation>Ukladá výsledky do súboru &lt;súbor&gt; namiesto obvyklého umiestnenia.</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Rozdawaj plansze generatora o ziarnie &lt;n&gt; (od 0 do 4294967295) zamiast ziarna wziętego z zegara.</source>
        <translation>Rozdáva hracie plochy z generátora so semienkom &lt;n&gt; (od 0 do 4294967295) namiesto semienka odvodeného z hodín.</translation>
    </message>
    <message>
        <source>Użycie: %1 [opcje]</source>
        <translation>Použitie: %1 [voľby]</translation>
    </message>
    <message>
        <source>Pelorix: usuwaj grupy stykających się kul jednego koloru.</source>
        <translation>Pelorix: odstraňujte skupiny dotýkajúcich sa guľôčok rovnakej farby.</translation>
    </message>
    <message>
        <source>Opcje:</source>
        <translation>Voľby:</translation>
    </message>
    <message>
        <source>Nieznana opcja &apos;%1&apos;.</source>
        <translation>Neznáma voľba &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Brak wartości po &apos;%1&apos;.</source>
        <translation>Chýba hodnota za &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Opcja &apos;%1&apos; nie przyjmuje wartości.</source>
        <translation>Voľba &apos;%1&apos; neprijíma žiadnu hodnotu.</translation>
    </message>
    <message>
        <source>Nieoczekiwany argument &apos;%1&apos;.</source>
        <translation>Neočakávaný argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--settings wymaga nazwy pliku.</source>
        <translation>--settings vyžaduje názov súboru.</translation>
    </message>
    <message>
        <source>Zła wartość --seed: &apos;%1&apos;; oczekiwana liczba całkowita od 0 do 4294967295.</source>
        <translation>Chybná hodnota --seed: &apos;%1&apos;; očakáva sa celé číslo od 0 do 4294967295.</translation>
    </message>
    <message>
        <source>Spróbuj &apos;pelorix --help&apos;.</source>
        <translation>Skúste &apos;pelorix --help&apos;.</translation>
    </message>
    <message>
        <source>kod</source>
        <translation>kód</translation>
    </message>
    <message>
        <source>Graj tym razem w języku &lt;kod&gt;, jednym z: %1. Bez tej opcji gra mówi pierwszym z języków pulpitu, który zna, a gdy nie zna żadnego, po angielsku.</source>
        <translation>Tentoraz bude hra v jazyku &lt;kód&gt;, jednom z: %1. Bez tejto voľby použije hra prvý z jazykov pracovného prostredia, ktorý pozná, a ak nepozná žiadny, angličtinu.</translation>
    </message>
    <message>
        <source>Zła wartość --lang: &apos;%1&apos;; oczekiwany jeden z kodów: %2.</source>
        <translation>Chybná hodnota --lang: &apos;%1&apos;; očakáva sa jeden z kódov: %2.</translation>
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
Bol vytvorený nový rekord: %1<byte value="xd"/>
Doterajší rekord bol: %2</translation>
    </message>
    <message>
        <source>Najlepszy ruch</source>
        <translation>Najlepší ťah</translation>
    </message>
    <message>
        <source>GRATULACJE!<byte value="xd"/>
Najalepszy ruch: %1<byte value="xd"/>
Pobity rekord to: %2</source>
        <translation>GRATULUJEME!<byte value="xd"/>
Najlepší ťah: %1<byte value="xd"/>
Prekonaný rekord bol: %2</translation>
    </message>
</context>
<context>
    <name>LevelPresets</name>
    <message>
        <source>5x5x3 Bobo</source>
        <translation>5x5x3 Bábätko</translation>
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
        <translation>11x11x4 Ľahký</translation>
    </message>
    <message>
        <source>15x15x4 Miły</source>
        <translation>15x15x4 Príjemný</translation>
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
        <translation>30x30x6 Do ri...!</translation>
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
        <translation>Áno</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>TFormAnalysis</name>
    <message>
        <source>Podpowiedź</source>
        <translation>Poradiť</translation>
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
        <translation>Par: počítam… %1%</translation>
    </message>
    <message>
        <source>Par osiągnięty!</source>
        <translation>Par dosiahnutý!</translation>
    </message>
    <message>
        <source>Do paru zabrakło %1 pkt.</source>
        <translation>Do paru chýba bodov: %1</translation>
    </message>
    <message numerus="yes">
        <source>Par: %1 (%2 s, %n rdzeni)</source>
        <translation>
            <numerusform>Par: %1 (%2 s, %n jadro)</numerusform>
            <numerusform>Par: %1 (%2 s, %n jadrá)</numerusform>
            <numerusform>Par: %1 (%2 s, %n jadier)</numerusform>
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
        <translation>Typ plochy:</translation>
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
        <translation>Ťahy</translation>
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
        <translation>Odohraných hier: %1</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Start</source>
        <translation>Štart</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Kolorki</source>
        <translation>Farby</translation>
    </message>
    <message>
        <source>Wyniki</source>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>Szerokość:</source>
        <translation>Šírka:</translation>
    </message>
    <message>
        <source>Wysokość:</source>
        <translation>Výška:</translation>
    </message>
    <message>
        <source>Kolorów:</source>
        <translation>Farieb:</translation>
    </message>
    <message>
        <source>Układ planszy:</source>
        <translation>Typ plochy:</translation>
    </message>
    <message>
        <source>Liczba ruchów</source>
        <translation>Počet ťahov</translation>
    </message>
    <message>
        <source>Punkty za ruch</source>
        <translation>Body za ťah</translation>
    </message>
    <message>
        <source>Najlepszy ruch</source>
        <translation>Najlepší ťah</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Statystyki</source>
        <translation>Štatistiky</translation>
    </message>
    <message>
        <source>Rekordy</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>Symbole na kulach</source>
        <translation>Symboly na guľôčkach</translation>
    </message>
    <message>
        <source>Gra klawiaturą</source>
        <translation>Hra klávesnicou</translation>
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
        <translation>Chcete začať novú hru?</translation>
    </message>
    <message>
        <source>KONIEC</source>
        <translation>KONIEC</translation>
    </message>
</context>
<context>
    <name>TFormStats</name>
    <message>
        <source>Statystyki</source>
        <translation>Štatistiky</translation>
    </message>
</context>
</TS>
