#include "game/weapons/ray_blast_publics.h"

#include "engine/core/object.h"
#include "game/weapons/bird_ray_weapons.h"

namespace parabola {
namespace {

// The duel's controller, or its birds-hunt variant when the weapon is made for a hunt.
template <class Duel, class Birds>
WeaponController* Attach(engine::Object& o) {
    return AttachForMode<Duel, Birds>(o, IsBirdsMode());
}

}  // namespace

WeaponController* SongokuWeaponPublic::AttachController() {
    return Attach<SongokuWeaponController, SongokuWeaponBirdController>(*gameObject());
}
WeaponController* FriezaWeaponPublic::AttachController() {
    return Attach<FriezaWaponController, FriezaWeaponBirdController>(*gameObject());
}

}  // namespace parabola
