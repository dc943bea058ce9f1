/*
 * Picks a regular and a bold font file by testing a fixed list of paths, unless an environment
 * variable names a usable file. The lists are tried from the top and the first regular file found
 * wins, so their order is the order of preference. Only the file's presence is tested; whether it
 * can be opened as a font is left to the caller.
 */
#include "engine/render/font_locator.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

// The error_code overload reports a missing or unreadable path as false instead of throwing.
bool IsFontFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// Taking the array by reference lets N be deduced, so a list can grow without a separate count.
// The result is empty when no path matches.
template <size_t N>
std::string FirstExisting(const char* const (&paths)[N]) {
    for (const char* p : paths)
        if (IsFontFile(p)) return p;
    return {};
}

}  // namespace

FontFiles LocateFonts() {
    static const char* const kRegular[] = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/TTF/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans.ttf",
        "/usr/local/share/fonts/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
        "/usr/share/fonts/liberation-sans/LiberationSans-Regular.ttf",
        "/usr/share/fonts/truetype/freefont/FreeSans.ttf",
        "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
        "/usr/share/fonts/noto/NotoSans-Regular.ttf",
        "/Library/Fonts/Arial.ttf",
        "/System/Library/Fonts/Supplemental/Arial.ttf",
        "C:/Windows/Fonts/arial.ttf",
    };
    // Kept in the same order as kRegular, so a machine with both weights of its preferred family
    // gets a matching pair.
    static const char* const kBold[] = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans-Bold.ttf",
        "/usr/local/share/fonts/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
        "/usr/share/fonts/liberation-sans/LiberationSans-Bold.ttf",
        "/usr/share/fonts/truetype/freefont/FreeSansBold.ttf",
        "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
        "/usr/share/fonts/noto/NotoSans-Bold.ttf",
        "/Library/Fonts/Arial Bold.ttf",
        "/System/Library/Fonts/Supplemental/Arial Bold.ttf",
        "C:/Windows/Fonts/arialbd.ttf",
    };

    // An explicit choice is one face for both weights; bold is synthesised from it.
    if (const char* env = std::getenv("PARABOLA_FONT"); env && IsFontFile(env)) return {env, {}};
    // The two searches are independent: if the preferred family lacks its bold file, bold may come
    // from another family further down.
    FontFiles files{FirstExisting(kRegular), FirstExisting(kBold)};
    // A bold face without a regular one is dropped, so callers need to test only regular to learn
    // that no font was found.
    if (files.regular.empty()) files.bold.clear();
    return files;
}

}  // namespace engine
