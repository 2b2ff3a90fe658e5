// The book of a sweep whose rows come in out of order: rows kept in sweep
// order, settings that finish or fail, their summaries, and the CSV of the
// rows with results, as the sweep tool writes it.

#include "sweep_book.h"
#include "sweep_csv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace kondrela {
namespace {

using State = SweepBook::SettingState;

// Two voltages at one speed, two runs each: rows 0 and 1 are 0 V, 2 and 3 are 50 V.
SweepSettings two_settings()
{
    SweepSettings settings;
    settings.voltages = {0, 50};
    settings.speeds = {3};
    settings.runs = 2;
    settings.warmup_seconds = 1;
    settings.measuring_seconds = 2;
    settings.seed = 7;
    return settings;
}

RunResult result(double rate)
{
    RunResult result;
    result.seconds = 2.0000000000000004;
    result.passed = static_cast<std::int64_t>(2 * rate);
    result.electrons_per_second = rate;
    return result;
}

std::string written_csv(const std::vector<SweepRow>& rows)
{
    std::ostringstream out;
    write_sweep_csv(out, rows);
    return out.str();
}

TEST(SweepBook, RowsComeInAnyOrderAndSettingsFinishAsTheirLastRunDoes)
{
    SweepBook book(two_settings());
    ASSERT_EQ(book.rows().size(), 4u);
    EXPECT_EQ(book.setting_count(), 2u);
    EXPECT_EQ(book.total_frames(), 4u * 300);

    const struct {
        std::size_t row;
        double rate;
        std::optional<std::int32_t> runs_done;
        std::size_t finished;
    } arrivals[] = {
        {3, 30, 1, 0},
        {0, 10, 1, 0},
        {2, 34, 2, 1},          // 50 V has both its runs first
        {2, 99, std::nullopt, 1},  // a row comes in once
        {9, 1, std::nullopt, 1},   // no such row
        {1, 14, 2, 2},
    };
    for (const auto& a : arrivals) {
        SCOPED_TRACE(testing::Message() << "row " << a.row);
        EXPECT_EQ(book.record(a.row, result(a.rate)), a.runs_done);
        EXPECT_EQ(book.finished_settings(), a.finished);
    }
    EXPECT_TRUE(book.complete());
    EXPECT_EQ(book.rows_done(), 4u);

    // In the order they finished, each over its own runs.
    const std::vector<SettingSummary>& summaries = book.finished_summaries();
    ASSERT_EQ(summaries.size(), 2u);
    EXPECT_EQ(summaries[0].voltage, 50);
    EXPECT_DOUBLE_EQ(summaries[0].mean, 32);
    EXPECT_EQ(summaries[1].voltage, 0);
    EXPECT_EQ(summaries[1].speed, 3);
    EXPECT_EQ(summaries[1].runs, 2);
    EXPECT_DOUBLE_EQ(summaries[1].mean, 12);
    EXPECT_DOUBLE_EQ(summaries[1].standard_deviation, std::sqrt(8.0));
    EXPECT_DOUBLE_EQ(summaries[1].standard_error, 2);

    // The rows in sweep order, run r from the seed + r.
    const std::vector<SweepRow> rows = book.rows_done_in_order();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].settings.voltage, 0);
    EXPECT_EQ(rows[1].run, 1);
    EXPECT_EQ(rows[1].settings.seed, 8u);
    EXPECT_EQ(rows[1].result.electrons_per_second, 14);
    EXPECT_EQ(book.csv(), written_csv(rows));
    EXPECT_EQ(book.csv(),
              "voltage,speed,run,seed,warmup,seconds,passed,electrons_per_second\n"
              "0,3,0,7,1,2.0000000000000004,20,10\n"
              "0,3,1,8,1,2.0000000000000004,28,14\n"
              "50,3,0,7,1,2.0000000000000004,68,34\n"
              "50,3,1,8,1,2.0000000000000004,60,30\n");
}

TEST(SweepBook, AFailedRunLeavesItsSettingUnfinishedAndTheOthersAsTheyAre)
{
    SweepBook book(two_settings());
    ASSERT_TRUE(book.record(2, result(30)));
    ASSERT_TRUE(book.record(3, result(34)));
    ASSERT_TRUE(book.record(0, result(10)));
    EXPECT_TRUE(book.fail(1));
    EXPECT_FALSE(book.fail(2));  // 50 V has finished
    EXPECT_FALSE(book.fail(4));  // no such row
    EXPECT_TRUE(book.fail(0));   // failing again counts once

    EXPECT_EQ(book.state(0), State::failed);
    EXPECT_EQ(book.state(1), State::finished);
    EXPECT_EQ(book.failed_settings(), 1u);
    EXPECT_EQ(book.finished_settings(), 1u);
    EXPECT_FALSE(book.record(1, result(14)));  // too late for a failed setting
    EXPECT_FALSE(book.complete());

    // The failed setting's summary is over the run it has; the CSV keeps
    // every row with a result.
    const std::optional<SettingSummary> partial = book.summary(0);
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->runs, 1);
    EXPECT_DOUBLE_EQ(partial->mean, 10);
    EXPECT_EQ(partial->standard_error, 0);
    EXPECT_EQ(book.csv(), written_csv(book.rows_done_in_order()));
    EXPECT_EQ(book.rows_done_in_order().size(), 3u);
}

TEST(SweepBook, NothingDoneYet)
{
    const SweepBook book(two_settings());
    EXPECT_EQ(book.state(0), State::open);
    EXPECT_FALSE(book.summary(0));
    EXPECT_FALSE(book.summary(5));
    EXPECT_FALSE(book.complete());
    EXPECT_EQ(book.csv(), std::string(kSweepCsvHeader) + "\n");
    EXPECT_TRUE(SweepBook().complete());  // no sweep has no rows to wait for
}

} // namespace
} // namespace kondrela
