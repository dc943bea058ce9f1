/*
 * Builds the shared duel content on first use and returns that same object afterwards.
 */
#include "game/duel/duel_content.h"

namespace parabola {

DuelContent& DuelContent::Get() {
    static DuelContent content;
    return content;
}

}  // namespace parabola
