// The settings record of one pooled projectile: which weapon it is, its catalogue record and the
// controller it attached. Made once per weapon object, when the pool builds it from a template.
#pragma once

#include "engine/core/component.h"
#include "game/profile/weapon_shop_data.h"

namespace parabola {

class WeaponController;

class WeaponPublic : public engine::Component {
  public:
    int idWeapon = -1;  // IdWeapon, -1 for a child projectile
    engine::Object* mTrans = nullptr;
    WeaponController* weaponController = nullptr;
    float rangerAbleAttackMaxX = 2.0f;
    float rangerAbleAttackMixX = 1.0f;
    float ableAttackMinY = 0.0f;
    float ableAttackMaxY = 0.0f;
    float rangerBonusMissMinX = 2.0f;
    float rangerBonusMissMaxX = 6.0f;
    int indexSave = -1;
    WeaponShopData data;

    // Stores the record and attaches the controller this weapon flies with.
    virtual void Init(const WeaponShopData& weaponData, int index, int id);

  protected:
    // The controller for this record; heroes with their own rules attach theirs.
    virtual WeaponController* AttachController();
};

}  // namespace parabola
