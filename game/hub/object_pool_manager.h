// The pools of projectiles, probes and birds. Lives on the data hub, so it outlives every match
// scene; the objects it makes live in the match scene and die with it, and their stale entries
// count as absent when taken. New objects come from the engine's templates, by the keys of the
// resource catalogue; the weapon and bird code sets the hooks that initialise what a template
// made.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/foundation/object_pooling.h"

namespace parabola {

class DataShopController;
class DataResource;
struct WeaponShopData;

// Called once on each object a template made, before it is handed out.
struct PoolInitHooks {
    // The projectile's WeaponPublic.Init(listWeaponShopData[index], index, id).
    std::function<void(engine::Object& weapon, const WeaponShopData& data, int index, int id)>
        initWeapon;
    // The child's WeaponPublic.Init(data, indexChild, -1).
    std::function<void(engine::Object& child, const WeaponShopData& data, int indexChild)>
        initWeaponChild;
    // The probe's WeaponController.Init with no settings, no data and index 0.
    std::function<void(engine::Object& probe)> initWeaponTestEngle;
    // Sets the BirdUnit's id.
    std::function<void(engine::Object& bird, int id)> initBird;
};

class ObjectPoolManager : public engine::Component {
  public:
    using Pool = ObjectPooling<engine::Object>;

    bool isInit = false;
    std::map<int, Pool> dicPoolWeapon;       // by IdWeapon
    Pool weaponTestEnglePool;                // the online AI's probes
    std::map<int, Pool> dicPoolWeaponChild;  // by IndexWeaponChild
    std::map<int, Pool> dicPoolBirds;        // by bird id

    PoolInitHooks hooks;
    // The weapon records new projectiles are initialised with (the hub's shop data).
    const DataShopController* dataShop = nullptr;
    // The template keys of weapons, child projectiles and birds (the hub's resource catalogue).
    const DataResource* dataResource = nullptr;
    // The template key of the probe (the hub's weaponTestEngle).
    std::string weaponTestEngleKey;

    void Init() { isInit = true; }

    // The match scene's root (SceneGameManager's object): projectiles are parented under it.
    // Without one they stay at the root of the active scene.
    void SetSceneRoot(engine::Object* root) { sceneRoot_ = root; }
    engine::Object* sceneRoot() const { return sceneRoot_.Get(); }

    // A projectile of weapon `id`, inactive, under the scene root; nullptr for an id without a
    // weapon record or template (logged).
    engine::Object* SpawnWeapon(int id);
    // A child projectile of IndexWeaponChild `id`, active, under the scene root.
    engine::Object* SpawnWeaponChild(int id, const WeaponShopData& data);
    // Makes idle children of `id` (inactive, under the scene root) until `count` wait in the
    // pool, so that a burst in flight takes them without making any. They are handed out in
    // the order they were made.
    void KeepWeaponChildrenReady(int id, const WeaponShopData& data, int count);
    // A probe, neither parented nor activated (the AI does both).
    engine::Object* SpawnWeaponTestEngle();
    // A bird of `id`, active.
    engine::Object* SpawnBird(int id);

    // What the pooled objects call when they are put away.
    void StoreWeapon(int idWeapon, engine::Object* weapon) {
        dicPoolWeapon[idWeapon].Store(weapon);
    }
    void StoreWeaponChild(int indexChild, engine::Object* child) {
        dicPoolWeaponChild[indexChild].Store(child);
    }
    void StoreWeaponTestEngle(engine::Object* probe) { weaponTestEnglePool.Store(probe); }
    void StoreBird(int idBird, engine::Object* bird) { dicPoolBirds[idBird].Store(bird); }

  private:
    engine::Object* Make(const std::string& key) const;
    // The key at `index` of a resource list; "" (logged) when there is none.
    std::string KeyAt(const std::vector<std::string>* list, int index, const char* what) const;
    void ParentUnderSceneRoot(engine::Object* obj) const;

    engine::Ref<engine::Object> sceneRoot_;
};

}  // namespace parabola
