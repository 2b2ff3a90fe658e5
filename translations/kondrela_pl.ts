<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="cs_CZ">
<context>
    <name>CharacteristicChart</name>
    <message>
        <source>Proud v závislosti na napětí</source>
        <translation>Natężenie prądu w zależności od napięcia</translation>
    </message>
    <message>
        <source>napětí (V)</source>
        <translation>napięcie (V)</translation>
    </message>
    <message>
        <source>elektronů za sekundu (e/s)</source>
        <translation>elektronów na sekundę (e/s)</translation>
    </message>
    <message>
        <source>rychlost %1</source>
        <translation>prędkość %1</translation>
    </message>
    <message>
        <source>%1: graf lze uložit jen jako .svg nebo .png</source>
        <translation>%1: wykres można zapisać tylko jako .svg lub .png</translation>
    </message>
</context>
<context>
    <name>CharacteristicPanel</name>
    <message>
        <source>Napětí: zadejte celá čísla od %1 do %2, buď od:do:krok (např. 0:100:10), nebo oddělená čárkou (např. 0,50,100).</source>
        <translation>Napięcie: wpisz liczby całkowite od %1 do %2, albo od:do:krok (np. 0:100:10), albo oddzielone przecinkami (np. 0,50,100).</translation>
    </message>
    <message>
        <source>Rychlosti: zadejte celá čísla od %1 do %2, buď od:do:krok (např. 1:5:1), nebo oddělená čárkou (např. 1,3,5).</source>
        <translation>Prędkości: wpisz liczby całkowite od %1 do %2, albo od:do:krok (np. 1:5:1), albo oddzielone przecinkami (np. 1,3,5).</translation>
    </message>
    <message>
        <source>Měří se…</source>
        <translation>Trwa pomiar…</translation>
    </message>
    <message>
        <source>Hotovo za %3 s (nastavení: %1, běhů na každé: %2).</source>
        <translation>Gotowe w %3 s (ustawień: %1, przebiegów na każde: %2).</translation>
    </message>
    <message>
        <source>Zrušeno; zůstávají body %1 dokončených nastavení.</source>
        <translation>Przerwano; zostają punkty %1 ukończonych ustawień.</translation>
    </message>
    <message>
        <source>Měří se… hotovo %1 z %2 nastavení, zbývá asi %3 s.</source>
        <translation>Trwa pomiar… gotowe %1 z %2 ustawień, zostało około %3 s.</translation>
    </message>
    <message>
        <source>Zatím není co uložit: žádné měření nedoběhlo do konce.</source>
        <translation>Na razie nie ma czego zapisać: żaden pomiar nie dobiegł końca.</translation>
    </message>
    <message>
        <source>Uložit data</source>
        <translation>Zapisz dane</translation>
    </message>
    <message>
        <source>charakteristika.csv</source>
        <translation>charakterystyka.csv</translation>
    </message>
    <message>
        <source>Data CSV (*.csv)</source>
        <translation>Dane CSV (*.csv)</translation>
    </message>
    <message>
        <source>Data se nepodařilo uložit.
%1</source>
        <translation>Nie udało się zapisać danych.
%1</translation>
    </message>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>Obraz PNG (*.png)</translation>
    </message>
    <message>
        <source>Obrázek SVG (*.svg)</source>
        <translation>Obraz SVG (*.svg)</translation>
    </message>
    <message>
        <source>Uložit graf</source>
        <translation>Zapisz wykres</translation>
    </message>
    <message>
        <source>charakteristika.png</source>
        <translation>charakterystyka.png</translation>
    </message>
    <message>
        <source>Graf se nepodařilo uložit.
%1</source>
        <translation>Nie udało się zapisać wykresu.
%1</translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>Neznámá chyba.</source>
        <translation>Nieznany błąd.</translation>
    </message>
</context>
<context>
    <name>KeyList</name>
    <message>
        <source>Klávesy, myš a dotyk…</source>
        <translation>Klawisze, mysz i dotyk…</translation>
    </message>
    <message>
        <source>Otevřít místní nabídku</source>
        <translation>Otwórz menu kontekstowe</translation>
    </message>
    <message>
        <source>Klávesa místní nabídky</source>
        <translation>Klawisz menu kontekstowego</translation>
    </message>
    <message>
        <source>Pravé tlačítko myši</source>
        <translation>Prawy przycisk myszy</translation>
    </message>
    <message>
        <source>Dlouhý dotek prstem</source>
        <translation>Długie dotknięcie palcem</translation>
    </message>
    <message>
        <source>Sledovat ho, a je-li už sledovaný, pustit ho</source>
        <translation>Śledź go, a jeśli jest już śledzony, przestań go śledzić</translation>
    </message>
    <message>
        <source>Klepnutí na elektron (myší nebo prstem)</source>
        <translation>Kliknięcie w elektron (myszą lub palcem)</translation>
    </message>
</context>
<context>
    <name>KondrelaPage</name>
    <message>
        <source>Celá obrazovka</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Tento prohlížeč neumí WebAssembly, a tak Kondrelu kovů nespustí. Otevřete ji v současném Firefoxu, Chromiu, Safari nebo Edge.</source>
        <translation>Ta przeglądarka nie obsługuje WebAssembly, więc nie uruchomi Kondreli kovů. Otwórz ją w aktualnym Firefoksie, Chromium, Safari lub Edge.</translation>
    </message>
    <message>
        <source>Kondrelu kovů se nepodařilo spustit: %1</source>
        <translation>Nie udało się uruchomić Kondreli kovů: %1</translation>
    </message>
    <message>
        <source>Kondrela kovů potřebuje JavaScript.</source>
        <translation>Kondrela kovů wymaga JavaScriptu.</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <comment>the measuring panel</comment>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>%1: zadejte celé číslo od %2 do %3.</source>
        <translation>%1: wpisz liczbę całkowitą od %2 do %3.</translation>
    </message>
    <message>
        <source>Výpočet selhal (%1); zůstávají body %2 dokončených nastavení.</source>
        <translation>Obliczenia się nie powiodły (%1); zostają punkty %2 ukończonych ustawień.</translation>
    </message>
    <message>
        <source>Kondrela kovů %1 (sestavení %2)</source>
        <comment>the version and the build&apos;s commit</comment>
        <translation>Kondrela kovů %1 (kompilacja %2)</translation>
    </message>
    <message>
        <source>Je připravena nová verze %1.</source>
        <translation>Nowa wersja %1 jest gotowa.</translation>
    </message>
    <message>
        <source>Načíst znovu</source>
        <comment>the page, with the new version</comment>
        <translation>Wczytaj ponownie</translation>
    </message>
    <message>
        <source>nastavení %1 V, rychlost %2: %3</source>
        <comment>the setting whose worker failed, and its error</comment>
        <translation>ustawienie %1 V, prędkość %2: %3</translation>
    </message>
    <message>
        <source>vlákno skončilo bez zprávy</source>
        <translation>wątek zakończył się bez komunikatu</translation>
    </message>
    <message>
        <source>Ukázat odkaz jako QR kód</source>
        <translation>Pokaż link jako kod QR</translation>
    </message>
    <message>
        <source>Odkaz na toto nastavení</source>
        <comment>the title above the QR code</comment>
        <translation>Link do tych ustawień</translation>
    </message>
    <message>
        <source>Kopírovat kód pro vložení této stránky</source>
        <comment>an iframe element with the page at these settings, for another web page</comment>
        <translation>Kopiuj kod do osadzenia tej strony</translation>
    </message>
    <message>
        <source>Tento odkaz vede na tento počítač (%1), a tak na zařízeních žáků nefunguje. Dejte stránku na školní server a pošlete žákům odkaz na ni.</source>
        <comment>beside the QR code when the page is served by the teacher&apos;s own computer; %1 its host name</comment>
        <translation>Ten link prowadzi do tego komputera (%1), więc nie zadziała na urządzeniach uczniów. Umieść stronę na serwerze szkoły i przekaż uczniom link do niej.</translation>
    </message>
</context>
<context>
    <name>LiveCurrentChart</name>
    <message>
        <source>Zaškrtněte v hlavním okně „Zapnout měření“.</source>
        <translation>Zaznacz w oknie głównym „Włącz pomiar”.</translation>
    </message>
    <message>
        <source>Proud v hlavním okně</source>
        <translation>Prąd w oknie głównym</translation>
    </message>
    <message>
        <source>od začátku měření</source>
        <translation>od początku pomiaru</translation>
    </message>
    <message>
        <source>za posledních %1 s</source>
        <translation>w ostatnich %1 s</translation>
    </message>
    <message>
        <source>čas měření (s)</source>
        <translation>czas pomiaru (s)</translation>
    </message>
    <message>
        <source>elektronů za sekundu</source>
        <translation>elektronów na sekundę</translation>
    </message>
    <message>
        <source>Čas %1 s, prošlo %2 elektronů: %3 elektronů za sekundu od začátku, %4 za posledních %5 s.</source>
        <translation>Czas %1 s, przepłynęło %2 elektronów: %3 elektronów na sekundę od początku, %4 w ostatnich %5 s.</translation>
    </message>
    <message>
        <source>Animace stojí.</source>
        <translation>Animacja jest zatrzymana.</translation>
    </message>
    <message>
        <source>Tempo animace: %1 snímků za sekundu (posledních %2 s).</source>
        <translation>Tempo animacji: %1 klatek na sekundę (ostatnie %2 s).</translation>
    </message>
    <message>
        <source>Počítač nestíhá model v reálném čase: za sekundu uběhne jen %1 s jeho hodin (%2 snímků místo %3), vše se proto pohybuje pomaleji. Proud na sekundu hodin to nemění.</source>
        <translation>Komputer nie nadąża z modelem w czasie rzeczywistym: w ciągu sekundy mija tylko %1 s jego zegara (%2 klatek zamiast %3), więc wszystko porusza się wolniej. Natężenia prądu na sekundę zegara to nie zmienia.</translation>
    </message>
    <message>
        <source>Střední rychlost driftu %1 px/s, střední rychlost po dráze %2 px/s, poměr %3; proud podle driftu %4 elektronů za sekundu, napočítaný %5.</source>
        <translation>Średnia prędkość dryfu %1 px/s, średnia szybkość ruchu po torze %2 px/s, stosunek %3; prąd wynikający z dryfu %4 elektronów na sekundę, zliczony %5.</translation>
    </message>
    <message>
        <source>Sledovaný elektron za %1 s: posun %2 px, drift %3 px/s, dráha %4 px/s.</source>
        <translation>Śledzony elektron w ciągu %1 s: przesunięcie %2 px, dryf %3 px/s, tor %4 px/s.</translation>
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
        <translation>napięcie:</translation>
    </message>
    <message>
        <source>Generování</source>
        <translation>Generuj</translation>
    </message>
    <message>
        <source>Rychlost</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>elektronů:</source>
        <translation>elektronów:</translation>
    </message>
    <message>
        <source>tým Kondrely</source>
        <translation>zespół Kondreli</translation>
    </message>
    <message>
        <source>čas:</source>
        <translation>czas:</translation>
    </message>
    <message>
        <source>počet prošlých elektronů:</source>
        <translation>przepłynęło elektronów:</translation>
    </message>
    <message>
        <source>počet elektronů za sekundu:</source>
        <translation>elektronów na sekundę:</translation>
    </message>
    <message>
        <source>Zapnout měření</source>
        <translation>Włącz pomiar</translation>
    </message>
    <message>
        <source>Vynulovat</source>
        <translation>Zeruj</translation>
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
        <translation>Kawałek metalu</translation>
    </message>
    <message>
        <source>Modré atomy kovu a červené volné elektrony.</source>
        <translation>Niebieskie atomy metalu i czerwone elektrony swobodne.</translation>
    </message>
    <message>
        <source>Napětí</source>
        <translation>Napięcie</translation>
    </message>
    <message>
        <source>Napětí mezi elektrodami, 0 až 100 V</source>
        <translation>Napięcie między elektrodami, od 0 do 100 V</translation>
    </message>
    <message>
        <source>Zastaví nebo znovu spustí animaci</source>
        <translation>Zatrzymuje lub wznawia animację</translation>
    </message>
    <message>
        <source>Nastavené napětí</source>
        <translation>Ustawione napięcie</translation>
    </message>
    <message>
        <source>Vytvoří nový kus kovu: atomy a elektrony na nových místech</source>
        <translation>Tworzy nowy kawałek metalu: atomy i elektrony w nowych miejscach</translation>
    </message>
    <message>
        <source>Rychlost elektronů</source>
        <translation>Prędkość elektronów</translation>
    </message>
    <message>
        <source>Délka tepelných skoků elektronů, stupeň 1 až 5</source>
        <translation>Długość skoków cieplnych elektronów, stopień od 1 do 5</translation>
    </message>
    <message>
        <source>Nastavená rychlost elektronů</source>
        <translation>Ustawiona prędkość elektronów</translation>
    </message>
    <message>
        <source>Záporná elektroda</source>
        <translation>Elektroda ujemna</translation>
    </message>
    <message>
        <source>Znaménka minus, tím větší, čím vyšší je napětí.</source>
        <translation>Znaki minus, tym większe, im wyższe napięcie.</translation>
    </message>
    <message>
        <source>Kladná elektroda</source>
        <translation>Elektroda dodatnia</translation>
    </message>
    <message>
        <source>Znaménka plus, tím větší, čím vyšší je napětí.</source>
        <translation>Znaki plus, tym większe, im wyższe napięcie.</translation>
    </message>
    <message>
        <source>Čas měření v sekundách</source>
        <translation>Czas pomiaru w sekundach</translation>
    </message>
    <message>
        <source>Počet elektronů, které prošly kovem</source>
        <translation>Liczba elektronów, które przepłynęły przez metal</translation>
    </message>
    <message>
        <source>Počet elektronů za sekundu</source>
        <translation>Liczba elektronów na sekundę</translation>
    </message>
    <message>
        <source>Měří čas, počet prošlých elektronů a počet elektronů za sekundu</source>
        <translation>Mierzy czas, liczbę elektronów, które przepłynęły, i liczbę elektronów na sekundę</translation>
    </message>
    <message>
        <source>Vynuluje čas a počet prošlých elektronů</source>
        <translation>Zeruje czas i liczbę elektronów, które przepłynęły</translation>
    </message>
    <message>
        <source>Napětí %1.</source>
        <translation>Napięcie %1.</translation>
    </message>
    <message>
        <source>Čas %1 s, počet prošlých elektronů %2, počet elektronů za sekundu %3.</source>
        <translation>Czas %1 s, przepłynęło elektronów %2, elektronów na sekundę %3.</translation>
    </message>
</context>
<context>
    <name>MeasuringWindow</name>
    <message>
        <source>Měření proudu – Kondrela kovů</source>
        <translation>Pomiar natężenia prądu – Kondrela kovů</translation>
    </message>
    <message>
        <source>Průběh proudu</source>
        <translation>Natężenie prądu w czasie</translation>
    </message>
    <message>
        <source>Zaškrtněte v hlavním okně „Zapnout měření“.</source>
        <translation>Zaznacz w oknie głównym „Włącz pomiar”.</translation>
    </message>
    <message>
        <source>Charakteristika</source>
        <translation>Charakterystyka prądowo-napięciowa</translation>
    </message>
    <message>
        <source>&amp;Napětí (V):</source>
        <translation>&amp;Napięcia (V):</translation>
    </message>
    <message>
        <source>Od:do:krok (např. 0:100:10), nebo hodnoty oddělené čárkou (např. 3,10,20); 0 až 100 V.</source>
        <translation>Od:do:krok (np. 0:100:10) albo wartości oddzielone przecinkami (np. 3,10,20); od 0 do 100 V.</translation>
    </message>
    <message>
        <source>&amp;Rychlosti elektronů:</source>
        <translation>&amp;Prędkości elektronów:</translation>
    </message>
    <message>
        <source>Stejně jako napětí: od:do:krok, nebo hodnoty oddělené čárkou; 1 až 5.</source>
        <translation>Tak samo jak napięcie: od:do:krok albo wartości oddzielone przecinkami; od 1 do 5.</translation>
    </message>
    <message>
        <source>&amp;Počet běhů:</source>
        <translation>&amp;Liczba przebiegów:</translation>
    </message>
    <message>
        <source>Kolikrát se každé nastavení změří, pokaždé z jiného počátečního stavu.</source>
        <translation>Ile razy mierzy się każde ustawienie, za każdym razem z innego stanu początkowego.</translation>
    </message>
    <message>
        <source>&amp;Zahřátí (s):</source>
        <translation>&amp;Rozgrzewka (s):</translation>
    </message>
    <message>
        <source>Jak dlouho elektrony běží, než se měření vynuluje a začne.</source>
        <translation>Jak długo elektrony się poruszają, zanim pomiar zostanie wyzerowany i się zacznie.</translation>
    </message>
    <message>
        <source>&amp;Doba měření (s):</source>
        <translation>&amp;Czas pomiaru (s):</translation>
    </message>
    <message>
        <source>&amp;Semínko:</source>
        <translation>&amp;Ziarno:</translation>
    </message>
    <message>
        <source>Počáteční stav náhody; stejné semínko dá stejné výsledky.</source>
        <translation>Stan początkowy losowości; to samo ziarno daje te same wyniki.</translation>
    </message>
    <message>
        <source>&amp;Spustit</source>
        <translation>&amp;Uruchom</translation>
    </message>
    <message>
        <source>&amp;Zrušit</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Uložit &amp;data (CSV)…</source>
        <translation>Zapisz &amp;dane (CSV)…</translation>
    </message>
    <message>
        <source>Uložit &amp;graf (PNG, SVG)…</source>
        <translation>Zapisz &amp;wykres (PNG, SVG)…</translation>
    </message>
</context>
<context>
    <name>SceneDescription</name>
    <message>
        <source>V kovu kmitá %1 atomů a pohybuje se %2 volných elektronů.</source>
        <translation>W metalu drga %1 atomów, a między nimi porusza się %2 elektronów swobodnych.</translation>
    </message>
    <message>
        <source>Bez napětí se elektrony pohybují neuspořádaně, žádný směr nepřevládá.</source>
        <translation>Bez napięcia elektrony poruszają się chaotycznie, żaden kierunek nie przeważa.</translation>
    </message>
    <message>
        <source>Elektrony se pohybují neuspořádaně a přitom se posouvají ke kladné elektrodě vlevo.</source>
        <translation>Elektrony poruszają się chaotycznie, a przy tym przesuwają się ku elektrodzie dodatniej po lewej.</translation>
    </message>
    <message>
        <source>Elektrony se pohybují neuspořádaně a přitom se pomalu posouvají ke kladné elektrodě vlevo (drift %1 px/s).</source>
        <translation>Elektrony poruszają się chaotycznie, a przy tym powoli przesuwają się ku elektrodzie dodatniej po lewej (dryf %1 px/s).</translation>
    </message>
    <message>
        <source>Elektrony se pohybují neuspořádaně a přitom se znatelně posouvají ke kladné elektrodě vlevo (drift %1 px/s).</source>
        <translation>Elektrony poruszają się chaotycznie, a przy tym wyraźnie przesuwają się ku elektrodzie dodatniej po lewej (dryf %1 px/s).</translation>
    </message>
    <message>
        <source>Elektrony se pohybují neuspořádaně a přitom se rychle posouvají ke kladné elektrodě vlevo (drift %1 px/s).</source>
        <translation>Elektrony poruszają się chaotycznie, a przy tym szybko przesuwają się ku elektrodzie dodatniej po lewej (dryf %1 px/s).</translation>
    </message>
    <message>
        <source>Měřený proud: %1 elektronů za sekundu.</source>
        <translation>Zmierzone natężenie prądu: %1 elektronów na sekundę.</translation>
    </message>
    <message>
        <source>Sledovaný elektron je %1 a pohybuje se %2.</source>
        <translation>Śledzony elektron jest %1 i porusza się %2.</translation>
    </message>
    <message>
        <source>Sledovaný elektron je %1 a zůstává na místě.</source>
        <translation>Śledzony elektron jest %1 i pozostaje w miejscu.</translation>
    </message>
    <message>
        <source>vlevo nahoře</source>
        <translation>w lewym górnym rogu</translation>
    </message>
    <message>
        <source>nahoře uprostřed</source>
        <translation>u góry pośrodku</translation>
    </message>
    <message>
        <source>vpravo nahoře</source>
        <translation>w prawym górnym rogu</translation>
    </message>
    <message>
        <source>vlevo uprostřed</source>
        <translation>po lewej pośrodku</translation>
    </message>
    <message>
        <source>uprostřed</source>
        <translation>pośrodku</translation>
    </message>
    <message>
        <source>vpravo uprostřed</source>
        <translation>po prawej pośrodku</translation>
    </message>
    <message>
        <source>vlevo dole</source>
        <translation>w lewym dolnym rogu</translation>
    </message>
    <message>
        <source>dole uprostřed</source>
        <translation>na dole pośrodku</translation>
    </message>
    <message>
        <source>vpravo dole</source>
        <translation>w prawym dolnym rogu</translation>
    </message>
    <message>
        <source>doleva</source>
        <translation>w lewo</translation>
    </message>
    <message>
        <source>doleva nahoru</source>
        <translation>w lewo do góry</translation>
    </message>
    <message>
        <source>nahoru</source>
        <translation>do góry</translation>
    </message>
    <message>
        <source>doprava nahoru</source>
        <translation>w prawo do góry</translation>
    </message>
    <message>
        <source>doprava</source>
        <translation>w prawo</translation>
    </message>
    <message>
        <source>doprava dolů</source>
        <translation>w prawo w dół</translation>
    </message>
    <message>
        <source>dolů</source>
        <translation>w dół</translation>
    </message>
    <message>
        <source>doleva dolů</source>
        <translation>w lewo w dół</translation>
    </message>
</context>
<context>
    <name>WindowContextMenu</name>
    <message>
        <source>Měření proudu…</source>
        <translation>Pomiar natężenia prądu…</translation>
    </message>
    <message>
        <source>Sledovat další elektron</source>
        <translation>Śledź następny elektron</translation>
    </message>
    <message>
        <source>Pustit sledovaný elektron</source>
        <translation>Przestań śledzić elektron</translation>
    </message>
    <message>
        <source>Zpomalit (1, 1/2, 1/5, 1/10)</source>
        <translation>Spowolnij (1, 1/2, 1/5, 1/10)</translation>
    </message>
    <message>
        <source>Jeden snímek (když animace stojí)</source>
        <translation>Jedna klatka (gdy animacja jest zatrzymana)</translation>
    </message>
    <message>
        <source>Kopírovat odkaz na toto nastavení</source>
        <translation>Kopiuj link do tych ustawień</translation>
    </message>
    <message>
        <source>Popsat dění</source>
        <translation>Opisz, co się dzieje</translation>
    </message>
    <message>
        <source>Uložit obrázek okna…</source>
        <translation>Zapisz obraz okna…</translation>
    </message>
    <message>
        <source>Uložit obrázek okna</source>
        <translation>Zapisz obraz okna</translation>
    </message>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>Obraz PNG (*.png)</translation>
    </message>
    <message>
        <source>Obrázek okna se nepodařilo uložit.
%1</source>
        <translation>Nie udało się zapisać obrazu okna.
%1</translation>
    </message>
</context>
<context>
    <name>WindowLanguage</name>
    <message>
        <source>Čeština</source>
        <translation>Polski</translation>
    </message>
</context>
<context>
    <name>WindowPicture</name>
    <message>
        <source>obrázek okna se nepodařilo zakódovat jako PNG</source>
        <translation>nie udało się zakodować obrazu okna jako PNG</translation>
    </message>
</context>
</TS>
