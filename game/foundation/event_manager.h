// The out-of-match bus, on the data hub for the whole run: currency totals, coins won in the
// match, new achievements and screen rotation. Layers subscribe when they open and unsubscribe
// when they close or are destroyed.
#pragma once

#include "engine/core/component.h"
#include "game/foundation/bus_event.h"

namespace parabola {

class EventManager : public engine::Component {
  public:
    SendEventOneInt SendUpdateUICoin;     // new coin total
    SendEventOneInt SendUpdateUIDiamond;  // new gem total
    SendEventOneInt SendUpdateChestOpen;
    SendEventOneInt SendUpdateCharacterOwn;
    SendEventOneInt SendUpdateTotalDamageCreate;
    SendEventOneInt SendUpdateBirdsKill;
    SendEventOneInt SendUpdateApple;
    SendEventOneInt SendUpdateAmountFreeChest;
    SendEventOneInt SendGetNewAchivement;              // achievement id
    SendEventOneInt SendUpdateTotalCoinGain;           // coins won in this match
    SendEventfloatBool SendEventChangeSolutionScreen;  // screen aspect ratio, is landscape
};

}  // namespace parabola
