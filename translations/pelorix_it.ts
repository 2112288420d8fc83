<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="pl">
<context>
    <name>BoardWords</name>
    <message>
        <source>niebieski</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>zielony</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>czerwony</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>pomarańczowy</source>
        <translation>arancione</translation>
    </message>
    <message>
        <source>fioletowy</source>
        <translation>viola</translation>
    </message>
    <message>
        <source>turkusowy</source>
        <translation>turchese</translation>
    </message>
    <message>
        <source>zielony z kółkiem</source>
        <translation>verde con anello</translation>
    </message>
    <message>
        <source>czerwony z krzyżykiem</source>
        <translation>rosso con croce</translation>
    </message>
    <message>
        <source>pomarańczowy z kropką</source>
        <translation>arancione con bollino</translation>
    </message>
    <message>
        <source>fioletowy z trójkątem</source>
        <translation>viola con triangolo</translation>
    </message>
    <message>
        <source>turkusowy z plusem</source>
        <translation>turchese con segno più</translation>
    </message>
    <message>
        <source>Plansza</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>puste pole</source>
        <translation>casella vuota</translation>
    </message>
    <message>
        <source>%1, pojedyncza kula</source>
        <translation>%1, pallina isolata</translation>
    </message>
    <message numerus="yes">
        <source>%1, grupa %2, %n punktów</source>
        <translation>
            <numerusform>%1, gruppo di %2, %n punto</numerusform>
            <numerusform>%1, gruppo di %2, %n punti</numerusform>
        </translation>
    </message>
    <message>
        <source>kolumna %1, wiersz %2</source>
        <translation>colonna %1, riga %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Pozycja wskaźnika</source>
        <translation>Posizione del puntatore</translation>
    </message>
    <message numerus="yes">
        <source>Usunięto %n kul, kolor %1.</source>
        <translation>
            <numerusform>%n pallina rimossa, colore %1.</numerusform>
            <numerusform>%n palline rimosse, colore %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n punktów.</source>
        <translation>
            <numerusform>%n punto.</numerusform>
            <numerusform>%n punti.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wynik %1.</source>
        <translation>Punteggio %1.</translation>
    </message>
    <message numerus="yes">
        <source>Zostało %n kul.</source>
        <translation>
            <numerusform>Resta %n pallina.</numerusform>
            <numerusform>Restano %n palline.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cofnięto ruch. Wynik %1.</source>
        <translation>Mossa annullata. Punteggio %1.</translation>
    </message>
    <message>
        <source>Pod kursorem: %1.</source>
        <translation>Sotto il cursore: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Nowa gra: %1 na %2, %n kolorów.</source>
        <translation>
            <numerusform>Nuova partita: %1 per %2, %n colore.</numerusform>
            <numerusform>Nuova partita: %1 per %2, %n colori.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Pokaż tę pomoc.</source>
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message>
        <source>Pokaż wersję programu.</source>
        <translation>Mostra la versione del programma.</translation>
    </message>
    <message>
        <source>plik</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Trzymaj wyniki w &lt;plik&gt; zamiast w zwykłym miejscu.</source>
        <translation>Conserva i risultati in &lt;file&gt; invece che nella posizione consueta.</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Rozdawaj plansze generatora o ziarnie &lt;n&gt; (od 0 do 4294967295) zamiast ziarna wziętego z zegara.</source>
        <translation>Distribuisci le griglie del generatore con il seme &lt;n&gt; (da 0 a 4294967295) invece che con un seme preso dall’orologio.</translation>
    </message>
    <message>
        <source>Użycie: %1 [opcje]</source>
        <translation>Uso: %1 [opzioni]</translation>
    </message>
    <message>
        <source>Pelorix: usuwaj grupy stykających się kul jednego koloru.</source>
        <translation>Pelorix: rimuovi i gruppi di palline dello stesso colore che si toccano.</translation>
    </message>
    <message>
        <source>Opcje:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Nieznana opcja &apos;%1&apos;.</source>
        <translation>Opzione sconosciuta &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Brak wartości po &apos;%1&apos;.</source>
        <translation>Valore mancante dopo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Opcja &apos;%1&apos; nie przyjmuje wartości.</source>
        <translation>L’opzione &apos;%1&apos; non accetta valori.</translation>
    </message>
    <message>
        <source>Nieoczekiwany argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--settings wymaga nazwy pliku.</source>
        <translation>--settings richiede il nome di un file.</translation>
    </message>
    <message>
        <source>Zła wartość --seed: &apos;%1&apos;; oczekiwana liczba całkowita od 0 do 4294967295.</source>
        <translation>Valore non valido per --seed: &apos;%1&apos;; atteso un numero intero da 0 a 4294967295.</translation>
    </message>
    <message>
        <source>Spróbuj &apos;pelorix --help&apos;.</source>
        <translation>Prova &apos;pelorix --help&apos;.</translation>
    </message>
    <message>
        <source>kod</source>
        <translation>codice</translation>
    </message>
    <message>
        <source>Graj tym razem w języku &lt;kod&gt;, jednym z: %1. Bez tej opcji gra mówi pierwszym z języków pulpitu, który zna, a gdy nie zna żadnego, po angielsku.</source>
        <translation>Gioca questa volta nella lingua &lt;codice&gt;, una tra: %1. Senza questa opzione il gioco parla la prima delle lingue del desktop che conosce, e l’inglese se non ne conosce nessuna.</translation>
    </message>
    <message>
        <source>Zła wartość --lang: &apos;%1&apos;; oczekiwany jeden z kodów: %2.</source>
        <translation>Valore non valido per --lang: &apos;%1&apos;; atteso uno di questi codici: %2.</translation>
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
        <translation>Nuovo record</translation>
    </message>
    <message>
        <source>GRATULACJE!<byte value="xd"/>
Ustanowiono nowy rekord: %1<byte value="xd"/>
Dotychczasowy rekord to: %2</source>
        <translation>CONGRATULAZIONI!<byte value="xd"/>
Hai stabilito un nuovo record: %1<byte value="xd"/>
Il record precedente era: %2</translation>
    </message>
    <message>
        <source>Najlepszy ruch</source>
        <translation>Mossa migliore</translation>
    </message>
    <message>
        <source>GRATULACJE!<byte value="xd"/>
Najalepszy ruch: %1<byte value="xd"/>
Pobity rekord to: %2</source>
        <translation>CONGRATULAZIONI!<byte value="xd"/>
Mossa migliore: %1<byte value="xd"/>
Il record battuto era: %2</translation>
    </message>
</context>
<context>
    <name>LevelPresets</name>
    <message>
        <source>5x5x3 Bobo</source>
        <translation>5x5x3 Bebè</translation>
    </message>
    <message>
        <source>9x9x3 Nuda</source>
        <translation>9x9x3 Noioso</translation>
    </message>
    <message>
        <source>25x25x3 Relax</source>
        <translation>25x25x3 Relax</translation>
    </message>
    <message>
        <source>11x11x4 Łatwy</source>
        <translation>11x11x4 Facile</translation>
    </message>
    <message>
        <source>15x15x4 Miły</source>
        <translation>15x15x4 Piacevole</translation>
    </message>
    <message>
        <source>11x11x5 Kom</source>
        <translation>11x11x5 Insidioso</translation>
    </message>
    <message>
        <source>17x17x5 Ekspert</source>
        <translation>17x17x5 Esperto</translation>
    </message>
    <message>
        <source>23x23x5 Maniak</source>
        <translation>23x23x5 Maniaco</translation>
    </message>
    <message>
        <source>30x30x6 Ja pier...!</source>
        <translation>30x30x6 Porca p...!</translation>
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
        <translation>Sì</translation>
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
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Analiza</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Wynik: %1</source>
        <translation>Punti: %1</translation>
    </message>
    <message>
        <source>Par: –</source>
        <translation>Par: –</translation>
    </message>
    <message>
        <source>Par: liczę… %1%</source>
        <translation>Par: calcolo… %1%</translation>
    </message>
    <message>
        <source>Par osiągnięty!</source>
        <translation>Par raggiunto!</translation>
    </message>
    <message>
        <source>Do paru zabrakło %1 pkt.</source>
        <translation>Par mancato di %1 punti.</translation>
    </message>
    <message numerus="yes">
        <source>Par: %1 (%2 s, %n rdzeni)</source>
        <translation>
            <numerusform>Par: %1 (%2 s, %n nucleo)</numerusform>
            <numerusform>Par: %1 (%2 s, %n nuclei)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormHighScore</name>
    <message>
        <source>Rekordy</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Układ planszy:</source>
        <translation>Griglia:</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Punkty</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Ruchy</source>
        <translation>Mosse</translation>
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
        <translation>Partite giocate: %1</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Start</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Kolorki</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Wyniki</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Szerokość:</source>
        <translation>Larghezza:</translation>
    </message>
    <message>
        <source>Wysokość:</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <source>Kolorów:</source>
        <translation>Colori:</translation>
    </message>
    <message>
        <source>Układ planszy:</source>
        <translation>Griglia:</translation>
    </message>
    <message>
        <source>Liczba ruchów</source>
        <translation>Mosse fatte</translation>
    </message>
    <message>
        <source>Punkty za ruch</source>
        <translation>Punti mossa</translation>
    </message>
    <message>
        <source>Najlepszy ruch</source>
        <translation>Mossa migliore</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Statystyki</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Rekordy</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Symbole na kulach</source>
        <translation>Simboli sulle palline</translation>
    </message>
    <message>
        <source>Gra klawiaturą</source>
        <translation>Gioca con la tastiera</translation>
    </message>
    <message>
        <source>Analiza</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Uwaga!</source>
        <translation>Attenzione!</translation>
    </message>
    <message>
        <source>Czy chcesz rozpocząć nową grę?</source>
        <translation>Vuoi iniziare una nuova partita?</translation>
    </message>
    <message>
        <source>KONIEC</source>
        <translation>FINE</translation>
    </message>
</context>
<context>
    <name>TFormStats</name>
    <message>
        <source>Statystyki</source>
        <translation>Statistiche</translation>
    </message>
</context>
</TS>
