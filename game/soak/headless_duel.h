// One computer-against-computer duel played headless from records set by its own values alone,
// under a game-time limit: what the soak and the balance lab both play. The duel scene is left
// loaded when it returns, so the caller can still look at the match.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace engine {
class Engine;
}

namespace parabola {

struct HeadlessDuel {
    int typeMode = 0;  // TYPE_MODE
    int heroMine = 1;  // the hero of duelist 0, who shoots first
    int heroOther = 2;
    int wins = 0;  // the won matches the records start from (arena choice, AI level)
    uint64_t seed = 1;
    float gameSecondsLimit = 900.0f;
    float frameTime = 1.0f / 60.0f;
};

struct HeadlessDuelResult {
    bool ended = false;    // a duelist won within the limit
    bool stopped = false;  // the stop request came first; nothing about the duel holds
    int winner = -1;       // the winning duelist's id, -1 when none
    double seconds = 0.0;  // game time from the scene load to the end (or the limit)
    // By duelist id: shots fired, hits taken, health lost to them.
    std::array<int, 2> shots{};
    std::array<int, 2> hitsTaken{};
    std::array<double, 2> damageTaken{};
};

// Plays the duel with the autopilot on (the caller switches it on). stopRequested is asked every
// game second; stepFrame plays one frame (Engine::StepFrame when empty).
HeadlessDuelResult PlayHeadlessDuel(
    engine::Engine& engine, const HeadlessDuel& duel,
    const std::function<bool()>& stopRequested = {},
    const std::function<void(engine::Engine&, float)>& stepFrame = {});

}  // namespace parabola
