// The CSV of a sweep: numbers that read back bit for bit, the header, the
// rows refused when reading, and a file that appears only when complete.

#include "sweep_csv.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include <unistd.h>

namespace kondrela {
namespace {

namespace fs = std::filesystem;

// The exactness test compares doubles by bit pattern because == takes -0.0 and 0.0 as equal, and a
// sign lost from the last row's rate of -0.0 would go unnoticed.
std::uint64_t bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

// Fields the callers don't vary are fixed here, with the seed at 4294967295, the largest 32-bit
// unsigned value, so a reader that went through a signed 32-bit number would show up. The
// measuring time stays unset because the CSV has no column for it.
SweepRow row_with(double seconds, double rate, std::int64_t passed)
{
    SweepRow row;
    row.settings.voltage = 100;
    row.settings.speed = 5;
    row.settings.warmup_seconds = 3600;
    row.settings.seed = 4294967295u;
    row.run = 999;
    row.result.seconds = seconds;
    row.result.passed = passed;
    row.result.electrons_per_second = rate;
    return row;
}

TEST(SweepCsv, EveryNumberReadsBackExactly)
{
    // Clock sums that are not the decimal they stand for, and doubles at
    // the edges of what the shortest form must carry.
    const std::vector<SweepRow> rows{
        row_with(0.9999999999999999, 286.00000000000006, 286),
        row_with(0.1 + 0.2, -7 / 0.30000000000000004, -7),
        row_with(19.999999999999932, 1.0 / 3.0, std::numeric_limits<std::int64_t>::min()),
        row_with(3599.9999999998727, DBL_MAX, std::numeric_limits<std::int64_t>::max()),
        row_with(0.1, DBL_TRUE_MIN, 1),
        row_with(2.2250738585072014e-308, -0.0, 0),
    };
    // One stream serves both directions: its read position is separate from its write position, so
    // reading starts at the header without a rewind.
    std::stringstream text;
    write_sweep_csv(text, rows);
    const SweepCsv read = read_sweep_csv(text);
    ASSERT_EQ(read.error, "");
    // The loop below indexes both lists with one counter, so a missing row has to end the test
    // here.
    ASSERT_EQ(read.rows.size(), rows.size());
    for (std::size_t n = 0; n < rows.size(); ++n) {
        SCOPED_TRACE(testing::Message() << "row " << n);
        const SweepRow& a = rows[n];
        const SweepRow& b = read.rows[n];
        EXPECT_EQ(bits(b.result.seconds), bits(a.result.seconds));
        EXPECT_EQ(bits(b.result.electrons_per_second), bits(a.result.electrons_per_second));
        EXPECT_EQ(b.result.passed, a.result.passed);
        EXPECT_EQ(b.settings.voltage, a.settings.voltage);
        EXPECT_EQ(b.settings.speed, a.settings.speed);
        EXPECT_EQ(b.settings.seed, a.settings.seed);
        EXPECT_EQ(b.settings.warmup_seconds, a.settings.warmup_seconds);
        EXPECT_EQ(b.run, a.run);
    }
    // The measuring time is no column, so the reader has to get it from the seconds. A clock sum
    // of 0.9999999999999999 must give 1 and 19.999999999999932 must give 20; cutting off the
    // fraction would give 0 and 19.
    EXPECT_EQ(read.rows[0].settings.measuring_seconds, 1);
    EXPECT_EQ(read.rows[2].settings.measuring_seconds, 20);
}

TEST(SweepCsv, HeaderAndRowLayout)
{
    std::stringstream text;
    // Both doubles need all 16 digits. At a stream's default precision of six they would be
    // written as 1 and 5, and the text below would not match.
    write_sweep_csv(text, {row_with(0.9999999999999999, 5.000000000000001, 5)});
    EXPECT_EQ(text.str(),
              "voltage,speed,run,seed,warmup,seconds,passed,electrons_per_second\n"
              "100,5,999,4294967295,3600,0.9999999999999999,5,5.000000000000001\n");
}

TEST(SweepCsv, ReadingRefusesWhatIsNoSweep)
{
    const std::string header = "voltage,speed,run,seed,warmup,seconds,passed,electrons_per_second\n";
    struct Case {
        std::string text;
        const char* message_part;
    };
    const Case cases[] = {
        {"", "line 1"},
        {"voltage,speed\n", "line 1"},
        {header + "10,1,0,1,2,20,5\n", "line 2"},
        {header + "10,1,0,1,2,20,5,0.25,9\n", "line 2"},
        {header + "10,1,0,1,2,20,5,0.25\nx,1,0,1,2,20,5,0.25\n", "line 3"},
        {header + "10,1,0,1,2,twenty,5,0.25\n", "line 2"},
        {header + "10,1,0,1,2,-20,5,0.25\n", "line 2"},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        const SweepCsv read = read_sweep_csv(in);
        EXPECT_NE(read.error.find(c.message_part), std::string::npos) << c.text << " gave: " << read.error;
        EXPECT_TRUE(read.rows.empty());
    }
    // With Windows line ends a carriage return is left on the last header name and on the last
    // field, 0.25. Neither may make the reader refuse the line.
    std::istringstream crlf(
        "voltage,speed,run,seed,warmup,seconds,passed,electrons_per_second\r\n10,1,0,1,2,20,5,0.25\r\n");
    EXPECT_EQ(read_sweep_csv(crlf).rows.size(), 1u);
}

// Gives each test an empty folder of its own, so that a listing of the folder shows exactly what
// the code under test left behind.
class SweepCsvFile : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test's name keep tests apart when several run at the same time,
        // in one build tree or in two.
        folder_ = fs::temp_directory_path() / ("kondrela-csv-" + std::to_string(::getpid()) + "-"
                                               + testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids come round again, so a folder of the same name may remain from a run that
        // ended before TearDown.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::vector<std::string> files() const
    {
        std::vector<std::string> names;
        // The iterator lists names with a leading dot too, so a leftover temporary file would be
        // seen. Its order is unspecified, so comparing the whole list is sound only while at most
        // one name is expected.
        for (const auto& entry : fs::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        return names;
    }

    fs::path folder_;
};

TEST_F(SweepCsvFile, WritesTheFileAndLeavesNothingElse)
{
    const std::string path = (folder_ / "sweep.csv").string();
    ASSERT_TRUE(save_sweep_csv(path, {row_with(1.5, 2.5, 3)}));
    EXPECT_EQ(files(), std::vector<std::string>{"sweep.csv"});
    std::ifstream in(path);
    EXPECT_EQ(read_sweep_csv(in).rows.size(), 1u);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::owner_read, fs::perms::owner_read);
}

TEST_F(SweepCsvFile, AFailedWriteLeavesNoFileAndTheOldOneUntouched)
{
    std::string error;
    // The parent folder does not exist, so the file cannot be created there. The listing after it
    // also shows that saving does not make the missing folder.
    EXPECT_FALSE(save_sweep_csv((folder_ / "missing" / "sweep.csv").string(), {}, &error));
    EXPECT_NE(error, "");
    EXPECT_TRUE(files().empty());

    // A folder in the way is refused and left as it was.
    fs::create_directories(folder_ / "taken" / "inside");
    // The folder in the way has something in it, so a save that cleared the path before writing
    // would lose "inside", which the last check looks for.
    EXPECT_FALSE(save_sweep_csv((folder_ / "taken").string(), {}, &error));
    EXPECT_EQ(files(), std::vector<std::string>{"taken"});
    EXPECT_TRUE(fs::exists(folder_ / "taken" / "inside"));
}

// The answer must hold for a path where no file exists yet, and asking must not change the folder,
// so the listing is checked right after the yes.
TEST_F(SweepCsvFile, CanCreateFileAnswersWithoutLeavingAFile)
{
    std::string error;
    EXPECT_TRUE(can_create_file((folder_ / "new.csv").string(), &error));
    EXPECT_TRUE(files().empty());
    EXPECT_FALSE(can_create_file((folder_ / "no" / "new.csv").string(), &error));
    EXPECT_NE(error.find("cannot create"), std::string::npos);
    // The path is the folder itself, and the message must say so. An empty path, tried next, is
    // refused too, with only the answer checked.
    EXPECT_FALSE(can_create_file(folder_.string(), &error));
    EXPECT_NE(error.find("folder"), std::string::npos);
    EXPECT_FALSE(can_create_file("", &error));
}

} // namespace
} // namespace kondrela
