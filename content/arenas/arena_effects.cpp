/*
 * Creates one scene object per effect under the given parent, sets up its renderer and attaches
 * the component that animates it. Both functions return the new object, and sorting order 1 is
 * what places it above shapes of order 0 on the same sorting layer.
 */
#include "content/arenas/arena_effects.h"

#include "engine/anim/line_renderer_2d.h"
#include "engine/render/renderer2d.h"
#include "game/effects/cloud_move.h"
#include "game/effects/smoke_controller.h"

namespace parabola {

using engine::Color;
using engine::Vec2;

engine::Object* AddDriftingCloud(engine::Scene& scene, engine::Object* sky, Vec2 at, float minX,
                                 float startX, float size, Color color) {
    engine::Object* o = scene.CreateObject("Cloud", sky);
    o->transform.localPosition = at;
    auto* r = o->AddComponent<engine::ShapeRenderer>();
    // A null sky, or one without a renderer, falls back to sorting layer 0.
    r->sortingLayer = sky && sky->GetComponent<engine::Renderer2D>()
                          ? sky->GetComponent<engine::Renderer2D>()->sortingLayer
                          : 0;
    r->orderInLayer = 1;
    const float s = size;
    // The rectangle fills the gaps below the circles and gives a flat base at -0.6 * s. The cloud
    // spans x from -0.6 * s to 2.05 * s, so its position is the centre of the left puff, not its
    // middle.
    r->AddCircle({0.0f, 0.0f}, 0.6f * s, color)
        .AddCircle({0.75f * s, 0.3f * s}, 0.8f * s, color)
        .AddCircle({1.5f * s, 0.0f}, 0.55f * s, color)
        .AddRect({0.0f, -0.6f * s}, {1.5f * s, 0.0f}, color);
    auto* move = o->AddComponent<CloundMove>();
    move->posMinX = minX;
    move->posStartX = startX;
    return o;
}

engine::Object* AddSmoke(engine::Scene& scene, engine::Object* layer, Vec2 at, int sortingLayer,
                         float width, Color color) {
    engine::Object* o = scene.CreateObject("Smoke", layer);
    o->transform.localPosition = at;
    auto* line = o->AddComponent<engine::LineRenderer2D>();
    line->sortingLayer = sortingLayer;
    line->orderInLayer = 1;
    // Thin and dense at the emitter, wide and fading where it rises; the dashes are its puffs.
    line->line.startWidth = width * 0.45f;
    line->line.endWidth = width;
    line->line.startColor = color;
    // The same colour at alpha 0, so the smoke fades without changing hue.
    line->line.endColor = color.WithAlpha(0);
    line->line.textureMode = engine::LineTextureMode::Stretch;
    line->line.dashLength = 0.08f;
    line->line.gapLength = 0.02f;
    o->AddComponent<SmokeController>()->line = line;
    return o;
}

}  // namespace parabola
