/*
 * Gives each mid-air settings record its hero's controller, found or added on the record's own
 * object. Beerus's record inherits Joker's parts but overrides this step to get its own controller
 * type.
 */
#include "game/weapons/mid_air_publics.h"

#include "engine/core/object.h"
#include "game/weapons/mid_air_weapons.h"

namespace parabola {
namespace {

template <class Controller>
WeaponController* Attach(engine::Object& o) {
    // Attaching again returns the controller already present.
    if (auto* existing = o.GetComponent<Controller>()) return existing;
    return o.AddComponent<Controller>();
}

}  // namespace

WeaponController* JokerWeaponPublic::AttachController() {
    return Attach<JokerWeaponController>(*gameObject());
}
WeaponController* BeerusWeaponPublic::AttachController() {
    return Attach<BeerusWeaponController>(*gameObject());
}
WeaponController* ThorWeaponPublic::AttachController() {
    return Attach<ThorWeaponController>(*gameObject());
}

}  // namespace parabola
