// What the balance lab keeps in its output folder and makes of it: the run's settings (lab.txt),
// one line per duel played (duels.csv, appended as duels end, so an interrupted run keeps every
// duel it finished), and the matrix and summary built from those lines. The matrix is always
// built from the lines as written, in schedule order, so one run and a merge of shards give the
// same bytes.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lab/lab_schedule.h"

namespace parabola {

struct LabSettings {
    std::string build;
    uint64_t seed = 1;
    int duelsPerPair = 0;
    int wins = 40;
    std::vector<int> heroes;
    LabShard shard;

    std::string Serialize() const;
    // nullopt (with why) for anything but a whole settings file.
    static std::optional<LabSettings> Parse(const std::string& text, std::string* why);
    // Whether the two play the same duels the same way (their shards aside).
    bool SameRun(const LabSettings& other) const;
    // "seed 1, 100 duels per pair, 21 heroes, wins 40, build ..." for messages.
    std::string Describe() const;
};

enum class LabWinner { Hero, Opponent, None };

struct LabOutcome {
    LabDuelId duel;
    uint64_t seed = 0;
    LabWinner winner = LabWinner::None;  // None: no one won within the game-time limit
    int turns = 0;                       // shots fired by both
    double gameSeconds = 0.0;
    // Hits each side landed and the health they took off.
    int heroHits = 0;
    double heroDamage = 0.0;
    int opponentHits = 0;
    double opponentDamage = 0.0;
};

inline constexpr std::string_view kLabDuelsHeader =
    "hero,opponent,index,seed,winner,turns,game_seconds,hero_hits,hero_damage,opponent_hits,"
    "opponent_damage";

// One duels.csv line, without its line end; numbers rounded as they are kept.
std::string LabOutcomeLine(const LabOutcome& outcome);
std::optional<LabOutcome> ParseLabOutcomeLine(std::string_view line);

// The duels of a duels.csv. A last line without its line end (the run was stopped while writing
// it) is left out and `intactBytes` says where the whole lines end. False (with why) on a line
// that is not a duel or a duel listed twice with different results.
bool ReadLabOutcomes(const std::filesystem::path& file, std::vector<LabOutcome>& outcomes,
                     size_t* intactBytes, std::string* why);

// Sorts in schedule order of `heroes` and drops exact repeats; false (with why) when one duel
// has two different results.
bool SortLabOutcomes(const std::vector<int>& heroes, std::vector<LabOutcome>& outcomes,
                     std::string* why);

struct LabCell {
    int games = 0, wins = 0, losses = 0;
    double turns = 0.0, seconds = 0.0;  // sums
    int hits = 0;                       // the row hero's hits
    double damage = 0.0;                // and the health they took off

    double WinRate() const { return games ? double(wins) / double(games) : 0.0; }
};

struct LabMatrix {
    std::vector<int> heroes;
    std::vector<LabCell> cells;  // row (hero) major

    const LabCell& At(size_t row, size_t column) const {
        return cells[row * heroes.size() + column];
    }
};

// Adds the duels up: cell (h, o) holds the duels named (h, o, i), seen from h's side.
LabMatrix BuildLabMatrix(const std::vector<int>& heroes, const std::vector<LabOutcome>& outcomes);

using LabNames = std::map<int, std::string>;

std::string LabMatrixCsv(const LabMatrix& matrix, const LabNames& names);

// A 95 % Wilson score interval for `wins` out of `games`.
std::array<double, 2> WilsonInterval(int wins, int games);

// The one-screen summary: the five most lopsided pairs, each hero's overall win rate with its
// interval, the mirror pairs' win rate of the side that shot first.
std::string LabSummary(const LabMatrix& matrix, const std::vector<LabOutcome>& outcomes,
                       const LabNames& names);

}  // namespace parabola
