// What the lobby draws but does not own: the heroes' animated figures and the weapons' pictures
// come from the game's content, which this folder never includes. The assembly hands them in
// once (RegisterLobbyTemplates); until then a figure is not drawn and a weapon shows a plain
// disc, so a bare engine in a test still builds every lobby screen.
#pragma once

#include <functional>
#include <memory>

#include "engine/anim/skeleton_animation.h"
#include "engine/math/vec2.h"

namespace engine {
class Painter;
}

namespace parabola {

struct LobbyArt {
    // The shared figure of a hero id (1..21).
    std::function<std::shared_ptr<const engine::SkeletonData>(int idCharacter)> heroSkeleton;
    // Height of a standing figure in its own units (feet at 0).
    float heroHeight = 2.0f;
    // Paints a weapon's projectile at a weapon index, centred on the origin, about one unit long.
    std::function<void(engine::Painter&, int weaponIndex)> weaponPicture;

    static LobbyArt& Get();
};

}  // namespace parabola
