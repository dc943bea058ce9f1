// For layers laid out as one block (result, lists): the reference of the orientation, matched
// on whichever side keeps the whole layout on screen, so a very wide or very tall screen shows
// margins instead of cutting the layout off. Such layers set lockCanvasScale.
#pragma once

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "game/foundation/data_config.h"

namespace parabola {

inline void FitWholeLayout(engine::Object* layer, float screenRatio, bool isLandscape) {
    auto* scaler = layer ? layer->GetComponent<engine::CanvasScaler>() : nullptr;
    if (!scaler) return;
    const engine::Vec2 ref =
        isLandscape ? DataConfig::vectorResolutionLanscape : DataConfig::vectorResolutionPortrait;
    scaler->referenceResolution = ref;
    // Wider than the reference: the height decides; narrower: the width.
    scaler->matchWidthOrHeight = screenRatio > ref.x / ref.y ? 1.0f : 0.0f;
}

}  // namespace parabola
