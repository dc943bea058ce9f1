// An arena as data: where duelists may stand, the platform boxes that stop every shot, the
// tutorial spots and the camera's range. The match places duelists and builds colliders from
// it; the content draws its scenery.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vec2.h"

namespace parabola {

enum class ArenaTheme { Meadow, Desert, Snow, NightCity, Volcano, Beach };

// One spawn zone: a duelist stands at a random x in [transMin.x, transMax.x] at transMin.y.
struct ElementSpawnPlayer {
    engine::Vec2 transMin;
    engine::Vec2 transMax;
};

enum class PlatformRole { Ground, Ledge, Wall, Ceiling };

// A solid box the projectiles land on; every one carries the platform tag.
struct PlatformBox {
    engine::Vec2 min;
    engine::Vec2 max;
    PlatformRole role = PlatformRole::Ground;
    std::string_view tag = "FlatFrom";
};

struct ArenaData {
    std::string name;
    ArenaTheme theme = ArenaTheme::Meadow;
    std::vector<ElementSpawnPlayer> listElementSpawn;  // left to right
    std::vector<PlatformBox> platforms;
    engine::Vec2 posTutPlaye1;  // tutorial spots, local and opponent
    engine::Vec2 posTutPlaye2;
    int numberGetPlayerFisrt = 7;  // the local duelist draws its zone from the first ones
    // Range of the point the camera follows (the duel camera's limited x and y).
    engine::Vec2 cameraMin{-58.0f, -0.5f};
    engine::Vec2 cameraMax{70.0f, 5.5f};
    float offset = 0.0f;  // the sky's horizontal offset from the camera
    unsigned seed = 1;    // varies the scenery
};

}  // namespace parabola
