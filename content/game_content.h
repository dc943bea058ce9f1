// Hands the game the authored content it asks for through its own interfaces: the duel's arena
// lists, arena scenery and duelists, and the projectiles' looks. The app calls it once at
// start-up, before any duel.
#pragma once

namespace parabola {

void InstallGameContent();

}  // namespace parabola
