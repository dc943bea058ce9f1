#include "game/duel/match_records.h"

namespace parabola {

namespace match_keys {
std::string TutWeapon(int indexTutorial) {
    return "keyTutWeapon" + std::to_string(indexTutorial);
}
}  // namespace match_keys

int InMemoryMatchRecords::GetInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void InMemoryMatchRecords::SetInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), value);
}

namespace {
MatchRecords* installed = nullptr;
}

MatchRecords& CurrentMatchRecords() {
    static InMemoryMatchRecords runRecords;
    return installed ? *installed : runRecords;
}

void InstallMatchRecords(MatchRecords* records) {
    installed = records;
}

}  // namespace parabola
