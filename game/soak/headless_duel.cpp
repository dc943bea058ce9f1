/*
 * Plays one duel in the offline scene to its end, a game-time limit or a stop request, and returns
 * the tally. The seed, records and launch choice are set before the scene loads; then each frame
 * is stepped, the watch attached to the current bus, and the players checked for an end. Hits and
 * damage gather through bus callbacks while frames run, whereas shots are read from the players
 * once the loop is over.
 */
#include "game/soak/headless_duel.h"

#include "engine/core/engine.h"
#include "game/duel/match_records.h"
#include "game/duel/player_controller.h"
#include "game/duel/scene_controller.h"
#include "game/duel/scene_game_manager.h"
#include "game/foundation/event_manager_ingame.h"
#include "game/foundation/scene_names.h"
#include "game/hub/data_manager.h"
#include "game/modes/duel_scene.h"

namespace parabola {
namespace {

constexpr int kWatchTag = 0x1ab;

// Hears the match's bus: each fall in a duelist's health is one hit taken.
struct DuelWatch {
    EventManagerIngame* bus = nullptr;
    std::array<float, 2> health{};
    std::array<bool, 2> seen{};
    HeadlessDuelResult* result = nullptr;

    // Called after every step, so it subscribes once per bus and follows a replaced one. The
    // callback holds this, so the watch must stay at one address until Stop.
    void Listen(EventManagerIngame* now) {
        if (now == bus) return;
        bus = now;
        if (!bus) return;
        bus->SendHpCurrent.Add(this, kWatchTag, [this](int id, float hpMax, float hp) {
            if (id < 0 || id > 1) return;
            // The first report has no predecessor and is measured against hpMax: with hpMax 100,
            // reports of 70, 90 and 60 give two hits and 60 damage, as the rise to 90 only moves
            // the baseline.
            const float before = seen[size_t(id)] ? health[size_t(id)] : hpMax;
            if (hp < before) {
                ++result->hitsTaken[size_t(id)];
                result->damageTaken[size_t(id)] += double(before - hp);
            }
            health[size_t(id)] = hp;
            seen[size_t(id)] = true;
        });
    }
    void Stop() {
        // A bus that is no longer the instance may be gone, so its pointer is compared but not
        // followed.
        if (bus && bus == EventManagerIngame::instance) bus->SendHpCurrent.Remove(this, kWatchTag);
        bus = nullptr;
    }
};

}  // namespace

HeadlessDuelResult PlayHeadlessDuel(engine::Engine& engine, const HeadlessDuel& duel,
                                    const std::function<bool()>& stopRequested,
                                    const std::function<void(engine::Engine&, float)>& stepFrame) {
    HeadlessDuelResult result;
    engine.Seed(duel.seed);  // the sound stream too, so each duel plays as its line alone
    StartRecordsAt(CurrentMatchRecords(), duel.wins);
    SetPendingDuelLaunch(DuelLaunch{duel.typeMode, duel.heroMine, duel.heroOther});
    if (DataManager::instance) {
        DataManager::instance->type_mode = duel.typeMode;
        DataManager::instance->listIDCharacterPlayer = {duel.heroMine, duel.heroOther};
    }
    engine.scenes().LoadScene(std::string(kSceneAIOffline));
    engine.scenes().ApplyPendingLoad();
    const double start = engine.time.time;
    DuelWatch watch;
    watch.result = &result;
    // Counting from 1 puts the first stop query at frame 60, after 59 steps.
    for (int frame = 1; engine.time.time - start < duel.gameSecondsLimit; ++frame) {
        if (frame % 60 == 0 && stopRequested && stopRequested()) {
            result.stopped = true;
            break;
        }
        if (stepFrame)
            stepFrame(engine, duel.frameTime);
        else
            engine.StepFrame(duel.frameTime);
        watch.Listen(EventManagerIngame::instance);
        SceneGameManager* root = SceneGameManager::instance;
        if (!root || !root->sceneController) continue;
        const auto& players = root->sceneController->listPlayer;
        for (const PlayerController* p : players)
            if (p && p->parameterPlayer.isEndgame) result.ended = true;
        if (!result.ended) continue;
        // A second pass, since the winner may be listed before the player whose flag ended the
        // duel. If all are flagged, winner keeps its initial value.
        for (const PlayerController* p : players)
            if (p && !p->parameterPlayer.isEndgame) result.winner = p->parameterPlayer.idPlayer;
        break;
    }
    watch.Stop();
    result.seconds = engine.time.time - start;
    if (SceneGameManager* root = SceneGameManager::instance; root && root->sceneController)
        for (const PlayerController* p : root->sceneController->listPlayer)
            if (p && p->parameterPlayer.idPlayer >= 0 && p->parameterPlayer.idPlayer <= 1)
                result.shots[size_t(p->parameterPlayer.idPlayer)] = p->parameterPlayer.numberShot;
    return result;
}

}  // namespace parabola
