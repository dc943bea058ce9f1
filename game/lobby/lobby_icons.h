// The lobby's small vector pictures, drawn in an element's rectangle with the element's colour:
// the top bar's gear, trophy and quest scroll, the chest, the video, the padlock, the pointing
// hand, a star and a back arrow.
#pragma once

#include "game/match_ui/hud_icons.h"

namespace parabola::lobby_icons {

using hud_icons::IconFn;

IconFn Gear();
IconFn Trophy();
IconFn Scroll();
IconFn Chest();
IconFn Video();
IconFn Lock();
IconFn Hand();
IconFn Star();
IconFn Back();
IconFn Tick();

}  // namespace parabola::lobby_icons
