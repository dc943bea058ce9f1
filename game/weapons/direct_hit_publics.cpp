/*
 * Gives each hero's settings record the controller that flies its weapon. Every override names two
 * controller types, the duel one first and the birds-hunt one second, and the shared helper picks
 * between them by the game mode. The caller receives a plain WeaponController pointer either way.
 */
#include "game/weapons/direct_hit_publics.h"

#include "engine/core/object.h"
#include "game/weapons/bird_weapons.h"

namespace parabola {
namespace {

// The duel's controller, or its birds-hunt variant when the weapon is made for a hunt.
template <class Duel, class Birds>
WeaponController* Attach(engine::Object& o) {
    // The mode is read at each attach, so a controller already attached is not changed here if the
    // mode switches later.
    return AttachForMode<Duel, Birds>(o, IsBirdsMode());
}

}  // namespace

WeaponController* ArcherWeaponPublic::AttachController() {
    // gameObject() is dereferenced unchecked, so the record must already sit on an object. Nothing
    // here would catch a swapped pair of types.
    return Attach<ArcherWeaponController, ArcherWeaponBridController>(*gameObject());
}
WeaponController* PantheonWeaponPublic::AttachController() {
    return Attach<PantheonWeaponController, PantheonWeaponBirdController>(*gameObject());
}
WeaponController* VegetaWeaponPublic::AttachController() {
    return Attach<VegetaWeaponController, VegetaWeaponBirdController>(*gameObject());
}
WeaponController* DeadpoolWeaponPublic::AttachController() {
    return Attach<DeadpoolWeaponController, DeadpoolWeaponBirdController>(*gameObject());
}
WeaponController* GrootWeaponPublic::AttachController() {
    return Attach<GrootWeaponController, GrootWeaponBirdController>(*gameObject());
}
WeaponController* CaptainWeaponPublic::AttachController() {
    return Attach<CaptainWeaponController, CaptainWeaponBridController>(*gameObject());
}
WeaponController* AquamanWeaponPublic::AttachController() {
    return Attach<AquamanWeaponController, AquamanWeaponBirdController>(*gameObject());
}
WeaponController* BlackPanterWeaponPublic::AttachController() {
    return Attach<BlackPantherWeaponController, BlackPantherWeaponBirdController>(*gameObject());
}

}  // namespace parabola
