// The data hub: one object for the whole run, made by the start scene (and by any scene opened
// directly during development; the first hub wins and later ones destroy themselves). It keeps
// the persistent services (pools, out-of-match bus, catalogues) and what one scene hands to the
// next: the mode, the hero ids, the tournament progress, the outcome and the first layer.
#pragma once

#include <functional>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/first_layer_keys.h"
#include "game/foundation/game_modes.h"
#include "game/hub/object_pool_manager.h"
#include "game/profile/data_resource.h"
#include "game/profile/player_pref_manager.h"

namespace parabola {

struct GameCatalogues;
class DataShopController;
class OpenChestResetEachDay;
class UserProfileController;

class DataManager : public engine::Component {
  public:
    // The first hub of the run; nullptr before it exists and after it is gone.
    static DataManager* instance;
    // Runs at the end of the first hub's Awake: the game adds the services that live on the hub
    // (sound, adverts, connectivity) here, so this layer does not reach up to them.
    static std::function<void(DataManager&)> onHubCreated;

    ObjectPoolManager* poolManger = nullptr;
    const DataShopController* dataShop = nullptr;  // the run's item catalogues
    EventManager* eventManager = nullptr;
    // The daily reset of the daily quests, run once when the hub is created.
    OpenChestResetEachDay* openChestResetEachDay = nullptr;
    // The player's saved progress and the store it lives in (installed by main()).
    UserProfileController* userProfile = nullptr;
    PlayerPrefManager prefs = PlayerPrefManager::Current();
    // Template and picture keys; built from the catalogues, lists of scene content (arenas,
    // birds) are filled by whoever registers those templates.
    DataResource dataResource;

    // Templates the hub makes copies of (keys in the engine's TemplateRegistry).
    std::string objBubble = "score_bubble";
    std::string counterObject = "counter_regen";
    std::string weaponTestEngle = "weapon_test_engle";  // the online AI's probe

    // Hand-over between scenes.
    int type_mode = static_cast<int>(TYPE_MODE::AI_OFFLINE);
    bool isPlayerMineWin = false;
    std::vector<int> listIDCharacterPlayer = {1, 2};  // local duelist, opponent
    std::vector<int> listIdCharacterTounament;        // every available hero
    int tournamentMode = static_cast<int>(TOURNAMENT_MODE::EASY);
    int currentIndexEnemyTournament = 0;  // counts down to 0
    bool isInit = false;
    bool isPlayedInGame = false;  // a match has been finished in this run
    int timeVisitLobby = 0;
    int BirdOrAppleInMatch = 0;
    int fisrtLayer = first_layer::CANVAS_LOBBY;  // a UICanvasKey value

    // Coins won in the current match; setting it tells the result layer.
    int totalCoinGainInGame() const { return totalCoinGainInGame_; }
    void totalCoinGainInGame(int value);

    // Counts one more of the achievement in the profile and announces it.
    void YouGetNewAchivement(int id);

    // Today's daily-quest points and claims.
    int GetPointDailyGift() const { return prefs.GetPointDailyGift(); }
    void SetPointDailyGift(int point) { prefs.SetPointDailyGift(point); }
    int GetReceiveDailyGiftPointLevel() const { return prefs.GetReceiveDailyGiftPointLevel(); }
    void SetReceiveDailyGiftPointLevel(int level) { prefs.SetReceiveDailyGiftPointLevel(level); }
    bool IsGiftReceived(int id) const { return prefs.IsGiftReceived(id); }
    void SetReceivedGift(int id, bool isReceived) { prefs.SetReceivedGift(id, isReceived); }
    // A new day: no points, no claims and no quest progress (in the store and the profile).
    void ResetDailyQuestStuff();

    // Scene loads, applied at the end of the frame. An unknown index or name is logged and
    // loads nothing.
    void LoadLevel(int level);
    void LoadLevel(const std::string& name);
    void LoadLevel(const std::string& name, int firstScreen);

    // New copies of the score-bubble and counter templates in the active scene.
    engine::Object* GetBubble() const;
    engine::Object* GetCounter() const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<const GameCatalogues> catalogues_;  // keeps dataShop alive
    int totalCoinGainInGame_ = 0;
};

// Adds a hub object to the scene (every scene does; only the first of the run stays). The
// profile on it loads from PlayerPrefManager::Current() when the hub wakes.
engine::Object* CreateDataHub(engine::Scene& scene);

}  // namespace parabola
