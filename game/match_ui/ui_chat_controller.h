// Quick chat of the online mode. The player's picks show as bubbles on the left; the opponent,
// a computer duelist presented as a remote player, seems to answer them and to comment on the
// match after a short random delay. Nothing ever leaves the device. Each side may show one
// bubble every distTimeChat real seconds; requests in between are dropped.
#pragma once

#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "game/foundation/group_chat_action.h"
#include "game/match_ui/chat_ids.h"

namespace parabola {

class UIInGameTowPlayer;
class EventManagerIngame;

class UIChatController : public engine::Component {
  public:
    // The opponent's candidate messages (IdChat values) per situation; set by the template.
    std::vector<int> listStartGame, listEndGame, listTease, listBeingHit, listOntarget;
    UIInGameTowPlayer* uiController = nullptr;
    bool isInit = false;
    std::map<int, std::vector<engine::Object*>> dictObjChat;  // bubble pool by IdChat
    float distTimeChat = 2.0f;
    double timeChatPlayerMine = 0.0;
    double timeChatPlayerThier = 0.0;
    float rateChatAgain = 70.0f;
    std::vector<int> listIdChatAgain;  // scratch: reply candidates
    int timeChatAgainMin = 2;
    int timechatAgainMax = 4;  // delay drawn in [min, max): 2 or 3 s
    float rateChatStartGame = 50.0f;
    float rateChatOntarget = 50.0f;
    float rateChatBeingShoot = 50.0f;
    float rateChatEndgame = 70.0f;

    void Init(UIInGameTowPlayer* hud);
    // Drops the subscriptions (the HUD calls it when it goes; so does destruction).
    void Release();

    // id 0 is the player, any other id the opponent.
    void RequestChat(int id, int idChat, int typeChat);
    void ChatAction(GroupChatAction action);
    void AutoChatAgain(int idChat);
    engine::Object* GetObjChat(int idChat);

    // The opponent's possible replies to a message of the player.
    static std::vector<int> ReplyCandidates(int idChat);
    // Opponent bubbles waiting for their delay (a wait cut short with the HUD is not counted
    // off; the HUD only goes with its scene).
    int pendingCount() const { return pending_; }

  protected:
    void OnDestroy() override { Release(); }

  private:
    engine::Sequence ChatLater(int delaySeconds, int idChat);
    int DrawDelay();
    EventManagerIngame* bus_ = nullptr;
    int pending_ = 0;
};

// One chat button of the panel: a press asks for the player's chat of its id.
class UIItemChat : public engine::Component {
  public:
    engine::Button* btSelect = nullptr;
    int typeChat = static_cast<int>(TypeChat::TEXT);
    int idChat = 0;

  protected:
    void Awake() override;
};

}  // namespace parabola
