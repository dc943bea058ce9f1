// How each hero's weapon deals damage: what a direct hit costs (damage1, or damage2 once a skill
// changed the weapon), whether a head hit takes the weapon's head factor, and what its blast
// area, detonation or field costs. Every value comes from the weapon's catalogue record; child
// projectiles use their parent's record. Area damage never takes the head factor.
#pragma once

#include "game/foundation/body_parts.h"

namespace parabola {

class WeaponController;
struct WeaponShopData;

enum class AreaDamage {
    None,
    Damage1,             // a landing blast
    Damage1ThenDamage2,  // damage1, or damage2 once the skill ran (boost, dive, skill blast)
    Damage2,             // a detonation
    Damage2InTicks,      // a field: damage2 shared out over areaTicks equal ticks
};

struct DamageRule {
    bool directDamage2AfterSkill = false;  // a direct hit after the skill costs damage2
    bool headMultiplier = true;            // a direct head hit takes rateDamgeHead
    AreaDamage area = AreaDamage::None;
    int areaTicks = 1;
};

// The rule of a weapon id (IdWeapon 100..120); an unknown id gets the plain rule.
DamageRule DamageRuleOf(int idWeapon);

// A direct hit on `part`.
float DirectHitDamage(const DamageRule& rule, const WeaponShopData* data, TypeHit part,
                      bool skillUsed = false);
// One hit of the area (one tick of a field); 0 for a weapon without an area.
float AreaHitDamage(const DamageRule& rule, const WeaponShopData* data, bool skillUsed = false);

// The weapon id a projectile flies as, or -1 (a child or a probe).
int WeaponIdOf(const WeaponController& weapon);

}  // namespace parabola
