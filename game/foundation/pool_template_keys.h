// The template keys the pools instantiate from. Weapon and bird content registers its builders
// under these keys in the engine's TemplateRegistry.
#pragma once

#include <string>

namespace parabola {

// A hero projectile, by weapon id: "weapon/101".
inline std::string WeaponTemplateKey(int idWeapon) {
    return "weapon/" + std::to_string(idWeapon);
}
// A split-off child projectile, by IndexWeaponChild: "weapon_child/0".
inline std::string WeaponChildTemplateKey(int indexWeaponChild) {
    return "weapon_child/" + std::to_string(indexWeaponChild);
}
// The online AI's angle probe.
inline const std::string kWeaponTestEngleTemplateKey = "weapon_test_engle";
// A bird, by bird id: "bird/2".
inline std::string BirdTemplateKey(int idBird) {
    return "bird/" + std::to_string(idBird);
}

}  // namespace parabola
