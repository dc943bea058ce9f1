// Scripted input text: it parses or names its bad line, and what it accepts is in frame order
// with finite coordinates within bounds.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/input/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto script =
        engine::InputScript::Parse(std::string(reinterpret_cast<const char*>(data), size), &error);
    if (!script) {
        if (error.rfind("line ", 0) != 0) std::abort();
        return 0;
    }
    int64_t previous = 0;
    for (const auto& e : script->events()) {
        if (e.frame < previous) std::abort();
        previous = e.frame;
        const float limit = e.world ? engine::InputScript::kMaxWorldCoordinate
                                    : engine::InputScript::kMaxScreenCoordinate;
        if (!std::isfinite(e.point.x) || !std::isfinite(e.point.y) ||
            std::fabs(e.point.x) > limit || std::fabs(e.point.y) > limit) {
            std::abort();
        }
    }
    return 0;
}
