// The measuring window: how it is opened from the main window, its live
// chart of the window's own measurement, a short characteristic with its
// export, and that no worker outlives a closed window. Also the headless run
// against the window's own cycle, driven through the real window.

#include "main_window.h"
#include "characteristic_panel.h"
#include "interval_timer.h"
#include "live_current_chart.h"
#include "main_window_controls.h"
#include "manual_clock.h"
#include "window_context_menu.h"
#include "measuring_window.h"

#include <headless_run.h>
#include <sweep_csv.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QChartView>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <QXYSeries>

#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

namespace {

template <class Child>
Child* child(QObject& parent, const char* name)
{
    auto* found = parent.findChild<Child*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

WindowContextMenu& menuOf(MainWindow& mainWindow)
{
    auto* menu = mainWindow.findChild<WindowContextMenu*>();
    if (menu == nullptr)
        throw std::runtime_error("the mainWindow has no measuring menu");
    return *menu;
}

// Threads of this process as the system lists them.
int threadCount()
{
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
        ++count;
    return count;
}


// Calls a function as each event of a type comes to an object, before the
// object takes it.
class BeforeEvents : public QObject {
public:
    BeforeEvents(QObject* target, QEvent::Type type, std::function<void()> before)
        : type_(type)
        , before_(std::move(before))
    {
        target->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type_)
            before_();
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> before_;
};

// ---- Opening the window ------------------------------------------------------

class WindowContextMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mainWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    }

    // Chooses the menu's item with the mouse, as a user would.
    void chooseMenuItem()
    {
        QMenu* menu = menuOf(mainWindow).menu();
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000)) << "no context menu";
        // The measuring window first, then the teaching entries, each with its
        // key, and the languages last, each group after a separator.
        const QList<QAction*> languages = menuOf(mainWindow).languageActions();
        QStringList items;
        for (const QAction* action : menu->actions().mid(0, menu->actions().size() - languages.size()))
            items << (action->isSeparator() ? QStringLiteral("-")
                                            : action->objectName() + QLatin1Char(' ') + action->shortcut().toString());
        ASSERT_EQ(items, QStringList({QStringLiteral("openMeasuringWindow Ctrl+M"), QStringLiteral("-"),
                                      QStringLiteral("followNextElectron F"), QStringLiteral("letGoElectron Esc"),
                                      QStringLiteral("describeScene D"), QStringLiteral("-"), QStringLiteral("slowMotion S"),
                                      QStringLiteral("singleFrame ."), QStringLiteral("-"),
                                      QStringLiteral("copyStartLink L"), QStringLiteral("-"),
                                      QStringLiteral("saveWindowPicture Ctrl+S"), QStringLiteral("-"),
                                      QStringLiteral("showKeys F1"), QStringLiteral("-")}));
        EXPECT_EQ(menu->actions().mid(items.size()), languages);
        QAction* item = menu->actions().front();
        EXPECT_EQ(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+M")));
        EXPECT_TRUE(item->isShortcutVisibleInContextMenu());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    }

    void expectMeasuringWindowOpen()
    {
        MeasuringWindow* window = menuOf(mainWindow).measuringWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->isVisible(); }, 2000));
    }

    MainWindow mainWindow;
};

TEST_F(WindowContextMenuTest, RightClickAnywhereOpensTheMenu)
{
    // The bare window face, the field, a scroll bar (which has a menu of its
    // own elsewhere), a label and a button.
    const MainWindowControls controls(mainWindow);
    QWidget* const targets[] = {nullptr,           controls.field,       controls.voltageBar,
                                controls.speedBar, controls.rateCaption, controls.regenerateButton};
    for (QWidget* target : targets) {
        SCOPED_TRACE(target ? nameOf(target) : "the window");
        QWidget* widget = target ? target : &mainWindow;
        const QPoint where = target ? widget->mapTo(&mainWindow, widget->rect().center()) : QPoint(650, 20);
        // Through the window, as the platform delivers a click: the context
        // menu request is made of the mouse press on the way.
        QTest::mouseClick(mainWindow.windowHandle(), Qt::RightButton, {}, where);
        chooseMenuItem();
        expectMeasuringWindowOpen();
        if (MeasuringWindow* window = menuOf(mainWindow).measuringWindow())
            window->close();
    }
}

// The context-menu key reaches the focused control as a keyboard request,
// which the X11 platform makes of the key; offscreen it is sent as such.
TEST_F(WindowContextMenuTest, ContextMenuKeyOpensTheMenuAtTheFocusedControl)
{
    QWidget* focused = QApplication::focusWidget();
    ASSERT_EQ(focused, MainWindowControls(mainWindow).voltageBar);
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
    QApplication::sendEvent(focused, &request);
    QMenu* menu = menuOf(mainWindow).menu();
    ASSERT_TRUE(menu->isVisible());
    EXPECT_TRUE(focused->rect().contains(focused->mapFromGlobal(menu->pos())));
    chooseMenuItem();
    expectMeasuringWindowOpen();
}

TEST_F(WindowContextMenuTest, ShortcutOpensTheWindowAndReopeningRaisesTheSameOne)
{
    auto press_shortcut = [&] {
        QApplication::setActiveWindow(&mainWindow);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
        QTest::keyClick(&mainWindow, Qt::Key_M, Qt::ControlModifier);
    };
    press_shortcut();
    expectMeasuringWindowOpen();
    MeasuringWindow* first = menuOf(mainWindow).measuringWindow();
    press_shortcut();
    EXPECT_EQ(menuOf(mainWindow).measuringWindow(), first);
    first->close();
    EXPECT_FALSE(first->isVisible());
    press_shortcut();
    EXPECT_EQ(menuOf(mainWindow).measuringWindow(), first);
    EXPECT_TRUE(first->isVisible());
}

// ---- Live chart ----------------------------------------------------------------

class LiveChartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        menuOf(mainWindow).openMeasuringWindow();
        window = menuOf(mainWindow).measuringWindow();
        ASSERT_NE(window, nullptr);
        auto* view = child<QChartView>(*window, "liveChartView");
        for (QAbstractSeries* series : view->chart()->series())
            live_series.push_back(static_cast<QXYSeries*>(series));
        ASSERT_EQ(live_series.size(), 2u);
    }

    qsizetype points() const
    {
        qsizetype count = 0;
        for (const QXYSeries* series : live_series)
            count += series->count();
        return count;
    }

    void setVoltage(int volts) { MainWindowControls(mainWindow).voltageBar->setValue(volts); }
    void tickBox(bool ticked) { MainWindowControls(mainWindow).measureBox->setChecked(ticked); }

    // Frames and clock ticks then come only when a test lets time pass.
    ManualClock& manualClock()
    {
        if (!clock)
            clock.emplace(mainWindow);
        return *clock;
    }

    // A second of the window's life at the nominal pace, sampled as the chart
    // samples it.
    void runSecond()
    {
        for (int quarter = 0; quarter < 4; ++quarter) {
            manualClock().run(kondrela::kFrameIntervalMs * 25);
            window->liveChart().sampleMeasurement();
        }
    }

    MainWindow mainWindow{nullptr, 11u};
    std::optional<ManualClock> clock;
    MeasuringWindow* window = nullptr;
    std::vector<QXYSeries*> live_series;
};

// With the window's own timers running: the chart samples by itself.
TEST_F(LiveChartTest, GetsPointsWhileMeasuring)
{
    setVoltage(100);
    tickBox(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return live_series[0]->count() >= 3; }, 20000));
    EXPECT_EQ(live_series[0]->count(), live_series[1]->count());
    // Time runs on along the chart.
    const QList<QPointF> samples = live_series[0]->points();
    for (qsizetype i = 1; i < samples.size(); ++i)
        EXPECT_GT(samples[i].x(), samples[i - 1].x());
}

// Both axes end on ticks, and the ticks stand on round values (1, 2 or 5
// times a power of ten apart), with every point inside.
TEST_F(LiveChartTest, AxesEndOnRoundValuesWithRoundTicks)
{
    manualClock();
    setVoltage(100);
    tickBox(true);
    for (int second = 0; second < 7; ++second)
        runSecond();
    ASSERT_GT(live_series[0]->count(), 0);
    const QList<QAbstractAxis*> axes = live_series[0]->attachedAxes();
    ASSERT_EQ(axes.size(), 2);
    for (QAbstractAxis* attached : axes) {
        auto* axis = qobject_cast<QValueAxis*>(attached);
        ASSERT_NE(axis, nullptr);
        SCOPED_TRACE(axis->titleText().toStdString());
        const double interval = axis->tickInterval();
        const double power = std::pow(10.0, std::floor(std::log10(interval)));
        const double factor = interval / power;
        EXPECT_TRUE(std::abs(factor - 1) < 1e-9 || std::abs(factor - 2) < 1e-9 || std::abs(factor - 5) < 1e-9) << interval;
        EXPECT_EQ(axis->tickType(), QValueAxis::TicksDynamic);
        EXPECT_EQ(axis->tickAnchor(), 0);
        for (const double end : {axis->min(), axis->max()})
            EXPECT_NEAR(std::remainder(end, interval), 0, 1e-9 * interval) << end << " on ticks " << interval << " apart";
        for (QXYSeries* series : live_series)
            for (const QPointF& p : series->points()) {
                const double value = axis->orientation() == Qt::Horizontal ? p.x() : p.y();
                EXPECT_GE(value, axis->min());
                EXPECT_LE(value, axis->max());
            }
    }
}

TEST_F(LiveChartTest, RatesAreThoseOfTheMeasurement)
{
    manualClock();
    setVoltage(100);
    tickBox(true);
    for (int second = 0; second < 6; ++second)
        runSecond();
    ASSERT_FALSE(window->liveChart().trace().empty());
    const kondrela::LiveCurrentTrace::Point last = window->liveChart().trace().last();
    const MainWindow::MeasurementState state = mainWindow.measurement();
    EXPECT_EQ(last.seconds, state.elapsed);
    EXPECT_DOUBLE_EQ(last.cumulative, static_cast<double>(state.passed) / state.elapsed);
    EXPECT_GT(last.cumulative, 0) << "100 V drives electrons to the left";
    EXPECT_GT(last.sliding, 0);
    // The chart holds the same two rates at the same time.
    ASSERT_GT(live_series[0]->count(), 0);
    const QPointF sliding = live_series[0]->at(live_series[0]->count() - 1);
    const QPointF cumulative = live_series[1]->at(live_series[1]->count() - 1);
    EXPECT_EQ(sliding, QPointF(last.seconds, last.sliding));
    EXPECT_EQ(cumulative, QPointF(last.seconds, last.cumulative));
}

TEST_F(LiveChartTest, ClearedWhenTheMeasurementStartsAgain)
{
    manualClock();
    struct Restart {
        const char* how;
        std::function<void()> act;
    };
    const Restart restarts[] = {
        {"reset button", [this] { MainWindowControls(mainWindow).resetButton->click(); }},
        {"new voltage", [this] { setVoltage(60); }},
        {"box unticked and ticked again",
         [this] {
             tickBox(false);
             manualClock().step(kondrela::kFrameIntervalMs);
             window->liveChart().sampleMeasurement();
             tickBox(true);
             manualClock().step(kondrela::kFrameIntervalMs);
             window->liveChart().sampleMeasurement();
         }},
    };
    for (const Restart& restart : restarts) {
        SCOPED_TRACE(restart.how);
        setVoltage(100);
        tickBox(true);
        runSecond();
        ASSERT_GT(points(), 0);
        restart.act();
        EXPECT_EQ(points(), 0);
        // and it follows the new measurement from its start
        runSecond();
        ASSERT_GT(live_series[0]->count(), 0);
        EXPECT_LE(live_series[0]->at(0).x(), 1.0);
    }
}

// The status line tells the frames per real second, and says the model runs
// slower than real time once a whole 5 s went by below its pace: the pace
// timer fired late, by more than the time base catches up.
TEST_F(LiveChartTest, StatusTellsThePaceAndWarnsWhenTheModelFallsBehind)
{
    manualClock();
    setVoltage(100);
    tickBox(true);
    auto* status = window->findChild<QLabel*>(QStringLiteral("liveStatus"));
    ASSERT_NE(status, nullptr);
    struct Case {
        const char* what;
        double step_ms;
        int steps;
        bool warns;
        const char* shown;
    };
    const Case cases[] = {
        {"full pace", 100, 60, false, "100.0 snímků za sekundu (posledních 5.0 s)"},
        {"one late tick, caught up", 300, 1, false, "99.0 snímků"},
        {"back to full pace", 100, 50, false, "100.0 snímků"},
        {"a stall of a second in the last 5", 1000, 1, true, "jen 0.85 s jeho hodin (85.0 snímků místo 100)"},
        {"late all along", 300, 20, true, "jen 0.83 s jeho hodin (83.3 snímků místo 100)"},
        {"back to full pace again", 100, 50, false, "100.0 snímků"},
    };
    for (const Case& c : cases) {
        for (int step = 0; step < c.steps; ++step)
            manualClock().step(c.step_ms);
        window->liveChart().sampleMeasurement();
        const QString text = status->text();
        EXPECT_EQ(text.contains(QStringLiteral("nestíhá")), c.warns) << c.what << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.shown))) << c.what << ": " << text.toStdString();
    }
}

// The drift figures are the session's, in the status under the pace; a
// followed electron adds its own.
TEST_F(LiveChartTest, StatusTellsTheDriftAndTheFollowedElectrons)
{
    manualClock();
    setVoltage(100);
    tickBox(true);
    mainWindow.followNext();
    runSecond();
    runSecond();
    const QString text = child<QLabel>(*window, "liveStatus")->text();
    const kondrela::DriftFigures drift = mainWindow.session().drift_figures();
    ASSERT_GT(drift.drift_speed, 0.0);
    for (const QString& part : {QStringLiteral("driftu %1 px/s").arg(QLocale().toString(drift.drift_speed, 'f', 1)),
             QStringLiteral("poměr %1").arg(QLocale().toString(drift.ratio, 'f', 3)),
             QStringLiteral("napočítaný %1.").arg(QLocale().toString(mainWindow.session().counted_current(), 'f', 1)),
             QStringLiteral("Sledovaný elektron za ")})
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << " in " << text.toStdString();
    mainWindow.letGo();
    runSecond();
    EXPECT_FALSE(child<QLabel>(*window, "liveStatus")->text().contains(QStringLiteral("Sledovaný")));
}

TEST_F(LiveChartTest, NoPointsWhileTheBoxIsUnticked)
{
    manualClock();
    setVoltage(100);
    runSecond();
    runSecond();
    EXPECT_EQ(points(), 0);
    EXPECT_TRUE(window->liveChart().trace().empty());
}

// ---- Characteristic ------------------------------------------------------------

class CharacteristicTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        menuOf(mainWindow).openMeasuringWindow();
        window = menuOf(mainWindow).measuringWindow();
        ASSERT_NE(window, nullptr);
        panel = &window->characteristic();
    }

    void enter(const char* voltages, const char* speeds, int runs, int warmup, int seconds, int seed)
    {
        child<QLineEdit>(*window, "voltagesEdit")->setText(QString::fromLatin1(voltages));
        child<QLineEdit>(*window, "speedsEdit")->setText(QString::fromLatin1(speeds));
        child<QSpinBox>(*window, "runsSpin")->setValue(runs);
        child<QSpinBox>(*window, "warmupSpin")->setValue(warmup);
        child<QSpinBox>(*window, "secondsSpin")->setValue(seconds);
        child<QSpinBox>(*window, "seedSpin")->setValue(seed);
    }

    MainWindow mainWindow;
    MeasuringWindow* window = nullptr;
    CharacteristicPanel* panel = nullptr;
};

// The fields start from the sweep's defaults and keep to the window's limits:
// fewer runs and a shorter warm-up than the sweep tool takes, and seeds as far
// as a spin box holds.
TEST_F(CharacteristicTest, FieldsStartFromTheDefaultsAndKeepToTheWindowsLimits)
{
    const std::optional<kondrela::SweepSettings> defaults = panel->sweepSettings();
    ASSERT_TRUE(defaults.has_value());
    EXPECT_EQ(defaults->voltages, (std::vector<std::int32_t>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    EXPECT_EQ(defaults->speeds, std::vector<std::int32_t>{1});
    EXPECT_EQ(defaults->runs, 3);
    EXPECT_EQ(defaults->warmup_seconds, 2);
    EXPECT_EQ(defaults->measuring_seconds, 20);
    EXPECT_EQ(defaults->seed, 1u);

    struct Field {
        const char* name;
        int lowest;
        int highest;
    };
    const Field fields[] = {
        {"runsSpin", 1, 100},
        {"warmupSpin", 0, 600},
        {"secondsSpin", 1, 3600},
        {"seedSpin", 0, 2147483647},
    };
    for (const Field& field : fields) {
        SCOPED_TRACE(field.name);
        auto* spin = child<QSpinBox>(*window, field.name);
        EXPECT_EQ(spin->minimum(), field.lowest);
        EXPECT_EQ(spin->maximum(), field.highest);
    }
    enter("100", "5", 100, 600, 3600, 2147483647);
    const std::optional<kondrela::SweepSettings> highest = panel->sweepSettings();
    ASSERT_TRUE(highest.has_value());
    EXPECT_EQ(highest->runs, 100);
    EXPECT_EQ(highest->warmup_seconds, 600);
    EXPECT_EQ(highest->measuring_seconds, 3600);
    EXPECT_EQ(highest->seed, 2147483647u);
}

TEST_F(CharacteristicTest, ShortSweepFillsItsPointsAndExportsThem)
{
    enter("0,100", "1", 1, 0, 1, 5);
    QSignalSpy finished(panel, &CharacteristicPanel::sweepFinished);
    QTest::mouseClick(child<QPushButton>(*window, "startButton"), Qt::LeftButton);
    ASSERT_TRUE(panel->sweepRunning());
    EXPECT_FALSE(child<QPushButton>(*window, "startButton")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(*window, "cancelButton")->isEnabled());
    ASSERT_TRUE(finished.wait(120000));
    EXPECT_FALSE(panel->sweepRunning());
    EXPECT_EQ(child<QProgressBar>(*window, "progressBar")->value(),
              child<QProgressBar>(*window, "progressBar")->maximum());

    // Each point is the headless run of its setting.
    ASSERT_EQ(panel->points().size(), 2u);
    QList<QPointF> expected;
    for (const kondrela::SettingSummary& point : panel->points()) {
        const std::optional<kondrela::RunResult> run = kondrela::run_headless({point.voltage, 1, 0, 1, 5});
        ASSERT_TRUE(run.has_value());
        EXPECT_EQ(point.runs, 1);
        EXPECT_EQ(point.mean, run->electrons_per_second) << point.voltage << " V";
        expected.append(QPointF(point.voltage, point.mean));
    }
    std::sort(expected.begin(), expected.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
    EXPECT_EQ(expected.front().x(), 0);
    EXPECT_EQ(expected.back().x(), 100);
    // The chart shows the means as one series.
    bool shown = false;
    for (QAbstractSeries* series : child<QChartView>(*window, "characteristicView")->chart()->series())
        shown = shown || static_cast<QXYSeries*>(series)->points() == expected;
    EXPECT_TRUE(shown);

    // The data as the tool writes it, and back.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString csv = folder.filePath(QStringLiteral("charakteristika.csv"));
    QString error;
    ASSERT_TRUE(panel->exportCsv(csv, &error)) << error.toStdString();
    std::ifstream in(csv.toStdString());
    std::string header;
    std::getline(in, header);
    EXPECT_EQ(header, kondrela::kSweepCsvHeader);
    in.seekg(0);
    const kondrela::SweepCsv back = kondrela::read_sweep_csv(in);
    ASSERT_TRUE(back.error.empty()) << back.error;
    ASSERT_EQ(back.rows.size(), panel->finishedRows().size());
    for (std::size_t i = 0; i < back.rows.size(); ++i) {
        EXPECT_EQ(back.rows[i].settings.voltage, panel->finishedRows()[i].settings.voltage);
        EXPECT_EQ(back.rows[i].result.passed, panel->finishedRows()[i].result.passed);
        EXPECT_EQ(back.rows[i].result.seconds, panel->finishedRows()[i].result.seconds);
    }

    for (const char* name : {"charakteristika.png", "charakteristika.svg"}) {
        const QString picture = folder.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(panel->exportChart(picture, &error)) << error.toStdString();
        EXPECT_FALSE(QImage(picture).isNull()) << name;
    }
    EXPECT_FALSE(panel->exportCsv(folder.filePath(QStringLiteral("no/such/folder/data.csv")), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(CharacteristicTest, InvalidEntriesStartNothing)
{
    struct Entry {
        const char* voltages;
        const char* speeds;
    };
    const Entry entries[] = {
        {"", "1"},          {"deset", "1"}, {"0:100:0", "1"}, {"100:0:10", "1"},
        {"0,101", "1"},     {"-5", "1"},    {"0:100:10", "0"}, {"0:100:10", "6"},
        {"0:100:10", "1;2"},
    };
    auto* start = child<QPushButton>(*window, "startButton");
    auto* problem = child<QLabel>(*window, "inputError");
    for (const Entry& entry : entries) {
        SCOPED_TRACE(std::string(entry.voltages) + " / " + entry.speeds);
        enter(entry.voltages, entry.speeds, 1, 0, 1, 1);
        EXPECT_FALSE(start->isEnabled());
        EXPECT_FALSE(problem->text().isEmpty());
        EXPECT_FALSE(panel->startSweep());
        EXPECT_FALSE(panel->sweepRunning());
    }
    enter("0:100:50", "1,5", 1, 0, 1, 1);
    EXPECT_TRUE(start->isEnabled());
    EXPECT_TRUE(problem->text().isEmpty());
}

TEST_F(CharacteristicTest, CancelKeepsFinishedPointsAndOffersNoPartialData)
{
    // Short runs, so that rows keep arriving, and far more of them than
    // workers: the sweep is still on when its first point is in.
    enter("0:100:10", "1,5", 5, 0, 1, 1);
    auto* cancel = child<QPushButton>(*window, "cancelButton");
    // The cancel is pressed as the first finished row after the first point
    // reaches the panel, before the panel takes it: that row, and any queued
    // behind it, arrive after the cancel.
    std::optional<std::size_t> points_at_cancel;
    int rows_after_cancel = 0;
    BeforeEvents rows(panel, QEvent::MetaCall, [&] {
        if (!points_at_cancel && !panel->points().empty()) {
            points_at_cancel = panel->points().size();
            QTest::mouseClick(cancel, Qt::LeftButton);
        }
        if (points_at_cancel)
            ++rows_after_cancel;
    });
    ASSERT_TRUE(panel->startSweep());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->sweepRunning(); }, 120000));
    ASSERT_TRUE(points_at_cancel.has_value()) << "the sweep ended before a row came after its first point";

    EXPECT_GE(*points_at_cancel, 1u);
    EXPECT_LT(*points_at_cancel, 22u);
    EXPECT_TRUE(panel->finishedRows().empty());
    EXPECT_FALSE(child<QPushButton>(*window, "exportCsvButton")->isEnabled());
    QString error;
    EXPECT_FALSE(panel->exportCsv(QDir::temp().filePath(QStringLiteral("kondrela-none.csv")), &error));
    EXPECT_TRUE(child<QPushButton>(*window, "startButton")->isEnabled());
    // The workers are joined by now; whatever they queued is taken here.
    QCoreApplication::sendPostedEvents(panel, QEvent::MetaCall);
    EXPECT_GE(rows_after_cancel, 1) << "no row was on its way at the cancel";
    EXPECT_EQ(panel->points().size(), *points_at_cancel) << "rows queued before the cancel belong to no sweep";
}

// However the window goes away during a sweep, its workers go with it.
TEST(MeasuringWindowThreads, ClosingDuringASweepLeavesNoThreadRunning)
{
    struct Ending {
        const char* how;
        std::function<void(std::unique_ptr<MainWindow>&)> end;
    };
    const Ending endings[] = {
        {"measuring window closed", [](auto& mainWindow) { menuOf(*mainWindow).measuringWindow()->close(); }},
        {"main window closed", [](auto& mainWindow) { mainWindow->close(); }},
        {"main window destroyed", [](auto& mainWindow) { mainWindow.reset(); }},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.how);
        auto mainWindow = std::make_unique<MainWindow>();
        mainWindow->show();
        menuOf(*mainWindow).openMeasuringWindow();
        MeasuringWindow* window = menuOf(*mainWindow).measuringWindow();
        // The platform's own threads come into being first: drawing the
        // windows starts the threads of Qt's pool that paint with it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get()));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        mainWindow->repaint();
        window->repaint();
        const int before = threadCount();
        child<QLineEdit>(*window, "voltagesEdit")->setText(QStringLiteral("0:100:10"));
        child<QSpinBox>(*window, "secondsSpin")->setValue(60);
        ASSERT_TRUE(window->characteristic().startSweep());
        EXPECT_GT(threadCount(), before);
        ending.end(mainWindow);
        if (mainWindow) {
            EXPECT_FALSE(window->characteristic().sweepRunning());
        }
        // A joined thread leaves the system's list a moment after it ends.
        EXPECT_TRUE(QTest::qWaitFor([&] { return threadCount() == before; }, 5000))
            << threadCount() << " threads, " << before << " before";
    }
}

// ---- The headless run against the window's own cycle ---------------------------

// The window started from a seed, its time base driven at the nominal pace
// (the reset button pressed once the warm-up is over), measures what the
// headless run measures.
TEST(HeadlessRunAgainstTheWindow, SameSettingsGiveTheSamePassedAndTime)
{
    const kondrela::RunSettings settings[] = {
        {0, 1, 1, 2, 7},
        {40, 1, 1, 2, 7},
        {100, 1, 1, 2, 3},
        {100, 5, 1, 2, 3},
        {100, 1, 0, 1, 9},  // no warm-up: reset before the first frame
    };
    for (const kondrela::RunSettings& s : settings) {
        SCOPED_TRACE(testing::Message() << s.voltage << " V, speed " << s.speed << ", warm-up "
                                        << s.warmup_seconds << " s, seed " << s.seed);
        MainWindow mainWindow(nullptr, s.seed);
        const MainWindowControls controls(mainWindow);
        controls.speedBar->setValue(s.speed);
        controls.voltageBar->setValue(s.voltage);
        controls.measureBox->setChecked(true);
        ManualClock clock(mainWindow);
        auto* reset = controls.resetButton;

        const int warmup_frames = s.warmup_seconds * 100;
        const int all_frames = warmup_frames + s.measuring_seconds * 100;
        if (warmup_frames == 0)
            reset->click();
        for (int n = 1; n <= all_frames; ++n) {
            clock.step(kondrela::kFrameIntervalMs);
            if (n == warmup_frames)
                reset->click();
        }

        const std::optional<kondrela::RunResult> headless = kondrela::run_headless(s);
        ASSERT_TRUE(headless.has_value());
        EXPECT_EQ(mainWindow.world().passed, headless->passed);
        EXPECT_EQ(mainWindow.world().elapsed, headless->seconds);
        if (s.voltage == 100) {
            EXPECT_GT(headless->passed, 0) << "a run that counts nothing compares nothing";
        }
    }
}

} // namespace
