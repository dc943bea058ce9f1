// Opening a chest on the profile and the store: the draw from the chest table, the opening
// (counted at once, the drawn entry stored before any animation) and the payment, which clears
// the stored entry in the same frame. A chest whose opening was cut short (the game was killed)
// is paid, once, at the next start.
#pragma once

#include <optional>
#include <vector>

#include "game/profile/open_chest_data.h"

namespace engine {
class Random;
}

namespace parabola {

class PlayerPrefManager;
class UserProfileController;

// The table index for the chest opened after `opened` earlier ones: the first eleven draw from
// entries 0..2, the 12th to 16th from 0..5, the 17th to 31st from 3..6, the 51st gives entry 8,
// every other one draws from 4..7. Kept inside a shorter table.
int GetLogicOpenChest(int opened, engine::Random& random, int tableSize);

// The entry drawn for the chest being opened, if one waits to be paid.
std::optional<int> PendingChest(const PlayerPrefManager& prefs);

// Opens one chest: draws it, stores it as pending, counts the chest (opened count and its daily
// quest). Returns the drawn index; an empty table opens nothing.
std::optional<int> BeginChest(UserProfileController& profile, PlayerPrefManager& prefs,
                              const std::vector<OpenChestdata>& table, engine::Random& random);

// Pays the pending chest (coins and gems `multiplier` times; a hero once) and clears it. The
// entry paid, or nothing when no chest was pending: a second call never pays again.
const OpenChestdata* ResolveChest(UserProfileController& profile, PlayerPrefManager& prefs,
                                  const std::vector<OpenChestdata>& table, int multiplier);

}  // namespace parabola
