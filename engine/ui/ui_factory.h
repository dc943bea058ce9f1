// Builders for common UI pieces in the shared theme: canvases, panels, labels, buttons, toggles,
// scroll views and carousels. Each returns the component the caller most often needs; the object
// is its gameObject(). All sizes are canvas units.
#pragma once

#include <string>

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/carousel.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "engine/ui/toggle.h"

namespace engine::ui {

// A root canvas that fills the screen, with a scaler and a touch receiver.
Canvas* MakeCanvas(Scene& scene, const std::string& name, int sortOrder,
                   Vec2 reference = {1280.0f, 720.0f}, float match = 0.0f,
                   Object* parent = nullptr);
// An empty element filling its parent.
RectTransform* MakeRect(Object* parent, const std::string& name);
// A rounded panel filling its parent (place it after).
Image* MakePanel(Object* parent, const std::string& name, Color color = theme::kPanel,
                 float radius = theme::kPanelRadius);
Text* MakeLabel(Object* parent, const std::string& text, float size = theme::kBody,
                Color color = theme::kText, TextAlign align = TextAlign::Center);
// A rounded button with a centred label; its label is the child "Label".
Button* MakeButton(Object* parent, const std::string& name, const std::string& label,
                   Color color = theme::kAccent);
// A switch with a label on its left; the knob's "On" child shows while on.
Toggle* MakeToggle(Object* parent, const std::string& name, const std::string& label);
// A vertical list: viewport (masked) and content whose height the caller sets.
ScrollView* MakeScrollView(Object* parent, const std::string& name);
// A horizontal carousel without cells; add cells as children of the carousel's object.
Carousel* MakeCarousel(Object* parent, const std::string& name);

}  // namespace engine::ui
