// The developers' tools as sandboxes: "debug_quests" (the quest progress buttons), "unlock_all"
// (every available hero owned), "ray_test" and "skeleton_test". They exist only in builds made
// with PARABOLA_DEV_TOOLS (the debug and asan presets) and only in runs started with
// --dev-tools; a release build refuses the option, so its normal play cannot reach them.
#pragma once

#include "engine/app/command_line.h"

namespace engine {
class SandboxRegistry;
}

namespace parabola {

engine::OptionSpec DevToolsOptionSpec();
// Whether this build carries the tools.
bool DevToolsBuilt();
// With --dev-tools, registers the tools' sandboxes. False (with one line on stderr) when the
// option is given to a build without them: the run must stop.
bool InstallDevTools(engine::SandboxRegistry& registry, const engine::AppOptions& options);

}  // namespace parabola
