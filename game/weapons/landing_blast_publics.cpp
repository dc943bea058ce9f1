/*
 * Gives each landing-blast settings record its hero's controller, found or added on the record's
 * own object. The overrides differ only in the controller type they hand to one shared template.
 */
#include "game/weapons/landing_blast_publics.h"

#include "engine/core/object.h"
#include "game/weapons/landing_blast_weapons.h"

namespace parabola {
namespace {

template <class Controller>
WeaponController* Attach(engine::Object& o) {
    // Reusing a controller already there makes a repeated attach return it instead of adding a
    // second.
    if (auto* existing = o.GetComponent<Controller>()) return existing;
    return o.AddComponent<Controller>();
}

}  // namespace

WeaponController* BatManWeaponPublic::AttachController() {
    return Attach<BatManWeaponController>(*gameObject());
}
WeaponController* HarlyQueenWeaponPublic::AttachController() {
    return Attach<HarlyQueenWeaponController>(*gameObject());
}
WeaponController* IronManWeaponPublic::AttachController() {
    return Attach<IronManWeaponController>(*gameObject());
}
WeaponController* VenomWeaponPublic::AttachController() {
    return Attach<VenomWeaponController>(*gameObject());
}

}  // namespace parabola
