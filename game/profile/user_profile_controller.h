// The player's profile: currencies, owned heroes, achievement counts, daily-quest progress,
// unlocked lobby modes, records and counters. It is the only writer of those keys; each change
// is written through to the store at once and, where a screen shows it, raised on the
// out-of-match bus. Counters never overflow and never go below zero: a change that would is
// refused (false) and nothing is changed.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "game/foundation/bus_event.h"
#include "game/profile/achivement_tiers.h"
#include "game/profile/data_player.h"
#include "game/profile/moment.h"
#include "game/profile/player_pref_manager.h"

namespace parabola {

class DataManager;
class DataShopController;
class EventManager;

// What the profile works with when it runs without a hub (tools, tests).
struct ProfileLinks {
    PlayerPrefManager prefs = PlayerPrefManager::Current();
    EventManager* events = nullptr;                // missing: changes are stored, not raised
    const DataShopController* dataShop = nullptr;  // missing: every id of the maps is loaded
};

class UserProfileController : public engine::Component {
  public:
    DataPlayer dataPlayer;
    DataManager* dataController = nullptr;
    bool isInit = false;
    // Test switches, set on the object before the hub initialises the profile. Wiping the data
    // is refused in release builds.
    bool isRemoveDataTest = false;
    bool isInitDataTest = false;
    // The wall clock for the day count; the system clock when empty.
    std::function<Moment()> clock;

    // Once per run; later calls do nothing. The hub's overload is defined beside the hub
    // (game/hub/), which sits above the profile.
    void Init(DataManager* dataController);
    void Init(const ProfileLinks& links);
    void LoadData();

    int GetCoin() const { return dataPlayer.coin; }
    int GetDiamon() const { return dataPlayer.diamond; }

    // Currencies and counters: add the amount (negative to spend). False, and nothing changed,
    // when the result would be below zero or the store refused the write.
    bool UpdateCoin(int inputCoin);
    bool UpdateDiamond(int inputDiamond);
    bool UpdateBaseItem(int id, int quantity);  // 0 coins, 1 gems, anything else: nothing
    bool UpdateDayReward(int input);
    bool UpdateTimeOpenChest(int input);
    bool UpdateTotalDamageCreate(int input);
    bool UpdateTotalBirdsKill(int input);
    bool UpdateTotalAppleShot(int input);
    bool UpdateAmountFreeChest(int input);
    bool UpdateTimeComeToLobby(int input);
    bool UpdateVideoWatched(int input);
    // Records are replaced; the caller decides that it is a record.
    bool UpdateRecordBird(int newRecord);
    bool UpdateRecordApple(int newRecord);

    // Heroes. Adding one already owned changes nothing and answers false.
    bool IsHaveThisCharacter(int id) const;
    const CharacterInventory* GetCharacterInventory(int id) const;
    bool AddNewCharacter(int id);
    // Pays and hands over the hero together, so the two are saved in the same flush. False,
    // with nothing spent, when the hero is owned or the balance is short.
    bool BuyCharacterWithCoin(int id, int price);
    bool BuyCharacterWithDiamond(int id, int price);

    // Achievements.
    bool IsHaveThisAchivement(int id) const;
    const AchivementInventory* GetAchivementInventory(int id) const;
    int GetAchivementQuantity(int id) const;
    bool AddQuantityAchivement(int id, int quantity);
    // Counts one more of the achievement and announces it.
    void YouGetNewAchivement(int id);

    // Daily quests.
    bool IsHaveThisDaily(int id) const;
    const DailyQuestInventory* GetDailyInventory(int id) const;
    int GetDailyQuestQuantity(int id) const;
    bool AddQuantityDaiyQuest(int id, int quantity);
    int pointDailyQuest() const;
    void pointDailyQuest(int point);

    // Lobby modes by TYPE_MODE index 0..5; other indices are ignored.
    bool UnlockLobbyMode(int index);
    bool IsLobbyModeUnlocked(int index) const;

    // Settings.
    void SetSettingMusic(TypeSettingMusic type);
    void SetSettingSound(TypeSettingMusic type);
    bool IsOnMusic() const { return dataPlayer.isOnMusic; }
    bool IsOnSound() const { return dataPlayer.isOnSound; }

    const PlayerPrefManager& prefs() const { return prefs_; }

  private:
    bool UpdateValue(int& field, USER_DATA_SIMPLE key, int delta);
    bool StoreValue(int& field, USER_DATA_SIMPLE key, int value);
    bool UpdateShown(int& field, USER_DATA_SIMPLE key, int delta,
                     SendEventOneInt EventManager::*event);
    void RaiseIfAny(SendEventOneInt EventManager::*event, int value);
    void CheckModeUnlock();
    void CheckTiers(AchivementFamily family, int counter);
    void FirstRunOrUpdate();
    void Fill();

    PlayerPrefManager prefs_ = PlayerPrefManager::Current();
    EventManager* events_ = nullptr;
    // Set by the hub's Init: a new achievement is announced through the hub.
    std::function<void(int)> announceAchivement_;
    const DataShopController* dataShop_ = nullptr;
};

}  // namespace parabola
