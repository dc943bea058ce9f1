// Pointer, key and back-key input for one frame. One primary pointer (mouse or the first touch):
// whether it went down, is held, or went up this frame, and where it is on screen (pixels,
// origin top-left); a few named keys (the keyboard and a gamepad feed the same ones); and whether
// the window lost the focus (or was minimised, or the app went to the background) this frame.
// Fed by SDL events or by a script; the game reads it the same way.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/vec2.h"

namespace engine {

// Keys by what they do, not where they sit: arrows, WASD and a gamepad's d-pad or left stick
// are the four directions; Enter, Space and a gamepad's A confirm; Tab steps to the next
// button and Shift+Tab (BackTab) to the one before; P and a gamepad's Start pause.
enum class Key : uint8_t { Left, Right, Up, Down, Enter, Tab, Pause, BackTab };
inline constexpr int kKeyCount = 8;

// The script's name of a key ("left", "enter", ...), and back.
std::string_view KeyName(Key key);
std::optional<Key> KeyFromName(std::string_view name);

struct KeyEvent {
    Key key = Key::Enter;
    bool down = false;
};

class Input {
  public:
    bool GetPointerDown() const { return down_; }
    bool GetPointer() const { return held_; }
    bool GetPointerUp() const { return up_; }
    Vec2 pointerPosition() const { return position_; }
    bool GetBackDown() const { return back_; }
    bool GetFocusLost() const { return focusLost_; }

    bool GetKey(Key k) const { return keys_[size_t(k)].held; }
    bool GetKeyDown(Key k) const { return keys_[size_t(k)].down; }
    bool GetKeyUp(Key k) const { return keys_[size_t(k)].up; }
    // True when any key went down this frame.
    bool AnyKeyDown() const;
    // The key changes of this frame, in order (what a recording keeps).
    const std::vector<KeyEvent>& keyEvents() const { return keyEvents_; }

    // Start of a frame: edges from the last frame are cleared; the held state stays.
    void BeginFrame();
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
    // A key goes down or up; a repeat of the state it is in changes nothing.
    void KeyDown(Key k);
    void KeyUp(Key k);
    // Drops a held pointer without an up edge.
    void Reset() { down_ = up_ = held_ = back_ = false; }
    // The window lost the focus: a held pointer and held keys are dropped (no up edges; their
    // releases go to another window) and the frame says so.
    void LoseFocus();

  private:
    struct KeyState {
        bool held = false, down = false, up = false;
    };
    bool down_ = false, held_ = false, up_ = false, back_ = false, focusLost_ = false;
    Vec2 position_;
    std::array<KeyState, kKeyCount> keys_{};
    std::vector<KeyEvent> keyEvents_;
};

}  // namespace engine
