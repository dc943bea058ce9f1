// How each hero looks, as data: a palette, the silhouette pieces worn on the figure and the
// shape of the weapon in hand. The skin builder (hero_skin.h) turns a look into vector parts;
// the HUD and lobby read the health-bar colour and draw portraits from the same look.
#pragma once
#include <vector>

#include "engine/math/color.h"
#include "game/foundation/hero_ids.h"

namespace parabola {

struct HeroPalette {
    engine::Color skin;       // face and hands
    engine::Color primary;    // shirt, sleeves, main garment
    engine::Color secondary;  // trousers, boots
    engine::Color accent;     // trims, hat bands, glow
    engine::Color ink;        // outline of every part
    constexpr bool operator==(const HeroPalette&) const = default;
};

// Silhouette pieces; each one is drawn by the skin builder in the hero's colours.
enum class Accessory {
    HeadWrap,      // desert scarf with a trailing tail
    Quiver,        // arrows on the back
    KettleHelmet,  // round brimmed guard helmet
    Hood,          // pointed hood over the head
    EyeMask,       // band across the eyes
    Cape,          // cloth hanging from the shoulders
    CrestHelmet,   // helmet with a tall crest
    JesterHat,     // two floppy points with bells
    TopHat,
    Grin,  // wide painted smile
    Goggles,
    BoilerSuit,  // overalls bib with straps
    WolfHood,    // hood with pointed ears
    WideHat,     // flat wide-brimmed hat
    Vest,
    Beard,
    Apron,       // leather smith apron
    DripSpikes,  // tar spikes on a black head
    CatEars,
    FullMask,  // face mask with white eye patches
    Bandana,
    LeafCrown,   // leaves sprouting from the head
    BarkBody,    // thick bark torso
    SporeCrest,  // spiky crest of spore pods
    Topknot,
    Robe,         // long robe to the knees
    PlumeHelmet,  // knight helm with a plume
    ShoulderPlates,
    PointedHat,  // tall sage hat
    SleepyEyes,
    SpikyHair,
    CoralCrown,
    WingedCap,  // courier cap with small wings
    SatchelBag,
};

// The weapon shape shown in the hand and flown as the projectile.
enum class WeaponShape {
    Bow,  // held bow; flies as an arrow
    RoundShield,
    Star,  // four-point throwing star
    Spear,
    Bomb,    // round bomb with a fuse
    Charge,  // bundled charge with a blinking cap
    Rocket,
    Claw,  // three curved blades
    Cards,
    Maul,
    Glob,
    Fang,  // curved fang dart
    Knife,
    SeedPod,
    SporeSac,
    EmberOrb,
    FrostOrb,
    SandOrb,
    SparkBolt,
    Trident,
    VoltBolt,
};

struct HeroLook {
    IdCharacter id = IdCharacter::ARCHER;
    HeroPalette palette;
    std::vector<Accessory> accessories;
    WeaponShape weapon = WeaponShape::Bow;
    engine::Color healthBar;   // the HUD bar of this hero
    engine::Color projectile;  // main colour of the flying weapon
    float bulk = 1.0f;         // stroke width factor (sturdy heroes draw thicker)
};

// The look of a hero by catalogue index (0..20); indices outside wrap into the table.
const HeroLook& HeroLookByIndex(int heroIndex);
// By hero id (1..21); ids outside fall back to the first hero.
const HeroLook& HeroLookById(int idCharacter);
// All 21 looks in index order.
const std::vector<HeroLook>& AllHeroLooks();

}  // namespace parabola
