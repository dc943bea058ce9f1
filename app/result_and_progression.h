// The assembly's part for the match result and progression: registers the result layer, the
// achievement list layer and pop-up, and the showcased hero element (content) they present.
#pragma once

#include "engine/core/templates.h"

namespace parabola {

void RegisterResultAndProgression(engine::TemplateRegistry& registry);

}  // namespace parabola
