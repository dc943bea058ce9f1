// The try-a-hero offer: its rule, the all-owned case, and a finished video starting the duel.
#include <gtest/gtest.h>

#include "game/lobby/try_hero_controller.h"
#include "game/profile/data_shop_controller.h"
#include "tests/game/lobby/lobby_fixture.h"

namespace parabola {
namespace {

using testing::LobbyTest;

// Checks when the try-a-hero offer appears and what it leads to. The rule is asked when a lobby
// opens: after a match it raises this stored counter and offers on even values, while before a
// match or with all heroes owned it refuses and leaves the counter alone. Tests therefore store 1
// to make the next request the offer's turn.
constexpr const char* kCounter = "KEY_TIME_CHECK_TRY_HERO";

TEST_F(LobbyTest, TryHeroIsNeverOfferedBeforeAMatch) {
    OpenLobby();  // the day's first lobby offers the daily reward
    ReopenLobby();
    EXPECT_EQ(lobby->offeredPopup(), UICanvasKey::NONE);
    EXPECT_FALSE(TryHeroController::isAllowShowTry());
    // Asked twice because offers come every second time; without the match condition one of the
    // two calls would succeed.
    EXPECT_FALSE(TryHeroController::isAllowShowTry());
    EXPECT_FALSE(store.HasKey(kCounter));
}

TEST_F(LobbyTest, AfterAMatchEverySecondLobbyOffersAHero) {
    OpenLobby();
    hub->isPlayedInGame = true;
    std::vector<UICanvasKey> offered;
    for (int i = 0; i < 4; ++i) {
        ReopenLobby();
        offered.push_back(lobby->offeredPopup());
        // An open offer is closed and given a frame, so the next round starts without it. The
        // counter runs 1, 2, 3, 4 and the offer comes at 2 and 4.
        if (auto* offer = layers->GetLayer<TryHeroController>()) offer->CloseOffer();
        Frame();
    }
    EXPECT_EQ(offered, (std::vector<UICanvasKey>{UICanvasKey::NONE, UICanvasKey::TRY_NEW_HERO,
                                                 UICanvasKey::NONE, UICanvasKey::TRY_NEW_HERO}));
    EXPECT_EQ(store.GetInt(kCounter), 4);
}

TEST_F(LobbyTest, WithEveryHeroOwnedTheOfferIsRefusedAndClosesItself) {
    OpenLobby();
    for (const CharacterShopData& hero : hub->dataShop->listDataPlayerShop)
        profile->AddNewCharacter(hero.id);
    hub->isPlayedInGame = true;
    store.SetInt(kCounter, 1);  // the offer's turn
    EXPECT_FALSE(TryHeroController::isAllowShowTry());
    // A refusal for lack of heroes does not use up the turn.
    EXPECT_EQ(store.GetInt(kCounter), 1);
    // Reached all the same (an old path), it draws nothing and closes.
    auto* offer = dynamic_cast<TryHeroController*>(layers->ShowLayer(UICanvasKey::TRY_NEW_HERO));
    ASSERT_NE(offer, nullptr);
    // 0 means that no hero was picked.
    EXPECT_EQ(offer->idRandom, 0);
    Frame();
    Frame();
    EXPECT_EQ(layers->GetLayer(UICanvasKey::TRY_NEW_HERO), nullptr);
}

TEST_F(LobbyTest, AFinishedVideoStartsATrialDuelWithTheOfferedHero) {
    OpenLobby();
    hub->isPlayedInGame = true;
    store.SetInt(kCounter, 1);
    ReopenLobby();
    ASSERT_EQ(lobby->offeredPopup(), UICanvasKey::TRY_NEW_HERO);
    auto* offer = layers->GetLayer<TryHeroController>();
    ASSERT_NE(offer, nullptr);
    // Read from the offer, since the test does not fix which unowned hero is picked.
    const int tried = offer->idRandom;
    EXPECT_FALSE(profile->IsHaveThisCharacter(tried));
    EXPECT_EQ(hub->listIDCharacterPlayer[1], tried);
    Tap(offer->tryHeroViews[0]->btnWatchVideo);
    Frame();
    EXPECT_EQ(hub->type_mode, static_cast<int>(TYPE_MODE::TRY_HEROES));
    // The hero moves from slot 1, where the offer put it, to player 1's slot once the video ends.
    EXPECT_EQ(hub->listIDCharacterPlayer[0], tried);
    EXPECT_FALSE(profile->IsHaveThisCharacter(tried)) << "tried, not given";
    ASSERT_NE(layers->GetLayer(UICanvasKey::VESUS_PANEL), nullptr);
    StepSeconds(3.1f);
    // A trial keeps its own mode but runs in the scene of the offline duel.
    EXPECT_EQ(ActiveScene(), std::string(kSceneAIOffline));
}

}  // namespace
}  // namespace parabola
