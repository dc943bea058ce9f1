/*
 * Lays out two galleries on centred grids: the heroes, animated on floor strips with their names,
 * and the arenas as thumbnails. Hero names come from a JSON catalogue laid over built-in code
 * names, so the gallery works without the file. Both builders derive row and column positions from
 * the item count, while camera sizes are fixed and have to be adjusted by hand if a grid grows.
 */
#include "content/sandboxes.h"

#include <string>
#include <vector>

#include "content/arenas/arena_catalogue.h"
#include "content/arenas/arena_visuals.h"
#include "content/heroes/hero_figures.h"
#include "content/heroes/hero_look.h"
#include "content/heroes/hero_portrait.h"
#include "engine/app/sandbox.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/profile/catalogue_json.h"
#include "game/profile/content_paths.h"

namespace parabola {
namespace {

using engine::Color;
using engine::Vec2;

// Display names from the hero catalogue; a missing file leaves the code names.
std::vector<std::string> HeroDisplayNames() {
    // Starts with a code name for every id, so each return below hands back a full list that can
    // be indexed by id - 1.
    std::vector<std::string> names;
    for (int id = 1; id <= kHeroCount; ++id)
        names.emplace_back(HeroCodeName(id));
    catalogue::Json json;
    std::string error;
    if (!catalogue::ReadJsonFile(CatalogueDirectory() / "heroes.json", json, error) ||
        !json.is_array())
        return names;
    for (const auto& entry : json) {
        // A malformed entry is skipped and the rest still count. The types are checked before get,
        // which throws on a mismatch.
        if (!entry.is_object() || !entry.contains("id") || !entry.contains("nameItem")) continue;
        if (!entry["id"].is_number_integer() || !entry["nameItem"].is_string()) continue;
        int id = entry["id"].get<int>();
        // Keeps the index inside the list; if an id occurs twice, the later entry wins.
        if (id >= 1 && id <= kHeroCount)
            names[size_t(id - 1)] = entry["nameItem"].get<std::string>();
    }
    return names;
}

constexpr int kColumns = 7;
constexpr float kCellW = 2.7f;
constexpr float kCellH = 3.55f;

void BuildHeroes(engine::Scene& scene) {
    engine::Object* cam = scene.CreateObject("Main Camera");
    auto* camera = cam->AddComponent<engine::CameraComponent>();
    // Half the view's height. Three rows of 3.55 are 10.65 high, or 5.325 each way, so a fourth
    // row would not fit.
    camera->camera.size = 5.5f;
    cam->transform.localPosition = {0.0f, 0.12f};
    camera->background = Color::Hex(0xE9E4DA);

    const auto names = HeroDisplayNames();
    // Rounds up, so a part-filled last row counts: 21 heroes in 7 columns give 27 / 7 = 3 rows.
    const int rows = (kHeroCount + kColumns - 1) / kColumns;
    const float top = 0.5f * rows * kCellH;
    engine::Object* backdrop = scene.CreateObject("Backdrop");
    auto* shapes = backdrop->AddComponent<engine::ShapeRenderer>();
    shapes->sortingLayer = -10;
    for (int r = 0; r < rows; ++r) {
        // The same formula places the heroes below, so change both together or the feet leave the
        // floor. With three rows, top is 5.325 and the first floor lies at 2.395.
        float floorY = top - (r + 1) * kCellH + 0.62f;
        shapes->AddRect({-12.0f, floorY - 0.1f}, {12.0f, floorY}, Color::Hex(0xCFC6B6));
    }
    for (int i = 0; i < kHeroCount; ++i) {
        int row = i / kColumns, col = i % kColumns;
        // Centres the columns on x = 0: column 0 lies at -8.1, column 3 at 0 and column 6 at 8.1.
        float x = (col - 0.5f * (kColumns - 1)) * kCellW;
        float floorY = top - (row + 1) * kCellH + 0.62f;
        engine::Object* hero = scene.CreateObject("Hero " + names[size_t(i)]);
        hero->transform.localPosition = {x, floorY};
        auto* figure = hero->AddComponent<HeroFigureRenderer>();
        figure->animation.SetData(HeroSkeletonData(i + 1));
        figure->Play("idle");
        // Offset the breathing so the line-up does not move in lockstep.
        figure->animation.Update(0.17f * float(i));
        engine::Object* label = scene.CreateObject("Name " + names[size_t(i)]);
        label->AddComponent<engine::ShapeRenderer>()->AddText(names[size_t(i)], {x, floorY - 0.16f},
                                                              0.36f, Color::Hex(0x2A2622),
                                                              engine::TextAlign::Center);
    }
}

void BuildArenas(engine::Scene& scene) {
    engine::Object* cam = scene.CreateObject("Main Camera");
    auto* camera = cam->AddComponent<engine::CameraComponent>();
    camera->camera.size = 5.6f;
    camera->background = Color::Hex(0x1E2228);
    const auto& arenas = AllArenas();
    const int columns = 3;
    const float cellW = 6.3f, cellH = 3.6f;
    const int rows = (int(arenas.size()) + columns - 1) / columns;
    for (size_t i = 0; i < arenas.size(); ++i) {
        int row = int(i) / columns, col = int(i) % columns;
        // Row 0 is the top one, as y falls with the row. The columns lie at -6.3, 0 and 6.3, and
        // 0.25 lifts the whole grid.
        Vec2 centre{(col - 0.5f * (columns - 1)) * cellW,
                    (0.5f * (rows - 1) - row) * cellH + 0.25f};
        // Smaller than the cell, 6.0 by 2.8, which leaves gaps of 0.3 across and 0.8 down between
        // thumbnails.
        BuildArenaThumbnail(scene, *arenas[i], centre, {cellW - 0.3f, cellH - 0.8f});
    }
}

}  // namespace

void RegisterContentSandboxes(engine::SandboxRegistry& registry) {
    registry.Register("heroes", "all 21 heroes idling side by side with their names", BuildHeroes);
    registry.Register("arenas", "every arena as a named thumbnail", BuildArenas);
}

}  // namespace parabola
