// The "weapons" sandbox: every hero's weapon, from its real template and controller and taken
// from a pool as in a match, thrown again and again at a target dummy, its skill started at a
// scripted moment of the flight. With --weapons-sheet PATH it saves a contact sheet of one
// picture per hero and quits. The game's registration calls this.
#pragma once

#include "engine/app/command_line.h"

namespace engine {
class SandboxRegistry;
}

namespace parabola {

inline constexpr const char* kWeaponsSheetOption = "weapons-sheet";

void RegisterWeaponsSandbox(engine::SandboxRegistry& registry);
// The --weapons-sheet option, for the command line's list.
engine::OptionSpec WeaponsSheetOption();

}  // namespace parabola
