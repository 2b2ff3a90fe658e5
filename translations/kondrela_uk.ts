<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="cs_CZ">
<context>
    <name>CharacteristicChart</name>
    <message>
        <source>Proud v závislosti na napětí</source>
        <translation>Залежність сили струму від напруги</translation>
    </message>
    <message>
        <source>napětí (V)</source>
        <translation>напруга (В)</translation>
    </message>
    <message>
        <source>elektronů za sekundu (e/s)</source>
        <translation>електронів за секунду (e/s)</translation>
    </message>
    <message>
        <source>rychlost %1</source>
        <translation>швидкість %1</translation>
    </message>
    <message>
        <source>%1: graf lze uložit jen jako .svg nebo .png</source>
        <translation>%1: графік можна зберегти лише як .svg або .png</translation>
    </message>
</context>
<context>
    <name>CharacteristicPanel</name>
    <message>
        <source>Napětí: zadejte celá čísla od %1 do %2, buď od:do:krok (např. 0:100:10), nebo oddělená čárkou (např. 0,50,100).</source>
        <translation>Напруга: введіть цілі числа від %1 до %2, або від:до:крок (напр. 0:100:10), або через кому (напр. 0,50,100).</translation>
    </message>
    <message>
        <source>Rychlosti: zadejte celá čísla od %1 do %2, buď od:do:krok (např. 1:5:1), nebo oddělená čárkou (např. 1,3,5).</source>
        <translation>Швидкості: введіть цілі числа від %1 до %2, або від:до:крок (напр. 1:5:1), або через кому (напр. 1,3,5).</translation>
    </message>
    <message>
        <source>Měří se…</source>
        <translation>Вимірювання…</translation>
    </message>
    <message>
        <source>Hotovo za %3 s (nastavení: %1, běhů na každé: %2).</source>
        <translation>Готово за %3 с (налаштувань: %1, прогонів на кожне: %2).</translation>
    </message>
    <message>
        <source>Zrušeno; zůstávají body %1 dokončených nastavení.</source>
        <translation>Скасовано; залишаються точки %1 завершених налаштувань.</translation>
    </message>
    <message>
        <source>Měří se… hotovo %1 z %2 nastavení, zbývá asi %3 s.</source>
        <translation>Вимірювання… готово %1 з %2 налаштувань, залишилося близько %3 с.</translation>
    </message>
    <message>
        <source>Zatím není co uložit: žádné měření nedoběhlo do konce.</source>
        <translation>Поки нічого зберігати: жодне вимірювання не завершилося.</translation>
    </message>
    <message>
        <source>Uložit data</source>
        <translation>Зберегти дані</translation>
    </message>
    <message>
        <source>charakteristika.csv</source>
        <translation>характеристика.csv</translation>
    </message>
    <message>
        <source>Data CSV (*.csv)</source>
        <translation>Дані CSV (*.csv)</translation>
    </message>
    <message>
        <source>Data se nepodařilo uložit.
%1</source>
        <translation>Не вдалося зберегти дані.
%1</translation>
    </message>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>Зображення PNG (*.png)</translation>
    </message>
    <message>
        <source>Obrázek SVG (*.svg)</source>
        <translation>Зображення SVG (*.svg)</translation>
    </message>
    <message>
        <source>Uložit graf</source>
        <translation>Зберегти графік</translation>
    </message>
    <message>
        <source>charakteristika.png</source>
        <translation>характеристика.png</translation>
    </message>
    <message>
        <source>Graf se nepodařilo uložit.
%1</source>
        <translation>Не вдалося зберегти графік.
%1</translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>Neznámá chyba.</source>
        <translation>Невідома помилка.</translation>
    </message>
</context>
<context>
    <name>KeyList</name>
    <message>
        <source>Klávesy, myš a dotyk…</source>
        <translation>Клавіші, миша й дотик…</translation>
    </message>
    <message>
        <source>Otevřít místní nabídku</source>
        <translation>Відкрити контекстне меню</translation>
    </message>
    <message>
        <source>Klávesa místní nabídky</source>
        <translation>Клавіша контекстного меню</translation>
    </message>
    <message>
        <source>Pravé tlačítko myši</source>
        <translation>Права кнопка миші</translation>
    </message>
    <message>
        <source>Dlouhý dotek prstem</source>
        <translation>Довгий дотик пальцем</translation>
    </message>
    <message>
        <source>Sledovat ho, a je-li už sledovaný, pustit ho</source>
        <translation>Стежити за ним, а якщо за ним уже стежите, припинити стеження</translation>
    </message>
    <message>
        <source>Klepnutí na elektron (myší nebo prstem)</source>
        <translation>Клацання по електрону (мишею або пальцем)</translation>
    </message>
</context>
<context>
    <name>KondrelaPage</name>
    <message>
        <source>Celá obrazovka</source>
        <translation>На весь екран</translation>
    </message>
    <message>
        <source>Tento prohlížeč neumí WebAssembly, a tak Kondrelu kovů nespustí. Otevřete ji v současném Firefoxu, Chromiu, Safari nebo Edge.</source>
        <translation>Цей браузер не підтримує WebAssembly, тому не запустить Kondrela kovů. Відкрийте її в сучасному Firefox, Chromium, Safari або Edge.</translation>
    </message>
    <message>
        <source>Kondrelu kovů se nepodařilo spustit: %1</source>
        <translation>Не вдалося запустити Kondrela kovů: %1</translation>
    </message>
    <message>
        <source>Kondrela kovů potřebuje JavaScript.</source>
        <translation>Для Kondrela kovů потрібен JavaScript.</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <comment>the measuring panel</comment>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>%1: zadejte celé číslo od %2 do %3.</source>
        <translation>%1: введіть ціле число від %2 до %3.</translation>
    </message>
    <message>
        <source>Výpočet selhal (%1); zůstávají body %2 dokončených nastavení.</source>
        <translation>Обчислення не вдалося (%1); залишаються точки %2 завершених налаштувань.</translation>
    </message>
    <message>
        <source>Kondrela kovů %1 (sestavení %2)</source>
        <comment>the version and the build&apos;s commit</comment>
        <translation>Kondrela kovů %1 (збірка %2)</translation>
    </message>
    <message>
        <source>Je připravena nová verze %1.</source>
        <translation>Готова нова версія %1.</translation>
    </message>
    <message>
        <source>Načíst znovu</source>
        <comment>the page, with the new version</comment>
        <translation>Перезавантажити</translation>
    </message>
    <message>
        <source>nastavení %1 V, rychlost %2: %3</source>
        <comment>the setting whose worker failed, and its error</comment>
        <translation>налаштування %1 В, швидкість %2: %3</translation>
    </message>
    <message>
        <source>vlákno skončilo bez zprávy</source>
        <translation>потік завершився без повідомлення</translation>
    </message>
    <message>
        <source>Ukázat odkaz jako QR kód</source>
        <translation>Показати посилання як QR-код</translation>
    </message>
    <message>
        <source>Odkaz na toto nastavení</source>
        <comment>the title above the QR code</comment>
        <translation>Посилання на ці налаштування</translation>
    </message>
    <message>
        <source>Kopírovat kód pro vložení této stránky</source>
        <comment>an iframe element with the page at these settings, for another web page</comment>
        <translation>Копіювати код для вбудовування цієї сторінки</translation>
    </message>
    <message>
        <source>Tento odkaz vede na tento počítač (%1), a tak na zařízeních žáků nefunguje. Dejte stránku na školní server a pošlete žákům odkaz na ni.</source>
        <comment>beside the QR code when the page is served by the teacher&apos;s own computer; %1 its host name</comment>
        <translation>Це посилання веде на цей комп’ютер (%1), тому на пристроях учнів воно не працює. Розмістіть сторінку на шкільному сервері й дайте учням посилання на неї.</translation>
    </message>
</context>
<context>
    <name>LiveCurrentChart</name>
    <message>
        <source>Zaškrtněte v hlavním okně „Zapnout měření“.</source>
        <translation>Позначте в головному вікні «Вимірювання».</translation>
    </message>
    <message>
        <source>Proud v hlavním okně</source>
        <translation>Струм у головному вікні</translation>
    </message>
    <message>
        <source>od začátku měření</source>
        <translation>від початку вимірювання</translation>
    </message>
    <message>
        <source>za posledních %1 s</source>
        <translation>за останні %1 с</translation>
    </message>
    <message>
        <source>čas měření (s)</source>
        <translation>час вимірювання (с)</translation>
    </message>
    <message>
        <source>elektronů za sekundu</source>
        <translation>електронів за секунду</translation>
    </message>
    <message>
        <source>Čas %1 s, prošlo %2 elektronů: %3 elektronů za sekundu od začátku, %4 za posledních %5 s.</source>
        <translation>Час %1 с, пройшло %2 електронів: %3 електронів за секунду від початку, %4 за останні %5 с.</translation>
    </message>
    <message>
        <source>Animace stojí.</source>
        <translation>Анімацію зупинено.</translation>
    </message>
    <message>
        <source>Tempo animace: %1 snímků za sekundu (posledních %2 s).</source>
        <translation>Темп анімації: %1 кадрів за секунду (останні %2 с).</translation>
    </message>
    <message>
        <source>Počítač nestíhá model v reálném čase: za sekundu uběhne jen %1 s jeho hodin (%2 snímků místo %3), vše se proto pohybuje pomaleji. Proud na sekundu hodin to nemění.</source>
        <translation>Комп’ютер не встигає за моделлю в реальному часі: за секунду минає лише %1 с її годинника (%2 кадрів замість %3), тому все рухається повільніше. Силу струму за секунду годинника це не змінює.</translation>
    </message>
    <message>
        <source>Střední rychlost driftu %1 px/s, střední rychlost po dráze %2 px/s, poměr %3; proud podle driftu %4 elektronů za sekundu, napočítaný %5.</source>
        <translation>Середня дрейфова швидкість %1 пкс/с, середня швидкість уздовж траєкторії %2 пкс/с, відношення %3; струм за дрейфом %4 електронів за секунду, підраховано %5.</translation>
    </message>
    <message>
        <source>Sledovaný elektron za %1 s: posun %2 px, drift %3 px/s, dráha %4 px/s.</source>
        <translation>Відстежуваний електрон за %1 с: зміщення %2 пкс, дрейф %3 пкс/с, траєкторія %4 пкс/с.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>napětí:</source>
        <translation>напруга:</translation>
    </message>
    <message>
        <source>Generování</source>
        <translation>Генерувати</translation>
    </message>
    <message>
        <source>Rychlost</source>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>elektronů:</source>
        <translation>електронів:</translation>
    </message>
    <message>
        <source>tým Kondrely</source>
        <translation>команда Kondrela</translation>
    </message>
    <message>
        <source>čas:</source>
        <translation>час:</translation>
    </message>
    <message>
        <source>počet prošlých elektronů:</source>
        <translation>пройшло електронів:</translation>
    </message>
    <message>
        <source>počet elektronů za sekundu:</source>
        <translation>електронів за секунду:</translation>
    </message>
    <message>
        <source>Zapnout měření</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <source>Vynulovat</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 В</translation>
    </message>
    <message>
        <source>start</source>
        <translation>старт</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>стоп</translation>
    </message>
    <message>
        <source>Kus kovu</source>
        <translation>Шматок металу</translation>
    </message>
    <message>
        <source>Modré atomy kovu a červené volné elektrony.</source>
        <translation>Сині атоми металу і червоні вільні електрони.</translation>
    </message>
    <message>
        <source>Napětí</source>
        <translation>Напруга</translation>
    </message>
    <message>
        <source>Napětí mezi elektrodami, 0 až 100 V</source>
        <translation>Напруга між електродами, від 0 до 100 В</translation>
    </message>
    <message>
        <source>Zastaví nebo znovu spustí animaci</source>
        <translation>Зупиняє або знову запускає анімацію</translation>
    </message>
    <message>
        <source>Nastavené napětí</source>
        <translation>Встановлена напруга</translation>
    </message>
    <message>
        <source>Vytvoří nový kus kovu: atomy a elektrony na nových místech</source>
        <translation>Створює новий шматок металу: атоми й електрони на нових місцях</translation>
    </message>
    <message>
        <source>Rychlost elektronů</source>
        <translation>Швидкість електронів</translation>
    </message>
    <message>
        <source>Délka tepelných skoků elektronů, stupeň 1 až 5</source>
        <translation>Довжина теплових стрибків електронів, рівень від 1 до 5</translation>
    </message>
    <message>
        <source>Nastavená rychlost elektronů</source>
        <translation>Встановлена швидкість електронів</translation>
    </message>
    <message>
        <source>Záporná elektroda</source>
        <translation>Від’ємний електрод</translation>
    </message>
    <message>
        <source>Znaménka minus, tím větší, čím vyšší je napětí.</source>
        <translation>Знаки мінус, тим більші, чим вища напруга.</translation>
    </message>
    <message>
        <source>Kladná elektroda</source>
        <translation>Додатний електрод</translation>
    </message>
    <message>
        <source>Znaménka plus, tím větší, čím vyšší je napětí.</source>
        <translation>Знаки плюс, тим більші, чим вища напруга.</translation>
    </message>
    <message>
        <source>Čas měření v sekundách</source>
        <translation>Час вимірювання в секундах</translation>
    </message>
    <message>
        <source>Počet elektronů, které prošly kovem</source>
        <translation>Кількість електронів, що пройшли крізь метал</translation>
    </message>
    <message>
        <source>Počet elektronů za sekundu</source>
        <translation>Кількість електронів за секунду</translation>
    </message>
    <message>
        <source>Měří čas, počet prošlých elektronů a počet elektronů za sekundu</source>
        <translation>Вимірює час, кількість електронів, що пройшли, і кількість електронів за секунду</translation>
    </message>
    <message>
        <source>Vynuluje čas a počet prošlých elektronů</source>
        <translation>Скидає час і кількість електронів, що пройшли</translation>
    </message>
    <message>
        <source>Napětí %1.</source>
        <translation>Напруга %1.</translation>
    </message>
    <message>
        <source>Čas %1 s, počet prošlých elektronů %2, počet elektronů za sekundu %3.</source>
        <translation>Час %1 с, пройшло електронів %2, електронів за секунду %3.</translation>
    </message>
</context>
<context>
    <name>MeasuringWindow</name>
    <message>
        <source>Měření proudu – Kondrela kovů</source>
        <translation>Вимірювання сили струму – Kondrela kovů</translation>
    </message>
    <message>
        <source>Průběh proudu</source>
        <translation>Сила струму в часі</translation>
    </message>
    <message>
        <source>Zaškrtněte v hlavním okně „Zapnout měření“.</source>
        <translation>Позначте в головному вікні «Вимірювання».</translation>
    </message>
    <message>
        <source>Charakteristika</source>
        <translation>Вольт-амперна характеристика</translation>
    </message>
    <message>
        <source>&amp;Napětí (V):</source>
        <translation>&amp;Напруга (В):</translation>
    </message>
    <message>
        <source>Od:do:krok (např. 0:100:10), nebo hodnoty oddělené čárkou (např. 3,10,20); 0 až 100 V.</source>
        <translation>Від:до:крок (напр. 0:100:10) або значення через кому (напр. 3,10,20); від 0 до 100 В.</translation>
    </message>
    <message>
        <source>&amp;Rychlosti elektronů:</source>
        <translation>&amp;Швидкості електронів:</translation>
    </message>
    <message>
        <source>Stejně jako napětí: od:do:krok, nebo hodnoty oddělené čárkou; 1 až 5.</source>
        <translation>Так само, як напруга: від:до:крок або значення через кому; від 1 до 5.</translation>
    </message>
    <message>
        <source>&amp;Počet běhů:</source>
        <translation>&amp;Кількість прогонів:</translation>
    </message>
    <message>
        <source>Kolikrát se každé nastavení změří, pokaždé z jiného počátečního stavu.</source>
        <translation>Скільки разів вимірюється кожне налаштування, щоразу з іншого початкового стану.</translation>
    </message>
    <message>
        <source>&amp;Zahřátí (s):</source>
        <translation>&amp;Розігрів (с):</translation>
    </message>
    <message>
        <source>Jak dlouho elektrony běží, než se měření vynuluje a začne.</source>
        <translation>Як довго рухаються електрони, перш ніж вимірювання скинеться і почнеться.</translation>
    </message>
    <message>
        <source>&amp;Doba měření (s):</source>
        <translation>&amp;Тривалість вимірювання (с):</translation>
    </message>
    <message>
        <source>&amp;Semínko:</source>
        <translation>&amp;Зерно:</translation>
    </message>
    <message>
        <source>Počáteční stav náhody; stejné semínko dá stejné výsledky.</source>
        <translation>Початковий стан випадковості; те саме зерно дає ті самі результати.</translation>
    </message>
    <message>
        <source>&amp;Spustit</source>
        <translation>Зап&amp;устити</translation>
    </message>
    <message>
        <source>&amp;Zrušit</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Uložit &amp;data (CSV)…</source>
        <translation>Зберегти &amp;дані (CSV)…</translation>
    </message>
    <message>
        <source>Uložit &amp;graf (PNG, SVG)…</source>
        <translation>Зберегти &amp;графік (PNG, SVG)…</translation>
    </message>
</context>
<context>
    <name>SceneDescription</name>
    <message>
        <source>V kovu kmitá %1 atomů a pohybuje se %2 volných elektronů.</source>
        <translation>У металі коливається %1 атомів і рухається %2 вільних електронів.</translation>
    </message>
    <message>
        <source>Bez napětí se elektrony pohybují neuspořádaně, žádný směr nepřevládá.</source>
        <translation>Без напруги електрони рухаються хаотично, жоден напрямок не переважає.</translation>
    </message>
    <message>
        <source>Elektrony se pohybují neuspořádaně a přitom se posouvají ke kladné elektrodě vlevo.</source>
        <translation>Електрони рухаються хаотично й водночас зміщуються до позитивного електрода ліворуч.</translation>
    </message>
    <message>
        <source>Elektrony se pohybují neuspořádaně a přitom se pomalu posouvají ke kladné elektrodě vlevo (drift %1 px/s).</source>
        <translation>Електрони рухаються хаотично й водночас повільно зміщуються до позитивного електрода ліворуч (дрейф %1 px/s).</translation>
    </message>
    <message>
        <source>Elektrony se pohybují neuspořádaně a přitom se znatelně posouvají ke kladné elektrodě vlevo (drift %1 px/s).</source>
        <translation>Електрони рухаються хаотично й водночас помітно зміщуються до позитивного електрода ліворуч (дрейф %1 px/s).</translation>
    </message>
    <message>
        <source>Elektrony se pohybují neuspořádaně a přitom se rychle posouvají ke kladné elektrodě vlevo (drift %1 px/s).</source>
        <translation>Електрони рухаються хаотично й водночас швидко зміщуються до позитивного електрода ліворуч (дрейф %1 px/s).</translation>
    </message>
    <message>
        <source>Měřený proud: %1 elektronů za sekundu.</source>
        <translation>Виміряна сила струму: %1 електронів за секунду.</translation>
    </message>
    <message>
        <source>Sledovaný elektron je %1 a pohybuje se %2.</source>
        <translation>Відстежуваний електрон розташований %1 і рухається %2.</translation>
    </message>
    <message>
        <source>Sledovaný elektron je %1 a zůstává na místě.</source>
        <translation>Відстежуваний електрон розташований %1 і залишається на місці.</translation>
    </message>
    <message>
        <source>vlevo nahoře</source>
        <translation>ліворуч угорі</translation>
    </message>
    <message>
        <source>nahoře uprostřed</source>
        <translation>угорі посередині</translation>
    </message>
    <message>
        <source>vpravo nahoře</source>
        <translation>праворуч угорі</translation>
    </message>
    <message>
        <source>vlevo uprostřed</source>
        <translation>ліворуч посередині</translation>
    </message>
    <message>
        <source>uprostřed</source>
        <translation>посередині</translation>
    </message>
    <message>
        <source>vpravo uprostřed</source>
        <translation>праворуч посередині</translation>
    </message>
    <message>
        <source>vlevo dole</source>
        <translation>ліворуч унизу</translation>
    </message>
    <message>
        <source>dole uprostřed</source>
        <translation>унизу посередині</translation>
    </message>
    <message>
        <source>vpravo dole</source>
        <translation>праворуч унизу</translation>
    </message>
    <message>
        <source>doleva</source>
        <translation>ліворуч</translation>
    </message>
    <message>
        <source>doleva nahoru</source>
        <translation>ліворуч угору</translation>
    </message>
    <message>
        <source>nahoru</source>
        <translation>угору</translation>
    </message>
    <message>
        <source>doprava nahoru</source>
        <translation>праворуч угору</translation>
    </message>
    <message>
        <source>doprava</source>
        <translation>праворуч</translation>
    </message>
    <message>
        <source>doprava dolů</source>
        <translation>праворуч униз</translation>
    </message>
    <message>
        <source>dolů</source>
        <translation>униз</translation>
    </message>
    <message>
        <source>doleva dolů</source>
        <translation>ліворуч униз</translation>
    </message>
</context>
<context>
    <name>WindowContextMenu</name>
    <message>
        <source>Měření proudu…</source>
        <translation>Вимірювання сили струму…</translation>
    </message>
    <message>
        <source>Sledovat další elektron</source>
        <translation>Стежити за наступним електроном</translation>
    </message>
    <message>
        <source>Pustit sledovaný elektron</source>
        <translation>Припинити стеження за електроном</translation>
    </message>
    <message>
        <source>Zpomalit (1, 1/2, 1/5, 1/10)</source>
        <translation>Сповільнити (1, 1/2, 1/5, 1/10)</translation>
    </message>
    <message>
        <source>Jeden snímek (když animace stojí)</source>
        <translation>Один кадр (коли анімацію зупинено)</translation>
    </message>
    <message>
        <source>Kopírovat odkaz na toto nastavení</source>
        <translation>Копіювати посилання на ці налаштування</translation>
    </message>
    <message>
        <source>Popsat dění</source>
        <translation>Описати, що відбувається</translation>
    </message>
    <message>
        <source>Uložit obrázek okna…</source>
        <translation>Зберегти зображення вікна…</translation>
    </message>
    <message>
        <source>Uložit obrázek okna</source>
        <translation>Зберегти зображення вікна</translation>
    </message>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>Зображення PNG (*.png)</translation>
    </message>
    <message>
        <source>Obrázek okna se nepodařilo uložit.
%1</source>
        <translation>Не вдалося зберегти зображення вікна.
%1</translation>
    </message>
</context>
<context>
    <name>WindowLanguage</name>
    <message>
        <source>Čeština</source>
        <translation>Українська</translation>
    </message>
</context>
<context>
    <name>WindowPicture</name>
    <message>
        <source>obrázek okna se nepodařilo zakódovat jako PNG</source>
        <translation>не вдалося закодувати зображення вікна як PNG</translation>
    </message>
</context>
</TS>
