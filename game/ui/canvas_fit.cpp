/*
 * Chooses which screen side the canvas scaler matches.
 */
#include "game/ui/canvas_fit.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_screen.h"

namespace parabola {

float MatchToFitReference(engine::Vec2 screen, engine::Vec2 reference) {
    if (screen.y <= 0.0f || reference.y <= 0.0f) return 0.0f;
    // A 2000x1000 screen against a 1920x1080 reference compares 2.0 with 1.78 and gives 1;
    // 1024x768 (1.33) gives 0.
    return screen.x / screen.y > reference.x / reference.y ? 1.0f : 0.0f;
}

void FitCanvasToReference(engine::CanvasScaler* scaler) {
    if (!scaler) return;
    scaler->matchWidthOrHeight =
        MatchToFitReference(engine::UiScreen::Size(), scaler->referenceResolution);
}

}  // namespace parabola
