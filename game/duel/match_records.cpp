/*
 * Implements the match counters over two backings, an in-memory map and the preference store.
 * CurrentMatchRecords picks the backing on each call, so an installed record takes effect from the
 * next call on.
 */
#include "game/duel/match_records.h"

#include "game/foundation/tutorial_ids.h"
#include "game/profile/player_pref_manager.h"

namespace parabola {

namespace match_keys {
// Index 3 gives "keyTutWeapon3".
std::string TutWeapon(int indexTutorial) {
    return "keyTutWeapon" + std::to_string(indexTutorial);
}
}  // namespace match_keys

int InMemoryMatchRecords::GetInt(std::string_view key, int fallback) const {
    // The map's transparent comparator lets find take the string_view without building a string.
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void InMemoryMatchRecords::SetInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), value);
}

int StoredMatchRecords::GetInt(std::string_view key, int fallback) const {
    return PlayerPrefManager::Current().store().GetInt(key, fallback);
}

void StoredMatchRecords::SetInt(std::string_view key, int value) {
    PlayerPrefManager::Current().store().SetInt(key, value);
}

void StoredMatchRecords::Save() {
    engine::PreferenceStore& store = PlayerPrefManager::Current().store();
    // A store without a folder lives in memory only (tools, tests): nothing to write.
    if (!store.Folder().empty()) store.Flush(engine::FlushKind::Explicit);
}

namespace {
MatchRecords* installed = nullptr;
}

MatchRecords& CurrentMatchRecords() {
    // Built on the first call; it holds no values itself, as each access goes through the
    // preference store.
    static StoredMatchRecords stored;
    return installed ? *installed : stored;
}

// The pointer is kept as is, so the record must stay alive until another one or nullptr is
// installed.
void InstallMatchRecords(MatchRecords* records) {
    installed = records;
}

void StartRecordsAt(MatchRecords& records, int wins) {
    using namespace match_keys;
    records.SetInt(kNumberWin, wins);
    for (std::string_view key :
         {kKeyShowAds, kWinComboOffline, kLoseComboOffline, kWinComboOnline, kLoseComboOnline})
        records.SetInt(key, 0);
    // With 0 wins the flags are written as 0, which clears earlier completions. Save is left to
    // the caller.
    for (int i = 0; i < kTutorialCount; ++i)
        records.SetInt(TutWeapon(i), wins > 0 ? 1 : 0);
}

}  // namespace parabola
