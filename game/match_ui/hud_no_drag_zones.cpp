/*
 * Holds the last published button squares as static state and tests points against them. Each flag
 * gates its test, so a centre left over from an earlier HUD is ignored while the flag is false.
 */
#include "game/match_ui/hud_no_drag_zones.h"

#include <cmath>

namespace parabola {

engine::Vec2 HudNoDragZones::posPause;
engine::Vec2 HudNoDragZones::posChat;
float HudNoDragZones::rangePosPause = 0.0f;
float HudNoDragZones::rangePosChat = 0.0f;
bool HudNoDragZones::hasPause = false;
bool HudNoDragZones::hasChat = false;

namespace {
bool InsideSquare(engine::Vec2 p, engine::Vec2 centre, float half) {
    return std::abs(p.x - centre.x) < half && std::abs(p.y - centre.y) < half;
}
}  // namespace

bool HudNoDragZones::IsOnPause(engine::Vec2 screen) {
    return hasPause && InsideSquare(screen, posPause, rangePosPause);
}

bool HudNoDragZones::IsOnChat(engine::Vec2 screen) {
    return hasChat && InsideSquare(screen, posChat, rangePosChat);
}

// The centres keep their old values: they are not read while the flags are false, and a half size
// of 0 rejects every point because the comparison is strict.
void HudNoDragZones::Clear() {
    hasPause = hasChat = false;
    rangePosPause = rangePosChat = 0.0f;
}

}  // namespace parabola
