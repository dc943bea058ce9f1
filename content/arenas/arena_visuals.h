// Drawing an arena: a sky that follows the camera, parallax scenery bands, near props and the
// platforms, all as shape renderers. The same painters fill a thumbnail window for menus and
// the arenas sandbox.
#pragma once
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/math/vec2.h"
#include "game/duel/arena_data.h"

namespace parabola {

// Sorting layers of the arena, behind the duelists (0).
namespace arena_layer {
inline constexpr int kSky = -40;
inline constexpr int kFar = -30;
inline constexpr int kMid = -20;
inline constexpr int kNear = -10;
inline constexpr int kPlatforms = -5;
}  // namespace arena_layer

// Creates the arena's visual objects under one root named after the arena and returns the
// root. The sky object (the background that follows the camera, MapController's
// transObjMoveToCamera) is its child named "Sky"; scenery bands carry ParallaxLayer.
engine::Object* BuildArenaVisuals(engine::Scene& scene, const ArenaData& arena);

// A still picture of the arena's middle, fitted into a box of `size` at `centre`, with the
// arena's name under it.
engine::Object* BuildArenaThumbnail(engine::Scene& scene, const ArenaData& arena,
                                    engine::Vec2 centre, engine::Vec2 size);

}  // namespace parabola
