/*
 * Holds the one shared pointer to the current bus, null at start-up.
 */
#include "game/foundation/event_manager_ingame.h"

namespace parabola {

EventManagerIngame* EventManagerIngame::instance = nullptr;

}  // namespace parabola
