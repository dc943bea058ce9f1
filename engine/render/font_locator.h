// Finds the TrueType fonts text is drawn with, without fontconfig: PARABOLA_FONT first, then the
// DejaVu fonts Debian installs, then other common places.
#pragma once

#include <string>

namespace engine {

struct FontFiles {
    std::string regular;  // empty when no font was found
    std::string bold;     // empty when only a regular face exists (bold is then synthesised)
};

FontFiles LocateFonts();

}  // namespace engine
