<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="pl">
<context>
    <name>BoardWords</name>
    <message>
        <source>niebieski</source>
        <translation>синій</translation>
    </message>
    <message>
        <source>zielony</source>
        <translation>зелений</translation>
    </message>
    <message>
        <source>czerwony</source>
        <translation>червоний</translation>
    </message>
    <message>
        <source>pomarańczowy</source>
        <translation>помаранчевий</translation>
    </message>
    <message>
        <source>fioletowy</source>
        <translation>фіолетовий</translation>
    </message>
    <message>
        <source>turkusowy</source>
        <translation>бірюзовий</translation>
    </message>
    <message>
        <source>zielony z kółkiem</source>
        <translation>зелений з кільцем</translation>
    </message>
    <message>
        <source>czerwony z krzyżykiem</source>
        <translation>червоний з хрестиком</translation>
    </message>
    <message>
        <source>pomarańczowy z kropką</source>
        <translation>помаранчевий з крапкою</translation>
    </message>
    <message>
        <source>fioletowy z trójkątem</source>
        <translation>фіолетовий з трикутником</translation>
    </message>
    <message>
        <source>turkusowy z plusem</source>
        <translation>бірюзовий з плюсом</translation>
    </message>
    <message>
        <source>Plansza</source>
        <translation>Ігрове поле</translation>
    </message>
    <message>
        <source>puste pole</source>
        <translation>порожня клітинка</translation>
    </message>
    <message>
        <source>%1, pojedyncza kula</source>
        <translation>%1, самотня кулька</translation>
    </message>
    <message numerus="yes">
        <source>%1, grupa %2, %n punktów</source>
        <translation>
            <numerusform>%1, група розміром %2, %n очко</numerusform>
            <numerusform>%1, група розміром %2, %n очки</numerusform>
            <numerusform>%1, група розміром %2, %n очок</numerusform>
        </translation>
    </message>
    <message>
        <source>kolumna %1, wiersz %2</source>
        <translation>стовпець %1, рядок %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Pozycja wskaźnika</source>
        <translation>Позиція вказівника</translation>
    </message>
    <message numerus="yes">
        <source>Usunięto %n kul, kolor %1.</source>
        <translation>
            <numerusform>Прибрано %n кульку, колір %1.</numerusform>
            <numerusform>Прибрано %n кульки, колір %1.</numerusform>
            <numerusform>Прибрано %n кульок, колір %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n punktów.</source>
        <translation>
            <numerusform>%n очко.</numerusform>
            <numerusform>%n очки.</numerusform>
            <numerusform>%n очок.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wynik %1.</source>
        <translation>Рахунок %1.</translation>
    </message>
    <message numerus="yes">
        <source>Zostało %n kul.</source>
        <translation>
            <numerusform>Залишилася %n кулька.</numerusform>
            <numerusform>Залишилися %n кульки.</numerusform>
            <numerusform>Залишилося %n кульок.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cofnięto ruch. Wynik %1.</source>
        <translation>Хід скасовано. Рахунок %1.</translation>
    </message>
    <message>
        <source>Pod kursorem: %1.</source>
        <translation>Під курсором: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Nowa gra: %1 na %2, %n kolorów.</source>
        <translation>
            <numerusform>Нова гра: %1 на %2, %n колір.</numerusform>
            <numerusform>Нова гра: %1 на %2, %n кольори.</numerusform>
            <numerusform>Нова гра: %1 на %2, %n кольорів.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Pokaż tę pomoc.</source>
        <translation>Показати цю довідку.</translation>
    </message>
    <message>
        <source>Pokaż wersję programu.</source>
        <translation>Показати версію програми.</translation>
    </message>
    <message>
        <source>plik</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>Trzymaj wyniki w &lt;plik&gt; zamiast w zwykłym miejscu.</source>
        <translation>Зберігати результати у &lt;файл&gt;, а не у звичному місці.</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Rozdawaj plansze generatora o ziarnie &lt;n&gt; (od 0 do 4294967295) zamiast ziarna wziętego z zegara.</source>
        <translation>Роздавати поля генератора із зерном &lt;n&gt; (від 0 до 4294967295), а не із зерном, узятим із годинника.</translation>
    </message>
    <message>
        <source>Użycie: %1 [opcje]</source>
        <translation>Використання: %1 [параметри]</translation>
    </message>
    <message>
        <source>Pelorix: usuwaj grupy stykających się kul jednego koloru.</source>
        <translation>Pelorix: прибирайте групи кульок одного кольору, що стикаються.</translation>
    </message>
    <message>
        <source>Opcje:</source>
        <translation>Параметри:</translation>
    </message>
    <message>
        <source>Nieznana opcja &apos;%1&apos;.</source>
        <translation>Невідомий параметр &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Brak wartości po &apos;%1&apos;.</source>
        <translation>Бракує значення після &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Opcja &apos;%1&apos; nie przyjmuje wartości.</source>
        <translation>Параметр &apos;%1&apos; не приймає значення.</translation>
    </message>
    <message>
        <source>Nieoczekiwany argument &apos;%1&apos;.</source>
        <translation>Неочікуваний аргумент &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--settings wymaga nazwy pliku.</source>
        <translation>Для --settings потрібна назва файлу.</translation>
    </message>
    <message>
        <source>Zła wartość --seed: &apos;%1&apos;; oczekiwana liczba całkowita od 0 do 4294967295.</source>
        <translation>Хибне значення --seed: &apos;%1&apos;; очікується ціле число від 0 до 4294967295.</translation>
    </message>
    <message>
        <source>Spróbuj &apos;pelorix --help&apos;.</source>
        <translation>Спробуйте &apos;pelorix --help&apos;.</translation>
    </message>
    <message>
        <source>kod</source>
        <translation>код</translation>
    </message>
    <message>
        <source>Graj tym razem w języku &lt;kod&gt;, jednym z: %1. Bez tej opcji gra mówi pierwszym z języków pulpitu, który zna, a gdy nie zna żadnego, po angielsku.</source>
        <translation>Цього разу грати мовою &lt;код&gt;, однією з таких: %1. Без цього параметра гра розмовляє першою з мов стільниці, яку знає, а якщо не знає жодної, то англійською.</translation>
    </message>
    <message>
        <source>Zła wartość --lang: &apos;%1&apos;; oczekiwany jeden z kodów: %2.</source>
        <translation>Хибне значення --lang: &apos;%1&apos;; очікується один із кодів: %2.</translation>
    </message>
</context>
<context>
    <name>GameEndReport</name>
    <message>
        <source>Bonus</source>
        <translation>Бонус</translation>
    </message>
    <message>
        <source>Bonus: %1</source>
        <translation>Бонус: %1</translation>
    </message>
    <message>
        <source>Nowy rekord</source>
        <translation>Новий рекорд</translation>
    </message>
    <message>
        <source>GRATULACJE!<byte value="xd"/>
Ustanowiono nowy rekord: %1<byte value="xd"/>
Dotychczasowy rekord to: %2</source>
        <translation>ВІТАЄМО!<byte value="xd"/>
Встановлено новий рекорд: %1<byte value="xd"/>
Попередній рекорд: %2</translation>
    </message>
    <message>
        <source>Najlepszy ruch</source>
        <translation>Кращий хід</translation>
    </message>
    <message>
        <source>GRATULACJE!<byte value="xd"/>
Najalepszy ruch: %1<byte value="xd"/>
Pobity rekord to: %2</source>
        <translation>ВІТАЄМО!<byte value="xd"/>
Найкращий хід: %1<byte value="xd"/>
Побитий рекорд: %2</translation>
    </message>
</context>
<context>
    <name>LevelPresets</name>
    <message>
        <source>5x5x3 Bobo</source>
        <translation>5x5x3 Малюк</translation>
    </message>
    <message>
        <source>9x9x3 Nuda</source>
        <translation>9x9x3 Нудьга</translation>
    </message>
    <message>
        <source>25x25x3 Relax</source>
        <translation>25x25x3 Релакс</translation>
    </message>
    <message>
        <source>11x11x4 Łatwy</source>
        <translation>11x11x4 Легкий</translation>
    </message>
    <message>
        <source>15x15x4 Miły</source>
        <translation>15x15x4 Приємний</translation>
    </message>
    <message>
        <source>11x11x5 Kom</source>
        <translation>11x11x5 Хитрий</translation>
    </message>
    <message>
        <source>17x17x5 Ekspert</source>
        <translation>17x17x5 Експерт</translation>
    </message>
    <message>
        <source>23x23x5 Maniak</source>
        <translation>23x23x5 Маніяк</translation>
    </message>
    <message>
        <source>30x30x6 Ja pier...!</source>
        <translation>30x30x6 Ох ти ж б...!</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Tak</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>Ні</translation>
    </message>
</context>
<context>
    <name>TFormAnalysis</name>
    <message>
        <source>Podpowiedź</source>
        <translation>Підказка</translation>
    </message>
    <message>
        <source>Analiza</source>
        <translation>Аналіз</translation>
    </message>
    <message>
        <source>Wynik: %1</source>
        <translation>Очки: %1</translation>
    </message>
    <message>
        <source>Par: –</source>
        <translation>Пар: –</translation>
    </message>
    <message>
        <source>Par: liczę… %1%</source>
        <translation>Пар: обчислення… %1%</translation>
    </message>
    <message>
        <source>Par osiągnięty!</source>
        <translation>Пар досягнуто!</translation>
    </message>
    <message>
        <source>Do paru zabrakło %1 pkt.</source>
        <translation>До пару забракло %1 оч.</translation>
    </message>
    <message numerus="yes">
        <source>Par: %1 (%2 s, %n rdzeni)</source>
        <translation>
            <numerusform>Пар: %1 (%2 с, %n ядро)</numerusform>
            <numerusform>Пар: %1 (%2 с, %n ядра)</numerusform>
            <numerusform>Пар: %1 (%2 с, %n ядер)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormHighScore</name>
    <message>
        <source>Rekordy</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>Układ planszy:</source>
        <translation>Тип поля:</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Punkty</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Ruchy</source>
        <translation>Ходи</translation>
    </message>
    <message>
        <source>Kombo</source>
        <translation>Комбо</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Бонус</translation>
    </message>
    <message>
        <source>Rozegrane gry: %1</source>
        <translation>Зіграно ігор: %1</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Start</source>
        <translation>Почати</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <translation>Скасувати хід</translation>
    </message>
    <message>
        <source>Kolorki</source>
        <translation>Барви</translation>
    </message>
    <message>
        <source>Wyniki</source>
        <translation>Табло</translation>
    </message>
    <message>
        <source>Szerokość:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Wysokość:</source>
        <translation>Висота:</translation>
    </message>
    <message>
        <source>Kolorów:</source>
        <translation>Кольорів:</translation>
    </message>
    <message>
        <source>Układ planszy:</source>
        <translation>Тип поля:</translation>
    </message>
    <message>
        <source>Liczba ruchów</source>
        <translation>Кількість ходів</translation>
    </message>
    <message>
        <source>Punkty za ruch</source>
        <translation>Очки за хід</translation>
    </message>
    <message>
        <source>Najlepszy ruch</source>
        <translation>Кращий хід</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Statystyki</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Rekordy</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>Symbole na kulach</source>
        <translation>Символи на кульках</translation>
    </message>
    <message>
        <source>Gra klawiaturą</source>
        <translation>Гра з клавіатури</translation>
    </message>
    <message>
        <source>Analiza</source>
        <translation>Аналіз</translation>
    </message>
    <message>
        <source>Uwaga!</source>
        <translation>Увага!</translation>
    </message>
    <message>
        <source>Czy chcesz rozpocząć nową grę?</source>
        <translation>Бажаєте почати нову гру?</translation>
    </message>
    <message>
        <source>KONIEC</source>
        <translation>КІНЕЦЬ</translation>
    </message>
</context>
<context>
    <name>TFormStats</name>
    <message>
        <source>Statystyki</source>
        <translation>Статистика</translation>
    </message>
</context>
</TS>
