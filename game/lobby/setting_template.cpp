// Builds the settings popup: a dim backdrop that closes it, a panel with the music and sound
// switches (each with its "off" mark) and a back button, twice (landscape and portrait).
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_factory.h"
#include "game/lobby/lobby_icons.h"
#include "game/lobby/lobby_template_parts.h"
#include "game/lobby/lobby_templates.h"
#include "game/lobby/setting_controller.h"
#include "game/match_ui/hud_icons.h"

namespace parabola {
namespace {

using namespace engine;
using namespace lobby_parts;

// One switch: a wide button with its label, a tick on the left that the "off" mark covers.
Button* BuildSwitch(Object* panel, const std::string& name, float y, float width, Text*& label,
                    Object*& offMark) {
    // The button's own label is created empty and hidden, because the visible text is a separate
    // label further down that is inset to leave room for the tick.
    Button* button = ui::MakeButton(panel, name, "", theme::kPanelLight);
    RT(button)->Place({0.5f, 0}, {0, y}, {width, 96}, {0.5f, 0});
    HideLabel(button);
    Image* on = IconImage(button->gameObject(), "On", lobby_icons::Tick(), theme::kText);
    RT(on)->Place({0, 0.5f}, {24, 0}, {60, 60}, {0, 0.5f});
    // Same anchor, offset and size as the tick, so showing or hiding this one object is enough to
    // flip the switch's look. It takes no raycasts, so a press on the mark is left to the button.
    Image* off = ui::MakePanel(button->gameObject(), "Off", theme::kDanger, 30.0f);
    off->raycastTarget = false;
    RT(off)->Place({0, 0.5f}, {24, 0}, {60, 60}, {0, 0.5f});
    Image* cross = IconImage(off->gameObject(), "Cross", hud_icons::Cross(), theme::kText);
    RT(cross)->Stretch({12, 12}, {12, 12});
    offMark = off->gameObject();
    label = ui::MakeLabel(button->gameObject(), "", theme::kHeading, theme::kText);
    label->bold = true;
    label->outline = theme::kOutline;
    // The tick spans 24 to 84 from the left edge, so an inset of 100 keeps the text 16 clear of
    // it.
    RT(label)->Stretch({100, 0}, {20, 0});
    return button;
}

void BuildView(Object* view, bool portrait, SettingView& v) {
    v.btnBackBG = view->AddComponent<Button>();
    auto* scrim = view->AddComponent<Image>();
    scrim->color = theme::kScrim;
    const Vec2 size = portrait ? Vec2{600, 560} : Vec2{640, 520};
    Image* panel = ui::MakePanel(view, "Panel", theme::kPanel, theme::kPanelRadius);
    RT(panel)->Place({0.5f, 0.5f}, {}, size);
    Object* p = panel->gameObject();
    Text* title = ui::MakeLabel(p, "Settings", theme::kTitle, theme::kGold);
    title->bold = true;
    title->outline = theme::kOutline;
    RT(title)->Place({0.5f, 0}, {0, 56}, {size.x - 160, 60});
    // Leaves 50 on each side of the centred switches: 540 wide in landscape, 500 in portrait.
    const float width = size.x - 100;
    v.btnMusic = BuildSwitch(p, "Music", 120, width, v.txtMusic, v.objDisableMusic);
    v.btnSound = BuildSwitch(p, "Sound", 240, width, v.txtSound, v.objDisableSound);
    v.btnMusic->landsFocus = true;
    v.btnBack = ui::MakeButton(p, "Back", "Back", theme::kAccent);
    BigLabel(v.btnBack, theme::kHeading);
    RT(v.btnBack)->Place({0.5f, 1}, {0, -60}, {260, 88});
    Button* close = RoundIconButton(p, "Close", theme::kDanger, hud_icons::Cross(), 88);
    // Pinned by its own top right corner and pushed 16 out and up, so it overhangs the panel's
    // corner.
    RT(close)->Place({1, 0}, {16, -16}, {88, 88}, {1, 0});
    // This button has no field in SettingView, so it is wired here. The lambda holds v by
    // reference, so the view must outlive the button and stay at its address; the controller is
    // read at press time because it is still null while building.
    close->AddListener([&v] {
        if (v.controller) v.controller->OnClickClose();
    });
}

Object* BuildSetting(Scene& scene) {
    Canvas* canvas = ui::MakeCanvas(scene, "Setting", 0);
    Object* root = canvas->gameObject();
    auto* layer = root->AddComponent<SettingController>();
    layer->position = Position::Middle;
    layer->isAllowBack = true;
    // Index 0 is landscape and 1 portrait in both listSettingView and views, so the two must be
    // filled in the same order.
    for (int i = 0; i < 2; ++i) {
        Object* view = ui::MakeRect(root, i == 0 ? "Landscape" : "Portrait")->gameObject();
        BuildView(view, i == 1, layer->listSettingView[i]);
        layer->views.push_back(view);
    }
    return root;
}

}  // namespace

void RegisterSettingLayer(TemplateRegistry& registry) {
    registry.Register(LayerTemplateName(UICanvasKey::SETTING_UI), BuildSetting);
}

}  // namespace parabola
