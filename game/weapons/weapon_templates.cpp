/*
 * Registers a builder for each weapon key, and for the aim probe, so that the pool can make
 * projectiles on demand. A builder creates the body with its closed collider and a texture child,
 * then adds the settings record with its effects and, for some weapons, a closed trigger area. The
 * record gets its data later through the pool's initWeapon hook, which also hands the pool to the
 * controller. The steps depend on each other: the area needs the body, the record needs the
 * texture child, and the controller is looked up only after the record's Init.
 */
#include "game/weapons/weapon_templates.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/projectile.h"
#include "engine/render/renderer2d.h"
#include "game/foundation/hero_ids.h"
#include "game/hub/object_pool_manager.h"
#include "game/profile/data_resource.h"
#include "game/weapons/direct_hit_publics.h"
#include "game/weapons/landing_blast_publics.h"
#include "game/weapons/mid_air_publics.h"
#include "game/weapons/projectile_looks.h"
#include "game/weapons/projectile_renderers.h"
#include "game/weapons/ray_blast_publics.h"
#include "game/weapons/split_templates.h"
#include "game/weapons/weapon_animator.h"
#include "game/weapons/weapon_public.h"
#include "game/weapons/weapon_test_engle_controller.h"

namespace parabola {
namespace {

// Sequences a projectile may run at once: its timers, its skill's, and a check per bounce.
constexpr size_t kSequencesInFlight = 16;

// The body and solid collider of a hero's projectile. Masses are explicit: the one-shot
// forces of the skills (a force over one fixed step) give speed = force / (mass * 60).
struct ProjectileSpec {
    // The mass feeds straight into the skills' speeds: 10000 over one step on a mass of 5 gives
    // 10000 / (5 * 60), about 33 units/s. Changing a mass therefore retunes that weapon's skill.
    float mass = engine::kProjectileMass;
    engine::ShapeType shape = engine::ShapeType::Circle;
    engine::Vec2 size{};  // a box's full extent along the flight and across it
    float radius = 0.0f;  // a circle's; 0 takes the drawing's reach
    float friction = 0.4f;
    float restitution = 0.0f;
};

ProjectileSpec SpecOf(int weaponIndex) {
    using S = engine::ShapeType;
    // The index is the weapon's place in the template list and the id is that index plus 100, so
    // index 3 is looked up as id 103.
    switch (static_cast<IdWeapon>(weaponIndex + 100)) {
        case IdWeapon::ARCHER:
            return {engine::kProjectileMass, S::Box, {0.8f, 0.12f}};
        case IdWeapon::CAPTAIN:
            return {engine::kProjectileMass, S::Circle, {}, 0.3f};
        case IdWeapon::PANTHEON:
            return {engine::kProjectileMass, S::Box, {1.1f, 0.14f}};
        case IdWeapon::BLACK_PANTHER:
            // 20000 over one step: a dash of about 42 units/s, five units in seven frames.
            return {8.0f, S::Box, {0.6f, 0.22f}};
        case IdWeapon::DEADPOOL:
            return {engine::kProjectileMass, S::Box, {0.56f, 0.16f}};
        // The mass is solved backwards from the wanted speed: 5000 / (60 * 20) is about 4.17. If
        // the roll's force or its speed changes, this quotient has to change with it.
        case IdWeapon::GROOT:
            // 5000 over one step: the roll's velocityMove of 20 units/s.
            return {5000.0f / (60.0f * 20.0f), S::Circle, {}, 0.22f};
        case IdWeapon::VEGATE:
            return {engine::kProjectileMass, S::Box, {0.7f, 0.26f}};
        case IdWeapon::AQUAMAN:
            return {engine::kProjectileMass, S::Box, {1.0f, 0.22f}};
        case IdWeapon::BATMAN:
            return {engine::kProjectileMass, S::Circle, {}, 0.26f};
        case IdWeapon::HARLYQUEEN:
        case IdWeapon::JOKER:
        case IdWeapon::BEERUS:
            return {engine::kProjectileMass, S::Circle, {}, 0.24f};
        // The speed quoted below holds for a mass of about 3.5, so a change to the shared
        // kProjectileMass also changes this boost.
        case IdWeapon::IRONMAN:
            // 10000 over one step: the boost adds about 48 units/s along the heading.
            return {engine::kProjectileMass, S::Box, {0.8f, 0.2f}};
        case IdWeapon::SONGOKU:
        case IdWeapon::FRIEZA:
            return {engine::kProjectileMass, S::Circle, {}, 0.28f};
        case IdWeapon::THOR:
            // A heavy head that bounces and rolls a while before it rests.
            return {6.0f, S::Box, {0.7f, 0.34f}, 0.0f, 0.5f, 0.45f};
        // The plain spec is a circle of radius 0, which BuildProjectile turns into a capsule
        // around the drawn outline, with friction 0.4 and no bounce.
        default:
            return {};
    }
}

engine::Object* BuildProjectile(engine::Scene& scene, const std::string& name, int weaponIndex,
                                bool visible) {
    // An invisible projectile, the aim probe, takes the plain spec, and its weaponIndex is not
    // read at all.
    const ProjectileSpec build = visible ? SpecOf(weaponIndex) : ProjectileSpec{};
    engine::Object* root = scene.CreateObject(name);
    // A hammer bouncing along the platforms starts a check on every bounce, all running at once.
    root->ReserveSequences(kSequencesInFlight);
    auto* body = root->AddComponent<engine::Rigidbody2D>(engine::ProjectileBodyDef({}, build.mass));
    engine::ColliderDef def;
    // Only a circle with a radius of its own is built as a circle. A radius of 0 falls through to
    // the outline of the drawing.
    if (visible && build.shape == engine::ShapeType::Circle && build.radius > 0.0f) {
        // A ball or a shield: round, so that it rolls and bounces as it looks.
        def.shape = engine::ShapeType::Circle;
        def.radius = build.radius;
    } else if (visible) {
        // The collider is the drawing's outline, so a landed projectile rests where it is seen.
        const ProjectileOutline outline = ProjectileLooks::Get().Outline(weaponIndex);
        def.shape = engine::ShapeType::Capsule;
        def.size = outline.size;
        // The outline need not be centred on the object's origin, so the capsule is shifted by the
        // outline's centre to stay on the drawing.
        def.offset = outline.centre;
    } else {
        // The probe has no drawing to take an outline from, so it gets a fixed radius whichever
        // weapon it aims for.
        def.shape = engine::ShapeType::Circle;
        def.radius = ProjectileLooks::kFallbackRadius;
    }
    def.name = "weapon";
    def.enabled = false;  // on while it flies
    def.friction = build.friction;
    def.restitution = build.restitution;
    body->AddCollider(def);
    // This has to stay the first child of the root: AddRecord finds the drawing as
    // children().front(). The probe gets the child too, but without a renderer.
    engine::Object* texture = scene.CreateObject("texture", root);
    if (visible) {
        auto* r = texture->AddComponent<ProjectileRenderer>();
        r->weaponIndex = weaponIndex;
        r->sortingLayer = 6;
    }
    return root;
}

// A hidden effect under the projectile.
engine::Object* AddEffect(engine::Scene& scene, engine::Object* root, const char* name,
                          WeaponEffect kind, int weaponIndex, int order, bool shown) {
    engine::Object* o = scene.CreateObject(name, root);
    auto* r = o->AddComponent<EffectRenderer>();
    r->kind = kind;
    r->weaponIndex = weaponIndex;
    r->sortingLayer = 6;
    // All effects share layer 6 and the order sorts them within it: the trails and glows given -1
    // lie beneath the effects given 1 or 2.
    r->orderInLayer = order;
    // Trails and the glows of a flying weapon start shown; impacts, blasts, the shark, the field
    // and the charge start hidden.
    o->SetActive(shown);
    return o;
}

// The closed area of a weapon, a circle as wide as the effect drawn for it.
engine::Collider* AddArea(engine::Object* o, WeaponEffect kind, int weaponIndex) {
    // The area is a second collider on the projectile's own body, so it moves with the weapon. An
    // object without a body gets none, and the caller's boxTrigger is then null.
    auto* body = o->GetComponent<engine::Rigidbody2D>();
    if (!body) return nullptr;
    engine::ColliderDef def;
    def.shape = engine::ShapeType::Circle;
    // The radius is looked up by effect kind, so the caller has to pass the kind of the effect
    // that shows the area. With another kind, players would be hit in a circle that differs from
    // the one they see.
    def.radius = ProjectileLooks::Get().EffectRadius(kind, weaponIndex);
    // A trigger reports overlaps without pushing anything, so opening the area doesn't shove the
    // duelists or the weapon itself.
    def.isTrigger = true;
    def.name = "boxTrigger";
    def.enabled = false;
    return body->AddCollider(def);
}

// The settings record of a weapon with its visual parts, or the plain record.
void AddRecord(engine::Scene& scene, engine::Object* o, int weaponIndex) {
    using K = WeaponEffect;
    // Needs a root that already has a child, as front() on an empty list is undefined.
    // BuildProjectile guarantees it by creating the texture first.
    engine::Object* texture = o->children().front();
    // Each call creates a new hidden child, so it is called only in the cases that keep the
    // result.
    auto impact = [&] {
        return AddEffect(scene, o, "explosion", K::Impact, weaponIndex, 2, false);
    };
    switch (static_cast<IdWeapon>(weaponIndex + 100)) {
        case IdWeapon::ARCHER:
            o->AddComponent<ArcherWeaponPublic>()->objExplosion = impact();
            return;
        case IdWeapon::PANTHEON:
            o->AddComponent<PantheonWeaponPublic>()->objExplosion = impact();
            return;
        case IdWeapon::VEGATE:
            o->AddComponent<VegetaWeaponPublic>()->objExplosion = impact();
            return;
        case IdWeapon::DEADPOOL: {
            auto* p = o->AddComponent<DeadpoolWeaponPublic>();
            p->objExplosion = impact();
            p->animator = o->AddComponent<WeaponAnimator>();
            // The animator sits on the root but is pointed at the texture child, which keeps the
            // tumble apart from the body and its collider.
            p->animator->target = texture;
            // The knife tumbles forwards on either side: clockwise flying right.
            p->animator->clips = {{"isPlayer1", -900.0f}, {"isPlayer2", 900.0f}};
            return;
        }
        case IdWeapon::GROOT:
            o->AddComponent<GrootWeaponPublic>()->objExplosion = impact();
            return;
        case IdWeapon::CAPTAIN:
            o->AddComponent<CaptainWeaponPublic>();
            return;
        case IdWeapon::AQUAMAN: {
            auto* p = o->AddComponent<AquamanWeaponPublic>();
            p->objWeapon = texture;
            p->objShark = AddEffect(scene, o, "shark", K::Shark, weaponIndex, 1, false);
            p->objExplosion = impact();
            return;
        }
        case IdWeapon::BLACK_PANTHER: {
            auto* p = o->AddComponent<BlackPanterWeaponPublic>();
            p->objTextureWeapon = texture;
            p->objTrail = AddEffect(scene, o, "trail", K::Trail, weaponIndex, -1, true);
            p->objFxOverWeapon = AddEffect(scene, o, "glow", K::Glow, weaponIndex, 1, true);
            p->objExplosion = impact();
            return;
        }
        case IdWeapon::BATMAN: {
            auto* p = o->AddComponent<BatManWeaponPublic>();
            p->objTexture = texture;
            p->objFx = AddEffect(scene, o, "glow", K::Glow, weaponIndex, -1, true);
            p->objExplosion = AddEffect(scene, o, "explosion", K::Blast, weaponIndex, 2, false);
            // Uses the same kind as the explosion above, so the damage circle and the drawn blast
            // share one radius.
            p->boxTrigger = AddArea(o, K::Blast, weaponIndex);
            return;
        }
        case IdWeapon::HARLYQUEEN: {
            auto* p = o->AddComponent<HarlyQueenWeaponPublic>();
            p->objTexture = texture;
            p->objTrail = AddEffect(scene, o, "trail", K::Trail, weaponIndex, -1, true);
            p->objExplosion = AddEffect(scene, o, "explosion", K::Blast, weaponIndex, 2, false);
            p->boxTrigger = AddArea(o, K::Blast, weaponIndex);
            return;
        }
        case IdWeapon::IRONMAN: {
            auto* p = o->AddComponent<IronManWeaponPublic>();
            p->objTexture = texture;
            p->objFxTrail = AddEffect(scene, o, "trail", K::Trail, weaponIndex, -1, true);
            p->objFxExplosion = AddEffect(scene, o, "explosion", K::Blast, weaponIndex, 2, false);
            p->boxTrigger = AddArea(o, K::Blast, weaponIndex);
            return;
        }
        case IdWeapon::VENOM: {
            auto* p = o->AddComponent<VenomWeaponPublic>();
            p->objTexture = texture;
            p->objFx = AddEffect(scene, o, "glow", K::Glow, weaponIndex, -1, true);
            p->objFxExplosion = AddEffect(scene, o, "explosion", K::Blast, weaponIndex, 2, false);
            p->boxTrigger = AddArea(o, K::Blast, weaponIndex);
            return;
        }
        case IdWeapon::JOKER:
        case IdWeapon::BEERUS: {
            // Both branches fit one pointer because BeerusWeaponPublic derives from
            // JokerWeaponPublic, so the two weapons share the filling below.
            JokerWeaponPublic* p = weaponIndex + 100 == int(IdWeapon::JOKER)
                                       ? o->AddComponent<JokerWeaponPublic>()
                                       : o->AddComponent<BeerusWeaponPublic>();
            p->objTexture = texture;
            // These weapons carry two explosions: the wide blast, which matches boxTrigger, and a
            // plain impact that has no area of its own.
            p->objExplosion = AddEffect(scene, o, "explosion", K::Blast, weaponIndex, 2, false);
            p->objExplosionNormal = impact();
            p->boxTrigger = AddArea(o, K::Blast, weaponIndex);
            return;
        }
        case IdWeapon::THOR: {
            auto* p = o->AddComponent<ThorWeaponPublic>();
            p->objActiveSkill = AddEffect(scene, o, "field", K::Field, weaponIndex, 1, false);
            // This area is sized by the field and not by a blast, since the field is the effect
            // drawn for it.
            p->boxTrigger = AddArea(o, K::Field, weaponIndex);
            return;
        }
        case IdWeapon::SONGOKU:
        case IdWeapon::FRIEZA: {
            // The two record types are brought to their common base, so one block fills both. The
            // cast on the first branch gives the conditional a single type.
            RayBlastWeaponPublic* p =
                weaponIndex + 100 == int(IdWeapon::SONGOKU)
                    ? static_cast<RayBlastWeaponPublic*>(o->AddComponent<SongokuWeaponPublic>())
                    : o->AddComponent<FriezaWeaponPublic>();
            // Both weapons keep their normal drawing in this field, whatever its name suggests.
            p->objDefaultFxFrieza = texture;
            // The ray leaves at 45 degrees below the horizontal, forward (set at each launch).
            p->directionShot = scene.CreateObject("directionShot", o);
            p->directionShot->transform.localPosition = {1.0f, -1.0f};
            p->fxRepareShotSkin = AddEffect(scene, o, "charge", K::Glow, weaponIndex, 1, false);
            p->skinBullet = AddEffect(scene, o, "blast", K::Blast, weaponIndex, 2, false);
            p->fxExplosSkin = impact();
            p->boxTrigger = AddArea(o, K::Blast, weaponIndex);
            return;
        }
        default:
            // A split weapon gets its record from AddSplitRecord. When that returns false a plain
            // record is added, because the initWeapon hook skips Init on an object without one,
            // and Init is what attaches the controller.
            if (!AddSplitRecord(scene, o, weaponIndex)) o->AddComponent<WeaponPublic>();
            return;
    }
}

}  // namespace

// Can be called again for the same pool: keys already registered and hooks already set are left as
// they are.
void EnsureWeaponTemplates(ObjectPoolManager& pool) {
    engine::TemplateRegistry& templates = engine::Engine::Current().templates;
    if (pool.dataResource) {
        const auto& keys = pool.dataResource->listTemplateWeapon;
        for (size_t i = 0; i < keys.size(); ++i) {
            // An empty key is skipped but still uses up its index, so the ids after it don't
            // shift: with entry 2 empty, entry 3 is still id 103. When two entries share a key,
            // the first one's index wins.
            if (keys[i].empty() || templates.Has(keys[i])) continue;
            const int index = static_cast<int>(i);
            // The builder outlives this loop, so it captures its own copy of the key and the index
            // instead of a reference into the list.
            const std::string key = keys[i];
            templates.Register(key, [key, index](engine::Scene& scene) {
                engine::Object* o = BuildProjectile(scene, key, index, true);
                AddRecord(scene, o, index);
                return o;
            });
        }
    }
    // Runs even when the pool has no dataResource, as does the probe's registration below.
    EnsureWeaponChildTemplates(pool);
    if (!pool.weaponTestEngleKey.empty() && !templates.Has(pool.weaponTestEngleKey)) {
        const std::string key = pool.weaponTestEngleKey;
        templates.Register(key, [key](engine::Scene& scene) {
            // The index 0 is only a filler, since an invisible projectile doesn't read it.
            engine::Object* o = BuildProjectile(scene, key, 0, false);
            o->AddComponent<WeaponTestEngleController>();
            return o;
        });
    }
    if (!pool.hooks.initWeapon)
        pool.hooks.initWeapon = [owner = &pool](engine::Object& o, const WeaponShopData& data,
                                                int index, int id) {
            // Init has to come first because it attaches the controller. Looked up before that,
            // the controller would be null and would never learn its pool.
            if (auto* p = o.GetComponent<WeaponPublic>()) p->Init(data, index, id);
            if (auto* c = o.GetComponent<WeaponController>()) c->poolManager = owner;
        };
    if (!pool.hooks.initWeaponTestEngle)
        pool.hooks.initWeaponTestEngle = [owner = &pool](engine::Object& o) {
            // A probe has no settings record, so its controller is added by the builder and
            // initialised directly, with null arguments in place of a record.
            if (auto* c = o.GetComponent<WeaponTestEngleController>()) {
                c->Init(nullptr, nullptr, 0);
                c->poolManager = owner;
            }
        };
}

}  // namespace parabola
