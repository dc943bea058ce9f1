// The balance lab's schedule: every ordered pair of the chosen heroes (mirror pairs included),
// each played N times. A duel is named by (hero, opponent, index); its seed and which side
// shoots first follow from that name alone, so any share of the schedule played anywhere gives
// the same duels, and one duel can be played again by itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parabola {

struct LabDuelId {
    int hero = 0;
    int opponent = 0;
    int index = 0;
    auto operator<=>(const LabDuelId&) const = default;
};

// One of M shares of a schedule: K in 1..M.
struct LabShard {
    int k = 1;
    int m = 1;
    bool operator==(const LabShard&) const = default;
};

// "K/M" with 1 <= K <= M; nullopt for anything else.
std::optional<LabShard> ParseLabShard(std::string_view text);

// The duel's seed from the lab's seed and the duel's name.
uint64_t LabDuelSeed(uint64_t labSeed, const LabDuelId& duel);

// Even indices put the hero on duelist 0, who shoots first; odd ones the opponent, so each
// ordered pair starts half of its duels.
bool LabHeroStarts(int index);

// Every duel of the schedule in order (hero, then opponent, then index), heroes in the order
// given.
std::vector<LabDuelId> LabSchedule(const std::vector<int>& heroes, int duelsPerPair);

// The schedule's duels that belong to the shard: every M-th, starting with the K-th.
std::vector<LabDuelId> LabShardOf(const std::vector<LabDuelId>& schedule, LabShard shard);

// The game's command line (`program` and its options) that plays this one duel by itself,
// headless; the game prints "match ended: ..." for it.
std::string LabDuelCommand(const std::string& program, uint64_t labSeed, int wins,
                           const LabDuelId& duel);

}  // namespace parabola
