#include "game/duel/standing_room.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/foundation/string_helper.h"

namespace parabola {
namespace {

// The shooting hand reaches this far to either side of the feet; the widest projectile is 0.6
// and a fast one covers up to 0.35 in its first physics step.
constexpr float kHandReach = 1.25f;
constexpr float kWidestProjectile = 0.6f;
constexpr float kFirstStep = 0.35f;
constexpr float kClearFeet = 0.3f;  // the box starts above the feet, off the ground it stands on
constexpr float kHeadroom = 2.4f;
constexpr float kSameLevel = 0.35f;  // how far up or down a shifted spot's ground may be
constexpr float kStep = 0.1f;
constexpr float kClimbHeight = 6.0f;  // the highest ledge a duelist gets up onto
constexpr float kFooting = 0.3f;      // ground under both feet, not a ledge's very corner

bool IsPlatform(const engine::Collider* c) {
    return c && c->CompareTag(StringHelper::TAG_FLATFROM);
}

bool HasFooting(const engine::PhysicsWorld& world, engine::Vec2 spot) {
    for (float side : {-kFooting, kFooting}) {
        auto ground = PlatformTopBelow(world, spot.x + side, spot.y + 0.05f, 0.1f);
        if (!ground) return false;
    }
    return true;
}

}  // namespace

std::optional<engine::Vec2> FirstPlatformAlong(const engine::PhysicsWorld& world,
                                               engine::Vec2 origin, engine::Vec2 dir,
                                               float distance) {
    const float len = dir.Length();
    if (!(len > 0.0f)) return std::nullopt;
    const engine::Vec2 unit = dir * (1.0f / len);
    float travelled = 0.0f;
    for (int tries = 0; tries < 8 && travelled < distance; ++tries) {
        auto hit = world.Raycast(origin + unit * travelled, unit, distance - travelled);
        if (!hit) return std::nullopt;
        if (IsPlatform(hit->collider)) return hit->point;
        travelled += hit->distance + 0.02f;  // something else in the way: cast on past it
    }
    return std::nullopt;
}

std::optional<float> PlatformTopBelow(const engine::PhysicsWorld& world, float x, float fromY,
                                      float depth) {
    if (auto hit = FirstPlatformAlong(world, {x, fromY}, {0.0f, -1.0f}, depth)) return hit->y;
    return std::nullopt;
}

engine::Vec2 StandUpSpot(const engine::PhysicsWorld& world, engine::Vec2 feet, float opponentX,
                         float reachX) {
    engine::Vec2 at = feet;
    if (reachX > 0.0f) at.x = std::clamp(at.x, opponentX - reachX, opponentX + reachX);
    // From above a ledge the duelist might have been knocked off, down to well below it.
    const float from = at.x == feet.x ? feet.y + 2.0f : feet.y + kClimbHeight;
    if (auto top = PlatformTopBelow(world, at.x, from, 40.0f)) at.y = *top;
    return NearestStandingSpot(world, at);
}

engine::Aabb StandingRoom(engine::Vec2 feet) {
    const float half = kHandReach + kWidestProjectile + kFirstStep;
    return {{feet.x - half, feet.y + kClearFeet}, {feet.x + half, feet.y + kHeadroom}};
}

// Kept, and with room from the start: probed every frame of a knock-back.
std::vector<engine::Collider*> g_found = [] {
    std::vector<engine::Collider*> found;
    found.reserve(64);
    return found;
}();

bool HasStandingRoom(const engine::PhysicsWorld& world, engine::Vec2 feet) {
    std::vector<engine::Collider*>& found = g_found;
    world.OverlapAabb(StandingRoom(feet), found);
    for (const engine::Collider* c : found)
        if (IsPlatform(c)) return false;
    return true;
}

engine::Vec2 NearestStandingSpot(const engine::PhysicsWorld& world, engine::Vec2 feet,
                                 float reach) {
    if (HasStandingRoom(world, feet)) return feet;
    const int steps = int(std::floor(reach / kStep));
    // Along the same level first (a step away from the ledge); else up onto whatever is
    // nearest, out of a pit between two ledges.
    for (const bool sameLevel : {true, false}) {
        const float above = sameLevel ? kSameLevel + 0.05f : kClimbHeight;
        const float depth = sameLevel ? 2.0f * kSameLevel + 0.1f : kClimbHeight + kSameLevel;
        for (int i = 1; i <= steps; ++i) {
            for (float side : {-1.0f, 1.0f}) {
                const float x = feet.x + side * kStep * float(i);
                auto ground = PlatformTopBelow(world, x, feet.y + above, depth);
                if (!ground) continue;
                const engine::Vec2 spot{x, *ground};
                if (HasFooting(world, spot) && HasStandingRoom(world, spot)) return spot;
            }
        }
    }
    return feet;
}

}  // namespace parabola
