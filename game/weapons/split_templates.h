// The template parts of the split heroes: the settings records of Wolf, Flash, TF and Cell
// with their spawn points, angle lists and effects, and the four child-projectile templates
// registered under the resource catalogue's child keys, with the pool hook that initialises
// what they make.
#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace parabola {

class ObjectPoolManager;

// Adds a split hero's record to its projectile object; false for any other weapon index.
bool AddSplitRecord(engine::Scene& scene, engine::Object* projectile, int weaponIndex);

// Registers what is missing of the child templates and installs the child hook.
void EnsureWeaponChildTemplates(ObjectPoolManager& pool);

}  // namespace parabola
