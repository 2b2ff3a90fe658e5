// kondrela-sweep run as a program: refused input, the files of a small
// sweep, and an interrupted sweep. Every run uses short settings.

#include "sweep.h"
#include "sweep_csv.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

// The initial values describe a run that never ended by itself. runTool returns them unchanged on
// a timeout, so a check for any real exit code fails.
struct Outcome {
    int exitCode = -1;
    bool exitedNormally = false;
    QString out;
    QString err;
};

// The tool without a display: no X, no Wayland, no platform chosen.
QProcessEnvironment withoutDisplay()
{
    // This is a copy, so removing names from it leaves the test's own environment alone, and the
    // rest, such as library paths, still reaches the tool.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

// Runs the tool to its end and collects what it wrote. A tool that cannot be started takes the
// same way out as one that hangs, since waiting for it fails as well.
Outcome runTool(const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(withoutDisplay());
    process.start(QStringLiteral(KONDRELA_SWEEP), arguments);
    Outcome outcome;
    // The limit is two minutes. After the kill a second wait lets the process really end before
    // the QProcess is destroyed.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return outcome;
    }
    outcome.exitedNormally = process.exitStatus() == QProcess::NormalExit;
    outcome.exitCode = process.exitCode();
    outcome.out = QString::fromUtf8(process.readAllStandardOutput());
    outcome.err = QString::fromUtf8(process.readAllStandardError());
    return outcome;
}

// gtest builds a new fixture for each test, so every test gets its own temporary folder, which is
// deleted with the fixture.
class SweepTool : public testing::Test {
protected:
    QString path(const QString& name) const { return dir_.filePath(name); }
    // Hidden entries are listed too, so a temporary file with a leading dot counts as something
    // left behind.
    QStringList files() const { return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }

    QTemporaryDir dir_;
};

TEST_F(SweepTool, BadInputNamesTheOptionExitsWithTwoAndWritesNothing)
{
    // Needed by the case that gives a folder as the CSV path. It is also the one entry the folder
    // may hold after each case.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder")));
    struct Case {
        QStringList arguments;
        QString named;
    };
    // Good paths for both outputs. Since they could be written, a file that turns up shows that
    // the tool began work before it had checked all its input.
    const QString csv = path(QStringLiteral("out.csv"));
    const QString svg = path(QStringLiteral("out.svg"));
    // Several values lie just past a limit: 4294967296 is 2^32, one more than a 32-bit seed can
    // hold. Where the expected name has no dashes, the message may write the option either way. In
    // the last case each path is fine alone, but both outputs would go to one file.
    const Case cases[] = {
        {{"--voltages", "0:100:0"}, "--voltages"},
        {{"--voltages", "100:0:10"}, "--voltages"},
        {{"--voltages", "0:100:-10"}, "--voltages"},
        {{"--voltages", "abc"}, "--voltages"},
        {{"--voltages", "0:120:10"}, "--voltages"},
        {{"--speeds", "6"}, "--speeds"},
        {{"--speeds", "0:5:1"}, "--speeds"},
        {{"--runs", "0"}, "--runs"},
        {{"--runs", "three"}, "--runs"},
        {{"--runs", "1001"}, "--runs"},
        {{"--seconds", "0"}, "--seconds"},
        {{"--seconds", "1.5"}, "--seconds"},
        {{"--seconds", "3601"}, "--seconds"},
        {{"--warmup", "-1"}, "--warmup"},
        {{"--warmup", "3601"}, "--warmup"},
        {{"--seed", "4294967296"}, "--seed"},
        {{"--jobs", "0"}, "--jobs"},
        {{"--colour", "red"}, "colour"},
        {{"--runs"}, "runs"},
        {{"extra"}, "extra"},
        {{"--plot", path(QStringLiteral("out.pdf"))}, "--plot"},
        {{"--csv", path(QStringLiteral("missing/out.csv"))}, "--csv"},
        {{"--csv", path(QStringLiteral("folder"))}, "--csv"},
        {{"--plot", path(QStringLiteral("missing/out.png"))}, "--plot"},
        {{"--csv", svg, "--plot", svg}, "--plot"},
    };
    for (const Case& c : cases) {
        // A one-second sweep that would write both files; the case comes
        // last, as an option's last value is the one that counts.
        QStringList arguments{QStringLiteral("--seconds"), QStringLiteral("1"), QStringLiteral("--warmup"),
                              QStringLiteral("0"), QStringLiteral("--voltages"), QStringLiteral("10")};
        // A case that brings its own path gets no second one, so its path is the only value that
        // option has.
        if (!c.arguments.contains(QStringLiteral("--csv")))
            arguments << QStringLiteral("--csv") << csv;
        if (!c.arguments.contains(QStringLiteral("--plot")))
            arguments << QStringLiteral("--plot") << svg;
        // The case with --runs alone depends on being at the very end: any word after it would be
        // taken as its value.
        arguments += c.arguments;

        const Outcome outcome = runTool(arguments);
        const QString shown = arguments.join(QLatin1Char(' '));
        EXPECT_TRUE(outcome.exitedNormally) << qPrintable(shown);
        EXPECT_EQ(outcome.exitCode, 2) << qPrintable(shown);
        // Exactly one line end means a message of one line, with no help text after it.
        EXPECT_EQ(outcome.err.count(QLatin1Char('\n')), 1) << qPrintable(shown) << ": " << qPrintable(outcome.err);
        EXPECT_TRUE(outcome.err.contains(c.named)) << qPrintable(shown) << ": " << qPrintable(outcome.err);
        EXPECT_TRUE(outcome.out.isEmpty()) << qPrintable(shown);
        // All cases share the folder, so a stray file fails this check in the case that left it
        // and in those that follow.
        EXPECT_EQ(files(), QStringList{QStringLiteral("folder")}) << qPrintable(shown);
    }
}

// The width, height and view box of an SVG file's root element; error is
// set when the file is not well-formed XML.
struct SvgSize {
    // Plain std::string rather than QString, so that gtest prints a readable value when a check
    // fails.
    std::string width, height, viewBox, error;
};

// Reads the sizes from the root element, then the rest of the file for its errors. A root that is
// not svg leaves the sizes empty without an error, and the caller's comparison with the expected
// view box then fails.
SvgSize svgSize(const QString& file)
{
    QFile svg(file);
    if (!svg.open(QIODevice::ReadOnly))
        return {{}, {}, {}, "cannot open"};
    QXmlStreamReader xml(&svg);
    SvgSize size;
    if (xml.readNextStartElement() && xml.name() == QLatin1String("svg")) {
        const auto attributes = xml.attributes();
        size.width = attributes.value(QLatin1String("width")).toString().toStdString();
        size.height = attributes.value(QLatin1String("height")).toString().toStdString();
        size.viewBox = attributes.value(QLatin1String("viewBox")).toString().toStdString();
    }
    // The reader finds faults only as it reaches them, so a file cut short after a good root
    // element would pass unless it is read to the end.
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError())
        size.error = xml.errorString().toStdString();
    return size;
}

// "211.667mm" as millimetres; NaN for anything else.
double millimetres(const std::string& length)
{
    // For "211.667mm" the last two characters are dropped and 211.667 is parsed. Without the
    // suffix ok stays false. The NaN then fails any EXPECT_NEAR, as no difference from it is
    // within a tolerance.
    const QString text = QString::fromStdString(length);
    bool ok = false;
    const double value = text.endsWith(QStringLiteral("mm")) ? text.chopped(2).toDouble(&ok) : 0;
    return ok ? value : std::nan("");
}

// Runs the tool, then the same sweep inside the test, and holds the CSV and the printed table
// against the second. This works because a row's result depends on its settings and seed, not on
// which thread ran it.
TEST_F(SweepTool, ASmallSweepWritesItsCsvPlotAndTable)
{
    const QString csv = path(QStringLiteral("sweep.csv"));
    const QString svg = path(QStringLiteral("sweep.svg"));
    // Two voltages, two speeds and two runs make 8 rows in 4 settings.
    const Outcome outcome = runTool({"--voltages", "0,60", "--speeds", "1,2", "--runs", "2", "--seconds", "1",
                                     "--warmup", "0", "--seed", "9", "--jobs", "2", "--csv", csv, "--plot", svg});
    ASSERT_EQ(outcome.exitCode, 0) << qPrintable(outcome.err);
    EXPECT_TRUE(outcome.err.isEmpty()) << "no progress bar when standard error is no terminal: " << qPrintable(outcome.err);

    // The CSV holds exactly the rows of the same sweep run here.
    kondrela::SweepSettings settings;
    // These have to repeat the options given to the tool above; a change to one side alone makes
    // the rows differ.
    settings.voltages = {0, 60};
    settings.speeds = {1, 2};
    settings.runs = 2;
    settings.measuring_seconds = 1;
    settings.warmup_seconds = 0;
    settings.seed = 9;
    const auto expected = kondrela::run_sweep(settings, 2);
    std::ifstream in(csv.toStdString());
    const kondrela::SweepCsv written = kondrela::read_sweep_csv(in);
    ASSERT_EQ(written.error, "");
    ASSERT_EQ(written.rows.size(), expected.size());
    for (std::size_t n = 0; n < expected.size(); ++n) {
        EXPECT_EQ(written.rows[n].settings.voltage, expected[n].settings.voltage);
        EXPECT_EQ(written.rows[n].settings.seed, expected[n].settings.seed);
        EXPECT_EQ(written.rows[n].result.passed, expected[n].result.passed);
        // Bit for bit, so the CSV must carry the clock sum itself and not a rounded one.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(written.rows[n].result.seconds),
                  std::bit_cast<std::uint64_t>(expected[n].result.seconds));
    }

    // A header and one line per setting, in sweep order, with the mean.
    const QStringList lines = outcome.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5) << qPrintable(outcome.out);
    const auto summaries = kondrela::summarize(expected);
    for (int n = 0; n < 4; ++n) {
        // Columns are padded with spaces, and skipping the empty parts makes the field numbers
        // independent of the widths.
        const QStringList fields = lines[n + 1].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_GE(fields.size(), 5);
        EXPECT_EQ(fields[0].toInt(), summaries[static_cast<std::size_t>(n)].voltage);
        EXPECT_EQ(fields[1].toInt(), summaries[static_cast<std::size_t>(n)].speed);
        // Half a unit of the third decimal is allowed, so a mean printed to three decimals agrees
        // with the full double.
        EXPECT_NEAR(fields[3].toDouble(), summaries[static_cast<std::size_t>(n)].mean, 0.0005);
    }

    const SvgSize size = svgSize(svg);
    EXPECT_EQ(size.error, "");
    EXPECT_EQ(size.viewBox, "0 0 800 600");
    // The physical size is 800 × 600 CSS pixels of 1/96 inch.
    EXPECT_NEAR(millimetres(size.width), 800 * 25.4 / 96, 0.01) << size.width;
    // 600 * 25.4 / 96 is 158.75 mm, and the width comes to 211.667 mm in the same way. The
    // tolerance leaves room for the digits the file rounds off.
    EXPECT_NEAR(millimetres(size.height), 600 * 25.4 / 96, 0.01) << size.height;
    // The CSV and the plot, and no temporary file beside them.
    EXPECT_EQ(files().size(), 2) << qPrintable(files().join(QLatin1Char(' ')));
}

// Seeds past the measuring window's highest, up to the last 32-bit one.
TEST_F(SweepTool, TakesTheHighestSeed)
{
    const QString csv = path(QStringLiteral("sweep.csv"));
    // One run is enough and also the most this seed allows: run r is seeded with the seed + r, and
    // run 1 would already go past 4294967295.
    const Outcome outcome = runTool({"--voltages", "10", "--runs", "1", "--seconds", "1", "--warmup", "0",
                                     "--seed", "4294967295", "--csv", csv});
    ASSERT_EQ(outcome.exitCode, 0) << qPrintable(outcome.err);
    std::ifstream in(csv.toStdString());
    const kondrela::SweepCsv written = kondrela::read_sweep_csv(in);
    ASSERT_EQ(written.error, "");
    ASSERT_EQ(written.rows.size(), 1u);
    EXPECT_EQ(written.rows[0].settings.seed, 4294967295u);
}

// Here only a plot is asked for, so this also covers a sweep without a CSV, drawn with no display
// to connect to.
TEST_F(SweepTool, APngPlotHasTheChartsSize)
{
    const QString png = path(QStringLiteral("sweep.png"));
    // The range reads first:last:step, so the sweep covers 0, 50 and 100 V.
    const Outcome outcome = runTool({"--voltages", "0:100:50", "--runs", "2", "--seconds", "1", "--warmup", "0", "--plot", png});
    ASSERT_EQ(outcome.exitCode, 0) << qPrintable(outcome.err);
    QImage image;
    // The format is named, so a file of another kind under a .png name does not load.
    ASSERT_TRUE(image.load(png, "PNG"));
    EXPECT_EQ(image.size(), QSize(800, 600));
    // Not a blank page: the chart's lines and texts are on it.
    int dark = 0;
    // Looking at every second pixel both ways gives 400 * 300 = 120 000 samples. More than 200 of
    // them must be darker than middle grey, which an empty light page cannot reach.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(dark, 200);
}

// The threads of a process that bear its own name: the main thread and the
// sweep's workers, not the threads a library names.
int unnamedThreads(pid_t pid)
{
    // On Linux a thread's comm file holds its name, and a new thread starts with the name of the
    // one that made it. Workers that are given no name therefore match the process.
    const auto name = [](const std::filesystem::path& task) {
        std::ifstream comm(task / "comm");
        std::string text;
        std::getline(comm, text);
        return text;
    };
    const std::filesystem::path process = "/proc/" + std::to_string(pid);
    const std::string own = name(process);
    int count = 0;
    std::error_code error;
    // With the error code, a process that has already gone yields an empty listing and a count of
    // 0 instead of an exception.
    for (const auto& task : std::filesystem::directory_iterator(process / "task", error))
        count += name(task.path()) == own ? 1 : 0;
    return count;
}

// Starts a sweep far too long to finish, waits until its workers exist, sends the signal and
// expects an orderly end. Both signals must give 130, the shell's 128 + 2 for SIGINT, so SIGTERM
// gets the same code.
TEST_F(SweepTool, AnInterruptStopsTheSweepWith130AndNoFile)
{
    constexpr int kJobs = 2;
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(testing::Message() << "signal " << signal);
        QProcess process;
        process.setProcessEnvironment(withoutDisplay());
        // Hours of work, were it not interrupted.
        process.start(QStringLiteral(KONDRELA_SWEEP),
                      {"--voltages", "0:100:10", "--seconds", "3600", "--jobs", QString::number(kJobs), "--csv",
                       path(QStringLiteral("sweep.csv")), "--plot", path(QStringLiteral("sweep.png"))});
        ASSERT_TRUE(process.waitForStarted());
        // The workers running frames: they come after the interrupt handlers.
        const auto pid = static_cast<pid_t>(process.processId());
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Looks every 5 ms for up to 20 s until the main thread and both workers are there, three
        // in all. A signal sent before the handlers are set would kill the tool by default, and
        // the exit checks would fail.
        while (unnamedThreads(pid) < 1 + kJobs && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_GE(unnamedThreads(pid), 1 + kJobs) << "the workers did not start";
        ASSERT_EQ(::kill(pid, signal), 0);
        // 20 s is far less than the work asked for, so ending in time shows that the workers left
        // their runs midway.
        ASSERT_TRUE(process.waitForFinished(20000)) << "the workers did not stop";
        // A process killed by the signal would be reported as CrashExit; a normal exit means the
        // tool caught it and returned by itself.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 130);
        EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
        // Neither output may exist, not even in part. The second signal's turn also relies on
        // this, as it uses the same folder and paths.
        EXPECT_TRUE(files().isEmpty()) << qPrintable(files().join(QLatin1Char(' ')));
    }
}

TEST_F(SweepTool, HelpAndVersion)
{
    const Outcome help = runTool({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // The help must go to standard output and name each of the tool's own options, so a new option
    // belongs in this list too.
    for (const char* option : {"--voltages", "--speeds", "--runs", "--seconds", "--warmup", "--seed", "--jobs", "--csv", "--plot"})
        EXPECT_TRUE(help.out.contains(QLatin1String(option))) << option;
    const Outcome version = runTool({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // The two literals are joined into one at compile time, and trimming takes off the line end
    // the tool prints.
    EXPECT_EQ(version.out.trimmed(), QStringLiteral("kondrela-sweep " KONDRELA_VERSION));
}

} // namespace
