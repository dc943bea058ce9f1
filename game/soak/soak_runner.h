// The soak: many complete computer-against-computer duels, headless, rotating through every hero
// and the duel modes, each under a game-time limit. A match that does not end in time is stuck;
// one that logged an error counts as an error. Stuck matches are reported with what replays them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace parabola {

struct SoakOptions {
    int matches = 10;
    uint64_t seed = 1;
    float gameSecondsLimit = 900.0f;  // a match still running after this is stuck
    float frameTime = 1.0f / 60.0f;
};

struct SoakMatch {
    int index = 0;
    uint64_t seed = 0;
    int typeMode = 0;
    int hero = 0, opponent = 0;
};

struct SoakResult {
    int matches = 0;
    int ended = 0;
    int stuck = 0;
    int errors = 0;
    std::vector<std::string> problems;  // one line each, with the replay command
};

// The match the soak plays as its i-th, from the soak seed.
SoakMatch SoakMatchAt(int index, uint64_t soakSeed);

// Plays the matches in the engine (whose game scenes must be registered) with the autopilot on.
SoakResult RunSoak(engine::Engine& engine, const SoakOptions& options);

std::string SoakSummary(const SoakResult& result);

}  // namespace parabola
