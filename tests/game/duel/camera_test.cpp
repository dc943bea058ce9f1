// The match camera: the intro's fixed length, the follow bounds, widening with the drag and the
// projectile's speed, and orientation changes applied at once.
#include <gtest/gtest.h>

#include "engine/render/renderer2d.h"
#include "game/duel/camera_controller.h"
#include "game/foundation/event_manager.h"
#include "tests/game/weapons/weapon_fixture.h"

namespace parabola::testing {
namespace {

// These tests drive the match camera through its state changes and through events raised by hand,
// step game time, and then read its size, position and current state. Tests that need a quiet
// camera first step past the match's own intro, because its hand-over would otherwise change the
// state in the middle of a check. Changes expected at once are checked with no step in between, so
// a late update fails.
class CameraTest : public WeaponTest {
  protected:
    CameraController* Cam() { return Match()->cameraController; }
};

// The intro is started again by hand for a near and a far opponent, and its done event must fall
// between 2.98 s and 3.02 s for both, so distance may change the speed but not the length.
TEST_F(CameraTest, TheIntroTakesTwoPlusOneSecondsWhateverTheDistance) {
    StepSeconds(3.5f);  // the match's own intro is over
    for (float gap : {4.0f, 40.0f}) {
        Player(1)->transform().SetPosition(Player(0)->transform().position() +
                                           engine::Vec2{gap, 0.0f});
        int done = 0;
        EventManagerIngame::instance->SendIntroCameraDone.Add(this, 20, [&] { ++done; });
        Cam()->ChangeToIntro();
        StepSeconds(2.98f);
        EXPECT_EQ(done, 0) << gap;
        StepSeconds(0.04f);
        EXPECT_EQ(done, 1) << gap;
        // The handler holds a reference to this pass's counter, so it must be removed, with the
        // same owner and id, before the counter goes out of scope.
        EventManagerIngame::instance->SendIntroCameraDone.Remove(this, 20);
    }
}

TEST_F(CameraTest, FollowingAProjectileStaysInsideTheArenaBounds) {
    StepSeconds(3.5f);  // the match's own intro is over
    WeaponController* w = LaunchWeapon(*Player(0), 0.0f, 1.0f);
    ASSERT_NE(w, nullptr);
    Cam()->ChangeMoveToWeapon(w);
    // Without gravity or velocity the projectile stays where the test puts it, so the camera has a
    // fixed target while it settles.
    w->rig2d->body()->SetGravityScale(0.0f);
    w->rig2d->body()->SetVelocity({});
    w->boxCollider2d->SetEnabled(false);  // nothing to land on out there
    w->gameObject()->transform.SetPosition({Cam()->limitedMaxX + 10.0f, Cam()->limitedMaxY + 9.0f});
    w->rig2d->SyncFromObject();
    StepSeconds(2.0f);
    EXPECT_NEAR(Cam()->Position().x, Cam()->limitedMaxX, 0.01f);
    EXPECT_NEAR(Cam()->Position().y, Cam()->limitedMaxY, 0.01f);
    w->gameObject()->transform.SetPosition({Cam()->limitedMinX - 10.0f, Cam()->limitedMinY - 3.0f});
    w->rig2d->SyncFromObject();
    StepSeconds(2.0f);
    EXPECT_NEAR(Cam()->Position().x, Cam()->limitedMinX, 0.01f);
    EXPECT_NEAR(Cam()->Position().y, Cam()->limitedMinY, 0.01f);
}

TEST_F(CameraTest, ADragWidensOnlyOnceTheShrinkIsOver) {
    StepSeconds(3.5f);  // the match's own intro (and its zoom) is over
    Cam()->SetSize(5.5f);
    Cam()->ChangeMoveToPlayer(Player(0));
    Step();
    ASSERT_TRUE(Cam()->moveToPlayerState->isResetSizeCamera);
    const float during = Cam()->Size();
    // A full drag, 2.5 of 2.5, would ask for the widest view; the exact comparison shows it is
    // ignored while the shrink runs.
    EventManagerIngame::instance->SendRequestExtentCamera.Raise(2.5f, 2.5f);
    EXPECT_EQ(Cam()->Size(), during);
    StepSeconds(1.0f);
    EXPECT_FALSE(Cam()->moveToPlayerState->isResetSizeCamera);
    EXPECT_NEAR(Cam()->Size(), 4.0f, 1e-4f);
    // Half the full drag gives half the range from 4 to 6: 4 + 2 * 1.25 / 2.5 = 5. The next
    // request, 7 of 2.5, would pass 6 and is held there.
    EventManagerIngame::instance->SendRequestExtentCamera.Raise(1.25f, 2.5f);
    EXPECT_NEAR(Cam()->Size(), 5.0f, 1e-4f);
    EventManagerIngame::instance->SendRequestExtentCamera.Raise(7.0f, 2.5f);
    EXPECT_NEAR(Cam()->Size(), 6.0f, 1e-4f);
}

TEST_F(CameraTest, TurningTheScreenUpdatesTheBoundsOfTheCurrentState) {
    WeaponController* w = LaunchWeapon(*Player(0), 45.0f, 2.5f);
    Cam()->ChangeMoveToWeapon(w);
    EXPECT_EQ(Cam()->moveFollowWeaponState->sizeMin, 4.0f);
    DataManager::instance->eventManager->SendEventChangeSolutionScreen.Raise(0.56f, false);
    EXPECT_EQ(Cam()->moveFollowWeaponState->sizeMin, 6.0f);
    EXPECT_EQ(Cam()->moveFollowWeaponState->sizeMax, 8.0f);
    // The state is switched between the two events to show that the update reaches whichever state
    // is current.
    Cam()->ChangeMoveToPlayer(Player(1));
    DataManager::instance->eventManager->SendEventChangeSolutionScreen.Raise(1.77f, true);
    EXPECT_EQ(Cam()->moveToPlayerState->sizeMin, 4.0f);
    EXPECT_EQ(Cam()->moveToPlayerState->sizeMax, 6.0f);
}

TEST_F(CameraTest, TheShotHandsTheCameraToTheOtherDuelist) {
    WeaponController* w = LaunchWeapon(*Player(0), 30.0f, 1.0f);
    Cam()->ChangeMoveToWeapon(w);
    EXPECT_EQ(Cam()->currentState, Cam()->moveFollowWeaponState);
    Touch(w, Part(Player(1), TypeHit::BODY));
    EXPECT_EQ(Cam()->currentState, Cam()->moveToPlayerState);
    EXPECT_EQ(Cam()->playerController, Player(1));
}

}  // namespace
}  // namespace parabola::testing
