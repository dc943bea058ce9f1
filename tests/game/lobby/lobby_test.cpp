// The lobby built as the game builds it, driven by pointer presses on its buttons.
#include <gtest/gtest.h>

#include "game/foundation/achivement_ids.h"
#include "game/lobby/lobby_button_locker.h"
#include "tests/game/lobby/lobby_fixture.h"

namespace parabola {
namespace {

using testing::LobbyTest;

// Builds the lobby through the fixture, changes the player's profile, taps buttons, then checks
// what the lobby shows and what it leaves in hub, the profile and the store. Where wins, coins or
// gems are added to an open lobby, the tests reopen it before looking at its buttons. Carousel
// moves need Settle before the selected card is read. Cards count from 0 and hero ids from 1, so
// card 1 is hero 2 and card 20 is hero 21.
constexpr int kWin = static_cast<int>(IdAchivement::WIN);
// The modes are kept as plain ints because the same number finds a label, indexes listButtonLocker
// and is compared with hub->type_mode.
constexpr int kOnline = static_cast<int>(TYPE_MODE::AI_ONLINE);
constexpr int kBirds = static_cast<int>(TYPE_MODE::BIRDS);
constexpr int kOffline = static_cast<int>(TYPE_MODE::AI_OFFLINE);
constexpr int kApple = static_cast<int>(TYPE_MODE::APPLE);
constexpr int kFriends = static_cast<int>(TYPE_MODE::FRIENDS);

TEST_F(LobbyTest, ModeButtonsReadTheirUnlockState) {
    OpenLobby();
    EXPECT_EQ(Label(kOffline), "PLAY");
    EXPECT_TRUE(view->btnGoToVsComputer->interactable);
    EXPECT_EQ(Label(kOnline), "Win 0 of 10");
    EXPECT_FALSE(view->btnGoToOnlinePvp->interactable);
    EXPECT_EQ(Label(kApple), "Coming soon");

    // Seven wins fall between two thresholds: Birds Hunt is already open while online play still
    // counts towards 10.
    ASSERT_TRUE(profile->AddQuantityAchivement(kWin, 7));
    ReopenLobby();
    EXPECT_EQ(Label(kOnline), "Win 7 of 10");
    EXPECT_EQ(Label(kBirds), "Birds Hunt");
    EXPECT_TRUE(view->btnGoToBirdsHunt->interactable);
    EXPECT_TRUE(Shown(view->listButtonLocker[size_t(kOnline)]->objLock));
    EXPECT_FALSE(Shown(view->listButtonLocker[size_t(kBirds)]->objLock));

    // Wins add up, so this makes 27, past the 10 that online play asks for.
    ASSERT_TRUE(profile->AddQuantityAchivement(kWin, 20));
    ReopenLobby();
    EXPECT_EQ(Label(kOnline), "Online PvP");
    EXPECT_EQ(Label(static_cast<int>(TYPE_MODE::TOURNAMENT)), "Tournaments");
    // Apple shooting stays closed whatever the wins.
    EXPECT_EQ(Label(kApple), "Coming soon");
    EXPECT_FALSE(view->btnGoToAppleShooting->interactable);
    // A locked button takes no press.
    Tap(view->btnGoToAppleShooting);
    // Still on the mode screen, which shows that the press on the locked button led nowhere.
    EXPECT_TRUE(lobby->isChooseMode);
}

TEST_F(LobbyTest, TournamentDifficultiesOpenWithTheirAchivements) {
    OpenLobby();
    // The wins open the tournament button itself; the difficulties behind it depend on other
    // achievements, so Normal and Legend still read Locked.
    ASSERT_TRUE(profile->AddQuantityAchivement(kWin, 20));
    ReopenLobby();
    Tap(view->btnGoToTournament);
    EXPECT_TRUE(Shown(view->objChooseDiff));
    EXPECT_EQ(view->txtNormal->text, "Locked");
    EXPECT_EQ(view->txtLegend->text, "Locked");
    EXPECT_FALSE(view->btnNormal->interactable);

    // One CHAMPION opens Normal only. Legend has to stay locked, so a single title must not open
    // both.
    ASSERT_TRUE(profile->AddQuantityAchivement(static_cast<int>(IdAchivement::CHAMPION), 1));
    ReopenLobby();
    Tap(view->btnGoToTournament);
    EXPECT_EQ(view->txtNormal->text, "GO");
    EXPECT_EQ(view->txtLegend->text, "Locked");
    Tap(view->btnNormal);
    // The press on Normal leaves two values in hub, the difficulty and the starting enemy index 6,
    // and moves on to the hero screen.
    EXPECT_EQ(hub->tournamentMode, static_cast<int>(TOURNAMENT_MODE::NORMAL));
    EXPECT_EQ(hub->currentIndexEnemyTournament, 6);
    EXPECT_TRUE(Shown(view->objChooseCharacter));
}

TEST_F(LobbyTest, CarouselStopsAtBothEnds) {
    OpenLobby();
    Tap(view->btnGoToVsComputer);
    Settle();
    ASSERT_EQ(Selected(), 0);
    // Already at card 0, so the press must neither wrap round to the last card nor push the index
    // below zero.
    Tap(view->btnPrevCharacter);
    Settle();
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(lobby->currentIndexCharacter, 0);
    const int last = view->scrollView->count() - 1;
    // Pins the roster at 21 cards. The loop below and the hero id 21 at the end both depend on it,
    // so adding a hero means changing these numbers together.
    ASSERT_EQ(last, 20);
    // The presses are not settled one by one: 20 quick presses must add up to 20 cards, even while
    // the carousel is still moving.
    for (int i = 0; i < last; ++i)
        Tap(view->btnNextCharacter);
    Settle();
    EXPECT_EQ(Selected(), last);
    Tap(view->btnNextCharacter);
    Settle();
    EXPECT_EQ(Selected(), last);
    // The lobby's own index is checked beside the scroll view's selection, since the two could
    // drift apart when a press at the end is refused.
    EXPECT_EQ(lobby->currentIndexCharacter, last);
    EXPECT_EQ(hub->listIDCharacterPlayer[0], 21);
}

TEST_F(LobbyTest, BackReturnsToTheModesOnlyFromAnotherScreen) {
    OpenLobby();
    // On the mode screen Back has nowhere to go, so the lobby must stay as it is. The key is only
    // acted on during the next frame.
    engine.input.Back();
    Frame();
    EXPECT_TRUE(lobby->isChooseMode);
    Tap(view->btnGoToVsComputer);
    EXPECT_FALSE(lobby->isChooseMode);
    engine.input.Back();
    Frame();
    EXPECT_TRUE(lobby->isChooseMode);
    EXPECT_TRUE(Shown(view->objChooseMode));
    EXPECT_FALSE(Shown(view->objChooseCharacter));
}

// Hero 2 costs 600 coins or 30 gems.
struct BuyCase {
    const char* name;
    // Does two jobs: it tells the test which currency to use, and it is the key read back from the
    // saved store.
    const char* storeKey;
    int balance;
    bool bought;
    // Balance expected afterwards: the rest after a purchase, such as 700 - 600 = 100, or the
    // untouched balance when the price was not met.
    int left;
};

class LobbyBuyTest : public LobbyTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(LobbyBuyTest, BuyingTheSecondHeroPaysAndKeepsIt) {
    const BuyCase& c = GetParam();
    // Wrapped in std::string because comparing two const char pointers would compare addresses,
    // not text.
    const bool coins = std::string(c.storeKey) == "keyDataUserCOIN";
    OpenLobby();
    ASSERT_TRUE(coins ? profile->UpdateCoin(c.balance) : profile->UpdateDiamond(c.balance));
    ReopenLobby();  // the second lobby of the run promotes nothing
    Tap(view->btnGoToVsComputer);
    Tap(view->btnNextCharacter);
    Settle();
    ASSERT_EQ(lobby->currentIndexCharacter, 1);
    ASSERT_TRUE(Shown(view->objBuyPanel));
    EXPECT_FALSE(Shown(view->btnPlay)) << "play sits on the owned panel only";
    EXPECT_EQ(coins ? view->txtPriceCoin->text : view->txtPriceGem->text, coins ? "600" : "30");
    Tap(coins ? view->btnBuyCoin : view->btnBuyGem);
    EXPECT_EQ(profile->IsHaveThisCharacter(2), c.bought);
    EXPECT_EQ(coins ? profile->GetCoin() : profile->GetDiamon(), c.left);
    // A refused purchase leaves the hero on the buy panel, so the owned panel and PLAY must follow
    // the same flag as ownership.
    EXPECT_EQ(Shown(view->objUnlockedPanel), c.bought);
    EXPECT_EQ(Shown(view->btnPlay), c.bought);

    // What a new start of the game reads from the folder.
    ASSERT_TRUE(store.Flush());
    // A second store on the same folder sees only what Flush wrote, so a purchase that changed
    // memory alone would fail here.
    engine::PreferenceStore fresh{folder.path()};
    fresh.Load();
    EXPECT_EQ(fresh.GetInt(c.storeKey), c.left);
    EXPECT_EQ(fresh.GetInt("keyQuantityCharacter2") > 0, c.bought);
}

// Each currency is tried on both sides of its price. 599 coins and 29 gems are one short and must
// stay whole, while 30 gems are exactly enough and leave 0. The last argument names the cases, and
// GoogleTest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    Currencies, LobbyBuyTest,
    ::testing::Values(BuyCase{"CoinsEnough", "keyDataUserCOIN", 700, true, 100},
                      BuyCase{"CoinsShort", "keyDataUserCOIN", 599, false, 599},
                      BuyCase{"GemsEnough", "keyDataUserDIAMOND", 30, true, 0},
                      BuyCase{"GemsShort", "keyDataUserDIAMOND", 29, false, 29}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LobbyTest, VideosUnlockAHeroAfterItsCountIsWatched) {
    OpenLobby();
    Tap(view->btnGoToVsComputer);
    Tap(view->btnNextCharacter);
    Tap(view->btnNextCharacter);  // hero 3: 500 coins or 10 videos
    Settle();
    ASSERT_EQ(lobby->currentIndexCharacter, 2);
    EXPECT_EQ(view->txtPriceBuyByWatchVideo->text, "Watch 0/10 videos");
    Tap(view->btnBuyByWatchVideo);  // the advert answers at the end of the frame
    Frame();
    EXPECT_EQ(view->txtPriceBuyByWatchVideo->text, "Watch 1/10 videos");
    // Moves the counter ahead instead of watching the remaining videos one by one. The next press
    // then gives the hero and sets the counter back to 0, so a later hero starts from nothing.
    ASSERT_TRUE(profile->UpdateVideoWatched(9));
    Tap(view->btnBuyByWatchVideo);
    Frame();
    EXPECT_TRUE(profile->IsHaveThisCharacter(3));
    EXPECT_EQ(profile->dataPlayer.videoWatchToClaimCharacter, 0);
}

TEST_F(LobbyTest, FreeVideoGivesTwoHundredCoinsOncePerAvailability) {
    OpenLobby();
    const int before = profile->GetCoin();
    Tap(view->btnWatchVideo);
    Frame();
    EXPECT_EQ(profile->GetCoin(), before + 200);
    EXPECT_FALSE(view->btnWatchVideo->interactable);
    // The default of 1 matters: a key that was never written would read as 1 and fail, so 0 proves
    // the lobby stored it.
    EXPECT_EQ(store.GetInt("KEY_IS_VIDEO_AVAILABLE", 1), 0);
    Tap(view->btnWatchVideo);
    Frame();
    EXPECT_EQ(profile->GetCoin(), before + 200);
}

TEST_F(LobbyTest, FriendsChooseTwoHeroesInTurn) {
    OpenLobby();
    ASSERT_TRUE(profile->AddQuantityAchivement(kWin, 15));
    // Hero 2 is given up front because PLAY is hidden on an unowned hero, and player 2 has to move
    // there and still start the match.
    ASSERT_TRUE(profile->AddNewCharacter(2));
    ReopenLobby();
    Tap(view->btnGoToVsFriend);
    Settle();
    EXPECT_EQ(view->txtPlayerChoose->text, "Player 1 choose");
    EXPECT_TRUE(Shown(view->btnChoose));
    EXPECT_FALSE(Shown(view->btnPlay));
    hub->listIDCharacterPlayer[1] = 9;  // left over from an earlier offer
    Tap(view->btnChoose);
    EXPECT_EQ(view->txtPlayerChoose->text, "Player 2 choose");
    EXPECT_TRUE(Shown(view->btnPlay));
    // The hero under the cursor is the second player's until the cursor moves.
    EXPECT_EQ(hub->listIDCharacterPlayer, (std::vector<int>{1, 1}));
    LobbyScrollViewCell* first = view->scrollView->cells[0];
    // Both players hold hero 1 at this moment, so its card shows the shared picture instead of
    // either player's own.
    EXPECT_EQ(first->choosePicture, hub->dataResource.sprBoth);
    Tap(view->btnNextCharacter);
    Settle();
    EXPECT_EQ(hub->listIDCharacterPlayer, (std::vector<int>{1, 2}));
    // Player 1's card keeps its marker while the cursor is elsewhere.
    EXPECT_TRUE(Shown(first->objChoose));
    EXPECT_EQ(first->choosePicture, hub->dataResource.spr1p);
    EXPECT_EQ(view->scrollView->cells[1]->choosePicture, hub->dataResource.spr2p);
    Tap(view->btnPlay);
    EXPECT_EQ(hub->type_mode, kFriends);
    EXPECT_NE(layers->GetLayer(UICanvasKey::VESUS_PANEL), nullptr);
}

// The coins are added in the callback, before the lobby is shown, because the promotion belongs to
// the first lobby of the run. Hero 2 at 600 stays out of reach with 550.
TEST_F(LobbyTest, FirstLobbyPromotesAnAffordableHeroAndPointsAtItsPrice) {
    // With 550 coins only hero 3 (500 coins) is within reach.
    OpenLobby([](UserProfileController& p) { p.UpdateCoin(550); });
    // The promoted hero takes player 1's slot although it is not owned, which is why PLAY has to
    // be hidden further down.
    EXPECT_EQ(hub->listIDCharacterPlayer[0], 3);
    EXPECT_TRUE(lobby->isFocusCharacter);
    Tap(view->btnGoToVsComputer);
    Settle();
    EXPECT_EQ(lobby->currentIndexCharacter, 2);
    ASSERT_TRUE(Shown(view->pointerAnim));
    EXPECT_EQ(view->pointerAnim->parent(),
              view->listButtonBuyCharacter[size_t(WayToGetCharacter::COIN)]);
    EXPECT_FALSE(Shown(view->btnPlay)) << "an unowned promoted hero cannot be played";
    // The second lobby of the run promotes nothing.
    ReopenLobby();
    EXPECT_FALSE(lobby->isFocusCharacter);
}

}  // namespace
}  // namespace parabola
