/*
 * Runs one pooled bird from spawn to return. Init and OnRespawn reset what the previous life left
 * behind, UpdateState moves it each frame, and both ways out, leaving the view or the end of the
 * death wait, meet in OnDestroyBird. The isDie flag ties these together: once set, movement stops
 * and further weapon hits are ignored until the next respawn.
 */
#include "game/birds/bird_unit.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "game/birds/birds_spawn_manager.h"
#include "game/duel/duel_feedback.h"
#include "game/foundation/daily_quest_ids.h"
#include "game/hub/data_manager.h"
#include "game/profile/user_profile_controller.h"

namespace parabola {

void BirdUnit::Init(BirdsSpawnManager* spawner, engine::Vec2 position) {
    birdSpawnManager = spawner;
    isDie = false;
    posStart = position;
    tempPosition_x = position.x;
    tempPosition_y = position.y;
    // The bob band is centred on the start height: starting at 6 with distanceY 1, the bird swings
    // between 5.5 and 6.5.
    posMaxY = position.y + distanceY * 0.5f;
    posMinY = position.y - distanceY * 0.5f;
    isUp = true;
    transform().SetPosition(position);
    if (auto* rb = gameObject()->GetComponent<engine::Rigidbody2D>()) rb->SyncFromObject();
}

void BirdUnit::OnRespawn(bool facingRight, float zone) {
    isDie = false;
    isFacingRight = facingRight;
    dieZone = zone;
    // Undoes what OnCollisionWeapon did to a pooled bird; without this a reused one could not be
    // hit and would show its death burst in flight.
    if (boxCol) boxCol->SetEnabled(true);
    if (objFx) objFx->SetActive(false);
    // The drawing faces right; a left-flying bird is its mirror.
    transform().localScale.x = facingRight ? 1.0f : -1.0f;
    Play(flyAnim, true);
}

void BirdUnit::Play(const std::string& clip, bool loop) {
    anim.name = clip;
    anim.loop = loop;
    anim.startedAt = time().time;
}

void BirdUnit::UpdateState(float dt, float globalSpeed) {
    if (isDie) return;
    // Only the horizontal speed takes the multiplier: at 1.6 a bird of speedFly 2 covers 3.2 units
    // per second, while its bob keeps its own pace.
    tempPosition_x += speedFly * dt * globalSpeed * (isFacingRight ? 1.0f : -1.0f);
    if (isUp) {
        tempPosition_y += speedFlyUp * dt;
        if (tempPosition_y > posMaxY) isUp = false;
    } else {
        tempPosition_y -= speedFlyUp * dt;
        if (tempPosition_y < posMinY) isUp = true;
    }
    transform().SetPosition({tempPosition_x, tempPosition_y});
    if ((isFacingRight && tempPosition_x >= dieZone) ||
        (!isFacingRight && tempPosition_x <= dieZone))
        OnDestroyBird();
}

engine::Vec2 BirdUnit::FlightVelocity() const {
    const float speed = speedFly * BirdsSpawnManager::globalSpeed;
    return {isFacingRight ? speed : -speed, isUp ? speedFlyUp : -speedFlyUp};
}

void BirdUnit::OnCollisionWeapon() {
    if (isDie) return;
    if (boxCol) boxCol->SetEnabled(false);
    // Set before the reward is paid, so a second contact during the death wait returns at the top
    // and pays nothing.
    isDie = true;
    if (birdSpawnManager) birdSpawnManager->GetReward(type);
    Play(dieAnim, false);
    if (objFx) objFx->SetActive(true);
    StartSequence(DieAfter());
    CurrentDuelFeedback().PlaySound(audioRandom().Range(0, 2) == 0 ? "BirdDie1" : "BirdDie2");
    if (DataManager::instance && DataManager::instance->userProfile)
        DataManager::instance->userProfile->AddQuantityDaiyQuest(
            static_cast<int>(DailyQuestTypeId::AMOUNT_KILL_BIRD), 1);
}

engine::Sequence BirdUnit::DieAfter() {
    co_await engine::Wait{kTimeDie};
    OnDestroyBird();
}

// Also marks a bird that simply flew out as dead, so a late weapon contact cannot pay for it.
void BirdUnit::OnDestroyBird() {
    isDie = true;
    if (!gameObject()->activeSelf()) return;  // already back in its pool
    if (birdSpawnManager) birdSpawnManager->RemoveBird(this);
    if (DataManager::instance && DataManager::instance->poolManger)
        DataManager::instance->poolManger->StoreBird(id, gameObject());
    gameObject()->SetActive(false);
}

}  // namespace parabola
