// The desktop window measuring the current for a fixed stretch of its clock,
// with its own pace timer and drawing, as a user would have it: started from
// a seed, the voltage bar and the measure box set through the widgets before
// the first tick of the pace timer. Prints the measured current and the
// session's pace report when the clock has run the given seconds.
//
//   busy_current_window VOLTAGE CLOCK_SECONDS SEED
//
// A line: passed electrons, clock seconds, electrons per second, real
// seconds, frames per real second and clock seconds per real second over the
// last 5 s.

#include "main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: busy_current_window VOLTAGE CLOCK_SECONDS SEED\n");
        return 2;
    }
    const int voltage = std::atoi(argv[1]);
    const double seconds = std::atof(argv[2]);
    if (voltage < 0 || voltage > 100 || seconds <= 0) {
        std::fprintf(stderr, "busy_current_window: a voltage of 0..100 and a positive number of seconds\n");
        return 2;
    }
    MainWindow window(nullptr, static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10)));
    window.findChild<QScrollBar*>(QStringLiteral("voltageBar"))->setValue(voltage);
    window.findChild<QCheckBox*>(QStringLiteral("measureBox"))->setChecked(true);
    window.show();

    QElapsedTimer real;
    real.start();
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const MainWindow::MeasurementState state = window.measurement();
        if (state.elapsed < seconds)
            return;
        std::printf("%lld %.1f %.3f %.1f %.1f %.3f\n", static_cast<long long>(state.passed), state.elapsed,
                    static_cast<double>(state.passed) / state.elapsed, static_cast<double>(real.elapsed()) / 1000.0,
                    state.pace.frames_per_second, state.pace.clock_seconds_per_second);
        application.quit();
    });
    // Often enough to stop within a clock tick of the end; the count is read
    // as the session left it after its last tick.
    watch.start(20);
    return application.exec();
}
