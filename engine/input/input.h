// Pointer and back-key input for one frame. One primary pointer (mouse or the first touch):
// whether it went down, is held, or went up this frame, and where it is on screen (pixels,
// origin top-left); and whether the window lost the focus (or was minimised, or the app went to
// the background) this frame. Fed by SDL events or by a script; the game reads it the same way.
#pragma once

#include "engine/math/vec2.h"

namespace engine {

class Input {
  public:
    bool GetPointerDown() const { return down_; }
    bool GetPointer() const { return held_; }
    bool GetPointerUp() const { return up_; }
    Vec2 pointerPosition() const { return position_; }
    bool GetBackDown() const { return back_; }
    bool GetFocusLost() const { return focusLost_; }

    // Start of a frame: edges from the last frame are cleared; the held state stays.
    void BeginFrame() { down_ = up_ = back_ = focusLost_ = false; }
    void Press(Vec2 screen) {
        position_ = screen;
        if (!held_) down_ = true;
        held_ = true;
    }
    void Move(Vec2 screen) { position_ = screen; }
    void Release(Vec2 screen) {
        position_ = screen;
        if (held_) up_ = true;
        held_ = false;
    }
    void Back() { back_ = true; }
    // Drops a held pointer without an up edge.
    void Reset() { down_ = up_ = held_ = back_ = false; }
    // The window lost the focus: a held pointer is dropped (no up edge) and the frame says so.
    void LoseFocus() {
        Reset();
        focusLost_ = true;
    }

  private:
    bool down_ = false, held_ = false, up_ = false, back_ = false, focusLost_ = false;
    Vec2 position_;
};

}  // namespace engine
