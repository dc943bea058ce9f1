// What a projectile needs of a duelist and of the match it stands in: who it is, where it shoots
// from, what a hit does to it, and the arena bounds, camera hand-over and scene root around it.
// The duel's PlayerController implements it, so weapons never reach into the duel.
#pragma once

#include <string_view>
#include <vector>

#include "engine/math/vec2.h"
#include "game/foundation/body_parts.h"

namespace engine {
class Object;
}

namespace parabola {

class WeaponController;
struct WeaponShopData;

class WeaponDuelist {
  public:
    virtual ~WeaponDuelist() = default;

    virtual int IdDuelist() const = 0;                // ID_PLAYER
    virtual int IdWeaponHeld() const = 0;             // IdWeapon
    virtual engine::Object* DuelistRoot() const = 0;  // its bone-follow points are children
    // The shot bone's position, or a point above the feet without one.
    virtual engine::Vec2 ShotOrigin() const = 0;
    // The aim probe's start: the shot point when there is one, else ShotOrigin.
    virtual engine::Vec2 ProbeOrigin() const = 0;

    // A projectile struck it: takes the damage and, when rememberWeapon, remembers the
    // projectile as the one that last struck it.
    virtual void TakeHit(WeaponController& weapon, float damage, const WeaponShopData* data,
                         int typeHit, bool rememberWeapon = true) = 0;
    // A small share of a field's damage: taken without the being-hit sound.
    virtual void TakeSilentHit(float damage, const WeaponShopData* data, int typeHit) = 0;
    // Its next fall leaves it where it stands (a field held it): isNoMoveRagdoll.
    virtual void HoldStillWhenFalling() = 0;
    virtual void ShowBoneBlood(int indexBoneBlood) = 0;
    // The body object of a part's collider, or nullptr.
    virtual engine::Object* BodyPartObject(TypeHit part) const = 0;
    // The blood effects it carries, or nullptr without the look's data.
    virtual const std::vector<engine::Object*>* FxBlood() const = 0;

    // The duelist it duels against, or nullptr outside a two-duelist match.
    virtual WeaponDuelist* Competitor() const = 0;
    // Its computer shot of this turn is meant to hit (isShotTargetAi).
    virtual bool IsShotTargetAi() const = 0;
    // It fires by itself (the computer, the autopilot): its projectiles start their skills
    // through the activation windows rather than a tap.
    virtual bool PlaysSkillsByItself() const = 0;
    // A weapon's sound by name, through the match's sound service.
    virtual void PlayWeaponSound(std::string_view clip) = 0;

    // The match around it. Bounds: false when no arena is built.
    virtual bool ArenaCameraBounds(engine::Vec2& min, engine::Vec2& max) const = 0;
    // Hands the camera to the other duelist after this one's shot.
    virtual void HandCameraToOpponent() = 0;
    // Makes the match camera follow a projectile of this duelist's shot (a child projectile).
    virtual void CameraFollowWeapon(WeaponController& /*weapon*/) {}
    // The object a spent projectile goes back under, or nullptr.
    virtual engine::Object* SceneRoot() const = 0;
};

}  // namespace parabola
