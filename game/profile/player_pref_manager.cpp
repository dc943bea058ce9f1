/*
 * Turns typed profile questions into reads and writes of string keys in one preference store. A
 * call settles its key first, either fixed, chosen by duel mode or filled from a pattern, then
 * hands it to the store with the value an absent key should give; setters pass back whether the
 * store accepted the write. Current() picks the store: the installed one, or a memory store made
 * on first need. The managers it returns hold a bare pointer, so they are cheap to copy but must
 * not outlive that store.
 */
#include "game/profile/player_pref_manager.h"

#include <charconv>
#include <cstring>
#include <memory>

#include "engine/core/log.h"

namespace parabola {
namespace {

// Borrowed, never deleted here. While it is null, Current() falls back to the memory store.
engine::PreferenceStore* installed = nullptr;

// Stands in when no store was installed: it lives in memory only, because nothing flushes it.
std::unique_ptr<engine::PreferenceStore>& MemoryStore() {
    // Returned by reference so that Current() can fill it and Install() can empty it.
    static std::unique_ptr<engine::PreferenceStore> store;
    return store;
}

// An empty view means the mode keeps no streak, and callers test for that before touching the
// store. LoseKey must cover the same modes, because SetCombo checks only the win key.
std::string_view WinKey(TYPE_MODE mode) {
    if (mode == TYPE_MODE::AI_OFFLINE) return pref_key::kWinComboOffline;
    if (mode == TYPE_MODE::AI_ONLINE) return pref_key::kWinComboOnline;
    return {};
}

std::string_view LoseKey(TYPE_MODE mode) {
    if (mode == TYPE_MODE::AI_OFFLINE) return pref_key::kLoseComboOffline;
    if (mode == TYPE_MODE::AI_ONLINE) return pref_key::kLoseComboOnline;
    return {};
}

}  // namespace

// A pattern without the mark comes back unchanged; "keyTutWeapon{0}" with 7 gives "keyTutWeapon7".
std::string FillKey(std::string_view pattern, std::string_view text) {
    std::string key(pattern);
    size_t at = key.find("{0}");
    if (at != std::string::npos) key.replace(at, 3, text);
    return key;
}

std::string FillKey(std::string_view pattern, int value) {
    return FillKey(pattern, std::to_string(value));
}

namespace {

// A key filled in on the stack, for the ones read and written in play (a quest counted on every
// hit): FillKey's string would be allocated each time. A key too long for it is built the
// ordinary way.
class StackKey {
  public:
    StackKey(std::string_view pattern, std::string_view text) { Fill(pattern, text); }
    StackKey(std::string_view pattern, int value) {
        // The longest int, -2147483648, takes 11 characters, so the conversion cannot run out of
        // room and its error code needs no check.
        char digits[16];
        const auto done = std::to_chars(digits, digits + sizeof digits, value);
        Fill(pattern, std::string_view(digits, size_t(done.ptr - digits)));
    }
    // The view points into this object, so it is valid only while the StackKey lives. A temporary
    // passed straight into a store call lasts until that call returns; don't keep the view beyond
    // it.
    operator std::string_view() const {
        return long_.empty() ? std::string_view(buffer_, size_) : std::string_view(long_);
    }

  private:
    void Fill(std::string_view pattern, std::string_view text) {
        const size_t at = pattern.find("{0}");
        // The missing mark is tested first, so the size sum only runs on patterns of at least 3
        // characters and cannot wrap below zero. "keyQuantityDailyQuest{0}" with id 12 needs 24 -
        // 3 + 2 = 23 bytes. Exactly 64 still fits, since the view carries its length and no
        // terminator is stored.
        if (at == std::string_view::npos || pattern.size() - 3 + text.size() > sizeof buffer_) {
            long_ = FillKey(pattern, text);
            return;
        }
        // Three pieces in order: the text before the mark, the filled-in text, then whatever
        // follows the 3-character mark.
        std::memcpy(buffer_, pattern.data(), at);
        std::memcpy(buffer_ + at, text.data(), text.size());
        std::memcpy(buffer_ + at + text.size(), pattern.data() + at + 3, pattern.size() - at - 3);
        size_ = pattern.size() - 3 + text.size();
    }

    char buffer_[64];
    size_t size_ = 0;
    std::string long_;
};

}  // namespace

// Passing null destroys the memory store, so managers taken from it earlier must not be used
// again. Installing a real store leaves the memory store alone.
void PlayerPrefManager::Install(engine::PreferenceStore* store) {
    installed = store;
    if (!store) MemoryStore().reset();
}

PlayerPrefManager PlayerPrefManager::Current() {
    if (installed) return PlayerPrefManager(*installed);
    auto& memory = MemoryStore();
    // Made once and then kept, so values written through one manager are seen by the next until
    // Install(nullptr).
    if (!memory) {
        memory = std::make_unique<engine::PreferenceStore>(std::filesystem::path{});
    }
    return PlayerPrefManager(*memory);
}

bool PlayerPrefManager::SetInt(std::string_view key, int value) {
    return store_->SetInt(key, value);
}

int PlayerPrefManager::GetDataUserSimple(USER_DATA_SIMPLE userData, int defaultData) const {
    return store_->GetInt(StackKey(keyDataUserSimple, UserDataName(userData)), defaultData);
}

int PlayerPrefManager::GetDataUserSimple(USER_DATA_SIMPLE userData) const {
    return GetDataUserSimple(userData, UserDataDefault(userData));
}

bool PlayerPrefManager::SetDataUserSimple(USER_DATA_SIMPLE userData, int amount) {
    return SetInt(StackKey(keyDataUserSimple, UserDataName(userData)), amount);
}

bool PlayerPrefManager::GetStateUnlockLobbyMode(int index) const {
    // Built once under a name because two store calls read it.
    const StackKey key(keyLobbyUnlock, index);
    // HasKey makes an absent key read as locked, whatever the one-argument GetInt would give for
    // it.
    return store_->HasKey(key) && store_->GetInt(key) == 1;
}

bool PlayerPrefManager::SetStateUnlockLobbyMode(int index) {
    return SetInt(StackKey(keyLobbyUnlock, index), 1);
}

// The result is the stored TypeSettingMusic number, not a yes or no: 0 is ON, which is also what a
// fresh store gives, and 1 is OFF.
int PlayerPrefManager::GetSettingOnMusic() const {
    return store_->GetInt(keySettingMusic, 0);
}
int PlayerPrefManager::GetSettingOnSound() const {
    return store_->GetInt(keySettingSound, 0);
}

bool PlayerPrefManager::SetSettingMusic(TypeSettingMusic type) {
    return SetInt(keySettingMusic, static_cast<int>(type));
}

bool PlayerPrefManager::SetSettingSound(TypeSettingMusic type) {
    return SetInt(keySettingSound, static_cast<int>(type));
}

bool PlayerPrefManager::IsFirstTimeUpdate(std::string_view version) const {
    const StackKey key(keyFirstTimeUpdateGame, version);
    // Here absence must answer true, the reverse of the lobby unlock. Any stored number other than
    // 1, such as the 0 written by MarkAsNotFirstTimeUpdate, ends the pending state.
    return !store_->HasKey(key) || store_->GetInt(key) == 1;
}

bool PlayerPrefManager::MarkAsNotFirstTimeUpdate(std::string_view version) {
    return SetInt(StackKey(keyFirstTimeUpdateGame, version), 0);
}

bool PlayerPrefManager::IsFirstTimePlay() const {
    return store_->GetInt(keyFirstTimePlay, 0) == 0;
}
bool PlayerPrefManager::MarkFirstTimePlayDone() {
    return SetInt(keyFirstTimePlay, 1);
}

int PlayerPrefManager::GetQuantityCharacter(int id) const {
    return store_->GetInt(StackKey(keyQuantityCharacter, id), 0);
}
int PlayerPrefManager::GetQuantityAchivement(int id) const {
    return store_->GetInt(StackKey(keyQuantityAchivement, id), 0);
}
int PlayerPrefManager::GetQuantityDailyQuest(int id) const {
    return store_->GetInt(StackKey(keyQuantityDailyQuest, id), 0);
}
bool PlayerPrefManager::SetQuantityCharacter(int id, int quantity) {
    return SetInt(StackKey(keyQuantityCharacter, id), quantity);
}
bool PlayerPrefManager::SetQuantityAchivement(int id, int quantity) {
    return SetInt(StackKey(keyQuantityAchivement, id), quantity);
}
bool PlayerPrefManager::SetQuantityDailyQuest(int id, int quantity) {
    return SetInt(StackKey(keyQuantityDailyQuest, id), quantity);
}

int PlayerPrefManager::GetTutWeapon(int id) const {
    return store_->GetInt(StackKey(keyTutWeapon, id), 0);
}
bool PlayerPrefManager::SetTutWeapon(int id) {
    return SetInt(StackKey(keyTutWeapon, id), 1);
}

int PlayerPrefManager::GetPointDailyGift() const {
    return store_->GetInt(pref_key::kDailyQuestPoint, 0);
}
bool PlayerPrefManager::SetPointDailyGift(int point) {
    return SetInt(pref_key::kDailyQuestPoint, point);
}
// A fresh store gives -1 here, not 0 as for the points, so callers must accept a negative level.
int PlayerPrefManager::GetReceiveDailyGiftPointLevel() const {
    return store_->GetInt(pref_key::kDailyQuestReceiveLevel,
                          pref_key::kDailyQuestReceiveLevelDefault);
}
bool PlayerPrefManager::SetReceiveDailyGiftPointLevel(int level) {
    return SetInt(pref_key::kDailyQuestReceiveLevel, level);
}
bool PlayerPrefManager::IsGiftReceived(int id) const {
    return store_->GetInt(StackKey(pref_key::kDailyQuestReceived, id), 0) == 1;
}
bool PlayerPrefManager::SetReceivedGift(int id, bool isReceived) {
    return SetInt(StackKey(pref_key::kDailyQuestReceived, id), isReceived ? 1 : 0);
}

// Although const, this can change the store: the pointer is const, not what it points to.
std::optional<Moment> PlayerPrefManager::GetMoment(std::string_view key) const {
    // A key that was never set returns early, so the warning below is kept for text that fails to
    // decode.
    if (!store_->HasKey(key)) return std::nullopt;
    std::string text = store_->GetString(key);
    if (std::optional<Moment> moment = DecodeMoment(text)) return moment;
    // A damaged moment (or one of another type under the key) counts as never set.
    engine::Log::Warning("preferences: '" + std::string(key) +
                         "' does not hold a moment; treated as not set");
    // Removing the bad text also keeps later reads from logging the same warning again.
    store_->DeleteKey(key);
    return std::nullopt;
}

bool PlayerPrefManager::SetMoment(std::string_view key, Moment moment) {
    return store_->SetString(key, EncodeMoment(moment));
}

int PlayerPrefManager::GetNumberWin() const {
    return store_->GetInt(pref_key::kNumberWin, 0);
}
bool PlayerPrefManager::SetNumberWin(int wins) {
    return SetInt(pref_key::kNumberWin, wins);
}
int PlayerPrefManager::GetShowAdsCount() const {
    return store_->GetInt(pref_key::kShowAds, 0);
}
bool PlayerPrefManager::SetShowAdsCount(int count) {
    return SetInt(pref_key::kShowAds, count);
}

int PlayerPrefManager::GetWinCombo(TYPE_MODE mode) const {
    std::string_view key = WinKey(mode);
    return key.empty() ? 0 : store_->GetInt(key, 0);
}

int PlayerPrefManager::GetLoseCombo(TYPE_MODE mode) const {
    std::string_view key = LoseKey(mode);
    return key.empty() ? 0 : store_->GetInt(key, 0);
}

// SetCombo(AI_ONLINE, 3, 0) stores 3 under winComboOnline and 0 under loseComboOnline.
bool PlayerPrefManager::SetCombo(TYPE_MODE mode, int winCombo, int loseCombo) {
    std::string_view winKey = WinKey(mode);
    // Refused before either write, so a mode without streaks leaves the store untouched.
    if (winKey.empty()) return false;
    bool ok = SetInt(winKey, winCombo);
    // The write stands before "&& ok" so that it runs even when the win count was refused; the
    // other way round, short-circuiting would skip it. The answer is true only if both were
    // accepted.
    return SetInt(LoseKey(mode), loseCombo) && ok;
}

}  // namespace parabola
