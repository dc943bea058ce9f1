// Typed access to the preference store for the profile's keys and the few shared counters the
// match and the adverts keep. Writes land in memory at once; the game flushes the store at the
// end of every frame, so every change made within one frame reaches the disk together (keep a
// multi-key change inside one call chain and it can never be half saved).
//
// main() owns the store and installs it here; anything in the game reaches it through
// PlayerPrefManager::Current(). Tests install a store in a temporary folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/preference_store.h"
#include "game/foundation/game_modes.h"
#include "game/profile/moment.h"
#include "game/profile/pref_keys.h"

namespace parabola {

// The music and sound settings as stored.
enum class TypeSettingMusic : int { ON = 0, OFF = 1 };

// "{0}" in the pattern replaced by the text (the first occurrence; patterns have one).
std::string FillKey(std::string_view pattern, std::string_view text);
std::string FillKey(std::string_view pattern, int value);

class PlayerPrefManager {
  public:
    // Key patterns.
    static constexpr std::string_view keyDataUserSimple = pref_key::kDataUserSimple;
    static constexpr std::string_view keySettingMusic = pref_key::kSettingMusic;
    static constexpr std::string_view keySettingSound = pref_key::kSettingSound;
    static constexpr std::string_view keyQuantityCharacter = pref_key::kQuantityCharacter;
    static constexpr std::string_view keyQuantityAchivement = pref_key::kQuantityAchivement;
    static constexpr std::string_view keyQuantityDailyQuest = pref_key::kQuantityDailyQuest;
    static constexpr std::string_view keyFirstTimePlay = pref_key::kFirstTimePlay;
    static constexpr std::string_view keyFirstTimeUpdateGame = pref_key::kFirstTimeUpdateGame;
    static constexpr std::string_view keyTutWeapon = pref_key::kTutWeapon;
    static constexpr std::string_view keyLobbyUnlock = pref_key::kLobbyUnlock;

    explicit PlayerPrefManager(engine::PreferenceStore& store) : store_(&store) {}

    // The game's store. `store` must outlive its use; nullptr puts back a fresh in-memory store
    // that is never written to disk (for tests and tools that run without main()).
    static void Install(engine::PreferenceStore* store);
    static PlayerPrefManager Current();

    engine::PreferenceStore& store() const { return *store_; }

    // Profile values ("keyDataUser{0}" with the member's name). False when the store refused.
    int GetDataUserSimple(USER_DATA_SIMPLE userData, int defaultData) const;
    int GetDataUserSimple(USER_DATA_SIMPLE userData) const;  // with the member's default
    bool SetDataUserSimple(USER_DATA_SIMPLE userData, int amount);

    // Unlocked only when the key holds exactly 1.
    bool GetStateUnlockLobbyMode(int index) const;
    bool SetStateUnlockLobbyMode(int index);

    int GetSettingOnMusic() const;
    int GetSettingOnSound() const;
    bool SetSettingMusic(TypeSettingMusic type);
    bool SetSettingSound(TypeSettingMusic type);

    // A version's update is pending while its mark is absent or 1.
    bool IsFirstTimeUpdate(std::string_view version) const;
    bool MarkAsNotFirstTimeUpdate(std::string_view version);
    bool IsFirstTimePlay() const;  // "KeyFirstTimePlayGame" is 0
    bool MarkFirstTimePlayDone();

    int GetQuantityCharacter(int id) const;
    int GetQuantityAchivement(int id) const;
    int GetQuantityDailyQuest(int id) const;
    bool SetQuantityCharacter(int id, int quantity);
    bool SetQuantityAchivement(int id, int quantity);
    bool SetQuantityDailyQuest(int id, int quantity);

    int GetTutWeapon(int id) const;
    bool SetTutWeapon(int id);

    // Daily-quest points and claims of today.
    int GetPointDailyGift() const;
    bool SetPointDailyGift(int point);
    int GetReceiveDailyGiftPointLevel() const;
    bool SetReceiveDailyGiftPointLevel(int level);
    bool IsGiftReceived(int id) const;
    bool SetReceivedGift(int id, bool isReceived);

    // Moments. A stored text that is not a moment reads as absent and is removed, so the
    // caller's next write replaces it; it never throws.
    std::optional<Moment> GetMoment(std::string_view key) const;
    bool SetMoment(std::string_view key, Moment moment);

    // Match counters, read and written by the duel scene and the adverts.
    int GetNumberWin() const;
    bool SetNumberWin(int wins);
    int GetShowAdsCount() const;  // "keyShowAds": duels since the last interstitial
    bool SetShowAdsCount(int count);
    // Streaks in AI_OFFLINE or AI_ONLINE duels (other modes keep none: reads 0, writes refused).
    int GetWinCombo(TYPE_MODE mode) const;
    int GetLoseCombo(TYPE_MODE mode) const;
    // Sets both of a mode's pair in one go; one of them is normally 0.
    bool SetCombo(TYPE_MODE mode, int winCombo, int loseCombo);

  private:
    bool SetInt(std::string_view key, int value);

    engine::PreferenceStore* store_;
};

}  // namespace parabola
