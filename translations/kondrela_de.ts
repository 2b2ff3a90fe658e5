<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="cs_CZ">
<context>
    <name>CharacteristicChart</name>
    <message>
        <source>Proud v závislosti na napětí</source>
        <translation>Stromstärke in Abhängigkeit von der Spannung</translation>
    </message>
    <message>
        <source>napětí (V)</source>
        <translation>Spannung (V)</translation>
    </message>
    <message>
        <source>elektronů za sekundu (e/s)</source>
        <translation>Elektronen pro Sekunde (e/s)</translation>
    </message>
    <message>
        <source>rychlost %1</source>
        <translation>Tempo %1</translation>
    </message>
    <message>
        <source>%1: graf lze uložit jen jako .svg nebo .png</source>
        <translation>%1: Das Diagramm lässt sich nur als .svg oder .png speichern</translation>
    </message>
</context>
<context>
    <name>CharacteristicPanel</name>
    <message>
        <source>Napětí: zadejte celá čísla od %1 do %2, buď od:do:krok (např. 0:100:10), nebo oddělená čárkou (např. 0,50,100).</source>
        <translation>Spannungen: Geben Sie ganze Zahlen von %1 bis %2 ein, entweder von:bis:Schritt (z. B. 0:100:10) oder durch Kommas getrennt (z. B. 0,50,100).</translation>
    </message>
    <message>
        <source>Rychlosti: zadejte celá čísla od %1 do %2, buď od:do:krok (např. 1:5:1), nebo oddělená čárkou (např. 1,3,5).</source>
        <translation>Tempi: Geben Sie ganze Zahlen von %1 bis %2 ein, entweder von:bis:Schritt (z. B. 1:5:1) oder durch Kommas getrennt (z. B. 1,3,5).</translation>
    </message>
    <message>
        <source>Měří se…</source>
        <translation>Messung läuft…</translation>
    </message>
    <message>
        <source>Hotovo za %3 s (nastavení: %1, běhů na každé: %2).</source>
        <translation>Fertig nach %3 s (Einstellungen: %1, Durchläufe je Einstellung: %2).</translation>
    </message>
    <message>
        <source>Zrušeno; zůstávají body %1 dokončených nastavení.</source>
        <translation>Abgebrochen; die Punkte von %1 fertigen Einstellungen bleiben.</translation>
    </message>
    <message>
        <source>Měří se… hotovo %1 z %2 nastavení, zbývá asi %3 s.</source>
        <translation>Messung läuft… %1 von %2 Einstellungen fertig, noch etwa %3 s.</translation>
    </message>
    <message>
        <source>Zatím není co uložit: žádné měření nedoběhlo do konce.</source>
        <translation>Noch nichts zu speichern: Keine Messung ist bis zum Ende gelaufen.</translation>
    </message>
    <message>
        <source>Uložit data</source>
        <translation>Daten speichern</translation>
    </message>
    <message>
        <source>charakteristika.csv</source>
        <translation>Kennlinie.csv</translation>
    </message>
    <message>
        <source>Data CSV (*.csv)</source>
        <translation>CSV-Daten (*.csv)</translation>
    </message>
    <message>
        <source>Data se nepodařilo uložit.
%1</source>
        <translation>Die Daten konnten nicht gespeichert werden.
%1</translation>
    </message>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Obrázek SVG (*.svg)</source>
        <translation>SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>Uložit graf</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <source>charakteristika.png</source>
        <translation>Kennlinie.png</translation>
    </message>
    <message>
        <source>Graf se nepodařilo uložit.
%1</source>
        <translation>Das Diagramm konnte nicht gespeichert werden.
%1</translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>Neznámá chyba.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
</context>
<context>
    <name>KeyList</name>
    <message>
        <source>Klávesy, myš a dotyk…</source>
        <translation>Tasten, Maus und Berührung…</translation>
    </message>
    <message>
        <source>Otevřít místní nabídku</source>
        <translation>Kontextmenü öffnen</translation>
    </message>
    <message>
        <source>Klávesa místní nabídky</source>
        <translation>Kontextmenütaste</translation>
    </message>
    <message>
        <source>Pravé tlačítko myši</source>
        <translation>Rechte Maustaste</translation>
    </message>
    <message>
        <source>Dlouhý dotek prstem</source>
        <translation>Langes Berühren mit dem Finger</translation>
    </message>
    <message>
        <source>Sledovat ho, a je-li už sledovaný, pustit ho</source>
        <translation>Es verfolgen oder, wenn es schon verfolgt wird, loslassen</translation>
    </message>
    <message>
        <source>Klepnutí na elektron (myší nebo prstem)</source>
        <translation>Klick auf ein Elektron (mit Maus oder Finger)</translation>
    </message>
</context>
<context>
    <name>KondrelaPage</name>
    <message>
        <source>Celá obrazovka</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Tento prohlížeč neumí WebAssembly, a tak Kondrelu kovů nespustí. Otevřete ji v současném Firefoxu, Chromiu, Safari nebo Edge.</source>
        <translation>Dieser Browser kann kein WebAssembly und startet Kondrela kovů daher nicht. Öffnen Sie sie in einem aktuellen Firefox, Chromium, Safari oder Edge.</translation>
    </message>
    <message>
        <source>Kondrelu kovů se nepodařilo spustit: %1</source>
        <translation>Kondrela kovů konnte nicht starten: %1</translation>
    </message>
    <message>
        <source>Kondrela kovů potřebuje JavaScript.</source>
        <translation>Kondrela kovů braucht JavaScript.</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <comment>the measuring panel</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1: zadejte celé číslo od %2 do %3.</source>
        <translation>%1: Geben Sie eine ganze Zahl von %2 bis %3 ein.</translation>
    </message>
    <message>
        <source>Výpočet selhal (%1); zůstávají body %2 dokončených nastavení.</source>
        <translation>Die Berechnung ist fehlgeschlagen (%1); die Punkte von %2 fertigen Einstellungen bleiben.</translation>
    </message>
    <message>
        <source>Kondrela kovů %1 (sestavení %2)</source>
        <comment>the version and the build&apos;s commit</comment>
        <translation>Kondrela kovů %1 (Build %2)</translation>
    </message>
    <message>
        <source>Je připravena nová verze %1.</source>
        <translation>Eine neue Version %1 ist bereit.</translation>
    </message>
    <message>
        <source>Načíst znovu</source>
        <comment>the page, with the new version</comment>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>nastavení %1 V, rychlost %2: %3</source>
        <comment>the setting whose worker failed, and its error</comment>
        <translation>Einstellung %1 V, Tempo %2: %3</translation>
    </message>
    <message>
        <source>vlákno skončilo bez zprávy</source>
        <translation>der Worker endete ohne Meldung</translation>
    </message>
    <message>
        <source>Ukázat odkaz jako QR kód</source>
        <translation>Link als QR-Code zeigen</translation>
    </message>
    <message>
        <source>Odkaz na toto nastavení</source>
        <comment>the title above the QR code</comment>
        <translation>Link zu diesen Einstellungen</translation>
    </message>
    <message>
        <source>Kopírovat kód pro vložení této stránky</source>
        <comment>an iframe element with the page at these settings, for another web page</comment>
        <translation>Code zum Einbetten dieser Seite kopieren</translation>
    </message>
    <message>
        <source>Tento odkaz vede na tento počítač (%1), a tak na zařízeních žáků nefunguje. Dejte stránku na školní server a pošlete žákům odkaz na ni.</source>
        <comment>beside the QR code when the page is served by the teacher&apos;s own computer; %1 its host name</comment>
        <translation>Dieser Link führt zu diesem Computer (%1) und funktioniert daher auf keinem Gerät der Schülerinnen und Schüler. Legen Sie die Seite auf den Schulserver und geben Sie den Link dorthin weiter.</translation>
    </message>
</context>
<context>
    <name>LiveCurrentChart</name>
    <message>
        <source>Zaškrtněte v hlavním okně „Zapnout měření“.</source>
        <translation>Kreuzen Sie im Hauptfenster „Strom messen“ an.</translation>
    </message>
    <message>
        <source>Proud v hlavním okně</source>
        <translation>Strom im Hauptfenster</translation>
    </message>
    <message>
        <source>od začátku měření</source>
        <translation>seit Beginn der Messung</translation>
    </message>
    <message>
        <source>za posledních %1 s</source>
        <translation>in den letzten %1 s</translation>
    </message>
    <message>
        <source>čas měření (s)</source>
        <translation>Messzeit (s)</translation>
    </message>
    <message>
        <source>elektronů za sekundu</source>
        <translation>Elektronen pro Sekunde</translation>
    </message>
    <message>
        <source>Čas %1 s, prošlo %2 elektronů: %3 elektronů za sekundu od začátku, %4 za posledních %5 s.</source>
        <translation>Zeit %1 s, %2 Elektronen durchgelaufen: %3 Elektronen pro Sekunde seit Beginn, %4 in den letzten %5 s.</translation>
    </message>
    <message>
        <source>Animace stojí.</source>
        <translation>Die Animation steht.</translation>
    </message>
    <message>
        <source>Tempo animace: %1 snímků za sekundu (posledních %2 s).</source>
        <translation>Tempo der Animation: %1 Bilder pro Sekunde (letzte %2 s).</translation>
    </message>
    <message>
        <source>Počítač nestíhá model v reálném čase: za sekundu uběhne jen %1 s jeho hodin (%2 snímků místo %3), vše se proto pohybuje pomaleji. Proud na sekundu hodin to nemění.</source>
        <translation>Der Computer schafft das Modell nicht in Echtzeit: In einer Sekunde vergehen nur %1 s seiner Uhr (%2 Bilder statt %3), daher bewegt sich alles langsamer. Die Stromstärke pro Sekunde der Uhr ändert das nicht.</translation>
    </message>
    <message>
        <source>Střední rychlost driftu %1 px/s, střední rychlost po dráze %2 px/s, poměr %3; proud podle driftu %4 elektronů za sekundu, napočítaný %5.</source>
        <translation>Mittlere Driftgeschwindigkeit %1 px/s, mittlere Bahngeschwindigkeit %2 px/s, Verhältnis %3; Strom aus der Drift %4 Elektronen pro Sekunde, gezählt %5.</translation>
    </message>
    <message>
        <source>Sledovaný elektron za %1 s: posun %2 px, drift %3 px/s, dráha %4 px/s.</source>
        <translation>Verfolgtes Elektron in %1 s: Verschiebung %2 px, Drift %3 px/s, Bahn %4 px/s.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>napětí:</source>
        <translation>Spannung:</translation>
    </message>
    <message>
        <source>Generování</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Rychlost</source>
        <translation>Tempo der</translation>
    </message>
    <message>
        <source>elektronů:</source>
        <translation>Elektronen:</translation>
    </message>
    <message>
        <source>tým Kondrely</source>
        <translation>das Kondrela-Team</translation>
    </message>
    <message>
        <source>čas:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>počet prošlých elektronů:</source>
        <translation>durchgelaufene Elektronen:</translation>
    </message>
    <message>
        <source>počet elektronů za sekundu:</source>
        <translation>Elektronen pro Sekunde:</translation>
    </message>
    <message>
        <source>Zapnout měření</source>
        <translation>Strom messen</translation>
    </message>
    <message>
        <source>Vynulovat</source>
        <translation>Nullstellen</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Kus kovu</source>
        <translation>Metallstück</translation>
    </message>
    <message>
        <source>Modré atomy kovu a červené volné elektrony.</source>
        <translation>Blaue Atome des Metalls und rote freie Elektronen.</translation>
    </message>
    <message>
        <source>Napětí</source>
        <translation>Spannung</translation>
    </message>
    <message>
        <source>Napětí mezi elektrodami, 0 až 100 V</source>
        <translation>Spannung zwischen den Elektroden, 0 bis 100 V</translation>
    </message>
    <message>
        <source>Zastaví nebo znovu spustí animaci</source>
        <translation>Hält die Animation an oder startet sie wieder</translation>
    </message>
    <message>
        <source>Nastavené napětí</source>
        <translation>Eingestellte Spannung</translation>
    </message>
    <message>
        <source>Vytvoří nový kus kovu: atomy a elektrony na nových místech</source>
        <translation>Erzeugt ein neues Metallstück: Atome und Elektronen an neuen Stellen</translation>
    </message>
    <message>
        <source>Rychlost elektronů</source>
        <translation>Tempo der Elektronen</translation>
    </message>
    <message>
        <source>Délka tepelných skoků elektronů, stupeň 1 až 5</source>
        <translation>Länge der thermischen Sprünge der Elektronen, Stufe 1 bis 5</translation>
    </message>
    <message>
        <source>Nastavená rychlost elektronů</source>
        <translation>Eingestelltes Tempo der Elektronen</translation>
    </message>
    <message>
        <source>Záporná elektroda</source>
        <translation>Negative Elektrode</translation>
    </message>
    <message>
        <source>Znaménka minus, tím větší, čím vyšší je napětí.</source>
        <translation>Minuszeichen, umso größer, je höher die Spannung ist.</translation>
    </message>
    <message>
        <source>Kladná elektroda</source>
        <translation>Positive Elektrode</translation>
    </message>
    <message>
        <source>Znaménka plus, tím větší, čím vyšší je napětí.</source>
        <translation>Pluszeichen, umso größer, je höher die Spannung ist.</translation>
    </message>
    <message>
        <source>Čas měření v sekundách</source>
        <translation>Messzeit in Sekunden</translation>
    </message>
    <message>
        <source>Počet elektronů, které prošly kovem</source>
        <translation>Anzahl der Elektronen, die durch das Metall gelaufen sind</translation>
    </message>
    <message>
        <source>Počet elektronů za sekundu</source>
        <translation>Elektronen pro Sekunde</translation>
    </message>
    <message>
        <source>Měří čas, počet prošlých elektronů a počet elektronů za sekundu</source>
        <translation>Misst die Zeit, die durchgelaufenen Elektronen und die Elektronen pro Sekunde</translation>
    </message>
    <message>
        <source>Vynuluje čas a počet prošlých elektronů</source>
        <translation>Setzt die Zeit und die Zahl der durchgelaufenen Elektronen auf null</translation>
    </message>
    <message>
        <source>Napětí %1.</source>
        <translation>Spannung %1.</translation>
    </message>
    <message>
        <source>Čas %1 s, počet prošlých elektronů %2, počet elektronů za sekundu %3.</source>
        <translation>Zeit %1 s, durchgelaufene Elektronen %2, Elektronen pro Sekunde %3.</translation>
    </message>
</context>
<context>
    <name>MeasuringWindow</name>
    <message>
        <source>Měření proudu – Kondrela kovů</source>
        <translation>Messung der Stromstärke – Kondrela kovů</translation>
    </message>
    <message>
        <source>Průběh proudu</source>
        <translation>Stromstärke über der Zeit</translation>
    </message>
    <message>
        <source>Zaškrtněte v hlavním okně „Zapnout měření“.</source>
        <translation>Kreuzen Sie im Hauptfenster „Strom messen“ an.</translation>
    </message>
    <message>
        <source>Charakteristika</source>
        <translation>Kennlinie</translation>
    </message>
    <message>
        <source>&amp;Napětí (V):</source>
        <translation>&amp;Spannungen (V):</translation>
    </message>
    <message>
        <source>Od:do:krok (např. 0:100:10), nebo hodnoty oddělené čárkou (např. 3,10,20); 0 až 100 V.</source>
        <translation>Von:bis:Schritt (z. B. 0:100:10) oder durch Kommas getrennte Werte (z. B. 3,10,20); 0 bis 100 V.</translation>
    </message>
    <message>
        <source>&amp;Rychlosti elektronů:</source>
        <translation>&amp;Tempi der Elektronen:</translation>
    </message>
    <message>
        <source>Stejně jako napětí: od:do:krok, nebo hodnoty oddělené čárkou; 1 až 5.</source>
        <translation>Wie bei den Spannungen: von:bis:Schritt oder durch Kommas getrennte Werte; 1 bis 5.</translation>
    </message>
    <message>
        <source>&amp;Počet běhů:</source>
        <translation>&amp;Anzahl der Durchläufe:</translation>
    </message>
    <message>
        <source>Kolikrát se každé nastavení změří, pokaždé z jiného počátečního stavu.</source>
        <translation>Wie oft jede Einstellung gemessen wird, jedes Mal aus einem anderen Anfangszustand.</translation>
    </message>
    <message>
        <source>&amp;Zahřátí (s):</source>
        <translation>&amp;Vorlauf (s):</translation>
    </message>
    <message>
        <source>Jak dlouho elektrony běží, než se měření vynuluje a začne.</source>
        <translation>Wie lange die Elektronen laufen, bevor die Messung auf null gesetzt wird und beginnt.</translation>
    </message>
    <message>
        <source>&amp;Doba měření (s):</source>
        <translation>&amp;Messdauer (s):</translation>
    </message>
    <message>
        <source>&amp;Semínko:</source>
        <translation>Start&amp;wert:</translation>
    </message>
    <message>
        <source>Počáteční stav náhody; stejné semínko dá stejné výsledky.</source>
        <translation>Anfangszustand des Zufalls; derselbe Startwert liefert dieselben Ergebnisse.</translation>
    </message>
    <message>
        <source>&amp;Spustit</source>
        <translation>Sta&amp;rten</translation>
    </message>
    <message>
        <source>&amp;Zrušit</source>
        <translation>A&amp;bbrechen</translation>
    </message>
    <message>
        <source>Uložit &amp;data (CSV)…</source>
        <translation>&amp;Daten speichern (CSV)…</translation>
    </message>
    <message>
        <source>Uložit &amp;graf (PNG, SVG)…</source>
        <translation>Dia&amp;gramm speichern (PNG, SVG)…</translation>
    </message>
</context>
<context>
    <name>SceneDescription</name>
    <message>
        <source>V kovu kmitá %1 atomů a pohybuje se %2 volných elektronů.</source>
        <translation>Im Metall schwingen %1 Atome, zwischen ihnen bewegen sich %2 freie Elektronen.</translation>
    </message>
    <message>
        <source>Bez napětí se elektrony pohybují neuspořádaně, žádný směr nepřevládá.</source>
        <translation>Ohne Spannung bewegen sich die Elektronen ungeordnet, keine Richtung überwiegt.</translation>
    </message>
    <message>
        <source>Elektrony se pohybují neuspořádaně a přitom se posouvají ke kladné elektrodě vlevo.</source>
        <translation>Die Elektronen bewegen sich ungeordnet und driften dabei zur positiven Elektrode links.</translation>
    </message>
    <message>
        <source>Elektrony se pohybují neuspořádaně a přitom se pomalu posouvají ke kladné elektrodě vlevo (drift %1 px/s).</source>
        <translation>Die Elektronen bewegen sich ungeordnet und driften dabei langsam zur positiven Elektrode links (Drift %1 px/s).</translation>
    </message>
    <message>
        <source>Elektrony se pohybují neuspořádaně a přitom se znatelně posouvají ke kladné elektrodě vlevo (drift %1 px/s).</source>
        <translation>Die Elektronen bewegen sich ungeordnet und driften dabei merklich zur positiven Elektrode links (Drift %1 px/s).</translation>
    </message>
    <message>
        <source>Elektrony se pohybují neuspořádaně a přitom se rychle posouvají ke kladné elektrodě vlevo (drift %1 px/s).</source>
        <translation>Die Elektronen bewegen sich ungeordnet und driften dabei schnell zur positiven Elektrode links (Drift %1 px/s).</translation>
    </message>
    <message>
        <source>Měřený proud: %1 elektronů za sekundu.</source>
        <translation>Gemessene Stromstärke: %1 Elektronen pro Sekunde.</translation>
    </message>
    <message>
        <source>Sledovaný elektron je %1 a pohybuje se %2.</source>
        <translation>Das verfolgte Elektron ist %1 und bewegt sich %2.</translation>
    </message>
    <message>
        <source>Sledovaný elektron je %1 a zůstává na místě.</source>
        <translation>Das verfolgte Elektron ist %1 und bleibt an seinem Platz.</translation>
    </message>
    <message>
        <source>vlevo nahoře</source>
        <translation>links oben</translation>
    </message>
    <message>
        <source>nahoře uprostřed</source>
        <translation>oben in der Mitte</translation>
    </message>
    <message>
        <source>vpravo nahoře</source>
        <translation>rechts oben</translation>
    </message>
    <message>
        <source>vlevo uprostřed</source>
        <translation>links in der Mitte</translation>
    </message>
    <message>
        <source>uprostřed</source>
        <translation>in der Mitte</translation>
    </message>
    <message>
        <source>vpravo uprostřed</source>
        <translation>rechts in der Mitte</translation>
    </message>
    <message>
        <source>vlevo dole</source>
        <translation>links unten</translation>
    </message>
    <message>
        <source>dole uprostřed</source>
        <translation>unten in der Mitte</translation>
    </message>
    <message>
        <source>vpravo dole</source>
        <translation>rechts unten</translation>
    </message>
    <message>
        <source>doleva</source>
        <translation>nach links</translation>
    </message>
    <message>
        <source>doleva nahoru</source>
        <translation>nach links oben</translation>
    </message>
    <message>
        <source>nahoru</source>
        <translation>nach oben</translation>
    </message>
    <message>
        <source>doprava nahoru</source>
        <translation>nach rechts oben</translation>
    </message>
    <message>
        <source>doprava</source>
        <translation>nach rechts</translation>
    </message>
    <message>
        <source>doprava dolů</source>
        <translation>nach rechts unten</translation>
    </message>
    <message>
        <source>dolů</source>
        <translation>nach unten</translation>
    </message>
    <message>
        <source>doleva dolů</source>
        <translation>nach links unten</translation>
    </message>
</context>
<context>
    <name>WindowContextMenu</name>
    <message>
        <source>Měření proudu…</source>
        <translation>Messung der Stromstärke…</translation>
    </message>
    <message>
        <source>Sledovat další elektron</source>
        <translation>Nächstes Elektron verfolgen</translation>
    </message>
    <message>
        <source>Pustit sledovaný elektron</source>
        <translation>Verfolgtes Elektron loslassen</translation>
    </message>
    <message>
        <source>Zpomalit (1, 1/2, 1/5, 1/10)</source>
        <translation>Zeitlupe (1, 1/2, 1/5, 1/10)</translation>
    </message>
    <message>
        <source>Jeden snímek (když animace stojí)</source>
        <translation>Einzelbild (wenn die Animation steht)</translation>
    </message>
    <message>
        <source>Kopírovat odkaz na toto nastavení</source>
        <translation>Link zu diesen Einstellungen kopieren</translation>
    </message>
    <message>
        <source>Popsat dění</source>
        <translation>Geschehen beschreiben</translation>
    </message>
    <message>
        <source>Uložit obrázek okna…</source>
        <translation>Bild des Fensters speichern…</translation>
    </message>
    <message>
        <source>Uložit obrázek okna</source>
        <translation>Bild des Fensters speichern</translation>
    </message>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Obrázek okna se nepodařilo uložit.
%1</source>
        <translation>Das Bild des Fensters konnte nicht gespeichert werden.
%1</translation>
    </message>
</context>
<context>
    <name>WindowLanguage</name>
    <message>
        <source>Čeština</source>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>WindowPicture</name>
    <message>
        <source>obrázek okna se nepodařilo zakódovat jako PNG</source>
        <translation>das Bild des Fensters ließ sich nicht als PNG kodieren</translation>
    </message>
</context>
</TS>
