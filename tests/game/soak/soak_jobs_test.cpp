// The soak over several processes: shares cover the schedule exactly once, reports add up, and
// a job that dies without its report counts its whole share as errors.
#include "game/soak/soak_jobs.h"

#include <gtest/gtest.h>

#include "tests/support/game_binary.h"
#include "tests/support/temp_folder.h"

namespace parabola {
namespace {

// The checks go from the inside out: the split of a schedule into shares, the reading of a job's
// text report into a running SoakResult, then real child processes. A share is a first index and a
// count, and AddSoakReport takes a report only if it has exactly one summary line. The process
// tests start /bin/false as a job that says nothing, then the game binary, whose output must hold
// the same summary form that the report tests feed in.
TEST(SoakJobs, SharesCoverTheScheduleOnceInOrder) {
    struct Case {
        int matches, jobs;
        size_t shares;
        int largest, smallest;
    };
    // Columns are matches, jobs, shares, largest and smallest. 10000 over 15 is 666 each with 10
    // left over, so ten shares get 667; 3 over 8 gives three shares and no empty ones; 0 jobs
    // still gives one share.
    const Case cases[] = {
        {10000, 15, 15, 667, 666}, {7, 3, 3, 3, 2}, {3, 8, 3, 1, 1},
        {5, 1, 1, 5, 5},           {1, 1, 1, 1, 1}, {4, 0, 1, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.matches) + " over " + std::to_string(c.jobs));
        auto shares = SplitSoak(c.matches, c.jobs);
        ASSERT_EQ(shares.size(), c.shares);
        int next = 0, largest = 0, smallest = c.matches;
        for (const SoakShare& s : shares) {
            // A share has to start where the counts before it end, which rules out gaps and
            // overlaps together.
            EXPECT_EQ(s.first, next);
            next += s.count;
            largest = std::max(largest, s.count);
            smallest = std::min(smallest, s.count);
        }
        EXPECT_EQ(next, c.matches);
        EXPECT_EQ(largest, c.largest);
        EXPECT_EQ(smallest, c.smallest);
    }
    EXPECT_TRUE(SplitSoak(0, 4).empty());
}

TEST(SoakJobs, ReportsAddUpAndAReportWithoutItsSummaryIsRefused) {
    SoakResult total;
    EXPECT_TRUE(AddSoakReport("matches: 4, ended: 4, stuck: 0, errors: 0\n", total));
    EXPECT_TRUE(
        AddSoakReport("stuck: match 9 (...)\nerrors: match 9 (...)\n"
                      "matches: 3, ended: 2, stuck: 1, errors: 1\n",
                      total));
    EXPECT_FALSE(AddSoakReport("stuck: match 12 (...)\n", total));
    // Two summaries refuse the report whole: taking even the first would make the total 8 matches
    // instead of 4 + 3 = 7.
    EXPECT_FALSE(
        AddSoakReport("matches: 1, ended: 1, stuck: 0, errors: 0\n"
                      "matches: 1, ended: 1, stuck: 0, errors: 0\n",
                      total));
    EXPECT_EQ(total.matches, 7);
    EXPECT_EQ(total.ended, 6);
    EXPECT_EQ(total.stuck, 1);
    EXPECT_EQ(total.errors, 1);
    EXPECT_EQ(total.problems.size(), 2u) << "only the lines of accepted reports";
}

TEST(SoakJobs, HuntReportsAddTheirKills) {
    SoakResult total;
    EXPECT_TRUE(AddSoakReport("matches: 2, ended: 2, stuck: 0, errors: 0, kills: 61\n", total));
    EXPECT_TRUE(AddSoakReport("matches: 1, ended: 1, stuck: 0, errors: 0, kills: 30\n", total));
    EXPECT_TRUE(total.hunts);
    EXPECT_EQ(total.matches, 3);
    EXPECT_EQ(total.kills, 91);
    EXPECT_EQ(SoakSummary(total), "matches: 3, ended: 3, stuck: 0, errors: 0, kills: 91");
}

TEST(SoakJobs, AJobThatDiesWithoutItsReportCountsItsShareAsErrors) {
    // /bin/false takes any arguments and ends at once, saying nothing.
    SoakResult r = RunSoakJobs("/bin/false", 9, 3, 7);
    // Nine matches over three jobs are shares of 3, so the errors are 3 + 3 + 3, with one problem
    // line for each job.
    EXPECT_EQ(r.matches, 0);
    EXPECT_EQ(r.errors, 9);
    EXPECT_EQ(r.problems.size(), 3u);
}

TEST(SoakJobs, TheGameBinaryPlaysTheSoakOverJobsWithTheUsualLine) {
    if (!testing_support::GameBinary()) GTEST_SKIP() << "run through ctest";
    testing_support::TempFolder data;
    auto run = testing_support::RunGame("--headless --soak 3 --jobs 3 --seed 7", data.path());
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("matches: 3, ended: 3, stuck: 0, errors: 0"), std::string::npos)
        << run.out;
    auto hunts = testing_support::RunGame(
        "--headless --soak 2 --jobs 2 --scene birds --heroes 8,21 --seed 7", data.path());
    EXPECT_EQ(hunts.status, 0) << hunts.out << hunts.err;
    EXPECT_NE(hunts.out.find("matches: 2, ended: 2, stuck: 0, errors: 0, kills: "),
              std::string::npos)
        << hunts.out;
    auto bad = testing_support::RunGame("--headless --jobs 3", data.path());
    EXPECT_EQ(bad.status, 2);
}

}  // namespace
}  // namespace parabola
