// The match's achievement pop-up as the duel scene makes it: bonuses paid when earned, bubbles
// one after another, tiers paying once, nothing lost when the scene ends with bubbles queued.
#include "game/progression/ui_popup_achivement.h"

#include <gtest/gtest.h>

#include "game/effects/score_bubble.h"
#include "game/foundation/achivement_ids.h"
#include "game/foundation/scene_names.h"
#include "game/profile/data_shop_controller.h"
#include "tests/game/match_ui/result_fixture.h"

namespace parabola::testing {
namespace {

using A = IdAchivement;

// Achievements are raised through the hub, as the game raises them, and checked from two sides:
// the coins in the profile and the bubbles alive in the active scene. Payment happens inside the
// call that earns, while bubbles need stepped time, so the tests compare coins at once and count
// bubbles only after StepSeconds. Expected sums come from the shop's own bonus figures and hold if
// those are retuned.
class PopUpTest : public ResultTest {
  protected:
    // Scans the active scene afresh on each call, so no pointer is kept across a scene load.
    // Destroyed objects may still be listed and are skipped; with none left the result is null.
    UIPopUpAchivement* PopUp() {
        UIPopUpAchivement* found = nullptr;
        for (auto& o : engine.scenes().active().objects())
            if (!o->IsDestroyed())
                if (auto* p = o->GetComponent<UIPopUpAchivement>()) found = p;
        return found;
    }
    int Bubbles() {
        int n = 0;
        for (auto& o : engine.scenes().active().objects())
            if (!o->IsDestroyed() && o->GetComponent<ScoreBubble>()) ++n;
        return n;
    }
    int Bonus(A a) { return hub()->dataShop->GetAchivement(static_cast<int>(a))->coinBonus; }
    void Earn(A a) { hub()->YouGetNewAchivement(static_cast<int>(a)); }
};

TEST_F(PopUpTest, BonusesArePaidWhenEarnedAndBubblesFollowOneAnother) {
    Start(TYPE_MODE::AI_OFFLINE);
    ASSERT_NE(PopUp(), nullptr) << "the duel scene makes the pop-up";
    const int coins = profile().GetCoin();
    Earn(A::HEAD_SHOT);
    Earn(A::BULLSEYES);
    EXPECT_EQ(profile().GetCoin(), coins + Bonus(A::HEAD_SHOT) + Bonus(A::BULLSEYES));
    EXPECT_EQ(hub()->totalCoinGainInGame(), Bonus(A::HEAD_SHOT) + Bonus(A::BULLSEYES));
    EXPECT_EQ(Bubbles(), 0);
    StepSeconds(0.55f);
    EXPECT_EQ(Bubbles(), 1);
    // Now at 2.65 s: the bubbles are due at 0.5 s and 3.0 s, so this falls in the gap. The next
    // steps reach 3.1 s and 5.3 s, inside and after the second bubble.
    StepSeconds(2.1f);  // the first one has gone, the second waits its half second
    EXPECT_EQ(Bubbles(), 0);
    StepSeconds(0.45f);
    EXPECT_EQ(Bubbles(), 1) << "the second bubble, 2.5 s after the first";
    StepSeconds(2.2f);
    EXPECT_EQ(Bubbles(), 0);
    EXPECT_TRUE(PopUp()->listQueue.empty());
}

TEST_F(PopUpTest, AnEndingSceneDropsQueuedBubblesButNoCoins) {
    Start(TYPE_MODE::AI_OFFLINE);
    const int coins = profile().GetCoin();
    Earn(A::HEAD_SHOT);
    Earn(A::HEAD_SHOT);
    Earn(A::TRY_HARD);
    StepSeconds(0.6f);
    // All three are still listed although the first bubble is due at half a second: an entry stays
    // queued while its bubble shows.
    ASSERT_EQ(PopUp()->listQueue.size(), 3u);
    const int paid = 2 * Bonus(A::HEAD_SHOT) + Bonus(A::TRY_HARD);
    Load(kSceneLobby);
    Step(2);
    EXPECT_EQ(profile().GetCoin(), coins + paid);
    EXPECT_EQ(Count(A::HEAD_SHOT), 2);
    // A later start of the profile reads the same.
    auto* again = Make("ProfileAgain")->AddComponent<UserProfileController>();
    // This controller is created after the payments, so it finds the same sum only if they were
    // saved to the preference store.
    again->Init(ProfileLinks{});
    EXPECT_EQ(again->GetCoin(), coins + paid);
}

TEST_F(PopUpTest, ATierPaysOnceAndWinsKeepPaying) {
    Start(TYPE_MODE::AI_OFFLINE);
    ASSERT_NE(EndAndOpen(0), nullptr);
    EXPECT_EQ(Count(A::IM_A_PRO_1), 1) << "the first win's tier";
    // Taken after the first result, so the tier's one-time bonus stays out of the difference
    // below.
    const int afterFirst = profile().GetCoin();
    Start(TYPE_MODE::AI_OFFLINE);
    ASSERT_NE(EndAndOpen(0), nullptr);
    EXPECT_EQ(Count(A::WIN), 2);
    EXPECT_EQ(Count(A::IM_A_PRO_1), 1);
    EXPECT_EQ(profile().GetCoin() - afterFirst, Bonus(A::WIN) + Bonus(A::COMPETITOR))
        << "the second win pays WIN and COMPETITOR, not the tier again";
    // The hub's total covers the latest match only, while the profile's counts run on across both.
    EXPECT_EQ(hub()->totalCoinGainInGame(), Bonus(A::WIN) + Bonus(A::COMPETITOR));
}

}  // namespace
}  // namespace parabola::testing
