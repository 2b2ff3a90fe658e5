<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="cs_CZ">
<context>
    <name>CharacteristicChart</name>
    <message>
        <source>Proud v závislosti na napětí</source>
        <translation>Prúd v závislosti od napätia</translation>
    </message>
    <message>
        <source>napětí (V)</source>
        <translation>napätie (V)</translation>
    </message>
    <message>
        <source>elektronů za sekundu (e/s)</source>
        <translation>elektrónov za sekundu (e/s)</translation>
    </message>
    <message>
        <source>rychlost %1</source>
        <translation>rýchlosť %1</translation>
    </message>
    <message>
        <source>%1: graf lze uložit jen jako .svg nebo .png</source>
        <translation>%1: graf sa dá uložiť len ako .svg alebo .png</translation>
    </message>
</context>
<context>
    <name>CharacteristicPanel</name>
    <message>
        <source>Napětí: zadejte celá čísla od %1 do %2, buď od:do:krok (např. 0:100:10), nebo oddělená čárkou (např. 0,50,100).</source>
        <translation>Napätie: zadajte celé čísla od %1 do %2, buď od:do:krok (napr. 0:100:10), alebo oddelené čiarkou (napr. 0,50,100).</translation>
    </message>
    <message>
        <source>Rychlosti: zadejte celá čísla od %1 do %2, buď od:do:krok (např. 1:5:1), nebo oddělená čárkou (např. 1,3,5).</source>
        <translation>Rýchlosti: zadajte celé čísla od %1 do %2, buď od:do:krok (napr. 1:5:1), alebo oddelené čiarkou (napr. 1,3,5).</translation>
    </message>
    <message>
        <source>Měří se…</source>
        <translation>Meria sa…</translation>
    </message>
    <message>
        <source>Hotovo za %3 s (nastavení: %1, běhů na každé: %2).</source>
        <translation>Hotovo za %3 s (nastavení: %1, behov na každé: %2).</translation>
    </message>
    <message>
        <source>Zrušeno; zůstávají body %1 dokončených nastavení.</source>
        <translation>Zrušené; zostávajú body %1 dokončených nastavení.</translation>
    </message>
    <message>
        <source>Měří se… hotovo %1 z %2 nastavení, zbývá asi %3 s.</source>
        <translation>Meria sa… hotovo %1 z %2 nastavení, zostáva asi %3 s.</translation>
    </message>
    <message>
        <source>Zatím není co uložit: žádné měření nedoběhlo do konce.</source>
        <translation>Zatiaľ nie je čo uložiť: žiadne meranie nedobehlo do konca.</translation>
    </message>
    <message>
        <source>Uložit data</source>
        <translation>Uložiť údaje</translation>
    </message>
    <message>
        <source>charakteristika.csv</source>
        <translation>charakteristika.csv</translation>
    </message>
    <message>
        <source>Data CSV (*.csv)</source>
        <translation>Údaje CSV (*.csv)</translation>
    </message>
    <message>
        <source>Data se nepodařilo uložit.
%1</source>
        <translation>Údaje sa nepodarilo uložiť.
%1</translation>
    </message>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>Obrázok PNG (*.png)</translation>
    </message>
    <message>
        <source>Obrázek SVG (*.svg)</source>
        <translation>Obrázok SVG (*.svg)</translation>
    </message>
    <message>
        <source>Uložit graf</source>
        <translation>Uložiť graf</translation>
    </message>
    <message>
        <source>charakteristika.png</source>
        <translation>charakteristika.png</translation>
    </message>
    <message>
        <source>Graf se nepodařilo uložit.
%1</source>
        <translation>Graf sa nepodarilo uložiť.
%1</translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>Neznámá chyba.</source>
        <translation>Neznáma chyba.</translation>
    </message>
</context>
<context>
    <name>KeyList</name>
    <message>
        <source>Klávesy, myš a dotyk…</source>
        <translation>Klávesy, myš a dotyk…</translation>
    </message>
    <message>
        <source>Otevřít místní nabídku</source>
        <translation>Otvoriť kontextovú ponuku</translation>
    </message>
    <message>
        <source>Klávesa místní nabídky</source>
        <translation>Kláves kontextovej ponuky</translation>
    </message>
    <message>
        <source>Pravé tlačítko myši</source>
        <translation>Pravé tlačidlo myši</translation>
    </message>
    <message>
        <source>Dlouhý dotek prstem</source>
        <translation>Dlhý dotyk prstom</translation>
    </message>
    <message>
        <source>Sledovat ho, a je-li už sledovaný, pustit ho</source>
        <translation>Sledovať ho, a ak je už sledovaný, pustiť ho</translation>
    </message>
    <message>
        <source>Klepnutí na elektron (myší nebo prstem)</source>
        <translation>Kliknutie na elektrón (myšou alebo prstom)</translation>
    </message>
</context>
<context>
    <name>KondrelaPage</name>
    <message>
        <source>Celá obrazovka</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Tento prohlížeč neumí WebAssembly, a tak Kondrelu kovů nespustí. Otevřete ji v současném Firefoxu, Chromiu, Safari nebo Edge.</source>
        <translation>Tento prehliadač nepozná WebAssembly, a tak Kondrelu kovů nespustí. Otvorte ju v súčasnom Firefoxe, Chromiu, Safari alebo Edge.</translation>
    </message>
    <message>
        <source>Kondrelu kovů se nepodařilo spustit: %1</source>
        <translation>Kondrelu kovů sa nepodarilo spustiť: %1</translation>
    </message>
    <message>
        <source>Kondrela kovů potřebuje JavaScript.</source>
        <translation>Kondrela kovů potrebuje JavaScript.</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <comment>the measuring panel</comment>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>%1: zadejte celé číslo od %2 do %3.</source>
        <translation>%1: zadajte celé číslo od %2 do %3.</translation>
    </message>
    <message>
        <source>Výpočet selhal (%1); zůstávají body %2 dokončených nastavení.</source>
        <translation>Výpočet zlyhal (%1); zostávajú body %2 dokončených nastavení.</translation>
    </message>
    <message>
        <source>Kondrela kovů %1 (sestavení %2)</source>
        <comment>the version and the build&apos;s commit</comment>
        <translation>Kondrela kovů %1 (zostavenie %2)</translation>
    </message>
    <message>
        <source>Je připravena nová verze %1.</source>
        <translation>Je pripravená nová verzia %1.</translation>
    </message>
    <message>
        <source>Načíst znovu</source>
        <comment>the page, with the new version</comment>
        <translation>Načítať znova</translation>
    </message>
    <message>
        <source>nastavení %1 V, rychlost %2: %3</source>
        <comment>the setting whose worker failed, and its error</comment>
        <translation>nastavenie %1 V, rýchlosť %2: %3</translation>
    </message>
    <message>
        <source>vlákno skončilo bez zprávy</source>
        <translation>vlákno skončilo bez správy</translation>
    </message>
    <message>
        <source>Ukázat odkaz jako QR kód</source>
        <translation>Ukázať odkaz ako QR kód</translation>
    </message>
    <message>
        <source>Odkaz na toto nastavení</source>
        <comment>the title above the QR code</comment>
        <translation>Odkaz na toto nastavenie</translation>
    </message>
    <message>
        <source>Kopírovat kód pro vložení této stránky</source>
        <comment>an iframe element with the page at these settings, for another web page</comment>
        <translation>Kopírovať kód na vloženie tejto stránky</translation>
    </message>
    <message>
        <source>Tento odkaz vede na tento počítač (%1), a tak na zařízeních žáků nefunguje. Dejte stránku na školní server a pošlete žákům odkaz na ni.</source>
        <comment>beside the QR code when the page is served by the teacher&apos;s own computer; %1 its host name</comment>
        <translation>Tento odkaz vedie na tento počítač (%1), a preto na zariadeniach žiakov nefunguje. Dajte stránku na školský server a pošlite žiakom odkaz na ňu.</translation>
    </message>
</context>
<context>
    <name>LiveCurrentChart</name>
    <message>
        <source>Zaškrtněte v hlavním okně „Zapnout měření“.</source>
        <translation>Zaškrtnite v hlavnom okne „Zapnúť meranie“.</translation>
    </message>
    <message>
        <source>Proud v hlavním okně</source>
        <translation>Prúd v hlavnom okne</translation>
    </message>
    <message>
        <source>od začátku měření</source>
        <translation>od začiatku merania</translation>
    </message>
    <message>
        <source>za posledních %1 s</source>
        <translation>za posledných %1 s</translation>
    </message>
    <message>
        <source>čas měření (s)</source>
        <translation>čas merania (s)</translation>
    </message>
    <message>
        <source>elektronů za sekundu</source>
        <translation>elektrónov za sekundu</translation>
    </message>
    <message>
        <source>Čas %1 s, prošlo %2 elektronů: %3 elektronů za sekundu od začátku, %4 za posledních %5 s.</source>
        <translation>Čas %1 s, prešlo %2 elektrónov: %3 elektrónov za sekundu od začiatku, %4 za posledných %5 s.</translation>
    </message>
    <message>
        <source>Animace stojí.</source>
        <translation>Animácia stojí.</translation>
    </message>
    <message>
        <source>Tempo animace: %1 snímků za sekundu (posledních %2 s).</source>
        <translation>Tempo animácie: %1 snímok za sekundu (posledných %2 s).</translation>
    </message>
    <message>
        <source>Počítač nestíhá model v reálném čase: za sekundu uběhne jen %1 s jeho hodin (%2 snímků místo %3), vše se proto pohybuje pomaleji. Proud na sekundu hodin to nemění.</source>
        <translation>Počítač nestíha model v reálnom čase: za sekundu ubehne len %1 s jeho hodín (%2 snímok namiesto %3), všetko sa preto pohybuje pomalšie. Prúd na sekundu hodín to nemení.</translation>
    </message>
    <message>
        <source>Střední rychlost driftu %1 px/s, střední rychlost po dráze %2 px/s, poměr %3; proud podle driftu %4 elektronů za sekundu, napočítaný %5.</source>
        <translation>Stredná driftová rýchlosť %1 px/s, stredná rýchlosť po dráhe %2 px/s, pomer %3; prúd podľa driftu %4 elektrónov za sekundu, spočítaný %5.</translation>
    </message>
    <message>
        <source>Sledovaný elektron za %1 s: posun %2 px, drift %3 px/s, dráha %4 px/s.</source>
        <translation>Sledovaný elektrón za %1 s: posun %2 px, drift %3 px/s, dráha %4 px/s.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>napětí:</source>
        <translation>napätie:</translation>
    </message>
    <message>
        <source>Generování</source>
        <translation>Generovať</translation>
    </message>
    <message>
        <source>Rychlost</source>
        <translation>Rýchlosť</translation>
    </message>
    <message>
        <source>elektronů:</source>
        <translation>elektrónov:</translation>
    </message>
    <message>
        <source>tým Kondrely</source>
        <translation>tím Kondrely</translation>
    </message>
    <message>
        <source>čas:</source>
        <translation>čas:</translation>
    </message>
    <message>
        <source>počet prošlých elektronů:</source>
        <translation>počet prešlých elektrónov:</translation>
    </message>
    <message>
        <source>počet elektronů za sekundu:</source>
        <translation>elektrónov za sekundu:</translation>
    </message>
    <message>
        <source>Zapnout měření</source>
        <translation>Zapnúť meranie</translation>
    </message>
    <message>
        <source>Vynulovat</source>
        <translation>Vynulovať</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>start</source>
        <translation>štart</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>stop</translation>
    </message>
    <message>
        <source>Kus kovu</source>
        <translation>Kus kovu</translation>
    </message>
    <message>
        <source>Modré atomy kovu a červené volné elektrony.</source>
        <translation>Modré atómy kovu a červené voľné elektróny.</translation>
    </message>
    <message>
        <source>Napětí</source>
        <translation>Napätie</translation>
    </message>
    <message>
        <source>Napětí mezi elektrodami, 0 až 100 V</source>
        <translation>Napätie medzi elektródami, 0 až 100 V</translation>
    </message>
    <message>
        <source>Zastaví nebo znovu spustí animaci</source>
        <translation>Zastaví alebo znova spustí animáciu</translation>
    </message>
    <message>
        <source>Nastavené napětí</source>
        <translation>Nastavené napätie</translation>
    </message>
    <message>
        <source>Vytvoří nový kus kovu: atomy a elektrony na nových místech</source>
        <translation>Vytvorí nový kus kovu: atómy a elektróny na nových miestach</translation>
    </message>
    <message>
        <source>Rychlost elektronů</source>
        <translation>Rýchlosť elektrónov</translation>
    </message>
    <message>
        <source>Délka tepelných skoků elektronů, stupeň 1 až 5</source>
        <translation>Dĺžka tepelných skokov elektrónov, stupeň 1 až 5</translation>
    </message>
    <message>
        <source>Nastavená rychlost elektronů</source>
        <translation>Nastavená rýchlosť elektrónov</translation>
    </message>
    <message>
        <source>Záporná elektroda</source>
        <translation>Záporná elektróda</translation>
    </message>
    <message>
        <source>Znaménka minus, tím větší, čím vyšší je napětí.</source>
        <translation>Znamienka mínus, tým väčšie, čím vyššie je napätie.</translation>
    </message>
    <message>
        <source>Kladná elektroda</source>
        <translation>Kladná elektróda</translation>
    </message>
    <message>
        <source>Znaménka plus, tím větší, čím vyšší je napětí.</source>
        <translation>Znamienka plus, tým väčšie, čím vyššie je napätie.</translation>
    </message>
    <message>
        <source>Čas měření v sekundách</source>
        <translation>Čas merania v sekundách</translation>
    </message>
    <message>
        <source>Počet elektronů, které prošly kovem</source>
        <translation>Počet elektrónov, ktoré prešli kovom</translation>
    </message>
    <message>
        <source>Počet elektronů za sekundu</source>
        <translation>Počet elektrónov za sekundu</translation>
    </message>
    <message>
        <source>Měří čas, počet prošlých elektronů a počet elektronů za sekundu</source>
        <translation>Meria čas, počet prešlých elektrónov a počet elektrónov za sekundu</translation>
    </message>
    <message>
        <source>Vynuluje čas a počet prošlých elektronů</source>
        <translation>Vynuluje čas a počet prešlých elektrónov</translation>
    </message>
    <message>
        <source>Napětí %1.</source>
        <translation>Napätie %1.</translation>
    </message>
    <message>
        <source>Čas %1 s, počet prošlých elektronů %2, počet elektronů za sekundu %3.</source>
        <translation>Čas %1 s, počet prešlých elektrónov %2, počet elektrónov za sekundu %3.</translation>
    </message>
</context>
<context>
    <name>MeasuringWindow</name>
    <message>
        <source>Měření proudu – Kondrela kovů</source>
        <translation>Meranie prúdu – Kondrela kovů</translation>
    </message>
    <message>
        <source>Průběh proudu</source>
        <translation>Priebeh prúdu</translation>
    </message>
    <message>
        <source>Zaškrtněte v hlavním okně „Zapnout měření“.</source>
        <translation>Zaškrtnite v hlavnom okne „Zapnúť meranie“.</translation>
    </message>
    <message>
        <source>Charakteristika</source>
        <translation>Voltampérová charakteristika</translation>
    </message>
    <message>
        <source>&amp;Napětí (V):</source>
        <translation>&amp;Napätie (V):</translation>
    </message>
    <message>
        <source>Od:do:krok (např. 0:100:10), nebo hodnoty oddělené čárkou (např. 3,10,20); 0 až 100 V.</source>
        <translation>Od:do:krok (napr. 0:100:10), alebo hodnoty oddelené čiarkou (napr. 3,10,20); 0 až 100 V.</translation>
    </message>
    <message>
        <source>&amp;Rychlosti elektronů:</source>
        <translation>&amp;Rýchlosti elektrónov:</translation>
    </message>
    <message>
        <source>Stejně jako napětí: od:do:krok, nebo hodnoty oddělené čárkou; 1 až 5.</source>
        <translation>Rovnako ako napätie: od:do:krok, alebo hodnoty oddelené čiarkou; 1 až 5.</translation>
    </message>
    <message>
        <source>&amp;Počet běhů:</source>
        <translation>&amp;Počet behov:</translation>
    </message>
    <message>
        <source>Kolikrát se každé nastavení změří, pokaždé z jiného počátečního stavu.</source>
        <translation>Koľkokrát sa každé nastavenie zmeria, zakaždým z iného počiatočného stavu.</translation>
    </message>
    <message>
        <source>&amp;Zahřátí (s):</source>
        <translation>&amp;Zahriatie (s):</translation>
    </message>
    <message>
        <source>Jak dlouho elektrony běží, než se měření vynuluje a začne.</source>
        <translation>Ako dlho elektróny bežia, kým sa meranie vynuluje a začne.</translation>
    </message>
    <message>
        <source>&amp;Doba měření (s):</source>
        <translation>&amp;Doba merania (s):</translation>
    </message>
    <message>
        <source>&amp;Semínko:</source>
        <translation>S&amp;emienko:</translation>
    </message>
    <message>
        <source>Počáteční stav náhody; stejné semínko dá stejné výsledky.</source>
        <translation>Počiatočný stav náhody; rovnaké semienko dá rovnaké výsledky.</translation>
    </message>
    <message>
        <source>&amp;Spustit</source>
        <translation>&amp;Spustiť</translation>
    </message>
    <message>
        <source>&amp;Zrušit</source>
        <translation>Zr&amp;ušiť</translation>
    </message>
    <message>
        <source>Uložit &amp;data (CSV)…</source>
        <translation>Uložiť úd&amp;aje (CSV)…</translation>
    </message>
    <message>
        <source>Uložit &amp;graf (PNG, SVG)…</source>
        <translation>Uložiť &amp;graf (PNG, SVG)…</translation>
    </message>
</context>
<context>
    <name>SceneDescription</name>
    <message>
        <source>V kovu kmitá %1 atomů a pohybuje se %2 volných elektronů.</source>
        <translation>V kove kmitá %1 atómov a pohybuje sa %2 voľných elektrónov.</translation>
    </message>
    <message>
        <source>Bez napětí se elektrony pohybují neuspořádaně, žádný směr nepřevládá.</source>
        <translation>Bez napätia sa elektróny pohybujú neusporiadane, žiadny smer neprevláda.</translation>
    </message>
    <message>
        <source>Elektrony se pohybují neuspořádaně a přitom se posouvají ke kladné elektrodě vlevo.</source>
        <translation>Elektróny sa pohybujú neusporiadane a pritom sa posúvajú ku kladnej elektróde vľavo.</translation>
    </message>
    <message>
        <source>Elektrony se pohybují neuspořádaně a přitom se pomalu posouvají ke kladné elektrodě vlevo (drift %1 px/s).</source>
        <translation>Elektróny sa pohybujú neusporiadane a pritom sa pomaly posúvajú ku kladnej elektróde vľavo (drift %1 px/s).</translation>
    </message>
    <message>
        <source>Elektrony se pohybují neuspořádaně a přitom se znatelně posouvají ke kladné elektrodě vlevo (drift %1 px/s).</source>
        <translation>Elektróny sa pohybujú neusporiadane a pritom sa zreteľne posúvajú ku kladnej elektróde vľavo (drift %1 px/s).</translation>
    </message>
    <message>
        <source>Elektrony se pohybují neuspořádaně a přitom se rychle posouvají ke kladné elektrodě vlevo (drift %1 px/s).</source>
        <translation>Elektróny sa pohybujú neusporiadane a pritom sa rýchlo posúvajú ku kladnej elektróde vľavo (drift %1 px/s).</translation>
    </message>
    <message>
        <source>Měřený proud: %1 elektronů za sekundu.</source>
        <translation>Meraný prúd: %1 elektrónov za sekundu.</translation>
    </message>
    <message>
        <source>Sledovaný elektron je %1 a pohybuje se %2.</source>
        <translation>Sledovaný elektrón je %1 a pohybuje sa %2.</translation>
    </message>
    <message>
        <source>Sledovaný elektron je %1 a zůstává na místě.</source>
        <translation>Sledovaný elektrón je %1 a zostáva na mieste.</translation>
    </message>
    <message>
        <source>vlevo nahoře</source>
        <translation>vľavo hore</translation>
    </message>
    <message>
        <source>nahoře uprostřed</source>
        <translation>hore v strede</translation>
    </message>
    <message>
        <source>vpravo nahoře</source>
        <translation>vpravo hore</translation>
    </message>
    <message>
        <source>vlevo uprostřed</source>
        <translation>vľavo v strede</translation>
    </message>
    <message>
        <source>uprostřed</source>
        <translation>v strede</translation>
    </message>
    <message>
        <source>vpravo uprostřed</source>
        <translation>vpravo v strede</translation>
    </message>
    <message>
        <source>vlevo dole</source>
        <translation>vľavo dole</translation>
    </message>
    <message>
        <source>dole uprostřed</source>
        <translation>dole v strede</translation>
    </message>
    <message>
        <source>vpravo dole</source>
        <translation>vpravo dole</translation>
    </message>
    <message>
        <source>doleva</source>
        <translation>doľava</translation>
    </message>
    <message>
        <source>doleva nahoru</source>
        <translation>doľava nahor</translation>
    </message>
    <message>
        <source>nahoru</source>
        <translation>nahor</translation>
    </message>
    <message>
        <source>doprava nahoru</source>
        <translation>doprava nahor</translation>
    </message>
    <message>
        <source>doprava</source>
        <translation>doprava</translation>
    </message>
    <message>
        <source>doprava dolů</source>
        <translation>doprava nadol</translation>
    </message>
    <message>
        <source>dolů</source>
        <translation>nadol</translation>
    </message>
    <message>
        <source>doleva dolů</source>
        <translation>doľava nadol</translation>
    </message>
</context>
<context>
    <name>WindowContextMenu</name>
    <message>
        <source>Měření proudu…</source>
        <translation>Meranie prúdu…</translation>
    </message>
    <message>
        <source>Sledovat další elektron</source>
        <translation>Sledovať ďalší elektrón</translation>
    </message>
    <message>
        <source>Pustit sledovaný elektron</source>
        <translation>Pustiť sledovaný elektrón</translation>
    </message>
    <message>
        <source>Zpomalit (1, 1/2, 1/5, 1/10)</source>
        <translation>Spomaliť (1, 1/2, 1/5, 1/10)</translation>
    </message>
    <message>
        <source>Jeden snímek (když animace stojí)</source>
        <translation>Jedna snímka (keď animácia stojí)</translation>
    </message>
    <message>
        <source>Kopírovat odkaz na toto nastavení</source>
        <translation>Kopírovať odkaz na toto nastavenie</translation>
    </message>
    <message>
        <source>Popsat dění</source>
        <translation>Opísať dianie</translation>
    </message>
    <message>
        <source>Uložit obrázek okna…</source>
        <translation>Uložiť obrázok okna…</translation>
    </message>
    <message>
        <source>Uložit obrázek okna</source>
        <translation>Uložiť obrázok okna</translation>
    </message>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>Obrázok PNG (*.png)</translation>
    </message>
    <message>
        <source>Obrázek okna se nepodařilo uložit.
%1</source>
        <translation>Obrázok okna sa nepodarilo uložiť.
%1</translation>
    </message>
</context>
<context>
    <name>WindowLanguage</name>
    <message>
        <source>Čeština</source>
        <translation>Slovenčina</translation>
    </message>
</context>
<context>
    <name>WindowPicture</name>
    <message>
        <source>obrázek okna se nepodařilo zakódovat jako PNG</source>
        <translation>obrázok okna sa nepodarilo zakódovať ako PNG</translation>
    </message>
</context>
</TS>
