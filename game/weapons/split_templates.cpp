/*
 * Builds the objects of the split heroes: a parent projectile gets its record, effects and spawn
 * points, and whole child projectiles are made from templates. AddSplitRecord works on an object
 * that already exists, while EnsureWeaponChildTemplates registers factories that run BuildChild
 * when a child is asked for. The hook it installs then initialises such an object and tells its
 * controller which pool owns it. The controllers read the lists filled here by index, so their
 * order matters as much as their values.
 */
#include "game/weapons/split_templates.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/projectile.h"
#include "game/foundation/hero_ids.h"
#include "game/hub/object_pool_manager.h"
#include "game/profile/data_resource.h"
#include "game/weapons/projectile_renderers.h"
#include "game/weapons/split_publics.h"
#include "game/weapons/weapon_animator.h"
#include "game/weapons/weapon_controller.h"

namespace parabola {
namespace {

using engine::Vec2;

// Child projectiles never touch one another (they start side by side, Cell's at one point).
constexpr int16_t kChildGroup = -7;
// A Cell child: the burst's 15000 over one fixed step leaves at about 12 units per second.
constexpr float kCellChildMass = 15000.0f / (60.0f * 12.0f);

// All effects share sorting layer 6 with the child drawings, so the order separates them: -1 for
// trails, 2 and 3 for blasts. With shown false the object exists but stays inactive until
// something switches it on.
engine::Object* Effect(engine::Scene& scene, engine::Object* root, const char* name,
                       WeaponEffect kind, int weaponIndex, int order, bool shown) {
    engine::Object* o = scene.CreateObject(name, root);
    auto* r = o->AddComponent<EffectRenderer>();
    r->kind = kind;
    r->weaponIndex = weaponIndex;
    r->sortingLayer = 6;
    r->orderInLayer = order;
    o->SetActive(shown);
    return o;
}

// A bare marker without a renderer. Its position is local to the projectile, so the world position
// read at the burst has moved along with the flight.
engine::Object* Point(engine::Scene& scene, engine::Object* root, const char* name, Vec2 at) {
    engine::Object* o = scene.CreateObject(name, root);
    o->transform.localPosition = at;
    return o;
}

// The weapon index whose drawing a child kind borrows.
int ParentIndexOf(IndexWeaponChild kind) {
    switch (kind) {
        case IndexWeaponChild::WOLF:
            return static_cast<int>(IndexWeapon::WOFLMAN);
        case IndexWeaponChild::TF:
            return static_cast<int>(IndexWeapon::TF);
        case IndexWeaponChild::CELL:
            return static_cast<int>(IndexWeapon::CELL);
        case IndexWeaponChild::FLASH:
            return static_cast<int>(IndexWeapon::FLASH);
    }
    return 0;
}

engine::Object* BuildChild(engine::Scene& scene, const std::string& key, IndexWeaponChild kind) {
    const int weaponIndex = ParentIndexOf(kind);
    // Cell's mass comes to 15000 / 720, about 20.8: a push of 15000 for 1/60 s is an impulse of
    // 250, and 250 / 20.8 gives the 12 units per second.
    const float mass = kind == IndexWeaponChild::CELL ? kCellChildMass : engine::kProjectileMass;
    engine::Object* root = scene.CreateObject(key);
    auto* body = root->AddComponent<engine::Rigidbody2D>(engine::ProjectileBodyDef({}, mass));
    engine::ColliderDef def;
    def.shape = engine::ShapeType::Circle;
    def.radius = kind == IndexWeaponChild::CELL ? 0.16f : 0.12f;
    def.name = "weapon";
    // Starts switched off, so a freshly built child touches nothing until its collider is enabled;
    // this builder does not do that.
    def.enabled = false;
    body->AddCollider(def);
    if (body->body()) body->body()->SetGroup(kChildGroup);
    // The drawing: the parent's weapon, smaller.
    engine::Object* texture = scene.CreateObject("texture", root);
    texture->transform.localScale = {0.7f, 0.7f};
    auto* r = texture->AddComponent<ProjectileRenderer>();
    r->weaponIndex = weaponIndex;
    r->sortingLayer = 6;
    switch (kind) {
        case IndexWeaponChild::WOLF:
            root->AddComponent<WolftWeaponChildPublic>()->objTrailer =
                Effect(scene, root, "trail", WeaponEffect::Trail, weaponIndex, -1, true);
            break;
        case IndexWeaponChild::FLASH:
            root->AddComponent<FlashWeaponChildPublic>()->objTrailer =
                Effect(scene, root, "trail", WeaponEffect::Trail, weaponIndex, -1, true);
            break;
        case IndexWeaponChild::TF: {
            auto* p = root->AddComponent<TfWeaponChildPublic>();
            p->objTexture = texture;
            p->fxExplosion =
                Effect(scene, root, "explosion", WeaponEffect::Impact, weaponIndex, 2, false);
            break;
        }
        case IndexWeaponChild::CELL: {
            auto* p = root->AddComponent<CellWeaponChildPublic>();
            p->objTexture = texture;
            p->fxExplosion =
                Effect(scene, root, "explosion", WeaponEffect::Impact, weaponIndex, 2, false);
            break;
        }
    }
    return root;
}

}  // namespace

bool AddSplitRecord(engine::Scene& scene, engine::Object* o, int weaponIndex) {
    using K = WeaponEffect;
    // Must run before the Effect and Point calls below, which add children of their own. The
    // caller has to pass an object that already holds its drawing as first child, since front()
    // needs a non-empty list.
    engine::Object* texture = o->children().front();
    // IdWeapon values lie 100 above the weapon index, so index 5 is looked up as 105.
    switch (static_cast<IdWeapon>(weaponIndex + 100)) {
        case IdWeapon::WOFLMAN: {
            auto* p = o->AddComponent<WolfWeaponPublic>();
            p->objTexture = texture;
            p->objTrail = Effect(scene, o, "trail", K::Trail, weaponIndex, -1, true);
            p->objExplosionSpawn = Effect(scene, o, "burst", K::Impact, weaponIndex, 2, false);
            // Three claws across the flight, spread by 15 degrees.
            p->listTransSpawnWeapon = {Point(scene, o, "spawn0", {0.0f, 0.25f}),
                                       Point(scene, o, "spawn1", {0.1f, 0.0f}),
                                       Point(scene, o, "spawn2", {0.0f, -0.25f})};
            // Paired by index with the points above and added to the flight angle at the burst: a
            // flight at -40 degrees sends the claws out at -25, -40 and -55.
            p->listEngleBonus = {15.0f, 0.0f, -15.0f};
            return true;
        }
        case IdWeapon::FLASH: {
            auto* p = o->AddComponent<FlashWeaponPublic>();
            p->objTexture = texture;
            p->objTrail = Effect(scene, o, "trail", K::Trail, weaponIndex, -1, true);
            p->objExplosionSpawn = Effect(scene, o, "burst", K::Impact, weaponIndex, 2, false);
            p->objExplosion = Effect(scene, o, "explosion", K::Impact, weaponIndex, 2, false);
            // Three bolts struck down in a fan.
            p->listTransSpawnWeapon = {Point(scene, o, "spawn0", {-0.2f, -0.1f}),
                                       Point(scene, o, "spawn1", {0.0f, -0.15f}),
                                       Point(scene, o, "spawn2", {0.2f, -0.1f})};
            // Absolute directions, whichever way the parent flew: -90 is straight down, -115 leans
            // left and -65 right, matching the point of the same index.
            p->listEngleBonus = {-115.0f, -90.0f, -65.0f};
            return true;
        }
        case IdWeapon::TF: {
            auto* p = o->AddComponent<TfWeaponPublic>();
            p->objTextureWeapon = texture;
            p->objExplosion = Effect(scene, o, "explosion", K::Impact, weaponIndex, 2, false);
            p->animatorController = o->AddComponent<WeaponAnimator>();
            p->animatorController->target = texture;
            // The card spins while it flies and rests once it has burst.
            p->animatorController->clips = {{"IsActive", 720.0f}, {"IsIdle", 0.0f}};
            // Five cards 35 degrees apart, from slightly below right (-20) to slightly below left
            // (-160). No points are needed, as all cards leave from the parent's own position.
            p->listEngleSpawn = {-20.0f, -55.0f, -90.0f, -125.0f, -160.0f};
            return true;
        }
        // The controller draws from points 0 and 1 or from 2 and 3, and its camera picks 1 or 3,
        // so reordering the points would break both.
        case IdWeapon::CELL: {
            auto* p = o->AddComponent<CellWeaponPublic>();
            p->objExplosion = Effect(scene, o, "explosion", K::Impact, weaponIndex, 2, false);
            p->objExpActiveWepon = Effect(scene, o, "burst", K::Impact, weaponIndex, 3, false);
            // 0 and 1 face right, 2 and 3 left (the computer aims along one of its side's),
            // the last straight down.
            p->listTransSpawnChild = {Point(scene, o, "spawn0", {1.0f, 0.35f}),
                                      Point(scene, o, "spawn1", {0.8f, -0.6f}),
                                      Point(scene, o, "spawn2", {-1.0f, 0.35f}),
                                      Point(scene, o, "spawn3", {-0.8f, -0.6f}),
                                      Point(scene, o, "spawn4", {0.0f, -1.0f})};
            return true;
        }
        default:
            return false;
    }
}

void EnsureWeaponChildTemplates(ObjectPoolManager& pool) {
    engine::TemplateRegistry& templates = engine::Engine::Current().templates;
    if (pool.dataResource) {
        const auto& keys = pool.dataResource->listTemplateWeaponChild;
        for (size_t i = 0; i < keys.size() && i < size_t(kWeaponChildKinds); ++i) {
            // Empty keys and keys already registered are skipped, so a second call registers
            // nothing twice.
            if (keys[i].empty() || templates.Has(keys[i])) continue;
            const std::string key = keys[i];
            // The position in the key list is the kind, so the catalogue must keep its keys in
            // IndexWeaponChild order. Entries past kWeaponChildKinds are ignored.
            const auto kind = static_cast<IndexWeaponChild>(i);
            templates.Register(
                key, [key, kind](engine::Scene& scene) { return BuildChild(scene, key, kind); });
        }
    }
    // An existing hook is left in place. The one set here keeps a pointer to this pool, which must
    // stay at its address as long as the hook can run.
    if (!pool.hooks.initWeaponChild)
        pool.hooks.initWeaponChild = [owner = &pool](engine::Object& o, const WeaponShopData& data,
                                                     int kind) {
            if (auto* p = o.GetComponent<WeaponPublic>()) p->Init(data, kind, -1);
            // Looked up after Init, so a controller attached during that call is found as well.
            if (auto* c = o.GetComponent<WeaponController>()) c->poolManager = owner;
        };
}

}  // namespace parabola
