#pragma once
// The one window: the field of metal between its two electrodes, the voltage
// and speed settings, the stop and regenerate buttons and the measurement.

#include "accessibility.h"
#include "interval_timer.h"
#include "ui_main_window.h"

#include <measurement.h>
#include <world.h>

#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <string>

class MainWindow : public QWidget, public PictureStateDescriber, private Ui::MainWindow {
    Q_OBJECT

public:
    // Builds every control, then runs startUp. The random source starts
    // from the clock, or from startSeed when one is given (a reproducible
    // start; regeneration still takes the clock).
    explicit MainWindow(QWidget* parent = nullptr, std::optional<std::uint32_t> startSeed = std::nullopt);

    void showNextFrame();
    void placeAtoms();
    void moveElectrons();
    void motion_pass();
    void thermal_hops();
    void drawElectrodeSigns();

    void showReadouts();

    // What the program's own tests look at and hold steady: the piece of
    // metal, and the separator of the time readout.
    kondrela::World& world();
    QString decimalSeparator() const;

    // The voltage, and the readouts while measuring, for the descriptions of
    // the field and the electrode panels.
    QString describePictureState() const override;

    // The measurement as it stands, for a view that follows it.
    struct MeasurementState {
        bool measuring = false;  // the box is ticked and the circuit closed
        double elapsed = 0;
        std::int64_t passed = 0;
    };
    MeasurementState measurement() const;

signals:
    // The reset button or a new voltage started the measurement again.
    void measurementRestarted();

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyVoltage();
    void startUp();
    void advanceFrame();
    void toggleRunning();
    void regenerate();
    void applySpeed();
    void tickClock();
    void resetMeasurement();

    void readDecimalSeparator();
    void showMeasuring(bool measuring);
    void announcePictureStateChange();
    void drawSign(ImageCanvas& panel, int x, int y, const QString& sign);

    IntervalTimer frameTimer;
    IntervalTimer clockTimer;

    // The whole simulated state, zeroed when the window comes into being.
    kondrela::World world_{};
    bool measuring_shown_ = false;  // the readouts follow the measurement
    std::optional<std::uint32_t> start_seed_;
    std::string decimal_separator_;  // UTF-8, as the readout texts are made
};
