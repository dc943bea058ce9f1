// The hunt's birds: waves from the pools, every living bird moved each frame, the speed-up
// wave after wave and the reward of every bird a weapon kills. Created by the birds match
// controller with the scene; spawning runs only while the play state calls UpdateState.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/birds/bird_unit.h"

namespace engine {
class CameraComponent;
}

namespace parabola {

class BirdsSpawnManager : public engine::Component {
  public:
    // The speed multiplier all birds share; 1 at the start of a hunt.
    static float globalSpeed;
    static constexpr int kKillsForTrickShot = 15;
    // How far a bird's drawing reaches above its middle (wings up), world units.
    static constexpr float kBirdReach = 0.6f;

    std::vector<BirdUnit*> listBirdLiving;  // on screen, alive or dying
    int minBirdPerWave = 5;
    int maxBirdPerWave = 8;  // exclusive
    int amountBirdRemain = 0;
    float countForSpawnBird = 1.0f;
    float IntervalTimeEachWave = 10.0f;
    float counterTimeEachWave = 0.0f;
    float speedBonusEachWave = 0.3f;
    // The band the birds' heights are drawn from, measured from the sky's top at Init; each
    // spawn lowers it under the HUD's top row where that row reaches into it.
    float maxHeightBirdFly = 0.0f;
    float minHeightBirdFly = 0.0f;
    engine::CameraComponent* mainCamera = nullptr;
    // The top of the view the birds' band is measured from; 0 takes the camera's at Init.
    float skyTop = 0.0f;
    bool isGetAchivementTrickShot = false;
    bool isInit = false;

    void Init();
    void UpdateState();
    void GetReward(BirdRewardType type);
    void RemoveBird(BirdUnit* bird);
    // One bird from the pools: a normal one from templates 0-2, a special one from 3-4.
    BirdUnit* DoSpawnABird(bool isSpecial);

    struct Band {
        float low, high;
    };
    // The heights a bird that bobs `bob` high may start at now, clear of the HUD.
    Band FlightBand(float bob) const;

  private:
    // The view's half width and its centre (a 16:9 view at size 5 without a camera).
    float HalfWidth() const;
    engine::Vec2 ViewCentre() const;
};

}  // namespace parabola
