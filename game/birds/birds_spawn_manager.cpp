/*
 * Drives the hunt's difficulty and its payouts. Init measures the height band and resets the
 * timers and the shared speed; UpdateState then moves the living birds, starts a wave on each
 * interval and releases its birds one at a time. A spawned bird joins listBirdLiving and removes
 * itself through RemoveBird, while a killed one first calls GetReward, which pays the profile and
 * tells listeners through the event bus.
 */
#include "game/birds/birds_spawn_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/renderer2d.h"
#include "game/duel/scene_game_manager.h"
#include "game/foundation/achivement_ids.h"
#include "game/foundation/event_manager_ingame.h"
#include "game/foundation/screen_size.h"
#include "game/hub/data_manager.h"
#include "game/profile/user_profile_controller.h"

namespace parabola {

// Static, so its value outlasts a spawner; Init has to put it back to 1 or a new hunt would start
// at the last one's pace.
float BirdsSpawnManager::globalSpeed = 1.0f;

namespace {
constexpr int kCoinsNormal = 5;
constexpr int kCoinsCoinBird = 15;
constexpr int kSecondsNormal = 1;
constexpr int kSecondsClock = 8;
}  // namespace

engine::Vec2 BirdsSpawnManager::ViewCentre() const {
    return mainCamera ? mainCamera->camera.position : engine::Vec2{};
}

float BirdsSpawnManager::HalfWidth() const {
    // The screen's shape rather than the camera's viewport, which is only set when a frame is
    // drawn (a headless run draws few).
    const float size = mainCamera ? mainCamera->camera.size : 5.0f;
    // Camera size is half the view's height, so multiplying by the screen's ratio gives half its
    // width: size 6.5 at 16:9 is about 11.6.
    return size * ScreenRatio(CurrentScreenSize());
}

BirdsSpawnManager::Band BirdsSpawnManager::FlightBand(float bob) const {
    Band band{minHeightBirdFly, maxHeightBirdFly};
    const SceneGameManager* root = SceneGameManager::instance;
    if (!mainCamera || !root || root->hudTopShare <= 0.0f) return band;
    // Where the HUD's top row ends, in the world: the view's top less its share of the height.
    const engine::Camera& view = mainCamera->camera;
    // The factor 2 is there because the view is twice its size high. With the centre at 4.2, size
    // 6.5 and a share of 0.1, the HUD ends at 4.2 + 6.5 * 0.8 = 9.4.
    const float hudBottom = view.position.y + view.size * (1.0f - 2.0f * root->hudTopShare);
    // A bird starts at its height and bobs up half its band, its wings above its middle.
    const float ceiling = hudBottom - kBirdReach - bob * 0.5f;
    if (ceiling >= band.high) return band;
    // Lower the band as a whole, down to half its floor at most (still well over the hero).
    const float floor = 0.5f * minHeightBirdFly;
    // The low edge drops by as much as the high one, so the band keeps its height until the floor
    // stops it. A band of 6.42 to 10.165 under a ceiling of 8.3 moves down 1.865, to 4.555 to 8.3.
    band.low = std::max(floor, band.low - (band.high - ceiling));
    // A ceiling below the low edge would turn the band upside down; here it shrinks to the single
    // height band.low instead.
    band.high = std::max(band.low, ceiling);
    return band;
}

void BirdsSpawnManager::Init() {
    if (!mainCamera && !engine::CameraComponent::All().empty())
        mainCamera = engine::CameraComponent::All().front();
    const float top =
        skyTop > 0.0f ? skyTop : ViewCentre().y + (mainCamera ? mainCamera->camera.size : 5.0f);
    // Both shares are taken from world height 0, not from the bottom of the view: a top of 10.7
    // gives about 6.42 to 10.165.
    maxHeightBirdFly = 0.95f * top;
    minHeightBirdFly = 0.6f * top;
    globalSpeed = 1.0f;
    // Starts full, so the first special bird and the first speed-up come one whole interval into
    // the hunt, while ordinary birds start earlier.
    counterTimeEachWave = IntervalTimeEachWave;
    amountBirdRemain = random().Range(minBirdPerWave, maxBirdPerWave);
    isInit = true;
}

void BirdsSpawnManager::UpdateState() {
    const float dt = time().deltaTime;
    // A bird that leaves or finishes dying takes itself off the list: walk a snapshot.
    const std::vector<BirdUnit*> birds = listBirdLiving;
    for (BirdUnit* bird : birds)
        bird->UpdateState(dt, globalSpeed);

    counterTimeEachWave -= dt;
    if (counterTimeEachWave <= 0.0f) {
        counterTimeEachWave = IntervalTimeEachWave;
        // Replaces what is left of the old wave rather than adding to it. With the defaults a wave
        // is 5 to 7 birds at gaps of up to a second, which fits into the ten-second interval.
        amountBirdRemain = random().Range(minBirdPerWave, maxBirdPerWave);
        DoSpawnABird(true);
        // The test comes before the addition, so the speed can end just above the limit: steps of
        // 0.3 from 1 reach about 4.3, then 4.6, and stop there.
        if (globalSpeed <= 4.5f) globalSpeed += speedBonusEachWave;
    }
    if (isInit && amountBirdRemain > 0) {
        countForSpawnBird -= dt;
        if (countForSpawnBird <= 0.0f) {
            countForSpawnBird = random().Range(0.5f, 1.0f);
            DoSpawnABird(false);
            --amountBirdRemain;
        }
    }
}

BirdUnit* BirdsSpawnManager::DoSpawnABird(bool isSpecial) {
    const bool facingRight = random().Range(0, 2) == 0;
    const int id = isSpecial ? random().Range(3, 5) : random().Range(0, 3);
    DataManager* hub = DataManager::instance;
    engine::Object* o = hub && hub->poolManger ? hub->poolManger->SpawnBird(id) : nullptr;
    BirdUnit* bird = o ? o->GetComponent<BirdUnit>() : nullptr;
    // A failed spawn is logged and skipped; UpdateState still takes it off the wave's count, so a
    // missing template cannot stall the wave.
    if (!bird) {
        engine::Log::Error("no bird of kind " + std::to_string(id));
        return nullptr;
    }
    if (gameObject() && o->parent() != gameObject()) o->SetParent(gameObject(), false);
    // Two units beyond each edge, so birds appear and vanish out of sight. The side a bird does
    // not start from becomes its die zone.
    const float left = ViewCentre().x - HalfWidth() - 2.0f;
    const float right = ViewCentre().x + HalfWidth() + 2.0f;
    const Band band = FlightBand(bird->distanceY);
    const float y = random().Range(band.low, band.high);
    bird->Init(this, {facingRight ? left : right, y});
    bird->OnRespawn(facingRight, facingRight ? right : left);
    listBirdLiving.push_back(bird);
    return bird;
}

void BirdsSpawnManager::RemoveBird(BirdUnit* bird) {
    listBirdLiving.erase(std::remove(listBirdLiving.begin(), listBirdLiving.end(), bird),
                         listBirdLiving.end());
}

void BirdsSpawnManager::GetReward(BirdRewardType type) {
    DataManager* hub = DataManager::instance;
    UserProfileController* profile = hub ? hub->userProfile : nullptr;
    EventManagerIngame* bus = EventManagerIngame::instance;
    switch (type) {
        case BirdRewardType::NORMAL:
            if (profile) profile->UpdateCoin(kCoinsNormal);
            if (bus) bus->SendUpdateTimeBird.Raise(kSecondsNormal);
            if (!hub) return;
            hub->totalCoinGainInGame(hub->totalCoinGainInGame() + kCoinsNormal);
            ++hub->BirdOrAppleInMatch;
            if (profile) profile->UpdateTotalBirdsKill(1);
            // The flag keeps the achievement to one report per spawner, although the count stays
            // at or above 15 for every later kill.
            if (hub->BirdOrAppleInMatch >= kKillsForTrickShot && !isGetAchivementTrickShot) {
                isGetAchivementTrickShot = true;
                hub->YouGetNewAchivement(static_cast<int>(IdAchivement::TRICK_SHOT));
            }
            // Raised after the increment, so listeners receive the total that includes this kill.
            if (bus) bus->SendQuantityBirdDie.Raise(hub->BirdOrAppleInMatch);
            return;
        case BirdRewardType::COIN:
            if (profile) profile->UpdateCoin(kCoinsCoinBird);
            return;
        case BirdRewardType::CLOCK:
            if (bus) bus->SendUpdateTimeBird.Raise(kSecondsClock);
            return;
    }
}

}  // namespace parabola
