// What a player sees touching must touch: every hero's projectile, built from the game's own
// weapon template and fired in a duel, comes to rest with its drawing on the ground line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/heroes/weapon_shapes.h"
#include "game/foundation/data_config.h"
#include "game/hub/data_manager.h"
#include "game/hub/object_pool_manager.h"
#include "game/weapons/weapon_templates.h"
#include "tests/game/weapons/weapon_fixture.h"

namespace parabola::testing {
namespace {

// The lowest point of the opaque drawing of a projectile, in the world.
float LowestDrawnY(const WeaponController& w, int weaponIndex) {
    const engine::Object* texture = w.transTexutreWeapon;
    const engine::Affine2 m = texture->transform.WorldMatrix();
    float low = 1e9f;
    const VectorParts drawing = ProjectileParts(weaponIndex);
    for (const VectorPart& p : drawing.parts()) {
        if (p.color.a < 128) continue;  // glows
        switch (p.kind) {
            case VectorPart::Kind::Stroke:
                low =
                    std::min({low, m.Apply(p.a).y - 0.5f * p.size, m.Apply(p.b).y - 0.5f * p.size});
                break;
            case VectorPart::Kind::Circle:
                low = std::min(low, m.Apply(p.a).y - p.size);
                break;
            default:
                for (engine::Vec2 q : p.points)
                    low = std::min(low, m.Apply(q).y);
                break;
        }
    }
    return low;
}

class ProjectileLanding : public WeaponTest {
  protected:
    // Fires the projectile of a weapon index from a point above the flat ground far right of
    // the duelists and runs the world until it rests.
    WeaponController* Land(int weaponIndex, float angle, float force) {
        ObjectPoolManager* pool = DataManager::instance->poolManger;
        EnsureWeaponTemplates(*pool);
        engine::Object* o = pool->SpawnWeapon(100 + weaponIndex);
        if (!o) return nullptr;
        auto* w = o->GetComponent<WeaponController>();
        w->playerController = Player(0);
        o->transform.SetPosition({45.0f, 2.5f});
        w->Fire(force, angle, false);
        for (int i = 0; i < 240 && !w->isStop; ++i)
            Step();
        return w;
    }
    // The top of the platform under a point.
    float SurfaceUnder(float x) {
        engine::Vec2 from{x, 30.0f};
        for (int i = 0; i < 8; ++i) {
            auto hit = World().Raycast(from, {0.0f, -1.0f}, 60.0f);
            if (!hit) break;
            if (hit->collider->CompareTag(StringHelper::TAG_FLATFROM)) return hit->point.y;
            from = hit->point + engine::Vec2{0.0f, -0.01f};  // the projectile itself
        }
        return -1e9f;
    }
};

TEST_F(ProjectileLanding, EveryProjectileRestsWithItsDrawingOnTheGround) {
    struct Case {
        float angle, force;
    };
    // A shallow glide, a plain fall and a steep dive, rightwards and leftwards.
    const Case cases[] = {{-15.0f, 0.6f}, {-45.0f, 0.4f}, {-85.0f, 0.3f}, {-150.0f, 0.5f}};
    for (int index = 0; index < kHeroCount; ++index)
        for (const Case& c : cases) {
            WeaponController* w = Land(index, c.angle, c.force);
            ASSERT_NE(w, nullptr) << index;
            ASSERT_TRUE(w->isStop) << "weapon " << index << " at " << c.angle << " never landed";
            if (w->transTexutreWeapon && !w->transTexutreWeapon->activeSelf()) {
                // A blast took the drawing's place where it landed: nothing shows resting.
                w->DisableWeapone();
                continue;
            }
            const float low = LowestDrawnY(*w, index);
            const float ground = SurfaceUnder(w->transform().position().x);
            // Box2D's skin keeps a collider about 0.015 off the ground, and a capsule's rounded
            // end does not follow every corner of the drawing (a bomb's fuse widens its circle):
            // a few pixels may show, never the half unit a loose collider left.
            EXPECT_NEAR(low, ground, 0.12f) << "weapon " << index << " at " << c.angle;
            w->DisableWeapone();
        }
}

}  // namespace
}  // namespace parabola::testing
