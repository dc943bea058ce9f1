// The in-match bus. One per match scene, created by the scene root when the match starts; the
// newest one is EventManagerIngame::instance until it is destroyed with its scene. Match objects
// that only need to hear that something happened subscribe here instead of holding each other.
#pragma once

#include "engine/core/component.h"
#include "game/foundation/bus_event.h"
#include "game/foundation/group_chat_action.h"

namespace parabola {

class WeaponController;

using SendHitWeapon = BusEvent<int /*idPlayerShoot*/, WeaponController* /*weaponController*/,
                               int /*typeHit (TypeHit)*/>;
using SendChatGroupAction = BusEvent<GroupChatAction /*chatAction*/>;

class EventManagerIngame : public engine::Component {
  public:
    // The bus of the current match, or nullptr outside a match.
    static EventManagerIngame* instance;

    SendParameterBoolFloat SendFireOnTarget;           // probe reached the opponent; its angle
    SendParameterBoolInt RequestEndGame;               // match over; winner id
    SendParameterBoolInt SendEndGame;                  // match over; winner id
    SendParameterBoolInt SendTimeSceneBird;            // birds-mode clock
    SendParameterBoolFloatInt SendShowDistancePlayer;  // show, distance, whose turn (-1: none)
    SendParameterInt2Float SendHpCurrent;              // duelist id, max hp, current hp
    SendHitWeapon SendHitPlayer;                       // shooter, projectile, body part
    SendNoParameter SendIntroCameraDone;
    SendNoParameter SendDoneTutorial;
    SendNoParameter SendResumeGame;
    SendNoParameter SendPauseGame;
    SendNoParameter SendHideCavas;  // the result layer is about to open
    SendNoParameter SendCountResumeGameBird;
    SendParameterBool SendWatchedVideoRespawn;  // respawn video watched to the end
    SendParameterBool SendOpenChat;             // quick-chat panel opened or closed
    SendParameterInt SendJustFire;              // id of the duelist that just fired
    SendParameterInt SendHitPlatform;           // shooter id: the shot missed
    SendParameterInt SendQuantityBirdDie;
    SendParameterInt SendUpdateTimeBird;
    SendParameterFloatFloat SendRequestExtentCamera;  // drag length, FORCE_MAX
    SendChat SendRequestChat;                         // duelist id, IdChat, TypeChat
    SendChatGroupAction SendChatAction;

  protected:
    static constexpr size_t kHandlersPerEvent = 8;
    void ReserveHandlers(size_t count) {
        SendFireOnTarget.Reserve(count);
        RequestEndGame.Reserve(count);
        SendEndGame.Reserve(count);
        SendTimeSceneBird.Reserve(count);
        SendShowDistancePlayer.Reserve(count);
        SendHpCurrent.Reserve(count);
        SendHitPlayer.Reserve(count);
        SendIntroCameraDone.Reserve(count);
        SendDoneTutorial.Reserve(count);
        SendResumeGame.Reserve(count);
        SendPauseGame.Reserve(count);
        SendHideCavas.Reserve(count);
        SendCountResumeGameBird.Reserve(count);
        SendWatchedVideoRespawn.Reserve(count);
        SendOpenChat.Reserve(count);
        SendJustFire.Reserve(count);
        SendHitPlatform.Reserve(count);
        SendQuantityBirdDie.Reserve(count);
        SendUpdateTimeBird.Reserve(count);
        SendRequestExtentCamera.Reserve(count);
        SendRequestChat.Reserve(count);
        SendChatAction.Reserve(count);
    }

    // The newest bus replaces the previous one, which belongs to a scene being unloaded. Its
    // events get their room now: states subscribe and leave all through a match.
    void Awake() override {
        instance = this;
        ReserveHandlers(kHandlersPerEvent);
    }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace parabola
