<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="pl">
<context>
    <name>BoardWords</name>
    <message>
        <source>niebieski</source>
        <translation>青</translation>
    </message>
    <message>
        <source>zielony</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>czerwony</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>pomarańczowy</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>fioletowy</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>turkusowy</source>
        <translation>ターコイズ</translation>
    </message>
    <message>
        <source>zielony z kółkiem</source>
        <translation>丸印の緑</translation>
    </message>
    <message>
        <source>czerwony z krzyżykiem</source>
        <translation>バツ印の赤</translation>
    </message>
    <message>
        <source>pomarańczowy z kropką</source>
        <translation>点付きのオレンジ</translation>
    </message>
    <message>
        <source>fioletowy z trójkątem</source>
        <translation>三角印の紫</translation>
    </message>
    <message>
        <source>turkusowy z plusem</source>
        <translation>プラス印のターコイズ</translation>
    </message>
    <message>
        <source>Plansza</source>
        <translation>盤面</translation>
    </message>
    <message>
        <source>puste pole</source>
        <translation>空きマス</translation>
    </message>
    <message>
        <source>%1, pojedyncza kula</source>
        <translation>%1、単独のボール</translation>
    </message>
    <message numerus="yes">
        <source>%1, grupa %2, %n punktów</source>
        <translation>
            <numerusform>%1、%2個のグループ、%n点</numerusform>
        </translation>
    </message>
    <message>
        <source>kolumna %1, wiersz %2</source>
        <translation>%1列目、%2行目</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Pozycja wskaźnika</source>
        <translation>ポインターの位置</translation>
    </message>
    <message numerus="yes">
        <source>Usunięto %n kul, kolor %1.</source>
        <translation>
            <numerusform>%1のボールを%n個消しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n punktów.</source>
        <translation>
            <numerusform>%n点。</numerusform>
        </translation>
    </message>
    <message>
        <source>Wynik %1.</source>
        <translation>スコア %1。</translation>
    </message>
    <message numerus="yes">
        <source>Zostało %n kul.</source>
        <translation>
            <numerusform>残り%n個。</numerusform>
        </translation>
    </message>
    <message>
        <source>Cofnięto ruch. Wynik %1.</source>
        <translation>一手戻しました。スコア %1。</translation>
    </message>
    <message>
        <source>Pod kursorem: %1.</source>
        <translation>カーソルの下: %1。</translation>
    </message>
    <message numerus="yes">
        <source>Nowa gra: %1 na %2, %n kolorów.</source>
        <translation>
            <numerusform>新しいゲーム: 横%1×縦%2、%n色。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Pokaż tę pomoc.</source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message>
        <source>Pokaż wersję programu.</source>
        <translation>プログラムのバージョンを表示します。</translation>
    </message>
    <message>
        <source>plik</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Trzymaj wyniki w &lt;plik&gt; zamiast w zwykłym miejscu.</source>
        <translation>成績を通常の場所ではなく &lt;ファイル&gt; に保存します。</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Rozdawaj plansze generatora o ziarnie &lt;n&gt; (od 0 do 4294967295) zamiast ziarna wziętego z zegara.</source>
        <translation>時計から得たシード値の代わりに、乱数生成器のシード値 &lt;n&gt;（0 から 4294967295 まで）で盤面を配ります。</translation>
    </message>
    <message>
        <source>Użycie: %1 [opcje]</source>
        <translation>使い方: %1 [オプション]</translation>
    </message>
    <message>
        <source>Pelorix: usuwaj grupy stykających się kul jednego koloru.</source>
        <translation>Pelorix: 隣り合う同じ色のボールのグループを消していくゲームです。</translation>
    </message>
    <message>
        <source>Opcje:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Nieznana opcja &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; は不明なオプションです。</translation>
    </message>
    <message>
        <source>Brak wartości po &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; の後に値がありません。</translation>
    </message>
    <message>
        <source>Opcja &apos;%1&apos; nie przyjmuje wartości.</source>
        <translation>オプション &apos;%1&apos; は値を取りません。</translation>
    </message>
    <message>
        <source>Nieoczekiwany argument &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; は予期しない引数です。</translation>
    </message>
    <message>
        <source>--settings wymaga nazwy pliku.</source>
        <translation>--settings にはファイル名が必要です。</translation>
    </message>
    <message>
        <source>Zła wartość --seed: &apos;%1&apos;; oczekiwana liczba całkowita od 0 do 4294967295.</source>
        <translation>--seed の値 &apos;%1&apos; が正しくありません。0 から 4294967295 までの整数を指定してください。</translation>
    </message>
    <message>
        <source>Spróbuj &apos;pelorix --help&apos;.</source>
        <translation>&apos;pelorix --help&apos; を実行してみてください。</translation>
    </message>
    <message>
        <source>kod</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>Graj tym razem w języku &lt;kod&gt;, jednym z: %1. Bez tej opcji gra mówi pierwszym z języków pulpitu, który zna, a gdy nie zna żadnego, po angielsku.</source>
        <translation>今回は言語 &lt;コード&gt; でプレイします（%1 のいずれか）。このオプションがなければ、デスクトップの言語のうちゲームが対応している最初の言語を使い、どれにも対応していなければ英語を使います。</translation>
    </message>
    <message>
        <source>Zła wartość --lang: &apos;%1&apos;; oczekiwany jeden z kodów: %2.</source>
        <translation>--lang の値 &apos;%1&apos; が正しくありません。次のいずれかのコードを指定してください: %2。</translation>
    </message>
</context>
<context>
    <name>GameEndReport</name>
    <message>
        <source>Bonus</source>
        <translation>ボーナス</translation>
    </message>
    <message>
        <source>Bonus: %1</source>
        <translation>ボーナス: %1</translation>
    </message>
    <message>
        <source>Nowy rekord</source>
        <translation>新記録</translation>
    </message>
    <message>
        <source>GRATULACJE!<byte value="xd"/>
Ustanowiono nowy rekord: %1<byte value="xd"/>
Dotychczasowy rekord to: %2</source>
        <translation>おめでとうございます！<byte value="xd"/>
新記録を達成しました: %1<byte value="xd"/>
これまでの記録: %2</translation>
    </message>
    <message>
        <source>Najlepszy ruch</source>
        <translation>最高の一手</translation>
    </message>
    <message>
        <source>GRATULACJE!<byte value="xd"/>
Najalepszy ruch: %1<byte value="xd"/>
Pobity rekord to: %2</source>
        <translation>おめでとうございます！<byte value="xd"/>
最高の一手: %1<byte value="xd"/>
破った記録: %2</translation>
    </message>
</context>
<context>
    <name>LevelPresets</name>
    <message>
        <source>5x5x3 Bobo</source>
        <translation>5x5x3 ベビー</translation>
    </message>
    <message>
        <source>9x9x3 Nuda</source>
        <translation>9x9x3 退屈</translation>
    </message>
    <message>
        <source>25x25x3 Relax</source>
        <translation>25x25x3 リラックス</translation>
    </message>
    <message>
        <source>11x11x4 Łatwy</source>
        <translation>11x11x4 かんたん</translation>
    </message>
    <message>
        <source>15x15x4 Miły</source>
        <translation>15x15x4 快適</translation>
    </message>
    <message>
        <source>11x11x5 Kom</source>
        <translation>11x11x5 トリッキー</translation>
    </message>
    <message>
        <source>17x17x5 Ekspert</source>
        <translation>17x17x5 エキスパート</translation>
    </message>
    <message>
        <source>23x23x5 Maniak</source>
        <translation>23x23x5 マニア</translation>
    </message>
    <message>
        <source>30x30x6 Ja pier...!</source>
        <translation>30x30x6 クソッ…!</translation>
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
        <translation>はい</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>TFormAnalysis</name>
    <message>
        <source>Podpowiedź</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Analiza</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Wynik: %1</source>
        <translation>スコア: %1</translation>
    </message>
    <message>
        <source>Par: –</source>
        <translation>パー: –</translation>
    </message>
    <message>
        <source>Par: liczę… %1%</source>
        <translation>パー: 計算中… %1%</translation>
    </message>
    <message>
        <source>Par osiągnięty!</source>
        <translation>パー達成！</translation>
    </message>
    <message>
        <source>Do paru zabrakło %1 pkt.</source>
        <translation>パーまであと %1 点でした。</translation>
    </message>
    <message numerus="yes">
        <source>Par: %1 (%2 s, %n rdzeni)</source>
        <translation>
            <numerusform>パー: %1（%2秒、%nコア）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormHighScore</name>
    <message>
        <source>Rekordy</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>Układ planszy:</source>
        <translation>盤面の種類:</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Punkty</source>
        <translation>得点</translation>
    </message>
    <message>
        <source>Ruchy</source>
        <translation>手数</translation>
    </message>
    <message>
        <source>Kombo</source>
        <translation>コンボ</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>ボーナス</translation>
    </message>
    <message>
        <source>Rozegrane gry: %1</source>
        <translation>プレイ回数: %1</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Kolorki</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Wyniki</source>
        <translation>成績</translation>
    </message>
    <message>
        <source>Szerokość:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <source>Wysokość:</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <source>Kolorów:</source>
        <translation>色数:</translation>
    </message>
    <message>
        <source>Układ planszy:</source>
        <translation>盤面の種類:</translation>
    </message>
    <message>
        <source>Liczba ruchów</source>
        <translation>手数</translation>
    </message>
    <message>
        <source>Punkty za ruch</source>
        <translation>この手の得点</translation>
    </message>
    <message>
        <source>Najlepszy ruch</source>
        <translation>最高の一手</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>スコア</translation>
    </message>
    <message>
        <source>Statystyki</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Rekordy</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>Symbole na kulach</source>
        <translation>ボールに記号を表示</translation>
    </message>
    <message>
        <source>Gra klawiaturą</source>
        <translation>キーボード操作</translation>
    </message>
    <message>
        <source>Analiza</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Uwaga!</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Czy chcesz rozpocząć nową grę?</source>
        <translation>新しいゲームを始めますか？</translation>
    </message>
    <message>
        <source>KONIEC</source>
        <translation>ゲーム終了</translation>
    </message>
</context>
<context>
    <name>TFormStats</name>
    <message>
        <source>Statystyki</source>
        <translation>統計</translation>
    </message>
</context>
</TS>
