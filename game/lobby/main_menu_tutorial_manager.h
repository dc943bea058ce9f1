// The first-time tutorial: a new player's first lobby opens, without any choice, the first
// duel (the archer against Songoku, an opponent that never hits), and the duel's guide teaches
// the drag. The lobby's popup sequence asks IsFirstTimeTutorial before anything else.
#pragma once

namespace parabola {

class MainMenuTutorialManager {
  public:
    static constexpr int kTutorialHero = 1;    // ARCHER
    static constexpr int kTutorialEnemy = 16;  // SONGOKU

    // True while the first-time duel is still to be played ("KEY_FIRST_TIME_TUTORIAL" is 1).
    static bool IsFirstTimeTutorial();
    // Runs the start step the first time it is called (the hub's mode and heroes, the versus
    // layer, the pending flag cleared), then counts one more run in "KEY_TUTO_PROGRESS".
    static void UpdateTut();
};

}  // namespace parabola
