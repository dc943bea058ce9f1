// A sorted set of collider id pairs kept in one vector: the pairs touching or overlapping change
// a few at a time, so inserting into the kept capacity costs no allocation in play. Iterates in
// the same order a std::set of the pairs would.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class PairSet {
  public:
    using Pair = std::pair<uint32_t, uint32_t>;

    // True when the pair was not in the set yet.
    bool insert(const Pair& p) {
        auto it = std::lower_bound(pairs_.begin(), pairs_.end(), p);
        if (it != pairs_.end() && *it == p) return false;
        pairs_.insert(it, p);
        return true;
    }
    // How many were removed (0 or 1).
    size_t erase(const Pair& p) {
        auto it = std::lower_bound(pairs_.begin(), pairs_.end(), p);
        if (it == pairs_.end() || *it != p) return 0;
        pairs_.erase(it);
        return 1;
    }
    size_t count(const Pair& p) const {
        return std::binary_search(pairs_.begin(), pairs_.end(), p) ? 1 : 0;
    }
    // Removes every pair naming the id on either side.
    void EraseId(uint32_t id) {
        std::erase_if(pairs_, [id](const Pair& k) { return k.first == id || k.second == id; });
    }
    void clear() { pairs_.clear(); }
    void reserve(size_t n) { pairs_.reserve(n); }
    void swap(PairSet& other) { pairs_.swap(other.pairs_); }
    bool empty() const { return pairs_.empty(); }
    size_t size() const { return pairs_.size(); }
    auto begin() const { return pairs_.begin(); }
    auto end() const { return pairs_.end(); }

  private:
    std::vector<Pair> pairs_;
};

}  // namespace engine
