/*
 * Runs a chest from draw to payment, with the pending index in the preference store as the link
 * between the two. BeginChest draws an entry, stores its index and counts the chest; ResolveChest
 * later reads the index, clears it and pays the entry. Because the index is stored, payment can
 * also happen in a later run of the game.
 */
#include "game/profile/chest_rule.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/foundation/daily_quest_ids.h"
#include "game/profile/player_pref_manager.h"
#include "game/profile/pref_keys.h"
#include "game/profile/reward_payment.h"
#include "game/profile/user_profile_controller.h"

namespace parabola {
namespace {

// A uniform integer from a to b, both included.
int Between(engine::Random& random, int a, int b) {
    return random.Range(a, b + 1);
}

}  // namespace

int GetLogicOpenChest(int opened, engine::Random& random, int tableSize) {
    int index = 0;
    if (opened <= 10) {
        index = Between(random, 0, 2);
    } else if (opened <= 15) {
        index = Between(random, 0, 5);
    } else if (opened <= 30) {
        index = Between(random, 3, 6);
    } else if (opened == 50) {
        // opened counts earlier chests, so 50 means the 51st; the 50th and 52nd draw from 4 to 7.
        index = 8;
    } else {
        index = Between(random, 4, 7);
    }
    // With a table of 5 entries, a drawn 8 becomes 4.
    return std::clamp(index, 0, std::max(tableSize - 1, 0));
}

std::optional<int> PendingChest(const PlayerPrefManager& prefs) {
    const int index = prefs.store().GetInt(pref_key::kPendingChest, pref_key::kPendingChestNone);
    if (index < 0) return std::nullopt;
    return index;
}

std::optional<int> BeginChest(UserProfileController& profile, PlayerPrefManager& prefs,
                              const std::vector<OpenChestdata>& table, engine::Random& random) {
    // Must come before ResolveChest, which would clear a pending chest without paying it if the
    // table were empty.
    if (table.empty()) return std::nullopt;
    // A chest still unpaid from before is paid first, so no draw is ever lost.
    ResolveChest(profile, prefs, table, 1);
    const int index =
        GetLogicOpenChest(profile.dataPlayer.timeOpenChest, random, static_cast<int>(table.size()));
    prefs.store().SetInt(pref_key::kPendingChest, index);
    profile.UpdateTimeOpenChest(1);
    profile.AddQuantityDaiyQuest(static_cast<int>(DailyQuestTypeId::AMOUNT_CHEST_OPEN), 1);
    return index;
}

const OpenChestdata* ResolveChest(UserProfileController& profile, PlayerPrefManager& prefs,
                                  const std::vector<OpenChestdata>& table, int multiplier) {
    std::optional<int> index = PendingChest(prefs);
    if (!index) return nullptr;
    // Cleared in the same frame as the payment, so the two reach the disk together.
    prefs.store().SetInt(pref_key::kPendingChest, pref_key::kPendingChestNone);
    // A stored index beyond the current table pays nothing, and it is already cleared by now.
    if (size_t(*index) >= table.size()) return nullptr;
    const OpenChestdata& item = table[size_t(*index)];
    PayReward(profile, item, CanDouble(item) ? multiplier : 1);
    return &item;
}

}  // namespace parabola
