/*
 * Plays a run of scheduled matches one after another in a single engine and tallies how each came
 * out. The schedule functions turn an index and the soak seed into a match without any stored
 * state; RunSoak plays it, through PlayHeadlessDuel for duels or its own frame loop for hunts.
 * Afterwards the reporting helpers read the still loaded scene through SceneGameManager::instance,
 * so they have to run before the next match loads. SoakSummary puts the totals into the one line
 * that AddSoakReport parses.
 */
#include "game/soak/soak_runner.h"

#include <algorithm>

#include <cstdio>
#include <typeinfo>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/ai/autopilot.h"
#include "game/birds/birds_scene.h"
#include "game/birds/scene_birds_controller.h"
#include "game/birds/scene_birds_states.h"
#include "game/duel/match_records.h"
#include "game/duel/player_controller.h"
#include "game/duel/scene_controller.h"
#include "game/duel/scene_game_manager.h"
#include "game/duel/state.h"
#include "game/duel/state_player_controller.h"
#include "game/foundation/game_modes.h"
#include "game/foundation/scene_names.h"
#include "game/hub/data_manager.h"
#include "game/soak/headless_duel.h"
#include "game/weapons/weapon_controller.h"

namespace parabola {
namespace {

constexpr TYPE_MODE kSoakModes[] = {TYPE_MODE::AI_OFFLINE, TYPE_MODE::FRIENDS,
                                    TYPE_MODE::TOURNAMENT, TYPE_MODE::TRY_HEROES};
constexpr int kHeroes = 21;

const char* ModeOption(int mode) {
    switch (static_cast<TYPE_MODE>(mode)) {
        case TYPE_MODE::AI_OFFLINE:
            return "ai_offline";
        case TYPE_MODE::AI_ONLINE:
            return "ai_online";
        case TYPE_MODE::FRIENDS:
            return "friends";
        case TYPE_MODE::TOURNAMENT:
            return "tournament";
        case TYPE_MODE::TRY_HEROES:
            return "try_heroes";
        default:
            return "?";
    }
}

// Where each duelist stands, for the report of a stuck match.
std::string DuelistStates() {
    std::string out;
    SceneGameManager* root = SceneGameManager::instance;
    if (!root || !root->sceneController) return " (no match running)";
    for (PlayerController* p : root->sceneController->listPlayer) {
        if (!p) continue;
        const State* state = p->stateController ? p->stateController->currentState : nullptr;
        out += " [duelist " + std::to_string(p->parameterPlayer.idPlayer) + ": " +
               (state ? typeid(*state).name() : "no state") + ", hp " +
               std::to_string(int(p->parameterPlayer.hp)) + "]";
    }
    engine::Engine& e = engine::Engine::Current();
    // Weapons are listed when firing or merely active, in any scene the engine walks, so a shot
    // that never finishes shows its flight time and running sequences.
    e.scenes().ForEachScene([&](engine::Scene& sc) {
        for (auto& o : sc.objects())
            if (auto* w = o->GetComponent<WeaponController>())
                if (w->isFire || o->activeInHierarchy())
                    out += " {weapon " + o->name + " active " +
                           std::to_string(o->activeInHierarchy()) + " fire " +
                           std::to_string(w->isFire) + " stop " + std::to_string(w->isStop) +
                           " ended " + std::to_string(w->isEnded) + " t " +
                           std::to_string(w->timeFlight) + " seq " +
                           std::to_string(o->sequences().RunningCount()) + "}";
    });
    return out;
}

std::string Outcome(bool ended, double seconds) {
    std::string out = ended ? "ended" : "stuck";
    // With a match loaded the text reads like "ended, duelist 0 won shot 6, duelist 1 shot 5,
    // 48.250 s"; otherwise the duelist parts drop out.
    if (SceneGameManager* root = SceneGameManager::instance; root && root->sceneController)
        for (PlayerController* p : root->sceneController->listPlayer)
            if (p)
                out += ", duelist " + std::to_string(p->parameterPlayer.idPlayer) +
                       (p->parameterPlayer.isWin ? " won" : "") + " shot " +
                       std::to_string(p->parameterPlayer.numberShot);
    char time[32];
    std::snprintf(time, sizeof time, ", %.3f s", seconds);
    return out + time;
}

// The hunt running now, or nullptr.
GamePlaySceneBirdState* HuntInPlay() {
    SceneGameManager* root = SceneGameManager::instance;
    // The cast gives nullptr for a controller of another kind as well as for a null one, so a duel
    // in play is not taken for a hunt.
    auto* hunt = root ? dynamic_cast<SceneBirdsController*>(root->sceneController) : nullptr;
    return hunt ? hunt->PlayState() : nullptr;
}

bool HuntEnded() {
    const GamePlaySceneBirdState* play = HuntInPlay();
    return play && play->isMatchOver;
}

}  // namespace

// Depends on its arguments alone, which lets SplitSoak cut the schedule anywhere. Wins step by 7
// modulo 60: index 9 gives 3, and 60 successive indexes cover each value from 0 to 59 once. index
// must not be negative, since it feeds the modulos.
SoakMatch SoakMatchAt(int index, uint64_t soakSeed, const std::vector<int>& heroes) {
    SoakMatch m;
    m.index = index;
    // Unsigned arithmetic wraps instead of overflowing. Soak seed 1 gives 1000003 for index 0 and
    // 1000008 for index 5.
    m.seed = soakSeed * 1000003ull + uint64_t(index);
    m.typeMode = static_cast<int>(kSoakModes[index % std::size(kSoakModes)]);
    if (heroes.size() >= 2) {
        const int n = static_cast<int>(heroes.size());
        const int h = index % n;
        int o = (index * 5 + 7) % n;
        // h and o are positions in the list. With 3 heroes, index 2 gives h = 2 and o = 17 % 3 =
        // 2, so o moves on to 0.
        if (o == h) o = (h + 1) % n;
        m.hero = heroes[size_t(h)];
        m.opponent = heroes[size_t(o)];
    } else {
        m.hero = 1 + index % kHeroes;
        // A different opponent each time, never the same hero as the local duelist.
        m.opponent = 1 + (index * 5 + 7) % kHeroes;
        // Index 14 is such a clash: both formulas give 15, and the opponent becomes 16. The modulo
        // would turn 21 into 1.
        if (m.opponent == m.hero) m.opponent = 1 + m.hero % kHeroes;
    }
    // From the first match (the tutorial duel) up to past the last AI level.
    m.wins = (index * 7) % 60;
    return m;
}

SoakMatch SoakHuntAt(int index, uint64_t soakSeed, const std::vector<int>& heroes) {
    SoakMatch m;
    m.index = index;
    m.seed = soakSeed * 1000003ull + uint64_t(index);
    m.typeMode = static_cast<int>(TYPE_MODE::BIRDS);
    m.hero = heroes.empty() ? 1 + index % kHeroes : heroes[size_t(index) % heroes.size()];
    m.wins = 5;  // the lobby opens the hunt from five wins; the weapon tutorials are seen
    return m;
}

// On false, heroes holds the ids read before the bad item, not its former content. Repeated ids
// are kept, in order.
bool ParseSoakHeroes(const std::string& list, std::vector<int>& heroes) {
    heroes.clear();
    size_t at = 0;
    // The equality lets an empty list, or one ending in a comma, yield an empty item and be
    // rejected: in "1,2," the last round starts at 4, the size.
    while (at <= list.size()) {
        const size_t comma = std::min(list.find(',', at), list.size());
        const std::string item = list.substr(at, comma - at);
        // Digits only and at most two of them, so std::stoi can neither throw nor overflow; "07"
        // passes as 7.
        if (item.empty() || item.find_first_not_of("0123456789") != std::string::npos ||
            item.size() > 2)
            return false;
        const int id = std::stoi(item);
        if (id < 1 || id > kHeroes) return false;
        heroes.push_back(id);
        at = comma + 1;
    }
    return !heroes.empty();
}

SoakResult RunSoak(engine::Engine& engine, const SoakOptions& options) {
    SoakResult result;
    result.hunts = options.birds;
    SetAutopilot(true);
    int errorsThisMatch = 0;
    engine::Log::Sink previous = engine::Log::SetSink({});
    // Log lines go to stderr because a parent job reads stdout as the report, where a stray line
    // would become a problem. The lambda holds errorsThisMatch by reference, so it must be
    // replaced before RunSoak returns.
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) ++errorsThisMatch;
        std::fprintf(stderr, "%s%.*s\n", level == engine::LogLevel::Error ? "error: " : "",
                     int(line.size()), line.data());
    });
    for (int i = options.first; i < options.first + options.matches; ++i) {
        SoakMatch m = options.birds ? SoakHuntAt(i, options.seed, options.heroes)
                                    : SoakMatchAt(i, options.seed, options.heroes);
        errorsThisMatch = 0;
        double seconds = 0.0;
        bool ended = false;
        bool stopped = false;
        if (options.birds) {
            // Seed, records and hero are set before the scene loads, and the start time is read
            // after it, so loading uses up none of the limit.
            engine.Seed(m.seed);
            StartRecordsAt(CurrentMatchRecords(), m.wins);
            SetPendingBirdsHero(m.hero);
            engine.scenes().LoadScene(std::string(kSceneBirds));
            engine.scenes().ApplyPendingLoad();
            const double start = engine.time.time;
            for (int frame = 1; engine.time.time - start < options.gameSecondsLimit; ++frame) {
                // Asked every 60 frames, which is one game second at the default frameTime.
                if (frame % 60 == 0 && options.stopRequested && options.stopRequested()) {
                    stopped = true;
                    break;
                }
                if (options.stepFrame)
                    options.stepFrame(engine, options.frameTime);
                else
                    engine.StepFrame(options.frameTime);
                if (HuntEnded()) {
                    ended = true;
                    break;
                }
            }
            seconds = engine.time.time - start;
        } else {
            HeadlessDuel duel;
            duel.typeMode = m.typeMode;
            duel.heroMine = m.hero;
            duel.heroOther = m.opponent;
            duel.wins = m.wins;
            duel.seed = m.seed;
            duel.gameSecondsLimit = options.gameSecondsLimit;
            duel.frameTime = options.frameTime;
            const HeadlessDuelResult played =
                PlayHeadlessDuel(engine, duel, options.stopRequested, options.stepFrame);
            ended = played.ended;
            stopped = played.stopped;
            seconds = played.seconds;
        }
        if (stopped) {
            result.interrupted = true;  // the match in play is not counted
            break;
        }
        ++result.matches;
        const int kills = DataManager::instance ? DataManager::instance->BirdOrAppleInMatch : 0;
        // Holds the command that replays this match alone, with the match's own seed rather than
        // the soak seed.
        char replay[256];
        if (options.birds) {
            result.kills += kills;
            char outcome[96];
            std::snprintf(outcome, sizeof outcome, "%s, hero %d, kills %d, %.3f s",
                          ended ? "ended" : "stuck", m.hero, kills, seconds);
            result.outcomes.push_back(outcome);
            engine::Log::Info("hunt " + std::to_string(i) + ": " + outcome);
            std::snprintf(replay, sizeof replay,
                          "hunt %d (hero %d): parabola --headless --temp-profile --wins %d "
                          "--scene birds --autopilot --hero %d --seed %llu",
                          i, m.hero, m.wins, m.hero, static_cast<unsigned long long>(m.seed));
        } else {
            result.outcomes.push_back(Outcome(ended, seconds));
            std::snprintf(replay, sizeof replay,
                          "match %d (%s, hero %d v %d): parabola --headless --temp-profile --wins "
                          "%d --duel %s --autopilot --hero %d --opponent %d --seed %llu",
                          i, ModeOption(m.typeMode), m.hero, m.opponent, m.wins,
                          ModeOption(m.typeMode), m.hero, m.opponent,
                          static_cast<unsigned long long>(m.seed));
        }
        // ended and stuck add up to matches; errors are counted apart, so a stuck match that
        // logged an error is in both.
        if (ended) {
            ++result.ended;
        } else {
            ++result.stuck;
            result.problems.push_back(std::string("stuck: ") + replay + DuelistStates());
        }
        // Adds one per match however many errors it logged; a hunt with logged errors and no kills
        // is not counted twice.
        if (errorsThisMatch > 0) {
            ++result.errors;
            result.problems.push_back(std::string("errors: ") + replay);
        } else if (options.birds && ended && kills == 0) {
            ++result.errors;
            result.problems.push_back(std::string("no kills: ") + replay);
        }
    }
    engine::Log::SetSink(std::move(previous));
    SetAutopilot(false);
    return result;
}

// Keep the wording up to the errors count in step with the sscanf in AddSoakReport: if it no
// longer matches, a finished child's whole share is counted as errors. A stopped hunt soak reads
// like "matches: 10, ended: 9, stuck: 1, errors: 0, kills: 42 (interrupted)".
std::string SoakSummary(const SoakResult& r) {
    return "matches: " + std::to_string(r.matches) + ", ended: " + std::to_string(r.ended) +
           ", stuck: " + std::to_string(r.stuck) + ", errors: " + std::to_string(r.errors) +
           (r.hunts ? ", kills: " + std::to_string(r.kills) : "") +
           (r.interrupted ? " (interrupted)" : "");
}

}  // namespace parabola
