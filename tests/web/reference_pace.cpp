// Prints the pace readout of the desktop window's live tab after each group
// of steps of an injected clock, in Czech, on Qt's offscreen platform:
//
//   web_reference_pace STEP...     STEP: MS or MSxCOUNT, groups split by "/"
//
// e.g. `100x60 / 1000 / 300x20`: 60 steps of 100 ms, the readout; one of
// 1000 ms, the readout; 20 of 300 ms, the readout. Each step is the pace
// timer firing once that much real time after the last.

#include "described_text.h"
#include "main_window.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

QString paceText(const MainWindow& window)
{
    const MainWindow::MeasurementState state = window.measurement();
    return describedText(kondrela::describe_pace(state.running, state.pace), window.session());
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    MainWindow window(nullptr, 1u);
    auto now = std::make_shared<std::int64_t>(0);
    window.setMonotonicClock([now] { return *now; });
    window.setWorkClock(kondrela::WorkClock::stepping(0));
    const auto print = [&window] {
        std::printf("%s\n", paceText(window).toStdString().c_str());
    };
    for (int k = 1; k < argc; ++k) {
        const std::string step = argv[k];
        if (step == "/") {
            print();
            continue;
        }
        char* rest = nullptr;
        const long milliseconds = std::strtol(step.c_str(), &rest, 10);
        const long count = *rest == 'x' ? std::strtol(rest + 1, &rest, 10) : 1;
        if (*rest != '\0' || milliseconds <= 0 || count <= 0) {
            std::fprintf(stderr, "web_reference_pace: not a step: %s\n", step.c_str());
            return 2;
        }
        for (long n = 0; n < count; ++n) {
            *now += milliseconds * 1000;
            window.advanceToNow();
        }
    }
    print();
    return 0;
}
