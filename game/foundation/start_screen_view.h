// The start screen as drawn: a dusk sky over hills, an emblem (a stick figure drawing a bow with
// the dotted arc of its shot), the title and a loading hint with a progress bar. One view per
// orientation; the start scene shows the one that fits the screen.
#pragma once

#include "engine/render/render_system.h"
#include "game/foundation/canvas_scale.h"

namespace parabola {

class StartScreenView : public engine::ScreenRenderer {
  public:
    bool portrait = false;
    CanvasScale scale;      // set by the start scene with the layout choice
    float progress = 0.0f;  // share of the start screen's wait that has passed, 0..1

    void DrawScreen(engine::RenderBackend& backend) override;
};

}  // namespace parabola
