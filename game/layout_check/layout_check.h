// The layout check (a developer tool): opens every registered layer template, and the duel
// HUD in a duel, on each window shape the game must serve, audits what each layer laid out (a
// layer with a spot for achievement bubbles shows one there, which must cover none of its
// buttons) and saves a contact sheet per window size. Builds on the game's scenes and the layer
// manager; the game's scenes and templates must be registered in the engine.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace parabola {

struct LayoutCheckSize {
    int width = 1280, height = 720;
    float pixelsPerPoint = 1.0f;  // a phone's screen packs more pixels into a point
};

// The window shapes checked: desktop landscape, a portrait phone, ultra-wide, 4:3 and a tall
// phone.
std::vector<LayoutCheckSize> LayoutCheckSizes();

struct LayoutCheckResult {
    std::vector<std::string> faults;  // "WxH LAYER widget: problem", one per fault
    std::vector<std::filesystem::path> sheets;
    int layersChecked = 0;
};

// Runs the check, writing "layout-WxH.png" contact sheets to `folder` (created if missing).
LayoutCheckResult RunLayoutCheck(engine::Engine& engine, const std::filesystem::path& folder,
                                 const std::vector<LayoutCheckSize>& sizes);

}  // namespace parabola
