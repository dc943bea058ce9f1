/*
 * Fills a scene with a fixed load: a camera, then 300 rectangles, 200 strokes and 20 texts on one
 * ShapeRenderer. The random values come from one Lcg that starts from the same state on every
 * call, so equal w and h give the same scene. Each draw moves that state on, so adding, dropping
 * or reordering one changes the random shapes after it.
 */
#include "bench/render_load_scene.h"

#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/renderer2d.h"

namespace {
// The same generator and draw order as the floor load.
struct Lcg {
    uint32_t state = 12345u;
    // Returns lo up to hi - 1, so hi must be greater than lo. The shift drops the low bits, which
    // repeat quickly in a generator of this kind.
    int Next(int lo, int hi) {
        state = state * 1664525u + 1013904223u;
        return lo + int((state >> 8) % uint32_t(hi - lo));
    }
};
}  // namespace

void BuildRenderLoadScene(engine::Scene& scene, int w, int h) {
    using namespace engine;
    // One world unit per pixel, y flipped: a screen point (x, y) is world (x - w/2, h/2 - y).
    Object* cam = scene.CreateObject("Main Camera");
    auto* camera = cam->AddComponent<CameraComponent>();
    camera->camera.size = h * 0.5f;
    auto world = [w, h](float x, float y) { return Vec2{x - w * 0.5f, h * 0.5f - y}; };
    Lcg rng;
    auto* shapes = scene.CreateObject("Load")->AddComponent<ShapeRenderer>();
    for (int i = 0; i < 300; ++i) {
        float x = float(rng.Next(0, w - 4)), y = float(rng.Next(0, h - 4));
        float rw = float(rng.Next(4, w / 6 + 5)), rh = float(rng.Next(4, h / 6 + 5));
        bool blended = i % 3 == 0;
        Color c{uint8_t(rng.Next(0, 256)), uint8_t(rng.Next(0, 256)), uint8_t(rng.Next(0, 256)),
                uint8_t(blended ? 128 : 255)};
        // Because y is flipped, the screen's lower edge y + rh has the smaller world y, which
        // makes a the minimum corner and b the maximum.
        Vec2 a = world(x, y + rh), b = world(x + rw, y);
        shapes->AddRect(a, b, c);
    }
    for (int i = 0; i < 200; ++i) {
        Color c{uint8_t(rng.Next(0, 256)), uint8_t(rng.Next(0, 256)), uint8_t(rng.Next(0, 256)),
                255};
        float x0 = float(rng.Next(0, w)), y0 = float(rng.Next(0, h));
        float x1 = float(rng.Next(0, w)), y1 = float(rng.Next(0, h));
        shapes->AddStroke(world(x0, y0), world(x1, y1), 1.0f, c);
    }
    for (int i = 0; i < 20; ++i)
        shapes->AddText("Floor text " + std::to_string(i),
                        world(float((i % 4) * (w / 4) + 8), float((i / 4) * 32 + 8)), 24.0f,
                        Color{255, 255, 255, 255}, TextAlign::Left);
}
