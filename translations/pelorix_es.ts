<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pl">
<context>
    <name>BoardWords</name>
    <message>
        <source>niebieski</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>zielony</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>czerwony</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>pomarańczowy</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>fioletowy</source>
        <translation>morado</translation>
    </message>
    <message>
        <source>turkusowy</source>
        <translation>turquesa</translation>
    </message>
    <message>
        <source>zielony z kółkiem</source>
        <translation>verde con anillo</translation>
    </message>
    <message>
        <source>czerwony z krzyżykiem</source>
        <translation>rojo con cruz</translation>
    </message>
    <message>
        <source>pomarańczowy z kropką</source>
        <translation>naranja con lunar</translation>
    </message>
    <message>
        <source>fioletowy z trójkątem</source>
        <translation>morado con triángulo</translation>
    </message>
    <message>
        <source>turkusowy z plusem</source>
        <translation>turquesa con signo más</translation>
    </message>
    <message>
        <source>Plansza</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>puste pole</source>
        <translation>casilla vacía</translation>
    </message>
    <message>
        <source>%1, pojedyncza kula</source>
        <translation>%1, bola aislada</translation>
    </message>
    <message numerus="yes">
        <source>%1, grupa %2, %n punktów</source>
        <translation>
            <numerusform>%1, grupo de %2, %n punto</numerusform>
            <numerusform>%1, grupo de %2, %n puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>kolumna %1, wiersz %2</source>
        <translation>columna %1, fila %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Pozycja wskaźnika</source>
        <translation>Posición del puntero</translation>
    </message>
    <message numerus="yes">
        <source>Usunięto %n kul, kolor %1.</source>
        <translation>
            <numerusform>%n bola eliminada, color %1.</numerusform>
            <numerusform>%n bolas eliminadas, color %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n punktów.</source>
        <translation>
            <numerusform>%n punto.</numerusform>
            <numerusform>%n puntos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wynik %1.</source>
        <translation>Puntuación %1.</translation>
    </message>
    <message numerus="yes">
        <source>Zostało %n kul.</source>
        <translation>
            <numerusform>Queda %n bola.</numerusform>
            <numerusform>Quedan %n bolas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cofnięto ruch. Wynik %1.</source>
        <translation>Jugada deshecha. Puntuación %1.</translation>
    </message>
    <message>
        <source>Pod kursorem: %1.</source>
        <translation>Bajo el cursor: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Nowa gra: %1 na %2, %n kolorów.</source>
        <translation>
            <numerusform>Nueva partida: %1 por %2, %n color.</numerusform>
            <numerusform>Nueva partida: %1 por %2, %n colores.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Pokaż tę pomoc.</source>
        <translation>Mostrar esta ayuda.</translation>
    </message>
    <message>
        <source>Pokaż wersję programu.</source>
        <translation>Mostrar la versión del programa.</translation>
    </message>
    <message>
        <source>plik</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>Trzymaj wyniki w &lt;plik&gt; zamiast w zwykłym miejscu.</source>
        <translation>Guardar los resultados en &lt;archivo&gt; en lugar del sitio habitual.</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Rozdawaj plansze generatora o ziarnie &lt;n&gt; (od 0 do 4294967295) zamiast ziarna wziętego z zegara.</source>
        <translation>Repartir los tableros del generador con la semilla &lt;n&gt; (de 0 a 4294967295) en lugar de una semilla tomada del reloj.</translation>
    </message>
    <message>
        <source>Użycie: %1 [opcje]</source>
        <translation>Uso: %1 [opciones]</translation>
    </message>
    <message>
        <source>Pelorix: usuwaj grupy stykających się kul jednego koloru.</source>
        <translation>Pelorix: elimine grupos de bolas de un mismo color que se tocan.</translation>
    </message>
    <message>
        <source>Opcje:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Nieznana opcja &apos;%1&apos;.</source>
        <translation>Opción desconocida &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Brak wartości po &apos;%1&apos;.</source>
        <translation>Falta un valor después de &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Opcja &apos;%1&apos; nie przyjmuje wartości.</source>
        <translation>La opción &apos;%1&apos; no admite ningún valor.</translation>
    </message>
    <message>
        <source>Nieoczekiwany argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--settings wymaga nazwy pliku.</source>
        <translation>--settings necesita un nombre de archivo.</translation>
    </message>
    <message>
        <source>Zła wartość --seed: &apos;%1&apos;; oczekiwana liczba całkowita od 0 do 4294967295.</source>
        <translation>Valor incorrecto para --seed: &apos;%1&apos;; se esperaba un número entero de 0 a 4294967295.</translation>
    </message>
    <message>
        <source>Spróbuj &apos;pelorix --help&apos;.</source>
        <translation>Pruebe &apos;pelorix --help&apos;.</translation>
    </message>
    <message>
        <source>kod</source>
        <translation>código</translation>
    </message>
    <message>
        <source>Graj tym razem w języku &lt;kod&gt;, jednym z: %1. Bez tej opcji gra mówi pierwszym z języków pulpitu, który zna, a gdy nie zna żadnego, po angielsku.</source>
        <translation>Jugar esta vez en el idioma &lt;código&gt;, uno de estos: %1. Sin esta opción, el juego habla el primero de los idiomas del escritorio que conoce, e inglés si no conoce ninguno.</translation>
    </message>
    <message>
        <source>Zła wartość --lang: &apos;%1&apos;; oczekiwany jeden z kodów: %2.</source>
        <translation>Valor incorrecto para --lang: &apos;%1&apos;; se esperaba uno de estos códigos: %2.</translation>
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
        <translation>Nuevo récord</translation>
    </message>
    <message>
        <source>GRATULACJE!<byte value="xd"/>
Ustanowiono nowy rekord: %1<byte value="xd"/>
Dotychczasowy rekord to: %2</source>
        <translation>¡ENHORABUENA!<byte value="xd"/>
Ha establecido un nuevo récord: %1<byte value="xd"/>
El récord anterior era: %2</translation>
    </message>
    <message>
        <source>Najlepszy ruch</source>
        <translation>Mejor jugada</translation>
    </message>
    <message>
        <source>GRATULACJE!<byte value="xd"/>
Najalepszy ruch: %1<byte value="xd"/>
Pobity rekord to: %2</source>
        <translation>¡ENHORABUENA!<byte value="xd"/>
Mejor jugada: %1<byte value="xd"/>
El récord superado era: %2</translation>
    </message>
</context>
<context>
    <name>LevelPresets</name>
    <message>
        <source>5x5x3 Bobo</source>
        <translation>5x5x3 Bebé</translation>
    </message>
    <message>
        <source>9x9x3 Nuda</source>
        <translation>9x9x3 Aburrido</translation>
    </message>
    <message>
        <source>25x25x3 Relax</source>
        <translation>25x25x3 Relax</translation>
    </message>
    <message>
        <source>11x11x4 Łatwy</source>
        <translation>11x11x4 Fácil</translation>
    </message>
    <message>
        <source>15x15x4 Miły</source>
        <translation>15x15x4 Agradable</translation>
    </message>
    <message>
        <source>11x11x5 Kom</source>
        <translation>11x11x5 Peliagudo</translation>
    </message>
    <message>
        <source>17x17x5 Ekspert</source>
        <translation>17x17x5 Experto</translation>
    </message>
    <message>
        <source>23x23x5 Maniak</source>
        <translation>23x23x5 Maníaco</translation>
    </message>
    <message>
        <source>30x30x6 Ja pier...!</source>
        <translation>30x30x6 ¡Mier...!</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Tak</source>
        <translation>Sí</translation>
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
        <translation>Pista</translation>
    </message>
    <message>
        <source>Analiza</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Wynik: %1</source>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source>Par: –</source>
        <translation>Par: –</translation>
    </message>
    <message>
        <source>Par: liczę… %1%</source>
        <translation>Par: calculando… %1%</translation>
    </message>
    <message>
        <source>Par osiągnięty!</source>
        <translation>¡Par alcanzado!</translation>
    </message>
    <message>
        <source>Do paru zabrakło %1 pkt.</source>
        <translation>A %1 puntos del par.</translation>
    </message>
    <message numerus="yes">
        <source>Par: %1 (%2 s, %n rdzeni)</source>
        <translation>
            <numerusform>Par: %1 (%2 s, %n núcleo)</numerusform>
            <numerusform>Par: %1 (%2 s, %n núcleos)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormHighScore</name>
    <message>
        <source>Rekordy</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Układ planszy:</source>
        <translation>Tablero:</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Punkty</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Ruchy</source>
        <translation>Jugadas</translation>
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
        <translation>Partidas jugadas: %1</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Kolorki</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Wyniki</source>
        <translation>Récord</translation>
    </message>
    <message>
        <source>Szerokość:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Wysokość:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Kolorów:</source>
        <translation>Colores:</translation>
    </message>
    <message>
        <source>Układ planszy:</source>
        <translation>Tablero:</translation>
    </message>
    <message>
        <source>Liczba ruchów</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>Punkty za ruch</source>
        <translation>Puntos jugada</translation>
    </message>
    <message>
        <source>Najlepszy ruch</source>
        <translation>Mejor jugada</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Statystyki</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Rekordy</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Symbole na kulach</source>
        <translation>Símbolos en las bolas</translation>
    </message>
    <message>
        <source>Gra klawiaturą</source>
        <translation>Jugar con el teclado</translation>
    </message>
    <message>
        <source>Analiza</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Uwaga!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Czy chcesz rozpocząć nową grę?</source>
        <translation>¿Quiere empezar una partida nueva?</translation>
    </message>
    <message>
        <source>KONIEC</source>
        <translation>FIN</translation>
    </message>
</context>
<context>
    <name>TFormStats</name>
    <message>
        <source>Statystyki</source>
        <translation>Estadísticas</translation>
    </message>
</context>
</TS>
