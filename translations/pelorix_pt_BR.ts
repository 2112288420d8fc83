<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="pl">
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
        <translation>vermelho</translation>
    </message>
    <message>
        <source>pomarańczowy</source>
        <translation>laranja</translation>
    </message>
    <message>
        <source>fioletowy</source>
        <translation>roxo</translation>
    </message>
    <message>
        <source>turkusowy</source>
        <translation>turquesa</translation>
    </message>
    <message>
        <source>zielony z kółkiem</source>
        <translation>verde com anel</translation>
    </message>
    <message>
        <source>czerwony z krzyżykiem</source>
        <translation>vermelho com cruz</translation>
    </message>
    <message>
        <source>pomarańczowy z kropką</source>
        <translation>laranja com pinta</translation>
    </message>
    <message>
        <source>fioletowy z trójkątem</source>
        <translation>roxo com triângulo</translation>
    </message>
    <message>
        <source>turkusowy z plusem</source>
        <translation>turquesa com sinal de mais</translation>
    </message>
    <message>
        <source>Plansza</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>puste pole</source>
        <translation>casa vazia</translation>
    </message>
    <message>
        <source>%1, pojedyncza kula</source>
        <translation>%1, bola isolada</translation>
    </message>
    <message numerus="yes">
        <source>%1, grupa %2, %n punktów</source>
        <translation>
            <numerusform>%1, grupo de %2, %n ponto</numerusform>
            <numerusform>%1, grupo de %2, %n pontos</numerusform>
        </translation>
    </message>
    <message>
        <source>kolumna %1, wiersz %2</source>
        <translation>coluna %1, linha %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Pozycja wskaźnika</source>
        <translation>Posição do ponteiro</translation>
    </message>
    <message numerus="yes">
        <source>Usunięto %n kul, kolor %1.</source>
        <translation>
            <numerusform>Grupo %1 de %n bola removido.</numerusform>
            <numerusform>Grupo %1 de %n bolas removido.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n punktów.</source>
        <translation>
            <numerusform>%n ponto.</numerusform>
            <numerusform>%n pontos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wynik %1.</source>
        <translation>Pontuação %1.</translation>
    </message>
    <message numerus="yes">
        <source>Zostało %n kul.</source>
        <translation>
            <numerusform>Resta %n bola.</numerusform>
            <numerusform>Restam %n bolas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cofnięto ruch. Wynik %1.</source>
        <translation>Jogada desfeita. Pontuação %1.</translation>
    </message>
    <message>
        <source>Pod kursorem: %1.</source>
        <translation>Sob o cursor: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Nowa gra: %1 na %2, %n kolorów.</source>
        <translation>
            <numerusform>Novo jogo: %1 por %2, %n cor.</numerusform>
            <numerusform>Novo jogo: %1 por %2, %n cores.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Pokaż tę pomoc.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>Pokaż wersję programu.</source>
        <translation>Mostra a versão do programa.</translation>
    </message>
    <message>
        <source>plik</source>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>Trzymaj wyniki w &lt;plik&gt; zamiast w zwykłym miejscu.</source>
        <translation>Guarda os resultados em &lt;arquivo&gt; em vez do local habitual.</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Rozdawaj plansze generatora o ziarnie &lt;n&gt; (od 0 do 4294967295) zamiast ziarna wziętego z zegara.</source>
        <translation>Gera os tabuleiros a partir da semente &lt;n&gt; do gerador (de 0 a 4294967295), em vez de uma semente tirada do relógio.</translation>
    </message>
    <message>
        <source>Użycie: %1 [opcje]</source>
        <translation>Uso: %1 [opções]</translation>
    </message>
    <message>
        <source>Pelorix: usuwaj grupy stykających się kul jednego koloru.</source>
        <translation>Pelorix: remova grupos de bolas da mesma cor que se tocam.</translation>
    </message>
    <message>
        <source>Opcje:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Nieznana opcja &apos;%1&apos;.</source>
        <translation>Opção desconhecida &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Brak wartości po &apos;%1&apos;.</source>
        <translation>Falta um valor depois de &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Opcja &apos;%1&apos; nie przyjmuje wartości.</source>
        <translation>A opção &apos;%1&apos; não aceita valor.</translation>
    </message>
    <message>
        <source>Nieoczekiwany argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--settings wymaga nazwy pliku.</source>
        <translation>--settings precisa do nome de um arquivo.</translation>
    </message>
    <message>
        <source>Zła wartość --seed: &apos;%1&apos;; oczekiwana liczba całkowita od 0 do 4294967295.</source>
        <translation>Valor inválido para --seed: &apos;%1&apos;; esperava-se um número inteiro de 0 a 4294967295.</translation>
    </message>
    <message>
        <source>Spróbuj &apos;pelorix --help&apos;.</source>
        <translation>Tente &apos;pelorix --help&apos;.</translation>
    </message>
    <message>
        <source>kod</source>
        <translation>código</translation>
    </message>
    <message>
        <source>Graj tym razem w języku &lt;kod&gt;, jednym z: %1. Bez tej opcji gra mówi pierwszym z języków pulpitu, który zna, a gdy nie zna żadnego, po angielsku.</source>
        <translation>Usa desta vez o idioma &lt;código&gt;, um destes: %1. Sem esta opção, o jogo fala o primeiro idioma da área de trabalho que conhece e, se não conhecer nenhum, inglês.</translation>
    </message>
    <message>
        <source>Zła wartość --lang: &apos;%1&apos;; oczekiwany jeden z kodów: %2.</source>
        <translation>Valor inválido para --lang: &apos;%1&apos;; esperava-se um destes códigos: %2.</translation>
    </message>
</context>
<context>
    <name>GameEndReport</name>
    <message>
        <source>Bonus</source>
        <translation>Bônus</translation>
    </message>
    <message>
        <source>Bonus: %1</source>
        <translation>Bônus: %1</translation>
    </message>
    <message>
        <source>Nowy rekord</source>
        <translation>Novo recorde</translation>
    </message>
    <message>
        <source>GRATULACJE!<byte value="xd"/>
Ustanowiono nowy rekord: %1<byte value="xd"/>
Dotychczasowy rekord to: %2</source>
        <translation>PARABÉNS!<byte value="xd"/>
Você estabeleceu um novo recorde: %1<byte value="xd"/>
O recorde anterior era: %2</translation>
    </message>
    <message>
        <source>Najlepszy ruch</source>
        <translation>Melhor jogada</translation>
    </message>
    <message>
        <source>GRATULACJE!<byte value="xd"/>
Najalepszy ruch: %1<byte value="xd"/>
Pobity rekord to: %2</source>
        <translation>PARABÉNS!<byte value="xd"/>
Melhor jogada: %1<byte value="xd"/>
O recorde superado era: %2</translation>
    </message>
</context>
<context>
    <name>LevelPresets</name>
    <message>
        <source>5x5x3 Bobo</source>
        <translation>5x5x3 Bebê</translation>
    </message>
    <message>
        <source>9x9x3 Nuda</source>
        <translation>9x9x3 Tédio</translation>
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
        <translation>15x15x4 Agradável</translation>
    </message>
    <message>
        <source>11x11x5 Kom</source>
        <translation>11x11x5 Traiçoeiro</translation>
    </message>
    <message>
        <source>17x17x5 Ekspert</source>
        <translation>17x17x5 Especialista</translation>
    </message>
    <message>
        <source>23x23x5 Maniak</source>
        <translation>23x23x5 Maníaco</translation>
    </message>
    <message>
        <source>30x30x6 Ja pier...!</source>
        <translation>30x30x6 Mer...!</translation>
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
        <translation>Sim</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>TFormAnalysis</name>
    <message>
        <source>Podpowiedź</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Analiza</source>
        <translation>Análise</translation>
    </message>
    <message>
        <source>Wynik: %1</source>
        <translation>Pontuação: %1</translation>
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
        <translation>Par alcançado!</translation>
    </message>
    <message>
        <source>Do paru zabrakło %1 pkt.</source>
        <translation>%1 pontos aquém do par.</translation>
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
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Układ planszy:</source>
        <translation>Tipo de tabuleiro:</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Punkty</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Ruchy</source>
        <translation>Jogadas</translation>
    </message>
    <message>
        <source>Kombo</source>
        <translation>Combo</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bônus</translation>
    </message>
    <message>
        <source>Rozegrane gry: %1</source>
        <translation>Partidas jogadas: %1</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Kolorki</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Wyniki</source>
        <translation>Placar</translation>
    </message>
    <message>
        <source>Szerokość:</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>Wysokość:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Kolorów:</source>
        <translation>Cores:</translation>
    </message>
    <message>
        <source>Układ planszy:</source>
        <translation>Tipo de tabuleiro:</translation>
    </message>
    <message>
        <source>Liczba ruchów</source>
        <translation>Nº de jogadas</translation>
    </message>
    <message>
        <source>Punkty za ruch</source>
        <translation>Vale a jogada</translation>
    </message>
    <message>
        <source>Najlepszy ruch</source>
        <translation>Melhor jogada</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Statystyki</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Rekordy</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Symbole na kulach</source>
        <translation>Símbolos nas bolas</translation>
    </message>
    <message>
        <source>Gra klawiaturą</source>
        <translation>Jogar com o teclado</translation>
    </message>
    <message>
        <source>Analiza</source>
        <translation>Análise</translation>
    </message>
    <message>
        <source>Uwaga!</source>
        <translation>Atenção!</translation>
    </message>
    <message>
        <source>Czy chcesz rozpocząć nową grę?</source>
        <translation>Deseja começar um novo jogo?</translation>
    </message>
    <message>
        <source>KONIEC</source>
        <translation>FIM</translation>
    </message>
</context>
<context>
    <name>TFormStats</name>
    <message>
        <source>Statystyki</source>
        <translation>Estatísticas</translation>
    </message>
</context>
</TS>
