// What the hunt takes from the authored content: the drawing of each bird kind in its clips and
// the birds map. The game's assembly fills it once at start-up.
#pragma once

#include <functional>
#include <string>

#include "engine/render/painter.h"
#include "game/duel/arena_data.h"

namespace parabola {

struct BirdsContent {
    // Draws bird `kind` (0..4) facing right around the origin, `clip` ("fly" or "die") at
    // `seconds` since it began.
    std::function<void(engine::Painter&, int kind, const std::string& clip, float seconds)>
        drawBird;
    // The birds map by its key in the resource catalogue's list of birds maps.
    std::function<const ArenaData*(const std::string& key)> birdsMap;
    // The key content gives its one birds map.
    std::string birdsMapKey = "map_birds_0";

    static BirdsContent& Get();
};

}  // namespace parabola
