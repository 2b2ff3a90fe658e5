// Prints the readouts of a session driven as the web page drives it when its
// user sets a voltage and a speed and ticks the measure box right after
// start-up, then lets it run for some seconds at the model's pace:
//
//   web_reference_readouts SEED VOLTAGE SPEED SECONDS SEPARATOR
//
// prints the time, passed and rate readouts, one a line. SECONDS may be
// given to the hundredth, a whole number of frames, for a page that ran at
// its own pace.

#include "reference_session.h"

#include <session.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: web_reference_readouts SEED VOLTAGE SPEED SECONDS SEPARATOR\n");
        return 2;
    }
    const auto seed = static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10));
    const auto voltage = static_cast<std::int32_t>(std::atoi(argv[2]));
    const auto speed = static_cast<std::int32_t>(std::atoi(argv[3]));
    const auto frames = std::lround(std::strtod(argv[4], nullptr) * kondrela::kFramesPerSecond);

    static kondrela::Session session;
    session.set_decimal_separator(argv[5]);
    driveAsThePage(session, {seed, voltage, speed, true, 0, frames});
    for (std::string_view text : {session.time_text(), session.passed_text(), session.rate_text()})
        std::printf("%.*s\n", static_cast<int>(text.size()), text.data());
    return 0;
}
