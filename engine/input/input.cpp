#include "engine/input/input.h"

namespace engine {
namespace {

constexpr std::string_view kNames[kKeyCount] = {"left",  "right", "up",    "down",
                                                "enter", "tab",   "pause", "backtab"};

}  // namespace

std::string_view KeyName(Key key) {
    return kNames[size_t(key)];
}

std::optional<Key> KeyFromName(std::string_view name) {
    for (int i = 0; i < kKeyCount; ++i)
        if (kNames[i] == name) return Key(i);
    return std::nullopt;
}

bool Input::AnyKeyDown() const {
    for (const KeyState& k : keys_)
        if (k.down) return true;
    return false;
}

void Input::BeginFrame() {
    down_ = up_ = back_ = focusLost_ = false;
    for (KeyState& k : keys_)
        k.down = k.up = false;
    keyEvents_.clear();
}

void Input::KeyDown(Key k) {
    KeyState& s = keys_[size_t(k)];
    if (s.held) return;
    s.held = s.down = true;
    keyEvents_.push_back({k, true});
}

void Input::KeyUp(Key k) {
    KeyState& s = keys_[size_t(k)];
    if (!s.held) return;
    s.held = false;
    s.up = true;
    keyEvents_.push_back({k, false});
}

void Input::LoseFocus() {
    Reset();
    focusLost_ = true;
    // What the keys did before the loss this frame is gone with it: a playback that loses the
    // focus and then plays the events after it reads the same.
    keys_ = {};
    keyEvents_.clear();
}

}  // namespace engine
