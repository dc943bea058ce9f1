#include "engine/render/null_backend.h"

#include <cmath>

namespace engine {

Vec2 NullRenderBackend::MeasureText(std::string_view text, const TextStyle& style) {
    if (!std::isfinite(style.pixelSize) || style.pixelSize <= 0) return {};
    // Count code points, not bytes, so non-ASCII text is not measured wider.
    size_t chars = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++chars;
    return {float(chars) * style.pixelSize * 0.5f, style.pixelSize};
}

}  // namespace engine
