/*
 * Feeds daily-quest progress into the hub's user profile, for testing quests by hand. Start ties
 * six buttons to their methods through Wire, and a press adds 1. The AddQuantity methods all end
 * in AddToQuest, which finds the profile and passes the quest kind on as a plain int. The
 * tournament and one-match methods get no button here, so they need a direct call.
 */
#include "game/services/game_debuger.h"

#include "engine/ui/button.h"
#include "game/foundation/daily_quest_ids.h"
#include "game/hub/data_manager.h"
#include "game/profile/user_profile_controller.h"

namespace parabola {
namespace {

// The hub is looked up on each call and not kept, so one that appears after Start is still found.
void AddToQuest(DailyQuestTypeId type, int amount) {
    DataManager* hub = DataManager::instance;
    if (!hub || !hub->userProfile) return;
    hub->userProfile->AddQuantityDaiyQuest(static_cast<int>(type), amount);
}

// A null button is skipped, so a scene may leave some out. The listener keeps a bare panel
// pointer, so the panel must live as long as its buttons can be pressed.
void Wire(engine::Button* button, GameDebuger* panel, void (GameDebuger::*add)(int)) {
    if (button) button->AddListener([panel, add] { (panel->*add)(1); });
}

}  // namespace

void GameDebuger::Start() {
    Wire(btnAddDailyQuestHeadShotOne, this, &GameDebuger::AddQuantity_DQ_HeadShot);
    Wire(btnAddDailyQuestOnlineOne, this, &GameDebuger::AddQuantity_DQ_OnlineMode);
    Wire(btnAddDailyQuestVSFriendOne, this, &GameDebuger::AddQuantity_DQ_VSFriend);
    Wire(btnAddDailyQuestVSCompOne, this, &GameDebuger::AddQuantity_DQ_VSComputer);
    Wire(btnAddDailyQuestBirdModeOne, this, &GameDebuger::AddQuantity_DQ_BirdMode);
    Wire(btnAddDailyQuestAllBirdOne, this, &GameDebuger::AddQuantity_DQ_AllBirdKill);
}

void GameDebuger::AddQuantity_DQ_HeadShot(int amount) {
    AddToQuest(DailyQuestTypeId::AMOUNT_HEADSHOT, amount);
}
void GameDebuger::AddQuantity_DQ_VSComputer(int amount) {
    AddToQuest(DailyQuestTypeId::AMOUNT_PLAY_MODE_VS_COMP, amount);
}
void GameDebuger::AddQuantity_DQ_VSFriend(int amount) {
    AddToQuest(DailyQuestTypeId::AMOUNT_PLAY_MODE_VS_FRIEND, amount);
}
void GameDebuger::AddQuantity_DQ_OnlineMode(int amount) {
    AddToQuest(DailyQuestTypeId::AMOUNT_PLAY_MODE_ONLINE, amount);
}
void GameDebuger::AddQuantity_DQ_BirdMode(int amount) {
    AddToQuest(DailyQuestTypeId::AMOUNT_PLAY_MODE_BIRD, amount);
}
void GameDebuger::AddQuantity_DQ_Tournament(int amount) {
    AddToQuest(DailyQuestTypeId::AMOUNT_PLAY_MODE_TOUR, amount);
}
void GameDebuger::AddQuantity_DQ_BirdOnce(int amount) {
    AddToQuest(DailyQuestTypeId::AMOUNT_KILL_BIRD_ONE_MATCH, amount);
}
void GameDebuger::AddQuantity_DQ_AllBirdKill(int amount) {
    AddToQuest(DailyQuestTypeId::AMOUNT_KILL_BIRD, amount);
}

}  // namespace parabola
