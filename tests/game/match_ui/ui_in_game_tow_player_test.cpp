/*
 * Drives the duel's HUD through the in-match bus, the hub's events and direct button clicks, then
 * reads back what its widgets show. Most tests call Open first, which builds the hub, the bus and
 * the layer manager in that order, so anything the HUD reads while opening must be set before it.
 * The HUD keeps a landscape and a portrait group of the same widgets, with one group active at a
 * time. Many checks therefore act on one group and read the other, to show that both follow the
 * same state.
 */
#include "game/match_ui/ui_in_game_tow_player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/foundation/data_config.h"
#include "game/foundation/scene_names.h"
#include "game/match_ui/burst_on_enable.h"
#include "game/profile/user_profile_controller.h"
#include "tests/game/match_ui/hud_fixture.h"

namespace parabola {
namespace {

using testing::HudTest;

// SetUp pins a 1280x720 screen, so views[0], the landscape group, is the active one and views[1]
// is off. The end mask, the pause panel and the distance panel must start hidden, because later
// tests take their appearance as the effect of an event.
TEST_F(HudTest, FirstLayerOfTheDuelIsTheHudWithBothGroups) {
    Open(TYPE_MODE::AI_OFFLINE);
    EXPECT_EQ(hud->layerKey, UICanvasKey::INGAME_TOW_PLAYER);
    EXPECT_TRUE(hud->isLandscape);
    EXPECT_TRUE(Active(hud->views[0]));
    EXPECT_FALSE(Active(hud->views[1]));
    EXPECT_TRUE(hud->isSubscribedToMatch());
    EXPECT_FALSE(Active(hud->objMaskEndgame));
    EXPECT_FALSE(Active(Landscape().objPause));
    EXPECT_FALSE(Active(Landscape().objDistanceTowPlayer));
}

// Hero ids are not portrait indices: they go through DataConfig::mapIdCharacter, so ids 3 and 20
// are compared by their mapped values, in both groups.
TEST_F(HudTest, PortraitsAreTheSelectedHeroes) {
    Open(TYPE_MODE::AI_OFFLINE, {3, 20});
    EXPECT_EQ(hud->spriteIconPlayer1, DataConfig::mapIdCharacter[3]);
    EXPECT_EQ(hud->spriteIconPlayer2, DataConfig::mapIdCharacter[20]);
    for (HeroPortraitGraphic* g : {Landscape().iconPlayer1, Portrait().iconPlayer1})
        EXPECT_EQ(g->heroIndex, hud->spriteIconPlayer1);
    for (HeroPortraitGraphic* g : {Landscape().iconPlayer2, Portrait().iconPlayer2})
        EXPECT_EQ(g->heroIndex, hud->spriteIconPlayer2);
}

// In a tournament the second portrait comes from the opponent list: index 1 of {5, 9, 12} is hero
// 9, and the 20 passed to Open is ignored. The hub is filled before Open because the HUD picks its
// portraits while opening, which relies on Open's own CreateDataHub call keeping this hub.
TEST_F(HudTest, TournamentOpponentFollowsTheOpponentIndex) {
    CreateDataHub(scene());
    DataManager::instance->listIdCharacterTounament = {5, 9, 12};
    DataManager::instance->currentIndexEnemyTournament = 1;
    Open(TYPE_MODE::TOURNAMENT, {3, 20});
    EXPECT_EQ(hud->spriteIconPlayer2, DataConfig::mapIdCharacter[9]);
}

// One health event and its expected result. Id 0 is the left bar and every other id used here,
// even 7 and -1, lands on the right one.
struct HpCase {
    int idPlayer;
    float hpMax, hpCurrent;
    bool left;  // which side must change
    float fill;
    const char* number;  // the health shown on the bar
};

TEST_F(HudTest, HealthEventsUpdateTheRightSide) {
    Open(TYPE_MODE::AI_OFFLINE);
    // The number rounds up while the fill does not: 0.3 of 100 fills 0.003 of the bar but reads
    // "1", so a duelist with a sliver of health is not shown at "0". Exactly 0 still reads "0".
    const HpCase cases[] = {
        {0, 100, 40, true, 0.4f, "40"},   {1, 100, 25, false, 0.25f, "25"},
        {7, 200, 50, false, 0.25f, "50"}, {0, 100, 0.3f, true, 0.003f, "1"},
        {0, 100, 0, true, 0.0f, "0"},     {-1, 80, 80, false, 1.0f, "80"},
    };
    for (const HpCase& c : cases) {
        // 0.5 is a fill that no case expects, so a bar that was not written and a bar written by
        // mistake both show up.
        for (engine::Image* f : {Landscape().fillHeadPlayer1, Portrait().fillHeadPlayer1,
                                 Landscape().fillHeadPlayer2, Portrait().fillHeadPlayer2})
            f->fillAmount = 0.5f;
        bus->SendHpCurrent.Raise(c.idPlayer, c.hpMax, c.hpCurrent);
        engine::Image* changed[] = {
            c.left ? Landscape().fillHeadPlayer1 : Landscape().fillHeadPlayer2,
            c.left ? Portrait().fillHeadPlayer1 : Portrait().fillHeadPlayer2};
        engine::Image* kept[] = {c.left ? Landscape().fillHeadPlayer2 : Landscape().fillHeadPlayer1,
                                 c.left ? Portrait().fillHeadPlayer2 : Portrait().fillHeadPlayer1};
        for (engine::Image* f : changed)
            EXPECT_FLOAT_EQ(f->fillAmount, c.fill) << c.idPlayer;
        for (const TowPlayerView* v : {&Landscape(), &Portrait()})
            EXPECT_EQ((c.left ? v->txtHpPlayer1 : v->txtHpPlayer2)->text, c.number) << c.idPlayer;
        for (engine::Image* f : kept)
            EXPECT_FLOAT_EQ(f->fillAmount, 0.5f) << c.idPlayer;
    }
}

// The fill is clamped to 0..1: 150 of 100 gives 1 and -20 of 100 gives 0. A maximum that is zero,
// negative or NaN gives 0 whatever the current health, so 50 of 0 is an empty bar and not a full
// one.
TEST_F(HudTest, HealthFillStaysInRangeAndSurvivesNoMaximum) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float hpMax, hpCurrent, fill;
    } cases[] = {{100, 150, 1.0f}, {100, -20, 0.0f}, {0, 0, 0.0f},     {0, 50, 0.0f},
                 {-5, 3, 0.0f},    {nan, 3, 0.0f},   {100, nan, 0.0f}, {50, 50, 1.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(UIInGameTowPlayer::HealthFill(c.hpMax, c.hpCurrent), c.fill)
            << c.hpMax << " " << c.hpCurrent;
    // The same rule checked through the bus: a plain 0/0 would be NaN and would end up in the
    // image's fill.
    Open(TYPE_MODE::AI_OFFLINE);
    bus->SendHpCurrent.Raise(1, 0.0f, 0.0f);
    EXPECT_TRUE(std::isfinite(Landscape().fillHeadPlayer2->fillAmount));
    EXPECT_FLOAT_EQ(Landscape().fillHeadPlayer2->fillAmount, 0.0f);
}

// The negative case tells truncation from rounding down: -3.7 becomes "-3m", where a floor would
// give "-4m". 7.99 stays "7m", so nothing is rounded to the nearest metre either.
TEST(HudDistanceText, TruncatesTowardsZeroAndAddsMetres) {
    struct Case {
        float dist;
        const char* text;
    } cases[] = {{12.8f, "12m"}, {7.99f, "7m"},  {0.0f, "0m"},
                 {0.4f, "0m"},   {-3.7f, "-3m"}, {25.0f, "25m"}};
    for (const Case& c : cases)
        EXPECT_EQ(UIInGameTowPlayer::DistanceText(c.dist), c.text);
}

TEST_F(HudTest, BannerNamesWhoseTurnItIsWithDistanceAndArrow) {
    Open(TYPE_MODE::AI_OFFLINE);
    // The arguments are show, distance and the id of the duelist whose turn it is. Id 0 gives
    // "Player1", the right arrow and the second hero's portrait; id 1 mirrors all three.
    bus->SendShowDistancePlayer.Raise(true, 12.8f, 0);
    for (engine::Object* o : {Landscape().objPlayerTurn, Portrait().objPlayerTurn,
                              Landscape().objDistanceTowPlayer, Portrait().objDistanceTowPlayer})
        EXPECT_TRUE(Active(o));
    EXPECT_EQ(Landscape().txtPlayerturn->text, "Player1");
    EXPECT_EQ(Portrait().txtPlayerturn->text, "Player1");
    EXPECT_EQ(Landscape().txtDistanceTowPlayer->text, "12m");
    EXPECT_EQ(Portrait().txtDistanceTowPlayer->text, "12m");
    EXPECT_TRUE(Active(Landscape().objArrowRight) && Active(Portrait().objArrowRight));
    EXPECT_FALSE(Active(Landscape().objArrowLeft) || Active(Portrait().objArrowLeft));
    // The indicator shows the duelist being aimed at.
    EXPECT_EQ(Landscape().iconAvatar->heroIndex, hud->spriteIconPlayer2);

    // Raised without hiding first, so the call has to switch the old arrow off as well as the new
    // one on.
    bus->SendShowDistancePlayer.Raise(true, 7.99f, 1);
    EXPECT_EQ(Landscape().txtPlayerturn->text, "Player2");
    EXPECT_EQ(Portrait().txtDistanceTowPlayer->text, "7m");
    EXPECT_TRUE(Active(Landscape().objArrowLeft) && Active(Portrait().objArrowLeft));
    EXPECT_FALSE(Active(Landscape().objArrowRight));
    EXPECT_EQ(Portrait().iconAvatar->heroIndex, hud->spriteIconPlayer1);

    // The banner goes after a second; the distance panel stays until the next call hides it.
    StepSeconds(1.1f);
    EXPECT_FALSE(Active(Landscape().objPlayerTurn) || Active(Portrait().objPlayerTurn));
    EXPECT_TRUE(Active(Landscape().objDistanceTowPlayer));
    bus->SendShowDistancePlayer.Raise(false, 0.0f, -1);
    EXPECT_FALSE(Active(Landscape().objDistanceTowPlayer) ||
                 Active(Portrait().objDistanceTowPlayer));
}

TEST_F(HudTest, PauseStopsTimeAndResumeRestartsIt) {
    Open(TYPE_MODE::AI_OFFLINE);
    ASSERT_TRUE(Active(Landscape().btPause));
    // Paused from one group and resumed from the other: the panel and the time scale are shared
    // state, so either group's button must act on both.
    Landscape().btPause->Click();
    EXPECT_EQ(engine.time.timeScale, 0.0f);
    EXPECT_TRUE(Active(Landscape().objPause) && Active(Portrait().objPause));
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(resumes, 0);
    // The menu works while the game is paused.
    Step(3);
    Portrait().btResume->Click();
    EXPECT_EQ(engine.time.timeScale, 1.0f);
    EXPECT_FALSE(Active(Landscape().objPause) || Active(Portrait().objPause));
    EXPECT_EQ(resumes, 1);
}

// The time scale lives on the engine and not on the HUD, so leaving a paused duel has to set it
// back to 1, or the lobby would start with time stopped. The hub's first layer is changed too,
// since it decides which layer the next scene opens.
TEST_F(HudTest, MainMenuRestoresTimeAndLoadsTheLobby) {
    Open(TYPE_MODE::FRIENDS);
    Portrait().btPause->Click();
    ASSERT_EQ(engine.time.timeScale, 0.0f);
    Landscape().btMainMenu->Click();
    EXPECT_EQ(engine.time.timeScale, 1.0f);
    EXPECT_EQ(hub->fisrtLayer, first_layer::CANVAS_LOBBY);
    Step();
    EXPECT_EQ(ActiveScene(), kSceneLobby);
}

TEST_F(HudTest, OnlineModeHasChatButNoPause) {
    Open(TYPE_MODE::AI_ONLINE);
    EXPECT_FALSE(Active(Landscape().btPause) || Active(Portrait().btPause));
    EXPECT_TRUE(Active(Landscape().btOpenChat) && Active(Portrait().btOpenChat));
    ASSERT_NE(hud->chatController, nullptr);
    EXPECT_TRUE(hud->chatController->isInit);
    // The button is hidden in this mode, so the handler is called directly: it has to refuse by
    // itself, without stopping time, showing the panel or raising the pause event.
    hud->ClickBtPause();
    EXPECT_EQ(engine.time.timeScale, 1.0f);
    EXPECT_FALSE(Active(Landscape().objPause));
    EXPECT_EQ(pauses, 0);
}

// Adds a mode parameter to the HUD fixture, so that one test body runs for each mode that has a
// pause button and no chat.
class HudModeTest : public HudTest, public ::testing::WithParamInterface<TYPE_MODE> {};

TEST_P(HudModeTest, ModesOtherThanOnlineHavePauseAndNoChat) {
    Open(GetParam());
    EXPECT_TRUE(Active(Landscape().btPause) && Active(Portrait().btPause));
    EXPECT_FALSE(Active(Landscape().btOpenChat) || Active(Portrait().btOpenChat));
    EXPECT_EQ(hud->chatController, nullptr);
    EXPECT_FALSE(bus->SendChatAction.HasHandlers());
    // No chat listener: a situation or a request shows no bubble anywhere.
    StepSeconds(2.5f);
    bus->SendChatAction.Raise(GroupChatAction::BEING_HIT);
    bus->SendRequestChat.Raise(0, 2, 0);
    StepSeconds(3.5f);
    // Asks for no children at all, since children() also returns inactive objects: even a hidden
    // bubble would fail here.
    for (engine::Object* a : {Landscape().transChatParentMine, Landscape().transChatParentTheir,
                              Portrait().transChatParentMine, Portrait().transChatParentTheir})
        EXPECT_TRUE(a->children().empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, HudModeTest,
                         ::testing::Values(TYPE_MODE::AI_OFFLINE, TYPE_MODE::FRIENDS,
                                           TYPE_MODE::TOURNAMENT, TYPE_MODE::TRY_HEROES),
                         [](const auto& info) { return "Mode" + std::to_string(int(info.param)); });

TEST_F(HudTest, ChatPanelOpensAndClosesWithEvents) {
    Open(TYPE_MODE::AI_ONLINE);
    // Drops anything recorded so far, so the comparison at the end proves one event per click, in
    // order: true, then false.
    openChat.clear();
    Landscape().btOpenChat->Click();
    EXPECT_TRUE(Active(Landscape().panelChat) && Active(Portrait().panelChat));
    EXPECT_FALSE(Active(Landscape().btOpenChat) || Active(Portrait().btOpenChat));
    Portrait().btClosePanelChat->Click();
    EXPECT_FALSE(Active(Landscape().panelChat) || Active(Portrait().panelChat));
    EXPECT_TRUE(Active(Landscape().btOpenChat) && Active(Portrait().btOpenChat));
    EXPECT_EQ(openChat, (std::vector<bool>{true, false}));
}

TEST_F(HudTest, RotatingWhileChatIsOpenClosesItAndClearsTheFlag) {
    Open(TYPE_MODE::AI_ONLINE);
    hud->ClickBtOpenMenuChat();
    // Forgets the true sent by opening the panel. What remains must be the single false that the
    // rotation raises, without which listeners would go on believing the chat is open.
    openChat.clear();
    Turn(engine::Vec2{720, 1280});
    EXPECT_FALSE(hud->isLandscape);
    EXPECT_TRUE(Active(hud->views[1]));
    EXPECT_FALSE(Active(hud->views[0]));
    EXPECT_FALSE(Active(Landscape().panelChat) || Active(Portrait().panelChat));
    EXPECT_TRUE(Active(Portrait().btOpenChat));
    EXPECT_EQ(openChat, (std::vector<bool>{false}));
}

TEST_F(HudTest, CurrencyEventsWriteBothTextsAndReplayTheBurst) {
    // The hooks are set before Open because the HUD writes the starting totals as it opens.
    MatchHudServices::Get().coinTotal = [] { return 320; };
    MatchHudServices::Get().diamondTotal = [] { return 9; };
    Open(TYPE_MODE::AI_OFFLINE);
    EXPECT_EQ(Landscape().txtGold->text, "320");
    EXPECT_EQ(Portrait().txtDiamond->text, "9");
    auto* fx = Landscape().objFxCoin->GetComponent<BurstOnEnable>();
    // The effect may already have played during opening, so the test counts the difference. The
    // coin event adds one burst and the diamond event must add none to the coin effect.
    const int before = fx->bursts();
    hub->eventManager->SendUpdateUICoin.Raise(450);
    hub->eventManager->SendUpdateUIDiamond.Raise(12);
    EXPECT_EQ(Landscape().txtGold->text, "450");
    EXPECT_EQ(Portrait().txtGold->text, "450");
    EXPECT_EQ(Landscape().txtDiamond->text, "12");
    EXPECT_EQ(fx->bursts(), before + 1);
}

// SetUp has reset the services, so neither total has a hook and the HUD falls back to the player's
// data in the hub's profile.
TEST_F(HudTest, TotalsComeFromTheProfileWhenNoHookIsSet) {
    CreateDataHub(scene());
    ASSERT_NE(DataManager::instance->userProfile, nullptr);
    DataManager::instance->userProfile->dataPlayer.coin = 777;
    DataManager::instance->userProfile->dataPlayer.diamond = 31;
    Open(TYPE_MODE::AI_OFFLINE);
    EXPECT_EQ(Portrait().txtGold->text, "777");
    EXPECT_EQ(Landscape().txtDiamond->text, "31");
}

TEST_F(HudTest, SwitchesShowMutedChannelsAndSetTheMutes) {
    // A switch that is on means its channel is muted. The hooks hold these locals by reference, so
    // they are valid only while the test body runs; TearDown replaces them.
    bool musicMuted = true, sfxMuted = false;  // music muted earlier, effects on
    MatchHudServices& s = MatchHudServices::Get();
    s.isMusicMuted = [&] { return musicMuted; };
    s.isSfxMuted = [&] { return sfxMuted; };
    s.setMusicMuted = [&](bool m) { musicMuted = m; };
    s.setSfxMuted = [&](bool m) { sfxMuted = m; };
    Open(TYPE_MODE::AI_OFFLINE);
    EXPECT_TRUE(Landscape().toggeMusic->isOn() && Portrait().toggeMusic->isOn());
    EXPECT_FALSE(Landscape().toggelSound->isOn() || Portrait().toggelSound->isOn());

    Landscape().toggeMusic->SetIsOn(false);  // music back on
    EXPECT_FALSE(musicMuted);
    EXPECT_FALSE(Portrait().toggeMusic->isOn());
    Portrait().toggelSound->SetIsOn(true);
    EXPECT_TRUE(sfxMuted);
    EXPECT_TRUE(Landscape().toggelSound->isOn());
    Landscape().toggelSound->SetIsOn(false);
    EXPECT_FALSE(sfxMuted);
}

TEST_F(HudTest, EndOfMatchRaisesTheInputMask) {
    Open(TYPE_MODE::AI_OFFLINE);
    bus->SendHideCavas.Raise();
    EXPECT_TRUE(Active(hud->objMaskEndgame));
}

// Uses online mode because the chat listeners exist only there. The bus and the hub outlive the
// HUD, so a handler left behind would be called on a destroyed object. Pause, resume and open-chat
// events are not checked, as Open adds the fixture's own listeners to them.
TEST_F(HudTest, DestroyedHudLeavesNoListeners) {
    Open(TYPE_MODE::AI_ONLINE);
    Step();
    scene().Destroy(hud->gameObject());
    Step();
    EXPECT_FALSE(bus->SendHpCurrent.HasHandlers());
    EXPECT_FALSE(bus->SendShowDistancePlayer.HasHandlers());
    EXPECT_FALSE(bus->SendHideCavas.HasHandlers());
    EXPECT_FALSE(bus->SendRequestChat.HasHandlers());
    EXPECT_FALSE(bus->SendChatAction.HasHandlers());
    EXPECT_FALSE(hub->eventManager->SendUpdateUICoin.HasHandlers());
}

// Built by hand because Open creates the bus before the layer manager. Here the HUD opens with no
// bus, reports that it is not subscribed, and has to pick the bus up in a later step; 30 of 100
// then reaching the left bar as 0.3 proves it did.
TEST_F(HudTest, HudSubscribesWhenTheBusComesLater) {
    CreateDataHub(scene());
    DataManager::instance->fisrtLayer = first_layer::INGAME_TOW_PLAYER;
    manager = Make("UICanvasController")->AddComponent<UICanvasController>();
    manager->data = DataUICanvas::FromRegistry();
    Step();
    hud = manager->GetLayer<UIInGameTowPlayer>();
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(hud->isSubscribedToMatch());
    bus = Make("EventManagerIngame")->AddComponent<EventManagerIngame>();
    Step();
    bus->SendHpCurrent.Raise(0, 100, 30);
    EXPECT_FLOAT_EQ(Landscape().fillHeadPlayer1->fillAmount, 0.3f);
}

}  // namespace
}  // namespace parabola
