/*
 * Runs the hunt from the intro to the result layer. While play is on, each frame updates the
 * spawner, then the base play state, then a clock that counts whole seconds. When the clock
 * reaches zero, play stops and a continue video is offered once; the answer and the later resume
 * come back as bus events. The flags isEndGame, isRepawned and isMatchOver record how far that
 * exchange has gone, and the handlers check them so that a late or repeated event changes nothing.
 */
#include "game/birds/scene_birds_states.h"

#include <algorithm>
#include <cstdio>

#include "engine/app/app.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "game/birds/birds_spawn_manager.h"
#include "game/birds/scene_birds_controller.h"
#include "game/duel/player_controller.h"
#include "game/foundation/daily_quest_ids.h"
#include "game/foundation/data_config.h"
#include "game/foundation/event_manager_ingame.h"
#include "game/hub/data_manager.h"
#include "game/profile/user_profile_controller.h"
#include "game/ui/ui_canvas_controller.h"

namespace parabola {
namespace {

constexpr int kTimeTag = 31;
// A lambda cannot be compared with another, so a listener is removed by the owner and tag it was
// added with. The tags must therefore differ from each other under one owner.
constexpr int kResumeTag = 32;
constexpr int kVideoTag = 33;

// A developer's headless hunt reports its end and, when it was opened directly, quits once
// the result layer has been shown (or later, when a screenshot or an input line asks).
engine::Sequence QuitAfterHunt() {
    co_await engine::Wait{2.0f};
    // The two seconds are a minimum: the quit then waits until the app's frame count reaches the
    // last frame asked for.
    co_await engine::WaitUntil{[] {
        engine::App* app = engine::App::Current();
        return !app || app->frame() >= app->LastAskedFrame();
    }};
    if (engine::App* app = engine::App::Current()) app->RequestQuit(0);
}

void ReportHuntEnd(const SceneBirdsController* match) {
    engine::App* app = engine::App::Current();
    // A soak reports its hunts itself.
    if (!app || !app->options().headless || app->options().Has("soak")) return;
    DataManager* hub = DataManager::instance;
    const double started = match ? match->timeMatchStarted : 0.0;
    std::printf("hunt ended: kills %d coins %d time %.2f\n", hub ? hub->BirdOrAppleInMatch : 0,
                hub ? hub->totalCoinGainInGame() : 0,
                engine::Engine::Current().time.time - started);
    std::fflush(stdout);
    if (app->options().Get("scene", "") == "birds" && hub) hub->StartSequence(QuitAfterHunt());
}

}  // namespace

void GamePlaySceneBirdState::Init(StateControllerFsm* controller) {
    GamePlaySceneState::Init(controller);
    // The cast gives null under another kind of match controller; StartState and UpdateState test
    // for that before using it.
    sceneBirdController = dynamic_cast<SceneBirdsController*>(stateController->sceneController);
    timeCurrent = DataConfig::TIME_GAME_BIRD;
}

void GamePlaySceneBirdState::StartState() {
    if (sceneBirdController && sceneBirdController->birdSpawnManager)
        sceneBirdController->birdSpawnManager->Init();
    EventManagerIngame* bus = EventManagerIngame::instance;
    if (!bus || !sceneBirdController) return;
    SceneBirdsController* owner = sceneBirdController;
    bus->SendUpdateTimeBird.Add(owner, kTimeTag, [this](int s) { UpdateTimeBird(s); });
    bus->SendResumeGame.Add(owner, kResumeTag, [this] { ResumeGame(); });
    bus->SendWatchedVideoRespawn.Add(owner, kVideoTag,
                                     [this](bool watched) { WatchedVideoRespawn(watched); });
}

void GamePlaySceneBirdState::EndState() {
    if (EventManagerIngame* bus = EventManagerIngame::instance; bus && sceneBirdController) {
        bus->SendWatchedVideoRespawn.Remove(sceneBirdController, kVideoTag);
        bus->SendResumeGame.Remove(sceneBirdController, kResumeTag);
    }
}

void GamePlaySceneBirdState::UpdateState() {
    // Once the clock has run out, this return freezes the spawner, the base play state and the
    // clock together, until ResumeGame clears isEndGame.
    if (isEndGame || !sceneBirdController) return;
    if (sceneBirdController->birdSpawnManager) sceneBirdController->birdSpawnManager->UpdateState();
    GamePlaySceneState::UpdateState();
    TickClock(engine::Engine::Current().time.deltaTime);
}

void GamePlaySceneBirdState::TickClock(float dt) {
    timeCount += dt;
    // The test is strict and the counter restarts from zero, so a call takes off one second at
    // most, however long the frame was. With timeCount starting at 2, a first frame of 0.02 s
    // gives 2.02 and the clock goes from 60 to 59 at once; later ticks need more than a full
    // second each.
    if (timeCount <= TIME_UPDATE) return;
    timeCount = 0.0f;
    timeCurrent = std::max(0, timeCurrent - 1);
    if (EventManagerIngame::instance)
        EventManagerIngame::instance->SendTimeSceneBird.Raise(false, timeCurrent);
    if (timeCurrent > 0) return;
    isEndGame = true;
    // The first time at zero isRepawned is false and the video is offered; after a continue it is
    // true, so the next zero ends the match without a second offer.
    if (isRepawned) {
        EndMatch();
    } else if (UICanvasController* layers = UICanvasController::Instance()) {
        layers->ShowLayer(UICanvasKey::WATCH_VIDEOS);
    }
    // Either way play stays stopped until the offer's answer arrives on the bus.
}

// The true flag marks a gain of time, while TickClock sends false for an ordinary tick. Both carry
// the new total, not the difference.
void GamePlaySceneBirdState::UpdateTimeBird(int seconds) {
    timeCurrent += seconds;
    if (EventManagerIngame::instance)
        EventManagerIngame::instance->SendTimeSceneBird.Raise(true, timeCurrent);
}

void GamePlaySceneBirdState::WatchedVideoRespawn(bool isWatched) {
    if (isRepawned) return;  // one offer per hunt, answered once
    isRepawned = true;
    // A watched video does not restart play here: the event starts the HUD's countdown, whose end
    // raises SendResumeGame and so calls ResumeGame. A refused video, or no bus to carry the
    // countdown event, ends the match at once.
    if (isWatched && EventManagerIngame::instance)
        EventManagerIngame::instance->SendCountResumeGameBird.Raise();
    else
        EndMatch();
}

void GamePlaySceneBirdState::ResumeGame() {
    // A resume from the pause menu leaves the clock alone; only the watched video adds time.
    if (!isEndGame || !isRepawned || isMatchOver) return;
    isEndGame = false;
    UpdateTimeBird(DataConfig::TIME_BONUS_BIRD_WATCHADS);
}

void GamePlaySceneBirdState::EndMatch() {
    if (isMatchOver) return;
    isMatchOver = true;
    isEndGame = true;
    ReportHuntEnd(sceneBirdController);  // the hunt's own pay-outs, before the result adds any
    if (UICanvasController* layers = UICanvasController::Instance())
        layers->ShowLayer(UICanvasKey::END_GAME_PANEL);
    DataManager* hub = DataManager::instance;
    if (hub && hub->userProfile) {
        const int id = static_cast<int>(DailyQuestTypeId::AMOUNT_KILL_BIRD_ONE_MATCH);
        const int stored = hub->userProfile->GetDailyQuestQuantity(id);
        // The quest keeps a best score through a call that adds, so just the difference is passed:
        // with 12 stored, 15 kills add 3, and 10 kills add nothing.
        if (stored < hub->BirdOrAppleInMatch)
            hub->userProfile->AddQuantityDaiyQuest(id, hub->BirdOrAppleInMatch - stored);
    }
}

void SceneBirdsStateController::Init() {
    birdIntro_ = std::make_unique<IntroSceneBirdState>();
    birdPlay_ = std::make_unique<GamePlaySceneBirdState>();
    // The base class's pointers only refer to the states; the unique_ptr members own them and must
    // outlive their use. Both states are initialised before the intro starts, so the play state
    // has its full clock before anything can switch to it.
    introState = birdIntro_.get();
    gamePlayState = birdPlay_.get();
    introState->Init(this);
    gamePlayState->Init(this);
    currentState = introState;
    introState->StartState();
    isInit = true;
}

}  // namespace parabola
