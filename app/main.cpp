// Parabola's entry point: parse the command line, open the window (or run headless), start the
// first scene.
#include <cstdio>

#include "engine/app/app.h"

int main(int argc, char** argv) {
    std::string error;
    std::vector<engine::OptionSpec> gameOptions;
    auto options = engine::ParseCommandLine(argc, argv, gameOptions, &error);
    if (!options) {
        std::fprintf(stderr, "parabola: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(engine::UsageText(gameOptions).c_str(), stdout);
        return 0;
    }
    engine::App app(*options);
    if (options->sandbox == "list") {
        std::fputs(app.sandboxes().List().c_str(), stdout);
        return 0;
    }
    std::string first =
        engine::SandboxRegistry::SceneName(options->sandbox.empty() ? "hello" : options->sandbox);
    if (!options->sandbox.empty() && !app.sandboxes().Has(options->sandbox)) {
        std::fprintf(stderr, "parabola: no sandbox '%s'; these exist:\n%s",
                     options->sandbox.c_str(), app.sandboxes().List().c_str());
        return 2;
    }
    if (!app.Init()) return 1;
    return app.Run(first);
}
