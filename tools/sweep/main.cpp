// kondrela-sweep: runs the model headless over a grid of voltages and speeds,
// several runs per setting on all cores, and prints the mean current with its
// spread; optionally writes the runs as CSV and the characteristic as a plot.

#include "characteristic_chart.h"
#include "sweep.h"
#include "sweep_csv.h"
#include "sweep_limits.h"
#include "sweep_progress.h"
#include "value_list.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <unistd.h>

namespace {

// Exit code for input the sweep cannot start with. A result file that could not be written gives 1
// instead, so a script can tell the two apart.
constexpr int kBadInput = 2;
// The shell convention for a process ended by SIGINT: 128 + 2. A SIGTERM takes the same path
// through main and gives the same code.
constexpr int kInterrupted = 130;
constexpr QSize kPlotSize(800, 600);
// Used for the help text and for checking --jobs alike, so the two cannot drift apart.
constexpr kondrela::Limits kJobs{1, 256};

// Set by on_interrupt and handed to the sweep runner by address in runSweep. It is global because
// a signal handler gets no context argument.
std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

extern "C" void on_interrupt(int)
{
    // Storing to a lock-free atomic is one of the few things a signal handler may do. Messages and
    // cleaning up are left to the main thread.
    interrupted.store(true);
}

void install_interrupt_handlers()
{
    // The braces zero the flags as well, so the handler stays installed after the first signal: a
    // second Ctrl-C again just sets the flag.
    struct sigaction action {};
    action.sa_handler = on_interrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// The checked command line, as readOptions returns it. An empty path means that file was not asked
// for, which is what main tests before writing.
struct Options {
    kondrela::SweepSettings sweep;
    int jobs = 1;
    QString csvPath;
    QString plotPath;
};

// A message naming the option, for input the sweep cannot start with.
struct BadInput {
    QString message;
};

// Fetches option values and checks them. A value that fails throws BadInput from check, so a
// caller that gets a value back can use it without looking at an error. Options that were not
// given yield the default from addOptions, which passes through the same parsing and limits.
class OptionReader {
public:
    explicit OptionReader(QCommandLineParser& parser)
        : parser_(parser)
    {}

    std::vector<std::int32_t> list(const QString& name, const kondrela::Limits& limits)
    {
        // Limits are held wider than the list's values; these casts are lossless only while the
        // limits passed in fit 32 bits.
        const auto list = kondrela::parse_value_list(text(name), static_cast<std::int32_t>(limits.lowest),
                                                     static_cast<std::int32_t>(limits.highest));
        check(name, list.error);
        return list.values;
    }

    std::int64_t integer(const QString& name, const kondrela::Limits& limits)
    {
        const auto number = kondrela::parse_integer(text(name), limits.lowest, limits.highest);
        check(name, number.error);
        return number.value;
    }

    // Returns an empty string for an option not given. Otherwise the path is tried now, before the
    // sweep, so that a wrong folder is reported at once and not after a long run.
    QString outputPath(const QString& name)
    {
        if (!parser_.isSet(name))
            return {};
        const QString path = parser_.value(name);
        std::string error;
        if (!kondrela::can_create_file(path.toStdString(), &error))
            check(name, error);
        return path;
    }

private:
    std::string text(const QString& name) const
    {
        return parser_.value(name).toStdString();
    }

    static void check(const QString& name, const std::string& error)
    {
        // The two-argument arg() fills both places in one pass. With two chained calls, a "%2"
        // inside the first text would be replaced too.
        if (!error.empty())
            throw BadInput{QStringLiteral("--%1: %2").arg(name, QString::fromStdString(error))};
    }

    QCommandLineParser& parser_;
};

// "lowest to highest", as the help texts give a range.
QString range(const kondrela::Limits& limits)
{
    return QStringLiteral("%1 to %2").arg(limits.lowest).arg(limits.highest);
}

// Each entry holds name, help text, value name and, for all but jobs, csv and plot, a default. A
// default also stands in words in the help text, so change both together.
void addOptions(QCommandLineParser& parser)
{
    const kondrela::SweepLimits& limits = kondrela::kSweepLimits;
    parser.setApplicationDescription(QStringLiteral(
        "Measures the current through the simulated metal without a window: for every voltage\n"
        "and speed, several runs from seeds seed, seed+1, ...; prints the mean electrons per\n"
        "second and their standard deviation per setting. Lists are from:to:step or a,b,c."));
    parser.addOptions({
        {QStringLiteral("voltages"), QStringLiteral("Voltages in V, %1 (default 0:100:10).").arg(range(limits.voltage)),
         QStringLiteral("list"), QStringLiteral("0:100:10")},
        {QStringLiteral("speeds"), QStringLiteral("Speed settings, %1 (default 1).").arg(range(limits.speed)),
         QStringLiteral("list"), QStringLiteral("1")},
        {QStringLiteral("runs"), QStringLiteral("Runs per setting, %1 (default 3).").arg(range(limits.runs)),
         QStringLiteral("n"), QStringLiteral("3")},
        {QStringLiteral("seconds"),
         QStringLiteral("Measuring time of a run, %1 s (default 20).").arg(range(limits.measuring_seconds)),
         QStringLiteral("s"), QStringLiteral("20")},
        {QStringLiteral("warmup"),
         QStringLiteral("Time run before measuring, %1 s (default 2).").arg(range(limits.warmup_seconds)),
         QStringLiteral("s"), QStringLiteral("2")},
        {QStringLiteral("seed"), QStringLiteral("Seed of run 0, %1 (default 1).").arg(range(limits.seed)),
         QStringLiteral("n"), QStringLiteral("1")},
        {QStringLiteral("jobs"), QStringLiteral("Worker threads, %1 (default: all cores).").arg(range(kJobs)),
         QStringLiteral("n")},
        {QStringLiteral("csv"), QStringLiteral("Write every run to this CSV file."), QStringLiteral("file")},
        {QStringLiteral("plot"), QStringLiteral("Draw the characteristic into this .svg or .png file."),
         QStringLiteral("file")},
    });
    parser.addHelpOption();
    parser.addVersionOption();
}

Options readOptions(QCommandLineParser& parser)
{
    // Catches a list typed with spaces: "--voltages 0, 10" takes "0," as the value and leaves "10"
    // over as a positional argument.
    if (!parser.positionalArguments().isEmpty())
        throw BadInput{QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first())};
    OptionReader read(parser);
    const kondrela::SweepLimits& limits = kondrela::kSweepLimits;
    Options options;
    options.sweep.voltages = read.list(QStringLiteral("voltages"), limits.voltage);
    options.sweep.speeds = read.list(QStringLiteral("speeds"), limits.speed);
    options.sweep.runs = static_cast<std::int32_t>(read.integer(QStringLiteral("runs"), limits.runs));
    options.sweep.measuring_seconds =
        static_cast<std::int32_t>(read.integer(QStringLiteral("seconds"), limits.measuring_seconds));
    options.sweep.warmup_seconds =
        static_cast<std::int32_t>(read.integer(QStringLiteral("warmup"), limits.warmup_seconds));
    options.sweep.seed = static_cast<std::uint32_t>(read.integer(QStringLiteral("seed"), limits.seed));
    // hardware_concurrency() may return 0 when the number is unknown; one worker is used then.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    options.jobs = parser.isSet(QStringLiteral("jobs"))
        ? static_cast<int>(read.integer(QStringLiteral("jobs"), kJobs))
        : cores;
    // The ending is checked before either output path is tried. Lower-casing lets "chart.PNG"
    // through as "png".
    if (parser.isSet(QStringLiteral("plot"))) {
        const QString kind = QFileInfo(parser.value(QStringLiteral("plot"))).suffix().toLower();
        if (kind != QLatin1String("svg") && kind != QLatin1String("png"))
            throw BadInput{QStringLiteral("--plot: the file name must end in .svg or .png")};
    }
    options.csvPath = read.outputPath(QStringLiteral("csv"));
    options.plotPath = read.outputPath(QStringLiteral("plot"));
    // Compared as absolute paths, so that "a.svg" and "/tmp/a.svg" count as the same file when the
    // tool runs in /tmp. Otherwise the plot, written last, would replace the CSV.
    if (!options.csvPath.isEmpty() && !options.plotPath.isEmpty()
        && QFileInfo(options.csvPath).absoluteFilePath() == QFileInfo(options.plotPath).absoluteFilePath())
        throw BadInput{QStringLiteral("--plot: the same file as --csv")};
    return options;
}

// The offscreen platform's notes (on a missing runtime folder, say) are no
// business of the tool's user; real failures still get through.
void dropQtNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // What remains is critical and fatal messages.
    if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg)
        return;
    std::fprintf(stderr, "kondrela-sweep: %s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// Charts need a GUI application; without --plot the tool stays a plain
// console program. The offscreen platform needs no display.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv)
{
    // The arguments are searched by hand because the parser takes them from the application
    // object, whose type must be chosen first. argc comes by reference since Qt keeps a reference
    // to it for as long as the application lives.
    bool plot = false;
    for (int n = 1; n < argc; ++n) {
        const std::string argument = argv[n];
        // rfind with position 0 matches at the start only, so "--plot=a.svg" counts and
        // "--plotter" does not.
        plot = plot || argument == "--plot" || argument.rfind("--plot=", 0) == 0;
    }
    if (!plot)
        return std::make_unique<QCoreApplication>(argc, argv);
    // Must be set before QApplication is built, as its constructor picks the platform. It replaces
    // a value the user may have set.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropQtNotes);
    return std::make_unique<QApplication>(argc, argv);
}

// Minutes and seconds, rounded to the nearest second: 75.6 becomes 76 and gives "1:16". There is
// no hours field, so 3725 gives "62:05".
std::string duration_text(double seconds)
{
    const auto whole = static_cast<long long>(seconds + 0.5);
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
    return text;
}

// One line on the terminal, redrawn in place: a bar, the share done and,
// once something is done, the time left at the pace so far.
void drawProgress(const kondrela::SweepProgress& progress)
{
    constexpr std::size_t kWidth = 30;
    // With 12 of 30 done, the string starts as 12 '#' and resize() pads it with 18 '-', which
    // keeps the bar's width constant.
    std::string bar(static_cast<std::size_t>(progress.done_out_of(kWidth)), '#');
    bar.resize(kWidth, '-');
    std::string left = "--:--";
    if (const std::optional<double> seconds = progress.seconds_left())
        left = duration_text(*seconds);
    // The carriage return goes back to the line's start. The space at the end wipes the last
    // character when the time gets shorter, as from "10:00" to "9:59".
    std::fprintf(stderr, "\r[%s] %3d %%  time left %s ", bar.c_str(), static_cast<int>(progress.done_out_of(100)),
                 left.c_str());
    std::fflush(stderr);
}

void clearProgress()
{
    // Overwrites the progress line with 60 blanks. That line takes 51 columns plus the time text,
    // so a longer layout in drawProgress needs a larger number here.
    std::fprintf(stderr, "\r%*s\r", 60, "");
    std::fflush(stderr);
}

// Runs the sweep, showing progress on a terminal; nothing when interrupted.
std::optional<std::vector<kondrela::SweepRow>> runSweep(const Options& options)
{
    // Without a terminal on stderr, as when it goes to a log file, no redrawn lines are written.
    const bool showProgress = isatty(STDERR_FILENO) == 1;
    const auto start = std::chrono::steady_clock::now();
    kondrela::SweepRunner runner(options.sweep, options.jobs, {}, &interrupted);
    // The runner works on its own threads; this one just polls it ten times a second. Either a
    // finished or a cancelled sweep ends the loop.
    while (!runner.finished() && !runner.cancelled()) {
        if (showProgress) {
            const std::chrono::duration<double> soFar = std::chrono::steady_clock::now() - start;
            drawProgress(kondrela::SweepProgress(runner.frames_run(), runner.total_frames(), soFar.count()));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    runner.wait();
    if (showProgress)
        clearProgress();
    // The runner is asked, not the interrupt flag: a signal that comes once the sweep is finished
    // does not throw its rows away.
    if (!runner.finished())
        return std::nullopt;
    return runner.rows();
}

void printSummary(const std::vector<kondrela::SettingSummary>& summaries)
{
    std::printf("%11s %6s %5s %12s %16s %12s\n", "voltage (V)", "speed", "runs", "mean (e/s)",
                "std. dev. (e/s)", "std. error");
    for (const auto& s : summaries)
        std::printf("%11d %6d %5d %12.3f %16.3f %12.3f\n", s.voltage, s.speed, s.runs, s.mean,
                    s.standard_deviation, s.standard_error);
    // Puts the table out before any message about a file that could not be written.
    std::fflush(stdout);
}

bool writePlot(const Options& options, const std::vector<kondrela::SettingSummary>& summaries)
{
    CharacteristicChart chart;
    // The chart is laid out from the sweep's settings first, then filled one setting at a time.
    chart.prepare(options.sweep);
    for (const auto& summary : summaries)
        chart.setPoint(summary);
    QString error;
    if (saveChart(chart, options.plotPath, kPlotSize, &error))
        return true;
    std::fprintf(stderr, "kondrela-sweep: %s\n", qPrintable(error));
    return false;
}

bool writeCsv(const Options& options, const std::vector<kondrela::SweepRow>& rows)
{
    std::string error;
    if (kondrela::save_sweep_csv(options.csvPath.toStdString(), rows, &error))
        return true;
    std::fprintf(stderr, "kondrela-sweep: %s\n", error.c_str());
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    const auto application = makeApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kondrela-sweep"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KONDRELA_VERSION));

    QCommandLineParser parser;
    addOptions(parser);
    // parse() is used rather than process(), which would exit with Qt's own code on an error. For
    // the same reason help and version are handled here by hand; showHelp() and showVersion() end
    // the program and do not return.
    if (!parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "kondrela-sweep: %s\n", qPrintable(parser.errorText()));
        return kBadInput;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();

    Options options;
    try {
        options = readOptions(parser);
    } catch (const BadInput& bad) {
        std::fprintf(stderr, "kondrela-sweep: %s\n", qPrintable(bad.message));
        return kBadInput;
    }

    // Installed after the options are read, so until here Ctrl-C ends the program in the default
    // way.
    install_interrupt_handlers();
    const auto rows = runSweep(options);
    if (!rows) {
        std::fprintf(stderr, "kondrela-sweep: interrupted, nothing written\n");
        return kInterrupted;
    }
    const auto summaries = kondrela::summarize(*rows);
    printSummary(summaries);
    // The write call stands left of && so that it runs even if an earlier one failed: a CSV error
    // does not cost the user the plot.
    bool written = true;
    if (!options.csvPath.isEmpty())
        written = writeCsv(options, *rows) && written;
    if (!options.plotPath.isEmpty())
        written = writePlot(options, summaries) && written;
    return written ? 0 : 1;
}
