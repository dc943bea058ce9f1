// The start of a match: the scene's intro hears the camera first, then the duelists decide who
// begins; tutorials, the opponent's intro voice, and the idle state's reaction to shots.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/duel/camera_controller.h"
#include "game/duel/intro_player_state.h"
#include "game/duel/scene_state_controller.h"
#include "game/foundation/event_manager_ingame.h"
#include "game/modes/duel_mode_controllers.h"
#include "tests/game/duel/duel_fixture.h"

namespace parabola::testing {
namespace {

// Checks the order of events at the start of a match by watching state machines. A test fills the
// records, starts a duel, raises SendIntroCameraDone or lets time run, then compares the current
// state of the scene machine and of both duelists with what it expects. The records have to be
// written before the duel starts, and a duelist leaves its intro only on a later Step, so the
// place of each Step is part of what is tested. The Probe types build a match whose duelists log
// the scene's state at the moment they hear the camera event.
class IntroTest : public DuelTest {
  protected:
    // Nine wins keep an AI_OFFLINE match from becoming the tutorial match, which a count of zero
    // would give, and marking tutorials 0 to 11 leaves none for the intro to show.
    void StartWithTutorialsDone(TYPE_MODE mode, int hero, int opponent) {
        for (int t = 0; t < 12; ++t)
            records.SetTutWeapon(t);
        records.SetInt(match_keys::kNumberWin, 9);
        StartDuel(mode, hero, opponent);
    }
    void CameraDone() { EventManagerIngame::instance->SendIntroCameraDone.Raise(); }
    SceneStateController* SceneMachine() { return Match()->sceneStateController; }
};

// A duelist whose intro notes which scene state is current when the camera intro ends.
struct SceneStateAtCameraDone {
    // Static because the match creates the probes itself and the test holds no pointer to them. It
    // outlives a single test, so it has to be cleared before the event that is measured.
    static inline std::vector<StateFsm*> seen;
};
class ProbeIntroState : public IntroPlayerState {
  public:
    // Notes the state before calling the base handler, so the entry shows the scene as the event
    // found it and not after the duelist's own reaction.
    void CaneraDone() override {
        SceneStateAtCameraDone::seen.push_back(
            playerController->sceneController->sceneStateController->currentState);
        IntroPlayerState::CaneraDone();
    }
};
class ProbeMachine : public StatePlayerController {
  public:
    // The base call comes first because it creates the intro that is then swapped out. The old
    // intro is ended before its pointer is overwritten, so that only the probe reacts to the
    // camera.
    void InitState() override {
        StatePlayerController::InitState();
        // Replace the intro with the probe before anything hears an event.
        introState->EndState();
        introState = Own(std::make_unique<ProbeIntroState>());
        // Init precedes StartState because it gives the probe the playerController that CaneraDone
        // reads.
        introState->Init(playerController);
        introState->StartState();
    }
};
class ProbePlayer : public PlayerController {
  protected:
    std::unique_ptr<StatePlayerController> MakeStateController() override {
        return std::make_unique<ProbeMachine>();
    }
};
class ProbeMatch : public SceneController {
  public:
    // Creates both duelists with the values 1 and 2 that the test's launch also carries, and
    // places them only once both exist.
    void Init(CameraController* camera) override {
        SceneController::Init(camera);
        CreatePlayer<ProbePlayer>(0, 1);
        CreatePlayer<ProbePlayer>(1, 2);
        SetPosPlayer();
    }
};

TEST_F(IntroTest, SceneIntroHearsTheCameraBeforeTheDuelists) {
    for (int t = 0; t < 12; ++t)
        records.SetTutWeapon(t);
    records.SetInt(match_keys::kNumberWin, 9);
    // The launch is left pending before the scene loads, since StartDuel, which the other tests
    // use, is bypassed here.
    SetPendingDuelLaunch(DuelLaunch{static_cast<int>(TYPE_MODE::FRIENDS), 1, 2});
    Load(kSceneAIOffline);
    engine::Object* root = engine.scenes().active().Find("SceneGameManager");
    ASSERT_NE(root, nullptr);
    // The factory is replaced after the load and before the first Step, the only gap in which the
    // manager exists but has not yet built its match.
    root->GetComponent<SceneGameManager>()->controllerFactory = [](engine::Object* host, int) {
        return host->AddComponent<ProbeMatch>();
    };
    Step();
    SceneStateAtCameraDone::seen.clear();
    CameraDone();
    // One entry for each duelist: fewer would mean that a probe missed the event, more that one
    // heard it twice.
    ASSERT_EQ(SceneStateAtCameraDone::seen.size(), 2u);
    // Finding gamePlayState here shows that the scene's intro had already handled the same event
    // when the duelists' handlers ran.
    for (StateFsm* s : SceneStateAtCameraDone::seen)
        EXPECT_EQ(s, SceneMachine()->gamePlayState) << "the scene switched before the duelists";
}

TEST_F(IntroTest, CameraIntroEndsTheIntroOnItsOwnAfterThreeSeconds) {
    StartWithTutorialsDone(TYPE_MODE::AI_OFFLINE, 1, 2);
    EXPECT_EQ(SceneMachine()->currentState, SceneMachine()->introState);
    // The two steps bracket the limit: at 2.9 s the intro still runs, at 3.2 s it is over, with no
    // event raised by the test.
    StepSeconds(2.9f);
    EXPECT_EQ(SceneMachine()->currentState, SceneMachine()->introState);
    StepSeconds(0.3f);
    EXPECT_EQ(SceneMachine()->currentState, SceneMachine()->gamePlayState);
}

TEST_F(IntroTest, LocalDuelistAimsTheFrameAfterTheIntroAndTheOpponentWaits) {
    StartWithTutorialsDone(TYPE_MODE::AI_OFFLINE, 1, 2);
    CameraDone();
    auto* mine = Player(0)->stateController;
    auto* other = Player(1)->stateController;
    // The camera event alone does not switch the duelist; the change comes with the next Step.
    EXPECT_EQ(mine->currentState, mine->introState) << "not in the same frame";
    Step();
    EXPECT_EQ(mine->currentState, mine->prepareShotState);
    EXPECT_EQ(other->currentState, other->idleState);
    EXPECT_EQ(Match()->cameraController->playerController, Player(0));
}

TEST_F(IntroTest, OnlyTheOpponentSpeaksItsIntroVoice) {
    StartWithTutorialsDone(TYPE_MODE::FRIENDS, 3, 16);
    // The opponent, hero 16, is heard exactly once, while the local duelist, hero 3, must leave no
    // voice at all.
    EXPECT_EQ(std::count(feedback.sounds.begin(), feedback.sounds.end(), "Voice15Songoku"), 1);
    EXPECT_EQ(std::count(feedback.sounds.begin(), feedback.sounds.end(), "Voice02BatMan"), 0);
}

TEST_F(IntroTest, HeroWithoutItsOwnTutorialUsesTheFirstOne) {
    records.SetInt(match_keys::kNumberWin, 9);
    records.SetTutWeapon(0);  // BATMAN has no tutorial of its own
    StartDuel(TYPE_MODE::FRIENDS, 3, 3);
    CameraDone();
    // The machine holds its states by their base type, so the cast is needed to reach idTut.
    auto* intro = static_cast<IntroPlayerState*>(Player(0)->stateController->introState);
    EXPECT_EQ(intro->idTut, 0);
    Step();
    EXPECT_EQ(Player(0)->stateController->currentState,
              Player(0)->stateController->prepareShotState);
}

TEST_F(IntroTest, UnseenTutorialDoesNotHoldUpTheMatchAndStaysUnseen) {
    records.SetInt(match_keys::kNumberWin, 9);
    StartDuel(TYPE_MODE::FRIENDS, 9, 10);  // TF and THOR, tutorials 1 and 3, both unseen
    CameraDone();
    Step();
    EXPECT_EQ(Player(0)->stateController->currentState,
              Player(0)->stateController->prepareShotState);
    EXPECT_EQ(Player(1)->stateController->currentState, Player(1)->stateController->idleState);
    // Passing through the intro must not count as having seen a tutorial, so both marks stay
    // unset.
    EXPECT_FALSE(records.GetTutWeapon(1));
    EXPECT_FALSE(records.GetTutWeapon(3));
}

TEST_F(IntroTest, OneDoneTutorialCompletesBothIntrosAndMarksBothTutorials) {
    records.SetInt(match_keys::kNumberWin, 9);
    StartDuel(TYPE_MODE::FRIENDS, 9, 10);
    // Both intros waiting on their tutorial, as the tutorial layer leaves them.
    for (int id : {0, 1}) {
        // No camera event is raised in this test, so idTut is set by hand and SendDoneTutorial
        // alone has to end both intros.
        auto* intro = static_cast<IntroPlayerState*>(Player(id)->stateController->introState);
        intro->idTut = id == 0 ? 1 : 3;
    }
    EventManagerIngame::instance->SendDoneTutorial.Raise();
    EXPECT_TRUE(records.GetTutWeapon(1));
    EXPECT_TRUE(records.GetTutWeapon(3));
    Step();
    EXPECT_EQ(Player(0)->stateController->currentState,
              Player(0)->stateController->prepareShotState);
    EXPECT_EQ(Player(1)->stateController->currentState, Player(1)->stateController->idleState);
}

TEST_F(IntroTest, IdleDuelistBracesOnlyForTheOtherDuelistsShot) {
    StartWithTutorialsDone(TYPE_MODE::AI_OFFLINE, 1, 2);
    auto* other = Player(1)->stateController;
    // The event carries the id of the duelist who fired. Duelist 1 gets shot 0 during its intro,
    // then its own shot 1 while idle, then shot 0 again, and only the last moves it to
    // prepareBeingHitState.
    EventManagerIngame::instance->SendJustFire.Raise(0);
    EXPECT_EQ(other->currentState, other->introState) << "not idle yet: ignored";
    CameraDone();
    Step();
    ASSERT_EQ(other->currentState, other->idleState);
    EventManagerIngame::instance->SendJustFire.Raise(1);
    EXPECT_EQ(other->currentState, other->idleState) << "its own shot";
    EventManagerIngame::instance->SendJustFire.Raise(0);
    EXPECT_EQ(other->currentState, other->prepareBeingHitState);
}

}  // namespace
}  // namespace parabola::testing
