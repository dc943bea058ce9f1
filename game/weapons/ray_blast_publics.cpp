/*
 * Puts Songoku's or Frieza's controller on the settings record's own object and reuses one that is
 * already there, so attaching twice does not stack a second controller.
 */
#include "game/weapons/ray_blast_publics.h"

#include "engine/core/object.h"
#include "game/weapons/ray_blast_weapons.h"

namespace parabola {
namespace {

template <class Controller>
WeaponController* Attach(engine::Object& o) {
    if (auto* existing = o.GetComponent<Controller>()) return existing;
    return o.AddComponent<Controller>();
}

}  // namespace

WeaponController* SongokuWeaponPublic::AttachController() {
    return Attach<SongokuWeaponController>(*gameObject());
}
WeaponController* FriezaWeaponPublic::AttachController() {
    return Attach<FriezaWaponController>(*gameObject());
}

}  // namespace parabola
