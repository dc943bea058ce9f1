/*
 * Holds the game's id tables, enums, constants and code names to their expected values. The maps
 * can be read in two ways: Find gives an empty optional for a missing id, while operator[] gives
 * -1 and logs one line. The table-driven test runs both on the same cases through FindIn and
 * IndexIn, with LogCapture collecting the log. The other tests compare maps, enums and count
 * constants with each other, so a change to one of them usually needs a matching change elsewhere.
 */
#include "game/foundation/data_config.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/foundation/body_parts.h"
#include "game/foundation/tutorial_ids.h"

namespace parabola {
namespace {

// Collects log lines for the duration of a test.
class LogCapture {
  public:
    // The sink captures this, so the object has to stay where it was built. Each line is copied
    // into a string because a string_view does not own its text.
    LogCapture() {
        previous_ = engine::Log::SetSink(
            [this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    // Putting the old sink back in the destructor also covers a test that leaves early through an
    // ASSERT. It happens before the members are destroyed, so the sink never writes into a dead
    // vector.
    ~LogCapture() { engine::Log::SetSink(previous_); }
    std::vector<std::string> lines;

  private:
    engine::Log::Sink previous_;
};

// Runs one lookup through operator[] and Find on whichever map the case names.
struct Lookup {
    // The name does two jobs: it selects the map in FindIn and IndexIn, and it is the text that a
    // miss must mention in the log.
    const char* map;
    int id;
    std::optional<int> expected;
};

// A map added to the cases needs a branch here and in IndexIn. A name that matches none fails the
// test instead of passing for a missing id.
std::optional<int> FindIn(const std::string& map, int id) {
    if (map == "mapIdCharacter") return DataConfig::mapIdCharacter.Find(id);
    if (map == "mapIdWeapon") return DataConfig::mapIdWeapon.Find(id);
    if (map == "mapIdAchivement") return DataConfig::mapIdAchivement.Find(id);
    if (map == "HASH_ID_DAILY_QUEST") return DataConfig::HASH_ID_DAILY_QUEST.Find(id);
    if (map == "mapIdTut") return DataConfig::mapIdTut.Find(id);
    if (map == "mapLobbyMode") return DataConfig::mapLobbyMode.Find(id);
    ADD_FAILURE() << "unknown map " << map;
    return std::nullopt;
}

int IndexIn(const std::string& map, int id) {
    if (map == "mapIdCharacter") return DataConfig::mapIdCharacter[id];
    if (map == "mapIdWeapon") return DataConfig::mapIdWeapon[id];
    if (map == "mapIdAchivement") return DataConfig::mapIdAchivement[id];
    if (map == "HASH_ID_DAILY_QUEST") return DataConfig::HASH_ID_DAILY_QUEST[id];
    if (map == "mapIdTut") return DataConfig::mapIdTut[id];
    if (map == "mapLobbyMode") return DataConfig::mapLobbyMode[id];
    ADD_FAILURE() << "unknown map " << map;
    // Differs from the -1 that operator[] returns for a missing id, so a misspelt map name cannot
    // satisfy a case that expects a miss.
    return -2;
}

TEST(DataConfigMaps, LookupsAndMissingKeys) {
    // The cases sit mostly at the edges: the first and last id of a range and the ids just outside
    // it. For weapons that is 100 and 120 inside, 99 and 121 outside. The last two maps are no
    // plain offsets: tutorial id 6 gives 2 and 16 gives 11, and the lobby values are amounts such
    // as 20, not positions.
    const std::vector<Lookup> cases = {
        {"mapIdCharacter", 1, 0},
        {"mapIdCharacter", 21, 20},
        {"mapIdCharacter", 0, std::nullopt},
        {"mapIdCharacter", 22, std::nullopt},
        {"mapIdCharacter", 100, std::nullopt},  // a weapon id is not a hero id
        {"mapIdWeapon", 100, 0},
        {"mapIdWeapon", 120, 20},
        {"mapIdWeapon", 99, std::nullopt},
        {"mapIdWeapon", 121, std::nullopt},
        {"mapIdAchivement", 500, 0},
        {"mapIdAchivement", 532, 32},
        {"mapIdAchivement", 560, 60},
        {"mapIdAchivement", 499, std::nullopt},
        {"mapIdAchivement", 561, std::nullopt},
        {"HASH_ID_DAILY_QUEST", 1000, 0},
        {"HASH_ID_DAILY_QUEST", 1009, 9},
        {"HASH_ID_DAILY_QUEST", 1010, std::nullopt},
        {"HASH_ID_DAILY_QUEST", -1, std::nullopt},
        {"mapIdTut", 1, 0},
        {"mapIdTut", 6, 2},
        {"mapIdTut", 16, 11},
        {"mapIdTut", 3, std::nullopt},  // BATMAN has no tutorial
        {"mapIdTut", 21, std::nullopt},
        {"mapLobbyMode", 0, 5},
        {"mapLobbyMode", 1, 0},
        {"mapLobbyMode", 3, 20},
        {"mapLobbyMode", 5, 12},
        {"mapLobbyMode", 6, std::nullopt},  // TRY_HEROES is not a lobby mode
    };
    for (const Lookup& c : cases) {
        SCOPED_TRACE(std::string(c.map) + "[" + std::to_string(c.id) + "]");
        EXPECT_EQ(FindIn(c.map, c.id), c.expected);
        // Created after the Find check and anew for each case, so the lines counted below come
        // from the operator[] call alone.
        LogCapture log;
        const int index = IndexIn(c.map, c.id);
        if (c.expected) {
            EXPECT_EQ(index, *c.expected);
            EXPECT_TRUE(log.lines.empty());
        } else {
            EXPECT_EQ(index, -1);
            // A miss must log exactly one line, naming both the map and the id. This has to be an
            // ASSERT, since the next checks read lines[0], which does not exist when nothing was
            // logged.
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_NE(log.lines[0].find(c.map), std::string::npos) << log.lines[0];
            EXPECT_NE(log.lines[0].find(std::to_string(c.id)), std::string::npos) << log.lines[0];
        }
    }
}

// Every map must be a bijection onto 0..N-1 when its ids are consecutive, and each enum pair must
// agree with it.
TEST(DataConfigMaps, OffsetMapsCoverEveryIdOnce) {
    // Hero ids begin at 1 and weapon ids at 100, and both lead to the same index: for i = 20, hero
    // 21 and weapon 120 both give 20.
    for (int i = 0; i < kHeroCount; ++i) {
        EXPECT_EQ(DataConfig::mapIdCharacter[i + 1], i);
        EXPECT_EQ(DataConfig::mapIdWeapon[i + 100], i);
    }
    for (int i = 0; i < kAchivementCount; ++i)
        EXPECT_EQ(DataConfig::mapIdAchivement[500 + i], i);
    for (int i = 0; i < kDailyQuestTypeCount; ++i)
        EXPECT_EQ(DataConfig::HASH_ID_DAILY_QUEST[1000 + i], i);
    // The loops prove that the expected ids are present but would not notice extra ones. The exact
    // sizes rule those out.
    EXPECT_EQ(DataConfig::mapIdCharacter.size(), 21u);
    EXPECT_EQ(DataConfig::mapIdAchivement.size(), 61u);
}

TEST(DataConfigMaps, EnumsAgreeWithMaps) {
    EXPECT_EQ(DataConfig::mapIdCharacter[int(IdCharacter::FLASH)], int(indexCharacter::FLASH));
    EXPECT_EQ(DataConfig::mapIdCharacter[int(IdCharacter::BLACK_PANTHER)],
              int(indexCharacter::BLACK_PANTHER));
    EXPECT_EQ(DataConfig::mapIdWeapon[int(IdWeapon::VEGATE)], int(IndexWeapon::VEGATE));
    // A hero's weapon id is its hero id plus 99, because the two ranges start at 100 and 1 and run
    // in the same order.
    EXPECT_EQ(int(IdWeapon::THOR) - int(IdCharacter::THOR), 99);
    // The ids checked are mostly the ends of numbered runs: IM_A_PRO_1 to IM_A_PRO_9 take 523 to
    // 531, nine ids, and DOMINATION follows at 532. An enumerator inserted in the middle would
    // shift those after it that have no explicit value, and one of these lines would fail.
    EXPECT_EQ(int(IdAchivement::WIN), 500);
    EXPECT_EQ(int(IdAchivement::TRY_HARD), 502);
    EXPECT_EQ(int(IdAchivement::HEAD_SHOT), 504);
    EXPECT_EQ(int(IdAchivement::BULLSEYES), 505);
    EXPECT_EQ(int(IdAchivement::HUNTER), 516);
    EXPECT_EQ(int(IdAchivement::ARROW_TO_THE_KNEE_1), 517);
    EXPECT_EQ(int(IdAchivement::IM_A_PRO_1), 523);
    EXPECT_EQ(int(IdAchivement::IM_A_PRO_9), 531);
    EXPECT_EQ(int(IdAchivement::DOMINATION), 532);
    EXPECT_EQ(int(IdAchivement::FRUIT_SLAYER_1), 533);
    EXPECT_EQ(int(IdAchivement::GREATE_HUNT_1), 539);
    EXPECT_EQ(int(IdAchivement::UNITE_1), 546);
    EXPECT_EQ(int(IdAchivement::COME_BACK_1), 554);
    EXPECT_EQ(int(IdAchivement::COME_BACK_7), 560);
    EXPECT_EQ(DataConfig::mapIdAchivement[int(IdAchivement::COME_BACK_7)],
              int(indexAchivement::COME_BACK_7));
    // Ties the id enum to the index enum through the map, so reordering one of them without the
    // other is noticed.
    EXPECT_EQ(DataConfig::HASH_ID_DAILY_QUEST[int(DailyQuestTypeId::AMOUNT_HEADSHOT)],
              int(DailyQuestTypeIndex::AMOUNT_HEADSHOT));
    // The tutorial map: Archer starts the game, Joker shares the bomb tutorial.
    EXPECT_EQ(DataConfig::mapIdTut[int(IdCharacter::ARCHER)], int(IndexTutorial::NEW_GAME));
    EXPECT_EQ(DataConfig::mapIdTut[int(IdCharacter::JOKER)], int(IndexTutorial::TUTORIAL_BOMB));
    EXPECT_EQ(DataConfig::mapIdTut[int(IdCharacter::TF)], int(IndexTutorial::TUTORIAL_TF));
    EXPECT_EQ(DataConfig::mapIdTut[int(IdCharacter::WOFLMAN)], int(IndexTutorial::TUTORIAL_WOFLER));
    EXPECT_EQ(DataConfig::mapIdTut[int(IdCharacter::FRIEZA)], int(IndexTutorial::TUTORIAL_FRIEZA));
}

TEST(DataConfigMaps, LobbyModeUnlocksMatchAmountOpenMode) {
    // The pairs are written out because the second enum holds amounts, not positions, so neither
    // enum can be cast to the other. One name is spelt differently in the two enums.
    const std::vector<std::pair<TYPE_MODE, AMOUNT_OPEN_MODE>> pairs = {
        {TYPE_MODE::BIRDS, AMOUNT_OPEN_MODE::BIRDS},
        {TYPE_MODE::AI_OFFLINE, AMOUNT_OPEN_MODE::AI_OFFLINE},
        {TYPE_MODE::AI_ONLINE, AMOUNT_OPEN_MODE::AI_ONLINE},
        {TYPE_MODE::TOURNAMENT, AMOUNT_OPEN_MODE::TOUNAMENT},
        {TYPE_MODE::FRIENDS, AMOUNT_OPEN_MODE::FRIENDS},
        {TYPE_MODE::APPLE, AMOUNT_OPEN_MODE::APPLE},
    };
    for (auto [mode, wins] : pairs) {
        EXPECT_EQ(DataConfig::mapLobbyMode[int(mode)], int(wins)) << int(mode);
    }
}

TEST(DataConfigConstants, Values) {
    EXPECT_FLOAT_EQ(DataConfig::FORCE_MAX, 2.5f);
    EXPECT_FLOAT_EQ(DataConfig::RATE_FORCE_DIST, 0.9f);
    // The camera sizes are checked only for their order, so they may be tuned freely as long as
    // each minimum stays below its maximum.
    EXPECT_LT(DataConfig::CAMERA_SIZE_MIN, DataConfig::CAMERA_SIZE_MAX);
    EXPECT_LT(DataConfig::CAMERA_SIZE_MIN_VERTICAL, DataConfig::CAMERA_SIZE_MAX_VERTICAL);
    EXPECT_EQ(DataConfig::AmountOpponents(TOURNAMENT_MODE::EASY), 5);
    EXPECT_EQ(DataConfig::AmountOpponents(TOURNAMENT_MODE::NORMAL), 7);
    EXPECT_EQ(DataConfig::AmountOpponents(TOURNAMENT_MODE::HARD), 9);
    // The cast brings in a value outside the three modes above, to show that the lookup falls back
    // to 0 opponents.
    EXPECT_EQ(DataConfig::AmountOpponents(static_cast<TOURNAMENT_MODE>(7)), 0);
    // The size is asserted first because the lines below index into the container. The first five
    // modes are available and APPLE, the sixth, is not.
    ASSERT_EQ(DataConfig::MODE_AVAILABLE_STATE.size(), 6u);
    for (int m = 0; m < 5; ++m)
        EXPECT_TRUE(DataConfig::MODE_AVAILABLE_STATE[m]) << m;
    EXPECT_FALSE(DataConfig::MODE_AVAILABLE_STATE[int(TYPE_MODE::APPLE)]);
    EXPECT_FLOAT_EQ(DataConfig::vectorResolutionLanscape.x, 1280.0f);
    EXPECT_FLOAT_EQ(DataConfig::vectorResolutionPortrait.y, 1280.0f);
    EXPECT_EQ(DataConfig::TIEM_REGEN_FREE_CHEST, 4);
    EXPECT_EQ(DataConfig::TIME_REGEN_WATCH_VIDEO_FREE_LOBBY, 3);
    EXPECT_FLOAT_EQ(DataConfig::MUSICBG_VOLUME_MAX, 0.4f);
    EXPECT_EQ(DataConfig::TIME_GAME_BIRD, 60);
    EXPECT_EQ(DataConfig::TIME_BONUS_BIRD_WATCHADS, 5);
    ASSERT_EQ(DataConfig::UPDATE_VERSION_NEED_CHANGE.size(), 1u);
    EXPECT_EQ(DataConfig::UPDATE_VERSION_NEED_CHANGE[0], "1.1");
    // Ties each count constant to its last enumerator. A value appended to the enum without
    // raising the count would leave the two out of step.
    EXPECT_EQ(int(TypeHit::FOOT_R_DOWN), kTypeHitCount - 1);
    EXPECT_EQ(int(IndexBoneBlood::LEG_L3), kIndexBoneBloodCount - 1);
}

// Walks every id in the range instead of a chosen few, so a newly added type counts as fed unless
// it is also named here.
TEST(DailyQuestTypes, OnlyOnlineAndAppleAreUnfed) {
    for (int id = 1000; id < 1000 + kDailyQuestTypeCount; ++id) {
        const auto type = static_cast<DailyQuestTypeId>(id);
        const bool unfed = type == DailyQuestTypeId::AMOUNT_PLAY_MODE_ONLINE ||
                           type == DailyQuestTypeId::AMOUNT_PLAY_MODE_APPLE;
        EXPECT_EQ(IsDailyQuestTypeFed(type), !unfed) << id;
    }
}

TEST(CodeNames, HeroAndAchivementNamesFollowTheIds) {
    EXPECT_STREQ(HeroCodeName(1), "ARCHER");
    EXPECT_STREQ(HeroCodeName(12), "BLACK_PANTHER");
    EXPECT_STREQ(HeroCodeName(21), "FLASH");
    // Ids just outside the range give an empty string, not null: EXPECT_STREQ treats a null
    // pointer as different from "". Callers can therefore use the result without a null check.
    EXPECT_STREQ(HeroCodeName(0), "");
    EXPECT_STREQ(HeroCodeName(22), "");
    EXPECT_STREQ(AchivementCodeName(500), "WIN");
    EXPECT_STREQ(AchivementCodeName(532), "DOMINATION");
    EXPECT_STREQ(AchivementCodeName(560), "COME_BACK_7");
    EXPECT_STREQ(AchivementCodeName(561), "");
}

}  // namespace
}  // namespace parabola
