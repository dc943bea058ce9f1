/*
 * Chooses which controller a settings record puts on its own object. Each AttachController
 * override names a duel type and a birds-hunt type and hands the pair to the local Attach, which
 * passes it on to AttachForMode with the current mode. Child projectiles have records of their own
 * and take the same path as the weapons that throw them.
 */
#include "game/weapons/split_publics.h"

#include "engine/core/object.h"
#include "game/weapons/bird_split_weapons.h"

namespace parabola {
namespace {

// The duel's controller, or its birds-hunt variant when the weapon is made for a hunt.
template <class Duel, class Birds>
WeaponController* Attach(engine::Object& o) {
    // The mode is asked for at the moment of attaching and is not stored here, so it must be
    // settled before a record attaches its controller.
    return AttachForMode<Duel, Birds>(o, IsBirdsMode());
}

}  // namespace

WeaponController* WolfWeaponPublic::AttachController() {
    return Attach<WolfWeaponController, WolfWeaponBirdController>(*gameObject());
}
WeaponController* FlashWeaponPublic::AttachController() {
    return Attach<FlashWeaponController, FlashWeaponBirdController>(*gameObject());
}
WeaponController* TfWeaponPublic::AttachController() {
    return Attach<TfWeaponController, TfWeaponBirdController>(*gameObject());
}
WeaponController* CellWeaponPublic::AttachController() {
    return Attach<CellWeaponController, CellWeaponBirdController>(*gameObject());
}
WeaponController* WolftWeaponChildPublic::AttachController() {
    return Attach<WolfWeaponChildController, WolfWeaponChildBirdController>(*gameObject());
}
WeaponController* TfWeaponChildPublic::AttachController() {
    return Attach<TfChildWeaponController, TfWeaponChildBirdController>(*gameObject());
}
// One controller in both modes: the hunt's Cell never bursts.
WeaponController* CellWeaponChildPublic::AttachController() {
    return Attach<CellChildWeaponController, CellChildWeaponController>(*gameObject());
}
WeaponController* FlashWeaponChildPublic::AttachController() {
    return Attach<FlashChildWeaponController, FlashWeaponChildBirdController>(*gameObject());
}

}  // namespace parabola
