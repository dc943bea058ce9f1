// A hero's portrait for the HUD and the lobby: the figure in its standing pose on a framed
// backdrop in the hero's colours, drawn from the same skin as the duelist.
#pragma once
#include "engine/math/vec2.h"

namespace engine {
class Painter;
}

namespace parabola {

// Draws the portrait of the hero at a catalogue index (0..20) into a square of side `size`
// centred on `centre`, in the painter's current space.
void DrawHeroPortrait(engine::Painter& painter, int heroIndex, engine::Vec2 centre, float size);

}  // namespace parabola
