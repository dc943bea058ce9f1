// One bird of the hunt: it flies across the view at its speed times the spawner's global
// multiplier with a vertical bob, leaves (paying nothing) beyond its die zone, and when a
// weapon touches it dies once: its reward is paid, it hangs for 0.5 s in its death and goes
// back to its pool.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/math/vec2.h"
#include "game/weapons/bird_target.h"

namespace engine {
class Collider;
}

namespace parabola {

class BirdsSpawnManager;

enum class BirdRewardType { NORMAL = 0, COIN = 1, CLOCK = 2 };

// The clip a bird plays and since when (game time); its drawing reads this.
struct BirdAnim {
    std::string name;
    double startedAt = 0.0;
    bool loop = true;
};

class BirdUnit : public engine::Component, public BirdTarget {
  public:
    static constexpr float kTimeDie = 0.5f;

    int id = 0;  // pool key: the template's index in the resource catalogue's bird list
    BirdAnim anim;
    std::string flyAnim = "fly";
    std::string dieAnim = "die";
    float speedFly = 2.0f;    // world units per second, before the global multiplier
    float speedFlyUp = 1.0f;  // bob speed, world units per second
    float distanceY = 1.0f;   // height of the bob band
    BirdRewardType type = BirdRewardType::NORMAL;
    engine::Collider* boxCol = nullptr;
    engine::Object* objFx = nullptr;  // shown when it dies
    bool isDie = false;
    bool isFacingRight = true;
    BirdsSpawnManager* birdSpawnManager = nullptr;
    float tempPosition_x = 0.0f;
    float tempPosition_y = 0.0f;
    float dieZone = 0.0f;
    engine::Vec2 posStart{};
    float posMaxY = 0.0f;
    float posMinY = 0.0f;
    bool isUp = true;

    void Init(BirdsSpawnManager* spawner, engine::Vec2 position);
    void OnRespawn(bool facingRight, float zone);
    // One frame of flight (nothing while dead); `dt` is the frame's game time.
    void UpdateState(float dt, float globalSpeed);
    void OnCollisionWeapon() override;
    engine::Vec2 FlightVelocity() const override;
    // Marks it dead, takes it off the spawner's list and puts it back in its pool.
    void OnDestroyBird();

  private:
    engine::Sequence DieAfter();
    void Play(const std::string& clip, bool loop);
};

}  // namespace parabola
