<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="pl">
<context>
    <name>BoardWords</name>
    <message numerus="yes">
        <source>%1, grupa %2, %n punktów</source>
        <translation>
            <numerusform>%1, grupa %2, %n punkt</numerusform>
            <numerusform>%1, grupa %2, %n punkty</numerusform>
            <numerusform>%1, grupa %2, %n punktów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Usunięto %n kul, kolor %1.</source>
        <translation>
            <numerusform>Usunięto %n kulę, kolor %1.</numerusform>
            <numerusform>Usunięto %n kule, kolor %1.</numerusform>
            <numerusform>Usunięto %n kul, kolor %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n punktów.</source>
        <translation>
            <numerusform>%n punkt.</numerusform>
            <numerusform>%n punkty.</numerusform>
            <numerusform>%n punktów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Zostało %n kul.</source>
        <translation>
            <numerusform>Została %n kula.</numerusform>
            <numerusform>Zostały %n kule.</numerusform>
            <numerusform>Zostało %n kul.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nowa gra: %1 na %2, %n kolorów.</source>
        <translation>
            <numerusform>Nowa gra: %1 na %2, %n kolor.</numerusform>
            <numerusform>Nowa gra: %1 na %2, %n kolory.</numerusform>
            <numerusform>Nowa gra: %1 na %2, %n kolorów.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormAnalysis</name>
    <message numerus="yes">
        <source>Par: %1 (%2 s, %n rdzeni)</source>
        <translation>
            <numerusform>Par: %1 (%2 s, %n rdzeń)</numerusform>
            <numerusform>Par: %1 (%2 s, %n rdzenie)</numerusform>
            <numerusform>Par: %1 (%2 s, %n rdzeni)</numerusform>
        </translation>
    </message>
</context>
</TS>
