// Simple layer templates for tests and demos until the real screens exist: the game's message
// popup (with or without its open and close clips), a full-screen two-view layer and a plain
// panel.
#pragma once

#include "engine/core/templates.h"
#include "game/ui/ui_canvas_key.h"

namespace parabola {

class AbsUICanvas;

struct DemoLayerOptions {
    bool popupAnimated = true;
};

// Registers "layer/POPUP", "layer/CANVAS_LOBBY" (full screen, two views), "layer/SETTING_UI"
// (Middle) and "layer/TUTORIAL_UI" (Bottom, hides the layer behind it).
void RegisterDemoLayerTemplates(engine::TemplateRegistry& registry, DemoLayerOptions options = {});

}  // namespace parabola
