<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="pl">
<context>
    <name>BoardWords</name>
    <message>
        <source>niebieski</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>zielony</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>czerwony</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>pomarańczowy</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>fioletowy</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>turkusowy</source>
        <translation>青绿色</translation>
    </message>
    <message>
        <source>zielony z kółkiem</source>
        <translation>带圆圈的绿色</translation>
    </message>
    <message>
        <source>czerwony z krzyżykiem</source>
        <translation>带叉号的红色</translation>
    </message>
    <message>
        <source>pomarańczowy z kropką</source>
        <translation>带圆点的橙色</translation>
    </message>
    <message>
        <source>fioletowy z trójkątem</source>
        <translation>带三角的紫色</translation>
    </message>
    <message>
        <source>turkusowy z plusem</source>
        <translation>带加号的青绿色</translation>
    </message>
    <message>
        <source>Plansza</source>
        <translation>棋盘</translation>
    </message>
    <message>
        <source>puste pole</source>
        <translation>空位</translation>
    </message>
    <message>
        <source>%1, pojedyncza kula</source>
        <translation>%1，单个球</translation>
    </message>
    <message numerus="yes">
        <source>%1, grupa %2, %n punktów</source>
        <translation>
            <numerusform>%1，一组 %2 个，%n 分</numerusform>
        </translation>
    </message>
    <message>
        <source>kolumna %1, wiersz %2</source>
        <translation>第 %1 列，第 %2 行</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Pozycja wskaźnika</source>
        <translation>指针位置</translation>
    </message>
    <message numerus="yes">
        <source>Usunięto %n kul, kolor %1.</source>
        <translation>
            <numerusform>消除了 %n 个%1球。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n punktów.</source>
        <translation>
            <numerusform>%n 分。</numerusform>
        </translation>
    </message>
    <message>
        <source>Wynik %1.</source>
        <translation>得分 %1。</translation>
    </message>
    <message numerus="yes">
        <source>Zostało %n kul.</source>
        <translation>
            <numerusform>剩余 %n 个球。</numerusform>
        </translation>
    </message>
    <message>
        <source>Cofnięto ruch. Wynik %1.</source>
        <translation>已撤销一步。得分 %1。</translation>
    </message>
    <message>
        <source>Pod kursorem: %1.</source>
        <translation>光标处：%1。</translation>
    </message>
    <message numerus="yes">
        <source>Nowa gra: %1 na %2, %n kolorów.</source>
        <translation>
            <numerusform>新游戏：%1 × %2，%n 种颜色。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Pokaż tę pomoc.</source>
        <translation>显示此帮助。</translation>
    </message>
    <message>
        <source>Pokaż wersję programu.</source>
        <translation>显示程序版本。</translation>
    </message>
    <message>
        <source>plik</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Trzymaj wyniki w &lt;plik&gt; zamiast w zwykłym miejscu.</source>
        <translation>将成绩保存到 &lt;文件&gt; 中，而不是默认位置。</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Rozdawaj plansze generatora o ziarnie &lt;n&gt; (od 0 do 4294967295) zamiast ziarna wziętego z zegara.</source>
        <translation>使用种子为 &lt;n&gt;（0 到 4294967295）的生成器生成棋盘，而不使用取自时钟的种子。</translation>
    </message>
    <message>
        <source>Użycie: %1 [opcje]</source>
        <translation>用法：%1 [选项]</translation>
    </message>
    <message>
        <source>Pelorix: usuwaj grupy stykających się kul jednego koloru.</source>
        <translation>Pelorix：消除相连的同色球组。</translation>
    </message>
    <message>
        <source>Opcje:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Nieznana opcja &apos;%1&apos;.</source>
        <translation>未知选项 &apos;%1&apos;。</translation>
    </message>
    <message>
        <source>Brak wartości po &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; 后缺少值。</translation>
    </message>
    <message>
        <source>Opcja &apos;%1&apos; nie przyjmuje wartości.</source>
        <translation>选项 &apos;%1&apos; 不接受值。</translation>
    </message>
    <message>
        <source>Nieoczekiwany argument &apos;%1&apos;.</source>
        <translation>意外的参数 &apos;%1&apos;。</translation>
    </message>
    <message>
        <source>--settings wymaga nazwy pliku.</source>
        <translation>--settings 需要一个文件名。</translation>
    </message>
    <message>
        <source>Zła wartość --seed: &apos;%1&apos;; oczekiwana liczba całkowita od 0 do 4294967295.</source>
        <translation>--seed 的值 &apos;%1&apos; 无效；应为 0 到 4294967295 之间的整数。</translation>
    </message>
    <message>
        <source>Spróbuj &apos;pelorix --help&apos;.</source>
        <translation>请尝试 &apos;pelorix --help&apos;。</translation>
    </message>
    <message>
        <source>kod</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>Graj tym razem w języku &lt;kod&gt;, jednym z: %1. Bez tej opcji gra mówi pierwszym z języków pulpitu, który zna, a gdy nie zna żadnego, po angielsku.</source>
        <translation>本次使用语言 &lt;代码&gt; 进行游戏，可选：%1。不使用此选项时，游戏使用桌面语言中它支持的第一种；如果都不支持，则使用英语。</translation>
    </message>
    <message>
        <source>Zła wartość --lang: &apos;%1&apos;; oczekiwany jeden z kodów: %2.</source>
        <translation>--lang 的值 &apos;%1&apos; 无效；应为以下代码之一：%2。</translation>
    </message>
</context>
<context>
    <name>GameEndReport</name>
    <message>
        <source>Bonus</source>
        <translation>奖励分</translation>
    </message>
    <message>
        <source>Bonus: %1</source>
        <translation>奖励分：%1</translation>
    </message>
    <message>
        <source>Nowy rekord</source>
        <translation>新纪录</translation>
    </message>
    <message>
        <source>GRATULACJE!<byte value="xd"/>
Ustanowiono nowy rekord: %1<byte value="xd"/>
Dotychczasowy rekord to: %2</source>
        <translation>恭喜！<byte value="xd"/>
创造了新纪录：%1<byte value="xd"/>
此前的纪录：%2</translation>
    </message>
    <message>
        <source>Najlepszy ruch</source>
        <translation>最佳一步</translation>
    </message>
    <message>
        <source>GRATULACJE!<byte value="xd"/>
Najalepszy ruch: %1<byte value="xd"/>
Pobity rekord to: %2</source>
        <translation>恭喜！<byte value="xd"/>
最佳一步：%1<byte value="xd"/>
被打破的纪录：%2</translation>
    </message>
</context>
<context>
    <name>LevelPresets</name>
    <message>
        <source>5x5x3 Bobo</source>
        <translation>5x5x3 宝宝</translation>
    </message>
    <message>
        <source>9x9x3 Nuda</source>
        <translation>9x9x3 无聊</translation>
    </message>
    <message>
        <source>25x25x3 Relax</source>
        <translation>25x25x3 放松</translation>
    </message>
    <message>
        <source>11x11x4 Łatwy</source>
        <translation>11x11x4 简单</translation>
    </message>
    <message>
        <source>15x15x4 Miły</source>
        <translation>15x15x4 愉快</translation>
    </message>
    <message>
        <source>11x11x5 Kom</source>
        <translation>11x11x5 刁钻</translation>
    </message>
    <message>
        <source>17x17x5 Ekspert</source>
        <translation>17x17x5 专家</translation>
    </message>
    <message>
        <source>23x23x5 Maniak</source>
        <translation>23x23x5 狂人</translation>
    </message>
    <message>
        <source>30x30x6 Ja pier...!</source>
        <translation>30x30x6 我靠…!</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Tak</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>TFormAnalysis</name>
    <message>
        <source>Podpowiedź</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Analiza</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Wynik: %1</source>
        <translation>得分：%1</translation>
    </message>
    <message>
        <source>Par: –</source>
        <translation>标准分：–</translation>
    </message>
    <message>
        <source>Par: liczę… %1%</source>
        <translation>标准分：计算中… %1%</translation>
    </message>
    <message>
        <source>Par osiągnięty!</source>
        <translation>达到标准分！</translation>
    </message>
    <message>
        <source>Do paru zabrakło %1 pkt.</source>
        <translation>距标准分差 %1 分。</translation>
    </message>
    <message numerus="yes">
        <source>Par: %1 (%2 s, %n rdzeni)</source>
        <translation>
            <numerusform>标准分：%1（%2 秒，%n 核）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormHighScore</name>
    <message>
        <source>Rekordy</source>
        <translation>纪录</translation>
    </message>
    <message>
        <source>Układ planszy:</source>
        <translation>棋盘布局：</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Punkty</source>
        <translation>分数</translation>
    </message>
    <message>
        <source>Ruchy</source>
        <translation>步数</translation>
    </message>
    <message>
        <source>Kombo</source>
        <translation>连击</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>奖励分</translation>
    </message>
    <message>
        <source>Rozegrane gry: %1</source>
        <translation>已玩局数：%1</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Kolorki</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Wyniki</source>
        <translation>成绩</translation>
    </message>
    <message>
        <source>Szerokość:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Wysokość:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Kolorów:</source>
        <translation>颜色数：</translation>
    </message>
    <message>
        <source>Układ planszy:</source>
        <translation>棋盘布局：</translation>
    </message>
    <message>
        <source>Liczba ruchów</source>
        <translation>步数</translation>
    </message>
    <message>
        <source>Punkty za ruch</source>
        <translation>本步得分</translation>
    </message>
    <message>
        <source>Najlepszy ruch</source>
        <translation>最佳一步</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Statystyki</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Rekordy</source>
        <translation>纪录</translation>
    </message>
    <message>
        <source>Symbole na kulach</source>
        <translation>在球上显示符号</translation>
    </message>
    <message>
        <source>Gra klawiaturą</source>
        <translation>键盘操作</translation>
    </message>
    <message>
        <source>Analiza</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Uwaga!</source>
        <translation>注意！</translation>
    </message>
    <message>
        <source>Czy chcesz rozpocząć nową grę?</source>
        <translation>要开始新游戏吗？</translation>
    </message>
    <message>
        <source>KONIEC</source>
        <translation>游戏结束</translation>
    </message>
</context>
<context>
    <name>TFormStats</name>
    <message>
        <source>Statystyki</source>
        <translation>统计</translation>
    </message>
</context>
</TS>
