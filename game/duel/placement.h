// The arithmetic of placing two duelists: how far the weaker weapon reaches, a point inside a
// spawn zone, and the opponent's zone (far enough right, yet within reach).
#pragma once

#include <vector>

#include "engine/core/random.h"
#include "game/duel/arena_data.h"

namespace parabola {

// Draws after which the opponent's zone falls back to the nearest allowed one.
inline constexpr int kPlacementMaxDraws = 10001;

// Horizontal range of a 45-degree shot whose horizontal speed is v, under gravity g (> 0).
float RangeOfShot(float horizontalSpeed, float gravity);

// x drawn in [transMin.x, transMax.x], y of transMin.
engine::Vec2 PointInZone(const ElementSpawnPlayer& zone, engine::Random& random);

// A zone index c in [localZone + distMin, zones) whose left marker is less than distMax to the
// right of localX; after kPlacementMaxDraws draws, localZone + distMin whatever the distance.
int ChooseOpponentZone(const std::vector<ElementSpawnPlayer>& zones, int localZone, int distMin,
                       float localX, float distMax, engine::Random& random);

}  // namespace parabola
