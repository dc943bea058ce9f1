/*
 * Changes an inventory entry's count in memory only; nothing is stored here.
 */
#include "game/profile/data_player.h"

#include "game/profile/currency_math.h"

namespace parabola {

void AbsItemInventory::AddItem(int n) {
    quantity = SaturatingAdd(quantity, n);
}

}  // namespace parabola
