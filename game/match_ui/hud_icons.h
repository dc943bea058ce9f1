// The HUD's small vector pictures, drawn in an element's rectangle: pause bars, a speech
// bubble, a coin, a gem, arrows, a close cross and the five chat emotions.
#pragma once

#include <functional>

#include "engine/ui/ui_painter.h"

namespace parabola::hud_icons {

using IconFn = std::function<void(engine::UiPainter&, const engine::UiRect&, engine::Color)>;

IconFn Pause();
IconFn SpeechBubble();
IconFn Coin();
IconFn Gem();
// A chevron pointing right (or left).
IconFn Arrow(bool right);
IconFn Cross();
// A face for an emotion chat id (ICON_HELLO..ICON_ANGRY); nothing for other ids.
IconFn Emotion(int idChat);

}  // namespace parabola::hud_icons
