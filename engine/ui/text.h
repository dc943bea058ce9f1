// Texts: a string drawn in its rect with a colour, a size, horizontal and vertical alignment,
// optional word wrapping, and an outline or a drop shadow so it reads on any background.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

enum class VerticalAlign { Top, Middle, Bottom };

class Text : public UiGraphic {
  public:
    Text() { raycastTarget = false; }
    std::string text;
    float fontSize = 24.0f;  // canvas units
    TextAlign alignment = TextAlign::Center;
    VerticalAlign verticalAlignment = VerticalAlign::Middle;
    bool bold = false;
    bool wrap = false;
    float lineSpacing = 1.15f;
    Color outline{0, 0, 0, 0};
    float outlineWidth = 2.0f;
    Color shadow{0, 0, 0, 0};
    Vec2 shadowOffset{0.0f, 2.0f};

    void Draw(UiPainter& painter, const UiRect& rect) override;
    // Lines after wrapping to the width (by words; a word longer than the width stays whole).
    std::vector<std::string> WrapLines(UiPainter& painter, float width) const;
};

}  // namespace engine
