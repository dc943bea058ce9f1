// Heroes and their weapons.
//
// Weapon launch tuning (rateConvertForce). A full-force shot leaves at
//   v = FORCE_MAX * rateConvertForce = 2.5 * r
// and, on flat ground, a 45-degree shot lands at R = v^2 / g (g = 9.81). The widest spawn
// distance between the two duelists is about 22 world units; we want a full-force 45-degree shot
// to reach about 1.3 times that, R = 28.6:
//   v = sqrt(28.6 * 9.81) = 16.75,  r = 16.75 / 2.5 = 6.70.
// The shipped weapons sit between 6.55 and 6.90 (R from 27.3 to 30.3). Placement's own estimate,
// (RATE_FORCE_DIST * 2.5 * r)^2 / g, is then 22.2 to 24.6, just above the widest distance, so
// the opponent can stand in any zone. content/data/README.md repeats the sum.
//
// The physics moves a body at most 2 units per 1/60 s step (120 units/s), so the loader refuses
// an r whose full-force speed 2.5 * r would exceed that.
#include <string>

#include "game/foundation/data_config.h"
#include "game/profile/catalogue_parsers.h"

namespace parabola::catalogue {
namespace {

constexpr float kMaxLaunchSpeed = 120.0f;
// Health and damage are tens; a thousand is already a one-hit duel, so past it is a typo.
constexpr float kMaxHp = 1000.0f;
constexpr float kMaxDamage = 1000.0f;
constexpr float kMaxHeadRate = 10.0f;

bool ReadWay(EntryReader& reader, const char* key, WayToGetCharacter& out) {
    std::string name = WayToGetCharacterName(out);
    if (!reader.String(key, name)) return false;
    if (!ParseWayToGetCharacter(name, out))
        return reader.Fail(std::string("unknown ") + key + " \"" + name + "\"");
    return true;
}

bool ParseHero(const Json& value, std::string where, std::string& error, CharacterShopData& hero) {
    EntryReader reader(value, std::move(where), error);
    if (!ReadItemBase(reader, hero)) return false;
    reader.String("description", hero.description);
    reader.Float("hp", hero.hp, true);
    reader.Int("idWeaponDefault", hero.idWeaponDefault, true);
    reader.Bool("isVip", hero.isVip);
    reader.Bool("isHaveCrown", hero.isHaveCrown);
    ReadWay(reader, "wayOne", hero.wayOne);
    ReadWay(reader, "wayTwo", hero.wayTwo);
    reader.Int("VideoToUnlock", hero.VideoToUnlock);
    reader.Bool("isNotAvailable", hero.isNotAvailable);
    reader.Int("ver", hero.ver);
    if (!reader.Finish()) return false;
    if (hero.nameItem.empty()) return reader.Fail("nameItem must not be empty");
    if (!(hero.hp > 0.0f)) return reader.Fail("hp must be above 0");
    if (hero.hp > kMaxHp) return reader.Fail("hp must be at most " + std::to_string(int(kMaxHp)));
    if (!DataConfig::mapIdWeapon.Contains(hero.idWeaponDefault))
        return reader.Fail("idWeaponDefault " + std::to_string(hero.idWeaponDefault) +
                           " is not in mapIdWeapon");
    if (hero.HasWay(WayToGetCharacter::COIN) && hero.priceGold <= 0)
        return reader.Fail("a COIN hero needs a priceGold above 0");
    if (hero.HasWay(WayToGetCharacter::GEM) && hero.priceDiamond <= 0)
        return reader.Fail("a GEM hero needs a priceDiamond above 0");
    if (hero.HasWay(WayToGetCharacter::WATCH_VIDEO) && hero.VideoToUnlock < 1)
        return reader.Fail("a WATCH_VIDEO hero needs VideoToUnlock of at least 1");
    return true;
}

bool ParseWeapon(const Json& value, std::string where, std::string& error, WeaponShopData& weapon) {
    EntryReader reader(value, std::move(where), error);
    if (!ReadItemBase(reader, weapon)) return false;
    reader.Float("rateConvertForce", weapon.rateConvertForce, true);
    reader.Float("damage1", weapon.damage1);
    reader.Float("damage2", weapon.damage2);
    reader.Float("damage3", weapon.damage3);
    reader.Float("damage4", weapon.damage4);
    reader.Float("rateDamgeHead", weapon.rateDamgeHead);
    reader.Float("thrustMin", weapon.thrustMin);
    reader.Float("thrustMax", weapon.thrustMax);
    if (!reader.Finish()) return false;
    if (weapon.nameItem.empty()) return reader.Fail("nameItem must not be empty");
    if (!(weapon.rateConvertForce > 0.0f)) return reader.Fail("rateConvertForce must be above 0");
    if (DataConfig::FORCE_MAX * weapon.rateConvertForce > kMaxLaunchSpeed)
        return reader.Fail(
            "rateConvertForce is too high: a full-force shot would outrun the "
            "physics step");
    if (weapon.damage1 < 0.0f || weapon.damage2 < 0.0f)
        return reader.Fail("damage1 and damage2 must not be negative");
    for (float damage : {weapon.damage1, weapon.damage2, weapon.damage3, weapon.damage4}) {
        if (damage > kMaxDamage)
            return reader.Fail("damage must be at most " + std::to_string(int(kMaxDamage)));
    }
    if (!(weapon.rateDamgeHead > 0.0f)) return reader.Fail("rateDamgeHead must be above 0");
    if (weapon.rateDamgeHead > kMaxHeadRate)
        return reader.Fail("rateDamgeHead must be at most " + std::to_string(int(kMaxHeadRate)));
    return true;
}

}  // namespace

bool ParseHeroes(const Json& root, const Path& file, std::vector<CharacterShopData>& out,
                 std::string& error) {
    if (!ExpectArray(root, file.string(), error)) return false;
    out.clear();
    int available = 0;
    for (std::size_t i = 0; i < root.size(); ++i) {
        CharacterShopData hero;
        if (!ParseHero(root[i], EntryName(file, i), error, hero)) return false;
        EntryReader order(root[i], EntryName(file, i) + " (id " + std::to_string(hero.id) + ")",
                          error);
        if (!CheckIndexOrder(order, DataConfig::mapIdCharacter, hero.id, i)) return false;
        available += hero.isNotAvailable ? 0 : 1;
        out.push_back(std::move(hero));
    }
    if (!CheckIndexedLength(file, DataConfig::mapIdCharacter, out.size(), error)) return false;
    // A hard tournament draws its opponents from the available heroes.
    if (available < DataConfig::AMOUNT_HARD) {
        error = file.string() + ": only " + std::to_string(available) +
                " available heroes; a hard tournament needs " +
                std::to_string(DataConfig::AMOUNT_HARD);
        return false;
    }
    return true;
}

bool ParseWeapons(const Json& root, const Path& file, std::vector<WeaponShopData>& out,
                  std::string& error) {
    if (!ExpectArray(root, file.string(), error)) return false;
    out.clear();
    for (std::size_t i = 0; i < root.size(); ++i) {
        WeaponShopData weapon;
        if (!ParseWeapon(root[i], EntryName(file, i), error, weapon)) return false;
        EntryReader order(root[i], EntryName(file, i) + " (id " + std::to_string(weapon.id) + ")",
                          error);
        if (!CheckIndexOrder(order, DataConfig::mapIdWeapon, weapon.id, i)) return false;
        out.push_back(weapon);
    }
    return CheckIndexedLength(file, DataConfig::mapIdWeapon, out.size(), error);
}

}  // namespace parabola::catalogue
