/*
 * Builds a scene that holds just a data hub and one screen, and draws that screen as a filled
 * rectangle with two centred lines of text.
 */
#include "game/hub/bare_scene_screen.h"

#include <algorithm>
#include <array>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/hub/data_manager.h"

namespace parabola {

void BareSceneScreen::Start() {
    // Without a hub, openedLayer keeps first_layer::NONE.
    if (DataManager* hub = DataManager::instance) openedLayer = hub->fisrtLayer;
}

void BareSceneScreen::DrawScreen(engine::RenderBackend& backend) {
    const float w = float(backend.width()), h = float(backend.height());
    std::array<engine::Vec2, 4> bg = {engine::Vec2{0, 0}, engine::Vec2{w, 0}, engine::Vec2{w, h},
                                      engine::Vec2{0, h}};
    backend.FillPolygon(bg, background);

    // Text sized by the shorter side so both orientations read the same.
    float unit = std::min(w, h) / 720.0f;
    engine::TextStyle titleStyle;
    // At 1280 x 720 and at 720 x 1280 unit is 1, so the title is 110 pixels; at 1920 x 1080 it is
    // 1.5, giving 165.
    titleStyle.pixelSize = 110.0f * unit;
    titleStyle.color = engine::Color::Hex(0xFFFFFF);
    titleStyle.align = engine::TextAlign::Center;
    titleStyle.bold = true;
    backend.DrawText(title, {w / 2, h / 2 - 90.0f * unit}, titleStyle);

    // Copied from the title style, so the caption stays centred too.
    engine::TextStyle captionStyle = titleStyle;
    captionStyle.pixelSize = 36.0f * unit;
    captionStyle.bold = false;
    captionStyle.color = engine::Color::Hex(0xCFD6F0);
    backend.DrawText(caption, {w / 2, h / 2 + 40.0f * unit}, captionStyle);
}

void BuildBareScene(engine::Scene& scene, const std::string& title, const std::string& caption,
                    engine::Color background) {
    // The screen's Start reads its layer from the hub, so the hub is created first.
    CreateDataHub(scene);
    engine::Object* screen = scene.CreateObject("BareScreen");
    auto* view = screen->AddComponent<BareSceneScreen>();
    view->title = title;
    view->caption = caption;
    view->background = background;
}

}  // namespace parabola
