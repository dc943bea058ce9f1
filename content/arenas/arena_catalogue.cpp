/*
 * Builds the arenas once and hands out lists of pointers to them. The first call to a list
 * function runs the initialiser in Get, which makes each record through MakeArena and then fills
 * the lists; later calls return the same static vectors. MakeArena turns a row of heights into
 * spawn zones, platforms and tutorial positions without touching that shared state.
 */
#include "content/arenas/arena_catalogue.h"

#include <algorithm>

namespace parabola {
namespace {

constexpr float kZoneWidth = 1.6f;
// How far a ledge reaches beyond its spawn zone: little, so that a duelist standing at the end
// of the next zone still has room to shoot past the ledge's face.
constexpr float kLedgeOverhang = 0.3f;
constexpr float kWallInner = 72.0f;  // walls stand beyond the camera's reach
constexpr float kCeilingY = 60.0f;   // above the highest arc of any shot
constexpr float kGroundBottom = -20.0f;

struct Catalogue {
    std::vector<ArenaData> arenas;
    // These point into arenas, so that vector must not grow once they are filled.
    std::vector<const ArenaData*> tutorial, easy, full, all;
};

const Catalogue& Get() {
    static const Catalogue c = [] {
        Catalogue k;
        k.arenas.push_back(MakeArena("Sunny Meadow", ArenaTheme::Meadow,
                                     {0, 0, 0.4f, 0, 0, 0, 0, 0.4f, 0, 0}, 11));
        k.arenas.push_back(
            MakeArena("Quiet Dunes", ArenaTheme::Desert, {0, 0.3f, 0, 0, 0, 0, 0, 0, 0.3f, 0}, 23));
        k.arenas.push_back(MakeArena("Windmill Hills", ArenaTheme::Meadow,
                                     {0.6f, 0, 1.2f, 0.5f, 0, 0.8f, 0, 1.4f, 0.4f, 0.9f}, 37));
        k.arenas.push_back(MakeArena("Frost Pass", ArenaTheme::Snow,
                                     {0, 1.0f, 0.4f, 0, 1.6f, 0.6f, 0, 1.2f, 2.0f, 0.5f}, 41));
        k.arenas.push_back(MakeArena("Canyon Mesa", ArenaTheme::Desert,
                                     {1.8f, 0.8f, 0, 2.4f, 0, 1.2f, 0.4f, 2.6f, 1.0f, 0}, 53));
        k.arenas.push_back(MakeArena("Neon Rooftops", ArenaTheme::NightCity,
                                     {2.2f, 1.4f, 3.0f, 0.8f, 2.6f, 1.8f, 3.4f, 1.2f, 2.4f, 3.0f},
                                     67, 4.4f));
        k.arenas.push_back(MakeArena("Ember Caldera", ArenaTheme::Volcano,
                                     {0.5f, 1.5f, 0, 2.2f, 0.8f, 0, 1.8f, 0.6f, 2.8f, 1.2f}, 79));
        k.arenas.push_back(MakeArena("Coral Shore", ArenaTheme::Beach,
                                     {0, 0.5f, 0, 1.0f, 0, 0, 0.8f, 0, 1.4f, 0.4f}, 83));
        // Taken after the last push_back, since growth would move the records and leave the
        // pointers dangling. Returning k keeps them valid, as a moved vector hands over its
        // buffer. The lists pick by index, so inserting an arena earlier shifts them; 3 and 4,
        // Frost Pass and Canyon Mesa, are in both easy and full.
        const ArenaData* a = k.arenas.data();
        k.tutorial = {&a[0], &a[1]};
        k.easy = {&a[2], &a[3], &a[4]};
        k.full = {&a[3], &a[4], &a[5], &a[6], &a[7]};
        for (const auto& arena : k.arenas)
            k.all.push_back(&arena);
        return k;
    }();
    return c;
}

}  // namespace

ArenaData MakeArena(std::string name, ArenaTheme theme, const std::vector<float>& zoneHeights,
                    unsigned seed, float zoneStep) {
    ArenaData a;
    a.name = std::move(name);
    a.theme = theme;
    a.seed = seed;
    const int n = int(zoneHeights.size());
    // Centres the row on x = -0.5. Ten zones at a step of 4.2 give -18.9 - 0.5 = -19.4, and the
    // last centre lands at 18.4.
    const float first = -0.5f * zoneStep * float(n - 1) - 0.5f;
    for (int i = 0; i < n; ++i) {
        float cx = first + zoneStep * float(i);
        float y = zoneHeights[size_t(i)];
        a.listElementSpawn.push_back({{cx - 0.5f * kZoneWidth, y}, {cx + 0.5f * kZoneWidth, y}});
        // A raised zone gets a block 2.2 wide reaching down below ground; at height 0 the ground
        // itself carries the zone.
        if (y > 0.0f)
            a.platforms.push_back({{cx - 0.5f * kZoneWidth - kLedgeOverhang, kGroundBottom},
                                   {cx + 0.5f * kZoneWidth + kLedgeOverhang, y},
                                   PlatformRole::Ledge});
    }
    a.platforms.push_back(
        {{-kWallInner - 4.0f, kGroundBottom}, {kWallInner + 16.0f, 0.0f}, PlatformRole::Ground});
    a.platforms.push_back(
        {{-kWallInner - 4.0f, kGroundBottom}, {-kWallInner, kCeilingY + 4.0f}, PlatformRole::Wall});
    // The right wall's inner face is at 84, while the left one's is at -72; ground and ceiling run
    // on to its outer side at 88.
    a.platforms.push_back({{kWallInner + 12.0f, kGroundBottom},
                           {kWallInner + 16.0f, kCeilingY + 4.0f},
                           PlatformRole::Wall});
    a.platforms.push_back({{-kWallInner - 4.0f, kCeilingY},
                           {kWallInner + 16.0f, kCeilingY + 4.0f},
                           PlatformRole::Ceiling});
    // The tutorial pair stands a comfortable, always reachable distance apart.
    auto centre = [&](int i) {
        const auto& z = a.listElementSpawn[size_t(std::clamp(i, 0, n - 1))];
        return engine::Vec2{0.5f * (z.transMin.x + z.transMax.x), z.transMin.y};
    };
    // Ten zones at a step of 4.2 put these at x = -11.0 and 1.6, 12.6 apart. In a shorter row the
    // index is clamped to the last zone.
    a.posTutPlaye1 = centre(2);
    a.posTutPlaye2 = centre(5);
    a.numberGetPlayerFisrt = std::min(7, n - 3);
    return a;
}

const std::vector<const ArenaData*>& ListArenasTutorial() {
    return Get().tutorial;
}
const std::vector<const ArenaData*>& ListArenasEasy() {
    return Get().easy;
}
const std::vector<const ArenaData*>& ListArenasFull() {
    return Get().full;
}
const std::vector<const ArenaData*>& AllArenas() {
    return Get().all;
}

}  // namespace parabola
