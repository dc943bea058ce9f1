/*
 * Sets a match up, places the two duelists and closes it when a winner is reported. Init comes
 * first, since it builds the arena that placement needs; InitPlayer then adds each duelist to
 * listPlayer, and SetPosPlayer needs two of them. UpdateStep passes each frame to the scene state.
 * RequestEndGame is reached through the event bus and handles the result panel, the win records,
 * analytics and ads.
 */
#include "game/duel/scene_controller.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/math/vec2.h"
#include "engine/physics/physics_scene.h"
#include "game/duel/arena_choice.h"
#include "game/duel/data_player_public.h"
#include "game/duel/duel_content.h"
#include "game/duel/map_controller.h"
#include "game/duel/match_records.h"
#include "game/duel/placement.h"
#include "game/duel/player_controller.h"
#include "game/duel/scene_game_manager.h"
#include "game/duel/scene_state_controller.h"
#include "game/foundation/data_config.h"
#include "game/foundation/event_manager_ingame.h"
#include "game/foundation/string_helper.h"
#include "game/hub/data_manager.h"
#include "game/hub/game_catalogues.h"
#include "game/services/ads_mine_controller.h"
#include "game/services/ads_network_controller.h"
#include "game/services/analytics_helper.h"
#include "game/ui/ui_canvas_controller.h"

namespace parabola {

using namespace match_keys;

// Defined here, where SceneStateController is a complete type, because deleting the owned scene
// state needs its full definition.
SceneController::~SceneController() = default;

std::unique_ptr<SceneStateController> SceneController::MakeSceneStateController() {
    return std::make_unique<SceneStateController>();
}

// Without a hub the match counts as offline against the computer.
int SceneController::TypeMode() const {
    return dataManager ? dataManager->type_mode : static_cast<int>(TYPE_MODE::AI_OFFLINE);
}

void SceneController::Init(CameraController* camera) {
    timeMatchStarted = time().time;
    dataManager = DataManager::instance;
    cameraController = camera;
    // Needs dataManager and cameraController, both set just above: the first decides the arena
    // list through TypeMode, the second is handed to the arena.
    InitMap();
    ownedSceneState_ = MakeSceneStateController();
    sceneStateController = ownedSceneState_.get();
    // The back pointer is set before Init, so the scene state can already reach the match there.
    sceneStateController->sceneController = this;
    sceneStateController->Init();
    if (EventManagerIngame::instance)
        EventManagerIngame::instance->RequestEndGame.Set(this, &SceneController::RequestEndGame);
    isInit = true;
    ShowBanner(true);
    LoadIntertial();
    if (AdsMineController::instance) AdsMineController::instance->OffAdsButton();
}

void SceneController::UpdateStep() {
    if (isInit && sceneStateController) sceneStateController->UpdateState();
}

void SceneController::InitMap() {
    const int numberWin = CurrentMatchRecords().GetInt(kNumberWin);
    const auto& list = ArenasOf(ChooseArenaList(numberWin, TypeMode()));
    // With no arena, mapController is not set here, and SetPosPlayer returns early when it is
    // null.
    if (list.empty()) {
        engine::Log::Error("no arena to play on");
        return;
    }
    const ArenaData* data = list[size_t(random().Range(0, int(list.size())))];
    mapController = BuildArena(*gameObject()->scene(), *data);
    if (SceneGameManager::instance) SceneGameManager::instance->mapController = mapController;
    mapController->Init(cameraController);
}

engine::Object* SceneController::MakeDuelistObject(int idCharacter) {
    engine::Scene& scene = *gameObject()->scene();
    const DuelContent& content = DuelContent::Get();
    if (engine::Object* duelist =
            content.buildDuelist ? content.buildDuelist(scene, idCharacter) : nullptr)
        return duelist;
    engine::Log::Error("no duelist for hero " + std::to_string(idCharacter));
    return scene.CreateObject("Duelist ?");
}

void SceneController::InitPlayer(PlayerController* player, int idPlayer, int idCharacter) {
    const CharacterShopData* record = nullptr;
    if (auto catalogues = GameCatalogues::Current())
        record = catalogues->dataShop.GetCharacter(idCharacter);
    // Declared outside the if because record may point at it until player->Init has returned. Hero
    // 3 without a record would get 100 health and weapon 99 + 3 = 102.
    CharacterShopData fallback;
    if (!record) {
        engine::Log::Error("no hero record for id " + std::to_string(idCharacter));
        fallback.id = idCharacter;
        fallback.hp = 100.0f;
        fallback.idWeaponDefault = 99 + idCharacter;
        record = &fallback;
    }
    player->parameterPlayer.idPlayer = idPlayer;
    listPlayer.push_back(player);
    player->Init(*record);
}

float SceneController::GravityMagnitude() const {
    return engine::PhysicsScene::Of(*gameObject()->scene()).world.Gravity().Length();
}

// The horizontal part of a full-force shot's speed at the angle engleWithDistMax. If no weapon is
// found the rate stays 0, and so does the speed.
float SceneController::GetVelocityPlayer(const PlayerController& player) const {
    float rate = 0.0f;
    if (auto catalogues = GameCatalogues::Current())
        if (const WeaponShopData* w =
                catalogues->dataShop.GetWeaponOfCharacter(player.parameterPlayer.idCharacter))
            rate = w->rateConvertForce;
    return DataConfig::RATE_FORCE_DIST * DataConfig::FORCE_MAX * rate *
           std::cos(engleWithDistMax * engine::kDeg2Rad);
}

// Gravity takes g off the speed each second, so 20 at a gravity of 10 is used up after 2 seconds.
// Zero gravity returns 0 instead of dividing by it.
float SceneController::GetTimeToMinVelocity(float velocityStart) const {
    const float g = GravityMagnitude();
    return g > 0.0f ? velocityStart / g : 0.0f;
}

float SceneController::GetDistMax(float velocityStart) const {
    return RangeOfShot(velocityStart, GravityMagnitude());
}

engine::Vec2 SceneController::GetPosInElement(const ElementSpawnPlayer& zone) {
    return PointInZone(zone, random());
}

void SceneController::SetPosPlayer() {
    if (listPlayer.size() < 2 || !mapController) return;
    // The slower weapon sets the limit, so the distance suits both duelists and not just the
    // stronger one.
    const float v = std::min(GetVelocityPlayer(*listPlayer[0]), GetVelocityPlayer(*listPlayer[1]));
    distMax = GetDistMax(v);
    // An offline player without a single win gets the fixed tutorial positions. distMax is already
    // set by then, so it holds in both branches.
    if (CurrentMatchRecords().GetInt(kNumberWin) == 0 &&
        TypeMode() == static_cast<int>(TYPE_MODE::AI_OFFLINE)) {
        SetPosTutorital();
        ShowBanner(false);
        return;
    }
    const auto& zones = mapController->listElementSpawn;
    const int count = int(zones.size());
    if (count < mapController->numberGetPlayerFisrt + distMinTwoPlayer) {
        // Arena data too small for the rule; keep both on the arena rather than index past it.
        engine::Log::Error("arena has too few spawn zones for placement");
        if (count == 0) return;
    }
    // The first duelist gets one of the leading zones, then is moved back if needed to leave
    // distMinTwoPlayer zones after it. With 4 zones, 3 leading ones and a minimum of 2, a draw of
    // 2 becomes 4 - 1 - 2 = 1, and zone 3 is still there for the opponent.
    int a = random().Range(0, std::min(mapController->numberGetPlayerFisrt, count));
    a = std::min(a, std::max(0, count - 1 - distMinTwoPlayer));
    posStartPlayer1 = GetPosInElement(zones[size_t(a)]);
    listPlayer[0]->transform().SetPosition(posStartPlayer1);
    int c = ChooseOpponentZone(zones, a, distMinTwoPlayer, posStartPlayer1.x, distMax, random());
    // Guards the index in an arena with too few zones, where the rule could ask for one past the
    // end.
    c = std::min(c, count - 1);
    listPlayer[1]->transform().SetPosition(GetPosInElement(zones[size_t(c)]));
    if (listPlayer[1]->dataPlayerStatic) listPlayer[1]->dataPlayerStatic->TurnOverPlayer();
}

void SceneController::SetPosTutorital() {
    isTutorial = true;
    listPlayer[0]->transform().SetPosition(mapController->posTutPlaye1);
    listPlayer[1]->transform().SetPosition(mapController->posTutPlaye2);
    if (listPlayer[1]->dataPlayerStatic) listPlayer[1]->dataPlayerStatic->TurnOverPlayer();
    // Overwrites the health directly, so the duelist must have been initialised before. hpMax is
    // not changed here.
    listPlayer[1]->parameterPlayer.hp = hpTut;
}

// Anything other than a win by MINE counts as a loss. The win total is raised before
// SetdataComboWin, whose Save then stores it, and before ShowIntertial, which compares it with the
// ad threshold.
void SceneController::RequestEndGame(bool isEndGame, int idWinPlayer) {
    if (EventManagerIngame::instance)
        EventManagerIngame::instance->SendEndGame.Raise(isEndGame, idWinPlayer);
    // The achievement pop-up hears SendEndGame too: from now on its bubbles go to the result.
    StartSequence(ShowCanvasEndgame());
    if (idWinPlayer != static_cast<int>(ID_PLAYER::MINE)) {
        SetdataComboWin(false);
        SendEventAnalytics(false);
    } else {
        if (dataManager) dataManager->isPlayerMineWin = true;
        MatchRecords& records = CurrentMatchRecords();
        records.SetInt(kNumberWin, records.GetInt(kNumberWin) + 1);
        SetdataComboWin(true);
        SendEventAnalytics(true);
    }
    ShowBanner(false);
    ShowIntertial();
}

engine::Sequence SceneController::ShowCanvasEndgame() {
    // The match stays in view for this long; after that the other canvases are told to hide before
    // the result panel is shown.
    co_await engine::Wait{timeShowEndgame};
    if (EventManagerIngame::instance) EventManagerIngame::instance->SendHideCavas.Raise();
    if (UICanvasController* layers = UICanvasController::Instance())
        layers->ShowLayer(UICanvasKey::END_GAME_PANEL);
}

// Keeps two opposing streaks for each mode: a loss after three wins sets the win streak to 0 and
// the losing streak to 1. Modes other than the two AI ones have no streak, yet Save still runs, as
// it also stores the win total.
void SceneController::SetdataComboWin(bool isWin) {
    MatchRecords& records = CurrentMatchRecords();
    std::string_view win, lose;
    if (TypeMode() == static_cast<int>(TYPE_MODE::AI_OFFLINE)) {
        win = kWinComboOffline;
        lose = kLoseComboOffline;
    } else if (TypeMode() == static_cast<int>(TYPE_MODE::AI_ONLINE)) {
        win = kWinComboOnline;
        lose = kLoseComboOnline;
    }
    if (!win.empty()) {
        std::string_view grow = isWin ? win : lose;
        records.SetInt(grow, records.GetInt(grow) + 1);
        records.SetInt(isWin ? lose : win, 0);
    }
    records.Save();
}

void SceneController::SendEventAnalytics(bool isWin) {
    switch (static_cast<TYPE_MODE>(TypeMode())) {
        case TYPE_MODE::AI_OFFLINE:
            AnalyticsHelper::LogEvent(isWin ? StringHelper::ANALYTICS_WIN_COMPUTER
                                            : StringHelper::ANALYTICS_LOSE_COMPUTER);
            break;
        case TYPE_MODE::AI_ONLINE:
            AnalyticsHelper::LogEvent(isWin ? StringHelper::ANALYTICS_WIN_ONLLINE
                                            : StringHelper::ANALYTICS_LOSE_ONLINE);
            break;
        case TYPE_MODE::TOURNAMENT:
            AnalyticsHelper::LogEvent(isWin ? StringHelper::ANALYTICS_WIN_TUORNAMENT
                                            : StringHelper::ANALYTICS_LOSE_TUORNAMENT);
            break;
        default:
            break;
    }
}

void SceneController::ShowBanner(bool show) {
    // Remembered even when no ad controller exists, and not cleared by hiding; OnDestroy uses it
    // to take the banner down with the match.
    if (show) isShowBanner = true;
    AdsNetworkController* ads = AdsNetworkController::instance;
    if (!ads) return;
    if (show)
        ads->ShowBanner();
    else
        ads->HideBanner();
}

void SceneController::LoadIntertial() {
    AdsNetworkController* ads = AdsNetworkController::instance;
    if (ads && CurrentMatchRecords().GetInt(kNumberWin) > numberWinShowAds)
        ads->RequestLoadInterstitial();
}

void SceneController::ShowIntertial() {
    MatchRecords& records = CurrentMatchRecords();
    // Every finished match counts, even without an ad controller. The counter returns to 0 only if
    // an ad was really shown, so a failed attempt is repeated after the next match.
    // ShowInterstitial stands last in the condition because calling it has an effect, and both
    // thresholds must be met first.
    const int k = records.GetInt(kKeyShowAds) + 1;
    records.SetInt(kKeyShowAds, k);
    AdsNetworkController* ads = AdsNetworkController::instance;
    if (!ads) return;
    if (records.GetInt(kNumberWin) >= numberWinShowAds && k >= countEndGameThenShow &&
        ads->ShowInterstitial())
        records.SetInt(kKeyShowAds, 0);
}

void SceneController::OnDestroy() {
    if (isShowBanner && AdsNetworkController::instance)
        AdsNetworkController::instance->HideBanner();
}

}  // namespace parabola
