/*
 * Keeps a shared list of the enabled components and picks the one with the longest period for a
 * given frame time.
 */
#include "engine/app/resting_frame_rate.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {
std::vector<const RestingFrameRate*>& ActiveRates() {
    static std::vector<const RestingFrameRate*> active;
    return active;
}
}  // namespace

double RestingFrameRate::Period(double frameSeconds) const {
    const double fastest = 1.0 / std::max(0.1, double(maxFramesPerSecond));
    // Kept at or above fastest, since std::clamp needs its low bound no greater than its high one.
    const double slowest = std::max(fastest, 1.0 / std::max(0.1, double(minFramesPerSecond)));
    const double share = std::max(1e-3, double(shareOfTime));
    // With the defaults a 2 ms frame gives 0.002 / 0.03 = 0.067 s; 5 ms gives 0.167 s, cut to 0.1
    // s.
    return std::clamp(frameSeconds / share, fastest, slowest);
}

const RestingFrameRate* RestingFrameRate::Slowest(double frameSeconds) {
    const RestingFrameRate* slowest = nullptr;
    for (const RestingFrameRate* r : ActiveRates())
        if (!slowest || r->Period(frameSeconds) > slowest->Period(frameSeconds)) slowest = r;
    return slowest;
}

void RestingFrameRate::OnEnable() {
    auto& active = ActiveRates();
    if (std::find(active.begin(), active.end(), this) == active.end()) active.push_back(this);
}

// Does nothing when already removed, so OnDestroy can repeat it.
void RestingFrameRate::OnDisable() {
    auto& active = ActiveRates();
    active.erase(std::remove(active.begin(), active.end(), this), active.end());
}

}  // namespace engine
