// The 21 looks, in catalogue order. Each palette is unique; the accessories give every hero a
// silhouette of its own that reads at a glance in the small duel view.
#include "content/heroes/hero_look.h"

#include <cstddef>

namespace parabola {
namespace {

using engine::Color;
using A = Accessory;
using W = WeaponShape;

constexpr Color C(uint32_t rgb) {
    return Color::Hex(rgb);
}

// Builds the table one row per hero. The order of the calls is the index order, and HeroLookById
// picks row id - 1 without reading the id stored in it, so a row has to stand at the place its id
// names.
std::vector<HeroLook> MakeLooks() {
    const Color tan = C(0xF1C9A0), brown = C(0xB07A52), dark = C(0x7A5038);
    std::vector<HeroLook> v;
    // The five palette colours follow HeroPalette's field order: skin, primary, secondary, accent,
    // ink. The two colours after the weapon are the health bar and the projectile. A bulk left out
    // means 1, the normal stroke width.
    auto add = [&](IdCharacter id, HeroPalette p, std::vector<Accessory> acc, WeaponShape w,
                   Color bar, Color proj, float bulk = 1.0f) {
        v.push_back(HeroLook{id, p, std::move(acc), w, bar, proj, bulk});
    };
    add(IdCharacter::ARCHER, {tan, C(0xD9A45B), C(0x8A5A32), C(0xE8603C), C(0x3A2616)},
        {A::HeadWrap, A::Quiver}, W::Bow, C(0xE8A93C), C(0xC98C4A));
    add(IdCharacter::CAPTAIN, {tan, C(0x4F7A4A), C(0x5B4636), C(0xD8B25A), C(0x1E2A1C)},
        {A::KettleHelmet, A::ShoulderPlates}, W::RoundShield, C(0x6FAE5A), C(0xB9823E), 1.1f);
    add(IdCharacter::BATMAN, {tan, C(0x2F3566), C(0x1D2040), C(0x9C8CF0), C(0x0C0E1E)},
        {A::Hood, A::EyeMask, A::Cape}, W::Star, C(0x7C6CF0), C(0xB8C0D8));
    add(IdCharacter::PANTHEON, {brown, C(0xB8432F), C(0x6E3B22), C(0xE3B04B), C(0x2E140C)},
        {A::CrestHelmet, A::ShoulderPlates}, W::Spear, C(0xD4553A), C(0xC9963E));
    add(IdCharacter::HARLYQUEEN, {C(0xFBE0CF), C(0xE94F8A), C(0x3C3C8C), C(0xFFD23F), C(0x3A1030)},
        {A::JesterHat, A::Grin}, W::Bomb, C(0xF06AA0), C(0x3A3A6A));
    add(IdCharacter::JOKER, {C(0xE9EEDC), C(0x6E3B9E), C(0x3F8F4E), C(0xB6E34A), C(0x24122F)},
        {A::TopHat, A::Grin}, W::Charge, C(0x9A5CD0), C(0xC0392B));
    add(IdCharacter::IRONMAN, {tan, C(0xE07B22), C(0x5F6B78), C(0xBFD3E0), C(0x2A1A0E)},
        {A::Goggles, A::BoilerSuit}, W::Rocket, C(0xF08C2E), C(0xA9B6C2), 1.05f);
    // The accent 0xE8D9B0 doubles as a switch: the Cape case in hero_skin.cpp compares against it
    // to colour this cape from the secondary colour. A different accent here would turn the cape
    // to the primary colour.
    add(IdCharacter::WOFLMAN, {dark, C(0x6C6F73), C(0x5A4530), C(0xE8D9B0), C(0x1C1C1E)},
        {A::WolfHood, A::Cape}, W::Claw, C(0x9AA0A6), C(0xE8E2D0), 1.1f);
    add(IdCharacter::TF, {tan, C(0x9E1F2C), C(0x1E1E24), C(0xE9C46A), C(0x160A0C)},
        {A::WideHat, A::Vest}, W::Cards, C(0xC8303C), C(0xF4F1E8));
    // The accent 0x8FD3FF is tested in the Beard case of hero_skin.cpp, which then paints the
    // beard red-brown. With another accent the beard would take the accent colour itself.
    add(IdCharacter::THOR, {tan, C(0x4A6E91), C(0x3C3028), C(0x8FD3FF), C(0x141C26)},
        {A::Beard, A::Apron}, W::Maul, C(0x5FA8E8), C(0x8A96A3), 1.25f);
    add(IdCharacter::VENOM, {C(0x2A2A30), C(0x1A1A20), C(0x26262E), C(0xF2F2F2), C(0x050507)},
        {A::DripSpikes}, W::Glob, C(0x6A6A7A), C(0x15151A), 1.15f);
    add(IdCharacter::BLACK_PANTHER, {dark, C(0x2E8C7E), C(0x23453F), C(0xF2C14E), C(0x0F2420)},
        {A::CatEars}, W::Fang, C(0x3CC0A8), C(0xF4ECD8));
    add(IdCharacter::DEADPOOL, {tan, C(0xB3262E), C(0x2B2B2B), C(0x8C8C8C), C(0x1A0608)},
        {A::FullMask, A::Bandana}, W::Knife, C(0xE0404A), C(0xD0D6DC));
    add(IdCharacter::GROOT, {C(0x9C6B3E), C(0x7A5230), C(0x5E3E22), C(0x6DBF4B), C(0x2A1A0C)},
        {A::LeafCrown, A::BarkBody}, W::SeedPod, C(0x7BC047), C(0x8C5A2E), 1.4f);
    add(IdCharacter::CELL, {C(0xB9D98A), C(0x5E7F2E), C(0x2F3E1A), C(0xD8E86A), C(0x1A2410)},
        {A::SporeCrest}, W::SporeSac, C(0x9CC23A), C(0xA8C86A), 1.1f);
    add(IdCharacter::SONGOKU, {tan, C(0xF08A24), C(0x2E4F9E), C(0xFFE15A), C(0x2B1606)},
        {A::Topknot, A::Robe}, W::EmberOrb, C(0xFFA53A), C(0xFF7A1A));
    add(IdCharacter::FRIEZA, {C(0xEAF4FF), C(0x9CC9EE), C(0x46709A), C(0xDDF6FF), C(0x102236)},
        {A::PlumeHelmet, A::ShoulderPlates}, W::FrostOrb, C(0x8AD8FF), C(0xBFEAFF), 1.1f);
    add(IdCharacter::BEERUS, {C(0xD9B99B), C(0x7D4FA3), C(0xD9B45A), C(0xF2E2A8), C(0x2A1636)},
        {A::PointedHat, A::SleepyEyes, A::Robe}, W::SandOrb, C(0xB58AE0), C(0xE0C070));
    add(IdCharacter::VEGATE, {tan, C(0xC41E3A), C(0xF0C43C), C(0xFFF3B0), C(0x26060C)},
        {A::SpikyHair, A::Cape}, W::SparkBolt, C(0xF24B5E), C(0xFFE44A));
    add(IdCharacter::AQUAMAN, {C(0xF3D2B8), C(0x1F9E8F), C(0xF07A5F), C(0xFFB38A), C(0x08302C)},
        {A::CoralCrown, A::ShoulderPlates}, W::Trident, C(0x2EC4B6), C(0xF2B544));
    add(IdCharacter::FLASH, {tan, C(0xF7D02C), C(0xD1432B), C(0x5BC0EB), C(0x2C1A04)},
        {A::WingedCap, A::SatchelBag}, W::VoltBolt, C(0xF7D02C), C(0x6FD6FF));
    return v;
}

}  // namespace

const std::vector<HeroLook>& AllHeroLooks() {
    // Built on the first call and never changed or destroyed before exit, so the references
    // returned by the lookups stay valid while the program runs.
    static const std::vector<HeroLook> looks = MakeLooks();
    return looks;
}

const HeroLook& HeroLookByIndex(int heroIndex) {
    const auto& looks = AllHeroLooks();
    int n = int(looks.size());
    // The remainder of a negative number is negative or zero in C++, hence the added n and second
    // remainder. With 21 looks, -1 gives -1 + 21 = 20, the last hero, and 21 gives 0 + 21, which
    // comes back to 0.
    return looks[std::size_t(((heroIndex % n) + n) % n)];
}

const HeroLook& HeroLookById(int idCharacter) {
    // This has to come before the index lookup, which wraps: id 0 would otherwise become index -1
    // and return the last hero instead of the first.
    if (idCharacter < 1 || idCharacter > kHeroCount) return AllHeroLooks().front();
    return HeroLookByIndex(idCharacter - 1);
}

}  // namespace parabola
