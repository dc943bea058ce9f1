#include "game/weapons/weapon_templates.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/projectile.h"
#include "engine/render/renderer2d.h"
#include "game/hub/object_pool_manager.h"
#include "game/profile/data_resource.h"
#include "game/weapons/projectile_looks.h"
#include "game/weapons/weapon_public.h"
#include "game/weapons/weapon_test_engle_controller.h"

namespace parabola {
namespace {

// The flying drawing of one hero's weapon.
class ProjectileRenderer : public engine::Renderer2D {
  public:
    int weaponIndex = 0;
    void Draw(engine::Painter& painter) override {
        ProjectileLooks::Get().Draw(painter, weaponIndex);
    }
};

engine::Object* BuildProjectile(engine::Scene& scene, const std::string& name, int weaponIndex,
                                bool visible) {
    engine::Object* root = scene.CreateObject(name);
    auto* body = root->AddComponent<engine::Rigidbody2D>(engine::ProjectileBodyDef({}));
    engine::ColliderDef def;
    def.shape = engine::ShapeType::Circle;
    def.radius =
        visible ? ProjectileLooks::Get().Radius(weaponIndex) : ProjectileLooks::kFallbackRadius;
    def.name = "weapon";
    def.enabled = false;  // on while it flies
    body->AddCollider(def);
    engine::Object* texture = scene.CreateObject("texture", root);
    if (visible) {
        auto* r = texture->AddComponent<ProjectileRenderer>();
        r->weaponIndex = weaponIndex;
        r->sortingLayer = 6;
    }
    return root;
}

}  // namespace

void EnsureWeaponTemplates(ObjectPoolManager& pool) {
    engine::TemplateRegistry& templates = engine::Engine::Current().templates;
    if (pool.dataResource) {
        const auto& keys = pool.dataResource->listTemplateWeapon;
        for (size_t i = 0; i < keys.size(); ++i) {
            if (keys[i].empty() || templates.Has(keys[i])) continue;
            const int index = static_cast<int>(i);
            const std::string key = keys[i];
            templates.Register(key, [key, index](engine::Scene& scene) {
                engine::Object* o = BuildProjectile(scene, key, index, true);
                o->AddComponent<WeaponPublic>();
                return o;
            });
        }
    }
    if (!pool.weaponTestEngleKey.empty() && !templates.Has(pool.weaponTestEngleKey)) {
        const std::string key = pool.weaponTestEngleKey;
        templates.Register(key, [key](engine::Scene& scene) {
            engine::Object* o = BuildProjectile(scene, key, 0, false);
            o->AddComponent<WeaponTestEngleController>();
            return o;
        });
    }
    if (!pool.hooks.initWeapon)
        pool.hooks.initWeapon = [](engine::Object& o, const WeaponShopData& data, int index,
                                   int id) {
            if (auto* p = o.GetComponent<WeaponPublic>()) p->Init(data, index, id);
        };
    if (!pool.hooks.initWeaponTestEngle)
        pool.hooks.initWeaponTestEngle = [](engine::Object& o) {
            if (auto* c = o.GetComponent<WeaponTestEngleController>()) c->Init(nullptr, nullptr, 0);
        };
}

}  // namespace parabola
