/*
 * Copies a weapon's catalogue record into its component, attaches a controller and hands it a
 * pointer to that copy, so the pointer stays good while the component lives.
 */
#include "game/weapons/weapon_public.h"

#include "game/weapons/bird_weapons.h"

namespace parabola {

void WeaponPublic::Init(const WeaponShopData& weaponData, int index, int id) {
    idWeapon = id;
    data = weaponData;
    indexSave = index;
    mTrans = gameObject();
    weaponController = AttachController();
    weaponController->Init(this, &data, indexSave);
}

WeaponController* WeaponPublic::AttachController() {
    return AttachForMode<WeaponController, WeaponBirdController>(*gameObject(), IsBirdsMode());
}

}  // namespace parabola
