// The render floor's primitives (the same rectangles, lines and texts, from the same seeded
// sequence) built as an engine scene, so a whole engine frame can be compared with drawing them
// straight through SDL.
#pragma once

namespace engine {
class Scene;
}

void BuildRenderLoadScene(engine::Scene& scene, int width, int height);
