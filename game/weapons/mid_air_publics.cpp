#include "game/weapons/mid_air_publics.h"

#include "engine/core/object.h"
#include "game/weapons/bird_area_weapons.h"

namespace parabola {
namespace {

// The duel's controller, or its birds-hunt variant when the weapon is made for a hunt.
template <class Duel, class Birds>
WeaponController* Attach(engine::Object& o) {
    return AttachForMode<Duel, Birds>(o, IsBirdsMode());
}

}  // namespace

WeaponController* JokerWeaponPublic::AttachController() {
    return Attach<JokerWeaponController, JokerWeaponBirdController>(*gameObject());
}
WeaponController* BeerusWeaponPublic::AttachController() {
    return Attach<BeerusWeaponController, BeerusWeaponBirdController>(*gameObject());
}
WeaponController* ThorWeaponPublic::AttachController() {
    return Attach<ThorWeaponController, ThorWeaponBirdController>(*gameObject());
}

}  // namespace parabola
