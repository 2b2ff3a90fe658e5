// A worksheet's settings in the window: opening at them shows them on the
// controls, the context menu's item copies the link to the page at the
// settings the window stands at, and the bars' ranges are the rule book's.

#include "main_window.h"
#include "window_language.h"

#include "main_window_controls.h"
#include "window_context_menu.h"

#include <start_settings.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

namespace {

const QString kPage = QStringLiteral(KONDRELA_PAGE_URL);

// The numbers all differ, so two settings swapped on the way to a control or into the link would
// show.
kondrela::StartSettings worksheet()
{
    kondrela::StartSettings settings;
    settings.voltage = 60;
    settings.speed = 3;
    settings.measure = true;
    settings.running = false;
    settings.pace = 5;
    settings.follow = 12;
    settings.seed = 7u;
    return settings;
}

// Copies by the menu's item, as the L key or a click would.
QString copiedLink(MainWindow& window)
{
    // Emptied first, so that a link left by an earlier copy can't pass for this one.
    QGuiApplication::clipboard()->clear();
    auto* menu = window.findChild<WindowContextMenu*>();
    if (menu == nullptr)
        return QStringLiteral("(no context menu)");
    // The shortcut is only compared; the copy itself goes through trigger(), with no key event
    // sent.
    EXPECT_EQ(menu->copyLinkAction()->shortcut(), QKeySequence(Qt::Key_L));
    menu->copyLinkAction()->trigger();
    return QGuiApplication::clipboard()->text();
}

TEST(StartLinkTest, OpensAtTheSettingsAndShowsThemOnTheControls)
{
    const kondrela::StartSettings settings = worksheet();
    MainWindow window(nullptr, settings.seed);
    window.applyStartSettings(settings);
    MainWindowControls controls(window);
    EXPECT_EQ(controls.voltageBar->value(), 60);
    EXPECT_EQ(controls.voltageValue->text(), QStringLiteral("60 V"));
    EXPECT_EQ(controls.speedBar->value(), 3);
    EXPECT_EQ(controls.speedValue->text(), QStringLiteral("3"));
    EXPECT_TRUE(controls.measureBox->isChecked());
    EXPECT_EQ(controls.runButton->text().toStdString(), "start") << "stopped, the button starts it";
    EXPECT_TRUE(window.session().measuring()) << "the voltage closes the circuit as the bar's move does";
    EXPECT_EQ(window.session().slow_motion(), 5);
    EXPECT_EQ(window.session().followed_electron(), 12);
}

TEST(StartLinkTest, CopiesTheLinkToThePageAtTheSettingsTheWindowStandsAt)
{
    MainWindow window(nullptr, 7u);
    window.applyStartSettings(worksheet());
    // Compared as one string, so the order of the parameters counts too.
    EXPECT_EQ(copiedLink(window).toStdString(), (kPage + QStringLiteral("?voltage=60&speed=3&measure=1&running=0&pace=5&follow=12&seed=7")).toStdString());

    // Moved on by the controls and keys: the link follows.
    MainWindowControls controls(window);
    controls.voltageBar->setValue(80);
    controls.measureBox->setChecked(false);
    // The worksheet left the window stopped, so this click starts it and running=0 drops out of
    // the link below.
    controls.runButton->click();
    // The worksheet's pace of 5 needs both steps to come back to 1, where the link no longer names
    // a pace.
    window.slowDownNext();  // 1/10, then 1 again
    window.slowDownNext();
    window.letGo();
    // Must stay alive until the link is copied. The window was built before it, so lang=en shows
    // that the link takes the language at the time of copying.
    const WindowTranslation english(QStringLiteral("en"));
    // Voltage, speed, measure and seed are written even when measure is 0; running, pace and
    // follow are gone, being back at their defaults.
    EXPECT_EQ(copiedLink(window).toStdString(), (kPage + QStringLiteral("?voltage=80&speed=3&measure=0&seed=7&lang=en")).toStdString());
}

TEST(StartLinkTest, AClockStartsLinkNamesItsSeedAndOpensTheSameElectrons)
{
    MainWindow fromClock;
    const QString link = copiedLink(fromClock);
    const qsizetype at = link.indexOf(QStringLiteral("seed="));
    ASSERT_GE(at, 0) << link.toStdString();
    // Skips the five characters of "seed=" and reads to the end of the link, so the seed must come
    // last: with more text behind it toUInt() would give 0, and the comparison below would fail.
    const std::uint32_t seed = link.mid(at + 5).toUInt();
    EXPECT_EQ(link, kPage + QStringLiteral("?voltage=0&speed=1&measure=0&seed=%1").arg(seed));
    MainWindow again(nullptr, seed);
    // Electrons are counted from 1 up to and including kElectrons; slot 0 is not compared. The
    // positions must be exactly equal, with no tolerance.
    for (int k = 1; k <= kondrela::kElectrons; ++k) {
        EXPECT_EQ(again.world().electron_x[k], fromClock.world().electron_x[k]) << k;
        EXPECT_EQ(again.world().electron_y[k], fromClock.world().electron_y[k]) << k;
    }
}

TEST(StartLinkTest, TheBarsTakeTheRangesOfTheRuleBook)
{
    MainWindow window;
    MainWindowControls controls(window);
    EXPECT_EQ(controls.voltageBar->minimum(), kondrela::kVoltageRange.lowest);
    EXPECT_EQ(controls.voltageBar->maximum(), kondrela::kVoltageRange.highest);
    EXPECT_EQ(controls.speedBar->minimum(), kondrela::kSpeedRange.lowest);
    EXPECT_EQ(controls.speedBar->maximum(), kondrela::kSpeedRange.highest);
}

} // namespace
