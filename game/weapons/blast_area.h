// The blast area of a weapon that hurts after it has stopped: a trigger box on the weapon's own
// body, closed while it flies. Opening it stops the weapon where it is (kinematic, so the area
// still sees duelists standing on static or kinematic bodies), turns the solid collider off and
// the trigger on, and after the hero's check delay hands over to the landing report when nobody
// was hurt. A duelist overlapping the area is hurt once per shot, however many of its body-part
// colliders lie inside, and the shot reports SendHitPlayer. Overlaps come from the physics
// world's own trigger computation; the owning weapon forwards its OnTriggerEnter2D here.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/sequence.h"
#include "engine/math/vec2.h"

namespace engine {
class Collider;
}

namespace parabola {

class WeaponController;
class WeaponDuelist;

class BlastArea {
  public:
    engine::Collider* boxTrigger = nullptr;
    bool isCollisionPlayerWhenActiveTrigger = false;  // a duelist was hurt through it this shot

    // The weapon it belongs to and its trigger box (made disabled by the template).
    void Bind(WeaponController& weapon, engine::Collider* trigger);
    bool IsOpen() const;

    // Closes the area and forgets this shot's catch (at launch and on the return to the pool).
    void Close();
    // Stops the weapon, opens the area and starts the check: after `checkDelay` seconds, when
    // nobody was hurt, `whenNobody` runs (the weapon's IEEndColliderFlatform when empty).
    void Open(float checkDelay, std::function<void()> whenNobody = {});

    // How far the area reaches from the weapon's centre (0 without a trigger box).
    float Radius() const;
    // Whether the area, opened with its centre at `centre` and then carried along `sweep`,
    // would overlap one of `duelist`'s colliders where they stand now. The computer asks it
    // before it starts a skill that opens the area somewhere else than where the weapon is.
    bool WouldCatch(engine::Vec2 centre, const WeaponDuelist& duelist,
                    engine::Vec2 sweep = {}) const;

    // The duelist an overlap of the area may hurt: a "Player" collider of a duelist other than
    // the shooter, while the area may still deal damage and the shot has not ended. Taking it
    // marks the catch: the area deals no damage again this shot.
    WeaponDuelist* Catch(const engine::Collider& self, const engine::Collider& other);
    // The shared rule: a caught duelist takes `damage` on the shot's current body part, the shot
    // reports SendHitPlayer, the camera goes to the opponent and the hide timer starts.
    // False when the overlap was not one the area may hurt.
    bool TriggerEnter(const engine::Collider& self, const engine::Collider& other, float damage);

  private:
    engine::Sequence CheckAfter(float seconds, std::function<void()> whenNobody);

    WeaponController* weapon_ = nullptr;
    // What WouldCatch found, kept with its room: the computer asks every frame while it aims.
    mutable std::vector<engine::Collider*> found_;
};

}  // namespace parabola
