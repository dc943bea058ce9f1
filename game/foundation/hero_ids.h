// Hero and weapon ids. Each hero owns one weapon: weapon id = 99 + hero id. The index twins
// (indexCharacter, IndexWeapon) carry the same names with the catalogue indices 0..20; convert
// ids to indices only through DataConfig's maps.
#pragma once

namespace parabola {

inline constexpr int kHeroCount = 21;

enum class IdCharacter : int {
    ARCHER = 1,
    CAPTAIN = 2,
    BATMAN = 3,
    PANTHEON = 4,
    HARLYQUEEN = 5,
    JOKER = 6,
    IRONMAN = 7,
    WOFLMAN = 8,
    TF = 9,
    THOR = 10,
    VENOM = 11,
    BLACK_PANTHER = 12,
    DEADPOOL = 13,
    GROOT = 14,
    CELL = 15,
    SONGOKU = 16,
    FRIEZA = 17,
    BEERUS = 18,
    VEGATE = 19,
    AQUAMAN = 20,
    FLASH = 21,
};

enum class indexCharacter : int {
    ARCHER = 0,
    CAPTAIN = 1,
    BATMAN = 2,
    PANTHEON = 3,
    HARLYQUEEN = 4,
    JOKER = 5,
    IRONMAN = 6,
    WOFLMAN = 7,
    TF = 8,
    THOR = 9,
    VENOM = 10,
    BLACK_PANTHER = 11,
    DEADPOOL = 12,
    GROOT = 13,
    CELL = 14,
    SONGOKU = 15,
    FRIEZA = 16,
    BEERUS = 17,
    VEGATE = 18,
    AQUAMAN = 19,
    FLASH = 20,
};

enum class IdWeapon : int {
    ARCHER = 100,
    CAPTAIN = 101,
    BATMAN = 102,
    PANTHEON = 103,
    HARLYQUEEN = 104,
    JOKER = 105,
    IRONMAN = 106,
    WOFLMAN = 107,
    TF = 108,
    THOR = 109,
    VENOM = 110,
    BLACK_PANTHER = 111,
    DEADPOOL = 112,
    GROOT = 113,
    CELL = 114,
    SONGOKU = 115,
    FRIEZA = 116,
    BEERUS = 117,
    VEGATE = 118,
    AQUAMAN = 119,
    FLASH = 120,
};

enum class IndexWeapon : int {
    ARCHER = 0,
    CAPTAIN = 1,
    BATMAN = 2,
    PANTHEON = 3,
    HARLYQUEEN = 4,
    JOKER = 5,
    IRONMAN = 6,
    WOFLMAN = 7,
    TF = 8,
    THOR = 9,
    VENOM = 10,
    BLACK_PANTHER = 11,
    DEADPOOL = 12,
    GROOT = 13,
    CELL = 14,
    SONGOKU = 15,
    FRIEZA = 16,
    BEERUS = 17,
    VEGATE = 18,
    AQUAMAN = 19,
    FLASH = 20,
};

// The kinds of child projectile a split weapon bursts into; the value is the index of the
// child template in the resource catalogue and the key of its pool.
enum class IndexWeaponChild : int {
    WOLF = 0,
    TF = 1,
    CELL = 2,
    FLASH = 3,
};
inline constexpr int kWeaponChildKinds = 4;

// The code name of a hero id ("ARCHER" for 1), or "" for an id outside 1..21. Used in log lines
// and to read catalogue files that name heroes.
const char* HeroCodeName(int idCharacter);

}  // namespace parabola
