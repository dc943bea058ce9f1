// Which arena list a match draws from, by the win count and the mode.
#include <gtest/gtest.h>

#include "content/arenas/arena_catalogue.h"
#include "content/game_content.h"
#include "game/duel/arena_choice.h"
#include "game/duel/duel_content.h"
#include "game/foundation/game_modes.h"

namespace parabola {
namespace {

// Covers the two steps from a player's record to a set of arenas. ChooseArenaList turns the win
// count and mode into an ArenaList, and ArenasOf turns that into the list held by the shared
// DuelContent. The content must be installed before the second step yields arenas.
TEST(ArenaChoiceTest, ListFollowsWinsAndMode) {
    struct Case {
        int numberWin;
        TYPE_MODE mode;
        ArenaList expected;
    };
    // The rows sit on both sides of each limit: 6 and 7, 14 and 15, and for the tournament 2 and
    // 3.
    const Case cases[] = {
        {0, TYPE_MODE::AI_OFFLINE, ArenaList::Tutorial},
        {6, TYPE_MODE::AI_OFFLINE, ArenaList::Tutorial},
        {7, TYPE_MODE::AI_OFFLINE, ArenaList::Easy},
        {14, TYPE_MODE::AI_ONLINE, ArenaList::Easy},
        {15, TYPE_MODE::FRIENDS, ArenaList::Full},
        {6, TYPE_MODE::TRY_HEROES, ArenaList::Tutorial},
        {0, TYPE_MODE::TOURNAMENT, ArenaList::Easy},
        {2, TYPE_MODE::TOURNAMENT, ArenaList::Easy},
        {3, TYPE_MODE::TOURNAMENT, ArenaList::Full},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseArenaList(c.numberWin, static_cast<int>(c.mode)), c.expected)
            << "numberWin " << c.numberWin << " mode " << static_cast<int>(c.mode);
}

TEST(ArenaChoiceTest, ListsAreTheContentListsOnceTheContentIsInstalled) {
    InstallGameContent();
    // Comparing addresses shows that the catalogue's own lists are handed out, not copies.
    EXPECT_EQ(&ArenasOf(ArenaList::Tutorial), &ListArenasTutorial());
    EXPECT_EQ(&ArenasOf(ArenaList::Easy), &ListArenasEasy());
    EXPECT_EQ(&ArenasOf(ArenaList::Full), &ListArenasFull());
}

TEST(ArenaChoiceTest, WithoutContentEveryListIsEmpty) {
    // A copy, because the shared content is emptied next and must be put back for later tests.
    const DuelContent installed = DuelContent::Get();
    DuelContent::Get() = DuelContent{};
    for (ArenaList list : {ArenaList::Tutorial, ArenaList::Easy, ArenaList::Full})
        EXPECT_TRUE(ArenasOf(list).empty()) << static_cast<int>(list);
    DuelContent::Get() = installed;
}

}  // namespace
}  // namespace parabola
