/*
 * Builds the error line for a failed lookup: map name first, then the id.
 */
#include "game/foundation/id_map.h"

#include <string>

#include "engine/core/log.h"

namespace parabola::id_map_detail {

void LogMissingKey(std::string_view mapName, int id) {
    engine::Log::Error(std::string(mapName) + " has no key " + std::to_string(id));
}

}  // namespace parabola::id_map_detail
