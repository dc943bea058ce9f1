/*
 * Turns SDL keyboard codes and gamepad events into the engine's own keys. The keyboard and button
 * mappings are plain lookups, while the gamepad side keeps the open pads and the last step of each
 * stick, both by joystick instance id. Start must succeed before SDL sends pad events; Handle then
 * opens and closes pads as they come and go and passes buttons and stick steps on to the input. A
 * stick acts as four keys, pressed and let go as it crosses the marks.
 */
#include "engine/app/sdl_input_map.h"

namespace engine {
namespace {

// Past this the stick counts as pushed; it lets go again under the lower mark.
constexpr int kStickOn = 16000;
constexpr int kStickOff = 10000;

// The step depends on the last one, so a stick resting near a mark does not flicker. At 12000 it
// stays 1 if it was 1 but stays 0 if it was 0; a jump from 1 to -12000 gives 0, as the far side
// needs its full mark.
int StickStep(int value, int was) {
    if (value >= kStickOn || (was > 0 && value >= kStickOff)) return 1;
    if (value <= -kStickOn || (was < 0 && value <= -kStickOff)) return -1;
    return 0;
}

void MoveStick(Input& in, int was, int now, Key negative, Key positive) {
    // Motion events come in streams; without this each one would press the key again.
    if (was == now) return;
    // The old direction is let go before the new one is pressed: from 1 to -1 sends the positive
    // key up, then the negative key down.
    if (was < 0) in.KeyUp(negative);
    if (was > 0) in.KeyUp(positive);
    if (now < 0) in.KeyDown(negative);
    if (now > 0) in.KeyDown(positive);
}

}  // namespace

// Several codes may share a key; a code with no meaning here gives nullopt.
std::optional<Key> KeyForKeycode(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT:
        case SDLK_a:
            return Key::Left;
        case SDLK_RIGHT:
        case SDLK_d:
            return Key::Right;
        case SDLK_UP:
        case SDLK_w:
            return Key::Up;
        case SDLK_DOWN:
        case SDLK_s:
            return Key::Down;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE:
            return Key::Enter;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_p:
            return Key::Pause;
        default:
            return std::nullopt;
    }
}

std::optional<Key> KeyForButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Key::Right;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Key::Down;
        case SDL_CONTROLLER_BUTTON_A:
            return Key::Enter;
        case SDL_CONTROLLER_BUTTON_START:
            return Key::Pause;
        default:
            return std::nullopt;
    }
}

// The pads are closed while the subsystem still runs, and it is quit only if Start brought it up.
GamepadInput::~GamepadInput() {
    for (auto& [id, pad] : pads_)
        SDL_GameControllerClose(pad);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GamepadInput::Start() {
    // SDL counts subsystem starts, so a second one would need a second quit. A failed start leaves
    // the flag false and may be tried again.
    if (started_) return;
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    // The pads already plugged in arrive as "added" events on the first poll.
}

// True means the event was a pad event, even if nothing came of it. When not `live` the input is
// left alone, but pads are still opened and closed to keep the list right.
bool GamepadInput::Handle(const SDL_Event& e, Input& in, bool live) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
                // An added event names a device index, while the later events name an instance id,
                // so the id is read from the opened pad.
                const SDL_JoystickID id =
                    SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
                // Opening a pad that is already open adds a reference in SDL; closing gives it
                // back and keeps one per pad.
                if (pads_.count(id))
                    SDL_GameControllerClose(pad);
                else
                    pads_[id] = pad;
            }
            return true;
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = pads_.find(e.cdevice.which);
            if (it != pads_.end()) {
                SDL_GameControllerClose(it->second);
                pads_.erase(it);
            }
            // A pad pulled out mid-pull lets go of its stick.
            if (live) {
                // A pad whose stick never moved gets a centred entry here, so no keys are sent;
                // the entry is erased just below.
                Stick& s = sticks_[e.cdevice.which];
                MoveStick(in, s.x, 0, Key::Left, Key::Right);
                MoveStick(in, s.y, 0, Key::Up, Key::Down);
            }
            sticks_.erase(e.cdevice.which);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            if (!live) return true;
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            // B goes back on the press alone; its release is taken without effect.
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_B) {
                if (down) in.Back();
            } else if (std::optional<Key> k = KeyForButton(e.cbutton.button)) {
                if (down)
                    in.KeyDown(*k);
                else
                    in.KeyUp(*k);
            }
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            if (!live) return true;
            Stick& s = sticks_[e.caxis.which];
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                const int now = StickStep(e.caxis.value, s.x);
                MoveStick(in, s.x, now, Key::Left, Key::Right);
                // Kept for the next motion, which needs it to choose between the upper and lower
                // mark.
                s.x = now;
            } else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                // SDL's stick y grows downwards, as the screen does.
                const int now = StickStep(e.caxis.value, s.y);
                MoveStick(in, s.y, now, Key::Up, Key::Down);
                s.y = now;
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace engine
