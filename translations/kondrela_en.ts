<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs_CZ">
<context>
    <name>CharacteristicChart</name>
    <message>
        <source>Proud v závislosti na napětí</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>napětí (V)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>elektronů za sekundu (e/s)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>rychlost %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>Neznámá chyba.</source>
        <translation>Unknown error.</translation>
    </message>
</context>
<context>
    <name>MeasuringMenu</name>
    <message>
        <source>Měření proudu…</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MeasuringWindow</name>
    <message>
        <source>Měření proudu – Kondrela kovů</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Průběh proudu</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zaškrtněte v hlavním okně „Zapnout měření“.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Charakteristika</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Napětí (V):</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Od:do:krok (např. 0:100:10), nebo hodnoty oddělené čárkou (např. 3,10,20); 0 až 100 V.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Rychlosti elektronů:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stejně jako napětí: od:do:krok, nebo hodnoty oddělené čárkou; 1 až 5.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Počet běhů:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Kolikrát se každé nastavení změří, pokaždé z jiného počátečního stavu.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Zahřátí (s):</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Jak dlouho elektrony běží, než se měření vynuluje a začne.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Doba měření (s):</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Semínko:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Počáteční stav náhody; stejné semínko dá stejné výsledky.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Spustit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Zrušit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Uložit &amp;data (CSV)…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Uložit &amp;graf (PNG, SVG)…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Proud v hlavním okně</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>od začátku měření</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>za posledních %1 s</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>čas měření (s)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>elektronů za sekundu</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Čas %1 s, prošlo %2 elektronů: %3 elektronů za sekundu od začátku, %4 za posledních %5 s.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Napětí: zadejte celá čísla od 0 do 100, buď od:do:krok (např. 0:100:10), nebo oddělená čárkou (např. 0,50,100).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rychlosti: zadejte celá čísla od 1 do 5, buď od:do:krok (např. 1:5:1), nebo oddělená čárkou (např. 1,3,5).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Měří se…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hotovo: %1 nastavení po %2 bězích za %3 s.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zrušeno; zůstávají body %1 dokončených nastavení.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Měří se… hotovo %1 z %2 nastavení, zbývá asi %3 s.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zatím není co uložit: žádné měření nedoběhlo do konce.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Uložit data</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>charakteristika.csv</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Data CSV (*.csv)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Data se nepodařilo uložit.
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Obrázek SVG (*.svg)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Uložit graf</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>charakteristika.png</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Graf se nepodařilo uložit.
%1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1: only .svg and .png can be written</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>napětí:</source>
        <translation>voltage:</translation>
    </message>
    <message>
        <source>Generování</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Rychlost</source>
        <translation>Electron</translation>
    </message>
    <message>
        <source>elektronů:</source>
        <translation>speed:</translation>
    </message>
    <message>
        <source>tým Kondrely</source>
        <translation>the Kondrela team</translation>
    </message>
    <message>
        <source>čas:</source>
        <translation>time:</translation>
    </message>
    <message>
        <source>počet prošlých elektronů:</source>
        <translation>electrons passed:</translation>
    </message>
    <message>
        <source>počet elektronů za sekundu:</source>
        <translation>electrons per second:</translation>
    </message>
    <message>
        <source>Zapnout měření</source>
        <translation>Measure current</translation>
    </message>
    <message>
        <source>Vynulovat</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>start</source>
        <translation>start</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>stop</translation>
    </message>
    <message>
        <source>Kus kovu</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Modré atomy kovu a červené volné elektrony.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Napětí</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Napětí mezi elektrodami, 0 až 100 V</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zastaví nebo znovu spustí animaci</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nastavené napětí</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vytvoří nový kus kovu: atomy a elektrony na nových místech</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rychlost elektronů</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Délka tepelných skoků elektronů, stupeň 1 až 5</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nastavená rychlost elektronů</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Záporná elektroda</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Znaménka minus, tím větší, čím vyšší je napětí.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Kladná elektroda</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Znaménka plus, tím větší, čím vyšší je napětí.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Čas měření v sekundách</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Počet elektronů, které prošly kovem</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Počet elektronů za sekundu</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Měří čas, počet prošlých elektronů a počet elektronů za sekundu</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vynuluje čas a počet prošlých elektronů</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Napětí %1.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Čas %1 s, počet prošlých elektronů %2, počet elektronů za sekundu %3.</source>
        <translation type="unfinished" />
    </message>
</context>
</TS>
