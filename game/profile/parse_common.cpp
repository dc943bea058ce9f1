/*
 * Holds the checks the catalogue parsers share: the array test, the fields common to shop items,
 * and one reward entry. A false result means that `error` has its message, so callers just pass
 * the failure on. ReadItemBase works on the caller's reader and leaves Finish to the caller, who
 * still has fields to read, while ReadReward builds and finishes a reader of its own.
 */
#include <string>

#include "game/foundation/data_config.h"
#include "game/profile/catalogue_parsers.h"

namespace parabola::catalogue {

bool ExpectArray(const Json& value, const std::string& where, std::string& error) {
    if (value.is_array()) return true;
    error = where + ": must be a JSON array";
    return false;
}

bool ReadItemBase(EntryReader& reader, AbsItemShopData& item) {
    if (!reader.Int("id", item.id, true)) return false;
    reader.NameId(item.id);
    reader.String("nameItem", item.nameItem);
    reader.Int("priceGold", item.priceGold);
    reader.Int("priceDiamond", item.priceDiamond);
    if (!reader.ok()) return false;
    if (item.priceGold < 0 || item.priceDiamond < 0)
        return reader.Fail("prices must not be negative");
    return true;
}

bool ReadReward(const Json& value, std::string where, std::string& error, OpenChestdata& out,
                bool baseItemsOnly) {
    EntryReader reader(value, std::move(where), error);
    std::string type;
    reader.String("rewardType", type, true);
    reader.Int("id", out.id, true);
    reader.Int("quantity", out.quantity);
    if (!reader.Finish()) return false;
    // Finish has passed, so these checks see fields that were really read. A BASE_ITEM with id 1
    // and quantity 50 passes; a hero must have quantity 1.
    if (!ParseRewardType(type, out.rewardType))
        return reader.Fail("unknown rewardType \"" + type + "\"");
    if (out.rewardType == RewardType::BASE_ITEM) {
        if (out.id != kBaseItemCoin && out.id != kBaseItemDiamond)
            return reader.Fail("base item id " + std::to_string(out.id) +
                               " is neither coins (0) nor gems (1)");
        if (out.quantity < 1) return reader.Fail("quantity must be at least 1");
        return true;
    }
    if (baseItemsOnly) return reader.Fail("only coins and gems can be given here");
    if (!DataConfig::mapIdCharacter.Contains(out.id))
        return reader.Fail("hero id " + std::to_string(out.id) + " is out of range");
    if (out.quantity != 1) return reader.Fail("a hero reward has quantity 1");
    return true;
}

}  // namespace parabola::catalogue
