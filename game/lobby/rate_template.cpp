// Builds the rating prompt: a panel with the question, five stars over one touch area that
// follows the finger, "Not now" and "Rate", twice (landscape and portrait).
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_factory.h"
#include "game/lobby/lobby_icons.h"
#include "game/lobby/lobby_template_parts.h"
#include "game/lobby/lobby_templates.h"
#include "game/lobby/rate_controller.h"

namespace parabola {
namespace {

using namespace engine;
using namespace lobby_parts;

constexpr Color kStarOn = theme::kGold;
constexpr Color kStarOff = Color::Hex(0x55618C);

// Creates the objects and stores their pointers in v. The two buttons get no action here;
// RateController::StartLayer wires them from these pointers.
void BuildView(Object* view, bool portrait, RateView& v) {
    auto* scrim = view->AddComponent<Image>();
    scrim->color = theme::kScrim;  // takes every touch behind the prompt
    const Vec2 size = portrait ? Vec2{640, 620} : Vec2{760, 520};
    Image* panel = ui::MakePanel(view, "Panel", theme::kPanel, theme::kPanelRadius);
    RT(panel)->Place({0.5f, 0.5f}, {}, size);
    Object* p = panel->gameObject();
    Text* title = ui::MakeLabel(p, "Enjoying the game?", theme::kTitle, theme::kGold);
    title->bold = true;
    title->outline = theme::kOutline;
    RT(title)->Place({0.5f, 0}, {0, 56}, {size.x - 80, 60});
    Text* note = ui::MakeLabel(p, "Slide over the stars to rate it", theme::kBody, theme::kTextDim);
    RT(note)->Place({0.5f, 0}, {0, 110}, {size.x - 80, 40});
    v.sprStarOn = kStarOn;
    v.sprStarOff = kStarOff;
    // The touch area is wider than the stars, so a finger may start beside them.
    const float starSide = portrait ? 96.0f : 104.0f;
    // Landscape: 5 * 104 + 4 * 12 = 568, so the touch area is 628 wide in a 760 panel. Portrait: 5
    // * 96 + 48 = 528, so 588 in a 640 panel. A larger star or gap must still fit the narrower
    // one.
    const float gap = 12.0f;
    const float rowW = 5 * starSide + 4 * gap;
    Image* area = ui::MakePanel(p, "Stars", Color::Hex(0x000000, 0), 0.0f);
    area->shadow = {0, 0, 0, 0};
    RT(area)->Place({0.5f, 0}, {0, portrait ? 170.0f : 160.0f}, {rowW + 60, starSide + 60},
                    {0.5f, 0});
    v.starPanelEvent = area->gameObject()->AddComponent<StarPanelEvent>();
    for (int i = 0; i < 5; ++i) {
        Object* cell = ui::MakeRect(area->gameObject(), "Star" + std::to_string(i))->gameObject();
        // The 30 is half of the 60 added to the row width, which centres the row. In landscape the
        // stars start at 30, 146, 262, 378 and 494; the last ends at 598, 30 short of the area's
        // 628.
        RT(cell)->Place({0, 0.5f}, {30 + float(i) * (starSide + gap), 0}, {starSide, starSide},
                        {0, 0.5f});
        // The picture fills its cell, so the rectangle tested for the finger is the star as drawn.
        // Picture and element go in at the same index, which StartLayer relies on to pair them.
        Image* star = IconImage(cell, "Picture", lobby_icons::Star(), kStarOff);
        RT(star)->Stretch();
        v.listStar[size_t(i)] = star;
        v.listStarElement[size_t(i)] = cell->AddComponent<StarElement>();
    }
    v.btnNo = ui::MakeButton(p, "No", "Not now", theme::kPanelLight);
    BigLabel(v.btnNo, theme::kHeading);
    v.btnYes = ui::MakeButton(p, "Yes", "Rate", theme::kAccent);
    BigLabel(v.btnYes, theme::kHeading);
    // The buttons sit 300 apart and are 260 wide, which leaves 40 between them.
    RT(v.btnNo)->Place({0.5f, 1}, {-150, -64}, {260, 88});
    RT(v.btnYes)->Place({0.5f, 1}, {150, -64}, {260, 88});
}

Object* BuildRate(Scene& scene) {
    Canvas* canvas = ui::MakeCanvas(scene, "Rate", 0);
    Object* root = canvas->gameObject();
    auto* layer = root->AddComponent<RateController>();
    layer->position = Position::Middle;
    layer->isAllowBack = true;
    // Index 0 is landscape and 1 portrait, in the view data and in the layer's list of views
    // alike; keep both in this order.
    for (int i = 0; i < 2; ++i) {
        Object* view = ui::MakeRect(root, i == 0 ? "Landscape" : "Portrait")->gameObject();
        BuildView(view, i == 1, layer->listRateView[i]);
        layer->views.push_back(view);
    }
    return root;
}

}  // namespace

void RegisterRateLayer(TemplateRegistry& registry) {
    registry.Register(LayerTemplateName(UICanvasKey::RATE_PANEL), BuildRate);
}

}  // namespace parabola
