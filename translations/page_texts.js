// Every text the web page shows besides its forms' own (ui/*.ui), by the
// name the page asks for it with: tr('fullScreen'), tr('voltageCaption', 60).
// The Czech source is written here, as the desktop's tr() sources are in its
// C++ code; the translations live in kondrela_*.ts.
//
// QT_TRANSLATE_NOOP(context, source[, comment]): a text only the page has,
// in the context KondrelaPage. lupdate collects it from this file (see
// CMakeLists.txt) into the .ts files with the window's texts, so it is
// translated in Qt Linguist like them.
//
// desktopText(context, source): a text the page shows as the desktop window
// does, the same message of the window's context: lupdate finds it in the
// C++ sources, not here. When the window's text changes, its message leaves
// the .ts and the page's build stops until this line follows.
//
// web/tools/window-json.mjs evaluates this file (a plain script, which lupdate
// can read) and fails when a text here has no finished translation in a .ts
// file of a language the page ships.

var kondrelaPageTexts = {
  // The page around the window.
  fullScreen: QT_TRANSLATE_NOOP('KondrelaPage', 'Celá obrazovka'),
  noWebAssembly: QT_TRANSLATE_NOOP('KondrelaPage', 'Tento prohlížeč neumí WebAssembly, a tak Kondrelu kovů nespustí. Otevřete ji v současném Firefoxu, Chromiu, Safari nebo Edge.'),
  startFailed: QT_TRANSLATE_NOOP('KondrelaPage', 'Kondrelu kovů se nepodařilo spustit: %1'),
  needsJavaScript: QT_TRANSLATE_NOOP('KondrelaPage', 'Kondrela kovů potřebuje JavaScript.'),
  releaseAbout: QT_TRANSLATE_NOOP('KondrelaPage', 'Kondrela kovů %1 (sestavení %2)', 'the version and the build\'s commit'),
  releaseReady: QT_TRANSLATE_NOOP('KondrelaPage', 'Je připravena nová verze %1.'),
  releaseReload: QT_TRANSLATE_NOOP('KondrelaPage', 'Načíst znovu', 'the page, with the new version'),

  // The window (ui/main_window.cpp).
  start: desktopText('MainWindow', 'start'),
  stop: desktopText('MainWindow', 'stop'),
  voltageCaption: desktopText('MainWindow', '%1 V'),
  pictureVoltage: desktopText('MainWindow', 'Napětí %1.'),
  pictureReadouts: desktopText('MainWindow', 'Čas %1 s, počet prošlých elektronů %2, počet elektronů za sekundu %3.'),

  // The scene in words (ui/described_text.cpp), and its places and ways.
  sceneCrowd: desktopText('SceneDescription', 'V kovu kmitá %1 atomů a pohybuje se %2 volných elektronů.'),
  sceneWander: desktopText('SceneDescription', 'Bez napětí se elektrony pohybují neuspořádaně, žádný směr nepřevládá.'),
  sceneDrift: desktopText('SceneDescription', 'Elektrony se pohybují neuspořádaně a přitom se posouvají ke kladné elektrodě vlevo.'),
  sceneDriftSlow: desktopText('SceneDescription', 'Elektrony se pohybují neuspořádaně a přitom se pomalu posouvají ke kladné elektrodě vlevo (drift %1 px/s).'),
  sceneDriftClear: desktopText('SceneDescription', 'Elektrony se pohybují neuspořádaně a přitom se znatelně posouvají ke kladné elektrodě vlevo (drift %1 px/s).'),
  sceneDriftFast: desktopText('SceneDescription', 'Elektrony se pohybují neuspořádaně a přitom se rychle posouvají ke kladné elektrodě vlevo (drift %1 px/s).'),
  sceneCurrent: desktopText('SceneDescription', 'Měřený proud: %1 elektronů za sekundu.'),
  sceneFollowedMoves: desktopText('SceneDescription', 'Sledovaný elektron je %1 a pohybuje se %2.'),
  sceneFollowedStays: desktopText('SceneDescription', 'Sledovaný elektron je %1 a zůstává na místě.'),
  placeTopLeft: desktopText('SceneDescription', 'vlevo nahoře'),
  placeTopMiddle: desktopText('SceneDescription', 'nahoře uprostřed'),
  placeTopRight: desktopText('SceneDescription', 'vpravo nahoře'),
  placeMiddleLeft: desktopText('SceneDescription', 'vlevo uprostřed'),
  placeMiddle: desktopText('SceneDescription', 'uprostřed'),
  placeMiddleRight: desktopText('SceneDescription', 'vpravo uprostřed'),
  placeBottomLeft: desktopText('SceneDescription', 'vlevo dole'),
  placeBottomMiddle: desktopText('SceneDescription', 'dole uprostřed'),
  placeBottomRight: desktopText('SceneDescription', 'vpravo dole'),
  wayLeft: desktopText('SceneDescription', 'doleva'),
  wayUpLeft: desktopText('SceneDescription', 'doleva nahoru'),
  wayUp: desktopText('SceneDescription', 'nahoru'),
  wayUpRight: desktopText('SceneDescription', 'doprava nahoru'),
  wayRight: desktopText('SceneDescription', 'doprava'),
  wayDownRight: desktopText('SceneDescription', 'doprava dolů'),
  wayDown: desktopText('SceneDescription', 'dolů'),
  wayDownLeft: desktopText('SceneDescription', 'doleva dolů'),

  // The measuring panel: its menu, its own texts, the live tab
  // (ui/live_current_chart.cpp) and the characteristic tab
  // (ui/characteristic_panel.cpp, plot/characteristic_chart.cpp).
  openMeasuring: desktopText('WindowContextMenu', 'Měření proudu…'),
  followNext: desktopText('WindowContextMenu', 'Sledovat další elektron'),
  letGo: desktopText('WindowContextMenu', 'Pustit sledovaný elektron'),
  describeScene: desktopText('WindowContextMenu', 'Popsat dění'),
  slowMotion: desktopText('WindowContextMenu', 'Zpomalit (1, 1/2, 1/5, 1/10)'),
  singleFrame: desktopText('WindowContextMenu', 'Jeden snímek (když animace stojí)'),
  copyStartLink: desktopText('WindowContextMenu', 'Kopírovat odkaz na toto nastavení'),
  saveWindowPicture: desktopText('WindowContextMenu', 'Uložit obrázek okna…'),
  // The list of keys and gestures (F1; ui/key_list_dialog.cpp).
  showKeys: desktopText('KeyList', 'Klávesy, myš a dotyk…'),
  openContextMenu: desktopText('KeyList', 'Otevřít místní nabídku'),
  followAt: desktopText('KeyList', 'Sledovat ho, a je-li už sledovaný, pustit ho'),
  gestureContextMenuKey: desktopText('KeyList', 'Klávesa místní nabídky'),
  gestureClickField: desktopText('KeyList', 'Klepnutí na elektron (myší nebo prstem)'),
  gestureRightClick: desktopText('KeyList', 'Pravé tlačítko myši'),
  gestureLongTouch: desktopText('KeyList', 'Dlouhý dotek prstem'),
  showLinkCode: QT_TRANSLATE_NOOP('KondrelaPage', 'Ukázat odkaz jako QR kód'),
  linkCodeTitle: QT_TRANSLATE_NOOP('KondrelaPage', 'Odkaz na toto nastavení', 'the title above the QR code'),
  linkThisComputer: QT_TRANSLATE_NOOP('KondrelaPage', 'Tento odkaz vede na tento počítač (%1), a tak na zařízeních žáků nefunguje. Dejte stránku na školní server a pošlete žákům odkaz na ni.', 'beside the QR code when the page is served by the teacher\'s own computer; %1 its host name'),
  copyEmbedCode: QT_TRANSLATE_NOOP('KondrelaPage', 'Kopírovat kód pro vložení této stránky', 'an iframe element with the page at these settings, for another web page'),
  closePanel: QT_TRANSLATE_NOOP('KondrelaPage', 'Zavřít', 'the measuring panel'),
  integerField: QT_TRANSLATE_NOOP('KondrelaPage', '%1: zadejte celé číslo od %2 do %3.'),
  sweepFailed: QT_TRANSLATE_NOOP('KondrelaPage', 'Výpočet selhal (%1); zůstávají body %2 dokončených nastavení.'),
  sweepFailedSetting: QT_TRANSLATE_NOOP('KondrelaPage', 'nastavení %1 V, rychlost %2: %3', 'the setting whose worker failed, and its error'),
  workerSilent: QT_TRANSLATE_NOOP('KondrelaPage', 'vlákno skončilo bez zprávy'),

  liveIdle: desktopText('LiveCurrentChart', 'Zaškrtněte v hlavním okně „Zapnout měření“.'),
  liveReadouts: desktopText('LiveCurrentChart', 'Čas %1 s, prošlo %2 elektronů: %3 elektronů za sekundu od začátku, %4 za posledních %5 s.'),
  livePace: desktopText('LiveCurrentChart', 'Tempo animace: %1 snímků za sekundu (posledních %2 s).'),
  livePaceBehind: desktopText('LiveCurrentChart', 'Počítač nestíhá model v reálném čase: za sekundu uběhne jen %1 s jeho hodin (%2 snímků místo %3), vše se proto pohybuje pomaleji. Proud na sekundu hodin to nemění.'),
  liveStopped: desktopText('LiveCurrentChart', 'Animace stojí.'),
  liveDrift: desktopText('LiveCurrentChart', 'Střední rychlost driftu %1 px/s, střední rychlost po dráze %2 px/s, poměr %3; proud podle driftu %4 elektronů za sekundu, napočítaný %5.'),
  liveFollowed: desktopText('LiveCurrentChart', 'Sledovaný elektron za %1 s: posun %2 px, drift %3 px/s, dráha %4 px/s.'),
  liveTitle: desktopText('LiveCurrentChart', 'Proud v hlavním okně'),
  liveTimeAxis: desktopText('LiveCurrentChart', 'čas měření (s)'),
  liveRateAxis: desktopText('LiveCurrentChart', 'elektronů za sekundu'),
  liveSliding: desktopText('LiveCurrentChart', 'za posledních %1 s'),
  liveCumulative: desktopText('LiveCurrentChart', 'od začátku měření'),

  voltagesInvalid: desktopText('CharacteristicPanel', 'Napětí: zadejte celá čísla od %1 do %2, buď od:do:krok (např. 0:100:10), nebo oddělená čárkou (např. 0,50,100).'),
  speedsInvalid: desktopText('CharacteristicPanel', 'Rychlosti: zadejte celá čísla od %1 do %2, buď od:do:krok (např. 1:5:1), nebo oddělená čárkou (např. 1,3,5).'),
  sweepRunning: desktopText('CharacteristicPanel', 'Měří se…'),
  sweepProgress: desktopText('CharacteristicPanel', 'Měří se… hotovo %1 z %2 nastavení, zbývá asi %3 s.'),
  sweepDone: desktopText('CharacteristicPanel', 'Hotovo za %3 s (nastavení: %1, běhů na každé: %2).'),
  sweepCancelled: desktopText('CharacteristicPanel', 'Zrušeno; zůstávají body %1 dokončených nastavení.'),
  csvFileName: desktopText('CharacteristicPanel', 'charakteristika.csv'),
  chartFileName: desktopText('CharacteristicPanel', 'charakteristika.png'),

  characteristicTitle: desktopText('CharacteristicChart', 'Proud v závislosti na napětí'),
  characteristicVoltageAxis: desktopText('CharacteristicChart', 'napětí (V)'),
  characteristicRateAxis: desktopText('CharacteristicChart', 'elektronů za sekundu (e/s)'),
  characteristicSpeed: desktopText('CharacteristicChart', 'rychlost %1'),
};
