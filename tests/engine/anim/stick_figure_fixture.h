// The tests build the engine's demonstration stick figure; see engine/anim/stick_figure.h.
#pragma once

#include "engine/anim/stick_figure.h"

namespace engine::testing {

using engine::kStickArm;
using engine::kStickBody;
using engine::kStickHeadRadius;
using engine::kStickHeight;
using engine::kStickHipHeight;
using engine::kStickLeg;
using engine::MakeStickFigure;

}  // namespace engine::testing
