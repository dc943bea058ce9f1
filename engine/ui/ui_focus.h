// Keyboard and gamepad navigation of the buttons on the top layer. The buttons the keys can
// reach are those a tap could press: active, interactable, navigable, and the topmost thing
// under their visible middle; of those, only the ones on the topmost root canvas (the top
// layer). Tab and Shift+Tab step through them in reading order, the direction keys (a
// gamepad's d-pad) to the nearest one that way, Enter (Space, a gamepad's A) presses the
// focused one as a tap would. The focused button wears a ring, drawn by its canvas over the
// button. The first key on a layer without the ring shows it where the layer lands and moves
// nothing; the next one moves. A press of the pointer hides the ring, and so does a second with
// nothing for the keys on the top layer (a match in play). While the ring is shown, a layer
// that opens or closes takes it: on the button last focused there while it stayed shown (a
// layer a popup covered), else on its main action (Button::landsFocus), else on its first. A button
// that holds others or covers the screen is a backdrop, never focused.
#pragma once

#include <vector>

#include "engine/render/backend.h"

namespace engine {

class Button;
class Canvas;
class Input;

class UiFocus {
  public:
    // Runs once per frame from the event system, before the pointer.
    static void ProcessFrame(const Input& in);
    // The focused button, or nullptr (no ring shown).
    static Button* Focused();
    // The canvas that draws the focused button, which draws the ring after its items.
    static Canvas* RingCanvas();
    // The buttons the keys can reach now, in reading order (lays the canvases out).
    static std::vector<Button*> Reachable();
    // Draws the ring round the focused button (its canvas calls this).
    static void DrawRing(RenderBackend& backend);
    // Forgets the focus (tests, scene loads).
    static void Reset();
};

}  // namespace engine
