/*
 * Draws a random mood name for the lobby, by default with the current engine's generator; the
 * reference returned points into this record.
 */
#include "game/profile/character_data_anim.h"

#include "engine/core/engine.h"
#include "engine/core/random.h"

namespace parabola {

const std::string& CharacterDataAnim::GetRandomAnim() const {
    return GetRandomAnim(engine::Engine::Current().random);
}

const std::string& CharacterDataAnim::GetRandomAnim(engine::Random& random) const {
    switch (random.Range(2, 8)) {
        case 2:
            return idle_laugh;
        case 3:
            return idle_laugh_2;
        case 4:
            return idle_fear;
        case 5:
            return idle;
        case 6:
            return idle_angry;
        // Range leaves out its upper bound, so only 7 lands here.
        default:
            return victory;
    }
}

}  // namespace parabola
