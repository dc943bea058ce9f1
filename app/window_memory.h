// The desktop window opens as the player last left it: its windowed size and whether it was
// full screen. A size or full screen asked for on the command line wins.
#pragma once

namespace engine {
class App;
class PreferenceStore;
}  // namespace engine

namespace parabola {

// Before App::Init: opens the window at the stored size and keeps the store up to date as the
// player resizes it or presses F11.
void RememberWindow(engine::App& app, engine::PreferenceStore& store);

}  // namespace parabola
