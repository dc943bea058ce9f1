/*
 * Looks up a hero's clip names in a fixed table by id. An id outside the table gives no voice but
 * still gets a shot sound. The returned views point at string literals, so callers may keep them
 * for the whole run.
 */
#include "game/duel/hero_sounds.h"

#include <array>

namespace parabola {
namespace {

// One row per hero, in id order, so inserting a row shifts the clips of the heroes after it.
// Leaving rows out still compiles and fills the end of the table with empty views.
struct HeroSounds {
    std::string_view intro, shot, beingHit;
};

// Serves both the table rows that share this sound and the fallback in HeroShotSound.
constexpr std::string_view kArcherFire = "PlayerArcherFire";

// By hero id - 1.
constexpr std::array<HeroSounds, 21> kSounds = {{
    {"Voice00Archer", "PlayerArcherFire", "VoiceBeingHit00Archer"},
    {"Voice01Captain", "PlayerCapFire", "VoiceBeingHit01Captain"},
    {"Voice02BatMan", "PlayerBatFire", "VoiceBeingHit02BatMan"},
    {"Voice03Pantheon", "PlayerPanFire", "VoiceBeingHit03Pantheon"},
    {"Voice04HarlyQueen", "PlayerHarlyQueenFire", "VoiceBeingHit04HarlyQueen"},
    {"Voice05Joker", "PlayerJorkerFire", "VoiceBeingHit05Joker"},
    {"Voice06IronMan", "PlayerIronFire", "VoiceBeingHit06IronMan"},
    {"Voice07Wolf", "PlayerWolfFire", "VoiceBeingHit07Wolf"},
    {"Voice08TF", "PlayerTFFire", ""},
    {"Voice09Thor", "PlayerThorFire", "VoiceBeingHit09Thor"},
    {"Voice10Venom", "PlayerVenomFire", "VoiceBeingHit10Venom"},
    {"Voice11BlackPanther", kArcherFire, "VoiceBeingHit09Thor"},
    {"Voice12Deadpool", kArcherFire, "VoiceBeingHit10Venom"},
    {"Voice16Frieza", kArcherFire, ""},
    {"Voice14Cell", kArcherFire, "VoiceBeingHit10Venom"},
    {"Voice15Songoku", kArcherFire, "VoiceBeingHit10Venom"},
    {"Voice16Frieza", kArcherFire, "VoiceBeingHit10Venom"},
    {"", kArcherFire, ""},
    {"", kArcherFire, ""},
    {"", kArcherFire, ""},
    {"", kArcherFire, ""},
}};

const HeroSounds* Find(int idCharacter) {
    // Ids start at 1, so id 3 reads index 2; 0 and 22 both give null.
    if (idCharacter < 1 || idCharacter > int(kSounds.size())) return nullptr;
    return &kSounds[size_t(idCharacter - 1)];
}

}  // namespace

std::string_view HeroIntroVoice(int idCharacter) {
    const HeroSounds* s = Find(idCharacter);
    return s ? s->intro : std::string_view{};
}

// The fallback covers unknown ids only; an empty shot entry in the table would be returned as
// silence.
std::string_view HeroShotSound(int idCharacter) {
    const HeroSounds* s = Find(idCharacter);
    return s ? s->shot : kArcherFire;
}

std::string_view HeroBeingHitVoice(int idCharacter) {
    const HeroSounds* s = Find(idCharacter);
    return s ? s->beingHit : std::string_view{};
}

}  // namespace parabola
