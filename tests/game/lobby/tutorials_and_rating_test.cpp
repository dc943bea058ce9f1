// The first-time duel from a new player's first lobby, the rating prompt's rule, and the stars
// followed by a finger that lifts on them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/achivement_ids.h"
#include "game/lobby/main_menu_tutorial_manager.h"
#include "game/lobby/rate_controller.h"
#include "game/lobby/rate_link_setting.h"
#include "tests/game/lobby/lobby_fixture.h"

namespace parabola {
namespace {

using testing::LobbyTest;

// Covers two things that happen once per player, the first-time duel and the rating prompt, and
// then the prompt's stars and link. The first two are decided while a lobby opens and remembered
// in the store, so the tests reopen the lobby to show that they do not return. The star tests
// drive the prompt with press, move and release, and catch the address it would open.
TEST_F(LobbyTest, ANewPlayersFirstLobbyOpensTheFirstDuelAndTheSecondDoesNot) {
    // Has to be set before OpenLobby, because the duel is opened by the first lobby itself.
    newPlayer = true;
    OpenLobby();
    EXPECT_EQ(lobby->offeredPopup(), UICanvasKey::VESUS_PANEL);
    EXPECT_TRUE(layers->IsLayerExisted(UICanvasKey::VESUS_PANEL));
    EXPECT_EQ(hub->type_mode, static_cast<int>(TYPE_MODE::AI_OFFLINE));
    EXPECT_EQ(hub->listIDCharacterPlayer, (std::vector<int>{1, 16}));
    EXPECT_EQ(store.GetInt(pref_key::kFirstTimeTutorial), 0);
    EXPECT_EQ(store.GetInt(pref_key::kTutoProgress), 1);

    // Back from that duel: the lobby behaves as for anyone else.
    hub->listIDCharacterPlayer = {2, 5};
    ReopenLobby();
    EXPECT_FALSE(MainMenuTutorialManager::IsFirstTimeTutorial());
    EXPECT_NE(lobby->offeredPopup(), UICanvasKey::VESUS_PANEL);
    EXPECT_FALSE(layers->IsLayerExisted(UICanvasKey::VESUS_PANEL));
    // Had the first duel been set up again, these would be back to 1 and 16.
    EXPECT_EQ(hub->listIDCharacterPlayer, (std::vector<int>{2, 5}));
    EXPECT_EQ(store.GetInt(pref_key::kTutoProgress), 1);
}

TEST_F(LobbyTest, ThePlayerPastTheFirstDuelIsNeverSentIntoIt) {
    OpenLobby();
    EXPECT_NE(lobby->offeredPopup(), UICanvasKey::VESUS_PANEL);
    // The progress key must not even be created for a player who skips this duel.
    EXPECT_FALSE(store.HasKey(pref_key::kTutoProgress));
}

TEST_F(LobbyTest, TheRatingPromptNeedsAWinThisRunAndThreeWinsAndComesOnce) {
    OpenLobby();
    struct Case {
        bool played, won;
        int wins;
        bool allowed;
    };
    // Order matters: the call that is allowed also records that the prompt was shown, so it must
    // come last or the later cases would be refused for that reason.
    const Case cases[] = {
        {false, false, 5, false},  // nothing played since start-up
        {true, false, 5, false},   // the last match was lost
        {true, true, 2, false},    // too few wins
        {true, true, 3, true},     // the third win
    };
    int wins = 0;
    for (const Case& c : cases) {
        hub->isPlayedInGame = c.played;
        hub->isPlayerMineWin = c.won;
        // Wins can only be added, so the difference from the previous case is passed: 5, 0, -3 and
        // 1 give totals of 5, 5, 2 and 3.
        profile->AddQuantityAchivement(static_cast<int>(IdAchivement::WIN), c.wins - wins);
        wins = c.wins;
        EXPECT_EQ(RateController::IsAllowShowRate(), c.allowed)
            << c.played << c.won << " wins " << c.wins;
    }
    EXPECT_TRUE(store.HasKey(pref_key::kCheckShowedRate));
    // Offered once: never again, whatever was answered.
    EXPECT_FALSE(RateController::IsAllowShowRate());
    ReopenLobby();
    EXPECT_NE(lobby->offeredPopup(), UICanvasKey::RATE_PANEL);
}

TEST_F(LobbyTest, TheLobbyOffersTheRatingPromptAfterTheThirdWin) {
    OpenLobby([](UserProfileController& p) {
        p.AddQuantityAchivement(static_cast<int>(IdAchivement::WIN), 3);
    });
    // Both flags are set after the first lobby, so the prompt can only come from the reopened one.
    hub->isPlayedInGame = true;
    hub->isPlayerMineWin = true;
    // Asking raises the counter from 0 to 1, an odd turn, which leaves the show free for the
    // rating prompt.
    store.SetInt("KEY_TIME_CHECK_TRY_HERO", 0);  // try-a-hero refuses this time
    ReopenLobby();
    EXPECT_EQ(lobby->offeredPopup(), UICanvasKey::RATE_PANEL);
    EXPECT_NE(layers->GetLayer<RateController>(), nullptr);
}

// Opens the prompt over a lobby and records addresses in opened instead of passing them to the
// system.
class RatePromptTest : public LobbyTest {
  protected:
    void SetUp() override {
        OpenLobby();
        RateController::urlOpener = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        ASSERT_NE(layers->ShowLayer(UICanvasKey::RATE_PANEL), nullptr);
        Frame();
        rate = layers->GetLayer<RateController>();
        ASSERT_NE(rate, nullptr);
    }
    // The opener is static and its lambda captures this fixture, so it must be cleared before the
    // fixture is destroyed.
    void TearDown() override { RateController::urlOpener = nullptr; }

    engine::Vec2 StarCentre(int i) {
        engine::UiEventSystem::Raycast({});
        const RateView& v = rate->listRateView.Shown(true);
        return v.listStarElement[size_t(i)]
            ->gameObject()
            ->GetComponent<engine::RectTransform>()
            ->screenRect()
            .center();
    }
    // Presses on one star, slides over the others and lifts the finger on the last.
    void Slide(const std::vector<int>& stars) {
        // The list needs at least one star. Each event gets its own frame, so the prompt sees
        // press, moves and release one after another. A failed assertion here leaves only this
        // helper, not the calling test.
        engine.input.Press(StarCentre(stars.front()));
        Frame();
        for (size_t i = 1; i < stars.size(); ++i) {
            engine.input.Move(StarCentre(stars[i]));
            Frame();
            ASSERT_FALSE(Shown(rate->listRateView.Shown(true).btnYes)) << "while sliding";
        }
        engine.input.Release(StarCentre(stars.back()));
        Frame();
    }
    // A star is lit when its colour equals sprStarOn, which holds a colour here.
    int LitStars() const {
        int lit = 0;
        for (engine::Image* star : rate->listRateView.Shown(true).listStar)
            lit += star->color == rate->listRateView.Shown(true).sprStarOn ? 1 : 0;
        return lit;
    }

    RateController* rate = nullptr;
    std::vector<std::string> opened;
};

TEST_F(RatePromptTest, LiftingTheFingerOnTheStarsBringsBackTheConfirmButton) {
    // Runs up to the fifth star and back to index 2, so stars lit on the way must go out again and
    // three remain.
    Slide({0, 1, 2, 3, 4, 3, 2});
    EXPECT_FALSE(rate->isChoosing);
    EXPECT_EQ(rate->saveLastIndex, 2);
    EXPECT_EQ(LitStars(), 3);
    // The button must return in both views, not just the one on screen.
    rate->listRateView.ForBoth(
        [](RateView& v) { EXPECT_TRUE(v.btnYes->gameObject()->activeSelf()); });
    Tap(rate->listRateView.Shown(true).btnYes);
    EXPECT_TRUE(opened.empty());  // three stars open nothing
    EXPECT_FALSE(layers->IsCurrentLayer(UICanvasKey::RATE_PANEL));
}

TEST_F(RatePromptTest, FiveStarsOpenTheStorePageAndConfirmingUntouchedOpensNothing) {
    Slide({0, 2, 4});
    EXPECT_EQ(LitStars(), 5);
    Tap(rate->listRateView.Shown(true).btnYes);
    EXPECT_EQ(opened, (std::vector<std::string>{std::string(kDefaultRateLink)}));

    opened.clear();
    // Shown again after a five-star answer: the earlier choice must not carry over, so confirming
    // without a touch opens nothing.
    ASSERT_NE(layers->ShowLayer(UICanvasKey::RATE_PANEL), nullptr);
    Frame();
    Tap(rate->listRateView.Shown(true).btnYes);
    EXPECT_TRUE(opened.empty());
}

TEST(RateLink, OnlyAnHttpsAddressIsTaken) {
    EXPECT_FALSE(SetRateLink("http://parabola-game.org/rate"));
    EXPECT_FALSE(SetRateLink("javascript:alert(1)"));
    // A refused address leaves the current link in place.
    EXPECT_EQ(RateLink(), kDefaultRateLink);
    EXPECT_TRUE(SetRateLink("https://store.parabola-game.org/app"));
    EXPECT_EQ(RateLink(), "https://store.parabola-game.org/app");
    // The link outlives this test, so the default is put back for tests that compare against it.
    EXPECT_TRUE(SetRateLink(kDefaultRateLink));
}

}  // namespace
}  // namespace parabola
