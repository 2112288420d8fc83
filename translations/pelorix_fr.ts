<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="pl">
<context>
    <name>BoardWords</name>
    <message>
        <source>niebieski</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>zielony</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>czerwony</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>pomarańczowy</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>fioletowy</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>turkusowy</source>
        <translation>turquoise</translation>
    </message>
    <message>
        <source>zielony z kółkiem</source>
        <translation>vert avec un anneau</translation>
    </message>
    <message>
        <source>czerwony z krzyżykiem</source>
        <translation>rouge avec une croix</translation>
    </message>
    <message>
        <source>pomarańczowy z kropką</source>
        <translation>orange avec une pastille</translation>
    </message>
    <message>
        <source>fioletowy z trójkątem</source>
        <translation>violet avec un triangle</translation>
    </message>
    <message>
        <source>turkusowy z plusem</source>
        <translation>turquoise avec un signe plus</translation>
    </message>
    <message>
        <source>Plansza</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>puste pole</source>
        <translation>case vide</translation>
    </message>
    <message>
        <source>%1, pojedyncza kula</source>
        <translation>%1, boule isolée</translation>
    </message>
    <message numerus="yes">
        <source>%1, grupa %2, %n punktów</source>
        <translation>
            <numerusform>%1, groupe de %2, %n point</numerusform>
            <numerusform>%1, groupe de %2, %n points</numerusform>
        </translation>
    </message>
    <message>
        <source>kolumna %1, wiersz %2</source>
        <translation>colonne %1, ligne %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Pozycja wskaźnika</source>
        <translation>Position du pointeur</translation>
    </message>
    <message numerus="yes">
        <source>Usunięto %n kul, kolor %1.</source>
        <translation>
            <numerusform>Groupe %1 de %n boule retiré.</numerusform>
            <numerusform>Groupe %1 de %n boules retiré.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n punktów.</source>
        <translation>
            <numerusform>%n point.</numerusform>
            <numerusform>%n points.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wynik %1.</source>
        <translation>Score %1.</translation>
    </message>
    <message numerus="yes">
        <source>Zostało %n kul.</source>
        <translation>
            <numerusform>Il reste %n boule.</numerusform>
            <numerusform>Il reste %n boules.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cofnięto ruch. Wynik %1.</source>
        <translation>Coup annulé. Score %1.</translation>
    </message>
    <message>
        <source>Pod kursorem: %1.</source>
        <translation>Sous le curseur : %1.</translation>
    </message>
    <message numerus="yes">
        <source>Nowa gra: %1 na %2, %n kolorów.</source>
        <translation>
            <numerusform>Nouvelle partie : %1 sur %2, %n couleur.</numerusform>
            <numerusform>Nouvelle partie : %1 sur %2, %n couleurs.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Pokaż tę pomoc.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <source>Pokaż wersję programu.</source>
        <translation>Afficher la version du programme.</translation>
    </message>
    <message>
        <source>plik</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>Trzymaj wyniki w &lt;plik&gt; zamiast w zwykłym miejscu.</source>
        <translation>Conserver les résultats dans &lt;fichier&gt; au lieu de l’emplacement habituel.</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Rozdawaj plansze generatora o ziarnie &lt;n&gt; (od 0 do 4294967295) zamiast ziarna wziętego z zegara.</source>
        <translation>Distribuer les plateaux du générateur avec la graine &lt;n&gt; (de 0 à 4294967295) au lieu d’une graine tirée de l’horloge.</translation>
    </message>
    <message>
        <source>Użycie: %1 [opcje]</source>
        <translation>Utilisation : %1 [options]</translation>
    </message>
    <message>
        <source>Pelorix: usuwaj grupy stykających się kul jednego koloru.</source>
        <translation>Pelorix : retirez les groupes de boules de même couleur qui se touchent.</translation>
    </message>
    <message>
        <source>Opcje:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Nieznana opcja &apos;%1&apos;.</source>
        <translation>Option inconnue &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Brak wartości po &apos;%1&apos;.</source>
        <translation>Valeur manquante après &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Opcja &apos;%1&apos; nie przyjmuje wartości.</source>
        <translation>L’option &apos;%1&apos; n’accepte aucune valeur.</translation>
    </message>
    <message>
        <source>Nieoczekiwany argument &apos;%1&apos;.</source>
        <translation>Argument inattendu &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--settings wymaga nazwy pliku.</source>
        <translation>--settings nécessite un nom de fichier.</translation>
    </message>
    <message>
        <source>Zła wartość --seed: &apos;%1&apos;; oczekiwana liczba całkowita od 0 do 4294967295.</source>
        <translation>Valeur incorrecte pour --seed : &apos;%1&apos; ; un nombre entier de 0 à 4294967295 est attendu.</translation>
    </message>
    <message>
        <source>Spróbuj &apos;pelorix --help&apos;.</source>
        <translation>Essayez &apos;pelorix --help&apos;.</translation>
    </message>
    <message>
        <source>kod</source>
        <translation>code</translation>
    </message>
    <message>
        <source>Graj tym razem w języku &lt;kod&gt;, jednym z: %1. Bez tej opcji gra mówi pierwszym z języków pulpitu, który zna, a gdy nie zna żadnego, po angielsku.</source>
        <translation>Jouer cette fois dans la langue &lt;code&gt;, au choix parmi : %1. Sans cette option, le jeu parle la première des langues du bureau qu’il connaît, et l’anglais s’il n’en connaît aucune.</translation>
    </message>
    <message>
        <source>Zła wartość --lang: &apos;%1&apos;; oczekiwany jeden z kodów: %2.</source>
        <translation>Valeur incorrecte pour --lang : &apos;%1&apos; ; l’un de ces codes est attendu : %2.</translation>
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
        <translation>Bonus : %1</translation>
    </message>
    <message>
        <source>Nowy rekord</source>
        <translation>Nouveau record</translation>
    </message>
    <message>
        <source>GRATULACJE!<byte value="xd"/>
Ustanowiono nowy rekord: %1<byte value="xd"/>
Dotychczasowy rekord to: %2</source>
        <translation>FÉLICITATIONS !<byte value="xd"/>
Vous avez établi un nouveau record : %1<byte value="xd"/>
Le record précédent était : %2</translation>
    </message>
    <message>
        <source>Najlepszy ruch</source>
        <translation>Meilleur coup</translation>
    </message>
    <message>
        <source>GRATULACJE!<byte value="xd"/>
Najalepszy ruch: %1<byte value="xd"/>
Pobity rekord to: %2</source>
        <translation>FÉLICITATIONS !<byte value="xd"/>
Meilleur coup : %1<byte value="xd"/>
Le record battu était : %2</translation>
    </message>
</context>
<context>
    <name>LevelPresets</name>
    <message>
        <source>5x5x3 Bobo</source>
        <translation>5x5x3 Bébé</translation>
    </message>
    <message>
        <source>9x9x3 Nuda</source>
        <translation>9x9x3 Ennuyeux</translation>
    </message>
    <message>
        <source>25x25x3 Relax</source>
        <translation>25x25x3 Détente</translation>
    </message>
    <message>
        <source>11x11x4 Łatwy</source>
        <translation>11x11x4 Facile</translation>
    </message>
    <message>
        <source>15x15x4 Miły</source>
        <translation>15x15x4 Sympa</translation>
    </message>
    <message>
        <source>11x11x5 Kom</source>
        <translation>11x11x5 Corsé</translation>
    </message>
    <message>
        <source>17x17x5 Ekspert</source>
        <translation>17x17x5 Expert</translation>
    </message>
    <message>
        <source>23x23x5 Maniak</source>
        <translation>23x23x5 Maniaque</translation>
    </message>
    <message>
        <source>30x30x6 Ja pier...!</source>
        <translation>30x30x6 Oh m... !</translation>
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
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>TFormAnalysis</name>
    <message>
        <source>Podpowiedź</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Analiza</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Wynik: %1</source>
        <translation>Score : %1</translation>
    </message>
    <message>
        <source>Par: –</source>
        <translation>Par : –</translation>
    </message>
    <message>
        <source>Par: liczę… %1%</source>
        <translation>Par : calcul… %1 %</translation>
    </message>
    <message>
        <source>Par osiągnięty!</source>
        <translation>Par atteint !</translation>
    </message>
    <message>
        <source>Do paru zabrakło %1 pkt.</source>
        <translation>Par manqué de %1 points.</translation>
    </message>
    <message numerus="yes">
        <source>Par: %1 (%2 s, %n rdzeni)</source>
        <translation>
            <numerusform>Par : %1 (%2 s, %n cœur)</numerusform>
            <numerusform>Par : %1 (%2 s, %n cœurs)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormHighScore</name>
    <message>
        <source>Rekordy</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Układ planszy:</source>
        <translation>Plateau :</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Punkty</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Ruchy</source>
        <translation>Coups</translation>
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
        <translation>Parties jouées : %1</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <translation>Défaire</translation>
    </message>
    <message>
        <source>Kolorki</source>
        <translation>Stats</translation>
    </message>
    <message>
        <source>Wyniki</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Szerokość:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Wysokość:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Kolorów:</source>
        <translation>Couleurs :</translation>
    </message>
    <message>
        <source>Układ planszy:</source>
        <translation>Plateau :</translation>
    </message>
    <message>
        <source>Liczba ruchów</source>
        <translation>Coups joués</translation>
    </message>
    <message>
        <source>Punkty za ruch</source>
        <translation>Points du coup</translation>
    </message>
    <message>
        <source>Najlepszy ruch</source>
        <translation>Meilleur coup</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Statystyki</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Rekordy</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Symbole na kulach</source>
        <translation>Symboles sur les boules</translation>
    </message>
    <message>
        <source>Gra klawiaturą</source>
        <translation>Jouer au clavier</translation>
    </message>
    <message>
        <source>Analiza</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Uwaga!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>Czy chcesz rozpocząć nową grę?</source>
        <translation>Voulez-vous commencer une nouvelle partie ?</translation>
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
        <translation>Statistiques</translation>
    </message>
</context>
</TS>
