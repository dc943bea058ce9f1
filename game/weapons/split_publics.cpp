/*
 * Gives each split hero's record, and each child projectile's record, the controller that belongs
 * to it, placed on the same object as the record.
 */
#include "game/weapons/split_publics.h"

#include "engine/core/object.h"
#include "game/weapons/split_weapons.h"
#include "game/weapons/weapon_child_controllers.h"

namespace parabola {
namespace {

// The object is searched before anything is added, so a repeated call returns the controller
// already there, with its state, instead of stacking a second one. The result comes back as the
// base type, which lets callers handle every hero and child alike.
template <class Controller>
WeaponController* Attach(engine::Object& o) {
    if (auto* existing = o.GetComponent<Controller>()) return existing;
    return o.AddComponent<Controller>();
}

}  // namespace

WeaponController* WolfWeaponPublic::AttachController() {
    return Attach<WolfWeaponController>(*gameObject());
}
WeaponController* FlashWeaponPublic::AttachController() {
    return Attach<FlashWeaponController>(*gameObject());
}
WeaponController* TfWeaponPublic::AttachController() {
    return Attach<TfWeaponController>(*gameObject());
}
WeaponController* CellWeaponPublic::AttachController() {
    return Attach<CellWeaponController>(*gameObject());
}
WeaponController* WolftWeaponChildPublic::AttachController() {
    return Attach<WolfWeaponChildController>(*gameObject());
}
WeaponController* TfWeaponChildPublic::AttachController() {
    return Attach<TfChildWeaponController>(*gameObject());
}
WeaponController* CellWeaponChildPublic::AttachController() {
    return Attach<CellChildWeaponController>(*gameObject());
}
WeaponController* FlashWeaponChildPublic::AttachController() {
    return Attach<FlashChildWeaponController>(*gameObject());
}

}  // namespace parabola
