// The desktop's side of the agreement test with the WebAssembly module
// (tests/web/agreement.test.mjs): runs sessions through the C functions of
// session_api.h, exactly as the module's JavaScript does, and writes what
// every step shows.
//
//   session_trace digests < RUNS   one 32-bit digest per step, little-endian,
//                                  all runs in order, on standard output
//   session_trace state RUN STEP < RUNS
//                                  the state after that step of that run
//                                  (both counted from 0) as JSON
//   session_trace time < RUNS      the runs without digests; prints each
//                                  run's frames and the seconds spent in
//                                  them as a JSON array
//
// RUNS has one run a line: seed voltage speed steps box event..., an event
// being STEP:NAME or STEP:NAME:ARGUMENT with NAME one of voltage, speed, box,
// reset, regenerate, toggle, separator. A run starts a new session, starts
// it up with its voltage, speed and seed and sets the measure box; then each
// step applies its events and advances the time base by one frame interval
// (a frame unless the session is stopped, and after every tenth step the
// clock's tick). The digest of a step is FNV-1a over the bytes (little-
// endian 32-bit words) of: the bits the step's calls returned, electrons
// 1..180 x then y, the 180 atoms x then y, the passed count (low word, high
// word), the measured seconds' double (low word, high word), and each of the
// three readout texts (time, passed, rate) as its length and its bytes.

#include "session_api.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kElectrons = 180;
constexpr int kAtoms = 180;
constexpr double kFrameMilliseconds = 10;

struct Event {
    std::int64_t step = 0;
    std::string name;
    std::string argument;
};

struct Run {
    std::int64_t seed = 0;
    std::int32_t voltage = 0;
    std::int32_t speed = 1;
    std::int64_t steps = 0;
    bool box = false;
    std::vector<Event> events;
};

[[noreturn]] void fail(const std::string& message)
{
    std::cerr << "session_trace: " << message << '\n';
    std::exit(2);
}

std::vector<Run> read_runs(std::istream& in)
{
    std::vector<Run> runs;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        std::istringstream fields(line);
        Run run;
        int box = 0;
        if (!(fields >> run.seed >> run.voltage >> run.speed >> run.steps >> box))
            fail("bad run: " + line);
        run.box = box != 0;
        std::string word;
        while (fields >> word) {
            const auto first = word.find(':');
            if (first == std::string::npos)
                fail("bad event: " + word);
            Event event;
            event.step = std::stoll(word.substr(0, first));
            const auto second = word.find(':', first + 1);
            event.name = word.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
            if (second != std::string::npos)
                event.argument = word.substr(second + 1);
            run.events.push_back(event);
        }
        runs.push_back(run);
    }
    return runs;
}

std::int32_t int_argument(const Event& event)
{
    return static_cast<std::int32_t>(std::stol(event.argument));
}

std::uint32_t apply(const Event& event)
{
    if (event.name == "voltage")
        return kondrela_set_voltage(int_argument(event));
    if (event.name == "speed")
        return kondrela_set_speed(int_argument(event));
    if (event.name == "box") {
        kondrela_set_measure_box(int_argument(event));
        return 0;
    }
    if (event.name == "reset")
        return kondrela_reset_measurement();
    if (event.name == "regenerate")
        return kondrela_regenerate(std::stoll(event.argument));
    if (event.name == "toggle")
        return kondrela_toggle_running();
    if (event.name == "separator") {
        const auto size = static_cast<std::int32_t>(
            std::min<std::size_t>(event.argument.size(), static_cast<std::size_t>(kondrela_input_size())));
        std::memcpy(kondrela_input(), event.argument.data(), static_cast<std::size_t>(size));
        kondrela_set_decimal_separator(size);
        return 0;
    }
    fail("unknown event: " + event.name);
}

class Fnv1a {
public:
    void byte(std::uint8_t value)
    {
        hash_ = (hash_ ^ value) * 16777619u;
    }
    void word(std::uint32_t value)
    {
        for (int shift = 0; shift < 32; shift += 8)
            byte(static_cast<std::uint8_t>(value >> shift));
    }
    std::uint32_t value() const { return hash_; }

private:
    std::uint32_t hash_ = 2166136261u;
};

std::string_view readout(std::int32_t which)
{
    const std::int32_t size = kondrela_readout_text(which);
    return {kondrela_text(), static_cast<std::size_t>(size)};
}

std::uint32_t digest(std::uint32_t returned)
{
    Fnv1a hash;
    hash.word(returned);
    for (const std::int32_t* array : {kondrela_electron_x() + 1, kondrela_electron_y() + 1})
        for (int i = 0; i < kElectrons; ++i)
            hash.word(static_cast<std::uint32_t>(array[i]));
    for (const std::int32_t* array : {kondrela_atom_x(), kondrela_atom_y()})
        for (int i = 0; i < kAtoms; ++i)
            hash.word(static_cast<std::uint32_t>(array[i]));
    const auto passed = static_cast<std::int64_t>(kondrela_passed());
    hash.word(static_cast<std::uint32_t>(static_cast<std::uint64_t>(passed)));
    hash.word(static_cast<std::uint32_t>(static_cast<std::uint64_t>(passed) >> 32));
    const double elapsed = kondrela_elapsed();
    std::uint64_t elapsed_bits;
    std::memcpy(&elapsed_bits, &elapsed, sizeof elapsed_bits);
    hash.word(static_cast<std::uint32_t>(elapsed_bits));
    hash.word(static_cast<std::uint32_t>(elapsed_bits >> 32));
    for (std::int32_t which = 0; which < 3; ++which) {
        const std::string_view text = readout(which);
        hash.word(static_cast<std::uint32_t>(text.size()));
        for (const char c : text)
            hash.byte(static_cast<std::uint8_t>(c));
    }
    return hash.value();
}

struct Spent {
    double seconds = 0;  // in frames
    std::int64_t frames = 0;
};

// Runs a run's steps up to `last` (inclusive), calling after(step, returned)
// after each.
template <class After>
Spent run(const Run& run, std::int64_t last, After after)
{
    Spent spent;
    kondrela_new_session();
    kondrela_start_up(run.voltage, run.speed, run.seed);
    kondrela_set_measure_box(run.box ? 1 : 0);
    std::chrono::steady_clock::duration in_frames{};
    std::size_t next_event = 0;
    for (std::int64_t step = 0; step <= last; ++step) {
        std::uint32_t returned = 0;
        for (; next_event < run.events.size() && run.events[next_event].step <= step; ++next_event)
            if (run.events[next_event].step == step)
                returned ^= apply(run.events[next_event]);
        if (kondrela_running() != 0)
            ++spent.frames;
        const auto start = std::chrono::steady_clock::now();
        returned ^= kondrela_advance(kFrameMilliseconds);
        in_frames += std::chrono::steady_clock::now() - start;
        after(step, returned);
    }
    spent.seconds = std::chrono::duration<double>(in_frames).count();
    return spent;
}

void print_array(const char* name, const std::int32_t* values, int count)
{
    std::printf("\"%s\":[", name);
    for (int i = 0; i < count; ++i)
        std::printf(i == 0 ? "%d" : ",%d", values[i]);
    std::printf("],");
}

void print_text(const char* name, std::string_view text)
{
    std::printf("\"%s\":\"", name);
    for (const char c : text) {
        if (c == '"' || c == '\\')
            std::printf("\\%c", c);
        else if (static_cast<unsigned char>(c) < 0x20)
            std::printf("\\u%04x", static_cast<unsigned>(c));
        else
            std::putchar(c);
    }
    std::printf("\"");
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    const std::vector<Run> runs = read_runs(std::cin);
    if (mode == "digests" && argc == 2) {
        std::vector<std::uint32_t> digests;
        for (const Run& r : runs) {
            digests.clear();
            run(r, r.steps - 1, [&](std::int64_t, std::uint32_t returned) { digests.push_back(digest(returned)); });
            std::vector<unsigned char> bytes(digests.size() * 4);
            for (std::size_t i = 0; i < digests.size(); ++i)
                for (int b = 0; b < 4; ++b)
                    bytes[i * 4 + static_cast<std::size_t>(b)] = static_cast<unsigned char>(digests[i] >> (8 * b));
            std::fwrite(bytes.data(), 1, bytes.size(), stdout);
        }
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (mode == "state" && argc == 4) {
        const auto index = static_cast<std::size_t>(std::stoul(argv[2]));
        const std::int64_t step = std::stoll(argv[3]);
        if (index >= runs.size() || step < 0 || step >= runs[index].steps)
            fail("no such run or step");
        std::uint32_t last_returned = 0;
        run(runs[index], step, [&](std::int64_t, std::uint32_t returned) { last_returned = returned; });
        std::printf("{\"returned\":%u,", last_returned);
        print_array("electronX", kondrela_electron_x(), kElectrons + 1);
        print_array("electronY", kondrela_electron_y(), kElectrons + 1);
        print_array("atomX", kondrela_atom_x(), kAtoms);
        print_array("atomY", kondrela_atom_y(), kAtoms);
        std::printf("\"passed\":%.17g,\"elapsed\":%.17g,", kondrela_passed(), kondrela_elapsed());
        print_text("timeText", readout(0));
        std::printf(",");
        print_text("passedText", readout(1));
        std::printf(",");
        print_text("rateText", readout(2));
        std::printf("}\n");
        return 0;
    }
    if (mode == "time" && argc == 2) {
        std::printf("[");
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const Spent spent = run(runs[i], runs[i].steps - 1, [](std::int64_t, std::uint32_t) {});
            std::printf("%s{\"frames\":%lld,\"seconds\":%.9g}", i == 0 ? "" : ",",
                        static_cast<long long>(spent.frames), spent.seconds);
        }
        std::printf("]\n");
        return 0;
    }
    fail("usage: session_trace digests | state RUN STEP | time  (runs on standard input)");
}
