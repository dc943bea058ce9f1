// A friends duel whose intro is over, with every shot end reported on the bus recorded, and
// helpers that touch a flying projectile against a platform or a duelist's body part.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "game/duel/data_player_public.h"
#include "game/foundation/event_manager_ingame.h"
#include "game/foundation/string_helper.h"
#include "game/weapons/weapon_controller.h"
#include "game/weapons/weapon_launch.h"
#include "game/weapons/weapon_test_engle_controller.h"
#include "tests/game/duel/duel_fixture.h"

namespace parabola::testing {

// Starts a duel, ends its intro and then listens on the event bus, so the shots a test fires are
// recorded in hits, parts and misses. Tests launch a weapon, find a target collider with Ground or
// Part and pass both to Touch, which calls the contact handler directly. The records add up over
// all shots of a test.
class WeaponTest : public DuelTest {
  protected:
    WeaponTest() : WeaponTest(TYPE_MODE::FRIENDS, 1, 2) {}
    WeaponTest(TYPE_MODE mode, int hero, int opponent) {
        records.SetInt(match_keys::kNumberWin, 9);
        StartDuel(mode, hero, opponent);
        auto* bus = EventManagerIngame::instance;
        bus->SendIntroCameraDone.Raise();
        Step();
        // Id and part are stored together, so hits[i] and parts[i] belong to the same report.
        bus->SendHitPlayer.Add(this, 1, [this](int id, WeaponController*, int part) {
            hits.push_back(id);
            parts.push_back(part);
        });
        bus->SendHitPlatform.Add(this, 2, [this](int id) { misses.push_back(id); });
    }
    engine::PhysicsWorld& World() {
        return engine::PhysicsScene::Of(engine.scenes().active()).world;
    }
    // The ground under a duelist.
    engine::Collider* Ground(PlayerController* p) {
        engine::Vec2 from = p->transform().position() + engine::Vec2{0.0f, 0.5f};
        for (int i = 0; i < 8; ++i) {
            auto hit = World().Raycast(from, {0.0f, -1.0f}, 10.0f);
            if (!hit) return nullptr;
            if (hit->collider->CompareTag(StringHelper::TAG_FLATFROM)) return hit->collider;
            from = hit->point + engine::Vec2{0.0f, -0.01f};
        }
        return nullptr;
    }
    // A platform added to the arena: a static box of `size` centred at `centre`.
    engine::Collider* AddShelf(engine::Vec2 centre, engine::Vec2 size) {
        engine::Object* o = engine.scenes().active().CreateObject("test shelf");
        // Object and body get the same centre. The top lies half the height above it: centre y 2.0
        // and height 0.2 give 2.1.
        o->transform.localPosition = centre;
        auto* body = o->AddComponent<engine::Rigidbody2D>(engine::BodyDef{.position = centre});
        engine::ColliderDef def;
        def.size = size;
        def.tag = std::string(StringHelper::TAG_FLATFROM);
        return body->AddCollider(def);
    }
    engine::Collider* Part(PlayerController* p, TypeHit part) {
        return p->dataPlayerStatic->naturalCollider.at(static_cast<size_t>(part));
    }
    // No overlap or physics step is needed, so the effects can be checked right after the call.
    void Touch(WeaponController* w, engine::Collider* other) {
        engine::ContactInfo c;
        c.self = w->boxCollider2d;
        c.other = other;
        w->ContactEnter(c);
    }
    // A shot that reported both a hit and a miss would count twice, so 1 proves a single end.
    int Ends() const { return static_cast<int>(hits.size() + misses.size()); }

    std::vector<int> hits, parts, misses;
};

}  // namespace parabola::testing
