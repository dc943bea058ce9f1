// The game's command line. The engine knows its own options; the game declares more (each
// taking a value or a flag) and reads them from `extra`.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct AppOptions {
    bool headless = false;
    int64_t frames = -1;  // stop after this many frames; -1 runs until quit
    double dt = 1.0 / 60.0;
    uint64_t seed = 1;
    std::vector<std::pair<int64_t, std::string>> screenshots;  // frame, path
    std::string inputFile;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool windowGiven = false;  // --window or --fullscreen was on the command line
    std::string sandbox;
    bool help = false;
    std::map<std::string, std::string> extra;  // game options by name without dashes

    bool Has(const std::string& name) const { return extra.count(name) > 0; }
    std::string Get(const std::string& name, const std::string& fallback = "") const {
        auto it = extra.find(name);
        return it == extra.end() ? fallback : it->second;
    }
};

struct OptionSpec {
    std::string name;  // without the leading dashes
    bool takesValue = true;
    std::string help;
};

// Parses argv; on an error returns nullopt and fills error.
std::optional<AppOptions> ParseCommandLine(int argc, const char* const* argv,
                                           const std::vector<OptionSpec>& gameOptions,
                                           std::string* error);
std::string UsageText(const std::vector<OptionSpec>& gameOptions);

}  // namespace engine
