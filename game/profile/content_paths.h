// Where the authored content lives. The build bakes in the source tree's content/ folder; the
// environment variable PARABOLA_CONTENT_DIR overrides it (tests, installed copies).
#pragma once

#include <filesystem>

namespace parabola {

// The content root: $PARABOLA_CONTENT_DIR when set and non-empty, else the built-in folder.
std::filesystem::path ContentDirectory();

// The catalogue data files: <content root>/data.
std::filesystem::path CatalogueDirectory();

}  // namespace parabola
