<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs_CZ">
<context>
    <name>CharacteristicChart</name>
    <message>
        <source>Proud v závislosti na napětí</source>
        <translation>Current against voltage</translation>
    </message>
    <message>
        <source>napětí (V)</source>
        <translation>voltage (V)</translation>
    </message>
    <message>
        <source>elektronů za sekundu (e/s)</source>
        <translation>electrons per second (e/s)</translation>
    </message>
    <message>
        <source>rychlost %1</source>
        <translation>speed %1</translation>
    </message>
    <message>
        <source>%1: graf lze uložit jen jako .svg nebo .png</source>
        <translation>%1: the chart can be saved only as .svg or .png</translation>
    </message>
</context>
<context>
    <name>CharacteristicPanel</name>
    <message>
        <source>Napětí: zadejte celá čísla od %1 do %2, buď od:do:krok (např. 0:100:10), nebo oddělená čárkou (např. 0,50,100).</source>
        <translation>Voltages: enter whole numbers from %1 to %2, either from:to:step (e.g. 0:100:10) or separated by commas (e.g. 0,50,100).</translation>
    </message>
    <message>
        <source>Rychlosti: zadejte celá čísla od %1 do %2, buď od:do:krok (např. 1:5:1), nebo oddělená čárkou (např. 1,3,5).</source>
        <translation>Speeds: enter whole numbers from %1 to %2, either from:to:step (e.g. 1:5:1) or separated by commas (e.g. 1,3,5).</translation>
    </message>
    <message>
        <source>Měří se…</source>
        <translation>Measuring…</translation>
    </message>
    <message>
        <source>Hotovo za %3 s (nastavení: %1, běhů na každé: %2).</source>
        <translation>Done in %3 s (settings: %1, runs each: %2).</translation>
    </message>
    <message>
        <source>Zrušeno; zůstávají body %1 dokončených nastavení.</source>
        <translation>Cancelled; the points of %1 finished settings remain.</translation>
    </message>
    <message>
        <source>Měří se… hotovo %1 z %2 nastavení, zbývá asi %3 s.</source>
        <translation>Measuring… %1 of %2 settings done, about %3 s left.</translation>
    </message>
    <message>
        <source>Zatím není co uložit: žádné měření nedoběhlo do konce.</source>
        <translation>Nothing to save yet: no measurement has run to its end.</translation>
    </message>
    <message>
        <source>Uložit data</source>
        <translation>Save data</translation>
    </message>
    <message>
        <source>charakteristika.csv</source>
        <translation>characteristic.csv</translation>
    </message>
    <message>
        <source>Data CSV (*.csv)</source>
        <translation>CSV data (*.csv)</translation>
    </message>
    <message>
        <source>Data se nepodařilo uložit.
%1</source>
        <translation>The data could not be saved.
%1</translation>
    </message>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Obrázek SVG (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>Uložit graf</source>
        <translation>Save chart</translation>
    </message>
    <message>
        <source>charakteristika.png</source>
        <translation>characteristic.png</translation>
    </message>
    <message>
        <source>Graf se nepodařilo uložit.
%1</source>
        <translation>The chart could not be saved.
%1</translation>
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
    <name>KeyList</name>
    <message>
        <source>Klávesy, myš a dotyk…</source>
        <translation>Keys, mouse and touch…</translation>
    </message>
    <message>
        <source>Otevřít místní nabídku</source>
        <translation>Open the context menu</translation>
    </message>
    <message>
        <source>Klávesa místní nabídky</source>
        <translation>Context menu key</translation>
    </message>
    <message>
        <source>Pravé tlačítko myši</source>
        <translation>Right mouse button</translation>
    </message>
    <message>
        <source>Dlouhý dotek prstem</source>
        <translation>Long touch with a finger</translation>
    </message>
    <message>
        <source>Sledovat ho, a je-li už sledovaný, pustit ho</source>
        <translation>Follow it, or let it go if it is already followed</translation>
    </message>
    <message>
        <source>Klepnutí na elektron (myší nebo prstem)</source>
        <translation>Clicking an electron (mouse or finger)</translation>
    </message>
</context>
<context>
    <name>KondrelaPage</name>
    <message>
        <source>Celá obrazovka</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Tento prohlížeč neumí WebAssembly, a tak Kondrelu kovů nespustí. Otevřete ji v současném Firefoxu, Chromiu, Safari nebo Edge.</source>
        <translation>This browser has no WebAssembly, so it cannot run Kondrela kovů. Open it in a current Firefox, Chromium, Safari or Edge.</translation>
    </message>
    <message>
        <source>Kondrelu kovů se nepodařilo spustit: %1</source>
        <translation>Kondrela kovů could not start: %1</translation>
    </message>
    <message>
        <source>Ukázat odkaz jako QR kód</source>
        <translation>Show the link as a QR code</translation>
    </message>
    <message>
        <source>Odkaz na toto nastavení</source>
        <comment>the title above the QR code</comment>
        <translation>A link to these settings</translation>
    </message>
    <message>
        <source>Kondrela kovů potřebuje JavaScript.</source>
        <translation>Kondrela kovů needs JavaScript.</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <comment>the measuring panel</comment>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1: zadejte celé číslo od %2 do %3.</source>
        <translation>%1: enter a whole number from %2 to %3.</translation>
    </message>
    <message>
        <source>Výpočet selhal (%1); zůstávají body %2 dokončených nastavení.</source>
        <translation>The computation failed (%1); the points of %2 finished settings stay.</translation>
    </message>
    <message>
        <source>Kondrela kovů %1 (sestavení %2)</source>
        <comment>the version and the build&apos;s commit</comment>
        <translation>Kondrela kovů %1 (build %2)</translation>
    </message>
    <message>
        <source>Je připravena nová verze %1.</source>
        <translation>A new version %1 is ready.</translation>
    </message>
    <message>
        <source>Načíst znovu</source>
        <comment>the page, with the new version</comment>
        <translation>Reload</translation>
    </message>
    <message>
        <source>nastavení %1 V, rychlost %2: %3</source>
        <comment>the setting whose worker failed, and its error</comment>
        <translation>setting %1 V, speed %2: %3</translation>
    </message>
    <message>
        <source>vlákno skončilo bez zprávy</source>
        <translation>the worker ended without a message</translation>
    </message>
    <message>
        <source>Kopírovat kód pro vložení této stránky</source>
        <comment>an iframe element with the page at these settings, for another web page</comment>
        <translation>Copy code to embed this page</translation>
    </message>
    <message>
        <source>Tento odkaz vede na tento počítač (%1), a tak na zařízeních žáků nefunguje. Dejte stránku na školní server a pošlete žákům odkaz na ni.</source>
        <comment>beside the QR code when the page is served by the teacher&apos;s own computer; %1 its host name</comment>
        <translation>This link leads to this computer (%1), so it works on no pupil&apos;s device. Put the page on the school&apos;s server and give the pupils its link.</translation>
    </message>
</context>
<context>
    <name>LiveCurrentChart</name>
    <message>
        <source>Střední rychlost driftu %1 px/s, střední rychlost po dráze %2 px/s, poměr %3; proud podle driftu %4 elektronů za sekundu, napočítaný %5.</source>
        <translation>Mean drift speed %1 px/s, mean path speed %2 px/s, ratio %3; current implied by the drift %4 electrons per second, counted %5.</translation>
    </message>
    <message>
        <source>Sledovaný elektron za %1 s: posun %2 px, drift %3 px/s, dráha %4 px/s.</source>
        <translation>Followed electron over %1 s: advance %2 px, drift %3 px/s, path %4 px/s.</translation>
    </message>
    <message>
        <source>Zaškrtněte v hlavním okně „Zapnout měření“.</source>
        <translation>Tick “Measure current” in the main window.</translation>
    </message>
    <message>
        <source>Proud v hlavním okně</source>
        <translation>Current in the main window</translation>
    </message>
    <message>
        <source>od začátku měření</source>
        <translation>since the measurement started</translation>
    </message>
    <message>
        <source>za posledních %1 s</source>
        <translation>over the last %1 s</translation>
    </message>
    <message>
        <source>čas měření (s)</source>
        <translation>measuring time (s)</translation>
    </message>
    <message>
        <source>elektronů za sekundu</source>
        <translation>electrons per second</translation>
    </message>
    <message>
        <source>Čas %1 s, prošlo %2 elektronů: %3 elektronů za sekundu od začátku, %4 za posledních %5 s.</source>
        <translation>Time %1 s, %2 electrons passed: %3 electrons per second since the start, %4 over the last %5 s.</translation>
    </message>
    <message>
        <source>Animace stojí.</source>
        <translation>The animation is stopped.</translation>
    </message>
    <message>
        <source>Počítač nestíhá model v reálném čase: za sekundu uběhne jen %1 s jeho hodin (%2 snímků místo %3), vše se proto pohybuje pomaleji. Proud na sekundu hodin to nemění.</source>
        <translation>The computer cannot run the model in real time: each second only %1 s of its clock pass (%2 frames instead of %3), so everything moves slower. The current per clock second stays right.</translation>
    </message>
    <message>
        <source>Tempo animace: %1 snímků za sekundu (posledních %2 s).</source>
        <translation>Animation pace: %1 frames a second (last %2 s).</translation>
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
        <translation>Piece of metal</translation>
    </message>
    <message>
        <source>Modré atomy kovu a červené volné elektrony.</source>
        <translation>Blue atoms of the metal and red free electrons.</translation>
    </message>
    <message>
        <source>Napětí</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>Napětí mezi elektrodami, 0 až 100 V</source>
        <translation>Voltage between the electrodes, 0 to 100 V</translation>
    </message>
    <message>
        <source>Zastaví nebo znovu spustí animaci</source>
        <translation>Stops or restarts the animation</translation>
    </message>
    <message>
        <source>Nastavené napětí</source>
        <translation>Voltage set</translation>
    </message>
    <message>
        <source>Vytvoří nový kus kovu: atomy a elektrony na nových místech</source>
        <translation>Makes a new piece of metal: atoms and electrons in new places</translation>
    </message>
    <message>
        <source>Rychlost elektronů</source>
        <translation>Electron speed</translation>
    </message>
    <message>
        <source>Délka tepelných skoků elektronů, stupeň 1 až 5</source>
        <translation>Length of the electrons&apos; thermal hops, setting 1 to 5</translation>
    </message>
    <message>
        <source>Nastavená rychlost elektronů</source>
        <translation>Electron speed set</translation>
    </message>
    <message>
        <source>Záporná elektroda</source>
        <translation>Negative electrode</translation>
    </message>
    <message>
        <source>Znaménka minus, tím větší, čím vyšší je napětí.</source>
        <translation>Minus signs, the larger the higher the voltage.</translation>
    </message>
    <message>
        <source>Kladná elektroda</source>
        <translation>Positive electrode</translation>
    </message>
    <message>
        <source>Znaménka plus, tím větší, čím vyšší je napětí.</source>
        <translation>Plus signs, the larger the higher the voltage.</translation>
    </message>
    <message>
        <source>Čas měření v sekundách</source>
        <translation>Measuring time in seconds</translation>
    </message>
    <message>
        <source>Počet elektronů, které prošly kovem</source>
        <translation>Number of electrons that have passed through the metal</translation>
    </message>
    <message>
        <source>Počet elektronů za sekundu</source>
        <translation>Electrons per second</translation>
    </message>
    <message>
        <source>Měří čas, počet prošlých elektronů a počet elektronů za sekundu</source>
        <translation>Measures the time, the electrons passed and the electrons per second</translation>
    </message>
    <message>
        <source>Vynuluje čas a počet prošlých elektronů</source>
        <translation>Resets the time and the number of electrons passed</translation>
    </message>
    <message>
        <source>Napětí %1.</source>
        <translation>Voltage %1.</translation>
    </message>
    <message>
        <source>Čas %1 s, počet prošlých elektronů %2, počet elektronů za sekundu %3.</source>
        <translation>Time %1 s, electrons passed %2, electrons per second %3.</translation>
    </message>
</context>
<context>
    <name>MeasuringWindow</name>
    <message>
        <source>Měření proudu – Kondrela kovů</source>
        <translation>Measuring the current – Kondrela kovů</translation>
    </message>
    <message>
        <source>Průběh proudu</source>
        <translation>Current over time</translation>
    </message>
    <message>
        <source>Zaškrtněte v hlavním okně „Zapnout měření“.</source>
        <translation>Tick “Measure current” in the main window.</translation>
    </message>
    <message>
        <source>Charakteristika</source>
        <translation>Characteristic</translation>
    </message>
    <message>
        <source>&amp;Napětí (V):</source>
        <translation>&amp;Voltages (V):</translation>
    </message>
    <message>
        <source>Od:do:krok (např. 0:100:10), nebo hodnoty oddělené čárkou (např. 3,10,20); 0 až 100 V.</source>
        <translation>From:to:step (e.g. 0:100:10), or values separated by commas (e.g. 3,10,20); 0 to 100 V.</translation>
    </message>
    <message>
        <source>&amp;Rychlosti elektronů:</source>
        <translation>Electron s&amp;peeds:</translation>
    </message>
    <message>
        <source>Stejně jako napětí: od:do:krok, nebo hodnoty oddělené čárkou; 1 až 5.</source>
        <translation>As for the voltages: from:to:step, or values separated by commas; 1 to 5.</translation>
    </message>
    <message>
        <source>&amp;Počet běhů:</source>
        <translation>Number of &amp;runs:</translation>
    </message>
    <message>
        <source>Kolikrát se každé nastavení změří, pokaždé z jiného počátečního stavu.</source>
        <translation>How many times each setting is measured, each time from a different starting state.</translation>
    </message>
    <message>
        <source>&amp;Zahřátí (s):</source>
        <translation>&amp;Warm-up (s):</translation>
    </message>
    <message>
        <source>Jak dlouho elektrony běží, než se měření vynuluje a začne.</source>
        <translation>How long the electrons run before the measurement is reset and starts.</translation>
    </message>
    <message>
        <source>&amp;Doba měření (s):</source>
        <translation>Measuring &amp;time (s):</translation>
    </message>
    <message>
        <source>&amp;Semínko:</source>
        <translation>S&amp;eed:</translation>
    </message>
    <message>
        <source>Počáteční stav náhody; stejné semínko dá stejné výsledky.</source>
        <translation>The starting state of the random source; the same seed gives the same results.</translation>
    </message>
    <message>
        <source>&amp;Spustit</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Zrušit</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Uložit &amp;data (CSV)…</source>
        <translation>Save &amp;data (CSV)…</translation>
    </message>
    <message>
        <source>Uložit &amp;graf (PNG, SVG)…</source>
        <translation>Save c&amp;hart (PNG, SVG)…</translation>
    </message>
</context>
<context>
    <name>SceneDescription</name>
    <message>
        <source>V kovu kmitá %1 atomů a pohybuje se %2 volných elektronů.</source>
        <translation>The metal has %1 vibrating atoms and %2 free electrons moving among them.</translation>
    </message>
    <message>
        <source>Bez napětí se elektrony pohybují neuspořádaně, žádný směr nepřevládá.</source>
        <translation>With no voltage the electrons move at random; no direction is preferred.</translation>
    </message>
    <message>
        <source>Elektrony se pohybují neuspořádaně a přitom se posouvají ke kladné elektrodě vlevo.</source>
        <translation>The electrons move at random and at the same time drift towards the positive electrode on the left.</translation>
    </message>
    <message>
        <source>Elektrony se pohybují neuspořádaně a přitom se pomalu posouvají ke kladné elektrodě vlevo (drift %1 px/s).</source>
        <translation>The electrons move at random and at the same time drift slowly towards the positive electrode on the left (drift %1 px/s).</translation>
    </message>
    <message>
        <source>Elektrony se pohybují neuspořádaně a přitom se znatelně posouvají ke kladné elektrodě vlevo (drift %1 px/s).</source>
        <translation>The electrons move at random and at the same time drift noticeably towards the positive electrode on the left (drift %1 px/s).</translation>
    </message>
    <message>
        <source>Elektrony se pohybují neuspořádaně a přitom se rychle posouvají ke kladné elektrodě vlevo (drift %1 px/s).</source>
        <translation>The electrons move at random and at the same time drift quickly towards the positive electrode on the left (drift %1 px/s).</translation>
    </message>
    <message>
        <source>Měřený proud: %1 elektronů za sekundu.</source>
        <translation>Measured current: %1 electrons per second.</translation>
    </message>
    <message>
        <source>Sledovaný elektron je %1 a pohybuje se %2.</source>
        <translation>The followed electron is %1 and moving %2.</translation>
    </message>
    <message>
        <source>Sledovaný elektron je %1 a zůstává na místě.</source>
        <translation>The followed electron is %1 and staying where it is.</translation>
    </message>
    <message>
        <source>vlevo nahoře</source>
        <translation>at the top left</translation>
    </message>
    <message>
        <source>nahoře uprostřed</source>
        <translation>at the top in the middle</translation>
    </message>
    <message>
        <source>vpravo nahoře</source>
        <translation>at the top right</translation>
    </message>
    <message>
        <source>vlevo uprostřed</source>
        <translation>on the left in the middle</translation>
    </message>
    <message>
        <source>uprostřed</source>
        <translation>in the middle</translation>
    </message>
    <message>
        <source>vpravo uprostřed</source>
        <translation>on the right in the middle</translation>
    </message>
    <message>
        <source>vlevo dole</source>
        <translation>at the bottom left</translation>
    </message>
    <message>
        <source>dole uprostřed</source>
        <translation>at the bottom in the middle</translation>
    </message>
    <message>
        <source>vpravo dole</source>
        <translation>at the bottom right</translation>
    </message>
    <message>
        <source>doleva</source>
        <translation>to the left</translation>
    </message>
    <message>
        <source>doleva nahoru</source>
        <translation>up and to the left</translation>
    </message>
    <message>
        <source>nahoru</source>
        <translation>up</translation>
    </message>
    <message>
        <source>doprava nahoru</source>
        <translation>up and to the right</translation>
    </message>
    <message>
        <source>doprava</source>
        <translation>to the right</translation>
    </message>
    <message>
        <source>doprava dolů</source>
        <translation>down and to the right</translation>
    </message>
    <message>
        <source>dolů</source>
        <translation>down</translation>
    </message>
    <message>
        <source>doleva dolů</source>
        <translation>down and to the left</translation>
    </message>
</context>
<context>
    <name>WindowContextMenu</name>
    <message>
        <source>Měření proudu…</source>
        <translation>Measuring the current…</translation>
    </message>
    <message>
        <source>Kopírovat odkaz na toto nastavení</source>
        <translation>Copy a link to these settings</translation>
    </message>
    <message>
        <source>Sledovat další elektron</source>
        <translation>Follow the next electron</translation>
    </message>
    <message>
        <source>Pustit sledovaný elektron</source>
        <translation>Let the followed electron go</translation>
    </message>
    <message>
        <source>Zpomalit (1, 1/2, 1/5, 1/10)</source>
        <translation>Slow down (1, 1/2, 1/5, 1/10)</translation>
    </message>
    <message>
        <source>Jeden snímek (když animace stojí)</source>
        <translation>One frame (while the animation stands)</translation>
    </message>
    <message>
        <source>Popsat dění</source>
        <translation>Describe the scene</translation>
    </message>
    <message>
        <source>Uložit obrázek okna…</source>
        <translation>Save a picture of the window…</translation>
    </message>
    <message>
        <source>Uložit obrázek okna</source>
        <translation>Save a picture of the window</translation>
    </message>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Obrázek okna se nepodařilo uložit.
%1</source>
        <translation>The picture of the window could not be saved.
%1</translation>
    </message>
</context>
<context>
    <name>WindowLanguage</name>
    <message>
        <source>Čeština</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>WindowPicture</name>
    <message>
        <source>obrázek okna se nepodařilo zakódovat jako PNG</source>
        <translation>the picture of the window could not be encoded as PNG</translation>
    </message>
</context>
</TS>
