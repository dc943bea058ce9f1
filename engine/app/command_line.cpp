/*
 * Turns the argument list into AppOptions in one left-to-right pass, and prints the matching usage
 * text. Built-in options are compared first, then the game's own specs, whose results land in the
 * extra map as strings. The first bad argument ends the pass with a message and no options, so
 * values half written by then are never seen.
 */
#include "engine/app/command_line.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace engine {
namespace {
// The whole string must be the number: "12x" stops at the x and fails, as do an empty string, a
// leading space or plus sign, and a value too large for T. On failure out may already have
// changed.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
// stod throws on text that is no number or is out of range, hence the catch. It also accepts "nan"
// and "inf"; the finite test matters because NaN would pass the --dt range check, where both
// comparisons are false.
bool ParseDouble(const std::string& s, double& out) {
    try {
        size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}
}  // namespace

std::optional<AppOptions> ParseCommandLine(int argc, const char* const* argv,
                                           const std::vector<OptionSpec>& gameOptions,
                                           std::string* error) {
    AppOptions o;
    auto fail = [&](const std::string& why) -> std::optional<AppOptions> {
        if (error) *error = why;
        return std::nullopt;
    };
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Advances the loop's own i, so the value is not parsed again as an option. The next
        // argument is taken whatever it looks like: "--frames -5" reaches the range check and is
        // refused there.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--fullscreen") {
            o.fullscreen = o.windowGiven = true;
        } else if (arg == "--frames") {
            if (!value(v) || !ParseNumber(v, o.frames) || o.frames < 0)
                return fail("--frames takes a whole number of frames");
        } else if (arg == "--dt") {
            if (!value(v) || !ParseDouble(v, o.dt) || o.dt <= 0 || o.dt > 1)
                return fail("--dt takes seconds in (0, 1]");
        } else if (arg == "--seed") {
            if (!value(v) || !ParseNumber(v, o.seed)) return fail("--seed takes a whole number");
        } else if (arg == "--screenshot") {
            size_t colon;
            int64_t frame = 0;
            // The order of these tests matters: colon is set before substr uses it. Only the first
            // colon splits, so "120:a:b.png" means frame 120 and path "a:b.png".
            if (!value(v) || (colon = v.find(':')) == std::string::npos ||
                !ParseNumber(v.substr(0, colon), frame) || frame < 0 || colon + 1 >= v.size())
                return fail("--screenshot takes FRAME:PATH");
            o.screenshots.push_back({frame, v.substr(colon + 1)});
        } else if (arg == "--input") {
            if (!value(o.inputFile)) return fail("--input takes a file");
        } else if (arg == "--window") {
            size_t x;
            if (!value(v) || (x = v.find('x')) == std::string::npos ||
                !ParseNumber(v.substr(0, x), o.width) || !ParseNumber(v.substr(x + 1), o.height) ||
                o.width < 64 || o.height < 64 || o.width > 8192 || o.height > 8192)
                return fail("--window takes WIDTHxHEIGHT, each 64 to 8192");
            o.windowGiven = true;
        } else if (arg == "--sandbox") {
            if (!value(o.sandbox)) return fail("--sandbox takes a name (or 'list')");
        } else if (arg.rfind("--", 0) == 0) {
            std::string name = arg.substr(2);
            const OptionSpec* option = nullptr;
            // With duplicate names the last spec wins.
            for (auto& s : gameOptions)
                if (s.name == name) option = &s;
            if (!option) return fail("unknown option " + arg + " (see --help)");
            if (option->takesValue) {
                if (!value(v)) return fail(arg + " takes a value");
                o.extra[name] = v;
            } else {
                o.extra[name] = "1";
            }
        } else {
            return fail("unexpected argument '" + arg + "'");
        }
    }
    return o;
}

std::string UsageText(const std::vector<OptionSpec>& gameOptions) {
    std::ostringstream s;
    s << "usage: parabola [options]\n"
         "  --headless              no window; fixed frame time\n"
         "  --frames N              stop after N frames\n"
         "  --dt S                  fixed frame time in seconds (default 1/60)\n"
         "  --seed N                seed of the random source\n"
         "  --screenshot FRAME:PATH save a PNG of that frame (repeatable)\n"
         "  --input FILE            scripted pointer input\n"
         "  --window WxH            window size; taller than wide is portrait\n"
         "  --fullscreen            full-screen window\n"
         "  --sandbox NAME          a demonstration scene ('list' lists them)\n";
    for (auto& o : gameOptions) {
        // Pads names to 24 characters to line up with the rows above: "--level V" has 9, so 15
        // spaces follow. Longer names get one space.
        std::string left = "--" + o.name + (o.takesValue ? " V" : "");
        s << "  " << left << std::string(left.size() < 24 ? 24 - left.size() : 1, ' ') << o.help
          << "\n";
    }
    return s.str();
}

}  // namespace engine
