/*
 * Checks how a time is written to text and read back, then how a preference store behaves when the
 * text under a time key is damaged. The plain tests pass moments straight through EncodeMoment and
 * DecodeMoment, with no store involved. The fixture-based tests go through the preference manager
 * and a started profile, where a bad value must end up absent, or be replaced, without disturbing
 * the day count.
 */
#include "game/profile/moment.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/game/profile/profile_fixture.h"

namespace parabola {
namespace {

TEST(MomentTest, WrittenMomentsReadBackToTheSameTickAndAreMarkedLocal) {
    for (Moment m : {MomentNow(), LocalMoment(2026, 12, 31, 23, 59), LocalMoment(1999, 1, 1, 0),
                     Moment(MomentTicks(1234567))}) {
        std::string text = EncodeMoment(m);
        EXPECT_EQ(text.front(), '-') << "the local mark sets the sign bit";
        std::optional<Moment> back = DecodeMoment(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(*back, m) << text;
    }
}

TEST(MomentTest, ReadsTheFormEarlierStoresHold) {
    // 2020-01-01 00:00 UTC: ticks since year 1 with the local mark (a negative number), and the
    // same instant marked UTC (a positive one).
    Moment expected(MomentTicks((int64_t{1577836800}) * 10'000'000));
    // Both texts hold 637134336000000000 ticks of 100 ns. The sign bit subtracts 2^63 from that,
    // which gives the negative number; the UTC form sets bit 62 instead and stays positive.
    EXPECT_EQ(DecodeMoment("-8586237700854775808"), expected);
    EXPECT_EQ(DecodeMoment(std::to_string(637134336000000000LL | (1LL << 62))), expected);
}

TEST(MomentTest, TextThatIsNotAMomentReadsAsAbsent) {
    struct Case {
        const char* name;
        std::string text;
    };
    // Each text must be refused whole: there is no trimming, no partial parse and no clamping of
    // numbers that do not fit.
    const Case cases[] = {
        {"empty", ""},
        {"words", "yesterday"},
        {"leading space", " -8586237700854775808"},
        {"trailing space", "-8586237700854775808 "},
        {"plus sign", "+637134336000000000"},
        {"fraction", "637134336000000000.5"},
        {"overflow", "99999999999999999999999"},
        {"below int64", "-99999999999999999999999"},
        {"only a sign", "-"},
        {"both kind bits", std::to_string(static_cast<int64_t>(0xC000000000000001ULL))},
        {"after year 9999", std::to_string(kMomentMaxTicks + 1)},
        {"a date text", "2020-01-01 00:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(DecodeMoment(c.text).has_value()) << c.name;
}

TEST(MomentTest, LocalDateFollowsTheLocalCalendar) {
    std::optional<LocalDate> date = LocalDateOf(LocalMoment(2024, 12, 31, 23, 30));
    ASSERT_TRUE(date.has_value());
    // 2024 is a leap year, so its last day is number 366; an hour later the count is back at 1.
    EXPECT_EQ(*date, (LocalDate{2024, 12, 31, 366}));
    EXPECT_EQ(LocalDateOf(LocalMoment(2025, 1, 1, 0, 30))->dayOfYear, 1);
}

class StoredMomentTest : public testing::ProfileTest {};

TEST_F(StoredMomentTest, DamagedStoredMomentReadsAsAbsentAndIsRemoved) {
    store->SetString("KEY_REGEN_FREE_CHEST", "not a time");
    store->SetInt("KEY_REGEN_WATCH_VIDEO_LOBBY", 5);  // a moment key holding another type
    EXPECT_FALSE(prefs().GetMoment("KEY_REGEN_FREE_CHEST").has_value());
    EXPECT_FALSE(prefs().GetMoment("KEY_REGEN_WATCH_VIDEO_LOBBY").has_value());
    EXPECT_FALSE(store->HasKey("KEY_REGEN_FREE_CHEST"));
    EXPECT_FALSE(store->HasKey("KEY_REGEN_WATCH_VIDEO_LOBBY"));

    Moment m = LocalMoment(2026, 5, 1, 8);
    ASSERT_TRUE(prefs().SetMoment("KEY_REGEN_FREE_CHEST", m));
    EXPECT_EQ(prefs().GetMoment("KEY_REGEN_FREE_CHEST"), m);
}

TEST_F(StoredMomentTest, DamagedDayMarkIsRewrittenAtStartAndCountsNoDay) {
    store->SetString("KeySaveDay", "garbage");
    // The unreadable mark gives no date to compare with, so the start stores the current moment
    // and leaves the count at 1.
    StartProfile();
    EXPECT_EQ(profile->dataPlayer.dayPlay, 1);
    EXPECT_EQ(prefs().GetMoment("KeySaveDay"), now);
}

}  // namespace
}  // namespace parabola
