/*
 * Hands out projectiles, probes and birds, taking an idle object from the matching pool and
 * building one from a template when the pool has no live one. The init hook runs on a newly built
 * object and is skipped on reuse, so whatever it sets has to last for the object's whole life.
 * KeepWeaponChildrenReady fills a pool ahead of time; otherwise objects come back through the
 * Store methods.
 */
#include "game/hub/object_pool_manager.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/foundation/data_config.h"
#include "game/profile/data_resource.h"
#include "game/profile/data_shop_controller.h"

namespace parabola {

std::string ObjectPoolManager::KeyAt(const std::vector<std::string>* list, int index,
                                     const char* what) const {
    if (!list || index < 0 || index >= static_cast<int>(list->size()) ||
        (*list)[static_cast<size_t>(index)].empty()) {
        engine::Log::Error(std::string("no ") + what + " template at index " +
                           std::to_string(index));
        return {};
    }
    return (*list)[static_cast<size_t>(index)];
}

engine::Object* ObjectPoolManager::Make(const std::string& key) const {
    // An empty key is KeyAt's failure result, already logged there.
    if (key.empty()) return nullptr;
    engine::Engine& eng = engine::Engine::Current();
    return eng.templates.Instantiate(key, eng.scenes().active());
}

void ObjectPoolManager::ParentUnderSceneRoot(engine::Object* obj) const {
    engine::Object* root = sceneRoot_.Get();
    if (root && obj->parent() != root) obj->SetParent(root, false);
}

namespace {
// Room in each pool for the projectiles one match keeps of a kind (made at the first shot).
constexpr size_t kPooledOfAKind = 8;
}  // namespace

engine::Object* ObjectPoolManager::SpawnWeapon(int id) {
    Pool& pool = dicPoolWeapon[id];
    pool.Reserve(kPooledOfAKind);
    engine::Object* weapon = pool.New();
    if (!weapon) {
        // The record is looked up by id but the template by index: weapon 101 has index 1.
        int index = DataConfig::mapIdWeapon[id];
        const WeaponShopData* data = dataShop ? dataShop->GetWeapon(id) : nullptr;
        if (index < 0 || !data) {
            engine::Log::Error("SpawnWeapon: no weapon record for id " + std::to_string(id));
            return nullptr;
        }
        weapon = Make(
            KeyAt(dataResource ? &dataResource->listTemplateWeapon : nullptr, index, "weapon"));
        if (!weapon) return nullptr;
        // An unset hook is skipped, and the weapon is then handed out uninitialised.
        if (hooks.initWeapon) hooks.initWeapon(*weapon, *data, index, id);
        weapon->SetActive(false);
    } else {
        // Still inactive: it shows itself when it is fired.
        weapon->transform.localRotation = 0.0f;
        weapon->transform.localScale = {1.0f, 1.0f};
    }
    ParentUnderSceneRoot(weapon);
    return weapon;
}

engine::Object* ObjectPoolManager::SpawnWeaponChild(int id, const WeaponShopData& data) {
    Pool& pool = dicPoolWeaponChild[id];
    engine::Object* child = pool.New();
    if (!child) {
        child = Make(
            KeyAt(dataResource ? &dataResource->listTemplateWeaponChild : nullptr, id, "child"));
        if (!child) return nullptr;
        if (hooks.initWeaponChild) hooks.initWeaponChild(*child, data, id);
    } else {
        child->SetActive(true);
    }
    ParentUnderSceneRoot(child);
    return child;
}

void ObjectPoolManager::KeepWeaponChildrenReady(int id, const WeaponShopData& data, int count) {
    Pool& pool = dicPoolWeaponChild[id];
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size.
    pool.Reserve(std::max(kPooledOfAKind, size_t(std::max(count, 0))));
    constexpr int kMostReady = 8;
    engine::Object* made[kMostReady];
    int n = 0;
    // Entries whose object died with an earlier scene don't count as ready. With count 5 and 2
    // live, 3 are made; with count 12 and none live, one call stops at 8.
    for (int missing = count - pool.LiveCount(); missing > 0 && n < kMostReady; --missing) {
        engine::Object* child = Make(
            KeyAt(dataResource ? &dataResource->listTemplateWeaponChild : nullptr, id, "child"));
        if (!child) break;
        if (hooks.initWeaponChild) hooks.initWeaponChild(*child, data, id);
        ParentUnderSceneRoot(child);
        child->SetActive(false);
        // Held back so they can be stored in reverse: A, B, C go in as C, B, A and New() then
        // returns A first. Children made before a failed Make are still stored.
        made[n++] = child;
    }
    // The pool hands out the last stored first.
    while (n > 0)
        pool.Store(made[--n]);
}

engine::Object* ObjectPoolManager::SpawnWeaponTestEngle() {
    engine::Object* probe = weaponTestEnglePool.New();
    if (!probe) {
        probe = Make(weaponTestEngleKey);
        if (!probe) return nullptr;
        if (hooks.initWeaponTestEngle) hooks.initWeaponTestEngle(*probe);
    }
    return probe;
}

engine::Object* ObjectPoolManager::SpawnBird(int id) {
    Pool& pool = dicPoolBirds[id];
    engine::Object* bird = pool.New();
    if (!bird) {
        // A bird's id is itself the list index, with no map in between.
        bird = Make(KeyAt(dataResource ? &dataResource->listTemplateBird : nullptr, id, "bird"));
        if (!bird) return nullptr;
        if (hooks.initBird) hooks.initBird(*bird, id);
    }
    bird->SetActive(true);
    return bird;
}

}  // namespace parabola
