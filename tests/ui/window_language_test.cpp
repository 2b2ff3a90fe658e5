// The window in English (--language en): every caption translated, nothing
// else changed; and without the option, Czech whatever the locale says.

#include "main_window.h"
#include "window_language.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <map>
#include <memory>

namespace {

QString textOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    return {};
}

// The window's controls by name.
std::map<QString, QWidget*> controlsOf(MainWindow& form)
{
    std::map<QString, QWidget*> controls;
    for (QWidget* widget : form.findChildren<QWidget*>())
        if (!widget->objectName().isEmpty())
            controls[widget->objectName()] = widget;
    return controls;
}

// Every control that shows a text, with the text the English window shows.
const std::map<QString, QString> kEnglishCaptions = {
    {"voltageCaption", "voltage:"},
    {"voltageValue", "0 V"},
    {"speedValue", "1"},
    {"speedCaptionTop", "Electron"},
    {"speedCaptionBottom", "speed:"},
    {"teamLabel", "the Kondrela team"},
    {"websiteLabel", "kondrela.example"},
    {"timeCaption", "time:"},
    {"timeValue", "0"},
    {"passedCaption", "electrons passed:"},
    {"passedValue", "0"},
    {"rateCaption", "electrons per second:"},
    {"rateValue", "0"},
    {"runButton", "Stop"},
    {"regenerateButton", "Generate"},
    {"resetButton", "Reset"},
    {"measureBox", "Measure current"},
};

TEST(WindowLanguageTest, EnglishWindowTranslatesEveryCaptionAndMovesNothingElse)
{
    MainWindow czech;
    const WindowTranslation english_texts(kEnglish);
    ASSERT_TRUE(english_texts.ok());
    MainWindow english;

    EXPECT_EQ(english.windowTitle(), czech.windowTitle()) << "the title is the program's name";
    EXPECT_EQ(english.geometry(), czech.geometry());

    const auto czech_controls = controlsOf(czech);
    const auto english_controls = controlsOf(english);
    ASSERT_EQ(english_controls.size(), czech_controls.size());
    int captions = 0;
    for (const auto& [name, original] : czech_controls) {
        SCOPED_TRACE(name.toStdString());
        QWidget* translated = english_controls.at(name);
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
        const auto expected = kEnglishCaptions.find(name);
        ASSERT_NE(expected, kEnglishCaptions.end()) << "a caption with no English text in this test";
        EXPECT_EQ(textOf(translated), expected->second);
    }
    EXPECT_EQ(captions, static_cast<int>(kEnglishCaptions.size()));
}

// A longer English text must not run into the control beside it.
TEST(WindowLanguageTest, EnglishCaptionsOverlapNoOtherControl)
{
    const WindowTranslation english_texts(kEnglish);
    ASSERT_TRUE(english_texts.ok());
    MainWindow english;
    const auto controls = controlsOf(english);
    for (const auto& [name, widget] : controls) {
        if (textOf(widget).isEmpty() || widget->parentWidget() != &english)
            continue;
        for (const auto& [other_name, other] : controls) {
            if (other == widget || other->parentWidget() != &english || textOf(other).isEmpty())
                continue;
            EXPECT_FALSE(widget->geometry().intersects(other->geometry()))
                << name.toStdString() << " runs into " << other_name.toStdString();
        }
    }
    // Nor past the window's right edge.
    for (const auto& [name, widget] : controls) {
        if (!textOf(widget).isEmpty()) {
            EXPECT_LE(widget->geometry().right(), english.width()) << name.toStdString();
        }
    }
}

// The texts the window sets while it runs follow the language too.
TEST(WindowLanguageTest, EnglishTextsSetWhileRunning)
{
    const WindowTranslation english_texts(kEnglish);
    ASSERT_TRUE(english_texts.ok());
    MainWindow english;
    english.findChild<QScrollBar*>(QStringLiteral("voltageBar"))->setValue(40);
    auto* voltage = english.findChild<QLabel*>(QStringLiteral("voltageValue"));
    EXPECT_EQ(voltage->text(), QStringLiteral("40 V"));
    EXPECT_EQ(voltage->width(), voltage->sizeHint().width());
    auto* stop = english.findChild<QPushButton*>(QStringLiteral("runButton"));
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
        {"", false, true, "napětí:"},  // no --language: the texts as written
        {"cs", true, true, "napětí:"},
        {"en", true, true, "voltage:"},
        {"de", false, false, "napětí:"},
        {"EN", false, false, "napětí:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const QString language = QString::fromLatin1(c.language);
        EXPECT_EQ(isWindowLanguage(language), c.offered);
        const WindowTranslation texts(language);
        EXPECT_EQ(texts.ok(), c.loads);
        MainWindow form;
        EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("voltageCaption"))->text(), QString::fromUtf8(c.first_caption));
    }
}

// Run with an English locale in the environment (see CMakeLists.txt): the
// program's default, no --language, must still show the Czech window.
TEST(WindowLanguageTest, DefaultWindowIsCzechWhateverTheLocale)
{
    const QString locale = QLocale::system().name();
    const WindowTranslation as_started(QString{});
    MainWindow form;
    for (const auto& [name, caption] : std::map<QString, QString>{
             {"voltageCaption", "napětí:"}, {"passedCaption", "počet prošlých elektronů:"},
             {"regenerateButton", "Generování"}, {"measureBox", "Zapnout měření"}})
        EXPECT_EQ(textOf(form.findChild<QWidget*>(name)), caption)
            << name.toStdString() << " under locale " << locale.toStdString();
}

} // namespace
