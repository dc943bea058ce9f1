// The daily reset of the daily quests: at start-up, when the local date differs from the one of
// the last start (year and day of the year), the daily quests start over. The very first start
// only records the day.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "game/profile/player_pref_manager.h"

namespace parabola {

class OpenChestResetEachDay : public engine::Component {
  public:
    // Runs the check once; `resetDailyQuests` is the hub's reset. True when it reset.
    bool Init(std::function<void()> resetDailyQuests,
              PlayerPrefManager prefs = PlayerPrefManager::Current());
};

}  // namespace parabola
