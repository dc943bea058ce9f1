/*
 * Turns a weapon id into a damage rule and a rule into numbers. DamageRuleOf picks the rule, then
 * DirectHitDamage or AreaHitDamage applies it to the weapon's record, so the differences between
 * heroes sit in one switch. Nothing here changes state between calls.
 */
#include "game/weapons/weapon_damage.h"

#include "game/foundation/hero_ids.h"
#include "game/profile/weapon_shop_data.h"
#include "game/weapons/weapon_controller.h"
#include "game/weapons/weapon_public.h"

namespace parabola {
namespace {

const WeaponShopData& Record(const WeaponShopData* data) {
    // With no record the struct's default values are used; the object is static so the returned
    // reference stays valid.
    static const WeaponShopData kDefaults;
    return data ? *data : kDefaults;
}

}  // namespace

DamageRule DamageRuleOf(int idWeapon) {
    using W = IdWeapon;
    DamageRule r;
    switch (static_cast<W>(idWeapon)) {
        case W::BATMAN:
        case W::HARLYQUEEN:
            r.area = AreaDamage::Damage1;
            break;
        case W::IRONMAN:
            r.directDamage2AfterSkill = true;
            r.area = AreaDamage::Damage1ThenDamage2;
            break;
        case W::VENOM:
            r.area = AreaDamage::Damage1ThenDamage2;
            break;
        case W::JOKER:
        case W::BEERUS:
            r.area = AreaDamage::Damage2;
            break;
        case W::THOR:
            r.area = AreaDamage::Damage2InTicks;
            r.areaTicks = 20;
            break;
        case W::SONGOKU:
        case W::FRIEZA:
            r.headMultiplier = false;
            r.area = AreaDamage::Damage1ThenDamage2;
            break;
        case W::CELL:
            r.headMultiplier = false;
            break;
        // An id of -1, as WeaponIdOf gives for a weapon without settings, ends up here too:
        // damage1, head factor on, no area.
        default:  // the direct-hit heroes and the split weapons but Cell
            break;
    }
    return r;
}

float DirectHitDamage(const DamageRule& rule, const WeaponShopData* data, TypeHit part,
                      bool skillUsed) {
    const WeaponShopData& d = Record(data);
    float damage = skillUsed && rule.directDamage2AfterSkill ? d.damage2 : d.damage1;
    // With damage1 at 30 and rateDamgeHead at 2, a head hit costs 60.
    if (rule.headMultiplier && part == TypeHit::HEAD) damage *= d.rateDamgeHead;
    return damage;
}

float AreaHitDamage(const DamageRule& rule, const WeaponShopData* data, bool skillUsed) {
    const WeaponShopData& d = Record(data);
    switch (rule.area) {
        case AreaDamage::None:
            return 0.0f;
        case AreaDamage::Damage1:
            return d.damage1;
        case AreaDamage::Damage1ThenDamage2:
            return skillUsed ? d.damage2 : d.damage1;
        case AreaDamage::Damage2:
            return d.damage2;
        case AreaDamage::Damage2InTicks:
            // With damage2 at 40 and 20 ticks, one tick costs 2; a tick count of zero or less is
            // taken as 1 to avoid dividing by zero.
            return d.damage2 / float(rule.areaTicks > 0 ? rule.areaTicks : 1);
    }
    return 0.0f;
}

int WeaponIdOf(const WeaponController& weapon) {
    return weapon.weaponPublic ? weapon.weaponPublic->idWeapon : -1;
}

}  // namespace parabola
