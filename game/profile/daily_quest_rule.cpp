/*
 * Derives each quest's state from the profile's per-type counts and the flags in the preference
 * store, and pays quests and point gifts. Both claims run their checks, write the claimed flag and
 * only then pay, so a repeated call stops at the flag. Claimed quests raise the point total that
 * opens the gifts; GiveGift compares that total with the gift's threshold and subtracts nothing
 * from it.
 */
#include "game/profile/daily_quest_rule.h"

#include <algorithm>

#include "game/profile/player_pref_manager.h"
#include "game/profile/pref_keys.h"
#include "game/profile/reward_payment.h"
#include "game/profile/user_profile_controller.h"

namespace parabola {

int QuestProgress(const UserProfileController& profile, const DailyQuestData& quest) {
    return profile.GetDailyQuestQuantity(static_cast<int>(quest.dailyQuestType));
}

bool IsQuestDone(const UserProfileController& profile, const DailyQuestData& quest) {
    return QuestProgress(profile, quest) >= quest.amountGoal;
}

float QuestFill(const UserProfileController& profile, const DailyQuestData& quest) {
    // Also keeps a goal of 0 out of the division below.
    if (quest.amountGoal <= 0) return 1.0f;
    const float f = float(QuestProgress(profile, quest)) / float(quest.amountGoal);
    // Progress may pass the goal: 7 of 5 gives 1.4, which is cut to 1.
    return std::clamp(f, 0.0f, 1.0f);
}

bool IsQuestClaimed(const PlayerPrefManager& prefs, const DailyQuestData& quest) {
    return prefs.IsGiftReceived(quest.id);
}

bool IsHaveAnyQuestDone(const UserProfileController& profile, const PlayerPrefManager& prefs,
                        const std::vector<DailyQuestData>& quests) {
    return std::any_of(quests.begin(), quests.end(), [&](const DailyQuestData& q) {
        return IsQuestDone(profile, q) && !IsQuestClaimed(prefs, q);
    });
}

bool IsCompleteAll(const UserProfileController& profile,
                   const std::vector<DailyQuestData>& quests) {
    // An empty quest list counts as complete, while IsHaveAnyQuestDone answers false for one.
    return std::all_of(quests.begin(), quests.end(),
                       [&](const DailyQuestData& q) { return IsQuestDone(profile, q); });
}

bool ClaimQuest(UserProfileController& profile, PlayerPrefManager& prefs,
                const DailyQuestData& quest, bool isX2) {
    if (!IsQuestDone(profile, quest) || IsQuestClaimed(prefs, quest)) return false;
    // The flag first: whatever happens to the payment, the quest never pays a second time.
    if (!prefs.SetReceivedGift(quest.id, true)) return false;
    // The factor is chosen per item, so one reward can mix doubled and single entries.
    for (const OpenChestdata& item : quest.baseDataGift)
        PayReward(profile, item, isX2 && CanDouble(item) ? 2 : 1);
    // isX2 does not touch the points, and a negative pointReward counts as 0, so a claim cannot
    // lower the total.
    prefs.SetPointDailyGift(prefs.GetPointDailyGift() + std::max(quest.pointReward, 0));
    return true;
}

bool IsPointGiftClaimed(const PlayerPrefManager& prefs, int index) {
    return prefs.store().GetInt(FillKey(pref_key::kDailyQuestGiftReceived, index), 0) == 1;
}

GiftClaim GiveGift(UserProfileController& profile, PlayerPrefManager& prefs,
                   const DailyQuestGiftPointCompleteData& gifts, int index) {
    // The index must fit both lists, since they may differ in length: with 5 thresholds and 4
    // gifts, index 4 is NoSuchGift.
    if (index < 0 || size_t(index) >= gifts.listPointGiveGift.size() ||
        size_t(index) >= gifts.listGift.size())
        return GiftClaim::NoSuchGift;
    if (prefs.GetPointDailyGift() < gifts.listPointGiveGift[size_t(index)])
        return GiftClaim::NotEnoughPoints;
    // Points are compared first, so a claimed gift whose threshold is above the current total
    // answers NotEnoughPoints.
    if (IsPointGiftClaimed(prefs, index)) return GiftClaim::AlreadyClaimed;
    prefs.store().SetInt(FillKey(pref_key::kDailyQuestGiftReceived, index), 1);
    // Each entry is paid by its kind: a hero entry adds the hero.
    for (const OpenChestdata& item : gifts.listGift[size_t(index)].listGift)
        PayReward(profile, item);
    return GiftClaim::Paid;
}

void ResetPointGifts(PlayerPrefManager& prefs, const DailyQuestGiftPointCompleteData& gifts) {
    // Clears one flag per threshold; the point total and the quests' own claimed flags are left as
    // they are.
    for (size_t i = 0; i < gifts.listPointGiveGift.size(); ++i)
        prefs.store().SetInt(FillKey(pref_key::kDailyQuestGiftReceived, int(i)), 0);
}

}  // namespace parabola
