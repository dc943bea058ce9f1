// The player's progress as the profile keeps it in memory; every field mirrors a stored key.
#pragma once

#include <array>
#include <vector>

#include "game/foundation/game_modes.h"

namespace parabola {

struct AbsItemInventory {
    int id = 0;
    int quantity = 0;
    void AddItem(int n);  // saturates instead of overflowing
};

struct CharacterInventory : AbsItemInventory {};
struct AchivementInventory : AbsItemInventory {};
struct DailyQuestInventory : AbsItemInventory {};

struct DataPlayer {
    int coin = 0;
    int diamond = 0;
    int dayPlay = 1;
    int dayRewarded = 0;
    int timeOpenChest = 0;
    int totalDamageCreate = 0;
    int totalBirdKill = 0;
    int totalAppleKill = 0;
    int recordBirdKillAMatch = 0;
    int recordAppleShotAMatch = 0;
    int amountFreeChest = 0;
    int timeGoToLobby = 0;
    int videoWatchToClaimCharacter = 0;
    std::vector<CharacterInventory> listInventoryCharacter;    // owned heroes, one entry each
    std::vector<AchivementInventory> listAchivementInventory;  // counts above 0
    std::vector<DailyQuestInventory> listQuestData;            // today's progress above 0
    std::array<bool, kLobbyModeCount> listLobbyMode{};         // by TYPE_MODE 0..5
    bool isOnMusic = true;
    bool isOnSound = true;
};

}  // namespace parabola
