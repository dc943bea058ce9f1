// A hero's catalogue record and the ways a hero can be obtained.
#pragma once

#include <string>

#include "game/profile/abs_item_shop_data.h"

namespace parabola {

// How a hero can be obtained. A hero offers up to two ways; NONE fills an unused slot. The lobby
// acts on COIN, GEM and WATCH_VIDEO; the others only label the hero.
enum class WayToGetCharacter : int {
    NONE = -1,
    COIN = 0,
    OPEN_CHEST = 2,
    WATCH_VIDEO = 3,
    DAILY_REWARD = 4,
    GEM = 6,
    COMING_SOON = 7,
};

struct CharacterShopData : AbsItemShopData {
    std::string description;
    float hp = 0.0f;           // maximum health
    int idWeaponDefault = 0;   // IdWeapon of the hero's weapon
    bool isVip = false;        // shows the VIP badge on the carousel card
    bool isHaveCrown = false;  // shows a crown on the carousel card
    WayToGetCharacter wayOne = WayToGetCharacter::NONE;
    WayToGetCharacter wayTwo = WayToGetCharacter::NONE;
    int VideoToUnlock = 15;       // videos a WATCH_VIDEO hero costs
    bool isNotAvailable = false;  // kept out of opponents, tournaments and offers
    int ver = 0;                  // data version the hero was added in

    bool HasWay(WayToGetCharacter way) const { return wayOne == way || wayTwo == way; }

    // Whether the player can buy this hero now by one of its ways (the lobby's promotion): a GEM
    // way with enough gems, or a COIN way with enough coins.
    bool IsEnoughForFocusAtLobby(int coin, int diamond) const;
};

// The name a catalogue file uses for a way ("COIN"), and back. Unknown names answer false.
const char* WayToGetCharacterName(WayToGetCharacter way);
bool ParseWayToGetCharacter(const std::string& name, WayToGetCharacter& out);

}  // namespace parabola
