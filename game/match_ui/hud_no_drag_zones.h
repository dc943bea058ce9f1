// Where the HUD's pause and open-chat buttons are on screen, so that the duel's aiming state can
// ignore a press that lands on them instead of starting a drag. The HUD writes these on every
// layout update and every frame it is shown (screen pixels, origin top-left, y down, the same
// space as Input::pointerPosition); the aiming state reads them:
//
//   if (HudNoDragZones::IsOnPause(input().pointerPosition)) ...   // no drag here
//   if (isOnline && HudNoDragZones::IsOnChat(input().pointerPosition)) ...
#pragma once

#include "engine/math/vec2.h"

namespace parabola {

struct HudNoDragZones {
    // Centres of the buttons of the orientation on screen.
    static engine::Vec2 posPause;
    static engine::Vec2 posChat;
    // Half sizes of the squares around them (the button's larger half side plus a margin).
    static float rangePosPause;
    static float rangePosChat;
    // False until a HUD has published, and again once it is gone.
    static bool hasPause;
    static bool hasChat;

    // Strictly inside the square around the button.
    static bool IsOnPause(engine::Vec2 screen);
    static bool IsOnChat(engine::Vec2 screen);
    static void Clear();
};

}  // namespace parabola
