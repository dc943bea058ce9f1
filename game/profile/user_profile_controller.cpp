/*
 * Loads the player's saved values from the key-value store into `dataPlayer` and carries every
 * later change to both. Init takes the links, counts the day and calls LoadData, which seeds a new
 * install and then fills the memory copy; until that has run, the getters answer from an unfilled
 * `dataPlayer`. A counter change passes through UpdateValue, which works out the new balance, and
 * StoreValue, which writes the store before memory. Counters with a screen then raise an event,
 * and those tied to achievements end in CheckTiers, which may add achievements through the same
 * store-then-memory path.
 */
#include "game/profile/user_profile_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/foundation/data_config.h"
#include "game/foundation/event_manager.h"
#include "game/profile/currency_math.h"
#include "game/profile/data_shop_controller.h"
#include "game/profile/day_play_counter.h"

namespace parabola {
namespace {

// Returns a pointer into the vector itself, so a caller can change the entry in place; nullptr
// when the id is absent. A later push_back may move the elements, so the pointer must not be used
// after one.
template <class Entry>
Entry* FindEntry(std::vector<Entry>& list, int id) {
    auto it = std::find_if(list.begin(), list.end(), [id](const Entry& e) { return e.id == id; });
    return it == list.end() ? nullptr : &*it;
}

template <class Entry>
const Entry* FindEntry(const std::vector<Entry>& list, int id) {
    auto it = std::find_if(list.begin(), list.end(), [id](const Entry& e) { return e.id == id; });
    return it == list.end() ? nullptr : &*it;
}

// Ids to load: the catalogue's, in catalogue order, or every id of the map without one.
template <class Record, std::size_t N>
std::vector<int> IdsOf(const std::vector<Record>* catalogue, const IdMap<N>& map) {
    // With a catalogue, an id that is in the store but not in the catalogue is never asked for, so
    // it does not reach `dataPlayer`.
    std::vector<int> ids;
    if (catalogue) {
        for (const Record& r : *catalogue)
            ids.push_back(r.id);
    } else {
        for (const auto& [id, index] : map.entries())
            ids.push_back(id);
    }
    return ids;
}

// The count kept under this id is the number of wins. It drives both the lobby mode unlocks and
// the Pro tiers, which is why AddQuantityAchivement treats it apart from the other ids.
constexpr int kWinId = static_cast<int>(IdAchivement::WIN);

}  // namespace

void UserProfileController::Init(const ProfileLinks& links) {
    if (isInit) return;
    prefs_ = links.prefs;
    events_ = links.events;
    dataShop_ = links.dataShop;

    // Must come before LoadData: the new day count goes straight to the store, and Fill picks it
    // up from there. Done afterwards, `dataPlayer.dayPlay` would lag one day behind until the next
    // start. SaveToday closes the day, so another start on the same date does not count it again.
    DayPlayCounter dayCounter(prefs_, clock);
    if (dayCounter.IsNextDayCome()) {
        int days = prefs_.GetDataUserSimple(USER_DATA_SIMPLE::DAY_PLAY);
        prefs_.SetDataUserSimple(USER_DATA_SIMPLE::DAY_PLAY, SaturatingAdd(days, 1));
        dayCounter.SaveToday();
    }
    isInit = true;
    LoadData();
}

// The order of steps matters. The wipe precedes the first-run check so that an emptied store is
// seeded again, and Fill comes last so that it reads what the earlier steps wrote. Calling this
// again replaces `dataPlayer` as a whole and raises no events.
void UserProfileController::LoadData() {
    if (isRemoveDataTest) {
#ifdef NDEBUG
        // A shipped build must never be able to wipe a player's progress.
        engine::Log::Warning("profile: the data wipe is for development builds; ignored");
#else
        prefs_.store().DeleteAll();
#endif
    }
    if (isInitDataTest) {
#ifdef NDEBUG
        engine::Log::Warning("profile: the test currencies are for development builds; ignored");
#else
        // Fixed values, not additions, so repeated loads with the switch on reset the balances to
        // the same numbers.
        prefs_.SetDataUserSimple(USER_DATA_SIMPLE::COIN, 9000);
        prefs_.SetDataUserSimple(USER_DATA_SIMPLE::DIAMOND, 10000);
        prefs_.SetDataUserSimple(USER_DATA_SIMPLE::DAY_REWARDED, 200);
#endif
    }
    FirstRunOrUpdate();
    Fill();
}

void UserProfileController::FirstRunOrUpdate() {
    // A new install gets one hero, one free chest and one open mode. The grants store fixed values
    // and the done mark follows them, so a run cut short before the mark repeats the grants
    // without doubling them.
    if (prefs_.IsFirstTimePlay()) {
        prefs_.SetQuantityCharacter(static_cast<int>(IdCharacter::ARCHER), 1);
        prefs_.SetDataUserSimple(USER_DATA_SIMPLE::AMOUNT_FREE_CHEST, 1);
        prefs_.SetStateUnlockLobbyMode(static_cast<int>(TYPE_MODE::AI_OFFLINE));
        prefs_.MarkFirstTimePlayDone();
        // A new install has no old data to convert, so the listed versions are marked as seen at
        // once; otherwise the next start would take it for an updated one.
        for (std::string_view version : DataConfig::UPDATE_VERSION_NEED_CHANGE)
            prefs_.MarkAsNotFirstTimeUpdate(version);
        return;
    }
    // Data versions this install has not seen yet. Nothing needs converting for the versions
    // listed so far; the mark only records that the update ran.
    for (std::string_view version : DataConfig::UPDATE_VERSION_NEED_CHANGE)
        if (prefs_.IsFirstTimeUpdate(version)) prefs_.MarkAsNotFirstTimeUpdate(version);
}

void UserProfileController::Fill() {
    // Built aside and moved into `dataPlayer` at the end, so the old contents are replaced in one
    // step. Pointers handed out earlier by the inventory getters do not survive this.
    DataPlayer d;
    auto get = [this](USER_DATA_SIMPLE key) { return prefs_.GetDataUserSimple(key); };
    d.coin = get(USER_DATA_SIMPLE::COIN);
    d.diamond = get(USER_DATA_SIMPLE::DIAMOND);
    d.dayPlay = get(USER_DATA_SIMPLE::DAY_PLAY);
    d.dayRewarded = get(USER_DATA_SIMPLE::DAY_REWARDED);
    d.timeOpenChest = get(USER_DATA_SIMPLE::AMOUNT_OPEN_CHEST);
    d.totalDamageCreate = get(USER_DATA_SIMPLE::TOTAL_DAMAGE_CREATE);
    d.totalBirdKill = get(USER_DATA_SIMPLE::AMOUNT_BIRDS_KILL);
    d.totalAppleKill = get(USER_DATA_SIMPLE::AMOUNT_APPLE_KILL);
    d.recordBirdKillAMatch = get(USER_DATA_SIMPLE::RECORD_BIRD);
    d.recordAppleShotAMatch = get(USER_DATA_SIMPLE::RECORD_APPLE);
    d.amountFreeChest = get(USER_DATA_SIMPLE::AMOUNT_FREE_CHEST);
    d.timeGoToLobby = get(USER_DATA_SIMPLE::TIME_GO_TO_LOBBY);
    d.videoWatchToClaimCharacter = get(USER_DATA_SIMPLE::WATCHED_VIDEO_TO_CLAIM_CHARACTER);
    for (int i = 0; i < kLobbyModeCount; ++i)
        d.listLobbyMode[static_cast<size_t>(i)] = prefs_.GetStateUnlockLobbyMode(i);
    d.isOnMusic = prefs_.GetSettingOnMusic() == static_cast<int>(TypeSettingMusic::ON);
    d.isOnSound = prefs_.GetSettingOnSound() == static_cast<int>(TypeSettingMusic::ON);

    // Only counts above zero become entries. The ownership tests rely on that: they ask whether an
    // entry exists and do not look at its quantity.
    for (int id :
         IdsOf(dataShop_ ? &dataShop_->listDataPlayerShop : nullptr, DataConfig::mapIdCharacter))
        if (int q = prefs_.GetQuantityCharacter(id); q > 0)
            d.listInventoryCharacter.push_back({{id, q}});
    // Room for every achievement and quest: one first counted in a match allocates nothing.
    const auto achievements =
        IdsOf(dataShop_ ? &dataShop_->listAchivementData : nullptr, DataConfig::mapIdAchivement);
    d.listAchivementInventory.reserve(achievements.size());
    for (int id : achievements)
        if (int q = prefs_.GetQuantityAchivement(id); q > 0)
            d.listAchivementInventory.push_back({{id, q}});
    const auto quests = IdsOf(dataShop_ ? &dataShop_->listDailyQuestShop : nullptr,
                              DataConfig::HASH_ID_DAILY_QUEST);
    d.listQuestData.reserve(quests.size());
    for (int id : quests)
        if (int q = prefs_.GetQuantityDailyQuest(id); q > 0) d.listQuestData.push_back({{id, q}});
    dataPlayer = std::move(d);
}

// Takes a pointer to a member of EventManager, so one helper serves every event with an int.
// Without a bus, or with a null event, the change stays stored and nothing is raised.
void UserProfileController::RaiseIfAny(SendEventOneInt EventManager::*event, int value) {
    if (events_ && event) (events_->*event).Raise(value);
}

// The store goes first. When it refuses, `field` keeps its old value, so memory never shows an
// amount that would be gone after a restart.
bool UserProfileController::StoreValue(int& field, USER_DATA_SIMPLE key, int value) {
    if (!prefs_.SetDataUserSimple(key, value)) return false;  // the store logged why
    field = value;
    return true;
}

// A delta is refused as a whole, not cut down to what is left: with 50 coins, a delta of -80
// answers false and the balance stays 50. An accepted -30 stores 20.
bool UserProfileController::UpdateValue(int& field, USER_DATA_SIMPLE key, int delta) {
    std::optional<int> next = ApplyToBalance(field, delta);
    if (!next) {
        engine::Log::Warning("profile: refused to take " + std::string(UserDataName(key)) +
                             " below zero (" + std::to_string(field) + " " + std::to_string(delta) +
                             ")");
        return false;
    }
    return StoreValue(field, key, *next);
}

bool UserProfileController::UpdateShown(int& field, USER_DATA_SIMPLE key, int delta,
                                        SendEventOneInt EventManager::*event) {
    if (!UpdateValue(field, key, delta)) return false;
    // Raised after both store and memory hold the new value, and it carries the new total, not the
    // delta, so a listener can show it as it is.
    RaiseIfAny(event, field);
    return true;
}

bool UserProfileController::UpdateCoin(int inputCoin) {
    return UpdateShown(dataPlayer.coin, USER_DATA_SIMPLE::COIN, inputCoin,
                       &EventManager::SendUpdateUICoin);
}

bool UserProfileController::UpdateDiamond(int inputDiamond) {
    return UpdateShown(dataPlayer.diamond, USER_DATA_SIMPLE::DIAMOND, inputDiamond,
                       &EventManager::SendUpdateUIDiamond);
}

bool UserProfileController::UpdateBaseItem(int id, int quantity) {
    if (id == 0) return UpdateCoin(quantity);
    if (id == 1) return UpdateDiamond(quantity);
    return false;
}

bool UserProfileController::UpdateDayReward(int input) {
    return UpdateValue(dataPlayer.dayRewarded, USER_DATA_SIMPLE::DAY_REWARDED, input);
}

// Tiers are checked against the new total, and only once the change has been stored; a refused
// change grants nothing. The damage, bird and apple counters below follow the same pattern.
bool UserProfileController::UpdateTimeOpenChest(int input) {
    if (!UpdateShown(dataPlayer.timeOpenChest, USER_DATA_SIMPLE::AMOUNT_OPEN_CHEST, input,
                     &EventManager::SendUpdateChestOpen))
        return false;
    CheckTiers(AchivementFamily::ComeBack, dataPlayer.timeOpenChest);
    return true;
}

bool UserProfileController::UpdateTotalDamageCreate(int input) {
    if (!UpdateShown(dataPlayer.totalDamageCreate, USER_DATA_SIMPLE::TOTAL_DAMAGE_CREATE, input,
                     &EventManager::SendUpdateTotalDamageCreate))
        return false;
    CheckTiers(AchivementFamily::Arrow, dataPlayer.totalDamageCreate);
    return true;
}

bool UserProfileController::UpdateTotalBirdsKill(int input) {
    if (!UpdateShown(dataPlayer.totalBirdKill, USER_DATA_SIMPLE::AMOUNT_BIRDS_KILL, input,
                     &EventManager::SendUpdateBirdsKill))
        return false;
    CheckTiers(AchivementFamily::Hunter, dataPlayer.totalBirdKill);
    return true;
}

bool UserProfileController::UpdateTotalAppleShot(int input) {
    if (!UpdateShown(dataPlayer.totalAppleKill, USER_DATA_SIMPLE::AMOUNT_APPLE_KILL, input,
                     &EventManager::SendUpdateApple))
        return false;
    CheckTiers(AchivementFamily::Fruit, dataPlayer.totalAppleKill);
    return true;
}

bool UserProfileController::UpdateAmountFreeChest(int input) {
    return UpdateShown(dataPlayer.amountFreeChest, USER_DATA_SIMPLE::AMOUNT_FREE_CHEST, input,
                       &EventManager::SendUpdateAmountFreeChest);
}

bool UserProfileController::UpdateTimeComeToLobby(int input) {
    return UpdateValue(dataPlayer.timeGoToLobby, USER_DATA_SIMPLE::TIME_GO_TO_LOBBY, input);
}

bool UserProfileController::UpdateVideoWatched(int input) {
    return UpdateValue(dataPlayer.videoWatchToClaimCharacter,
                       USER_DATA_SIMPLE::WATCHED_VIDEO_TO_CLAIM_CHARACTER, input);
}

bool UserProfileController::UpdateRecordBird(int newRecord) {
    // Records bypass the balance arithmetic, so the floor of zero is applied here: a record of -3
    // is stored as 0.
    return StoreValue(dataPlayer.recordBirdKillAMatch, USER_DATA_SIMPLE::RECORD_BIRD,
                      std::max(newRecord, 0));
}

bool UserProfileController::UpdateRecordApple(int newRecord) {
    return StoreValue(dataPlayer.recordAppleShotAMatch, USER_DATA_SIMPLE::RECORD_APPLE,
                      std::max(newRecord, 0));
}

bool UserProfileController::IsHaveThisCharacter(int id) const {
    return GetCharacterInventory(id) != nullptr;
}

// The pointer leads into the live list. Use it at once, since adding a hero or reloading the
// profile may invalidate it.
const CharacterInventory* UserProfileController::GetCharacterInventory(int id) const {
    return FindEntry(dataPlayer.listInventoryCharacter, id);
}

bool UserProfileController::AddNewCharacter(int id) {
    if (IsHaveThisCharacter(id)) return false;  // one entry per hero, however it was granted
    if (!prefs_.SetQuantityCharacter(id, 1)) return false;
    dataPlayer.listInventoryCharacter.push_back({{id, 1}});
    // The list's size can serve as the number of heroes because each has a single entry; a
    // duplicate would inflate the count and reach a Unite tier too early.
    int owned = static_cast<int>(dataPlayer.listInventoryCharacter.size());
    RaiseIfAny(&EventManager::SendUpdateCharacterOwn, owned);
    CheckTiers(AchivementFamily::Unite, owned);
    return true;
}

bool UserProfileController::BuyCharacterWithCoin(int id, int price) {
    // The tests run left to right and payment comes last, so an owned hero costs nothing. A
    // negative price is turned away because negating it would add coins. With 250 coins and a
    // price of 300, UpdateCoin(-300) refuses and the purchase ends there.
    if (IsHaveThisCharacter(id) || price < 0 || !UpdateCoin(-price)) return false;
    if (AddNewCharacter(id)) return true;
    UpdateCoin(price);  // the hero could not be stored: give the coins back
    return false;
}

bool UserProfileController::BuyCharacterWithDiamond(int id, int price) {
    if (IsHaveThisCharacter(id) || price < 0 || !UpdateDiamond(-price)) return false;
    if (AddNewCharacter(id)) return true;
    // Gives the gems back when the hero was not added. Listeners hear two totals in that case, the
    // reduced one and then the restored one.
    UpdateDiamond(price);
    return false;
}

bool UserProfileController::IsHaveThisAchivement(int id) const {
    return GetAchivementInventory(id) != nullptr;
}

const AchivementInventory* UserProfileController::GetAchivementInventory(int id) const {
    return FindEntry(dataPlayer.listAchivementInventory, id);
}

int UserProfileController::GetAchivementQuantity(int id) const {
    const AchivementInventory* entry = GetAchivementInventory(id);
    return entry ? entry->quantity : 0;
}

// A missing entry counts as zero, so the first addition creates it and later ones change it in
// place. When the result is refused or the store does not take it, the list stays untouched.
bool UserProfileController::AddQuantityAchivement(int id, int quantity) {
    AchivementInventory* entry = FindEntry(dataPlayer.listAchivementInventory, id);
    std::optional<int> next = ApplyToBalance(entry ? entry->quantity : 0, quantity);
    if (!next || !prefs_.SetQuantityAchivement(id, *next)) return false;
    if (entry) {
        entry->quantity = *next;
    } else {
        dataPlayer.listAchivementInventory.push_back({{id, *next}});
    }
    // The list must hold the new count by now, since CheckModeUnlock reads it back from there.
    // CheckTiers can append achievements to this same list and move its elements, so `entry` must
    // not be used from here on; `*next` is a plain copy.
    if (id == kWinId) {
        // Unlocks and tiers are written in this same call, so they are saved with the win.
        CheckModeUnlock();
        CheckTiers(AchivementFamily::Pro, *next);
    }
    return true;
}

void UserProfileController::YouGetNewAchivement(int id) {
    // No announcement without a stored count. The event carries the achievement's id, not its
    // quantity.
    if (!AddQuantityAchivement(id, 1)) return;
    RaiseIfAny(&EventManager::SendGetNewAchivement, id);
}

// Goes through all modes instead of stopping at the first, so several can open on one win. A mode
// needing 5 wins opens at exactly 5; one without an entry in the map is not opened here. An unlock
// the store refused is tried again at the next counted win.
void UserProfileController::CheckModeUnlock() {
    int wins = GetAchivementQuantity(kWinId);
    for (int index = 0; index < kLobbyModeCount; ++index) {
        if (IsLobbyModeUnlocked(index)) continue;
        std::optional<int> needed = DataConfig::mapLobbyMode.Find(index);
        if (needed && wins >= *needed) UnlockLobbyMode(index);
    }
}

void UserProfileController::CheckTiers(AchivementFamily family, int counter) {
    for (const AchivementTier& tier : TiersOf(family)) {
        // Stopping here relies on thresholds in ascending order. If they were 10, 50 and 100, a
        // counter jumping from 5 to 60 would grant the first two in one call and stop at the
        // third.
        if (counter < tier.threshold) break;
        if (!IsHaveThisAchivement(tier.idAchivement)) {
            // With a callback set, nothing is counted here. The tier stays unowned until the
            // callback's side adds it, and would be announced again at the next change of the
            // counter.
            if (announceAchivement_) {
                announceAchivement_(tier.idAchivement);
            } else {
                YouGetNewAchivement(tier.idAchivement);
            }
        }
    }
}

bool UserProfileController::IsHaveThisDaily(int id) const {
    return GetDailyInventory(id) != nullptr;
}

const DailyQuestInventory* UserProfileController::GetDailyInventory(int id) const {
    return FindEntry(dataPlayer.listQuestData, id);
}

int UserProfileController::GetDailyQuestQuantity(int id) const {
    const DailyQuestInventory* entry = GetDailyInventory(id);
    return entry ? entry->quantity : 0;
}

// Works like the achievement counts, but raises no event and checks no tiers; whoever shows quest
// progress has to read it back.
bool UserProfileController::AddQuantityDaiyQuest(int id, int quantity) {
    DailyQuestInventory* entry = FindEntry(dataPlayer.listQuestData, id);
    std::optional<int> next = ApplyToBalance(entry ? entry->quantity : 0, quantity);
    if (!next || !prefs_.SetQuantityDailyQuest(id, *next)) return false;
    if (entry) {
        entry->quantity = *next;
    } else {
        dataPlayer.listQuestData.push_back({{id, *next}});
    }
    return true;
}

// Kept only in the store, with no copy in `dataPlayer`, so there is nothing to keep in step.
int UserProfileController::pointDailyQuest() const {
    return prefs_.GetPointDailyGift();
}
void UserProfileController::pointDailyQuest(int point) {
    prefs_.SetPointDailyGift(point);
}

bool UserProfileController::UnlockLobbyMode(int index) {
    // The range check guards the array access below and keeps an unknown index from being written
    // to the store.
    if (index < 0 || index >= kLobbyModeCount) return false;
    if (!prefs_.SetStateUnlockLobbyMode(index)) return false;
    dataPlayer.listLobbyMode[static_cast<size_t>(index)] = true;
    return true;
}

bool UserProfileController::IsLobbyModeUnlocked(int index) const {
    // The range tests must come first: && stops at them, so an index of -1 reads as locked and
    // never touches the array.
    return index >= 0 && index < kLobbyModeCount &&
           dataPlayer.listLobbyMode[static_cast<size_t>(index)];
}

// Only ON counts as on, the same rule Fill applies when it reads the setting back. Sound uses this
// same enum below.
void UserProfileController::SetSettingMusic(TypeSettingMusic type) {
    prefs_.SetSettingMusic(type);
    dataPlayer.isOnMusic = type == TypeSettingMusic::ON;
}

void UserProfileController::SetSettingSound(TypeSettingMusic type) {
    prefs_.SetSettingSound(type);
    dataPlayer.isOnSound = type == TypeSettingMusic::ON;
}

}  // namespace parabola
