// Screens that are laid out for one reference size in each orientation: the scaler matches the
// side that keeps the whole reference on screen, so a very wide or very tall screen gets a
// larger canvas (more room at the sides or at the top), never a cropped one.
#pragma once

#include "engine/math/vec2.h"

namespace engine {
class CanvasScaler;
}

namespace parabola {

// 0 (match the width) when the screen is narrower than the reference, 1 (match the height)
// when it is wider.
float MatchToFitReference(engine::Vec2 screen, engine::Vec2 reference);
// Sets the scaler's match for the current screen.
void FitCanvasToReference(engine::CanvasScaler* scaler);

}  // namespace parabola
