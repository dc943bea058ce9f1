// A fixed id-to-index table. Catalogue lists are ordered by these indices, so every id is turned
// into a list index through one of these maps and never by arithmetic at the call site.
//
// A missing key is never undefined behaviour:
//   - Find(id) answers std::nullopt, silently: for callers where "no entry" is an expected answer
//     (a hero without a weapon tutorial, say).
//   - operator[](id) answers -1 and writes one error line to the engine log naming the map and the
//     key: for callers that expect the key to exist. Callers must still check for -1 before
//     indexing a list.
// The tables are constant-initialised (constexpr), so they are usable from any static context.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace parabola {

namespace id_map_detail {
// Out of line so the header does not pull in the log.
void LogMissingKey(std::string_view mapName, int id);
}  // namespace id_map_detail

template <std::size_t N>
class IdMap {
  public:
    using Entry = std::pair<int, int>;  // id, index

    constexpr IdMap(std::string_view name, const std::array<Entry, N>& entries)
        : name_(name), entries_(entries) {}

    // Index of `id`, or nullopt when the map has no such key.
    constexpr std::optional<int> Find(int id) const {
        for (const Entry& e : entries_) {
            if (e.first == id) return e.second;
        }
        return std::nullopt;
    }

    constexpr bool Contains(int id) const { return Find(id).has_value(); }

    // Index of `id`; -1 plus one log line when the key is missing.
    int operator[](int id) const {
        if (std::optional<int> index = Find(id)) return *index;
        id_map_detail::LogMissingKey(name_, id);
        return -1;
    }

    constexpr std::size_t size() const { return N; }
    constexpr std::string_view name() const { return name_; }
    constexpr const std::array<Entry, N>& entries() const { return entries_; }

  private:
    std::string_view name_;
    std::array<Entry, N> entries_;
};

// The map id -> id - firstId for the N consecutive ids starting at firstId.
template <std::size_t N>
constexpr IdMap<N> MakeOffsetIdMap(std::string_view name, int firstId) {
    std::array<std::pair<int, int>, N> entries{};
    for (std::size_t i = 0; i < N; ++i) {
        entries[i] = {firstId + static_cast<int>(i), static_cast<int>(i)};
    }
    return IdMap<N>(name, entries);
}

}  // namespace parabola
