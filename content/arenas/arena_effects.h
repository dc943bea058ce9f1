// The living parts of an arena's scenery: clouds drifting across the sky and smoke rising from
// chimneys and craters. Both are placed in the local space of the scenery layer they belong to,
// so they move with its parallax.
#pragma once

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/math/color.h"
#include "engine/math/vec2.h"

namespace parabola {

// A puffy cloud at `at` on the sky layer, drifting left and coming back at the right edge of
// the window [minX, startX].
engine::Object* AddDriftingCloud(engine::Scene& scene, engine::Object* sky, engine::Vec2 at,
                                 float minX, float startX, float size, engine::Color color);

// A smoke line rising from `at` on a scenery layer, drawn just above that layer.
engine::Object* AddSmoke(engine::Scene& scene, engine::Object* layer, engine::Vec2 at,
                         int sortingLayer, float width, engine::Color color);

}  // namespace parabola
