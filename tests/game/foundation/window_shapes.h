// The window shapes the layout check opens every layer on, as test parameters: tests that must
// hold on every screen shape run over the same five.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/vec2.h"
#include "game/layout_check/layout_check.h"

namespace parabola::testing {

inline std::vector<engine::Vec2> WindowShapes() {
    std::vector<engine::Vec2> shapes;
    for (const LayoutCheckSize& s : LayoutCheckSizes())
        shapes.push_back({float(s.width), float(s.height)});
    return shapes;
}

// "1280x720": the parameter's name in the test's name.
inline std::string WindowShapeName(const ::testing::TestParamInfo<engine::Vec2>& info) {
    return std::to_string(int(info.param.x)) + "x" + std::to_string(int(info.param.y));
}

}  // namespace parabola::testing
