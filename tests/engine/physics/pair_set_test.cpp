#include "engine/physics/pair_set.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace engine {
namespace {

// The set in one vector must answer exactly as an ordered std::set of the same pairs does: the
// contact and trigger events are delivered in its iteration order.
TEST(PairSet, AgreesWithAnOrderedSetThroughInsertsErasesAndIdRemovals) {
    PairSet flat;
    std::set<PairSet::Pair> reference;
    uint32_t state = 7u;
    auto next = [&state](uint32_t n) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % n;
    };
    for (int step = 0; step < 2000; ++step) {
        const PairSet::Pair p{next(12), next(12)};
        switch (next(5)) {
            case 0:
            case 1:
            case 2:
                ASSERT_EQ(flat.insert(p), reference.insert(p).second) << "step " << step;
                break;
            case 3:
                ASSERT_EQ(flat.erase(p), reference.erase(p)) << "step " << step;
                break;
            default: {
                const uint32_t id = next(12);
                flat.EraseId(id);
                std::erase_if(reference, [id](const PairSet::Pair& k) {
                    return k.first == id || k.second == id;
                });
            }
        }
        ASSERT_EQ(flat.count(p), reference.count(p));
        ASSERT_EQ(std::vector<PairSet::Pair>(flat.begin(), flat.end()),
                  std::vector<PairSet::Pair>(reference.begin(), reference.end()))
            << "step " << step;
    }
}

}  // namespace
}  // namespace engine
