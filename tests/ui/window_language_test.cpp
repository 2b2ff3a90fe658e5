// The window in English (--language en): every caption translated, nothing
// else changed; and without the option, Czech whatever the locale says.

#include "main_window.h"
#include "live_current_chart.h"
#include "window_context_menu.h"
#include "measuring_window.h"
#include "main_window_controls.h"
#include "manual_clock.h"
#include "window_language.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

using C = MainWindowControls;

struct Caption {
    ControlAccessor<> control;
    const char* text;
};

// Every control that shows a text, with the text the English window shows.
const Caption kEnglishCaptions[] = {
    {&C::voltageCaption, "voltage:"},
    {&C::voltageValue, "0 V"},
    {&C::speedValue, "1"},
    {&C::speedCaptionTop, "Electron"},
    {&C::speedCaptionBottom, "speed:"},
    {&C::teamLabel, "the Kondrela team"},
    {&C::websiteLabel, "kondrela.example"},
    {&C::timeCaption, "time:"},
    {&C::timeValue, "0"},
    {&C::passedCaption, "electrons passed:"},
    {&C::passedValue, "0"},
    {&C::rateCaption, "electrons per second:"},
    {&C::rateValue, "0"},
    {&C::runButton, "Stop"},
    {&C::regenerateButton, "Generate"},
    {&C::resetButton, "Reset"},
    {&C::measureBox, "Measure current"},
};

// Widgets of the window that carry an object name, each of which the tests
// must know among its controls.
std::vector<QWidget*> namedWidgets(MainWindow& mainWindow)
{
    std::vector<QWidget*> named;
    for (QWidget* widget : mainWindow.findChildren<QWidget*>())
        if (!widget->objectName().isEmpty())
            named.push_back(widget);
    return named;
}

TEST(WindowLanguageTest, EnglishWindowTranslatesEveryCaptionAndMovesNothingElse)
{
    MainWindow czech;
    const WindowTranslation english_texts(kEnglish);
    ASSERT_TRUE(english_texts.ok());
    MainWindow english;

    EXPECT_EQ(english.windowTitle(), czech.windowTitle()) << "the title is the program's name";
    EXPECT_EQ(english.geometry(), czech.geometry());

    const MainWindowControls czech_controls(czech);
    const MainWindowControls english_controls(english);
    const std::vector<QWidget*> originals = czech_controls.widgets();
    const std::vector<QWidget*> translations = english_controls.widgets();
    ASSERT_EQ(namedWidgets(english).size(), namedWidgets(czech).size());
    for (QWidget* named : namedWidgets(czech)) {
        EXPECT_NE(std::ranges::find(originals, named), originals.end())
            << nameOf(named) << " is not among the controls in main_window_controls.h";
    }
    int captions = 0;
    for (std::size_t n = 0; n < originals.size(); ++n) {
        QWidget* original = originals[n];
        QWidget* translated = translations[n];
        SCOPED_TRACE(nameOf(original));
        const bool follows_text = qobject_cast<QLabel*>(original) != nullptr;
        EXPECT_EQ(translated->pos(), original->pos());
        EXPECT_EQ(translated->height(), original->height());
        if (follows_text)
            EXPECT_EQ(translated->width(), translated->sizeHint().width()) << "sized to its text";
        else
            EXPECT_EQ(translated->width(), original->width());
        EXPECT_EQ(translated->font(), original->font());
        EXPECT_EQ(translated->palette(), original->palette());
        EXPECT_EQ(translated->styleSheet(), original->styleSheet());

        if (textOf(original).isEmpty())
            continue;
        ++captions;
        const Caption* expected = std::ranges::find_if(kEnglishCaptions, [&](const Caption& caption) {
            return caption.control(czech_controls) == original;
        });
        ASSERT_NE(expected, std::end(kEnglishCaptions)) << "a caption with no English text in this test";
        EXPECT_EQ(textOf(translated), QString::fromUtf8(expected->text));
    }
    EXPECT_EQ(captions, static_cast<int>(std::size(kEnglishCaptions)));
}

// A longer English text must not run into the control beside it.
TEST(WindowLanguageTest, EnglishCaptionsOverlapNoOtherControl)
{
    const WindowTranslation english_texts(kEnglish);
    ASSERT_TRUE(english_texts.ok());
    MainWindow english;
    const std::vector<QWidget*> controls = MainWindowControls(english).widgets();
    for (const QWidget* widget : controls) {
        if (textOf(widget).isEmpty() || widget->parentWidget() != &english)
            continue;
        for (const QWidget* other : controls) {
            if (other == widget || other->parentWidget() != &english || textOf(other).isEmpty())
                continue;
            EXPECT_FALSE(widget->geometry().intersects(other->geometry()))
                << nameOf(widget) << " runs into " << nameOf(other);
        }
    }
    // Nor past the window's right edge.
    for (const QWidget* widget : controls) {
        if (!textOf(widget).isEmpty()) {
            EXPECT_LE(widget->geometry().right(), english.width()) << nameOf(widget);
        }
    }
}

// The texts the window sets while it runs follow the language too.
TEST(WindowLanguageTest, EnglishTextsSetWhileRunning)
{
    const WindowTranslation english_texts(kEnglish);
    ASSERT_TRUE(english_texts.ok());
    MainWindow english;
    const MainWindowControls controls(english);
    controls.voltageBar->setValue(40);
    auto* voltage = controls.voltageValue;
    EXPECT_EQ(voltage->text(), QStringLiteral("40 V"));
    EXPECT_EQ(voltage->width(), voltage->sizeHint().width());
    auto* stop = controls.runButton;
    QTest::mouseClick(stop, Qt::LeftButton);
    EXPECT_EQ(stop->text(), QStringLiteral("start"));
    QTest::mouseClick(stop, Qt::LeftButton);
    EXPECT_EQ(stop->text(), QStringLiteral("stop"));
}

TEST(WindowLanguageTest, LanguagesOnOffer)
{
    struct Case {
        const char* language;
        bool offered;
        bool loads;
        const char* first_caption;
    };
    const Case cases[] = {
        {"", false, true, "napětí:"},  // nothing asked for: the texts as written
        {"cs", true, true, "napětí:"},
        {"en", true, true, "voltage:"},
        {"sk", true, true, "napätie:"},
        {"uk", true, true, "напруга:"},
        {"de", true, true, "Spannung:"},
        {"pl", true, true, "napięcie:"},
        {"fr", false, false, "napětí:"},
        {"EN", false, false, "napětí:"},
        {"de_AT", false, false, "napětí:"},
    };
    EXPECT_EQ(windowLanguages(), QStringList({"cs", "en", "sk", "uk", "de", "pl"})) << "the menu's order";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const QString language = QString::fromLatin1(c.language);
        EXPECT_EQ(isWindowLanguage(language), c.offered);
        const WindowTranslation texts(language);
        EXPECT_EQ(texts.ok(), c.loads);
        MainWindow mainWindow;
        EXPECT_EQ(MainWindowControls(mainWindow).voltageCaption->text(), QString::fromUtf8(c.first_caption));
    }
}

// Each language is named in itself, from its own translation.
TEST(WindowLanguageTest, NamesInThemselves)
{
    const char* const names[] = {"Čeština", "English", "Slovenčina", "Українська", "Deutsch", "Polski"};
    const QStringList languages = windowLanguages();
    ASSERT_EQ(languages.size(), static_cast<qsizetype>(std::size(names)));
    for (qsizetype n = 0; n < languages.size(); ++n)
        EXPECT_EQ(languageName(languages[n]), QString::fromUtf8(names[n]));
}

// The environment as gettext reads it: the messages locale from LC_ALL,
// LC_MESSAGES, LANG (the first set); LANGUAGE's list before it unless it is
// the C locale; Czech when nothing on offer is named.
TEST(WindowLanguageTest, ChosenFromTheEnvironment)
{
    struct Case {
        LanguageEnvironment environment;
        std::string_view chosen;
    };
    const Case cases[] = {
        {{}, "cs"},
        {{"", "", "", "de_AT.UTF-8"}, "de"},
        {{"", "", "", "uk_UA"}, "uk"},
        {{"", "", "", "sk"}, "sk"},
        {{"", "", "", "pl_PL.UTF-8@euro"}, "pl"},
        {{"", "", "", "en_GB.UTF-8"}, "en"},
        {{"", "", "", "cs_CZ.UTF-8"}, "cs"},
        {{"", "", "", "fr_FR.UTF-8"}, "cs"},
        {{"", "", "", "C.UTF-8"}, "cs"},
        {{"", "", "", "POSIX"}, "cs"},
        {{"", "", "", "C"}, "cs"},
        // The first of LC_ALL, LC_MESSAGES and LANG that is set.
        {{"", "", "pl_PL.UTF-8", "de_DE.UTF-8"}, "pl"},
        {{"", "sk_SK.UTF-8", "pl_PL.UTF-8", "de_DE.UTF-8"}, "sk"},
        {{"", "C", "pl_PL.UTF-8", "de_DE.UTF-8"}, "cs"},
        // LANGUAGE: its first entry on offer, before the locale's language.
        {{"uk:de", "", "", "pl_PL.UTF-8"}, "uk"},
        {{"fr:de_CH:en", "", "", "pl_PL.UTF-8"}, "de"},
        {{"fr:it", "", "", "pl_PL.UTF-8"}, "pl"},
        {{"fr", "", "", "fr_FR.UTF-8"}, "cs"},
        {{"::sk", "", "", "en_US.UTF-8"}, "sk"},
        // ... but not in the C locale, nor without a locale.
        {{"de", "", "", "C.UTF-8"}, "cs"},
        {{"de", "", "", ""}, "cs"},
    };
    for (const Case& c : cases) {
        const LanguageEnvironment& e = c.environment;
        SCOPED_TRACE(std::string("LANGUAGE=") + std::string(e.language) + " LC_ALL=" + std::string(e.lc_all)
                     + " LC_MESSAGES=" + std::string(e.lc_messages) + " LANG=" + std::string(e.lang));
        EXPECT_EQ(languageOfEnvironment(e), c.chosen);
    }
}

// Numbers as the window's language writes them, unless the regional
// settings are in that language; the Czech window always follows them.
TEST(WindowLanguageTest, DecimalSeparatorOfTheLanguage)
{
    struct Case {
        const char* language;
        const char* regional;
        const char* point;
    };
    const Case cases[] = {
        {"de", "C", ","},     {"pl", "C", ","},     {"sk", "en_US", ","}, {"uk", "C", ","},
        {"en", "de_DE", "."}, {"en", "C", "."},     {"de", "de_CH", "."}, {"en", "en_ZA", ","},
        {"cs", "C", "."},     {"cs", "cs_CZ", ","}, {"cs", "en_US", "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " under " + c.regional);
        const QLocale numbers = numberLocale(QString::fromLatin1(c.language), QLocale(QString::fromLatin1(c.regional)));
        EXPECT_EQ(numbers.decimalPoint(), QString::fromLatin1(c.point));
    }
}

// The program's choice in the environment its test gives it (see
// CMakeLists.txt): Czech under a C locale whatever LANGUAGE says, English
// under an English locale, and the window built in it.
TEST(WindowLanguageTest, ProgramFollowsItsEnvironment)
{
    const QByteArray expected = qgetenv("KONDRELA_EXPECTED_LANGUAGE");
    if (expected.isEmpty())
        GTEST_SKIP() << "run with KONDRELA_EXPECTED_LANGUAGE set";
    EXPECT_EQ(environmentLanguage(), QString::fromLatin1(expected));
    const WindowTranslation as_started(environmentLanguage());
    MainWindow form;
    const MainWindowControls controls(form);
    const Caption shown[] = {{&C::voltageCaption, expected == "en" ? "voltage:" : "napětí:"},
                             {&C::regenerateButton, expected == "en" ? "Generate" : "Generování"}};
    for (const Caption& caption : shown) {
        const QWidget* control = caption.control(controls);
        EXPECT_EQ(textOf(control), QString::fromUtf8(caption.text))
            << nameOf(control) << " under locale " << QLocale::system().name().toStdString();
    }
}

// Without a translation installed the window is Czech whatever the locale.
TEST(WindowLanguageTest, DefaultWindowIsCzechWhateverTheLocale)
{
    const QString locale = QLocale::system().name();
    const WindowTranslation as_started(QString{});
    MainWindow mainWindow;
    const MainWindowControls controls(mainWindow);
    const Caption czech[] = {{&C::voltageCaption, "napětí:"},
                             {&C::passedCaption, "počet prošlých elektronů:"},
                             {&C::regenerateButton, "Generování"},
                             {&C::measureBox, "Zapnout měření"}};
    for (const Caption& caption : czech) {
        const QWidget* control = caption.control(controls);
        EXPECT_EQ(textOf(control), QString::fromUtf8(caption.text))
            << nameOf(control) << " under locale " << locale.toStdString();
    }
}

} // namespace

namespace {

// Everything the user set or the measurement counted, as the window shows it.
struct WindowState {
    std::int64_t passed;
    double elapsed;
    int voltage;
    int speed;
    bool measuring;
    bool running;
    bool pace_timer;
    QString focused;
    QStringList readouts;  // but the voltage's, whose unit is a text of the language
    double last_sample_seconds;
    double last_sample_rate;
    QString voltages_field;  // as the user typed it in the measuring window

    bool operator==(const WindowState&) const = default;
};

WindowState stateOf(MainWindow& form, const MainWindowControls& controls, WindowContextMenu& menu)
{
    return {form.world().passed,
            form.world().elapsed,
            controls.voltageBar->value(),
            controls.speedBar->value(),
            controls.measureBox->isChecked(),
            form.measurement().running,
            controls.paceTimer->isEnabled(),
            QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
            {controls.speedValue->text(), controls.passedValue->text(),
             controls.rateValue->text(), controls.timeValue->text().replace(QLatin1Char(','), QLatin1Char('.'))},
            menu.measuringWindow()->liveChart().trace().last().seconds,
            menu.measuringWindow()->liveChart().trace().last().cumulative,
            menu.measuringWindow()->findChild<QLineEdit*>(QStringLiteral("voltagesEdit"))->text()};
}

// From the context menu, while measuring with the measuring window open:
// every window speaks the new language at once, and the count, the clock,
// the readouts, the bars, the box, the timers, the focus and the live chart's
// samples stay as they were.
TEST(WindowLanguageTest, SwitchingWhileMeasuringKeepsTheState)
{
    WindowTranslation texts(kCzech);
    MainWindow form(nullptr, 7);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const MainWindowControls controls(form);
    ManualClock clock(form);
    auto* menu = form.findChild<WindowContextMenu*>();
    ASSERT_NE(menu, nullptr);
    controls.voltageBar->setValue(60);
    controls.speedBar->setValue(4);
    QTest::mouseClick(controls.measureBox, Qt::LeftButton, {}, QPoint(8, controls.measureBox->height() / 2));
    menu->openMeasuringWindow();
    MeasuringWindow& measuring = *menu->measuringWindow();
    measuring.findChild<QLineEdit*>(QStringLiteral("voltagesEdit"))->setText(QStringLiteral("0:60:20"));
    for (int second = 0; second < 4; ++second) {
        clock.run(1000);
        measuring.liveChart().sampleMeasurement();
    }
    QTest::mouseClick(controls.runButton, Qt::LeftButton);  // stopped: "start" from now on
    controls.speedBar->setFocus();
    ASSERT_GT(form.world().elapsed, 3.0);
    ASSERT_NE(form.world().passed, 0);
    const WindowState before = stateOf(form, controls, *menu);
    ASSERT_EQ(controls.runButton->text(), QStringLiteral("start"));

    struct Case {
        const char* language;
        const char* voltage_caption;
        const char* run_button;
        const char* menu_item;
        const char* decimal_point;
    };
    const Case cases[] = {
        {"de", "Spannung:", "Start", "Messung der Stromstärke…", ","},
        {"en", "voltage:", "start", "Measuring the current…", "."},
        {"uk", "напруга:", "старт", "Вимірювання сили струму…", ","},
        {"sk", "napätie:", "štart", "Meranie prúdu…", ","},
        {"pl", "napięcie:", "start", "Pomiar natężenia prądu…", ","},
        {"cs", "napětí:", "start", "Měření proudu…", "."},  // the regional settings of the tests: C
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        QAction* item = form.findChild<QAction*>(QStringLiteral("language_") + QString::fromLatin1(c.language));
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
        EXPECT_EQ(texts.language(), QString::fromLatin1(c.language));
        EXPECT_TRUE(item->isChecked());
        EXPECT_EQ(controls.voltageCaption->text(), QString::fromUtf8(c.voltage_caption));
        EXPECT_EQ(controls.runButton->text(), QString::fromUtf8(c.run_button)) << "still the stopped state";
        EXPECT_EQ(menu->openAction()->text(), QString::fromUtf8(c.menu_item));
        EXPECT_EQ(measuring.windowTitle(), QCoreApplication::translate("MeasuringWindow", "Měření proudu – Kondrela kovů"));
        EXPECT_TRUE(controls.timeValue->text().contains(QString::fromLatin1(c.decimal_point)))
            << controls.timeValue->text().toStdString();
        EXPECT_EQ(form.decimalSeparator(), QString::fromLatin1(c.decimal_point));
        EXPECT_TRUE(stateOf(form, controls, *menu) == before);
    }
}

} // namespace
