// What the window's keys and a gamepad's buttons and stick mean to the input. The keyboard:
// arrows and WASD are the directions, Enter, keypad Enter and Space confirm, Tab steps (with
// Shift, back: the app reads the modifier), P pauses, Esc (and a phone's back key) is back. A
// gamepad (SDL game controller): the d-pad and the left stick are the directions, A confirms, B is
// back, Start pauses. Gamepads plugged in or out while the game runs are opened and closed as they
// come and go.
#pragma once

#include <SDL.h>

#include <map>
#include <optional>

#include "engine/input/input.h"

namespace engine {

std::optional<Key> KeyForKeycode(SDL_Keycode code);
std::optional<Key> KeyForButton(Uint8 button);

class GamepadInput {
  public:
    GamepadInput() = default;
    GamepadInput(const GamepadInput&) = delete;
    GamepadInput& operator=(const GamepadInput&) = delete;
    ~GamepadInput();

    // Starts SDL's game controller support and opens the pads already plugged in.
    void Start();
    // Feeds one event to the input; true when it was a gamepad event.
    bool Handle(const SDL_Event& e, Input& in, bool live);

  private:
    // The left stick pushed past about half way on an axis: -1, 0 or +1.
    struct Stick {
        int x = 0, y = 0;
    };
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    std::map<SDL_JoystickID, Stick> sticks_;
    bool started_ = false;
};

}  // namespace engine
