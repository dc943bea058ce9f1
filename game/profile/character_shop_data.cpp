/*
 * Decides whether a hero is affordable now and converts ways to and from their catalogue names,
 * both directions reading the same table.
 */
#include "game/profile/character_shop_data.h"

#include <array>
#include <utility>

namespace parabola {
namespace {
constexpr std::array<std::pair<WayToGetCharacter, const char*>, 7> kWayNames = {{
    {WayToGetCharacter::NONE, "NONE"},
    {WayToGetCharacter::COIN, "COIN"},
    {WayToGetCharacter::OPEN_CHEST, "OPEN_CHEST"},
    {WayToGetCharacter::WATCH_VIDEO, "WATCH_VIDEO"},
    {WayToGetCharacter::DAILY_REWARD, "DAILY_REWARD"},
    {WayToGetCharacter::GEM, "GEM"},
    {WayToGetCharacter::COMING_SOON, "COMING_SOON"},
}};
}  // namespace

bool CharacterShopData::IsEnoughForFocusAtLobby(int coin, int diamond) const {
    // Each price counts only if its way is offered: a COIN hero with priceDiamond 0 is not
    // affordable through gems.
    return (HasWay(WayToGetCharacter::GEM) && diamond >= priceDiamond) ||
           (HasWay(WayToGetCharacter::COIN) && coin >= priceGold);
}

const char* WayToGetCharacterName(WayToGetCharacter way) {
    for (const auto& [value, name] : kWayNames) {
        if (value == way) return name;
    }
    return "";
}

bool ParseWayToGetCharacter(const std::string& name, WayToGetCharacter& out) {
    for (const auto& [value, text] : kWayNames) {
        if (name == text) {
            out = value;
            return true;
        }
    }
    // The match is exact, case included; on failure out keeps its old value.
    return false;
}

}  // namespace parabola
