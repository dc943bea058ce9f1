// Layout audit: reads what canvases laid out on their last draw and names what a player would
// see as broken, one line per fault: a text wider or taller than its box, a widget (a text or
// a touch target) outside the window or its safe area, two touch targets that overlap, a touch
// target smaller than a fingertip, a text hidden in good part under a solid image or another
// text drawn after it, a touch target under something drawn over the layer, a text or a bar
// (a filled image) in part under a solid touch target drawn over it. Depends on the
// canvases' items and a backend to measure text with; draws nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/render/backend.h"
#include "engine/ui/canvas.h"

namespace engine {

// Something drawn over the audited layer at times (a pop-up's bubble), in pixels.
struct LayoutOverlay {
    std::string name;
    UiRect area;
};

struct LayoutAuditOptions {
    Vec2 screen{1280.0f, 720.0f};                      // pixels
    UiRect safeArea{{0.0f, 0.0f}, {1280.0f, 720.0f}};  // pixels; the window without cut-outs
    float pixelsPerPoint = 1.0f;
    float minTouchPoints = 44.0f;  // the smallest side a touch target may have
    // A touch target covering this share of the screen is a backdrop (tap outside to close,
    // the aiming surface); it overlaps everything on purpose.
    float backdropShare = 0.8f;
    float tolerancePixels = 1.5f;
    // No touch target may lie under one of these.
    std::vector<LayoutOverlay> overlays;
};

struct LayoutFault {
    std::string widget;  // the object path under the audited root
    std::string problem;
};

// Audits the canvases in the subtree of `root` (active ones only), as last laid out.
std::vector<LayoutFault> AuditLayout(Object* root, RenderBackend& measurer,
                                     const LayoutAuditOptions& options);

}  // namespace engine
