/*
 * Finds the content root afresh on each call, environment first, and derives the catalogue folder
 * from it.
 */
#include "game/profile/content_paths.h"

#include <cstdlib>

#ifndef PARABOLA_CONTENT_DIR
#error "PARABOLA_CONTENT_DIR must be defined by the build"
#endif

namespace parabola {

std::filesystem::path ContentDirectory() {
    // Testing *dir makes an empty variable count as unset.
    if (const char* dir = std::getenv("PARABOLA_CONTENT_DIR"); dir && *dir) return dir;
    return PARABOLA_CONTENT_DIR;
}

std::filesystem::path CatalogueDirectory() {
    return ContentDirectory() / "data";
}

}  // namespace parabola
