// The soak: many complete computer-against-computer duels, headless, rotating through every hero
// and the duel modes, each under a game-time limit. Each match starts from records set by its
// index alone, so any one replays by itself. A match that does not end in time is stuck;
// one that logged an error counts as an error. Stuck matches are reported with what replays them.
// In its birds form the matches are birds hunts played by the autopilot, one hero after the
// other; a hunt that ends without a single bird killed counts as an error too (the hero's
// weapon took no bird in a whole hunt). A hunt also meets the profile's progress left by the
// hunts before it: an achievement's popup shows only the first time, and its sound draws from
// the game's random, so a hunt's replay line reproduces it exactly when it was the first hunt
// of its run (`--soak 1 --first I --scene birds` plays it that way).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace parabola {

struct SoakOptions {
    int matches = 10;
    int first = 0;  // the schedule index of the first match played
    uint64_t seed = 1;
    float gameSecondsLimit = 900.0f;  // a match still running after this is stuck
    float frameTime = 1.0f / 60.0f;
    // The hero ids the soak rotates through (at least two); empty for every hero.
    std::vector<int> heroes;
    bool birds = false;  // birds hunts instead of duels
    // Asked every game second; true ends the soak at once, without counting the match in play.
    std::function<bool()> stopRequested;
    // Plays one frame; Engine::StepFrame when empty (a benchmark times the frames through it).
    std::function<void(engine::Engine&, float dt)> stepFrame;
};

struct SoakMatch {
    int index = 0;
    uint64_t seed = 0;
    int typeMode = 0;
    int hero = 0, opponent = 0;
    int wins = 0;  // the won matches the records start from (arena choice, AI level)
};

struct SoakResult {
    int matches = 0;
    int ended = 0;
    int stuck = 0;
    int errors = 0;
    bool interrupted = false;           // stopped on request before all matches were played
    bool hunts = false;                 // the matches were birds hunts
    int kills = 0;                      // birds killed over every hunt
    std::vector<std::string> problems;  // one line each, with the replay command
    // Per match played: how it ended (or "stuck"), the shots of each duelist, the seconds.
    std::vector<std::string> outcomes;
};

// The match the soak plays as its i-th, from the soak seed, over `heroes` (every hero when
// empty or shorter than two).
SoakMatch SoakMatchAt(int index, uint64_t soakSeed, const std::vector<int>& heroes = {});

// The hunt the birds soak plays as its i-th: the heroes in turn (every hero when `heroes` is
// empty), on records past the unlocking of the hunt.
SoakMatch SoakHuntAt(int index, uint64_t soakSeed, const std::vector<int>& heroes = {});

// Hero ids from a comma list ("1,2,12"); false on anything else than ids 1..21.
bool ParseSoakHeroes(const std::string& list, std::vector<int>& heroes);

// Plays the matches in the engine (whose game scenes must be registered) with the autopilot on.
SoakResult RunSoak(engine::Engine& engine, const SoakOptions& options);

std::string SoakSummary(const SoakResult& result);

}  // namespace parabola
