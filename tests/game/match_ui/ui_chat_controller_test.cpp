/*
 * Drives the chat controller through the HUD fixture: requests and situations are raised on the
 * match bus, time is stepped, and the bubbles under the two anchors are read back by name. The HUD
 * cases call OpenOnline before they touch chat, which is null until then. Chance is taken out by
 * setting the controller's public rates at or beyond the limits of its draw, so that a message
 * surely comes or surely does not. The id and reply tables are plain lookups and are checked
 * without a HUD.
 */
#include "game/match_ui/ui_chat_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/effects/auto_hide_object.h"
#include "game/match_ui/chat_bubbles.h"
#include "game/match_ui/chat_ids.h"
#include "tests/game/match_ui/hud_fixture.h"

namespace parabola {
namespace {

class ChatTest : public testing::HudTest {
  protected:
    // Opens the one mode whose HUD has a chat controller. A service hook that should hold from the
    // start, such as isConnected in the offline test, is set before this call.
    void OpenOnline() {
        Open(TYPE_MODE::AI_ONLINE);
        chat = hud->chatController;
        ASSERT_NE(chat, nullptr);
        // Past the first cooldown window of the run.
        StepSeconds(2.1f);
    }
    // Speaks as player 0, whose bubbles go to the Mine anchor. Going over the bus rather than
    // calling RequestChat also covers the controller's subscription.
    void Say(IdChat id) {
        bus->SendRequestChat.Raise(0, static_cast<int>(id), static_cast<int>(TypeChat::TEXT));
    }
    // Mine and Their read the landscape anchors only, so after a turn to portrait a test has to
    // query Portrait() itself.
    std::vector<std::string> Mine() { return Bubbles(Landscape().transChatParentMine); }
    std::vector<std::string> Their() { return Bubbles(Landscape().transChatParentTheir); }
    // Bubbles are recognised by object name: id 0 gives "Chat TEXT_GOODGAME".
    static std::string Name(int id) { return "Chat " + ChatCodeName(id); }
    UIChatController* chat = nullptr;
};

TEST(ChatIds, EveryIdHasABubbleAndTextsOnlyForTextChats) {
    for (int id = 0; id < kChatCount; ++id) {
        EXPECT_EQ(ChatText(id).empty(), IsEmotionChat(id)) << id;
        EXPECT_EQ(ChatBubbleTemplateName(id), "chat/" + ChatCodeName(id));
    }
    EXPECT_EQ(ChatCodeName(0), "TEXT_GOODGAME");
    EXPECT_EQ(ChatCodeName(10), "ICON_ANGRY");
    // One below and one past the valid range 0 to kChatCount - 1: the lookup must answer with an
    // empty text.
    EXPECT_TRUE(ChatText(-1).empty());
    EXPECT_TRUE(ChatText(kChatCount).empty());
}

TEST_F(ChatTest, PlayersChatShowsOnTheLeftAndClosesThePanel) {
    OpenOnline();
    chat->rateChatAgain = -1.0f;  // no reply in this test
    hud->ClickBtOpenMenuChat();
    // Opening the panel has already recorded an event, so it is dropped here and only the closing
    // one is left to compare.
    openChat.clear();
    // The panel's own button raises the request.
    engine::Object* button = Landscape().panelChat->Find("ChatTEXT_NICE");
    ASSERT_NE(button, nullptr);
    button->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(Mine(), (std::vector<std::string>{Name(2)}));
    EXPECT_TRUE(Their().empty());
    EXPECT_FALSE(Active(Landscape().panelChat));
    EXPECT_EQ(openChat, (std::vector<bool>{false}));
}

TEST_F(ChatTest, SecondChatWithinTwoSecondsShowsNothingAndDrawsNoReply) {
    OpenOnline();
    chat->rateChatAgain = 100.0f;  // every shown chat gets a reply
    Say(IdChat::TEXT_GOODGAME);
    EXPECT_EQ(Mine().size(), 1u);
    EXPECT_EQ(chat->pendingCount(), 1);
    // One second is still inside the two-second window. The refused request must change neither
    // the bubbles nor the single reply already waiting.
    StepSeconds(1.0f);
    Say(IdChat::TEXT_WOW);
    EXPECT_EQ(Mine(), (std::vector<std::string>{Name(0)}));
    EXPECT_EQ(chat->pendingCount(), 1);
    StepSeconds(1.1f);  // two real seconds after the first
    Say(IdChat::TEXT_WOW);
    EXPECT_NE(std::find(Mine().begin(), Mine().end(), Name(5)), Mine().end());
}

TEST_F(ChatTest, OpponentRepliesAfterTwoOrThreeSecondsWithAFittingMessage) {
    OpenOnline();
    chat->rateChatAgain = 100.0f;
    Say(IdChat::ICON_TEASE);
    // 1.9 s is just short of the earliest reply at 2 s, and the further 1.2 s make 3.1 s, just
    // past the latest at 3 s. The random delay therefore needs no fixed seed.
    StepSeconds(1.9f);
    EXPECT_TRUE(Their().empty());
    StepSeconds(1.2f);
    ASSERT_EQ(Their().size(), 1u);
    // Which candidate is picked is left to chance, so the test asks for membership in the set and
    // not for one name.
    std::set<std::string> allowed;
    for (int id : UIChatController::ReplyCandidates(static_cast<int>(IdChat::ICON_TEASE)))
        allowed.insert(Name(id));
    EXPECT_TRUE(allowed.count(Their()[0])) << Their()[0];
}

TEST_F(ChatTest, OfflineThePlayerStillChatsButGetsNoReply) {
    MatchHudServices::Get().isConnected = [] { return false; };
    OpenOnline();
    chat->rateChatAgain = 100.0f;
    Say(IdChat::ICON_HELLO);
    EXPECT_EQ(Mine().size(), 1u);
    // The rate would surely draw a reply, so a count of 0 shows that the missing connection alone
    // held it back.
    EXPECT_EQ(chat->pendingCount(), 0);
    StepSeconds(3.5f);
    EXPECT_TRUE(Their().empty());
    // Situations still make the opponent talk.
    chat->rateChatBeingShoot = 0.0f;
    bus->SendChatAction.Raise(GroupChatAction::BEING_HIT);
    StepSeconds(3.1f);
    EXPECT_EQ(Their().size(), 1u);
}

// The vectors are compared whole, so the order of the candidates counts as well as their content.
TEST(ChatReplies, EachMessageHasItsCandidates) {
    using C = IdChat;
    auto I = [](C c) { return static_cast<int>(c); };
    struct Case {
        C said;
        std::vector<int> replies;
    } cases[] = {
        {C::TEXT_GOODGAME, {I(C::TEXT_THANKS), I(C::TEXT_WELLPLAYER), I(C::TEXT_GOODGAME)}},
        {C::TEXT_GOODLUCK,
         {I(C::TEXT_THANKS), I(C::ICON_HAHA), I(C::ICON_TEASE), I(C::TEXT_GOODLUCK)}},
        {C::TEXT_NICE, {I(C::ICON_HAHA), I(C::ICON_TEASE)}},
        {C::TEXT_THANKS, {I(C::ICON_HAHA), I(C::ICON_TEASE)}},
        {C::TEXT_WELLPLAYER, {I(C::TEXT_THANKS), I(C::TEXT_WELLPLAYER), I(C::TEXT_GOODLUCK)}},
        {C::TEXT_WOW, {I(C::ICON_HAHA), I(C::ICON_TEASE), I(C::TEXT_THANKS)}},
        {C::ICON_HELLO, {I(C::ICON_HELLO), I(C::ICON_HAHA), I(C::TEXT_GOODLUCK)}},
        {C::ICON_HAHA, {I(C::ICON_HAHA), I(C::ICON_CRY)}},
        {C::ICON_CRY, {I(C::ICON_CRY), I(C::ICON_HAHA), I(C::ICON_HELLO), I(C::ICON_TEASE)}},
        {C::ICON_TEASE, {I(C::ICON_ANGRY), I(C::ICON_TEASE)}},
        {C::ICON_ANGRY, {I(C::ICON_ANGRY), I(C::ICON_HAHA), I(C::ICON_HELLO), I(C::ICON_TEASE)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIChatController::ReplyCandidates(I(c.said)), c.replies) << I(c.said);
    // An id that is no chat message has no candidates, which callers see as an empty list.
    EXPECT_TRUE(UIChatController::ReplyCandidates(99).empty());
}

// Pointers to members let one test body set the threshold and the message list that belong to the
// action under test.
struct SituationCase {
    GroupChatAction action;
    float UIChatController::*rate;
    std::vector<int> UIChatController::*list;
};

// WithParamInterface adds only the parameter; the HUD and the chat helpers come from ChatTest.
class ChatSituationTest : public ChatTest, public ::testing::WithParamInterface<SituationCase> {};

TEST_P(ChatSituationTest, CommentsFromTheSituationsListAfterTheDelay) {
    OpenOnline();
    const SituationCase& c = GetParam();
    // The situation rates run the opposite way to rateChatAgain: a low value lets more draws
    // through, while for replies a high value does.
    chat->*c.rate = 0.0f;  // every draw comments
    // With a single entry the random pick is certain, so the exact bubble, id 5, can be expected
    // below.
    chat->*c.list = {static_cast<int>(IdChat::TEXT_WOW)};
    bus->SendChatAction.Raise(c.action);
    StepSeconds(1.9f);
    EXPECT_TRUE(Their().empty());
    StepSeconds(1.2f);
    EXPECT_EQ(Their(), (std::vector<std::string>{Name(5)}));
}

TEST_P(ChatSituationTest, AThresholdAboveEveryDrawSaysNothing) {
    OpenOnline();
    const SituationCase& c = GetParam();
    chat->*c.rate = 101.0f;
    // Repeated because one silent draw could be luck; twenty in a row make a wrongly applied
    // threshold show.
    for (int i = 0; i < 20; ++i)
        bus->SendChatAction.Raise(c.action);
    EXPECT_EQ(chat->pendingCount(), 0);
}

TEST_P(ChatSituationTest, AnEmptyListSaysNothing) {
    OpenOnline();
    const SituationCase& c = GetParam();
    // This rate would let every draw through, so only the empty list can keep the opponent silent.
    // Nothing may even be queued.
    chat->*c.rate = 0.0f;
    (chat->*c.list).clear();
    bus->SendChatAction.Raise(c.action);
    EXPECT_EQ(chat->pendingCount(), 0);
    StepSeconds(3.5f);
    EXPECT_TRUE(Their().empty());
}

// START_GAME and TEASE share one rate and one list. The action's number goes into the test name to
// keep the names distinct.
INSTANTIATE_TEST_SUITE_P(
    Situations, ChatSituationTest,
    ::testing::Values(
        SituationCase{GroupChatAction::START_GAME, &UIChatController::rateChatStartGame,
                      &UIChatController::listStartGame},
        SituationCase{GroupChatAction::TEASE, &UIChatController::rateChatStartGame,
                      &UIChatController::listStartGame},
        SituationCase{GroupChatAction::END_GAME, &UIChatController::rateChatEndgame,
                      &UIChatController::listEndGame},
        SituationCase{GroupChatAction::BEING_HIT, &UIChatController::rateChatBeingShoot,
                      &UIChatController::listBeingHit},
        SituationCase{GroupChatAction::SHOT_ONTARGET, &UIChatController::rateChatOntarget,
                      &UIChatController::listOntarget}),
    [](const auto& info) { return "Action" + std::to_string(int(info.param.action)); });

// Both comments are queued and fall due between 2 and 3 s, so at most a second apart. The later
// one meets the two-second cooldown and is dropped, not postponed: the queue ends empty with one
// bubble shown.
TEST_F(ChatTest, TwoCommentsDueCloseTogetherShowOnlyTheFirst) {
    OpenOnline();
    chat->rateChatBeingShoot = 0.0f;
    chat->rateChatEndgame = 0.0f;
    chat->listBeingHit = {static_cast<int>(IdChat::ICON_CRY)};
    chat->listEndGame = {static_cast<int>(IdChat::TEXT_GOODGAME)};
    bus->SendChatAction.Raise(GroupChatAction::BEING_HIT);
    bus->SendChatAction.Raise(GroupChatAction::END_GAME);
    EXPECT_EQ(chat->pendingCount(), 2);
    StepSeconds(3.5f);
    EXPECT_EQ(chat->pendingCount(), 0);
    EXPECT_EQ(Their().size(), 1u);
}

TEST_F(ChatTest, BubblesAreReusedOnceTheyHideThemselves) {
    OpenOnline();
    engine::Object* a = chat->GetObjChat(3);
    ASSERT_NE(a, nullptr);
    // Showing the bubble marks it as in use. The next GetObjChat for the same id must then hand
    // out a second object instead of moving this one.
    hud->ShowChat(0, a);
    engine::Object* b = chat->GetObjChat(3);
    EXPECT_NE(b, a);
    hud->ShowChat(1, b);
    EXPECT_EQ(chat->dictObjChat[3].size(), 2u);
    const float hideAfter = a->GetComponent<AutoHideObject>()->timeHide;
    // Both bubbles were shown with no time between them, so one wait covers both. Afterwards the
    // first is handed out again and the pool stays at two.
    StepSeconds(hideAfter + 0.1f);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(chat->GetObjChat(3), a);
    EXPECT_EQ(chat->dictObjChat[3].size(), 2u);
}

TEST_F(ChatTest, BubblesGoToTheAnchorsOfTheCurrentOrientation) {
    OpenOnline();
    chat->rateChatAgain = -1.0f;
    Turn(engine::Vec2{720, 1280});
    Say(IdChat::TEXT_THANKS);
    EXPECT_EQ(Bubbles(Portrait().transChatParentMine), (std::vector<std::string>{Name(3)}));
    EXPECT_TRUE(Mine().empty());
    // Follows player 0's message without any step between, yet it shows: one side's cooldown does
    // not hold back the other side.
    chat->RequestChat(1, static_cast<int>(IdChat::ICON_ANGRY), 1);
    EXPECT_EQ(Bubbles(Portrait().transChatParentTheir), (std::vector<std::string>{Name(10)}));
}

TEST_F(ChatTest, RequestsOutsideTheChatListAreIgnored) {
    OpenOnline();
    bus->SendRequestChat.Raise(0, 11, 0);
    bus->SendRequestChat.Raise(0, -1, 0);
    EXPECT_TRUE(Mine().empty());
    // No pool entry may appear either, so the id has to be rejected before a bubble is looked up
    // or made.
    EXPECT_TRUE(chat->dictObjChat.empty());
}

}  // namespace
}  // namespace parabola
