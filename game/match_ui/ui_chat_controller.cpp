/*
 * Runs the quick chat between the player and a simulated opponent. A button press raises a request
 * on the in-match bus; RequestChat applies that side's cooldown, may schedule a reply, and hands a
 * pooled bubble to the HUD to place. Match events arrive through ChatAction, which may schedule an
 * opponent line of its own. Both kinds of opponent line wait in ChatLater and then enter
 * RequestChat with id 1, so they meet the cooldown too. Init has to run first, to set the HUD and
 * subscribe; Release undoes the subscriptions.
 */
#include "game/match_ui/ui_chat_controller.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "game/foundation/event_manager_ingame.h"
#include "game/hub/data_manager.h"
#include "game/match_ui/match_hud_services.h"
#include "game/match_ui/ui_in_game_tow_player.h"

namespace parabola {
namespace {
constexpr int I(IdChat id) {
    return static_cast<int>(id);
}
}  // namespace

void UIChatController::Init(UIInGameTowPlayer* hud) {
    uiController = hud;
    isInit = true;
    // A non-null bus_ marks the subscription as made, so a second Init swaps the HUD without
    // adding the handlers twice.
    if (!bus_ && EventManagerIngame::instance) {
        bus_ = EventManagerIngame::instance;
        bus_->SendRequestChat.Add(this, &UIChatController::RequestChat);
        bus_->SendChatAction.Add(this, &UIChatController::ChatAction);
    }
}

void UIChatController::Release() {
    // bus_ is followed only while it is still the live instance. Clearing it afterwards lets
    // Release run again from OnDestroy without effect.
    if (isInit && bus_ && bus_ == EventManagerIngame::instance) {
        bus_->SendRequestChat.Remove(this, &UIChatController::RequestChat);
        bus_->SendChatAction.Remove(this, &UIChatController::ChatAction);
    }
    bus_ = nullptr;
}

void UIChatController::RequestChat(int id, int idChat, int typeChat) {
    (void)typeChat;
    if (idChat < 0 || idChat >= kChatCount) return;
    const double now = time().realtimeSinceStartup;
    // The reference picks one side's stamp, so the two sides do not block each other. With 2 s
    // between bubbles, a request 1.5 s after the last accepted one is dropped and leaves the stamp
    // alone.
    double& last = id == 0 ? timeChatPlayerMine : timeChatPlayerThier;
    if (now - last < distTimeChat) return;
    last = now;
    // Replies are tied to id 0; opponent lines come in with id 1, so an answer cannot set off
    // another answer.
    if (id == 0) AutoChatAgain(idChat);
    engine::Object* bubble = GetObjChat(idChat);
    if (bubble && uiController) uiController->ShowChat(id, bubble);
}

engine::Object* UIChatController::GetObjChat(int idChat) {
    std::string key = ChatBubbleTemplateName(idChat);
    if (DataManager* hub = DataManager::instance) {
        const auto& list = hub->dataResource.listObjChat;
        if (idChat >= 0 && idChat < int(list.size()) && !list[size_t(idChat)].empty())
            key = list[size_t(idChat)];
    }
    // Bubbles are pooled per message id and an inactive one counts as free, so a new one is made
    // when all of this id are showing.
    auto& pool = dictObjChat[idChat];
    for (engine::Object* o : pool)
        if (!o->activeSelf()) return o;
    engine::Object* made = engine().templates.Instantiate(key, *gameObject()->scene());
    // A failed instantiation stays out of the pool, because the loop above calls activeSelf on its
    // entries unchecked.
    if (made) pool.push_back(made);
    return made;
}

// An id without a case ends at the empty list, which AutoChatAgain takes as no reply.
std::vector<int> UIChatController::ReplyCandidates(int idChat) {
    switch (static_cast<IdChat>(idChat)) {
        case IdChat::TEXT_GOODGAME:
            return {I(IdChat::TEXT_THANKS), I(IdChat::TEXT_WELLPLAYER), I(IdChat::TEXT_GOODGAME)};
        case IdChat::TEXT_GOODLUCK:
            return {I(IdChat::TEXT_THANKS), I(IdChat::ICON_HAHA), I(IdChat::ICON_TEASE),
                    I(IdChat::TEXT_GOODLUCK)};
        case IdChat::TEXT_NICE:
        case IdChat::TEXT_THANKS:
            return {I(IdChat::ICON_HAHA), I(IdChat::ICON_TEASE)};
        case IdChat::TEXT_WELLPLAYER:
            return {I(IdChat::TEXT_THANKS), I(IdChat::TEXT_WELLPLAYER), I(IdChat::TEXT_GOODLUCK)};
        case IdChat::TEXT_WOW:
            return {I(IdChat::ICON_HAHA), I(IdChat::ICON_TEASE), I(IdChat::TEXT_THANKS)};
        case IdChat::ICON_HELLO:
            return {I(IdChat::ICON_HELLO), I(IdChat::ICON_HAHA), I(IdChat::TEXT_GOODLUCK)};
        case IdChat::ICON_HAHA:
            return {I(IdChat::ICON_HAHA), I(IdChat::ICON_CRY)};
        case IdChat::ICON_CRY:
            return {I(IdChat::ICON_CRY), I(IdChat::ICON_HAHA), I(IdChat::ICON_HELLO),
                    I(IdChat::ICON_TEASE)};
        case IdChat::ICON_TEASE:
            return {I(IdChat::ICON_ANGRY), I(IdChat::ICON_TEASE)};
        case IdChat::ICON_ANGRY:
            return {I(IdChat::ICON_ANGRY), I(IdChat::ICON_HAHA), I(IdChat::ICON_HELLO),
                    I(IdChat::ICON_TEASE)};
    }
    return {};
}

int UIChatController::DrawDelay() {
    return random().Range(timeChatAgainMin, timechatAgainMax);
}

void UIChatController::AutoChatAgain(int idChat) {
    // Offline the "remote" player stays silent.
    if (!MatchHudServices::Get().IsConnected()) return;
    // The upper bound is exclusive, so r runs from 0 to 100. At a rate of 70 the rolls 0 to 70
    // lead to a reply, 71 of 101.
    const int r = random().Range(0, 101);
    if (float(r) > rateChatAgain) return;
    listIdChatAgain = ReplyCandidates(idChat);
    if (listIdChatAgain.empty()) return;
    const int pick = listIdChatAgain[size_t(random().Range(0, int(listIdChatAgain.size())))];
    StartSequence(ChatLater(DrawDelay(), pick));
}

void UIChatController::ChatAction(GroupChatAction action) {
    const int r = random().Range(0, 101);
    const std::vector<int>* list = nullptr;
    float threshold = 0.0f;
    switch (action) {
        case GroupChatAction::START_GAME:
        case GroupChatAction::TEASE:
            list = &listStartGame;
            threshold = rateChatStartGame;
            break;
        case GroupChatAction::END_GAME:
            list = &listEndGame;
            threshold = rateChatEndgame;
            break;
        case GroupChatAction::BEING_HIT:
            list = &listBeingHit;
            threshold = rateChatBeingShoot;
            break;
        case GroupChatAction::SHOT_ONTARGET:
            list = &listOntarget;
            threshold = rateChatOntarget;
            break;
    }
    // Here the roll has to reach the threshold: at 50, the rolls 50 to 100 go on.
    if (!list || float(r) < threshold) return;
    // A situation with no lines says nothing (instead of picking from an empty list).
    if (list->empty()) return;
    const int entry = (*list)[size_t(random().Range(0, int(list->size())))];
    StartSequence(ChatLater(DrawDelay(), entry));
}

// Calls RequestChat directly instead of raising the bus event, so the HUD's handler for that event
// does not run and an open chat panel stays open.
engine::Sequence UIChatController::ChatLater(int delaySeconds, int idChat) {
    ++pending_;
    co_await engine::Wait{float(delaySeconds)};
    --pending_;
    // The opponent's cooldown is checked now, when the bubble is due.
    RequestChat(1, idChat, static_cast<int>(TypeChat::TEXT));
}

void UIItemChat::Awake() {
    if (!btSelect) btSelect = gameObject()->GetComponent<engine::Button>();
    if (!btSelect) return;
    // The ids are read through this at press time, so values set after Awake still count.
    btSelect->AddListener([this] {
        if (EventManagerIngame::instance)
            EventManagerIngame::instance->SendRequestChat.Raise(0, idChat, typeChat);
    });
}

}  // namespace parabola
