// A monkey at the window. From a fixed seed, a long stream of key presses,
// clicks and drags reaches the real controls between frames, and after every
// frame and every action the window and its world are checked for what must
// always hold. KONDRELA_MONKEY_SEED picks another seed, to explore further or
// to replay a failure.
//
// Once the window is up no event loop runs: frames come only from the monkey
// emitting the frame timer's tick (and only while that timer is on, as a real
// timer would), clock ticks only from it emitting the clock's tick, so the
// seed fixes the whole stream of actions, frames and ticks. The metal itself
// differs from run to run, since the window seeds its electrons from the
// clock at creation and at each regeneration; what is checked must hold for
// any of them.

#include "main_window.h"

#include "image_canvas.h"
#include "interval_timer.h"
#include "kept.h"
#include "main_window_controls.h"
#include "manual_clock.h"
#include "pixels.h"
#include "world_invariants.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <cstdio>
#include <deque>
#include <initializer_list>
#include <random>
#include <set>
#include <sstream>
#include <string>

namespace {

using namespace pixels;
using kondrela::World;
using kondrela::testing::kept;
using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

constexpr std::uint32_t kDefaultSeed = 20240604;
constexpr int kFrames = 20000;

// The clock ticks every 100 ms and the frames come every 10 ms, so about one
// clock tick falls between ten frames.
constexpr int kOneClockTickIn = 10;
// While the animation runs, a user action falls between one frame in so many.
constexpr int kOneActionIn = 4;
// The window shows a frame now and then, as its repaints would.
constexpr int kFramesPerRepaint = 10;
constexpr std::size_t kActionsRemembered = 8;

AssertionResult all_hold(std::initializer_list<AssertionResult> checks)
{
    for (const AssertionResult& check : checks)
        if (!check)
            return check;
    return AssertionSuccess();
}

std::string text(const QString& string)
{
    return string.toStdString();
}

// An electrode panel: its edge line black over the full height; plain white
// besides at 0 V, green signs on it above 0 V.
AssertionResult panel_drawn_for(const QImage& panel, int edge_x, int voltage, const char* name)
{
    for (int y = 0; y < panel.height(); ++y)
        if (rgb(panel, edge_x, y) != kBlack)
            return AssertionFailure() << name << ": edge line not black at row " << y << " at " << voltage << " V";
    if (voltage == 0) {
        const int blank = (panel.width() - 1) * panel.height();
        if (count_of(panel, kWhite) != blank)
            return AssertionFailure() << name << ": marks left on the panel at 0 V";
    } else if (count_of(panel, kGreen) == 0) {
        return AssertionFailure() << name << ": no green sign at " << voltage << " V";
    }
    return AssertionSuccess();
}

// Where the scroll bar's thumb is, as the bar's own style lays it out.
QRect thumb_of(const QScrollBar& bar)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_None;
    option.activeSubControls = QStyle::SC_None;
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    if (bar.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar);
}

struct Key {
    Qt::Key key;
    const char* name;
};
constexpr Key kArrows[] = {{Qt::Key_Left, "Left"}, {Qt::Key_Right, "Right"}};
constexpr Key kPageKeys[] = {{Qt::Key_PageUp, "PageUp"}, {Qt::Key_PageDown, "PageDown"}};
constexpr Key kEnds[] = {{Qt::Key_Home, "Home"}, {Qt::Key_End, "End"}};
constexpr Key kAllKeys[] = {{Qt::Key_Left, "Left"}, {Qt::Key_Right, "Right"}, {Qt::Key_PageUp, "PageUp"},
                            {Qt::Key_PageDown, "PageDown"}, {Qt::Key_Home, "Home"}, {Qt::Key_End, "End"}};

enum Action {
    kVoltageArrows,
    kVoltagePageSteps,
    kVoltageEnds,
    kVoltageDrag,
    kSpeedKeys,
    kStopOrStart,
    kRegenerate,
    kReset,
    kToggleBox,
    kActionKinds
};
constexpr const char* kActionNames[kActionKinds] = {"voltage arrows", "voltage page steps", "voltage Home/End",
                                                    "voltage drag", "speed keys", "stop/start",
                                                    "regeneration", "reset", "box ticked/unticked"};

// The readout texts the window should show.
struct Shown {
    QString passed;
    QString rate;
    QString time;
};

// What an action or a frame is judged against.
struct Before {
    std::int32_t circuit_closed;
    std::int64_t passed;
    double elapsed;
    std::uint32_t random_state;
    bool running;
};

class MonkeyTest : public ::testing::Test {
protected:
    // ---- Bookkeeping -----------------------------------------------------

    int pick(int lowest, int highest) { return std::uniform_int_distribution<int>(lowest, highest)(rng); }
    bool oneIn(int n) { return pick(1, n) == 1; }
    template <std::size_t N>
    const Key& anyOf(const Key (&keys)[N])
    {
        return keys[static_cast<std::size_t>(pick(0, static_cast<int>(N) - 1))];
    }

    void note(const std::string& what)
    {
        std::ostringstream line;
        line << "before frame " << frames_run + 1 << " (" << (world.running ? "running" : "stopped") << ", "
             << world.voltage << " V, box " << (measuring ? "ticked" : "unticked") << "): " << what;
        recent.push_back(line.str());
        if (recent.size() > kActionsRemembered)
            recent.pop_front();
    }

    std::string where() const
    {
        std::ostringstream out;
        out << "seed " << seed << ", " << frames_run << " frames run, step " << steps << "; last actions:";
        for (const std::string& line : recent)
            out << "\n  " << line;
        if (recent.empty())
            out << " none yet";
        return out.str();
    }

    Before before() const
    {
        return {world.circuit_closed, world.passed, world.elapsed, world.random_state, world.running};
    }

    // Runs after the window's own handler of every change of the voltage bar,
    // including each position a drag reports on its way.
    void voltageChanged(int value)
    {
        expected_circuit = value > 0 ? 1 : 0;
        ++voltage_changes;
        if (dragging)
            dragged_to.insert(value);
        const QString label = QString::number(value) + QStringLiteral(" V");
        const QString readout = controls.voltageValue->text();
        if (voltage_fault.empty()
            && (world.voltage != value || world.passed != 0 || world.elapsed != 0.0 || readout != label))
            voltage_fault = "the change to " + std::to_string(value) + " V left voltage " +
                            std::to_string(world.voltage) + ", passed " + std::to_string(world.passed) + ", elapsed " +
                            std::to_string(world.elapsed) + ", readout \"" + text(readout) + "\"";
    }

    // ---- What must hold after every step ---------------------------------

    AssertionResult windowAgrees() const
    {
        if (!controls.paceTimer->isEnabled())
            return AssertionFailure() << "the pace timer stopped";
        if (world.circuit_closed != expected_circuit)
            return AssertionFailure() << "circuit_closed " << world.circuit_closed << ", expected " << expected_circuit;
        if (world.circuit_closed == 0 && world.passed != 0)
            return AssertionFailure() << "passed " << world.passed << " while the circuit is open";
        const QString volts = QString::number(controls.voltageBar->value()) + QStringLiteral(" V");
        if (world.voltage != controls.voltageBar->value() || controls.voltageValue->text() != volts)
            return AssertionFailure() << "voltage " << world.voltage << ", bar at " << controls.voltageBar->value()
                                      << ", readout \"" << text(controls.voltageValue->text()) << "\"";
        const int speed = controls.speedBar->value();
        if (world.hop_length != speed + 1 || controls.speedValue->text() != QString::number(speed))
            return AssertionFailure() << "hop_length " << world.hop_length << ", bar at " << speed
                                      << ", readout \"" << text(controls.speedValue->text()) << "\"";
        const bool ticked = controls.measureBox->isChecked();
        if (ticked != measuring)
            return AssertionFailure() << "the box is " << (ticked ? "ticked" : "unticked") << " against the clicks on it";
        const Shown readouts{controls.passedValue->text(), controls.rateValue->text(), controls.timeValue->text()};
        if (readouts.passed != shown.passed || readouts.rate != shown.rate || readouts.time != shown.time)
            return AssertionFailure() << "readouts \"" << text(readouts.passed) << "\", \"" << text(readouts.rate)
                                      << "\", \"" << text(readouts.time) << "\"; expected \"" << text(shown.passed)
                                      << "\", \"" << text(shown.rate) << "\", \"" << text(shown.time) << "\"";
        return AssertionSuccess();
    }

    AssertionResult worldAfterAPass(bool circuit_was_open) const
    {
        return kept(kondrela::testing::after_a_pass(world, circuit_was_open));
    }

    static AssertionResult countedAsThePassMay(const Before& was, std::int64_t passed)
    {
        return kept(kondrela::testing::counted_as_a_pass_may(was.passed, passed, was.circuit_closed == 0));
    }

    // A measuring frame leaves the clock to the clock ticks; an unticked box
    // clears the measurement, so there is no count left to judge.
    AssertionResult measurementAfterFrame(const Before& was) const
    {
        const AssertionResult ended = kept(kondrela::testing::measurement_after_readout_step(world, measuring));
        if (!ended || !measuring)
            return ended;
        if (world.elapsed != was.elapsed)
            return AssertionFailure() << "a frame moved the clock from " << was.elapsed << " to " << world.elapsed;
        return countedAsThePassMay(was, world.passed);
    }

    AssertionResult panelsDrawnForTheVoltage()
    {
        return all_hold({panel_drawn_for(controls.negativeElectrode->image(), 0, world.voltage, "right panel"),
                         panel_drawn_for(controls.positiveElectrode->image(), 48, world.voltage, "left panel")});
    }

    // ---- The frame and the clock -----------------------------------------

    AssertionResult runFrame()
    {
        const Before was = before();
        mainWindow.showNextFrame();
        ++frames_run;
        if (measuring) {
            expected_circuit = 1;
            const kondrela::Readouts texts = kondrela::readouts(world, text(mainWindow.decimalSeparator()));
            shown = {QString::fromStdString(texts.passed), QString::fromStdString(texts.rate),
                     QString::fromStdString(texts.time)};
        }
        if (frames_run % kFramesPerRepaint == 0)
            mainWindow.repaint();
        tallyFrame(was);
        if (world.random_state == was.random_state)
            return AssertionFailure() << "the tick ran no frame";
        return all_hold({worldAfterAPass(was.circuit_closed == 0), measurementAfterFrame(was), windowAgrees()});
    }

    AssertionResult clockTick()
    {
        note("clock tick");
        ++clock_ticks;
        const Before was = before();
        mainWindow.tickClock();
        return all_hold({kept(kondrela::testing::clock_tick_kept(was.elapsed, was.passed, world)), windowAgrees()});
    }

    // ---- The user's actions ----------------------------------------------

    Action chooseAction()
    {
        // While stopped the monkey reaches for the start button more often,
        // so that frames soon run again.
        const int weights[kActionKinds] = {4, 2, 2, 3, 2, world.running ? 1 : 4, 1, 1, 2};
        int total = 0;
        for (const int weight : weights)
            total += weight;
        int chosen = pick(0, total - 1);
        for (int action = 0; action < kActionKinds; ++action) {
            chosen -= weights[action];
            if (chosen < 0)
                return static_cast<Action>(action);
        }
        return kReset;
    }

    AssertionResult act()
    {
        const Action action = chooseAction();
        ++actions_run[action];
        switch (action) {
        case kVoltageArrows:
            return voltageKeys(anyOf(kArrows), pick(1, 5));
        case kVoltagePageSteps:
            return voltageKeys(anyOf(kPageKeys), pick(1, 5));
        case kVoltageEnds:
            return voltageKeys(anyOf(kEnds), 1);
        case kVoltageDrag:
            return dragVoltage(pick(2, 12));
        case kSpeedKeys:
            return speedKeys(anyOf(kAllKeys), pick(1, 3));
        case kStopOrStart:
            return stopOrStart();
        case kRegenerate:
            return regenerateMetal();
        case kReset:
            return resetMeasurement();
        case kToggleBox:
            return toggleBox();
        case kActionKinds:
            break;
        }
        return AssertionFailure() << "no such action";
    }

    // Tab moves the focus along the window's tab order until it is there.
    AssertionResult focusByTab(QWidget* target)
    {
        for (int presses = 0; QApplication::focusWidget() != target; ++presses) {
            QWidget* focused = QApplication::focusWidget();
            if (focused == nullptr || presses > 6)
                return AssertionFailure() << "Tab never brought the focus to " << text(target->objectName());
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        return AssertionSuccess();
    }

    AssertionResult voltageKeys(const Key& key, int presses)
    {
        note(std::string("voltage bar: ") + key.name + " x" + std::to_string(presses));
        const Before was = before();
        startVoltageAction();
        const AssertionResult focused = focusByTab(controls.voltageBar);
        if (!focused)
            return focused;
        for (int n = 0; n < presses; ++n)
            QTest::keyClick(QApplication::focusWidget(), key.key);
        return voltageActionKept(was);
    }

    AssertionResult dragVoltage(int moves)
    {
        const Before was = before();
        startVoltageAction();
        const QPoint grip = thumb_of(*controls.voltageBar).center();
        note("voltage bar: drag from x " + std::to_string(grip.x()) + " through");
        QPoint at = grip;
        dragging = true;
        QTest::mousePress(controls.voltageBar, Qt::LeftButton, {}, grip);
        const bool gripped = controls.voltageBar->isSliderDown();
        for (int n = 0; n < moves; ++n) {
            // Now and then a little past either end of the bar.
            at = QPoint(pick(-8, controls.voltageBar->width() + 8), grip.y());
            recent.back() += " " + std::to_string(at.x());
            QTest::mouseMove(controls.voltageBar, at);
        }
        QTest::mouseRelease(controls.voltageBar, Qt::LeftButton, {}, at);
        dragging = false;
        recent.back() += ", released at " + std::to_string(controls.voltageBar->value()) + " V";
        if (!gripped)
            return AssertionFailure() << "the press at " << grip.x() << "," << grip.y() << " missed the thumb";
        return voltageActionKept(was);
    }

    void startVoltageAction()
    {
        voltage_changes = 0;
        voltage_fault.clear();
    }

    AssertionResult voltageActionKept(const Before& was)
    {
        if (!voltage_fault.empty())
            return AssertionFailure() << voltage_fault;
        if (voltage_changes == 0) {
            if (world.passed != was.passed || world.elapsed != was.elapsed)
                return AssertionFailure() << "the measurement restarted though the voltage stayed";
            return windowAgrees();
        }
        ++voltage_redraws_checked;
        return all_hold({windowAgrees(), panelsDrawnForTheVoltage()});
    }

    AssertionResult speedKeys(const Key& key, int presses)
    {
        note(std::string("speed bar: ") + key.name + " x" + std::to_string(presses));
        const AssertionResult focused = focusByTab(controls.speedBar);
        if (!focused)
            return focused;
        for (int n = 0; n < presses; ++n)
            QTest::keyClick(QApplication::focusWidget(), key.key);
        return windowAgrees();
    }

    AssertionResult stopOrStart()
    {
        note(world.running ? "stop" : "start");
        const Before was = before();
        QTest::mouseClick(controls.runButton, Qt::LeftButton);
        const QString caption = world.running ? QStringLiteral("stop") : QStringLiteral("start");
        if (world.running == was.running)
            return AssertionFailure() << "the button left running at " << world.running;
        if (controls.runButton->text() != caption)
            return AssertionFailure() << "the button reads \"" << text(controls.runButton->text()) << "\"";
        return windowAgrees();
    }

    AssertionResult regenerateMetal()
    {
        note("regeneration");
        ++(world.running ? regenerations_running : regenerations_stopped);
        const Before was = before();
        QTest::mouseClick(controls.regenerateButton, Qt::LeftButton);
        if (world.elapsed != was.elapsed)
            return AssertionFailure() << "regeneration moved the clock";
        if (count_of(controls.field->image(), kRed) == 0)
            return AssertionFailure() << "the new electrons are not on the field";
        return all_hold({worldAfterAPass(was.circuit_closed == 0), countedAsThePassMay(was, world.passed),
                         windowAgrees()});
    }

    AssertionResult resetMeasurement()
    {
        note("reset");
        QTest::mouseClick(controls.resetButton, Qt::LeftButton);
        shown = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
        if (world.passed != 0 || world.elapsed != 0.0)
            return AssertionFailure() << "reset left passed " << world.passed << " and elapsed " << world.elapsed;
        return windowAgrees();
    }

    AssertionResult toggleBox()
    {
        note(measuring ? "untick the box" : "tick the box");
        QCheckBox* box = controls.measureBox;
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        measuring = !measuring;
        return windowAgrees();
    }

    // ---- How much of the window the run reached --------------------------

    void tallyFrame(const Before& was)
    {
        if (was.circuit_closed == 0)
            ++frames_open;
        else if (measuring && world.passed != was.passed)
            ++frames_counting;
    }

    void printSummary() const
    {
        std::ostringstream out;
        out << "monkey seed " << seed << ": " << frames_run << " frames, " << steps << " steps, " << clock_ticks
            << " clock ticks; actions:";
        int total = 0;
        for (int action = 0; action < kActionKinds; ++action) {
            out << " " << kActionNames[action] << " " << actions_run[action] << ",";
            total += actions_run[action];
        }
        out << " in all " << total << "; regenerations running " << regenerations_running << ", stopped "
            << regenerations_stopped << "; " << dragged_to.size() << " voltages reached by drags; " << frames_open
            << " frames with the circuit open, " << frames_counting << " measured frames that counted electrons\n";
        std::fputs(out.str().c_str(), stdout);
    }

    MainWindow mainWindow;
    const World& world = mainWindow.world();
    const MainWindowControls controls{mainWindow};
    // The monkey steps the frames and the clock by hand; the pace timer finds
    // no time passed.
    const ManualClock clock{mainWindow};

    const std::uint32_t seed = qEnvironmentVariableIsSet("KONDRELA_MONKEY_SEED")
        ? qEnvironmentVariable("KONDRELA_MONKEY_SEED").toUInt()
        : kDefaultSeed;
    std::mt19937 rng{seed};

    // The model of what the window should show, kept from the events.
    bool measuring = false;
    std::int32_t expected_circuit = 0;
    Shown shown{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};

    int voltage_changes = 0;
    bool dragging = false;
    std::string voltage_fault;

    int frames_run = 0;
    long steps = 0;
    std::deque<std::string> recent;
    int actions_run[kActionKinds] = {};
    int clock_ticks = 0;
    int regenerations_running = 0;
    int regenerations_stopped = 0;
    int voltage_redraws_checked = 0;
    int frames_open = 0;
    int frames_counting = 0;
    std::set<int> dragged_to;
};

TEST_F(MonkeyTest, EveryFrameKeepsThePromisesWhileUserActionsArriveBetweenFrames)
{
    mainWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    // The frames that ran while the window came up measured nothing.
    ASSERT_EQ(world.circuit_closed, 0);
    ASSERT_TRUE(windowAgrees());
    ASSERT_TRUE(panelsDrawnForTheVoltage());
    QObject::connect(controls.voltageBar, &QScrollBar::valueChanged, controls.voltageBar,
                     [this](int value) { voltageChanged(value); });

    while (frames_run < kFrames) {
        ++steps;
        if (oneIn(kOneClockTickIn)) {
            ASSERT_TRUE(clockTick()) << where();
        }
        // A stopped animation runs no frame: only actions and the clock go on.
        if (!world.running || oneIn(kOneActionIn)) {
            ASSERT_TRUE(act()) << where();
        }
        if (world.running) {
            ASSERT_TRUE(runFrame()) << where();
        }
    }
    printSummary();

    // The run reached every corner it was meant to.
    for (int action = 0; action < kActionKinds; ++action)
        EXPECT_GT(actions_run[action], 0) << kActionNames[action];
    EXPECT_GT(regenerations_running, 0);
    EXPECT_GT(regenerations_stopped, 0);
    EXPECT_GT(voltage_redraws_checked, 0);
    EXPECT_GE(dragged_to.size(), 50u) << "drags cross many positions";
    EXPECT_GT(frames_open, 0);
    EXPECT_GT(frames_counting, 0);
}

} // namespace
