/*
 * Breaks the text into lines by measured width and draws them downward from a start set by the
 * vertical alignment. WrapLines needs only a painter and a width, so the same breaks can be had
 * without drawing.
 */
#include "engine/ui/text.h"

#include <sstream>

namespace engine {

std::vector<std::string> Text::WrapLines(UiPainter& p, float width) const {
    std::vector<std::string> lines;
    std::stringstream paragraphs(text);
    std::string para;
    while (std::getline(paragraphs, para, '\n')) {
        if (!wrap) {
            lines.push_back(para);
            continue;
        }
        std::stringstream words(para);
        std::string word, line;
        // Reading word by word folds runs of spaces into one.
        while (words >> word) {
            std::string candidate = line.empty() ? word : line + " " + word;
            // A word wider than the box stays whole on its own line. Without the empty test, a
            // blank line would be pushed before it.
            if (!line.empty() && p.Measure(candidate, fontSize, bold).x > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
        }
        // Pushed even when empty, so a blank paragraph keeps its height.
        lines.push_back(line);
    }
    return lines;
}

void Text::Draw(UiPainter& p, const UiRect& rect) {
    if (text.empty()) return;
    Color c = DrawColor();
    auto lines = WrapLines(p, rect.size().x);
    float lineH = fontSize * lineSpacing;
    // Extra spacing counts only between lines: two lines of size 20 at 1.5 take 50.
    float total = lineH * float(lines.size()) - (lineH - fontSize);
    float y = rect.min.y;
    if (verticalAlignment == VerticalAlign::Middle) y = rect.center().y - total * 0.5f;
    if (verticalAlignment == VerticalAlign::Bottom) y = rect.max.y - total;
    float x = alignment == TextAlign::Left    ? rect.min.x
              : alignment == TextAlign::Right ? rect.max.x
                                              : rect.center().x;
    for (const std::string& line : lines) {
        if (shadow.a > 0)
            p.Text(line, {x + shadowOffset.x, y + shadowOffset.y}, fontSize, shadow, alignment,
                   bold, {0, 0, 0, 0}, 0.0f);
        p.Text(line, {x, y}, fontSize, c, alignment, bold, outline,
               outline.a > 0 ? outlineWidth : 0.0f);
        y += lineH;
    }
}

}  // namespace engine
