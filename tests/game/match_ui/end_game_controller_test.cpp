// The result layer as a match opens it: what it counts by mode and outcome, what it shows, the
// coins it adds up, the x4 video, Skip, and the way on in a tournament.
#include "game/match_ui/end_game_controller.h"

#include <gtest/gtest.h>

#include "game/foundation/achivement_ids.h"
#include "game/foundation/daily_quest_ids.h"
#include "game/foundation/scene_names.h"
#include "game/match_ui/hero_showcase.h"
#include "game/match_ui/result_pictures.h"
#include "game/profile/pref_keys.h"
#include "tests/game/match_ui/result_fixture.h"

namespace parabola::testing {
namespace {

using A = IdAchivement;
using Q = DailyQuestTypeId;

// The tests drive whole matches: Start builds the duel and sets the tournament place, EndAndOpen
// raises the end request and steps past the wait, and the returned layer is compared with the hub,
// the profile and the preference store. The second argument of the end request is the winner's
// index, 0 for the local duelist and 1 for the other. One profile lives through all the matches of
// a test, so counts and coins build up and are mostly compared with a value read earlier. The
// layer holds several views of the same result, and the loops require them to agree.
TEST_F(ResultTest, OpensFiveSecondsAfterTheEndRequestOverTheHiddenHud) {
    Start(TYPE_MODE::AI_OFFLINE);
    EventManagerIngame::instance->RequestEndGame.Raise(true, 0);
    StepSeconds(4.8f);
    EXPECT_EQ(Result(), nullptr);
    EXPECT_EQ(Count(A::COMPETITOR), 0) << "nothing is counted before the layer opens";
    StepSeconds(0.3f);
    EndGameController* layer = Result();
    ASSERT_NE(layer, nullptr);
    auto* hud = UICanvasController::Instance()->GetLayer(UICanvasKey::INGAME_TOW_PLAYER);
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(hud->gameObject()->activeSelf()) << "the HUD steps aside";
    EXPECT_TRUE(hub()->isPlayedInGame);
}

TEST_F(ResultTest, CountsAndShowsTheMatchByModeAndOutcome) {
    // Expected counts are what this one match adds. COMPETITOR comes with offline and tournament
    // duels, won or lost, but not with online or friends. The tournament quest counts a finished
    // run: a lost round or a played final adds 1, a won round adds 0 because the run goes on.
    struct Case {
        const char* name;
        TYPE_MODE mode;
        // Tournament index 0 is the final, since the index counts down; difficulty 0 is easy and 1
        // is normal. Both are ignored by the expectations of the other modes.
        int idWin, tournamentIndex, difficulty;
        int win, competitor, champion, hero;  // achievement counts after
        int vsComp, vsFriend, tour;           // daily-quest counts after
        bool winTitle;
        int shownHero;  // 3 = the local duelist's hero, 16 = the opponent's
        const char* clip;
    };
    // In "friends, player 2 won" the winner is index 1, yet WIN still goes up and the win title
    // shows, with the winner's hero 16 instead of 3. In the other modes a winner of 1 is a loss,
    // shown with the local hero.
    const Case cases[] = {
        {"offline won", TYPE_MODE::AI_OFFLINE, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0, true, 3, "victory"},
        {"offline lost", TYPE_MODE::AI_OFFLINE, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, false, 3,
         "idle-angry"},
        {"online won", TYPE_MODE::AI_ONLINE, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, true, 3, "victory"},
        {"friends, player 2 won", TYPE_MODE::FRIENDS, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0, true, 16,
         "victory"},
        {"tournament round won", TYPE_MODE::TOURNAMENT, 0, 3, 0, 1, 1, 0, 0, 0, 0, 0, true, 3,
         "victory"},
        {"tournament round lost", TYPE_MODE::TOURNAMENT, 1, 3, 0, 0, 1, 0, 0, 0, 0, 1, false, 3,
         "idle-angry"},
        {"normal final won", TYPE_MODE::TOURNAMENT, 0, 0, 1, 1, 1, 0, 1, 0, 0, 1, true, 3,
         "victory"},
        {"easy final lost", TYPE_MODE::TOURNAMENT, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, false, 3,
         "idle-angry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.mode, c.tournamentIndex, c.difficulty);
        // The profile carries over from one case to the next, so the counts are read before each
        // end request and subtracted afterwards. The order here must match the indices used below.
        const int before[] = {Count(A::WIN),
                              Count(A::COMPETITOR),
                              Count(A::CHAMPION),
                              Count(A::HERO),
                              Quest(Q::AMOUNT_PLAY_MODE_VS_COMP),
                              Quest(Q::AMOUNT_PLAY_MODE_VS_FRIEND),
                              Quest(Q::AMOUNT_PLAY_MODE_TOUR)};
        // The expected counts include what opening the layer adds, so the snapshot has to come
        // before this call.
        EndGameController* layer = EndAndOpen(c.idWin);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(Count(A::WIN) - before[0], c.win);
        EXPECT_EQ(Count(A::COMPETITOR) - before[1], c.competitor);
        EXPECT_EQ(Count(A::CHAMPION) - before[2], c.champion);
        EXPECT_EQ(Count(A::HERO) - before[3], c.hero);
        EXPECT_EQ(Quest(Q::AMOUNT_PLAY_MODE_VS_COMP) - before[4], c.vsComp);
        EXPECT_EQ(Quest(Q::AMOUNT_PLAY_MODE_VS_FRIEND) - before[5], c.vsFriend);
        EXPECT_EQ(Quest(Q::AMOUNT_PLAY_MODE_TOUR) - before[6], c.tour);
        for (EndGameView* v : layer->listEndGameView) {
            EXPECT_EQ(Shown(v->objLabelWin), c.winTitle);
            EXPECT_EQ(Shown(v->objLabelLose), !c.winTitle);
            EXPECT_FALSE(Shown(v->objLabelCounter));
            ASSERT_NE(v->demoCharacter, nullptr);
            EXPECT_EQ(v->demoCharacter->idCharacter(), c.shownHero);
            EXPECT_EQ(v->demoCharacter->clip(), c.clip);
            // The two panels exclude each other: a tournament match shows its own panel and any
            // other mode the normal one.
            const bool tournament = c.mode == TYPE_MODE::TOURNAMENT;
            EXPECT_EQ(Shown(v->objPanelTournament), tournament);
            EXPECT_EQ(Shown(v->objPanelNormal), !tournament);
        }
    }
}

TEST_F(ResultTest, TournamentStatesCupsAndTheNextBattle) {
    struct Case {
        const char* name;
        int idWin, index;
        // A next battle needs a win and an index above 0; a lit cup needs a win at index 0. So
        // "round won" at index 2 gives next without a cup, and "final won" gives the cup without
        // next.
        bool next, lit, wonState;
    };
    const Case cases[] = {
        {"round won", 0, 2, true, false, true},
        {"final won", 0, 0, false, true, true},
        {"round lost", 1, 2, false, false, false},
        {"final lost: a loss like any other", 1, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Difficulty 2 is HARD, which the GRAND_MASTER count after the loop depends on.
        Start(TYPE_MODE::TOURNAMENT, c.index, 2);
        EndGameController* layer = EndAndOpen(c.idWin);
        ASSERT_NE(layer, nullptr);
        for (EndGameView* v : layer->listEndGameView) {
            EXPECT_EQ(Shown(v->btnNextBattle), c.next);
            EXPECT_EQ(v->imgCup->lit(), c.lit);
            EXPECT_EQ(Shown(v->objFxCup), c.lit);
            EXPECT_EQ(Shown(v->objTournamentWin), c.wonState);
            EXPECT_EQ(Shown(v->objTournamentLose), !c.wonState);
        }
    }
    // An absolute count works here because the test starts on a fresh profile and only one of the
    // four cases is a won final.
    EXPECT_EQ(Count(A::GRAND_MASTER), 1) << "only the won final at HARD";
}

TEST_F(ResultTest, NextBattleStartsTheNextOpponentsDuel) {
    Start(TYPE_MODE::TOURNAMENT, 2, 0);
    // Replaced after Start, so the running duel keeps its opponent and only the next one reads
    // this list. The win moves the index from 2 to 1, and entry 1 is hero 9.
    hub()->listIdCharacterTounament = {5, 9, 12};
    EndGameController* layer = EndAndOpen(0);
    ASSERT_NE(layer, nullptr);
    layer->listEndGameView[0]->btnNextBattle->Click();
    Step(2);
    EXPECT_EQ(hub()->currentIndexEnemyTournament, 1);
    EXPECT_EQ(ActiveScene(), kSceneAIOffline);
    ASSERT_NE(Match(), nullptr);
    EXPECT_EQ(Player(1)->parameterPlayer.idCharacter, 9);
    EXPECT_EQ(Result(), nullptr) << "a new match, a new result later";
}

TEST_F(ResultTest, CoinsOfTheMatchAreWhatWasPaidAndTheVideoMakesThemFourfold) {
    Start(TYPE_MODE::AI_OFFLINE);
    // Read after Start and before the end, so the difference holds only what the match itself
    // pays.
    const int coinsBefore = profile().GetCoin();
    EndGameController* layer = EndAndOpen(0);
    ASSERT_NE(layer, nullptr);
    StepSeconds(1.1f);  // the count-up tweens end
    // Kept as a copy because the video raises the hub's own total, and the later checks need the
    // amount from before it.
    const int gain = hub()->totalCoinGainInGame();
    EXPECT_GT(gain, 0) << "a won duel pays at least WIN and COMPETITOR";
    EXPECT_EQ(profile().GetCoin(), coinsBefore + gain);
    for (EndGameView* v : layer->listEndGameView) {
        EXPECT_EQ(v->txtRewardNormal->text, "+ " + std::to_string(gain));
        EXPECT_EQ(v->txtCoinShow->text, std::to_string(coinsBefore + gain));
    }
    // Clicked in the second view only; the loop below then checks that the offer is gone and the
    // new sum shown in every view.
    layer->listEndGameView[1]->btnWatchVideoX4->Click();
    Step(2);  // the advert answers at the end of the frame
    StepSeconds(1.1f);
    EXPECT_EQ(hub()->totalCoinGainInGame(), 4 * gain);
    // The total becomes four times the gain, so the video adds three times on top: a gain of 30
    // would end as 120, not 150.
    EXPECT_EQ(profile().GetCoin(), coinsBefore + 4 * gain);
    for (EndGameView* v : layer->listEndGameView) {
        EXPECT_FALSE(Shown(v->btnWatchVideoX4));
        EXPECT_EQ(v->txtRewardNormal->text, "+ " + std::to_string(4 * gain));
    }
}

TEST_F(ResultTest, FourfoldOfNothingPaysNothingAndSpendsTheOffer) {
    Start(TYPE_MODE::AI_ONLINE);
    EndGameController* layer = EndAndOpen(1);  // a lost online duel earns no achievement
    ASSERT_NE(layer, nullptr);
    // The case only means something with a gain of zero, so the test stops here if the lost duel
    // paid anything.
    ASSERT_EQ(hub()->totalCoinGainInGame(), 0);
    const int coins = profile().GetCoin();
    layer->listEndGameView[0]->btnWatchVideoX4->Click();
    Step(2);
    EXPECT_EQ(profile().GetCoin(), coins);
    // The button goes although four times nothing adds no coins, so the offer cannot be taken
    // again.
    EXPECT_FALSE(Shown(layer->listEndGameView[0]->btnWatchVideoX4));
}

TEST_F(ResultTest, SkipPopsInAfterThreeSecondsAndLeadsToTheLobby) {
    Start(TYPE_MODE::AI_OFFLINE);
    EndGameController* layer = EndAndOpen(1);
    ASSERT_NE(layer, nullptr);
    engine::Button* skip = layer->listEndGameView[0]->btnSkip;
    EXPECT_FALSE(Shown(skip));
    // EndAndOpen steps 5.1 s and the layer opens at about 5 s, so its clock already stands near
    // 0.1 s. This brings it to about 2.9 s, and the next step to about 3.15 s, on either side of
    // the three seconds.
    StepSeconds(2.8f);
    EXPECT_FALSE(Shown(skip));
    StepSeconds(0.25f);
    EXPECT_TRUE(Shown(skip));
    // Gives the pop-in time to finish, so that the scale checked next is the resting one.
    StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(skip->gameObject()->transform.localScale.x, 1.0f);
    // Read straight from the store that the fixture installs for the game's preferences, and
    // compared as a difference, so the check does not depend on the starting count.
    const int skips = store.GetInt(pref_key::kEndGameShowAdsSkip, 0);
    skip->Click();
    Step(2);
    EXPECT_EQ(ActiveScene(), kSceneLobby);
    EXPECT_EQ(hub()->fisrtLayer, first_layer::CANVAS_LOBBY);
    EXPECT_EQ(store.GetInt(pref_key::kEndGameShowAdsSkip, 0), skips + 1);
}

}  // namespace
}  // namespace parabola::testing
