// The birds-hunt controllers of every hero, and of the plain weapon. A hero's controller is its
// duel controller under one of the birds patterns (bird_weapon.h); the heroes with a birds rule
// of their own are in the pattern headers.
#pragma once

#include "game/weapons/bird_area_weapons.h"
#include "game/weapons/bird_ray_weapons.h"
#include "game/weapons/bird_split_weapons.h"
#include "game/weapons/bird_weapon.h"
#include "game/weapons/direct_hit_skill_weapons.h"
#include "game/weapons/direct_hit_weapons.h"

namespace parabola {

// A weapon whose record is the plain WeaponPublic.
class WeaponBirdController : public PlainBirdWeapon<WeaponController> {};

class ArcherWeaponBridController : public PlainBirdWeapon<ArcherWeaponController> {};
class PantheonWeaponBirdController : public PlainBirdWeapon<PantheonWeaponController> {};
class VegetaWeaponBirdController : public PlainBirdWeapon<VegetaWeaponController> {};
class DeadpoolWeaponBirdController : public PlainBirdWeapon<DeadpoolWeaponController> {};
class GrootWeaponBirdController : public PlainBirdWeapon<GrootWeaponController> {};
// Reverse and lift still answer a tap.
class CaptainWeaponBridController : public PlainBirdWeapon<CaptainWeaponController> {};
// The dash still answers a tap. Played by itself, the fang dashes at a bird ahead of it once
// it has come down into the bird's height, within the dash's reach.
class BlackPantherWeaponBirdController : public PlainBirdWeapon<BlackPantherWeaponController> {
  protected:
    bool SkillFaces(const BirdSighting&, engine::Vec2 toBird) const override {
        return toBird.x * Heading().x > 0.0f;
    }
    void SightBird(const BirdSighting& bird) override {
        PlainBirdWeapon::SightBird(bird);
        posYMin = bird.body.min.y;
        posYActiveSKill = bird.body.max.y;
    }
};

// No skill in the hunt: the trident flies as a plain projectile and ignores taps.
class AquamanWeaponBirdController : public PlainBirdWeapon<AquamanWeaponController> {
  public:
    void Tick() override { WeaponController::Tick(); }

  protected:
    bool TapStartsSkill() const override { return false; }
};

}  // namespace parabola
