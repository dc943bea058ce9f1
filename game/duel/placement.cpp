/*
 * Computes shot range and picks spawn places from the caller's random source, so equal random
 * sequences give equal placements.
 */
#include "game/duel/placement.h"

namespace parabola {

float RangeOfShot(float horizontalSpeed, float gravity) {
    if (gravity <= 0.0f) return 0.0f;
    // At 45 degrees both speed components are equal, so the range is 2v²/g: speed 10 under gravity
    // 10 reaches 20.
    return (2.0f * horizontalSpeed / gravity) * horizontalSpeed;
}

engine::Vec2 PointInZone(const ElementSpawnPlayer& zone, engine::Random& random) {
    return {random.Range(zone.transMin.x, zone.transMax.x), zone.transMin.y};
}

int ChooseOpponentZone(const std::vector<ElementSpawnPlayer>& zones, int localZone, int distMin,
                       float localX, float distMax, engine::Random& random) {
    const int first = localZone + distMin;
    const int count = int(zones.size());
    for (int draws = 1; draws <= kPlacementMaxDraws; ++draws) {
        int c = random.Range(first, count);
        if (draws == kPlacementMaxDraws) break;  // the last draw is not looked at
        // With 3 zones, localZone 1 and distMin 2, first is already 3.
        if (c < 0 || c >= count) break;          // too few zones: no draw can succeed
        if (zones[size_t(c)].transMin.x - localX < distMax) return c;
    }
    return first;
}

}  // namespace parabola
