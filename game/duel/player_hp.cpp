/*
 * Applies a hit to the duelist that was struck and reports it. Hit points are lowered first, so
 * the hp event and the chat reactions see the new value. Achievements and the quest count only
 * when the struck duelist is the opponent.
 */
#include "engine/core/log.h"
#include "game/duel/duel_feedback.h"
#include "game/duel/player_controller.h"
#include "game/duel/scene_controller.h"
#include "game/foundation/achivement_ids.h"
#include "game/foundation/body_parts.h"
#include "game/foundation/daily_quest_ids.h"
#include "game/foundation/event_manager_ingame.h"
#include "game/foundation/group_chat_action.h"
#include "game/hub/data_manager.h"
#include "game/profile/user_profile_controller.h"

namespace parabola {

void PlayerController::Hp(float damage, const WeaponShopData*, int typehit, bool isPlaysound) {
    PlayerParameter& p = parameterPlayer;
    const bool head = typehit == static_cast<int>(TypeHit::HEAD);
    const bool isOpponent = p.idPlayer == 1;
    p.hp -= damage;
    // With 30 points left, 50 damage gives 0, not -20. The hurt voice is for body hits the duelist
    // survives.
    if (p.hp <= 0.0f)
        p.hp = 0.0f;
    else if (!head && isPlaysound)
        PlaySoundBeingHit();
    auto* bus = EventManagerIngame::instance;
    if (bus) bus->SendHpCurrent.Raise(p.idPlayer, p.hpMax, p.hp);
    if (head && isPlaysound) CurrentDuelFeedback().PlaySound("InGameHeadShot");
    if (head && isOpponent) {
        CurrentDuelFeedback().YouGetNewAchivement(static_cast<int>(IdAchivement::HEAD_SHOT));
        // The quest counts once per head hit, and is skipped when no profile is loaded.
        if (DataManager::instance && DataManager::instance->userProfile)
            DataManager::instance->userProfile->AddQuantityDaiyQuest(
                static_cast<int>(DailyQuestTypeId::AMOUNT_HEADSHOT), 1);
    }
    // The local duelist's first shot striking the opponent is a bull's-eye.
    PlayerController* local = sceneController && !sceneController->listPlayer.empty()
                                  ? sceneController->listPlayer[0]
                                  : nullptr;
    // isFisrtFire belongs to the struck duelist and is cleared here, so this happens at most once
    // per Init. If the first shot misses, numberShot is 2 at the next and the condition fails.
    if (p.isFisrtFire && isOpponent && local && local->parameterPlayer.numberShot <= 1) {
        CurrentDuelFeedback().YouGetNewAchivement(static_cast<int>(IdAchivement::BULLSEYES));
        p.isFisrtFire = false;
        CurrentDuelFeedback().PlaySound("InGameBullseyes");
    }
    if (bus) {
        if (isOpponent) {
            bus->SendChatAction.Raise(GroupChatAction::BEING_HIT);
            // A finishing hit raises both situations, BEING_HIT first.
            if (p.hp <= 0.0f) bus->SendChatAction.Raise(GroupChatAction::END_GAME);
        } else {
            bus->SendChatAction.Raise(GroupChatAction::SHOT_ONTARGET);
        }
    }
}

}  // namespace parabola
