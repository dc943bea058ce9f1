/*
 * Brings up the data hub of a run and serves the scenes that come and go beneath it. The first hub
 * to wake claims the static instance, survives scene loads and builds its services in dependency
 * order: catalogues, template keys, pools, event bus, preferences, daily reset, then the profile,
 * which takes its links from those before it. Later hubs remove themselves. After that the hub
 * carries values between scenes, chiefly the first layer that the next scene reads when it starts.
 */
#include "game/hub/data_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/foundation/data_config.h"
#include "game/foundation/scene_names.h"
#include "game/hub/game_catalogues.h"
#include "game/profile/chest_rule.h"
#include "game/profile/daily_quest_rule.h"
#include "game/profile/data_shop_controller.h"
#include "game/profile/open_chest_reset_each_day.h"
#include "game/profile/user_profile_controller.h"

namespace parabola {

DataManager* DataManager::instance = nullptr;
std::function<void(DataManager&)> DataManager::onHubCreated;

void DataManager::Awake() {
    if (instance && instance != this) {
        // A scene opened directly brings its own hub; the first one of the run wins.
        gameObject()->scene()->Destroy(gameObject());
        return;
    }
    // Claimed before the services are built, so code they run during this Awake can already reach
    // the hub through the static pointer.
    instance = this;
    engine().scenes().DontDestroyOnLoad(gameObject());
    isInit = true;

    // The shared pointer is kept in a member because dataShop is a raw pointer into the same
    // object. Without installed catalogues dataShop stays null, and the catalogue-based steps
    // below are skipped.
    catalogues_ = GameCatalogues::Current();
    dataShop = catalogues_ ? &catalogues_->dataShop : nullptr;

    poolManger = gameObject()->AddComponent<ObjectPoolManager>();
    // Built before the pool is given its address. The pool points at this member instead of
    // holding its own lists, so it relies on the hub outliving it.
    if (dataShop) dataResource = DataResource::Build(*dataShop);
    poolManger->dataShop = dataShop;
    poolManger->dataResource = &dataResource;
    poolManger->weaponTestEngleKey = weaponTestEngle;
    poolManger->Init();

    if (dataShop)
        for (const CharacterShopData& hero : dataShop->listDataPlayerAvailableShop())
            listIdCharacterTounament.push_back(hero.id);

    // The bus first, so the profile raises its changes on it from the start.
    eventManager = gameObject()->GetComponent<EventManager>();
    // CreateDataHub adds a bus ahead of this component, so adding one here covers a hub that was
    // put together another way.
    if (!eventManager) eventManager = gameObject()->AddComponent<EventManager>();

    prefs = PlayerPrefManager::Current();
    // A new day starts the daily quests over, before the profile loads their progress.
    openChestResetEachDay = gameObject()->AddComponent<OpenChestResetEachDay>();
    // userProfile is still null at this point. If the callback runs during Init, the reset touches
    // only the store, and the profile then loads the cleared values.
    openChestResetEachDay->Init([this] { ResetDailyQuestStuff(); }, prefs);
    userProfile = gameObject()->GetComponent<UserProfileController>();
    if (!userProfile) userProfile = gameObject()->AddComponent<UserProfileController>();
    // Init copies prefs, eventManager and dataShop out of the hub, so all three must be set by
    // now.
    userProfile->Init(this);
    // A chest whose opening was cut short last time: its drawn reward is paid now, once.
    if (dataShop && ResolveChest(*userProfile, prefs, dataShop->listDataOpenChest, 1))
        engine::Log::Info("chest: paid the chest left open when the game last stopped");
    if (onHubCreated) onHubCreated(*this);
}

void DataManager::YouGetNewAchivement(int id) {
    if (userProfile) userProfile->YouGetNewAchivement(id);
}

void DataManager::OnDestroy() {
    // A duplicate hub is destroyed while the first one lives on; without this test it would clear
    // the pointer to the surviving hub.
    if (instance == this) instance = nullptr;
}

void DataManager::totalCoinGainInGame(int value) {
    // Stored before the event is raised, so a listener that calls the getter sees the new total.
    totalCoinGainInGame_ = value;
    if (eventManager) eventManager->SendUpdateTotalCoinGain.Raise(value);
}

// Clears the stored points and claims, then the counters, then the profile's copy. Claims are
// stored per quest id and need the catalogue to list them, while counters are stored per quest
// type from a fixed table, so they are zeroed even without catalogues.
void DataManager::ResetDailyQuestStuff() {
    prefs.SetPointDailyGift(0);
    prefs.SetReceiveDailyGiftPointLevel(pref_key::kDailyQuestReceiveLevelDefault);
    if (dataShop)
        for (const DailyQuestData& quest : dataShop->listDailyQuestData)
            prefs.SetReceivedGift(quest.id, false);
    if (dataShop) ResetPointGifts(prefs, dataShop->dailyGiftPoint);
    for (const auto& [typeId, index] : DataConfig::HASH_ID_DAILY_QUEST.entries())
        prefs.SetQuantityDailyQuest(typeId, 0);
    // The profile may already hold quest progress in memory, which clearing the store alone would
    // leave behind.
    if (userProfile) userProfile->dataPlayer.listQuestData.clear();
}

void DataManager::LoadLevel(int level) {
    // Valid indices run from 0 to size - 1. The size is cast to int so that a negative level is
    // compared as a signed number.
    if (level < 0 || level >= static_cast<int>(kSceneBuildOrder.size())) {
        engine::Log::Error("LoadLevel: no scene with index " + std::to_string(level));
        return;
    }
    LoadLevel(std::string(kSceneBuildOrder[static_cast<size_t>(level)]));
}

void DataManager::LoadLevel(const std::string& name) {
    engine().scenes().LoadScene(name);
}

void DataManager::LoadLevel(const std::string& name, int firstScreen) {
    // A name that loads nothing leaves the current scene's first layer alone.
    if (!engine().scenes().IsRegistered(name)) {
        engine::Log::Error("LoadLevel: unknown scene '" + name + "'");
        return;
    }
    // Set before the load is requested, since the new scene reads it in its own start-up.
    fisrtLayer = firstScreen;
    LoadLevel(name);
}

engine::Object* DataManager::GetBubble() const {
    // The copy goes into the active scene, not the hub's, so it belongs to the scene on show.
    return engine::Engine::Current().templates.Instantiate(
        objBubble, engine::Engine::Current().scenes().active());
}

engine::Object* DataManager::GetCounter() const {
    return engine::Engine::Current().templates.Instantiate(
        counterObject, engine::Engine::Current().scenes().active());
}

engine::Object* CreateDataHub(engine::Scene& scene) {
    engine::Object* hub = scene.CreateObject("DataManager");
    hub->AddComponent<EventManager>();
    hub->AddComponent<DataManager>();
    return hub;
}

}  // namespace parabola
