#include "game/weapons/weapon_public.h"

#include "game/weapons/weapon_controller.h"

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
    // The birds mode's plain weapon flies by the same rules as the duel's.
    if (auto* existing = gameObject()->GetComponent<WeaponController>()) return existing;
    return gameObject()->AddComponent<WeaponController>();
}

}  // namespace parabola
