// Prints the scene in words as the desktop window tells it, in Czech, for a
// session driven as the web page drives it when its user sets a voltage and a
// speed, ticks the measure box (when MEASURE is 1) and presses F some times
// right after start-up, then lets it run for some seconds at the model's pace:
//
//   web_reference_scene SEED VOLTAGE SPEED MEASURE FOLLOWED SECONDS

#include "described_text.h"
#include "reference_session.h"

#include <session.h>

#include <QCoreApplication>
#include <QLocale>

#include <cmath>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 7) {
        std::fprintf(stderr, "usage: web_reference_scene SEED VOLTAGE SPEED MEASURE FOLLOWED SECONDS\n");
        return 2;
    }
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    const auto seed = static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10));
    const auto voltage = static_cast<std::int32_t>(std::atoi(argv[2]));
    const auto speed = static_cast<std::int32_t>(std::atoi(argv[3]));
    const bool measure = std::atoi(argv[4]) == 1;
    const int followed = std::atoi(argv[5]);
    const auto frames = std::lround(std::strtod(argv[6], nullptr) * kondrela::kFramesPerSecond);

    static kondrela::Session session;
    session.set_decimal_separator(",");
    driveAsThePage(session, {seed, voltage, speed, measure, followed, frames});
    std::printf("%s\n", describedText(kondrela::describe_scene(session), session).toStdString().c_str());
    return 0;
}
