// The hunt's authored content: five birds drawn in vectors (three ordinary kinds, a golden
// coin bird and a violet clock bird), each with a flapping flight and a tumbling death, and
// the birds map, an open meadow.
#pragma once

#include <string>

#include "engine/render/painter.h"

namespace parabola {

void DrawBird(engine::Painter& painter, int kind, const std::string& clip, float seconds);
// Fills the hunt's content provider.
void InstallBirdsContent();

}  // namespace parabola
