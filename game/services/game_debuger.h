// The developers' quest panel: buttons that add daily-quest progress through the profile, so a
// quest's goal and its gift can be reached without playing the matches. It acts only in a scene
// that carries it; normal play has none.
#pragma once

#include "engine/core/component.h"

namespace engine {
class Button;
}

namespace parabola {

class GameDebuger : public engine::Component {
  public:
    // Set on the scene object. Only six are wired when the object starts (see Start); the
    // chest, apple and one-match buttons stay inert.
    engine::Button* btnAddDailyQuestHeadShotOne = nullptr;
    engine::Button* btnAddDailyQuestOpenChesttOne = nullptr;
    engine::Button* btnAddDailyQuestOnlineOne = nullptr;
    engine::Button* btnAddDailyQuestVSFriendOne = nullptr;
    engine::Button* btnAddDailyQuestVSCompOne = nullptr;
    engine::Button* btnAddDailyQuestBirdModeOne = nullptr;
    engine::Button* btnAddDailyQuestAppleShootOne = nullptr;
    engine::Button* btnAddDailyQuestAllBirdOne = nullptr;
    engine::Button* btnAddDailyQuestBirdOnceOne = nullptr;

    // Each adds the amount to one quest kind's progress in the hub's profile; without a hub or
    // profile nothing happens.
    void AddQuantity_DQ_HeadShot(int amount);
    void AddQuantity_DQ_VSComputer(int amount);
    void AddQuantity_DQ_VSFriend(int amount);
    void AddQuantity_DQ_OnlineMode(int amount);
    void AddQuantity_DQ_BirdMode(int amount);
    void AddQuantity_DQ_Tournament(int amount);
    void AddQuantity_DQ_BirdOnce(int amount);
    void AddQuantity_DQ_AllBirdKill(int amount);

  protected:
    void Start() override;
};

}  // namespace parabola
