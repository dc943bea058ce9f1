/*
 * Chooses the controller that flies each landing-blast hero's weapon. Every override names a duel
 * type and a birds-hunt type and passes them, with its own game object, to one shared helper.
 */
#include "game/weapons/landing_blast_publics.h"

#include "engine/core/object.h"
#include "game/weapons/bird_area_weapons.h"

namespace parabola {
namespace {

// The duel's controller, or its birds-hunt variant when the weapon is made for a hunt.
template <class Duel, class Birds>
WeaponController* Attach(engine::Object& o) {
    // The mode is asked for on each call, so a weapon gets the controller of the mode in force
    // when it is attached.
    return AttachForMode<Duel, Birds>(o, IsBirdsMode());
}

}  // namespace

WeaponController* BatManWeaponPublic::AttachController() {
    return Attach<BatManWeaponController, BatManWeaponBridController>(*gameObject());
}
WeaponController* HarlyQueenWeaponPublic::AttachController() {
    return Attach<HarlyQueenWeaponController, HarlyQueenWeaponBirdController>(*gameObject());
}
WeaponController* IronManWeaponPublic::AttachController() {
    return Attach<IronManWeaponController, IronManWeaponBridController>(*gameObject());
}
WeaponController* VenomWeaponPublic::AttachController() {
    return Attach<VenomWeaponController, VenomWeaponBirdController>(*gameObject());
}

}  // namespace parabola
