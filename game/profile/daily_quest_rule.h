// The daily quests' rules on the profile and the store: progress, done and claimed, claiming a
// quest and claiming a point gift. The quest layer and the lobby's badge both read these, so the
// two always agree.
#pragma once

#include <vector>

#include "game/profile/daily_quest_data.h"

namespace parabola {

class PlayerPrefManager;
class UserProfileController;

// Today's count of the quest's type; two quests of one type share it.
int QuestProgress(const UserProfileController& profile, const DailyQuestData& quest);
// Progress has reached the goal (a goal of 0 or less is reached at once).
bool IsQuestDone(const UserProfileController& profile, const DailyQuestData& quest);
// The bar's fill in [0, 1]; a goal of 0 or less reads full.
float QuestFill(const UserProfileController& profile, const DailyQuestData& quest);
bool IsQuestClaimed(const PlayerPrefManager& prefs, const DailyQuestData& quest);
// Some quest is done and not yet claimed: the lobby's badge.
bool IsHaveAnyQuestDone(const UserProfileController& profile, const PlayerPrefManager& prefs,
                        const std::vector<DailyQuestData>& quests);
// Every quest is done.
bool IsCompleteAll(const UserProfileController& profile, const std::vector<DailyQuestData>& quests);

// Pays a done, unclaimed quest (coins and gems doubled when isX2, a hero never), marks it
// claimed and adds its points. False, and nothing paid, when it is not done or already claimed.
bool ClaimQuest(UserProfileController& profile, PlayerPrefManager& prefs,
                const DailyQuestData& quest, bool isX2);

enum class GiftClaim { Paid, NotEnoughPoints, AlreadyClaimed, NoSuchGift };
bool IsPointGiftClaimed(const PlayerPrefManager& prefs, int index);
// Claims point gift `index` on its own: each gift has its own claimed flag, so claiming a later
// gift leaves the earlier ones claimable.
GiftClaim GiveGift(UserProfileController& profile, PlayerPrefManager& prefs,
                   const DailyQuestGiftPointCompleteData& gifts, int index);
// The day's reset of the point gifts' claimed flags (the hub's daily reset calls it).
void ResetPointGifts(PlayerPrefManager& prefs, const DailyQuestGiftPointCompleteData& gifts);

}  // namespace parabola
