#include "game/weapons/direct_hit_publics.h"

#include "engine/core/object.h"
#include "game/weapons/direct_hit_skill_weapons.h"
#include "game/weapons/direct_hit_weapons.h"

namespace parabola {
namespace {

template <class Controller>
WeaponController* Attach(engine::Object& o) {
    if (auto* existing = o.GetComponent<Controller>()) return existing;
    return o.AddComponent<Controller>();
}

}  // namespace

WeaponController* ArcherWeaponPublic::AttachController() {
    return Attach<ArcherWeaponController>(*gameObject());
}
WeaponController* PantheonWeaponPublic::AttachController() {
    return Attach<PantheonWeaponController>(*gameObject());
}
WeaponController* VegetaWeaponPublic::AttachController() {
    return Attach<VegetaWeaponController>(*gameObject());
}
WeaponController* DeadpoolWeaponPublic::AttachController() {
    return Attach<DeadpoolWeaponController>(*gameObject());
}
WeaponController* GrootWeaponPublic::AttachController() {
    return Attach<GrootWeaponController>(*gameObject());
}
WeaponController* CaptainWeaponPublic::AttachController() {
    return Attach<CaptainWeaponController>(*gameObject());
}
WeaponController* AquamanWeaponPublic::AttachController() {
    return Attach<AquamanWeaponController>(*gameObject());
}
WeaponController* BlackPanterWeaponPublic::AttachController() {
    return Attach<BlackPantherWeaponController>(*gameObject());
}

}  // namespace parabola
