#pragma once
// The one window: the field of metal between its two electrodes, the voltage
// and speed bars, the run, regenerate and reset buttons and the measure box.
// It shows a session: its controls' changes go to the session, and so does
// the real time that passed, read from one monotonic clock whenever the pace
// timer fires; the window draws what the session says changed.

#include "accessibility.h"
#include "interval_timer.h"
#include "ui_main_window.h"

#include <follow_marks.h>
#include <session.h>
#include <start_settings.h>
#include <world.h>

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class MainWindow : public QWidget, public PictureStateDescriber, private Ui::MainWindow {
    Q_OBJECT

public:
    // Builds every control, then starts the session up. The random source
    // starts from the clock, or from startSeed when one is given (a
    // reproducible start; regeneration still takes the clock).
    explicit MainWindow(QWidget* parent = nullptr, std::optional<std::uint32_t> startSeed = std::nullopt);

    // Microseconds on a scale that never goes back.
    using MonotonicClock = std::function<std::int64_t()>;
    // The clock the time base follows, by default the system's steady clock;
    // tests give their own. Real time counts from the clock's reading now.
    void setMonotonicClock(MonotonicClock clock);
    // The clock the time base measures its own work with against the budget
    // of one pace interval; a test's clock makes the work cost what it says.
    void setWorkClock(const kondrela::WorkClock& clock) { session_.set_work_clock(clock); }
    // Runs what fell due since the clock's last reading and draws it once:
    // what the pace timer's tick does. The window draws no more pictures
    // than its screen shows, one a display interval (by default the
    // screen's refresh; 0 draws at every tick, as tests on a manual clock
    // want): the ticks between run their frames and leave the drawing of
    // what they changed to the next picture.
    void advanceToNow();
    void setDisplayInterval(std::int64_t microseconds) { display_interval_ = microseconds; }
    // One frame of the session, drawn, and one tick of its clock, outside
    // the time base: for tests and tools that step the window by hand.
    void showNextFrame();
    void tickClock();
    // The readouts shown again from the world as it stands.
    void showReadouts();

    // Following one electron: a click on the field picks the nearest (or
    // lets the followed one go when it is that one); these are the keys'.
    void followNext();
    // Tells assistive technology the scene in words now.
    void tellScene();
    void letGo();
    void followAt(const QPoint& fieldPoint);
    // Slow motion: the next share of real time (1, 1/2, 1/5, 1/10, round);
    // and one frame while the animation stands.
    void slowDownNext();
    void showSingleFrame();
    const kondrela::Session& session() const { return session_; }

    // A worksheet's settings (start_settings.h), applied after the start-up
    // (whose seed is settings.seed); the controls then show them.
    void applyStartSettings(const kondrela::StartSettings& settings);
    // The link to the web page at the settings the window stands at, in the
    // window's language (none without a translation installed), and
    // the context menu's copy of it to the clipboard.
    QString startLink() const;
    void copyStartLink();

    // What the program's own tests look at and set up: the piece of metal on
    // screen, an edit of it by hand (the frames computed ahead are forgotten
    // first, as in the session), and the separator of the time readout.
    const kondrela::World& world() const;
    void forgetFramesAheadAndEditWorld(const std::function<void(kondrela::World&)>& edit);
    QString decimalSeparator() const;

    // The voltage, and the readouts while measuring, for the descriptions of
    // the field and the electrode panels.
    QString describePictureState(const QWidget* picture) const override;

    // The measurement as it stands, for a view that follows it.
    struct MeasurementState {
        bool measuring = false;  // the box is ticked and the circuit closed
        double elapsed = 0;
        std::int64_t passed = 0;
        bool running = false;
        kondrela::PaceReport pace;
    };
    MeasurementState measurement() const;

signals:
    // The reset button or a new voltage started the measurement again.
    void measurementRestarted();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyVoltage(int voltage);
    void applySpeed(int speed);
    void toggleRunning();
    void regenerate();
    void resetMeasurement();

    void showChanges(const kondrela::Changes& changes);
    void showValueLabels(std::uint32_t labels);
    void readDecimalSeparator();
    void retranslate();
    void announcePictureStateChange();

    std::int64_t displayInterval() const;

    IntervalTimer paceTimer;
    MonotonicClock clock_;
    std::int64_t last_reading_ = 0;
    std::int64_t display_interval_ = -1;  // below 0: the screen's
    std::int64_t next_picture_ = 0;
    kondrela::Changes undrawn_;

    kondrela::Session session_;
    std::unique_ptr<kondrela::FollowMarks> follow_marks_ = std::make_unique<kondrela::FollowMarks>();
    QString decimal_separator_;
    // The run button shows its form's caption until it is first pressed.
    bool run_button_turned_ = false;
};
