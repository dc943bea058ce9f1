/*
 * Lists the duels of a run, cuts the list into shards and derives each duel's seed and starting
 * side. None of it keeps state: everything follows from the arguments, so separate machines agree
 * without talking to each other. LabSchedule fixes the order and LabShardOf picks by position in
 * it, so all shards of a run must start from the same hero order and duel count.
 */
#include "lab/lab_schedule.h"

#include <charconv>

namespace parabola {
namespace {

// The SplitMix64 finaliser: every input bit reaches every output bit.
uint64_t Mix(uint64_t x) {
    // Unsigned arithmetic wraps here by design. Each step can be undone, so different inputs never
    // give the same output. Changing a constant changes the seed of every duel.
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

bool WholeNumber(std::string_view text, int& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

}  // namespace

// "2/4" passes; "0/4", "5/4" and "1/2/3" do not, the last because "2/3" is not a whole number.
std::optional<LabShard> ParseLabShard(std::string_view text) {
    const size_t slash = text.find('/');
    LabShard shard;
    if (slash == std::string_view::npos || !WholeNumber(text.substr(0, slash), shard.k) ||
        !WholeNumber(text.substr(slash + 1), shard.m) || shard.m < 1 || shard.k < 1 ||
        shard.k > shard.m)
        return std::nullopt;
    return shard;
}

uint64_t LabDuelSeed(uint64_t labSeed, const LabDuelId& duel) {
    // Packs the name into separate bit ranges: 3 v 7 #5 becomes 0x0003000700000005. Hero ids must
    // fit in 16 bits, or two names could share a seed.
    const uint64_t name = uint64_t(uint16_t(duel.hero)) << 48 |
                          uint64_t(uint16_t(duel.opponent)) << 32 | uint64_t(uint32_t(duel.index));
    return Mix(Mix(labSeed) ^ name);
}

bool LabHeroStarts(int index) {
    return index % 2 == 0;
}

std::vector<LabDuelId> LabSchedule(const std::vector<int>& heroes, int duelsPerPair) {
    std::vector<LabDuelId> out;
    if (duelsPerPair <= 0) return out;
    out.reserve(heroes.size() * heroes.size() * size_t(duelsPerPair));
    for (int hero : heroes)
        for (int opponent : heroes)
            for (int i = 0; i < duelsPerPair; ++i)
                out.push_back({hero, opponent, i});
    return out;
}

std::vector<LabDuelId> LabShardOf(const std::vector<LabDuelId>& schedule, LabShard shard) {
    std::vector<LabDuelId> out;
    // Shard 2/3 of 8 duels takes positions 1, 4 and 7. Needs k and m of at least 1, as
    // ParseLabShard ensures; an m of 0 would never advance.
    for (size_t at = size_t(shard.k - 1); at < schedule.size(); at += size_t(shard.m))
        out.push_back(schedule[at]);
    return out;
}

std::string LabDuelCommand(const std::string& program, uint64_t labSeed, int wins,
                           const LabDuelId& duel) {
    // The starting side is passed as --hero, so 3 v 7 #1 runs as --hero 7 --opponent 3 and the
    // sides in the game's output are swapped. The seed still comes from the unswapped name.
    const bool heroFirst = LabHeroStarts(duel.index);
    return program + " --headless --temp-profile --wins " + std::to_string(wins) +
           " --duel friends --autopilot --hero " +
           std::to_string(heroFirst ? duel.hero : duel.opponent) + " --opponent " +
           std::to_string(heroFirst ? duel.opponent : duel.hero) + " --seed " +
           std::to_string(LabDuelSeed(labSeed, duel));
}

}  // namespace parabola
