// Builds the hunt's HUD layer: the same widgets twice, laid out for landscape (1280x720
// reference) and portrait (720x1280), wired into UIInGameBird's two views.
#include "game/birds/ui_in_game_bird_template.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_factory.h"
#include "game/birds/ui_in_game_bird.h"
#include "game/match_ui/burst_on_enable.h"
#include "game/match_ui/hud_icons.h"
#include "game/ui/base_button.h"
#include "game/ui/ui_canvas_key.h"

namespace parabola {
namespace {

using namespace engine;

// Where the pills go in one orientation, from the top centre.
struct BirdHudLayout {
    Vec2 pausePos;  // from the top-left corner
    // The x values are offsets of a pill's middle from the screen's centre line, and the y values
    // are distances from the top edge to the pill's top.
    Vec2 clockPos, killPos, coinPos, gemPos;
};

// At a width of 1280 the half-width is 640: the gem pill, 156 wide at x 550, ends at 628 and
// leaves 12 units at the edge. A wider pill or a larger offset has to keep within that.
const BirdHudLayout kLandscape{{24, 20}, {0, 20}, {-230, 28}, {380, 28}, {550, 28}};
// The pills stack in three rows here: the clock covers y 24 to 104, the kills 124 to 184, and
// coins and gems share 200 to 244.
const BirdHudLayout kPortrait{{20, 24}, {0, 24}, {0, 124}, {-110, 200}, {110, 200}};

RectTransform* RT(Component* c) {
    return c->gameObject()->GetComponent<RectTransform>();
}

Image* IconImage(Object* parent, const std::string& name, hud_icons::IconFn fn, Color c) {
    auto* img = ui::MakeRect(parent, name)->gameObject()->AddComponent<Image>();
    img->shape = ImageShape::Icon;
    img->icon = std::move(fn);
    img->color = c;
    // Icons ignore the pointer, so a touch on the pause symbol reaches the button beneath it.
    img->raycastTarget = false;
    return img;
}

// A small bird silhouette for the kill counter.
hud_icons::IconFn BirdIcon() {
    // Every size comes from the rect passed in at drawing time, so one function fits any icon
    // size. In a 68-unit square s is 34, which gives a body radius of about 15 and wings that
    // start 17 above the centre.
    return [](UiPainter& p, const UiRect& r, Color c) {
        const Vec2 m = r.center();
        const float s = std::min(r.size().x, r.size().y) * 0.5f;
        p.FillCircle({m.x, m.y + s * 0.1f}, s * 0.45f, c);
        p.Line({m.x - s * 0.9f, m.y - s * 0.5f}, {m.x, m.y}, s * 0.22f, c);
        p.Line({m.x + s * 0.9f, m.y - s * 0.5f}, {m.x, m.y}, s * 0.22f, c);
    };
}

// A clock face for the match clock.
hud_icons::IconFn ClockIcon() {
    return [](UiPainter& p, const UiRect& r, Color c) {
        const Vec2 m = r.center();
        const float s = std::min(r.size().x, r.size().y) * 0.42f;
        p.FillCircle(m, s, c);
        // The inner disc has the pill's own base colour, so the larger disc shows only as a ring;
        // the hands then point to twelve and three.
        p.FillCircle(m, s * 0.78f, Color::Hex(0x0E1530));
        p.Line(m, {m.x, m.y - s * 0.6f}, s * 0.16f, c);
        p.Line(m, {m.x + s * 0.45f, m.y}, s * 0.16f, c);
    };
}

struct Pill {
    Text* text;
    // Stays null for a pill built without spark colours.
    Object* fx;
};

Pill BuildPill(Object* group, const std::string& name, Vec2 pos, Vec2 size, float font,
               hud_icons::IconFn icon, Color iconColor, std::vector<Color> sparks) {
    // A corner radius of half the height gives fully rounded ends: 40 for the clock's 80 and 22
    // for the coin pill's 44.
    Image* pill = ui::MakePanel(group, name, Color::Hex(0x0E1530, 215), size.y * 0.5f);
    pill->raycastTarget = false;
    RT(pill)->Place({0.5f, 0}, pos, size, {0.5f, 0});
    Image* img = IconImage(pill->gameObject(), "Icon", std::move(icon), iconColor);
    // The icon is 8 units taller than the pill, so it stands out by 4 above and below, and it
    // starts 6 units left of the pill's edge.
    RT(img)->Place({0, 0.5f}, {-6, 0}, {size.y + 8, size.y + 8}, {0, 0.5f});
    Text* t = ui::MakeLabel(pill->gameObject(), "0", font, theme::kText, TextAlign::Right);
    t->bold = true;
    t->wrap = false;
    // The left inset equals the pill's height and keeps digits off the icon. The clock has 270 -
    // 80 - 18 = 172 units for its text, a coin pill 156 - 44 - 18 = 94, and with wrapping off a
    // long number does not break onto a second line.
    RT(t)->Stretch({size.y, 0}, {18, 0});
    Object* fx = nullptr;
    if (!sparks.empty()) {
        fx = ui::MakeRect(img->gameObject(), "Fx")->gameObject();
        auto* particles = fx->AddComponent<UiParticles>();
        // Steady emission is off: sparks are meant to come as a burst when BurstOnEnable is
        // switched on, which the HUD triggers by turning this object off and on.
        particles->emitting = false;
        particles->colors = std::move(sparks);
        particles->speed = 220.0f;
        particles->lifetime = 0.7f;
        particles->size = 6.0f;
        fx->AddComponent<BurstOnEnable>();
        fx->AddComponent<UIChildCanvas>()->addOrder = 1;
    }
    return {t, fx};
}

Button* PauseButton(Object* group, Vec2 pos) {
    Button* b = ui::MakeButton(group, "Pause", "", theme::kPanelLight);
    auto* img = b->gameObject()->GetComponent<Image>();
    img->shape = ImageShape::Circle;
    img->shadowOffset = 5.0f;
    // The button is made with an empty text and shows an icon instead, so its label object is
    // hidden if there is one.
    if (Object* label = b->gameObject()->Find("Label")) label->SetActive(false);
    Image* icon = IconImage(b->gameObject(), "Icon", hud_icons::Pause(), theme::kText);
    // The inset of 20 on each side leaves a 48-unit symbol inside the 88-unit button.
    RT(icon)->Stretch({20, 20}, {20, 20});
    b->gameObject()->AddComponent<ButtonSound>();
    RT(b)->Place({0, 0}, pos, {88, 88}, {0, 0});  // 44 points on a phone held upright
    return b;
}

void BuildPause(Object* group, BirdHudView& v) {
    Object* root = ui::MakeRect(group, "Pause")->gameObject();
    root->AddComponent<Image>()->color = theme::kScrim;  // catches every touch behind it
    Image* panel = ui::MakePanel(root, "Panel", theme::kPanel, theme::kPanelRadius);
    RT(panel)->Place({0.5f, 0.5f}, {}, {520, 480});
    Text* title = ui::MakeLabel(panel->gameObject(), "Paused", theme::kTitle, theme::kGold);
    title->bold = true;
    title->wrap = false;
    title->outline = theme::kOutline;
    RT(title)->Place({0.5f, 0}, {0, 24}, {480, 70}, {0.5f, 0});
    v.toggeMusic = ui::MakeToggle(panel->gameObject(), "ToggleMusic", "Mute music");
    RT(v.toggeMusic)->Place({0.5f, 0}, {0, 122}, {400, 56}, {0.5f, 0});
    v.toggelSound = ui::MakeToggle(panel->gameObject(), "ToggleSound", "Mute sound");
    RT(v.toggelSound)->Place({0.5f, 0}, {0, 190}, {400, 56}, {0.5f, 0});
    v.btResume = ui::MakeButton(panel->gameObject(), "Resume", "Resume", theme::kAccent);
    // The buttons are placed from the panel's bottom edge and the switches from its top. Resume
    // covers 118 to 194 from the bottom, 22 above the main menu button, and its top lies 40 below
    // the sound switch in the 480-unit panel.
    RT(v.btResume)->Place({0.5f, 1}, {0, -118}, {380, 76}, {0.5f, 1});
    v.btMainMenu = ui::MakeButton(panel->gameObject(), "MainMenu", "Main menu", theme::kPanelLight);
    RT(v.btMainMenu)->Place({0.5f, 1}, {0, -28}, {380, 68}, {0.5f, 1});
    for (Button* b : {v.btResume, v.btMainMenu})
        b->gameObject()->AddComponent<ButtonSound>();
    v.objPause = root;
}

void BuildCountdown(Object* group, BirdHudView& v) {
    Image* panel = ui::MakePanel(group, "TimeStartAgain", Color::Hex(0x0E1530, 200), 90.0f);
    // The panel does not take touches, so the countdown blocks nothing under it.
    panel->raycastTarget = false;
    RT(panel)->Place({0.5f, 0.5f}, {}, {180, 180});
    // This digit is only a first value; the HUD's ResumeGame writes the real start number whenever
    // it shows the panel.
    Text* n = ui::MakeLabel(panel->gameObject(), "3", 120.0f, theme::kGold);
    n->bold = true;
    n->wrap = false;
    n->outline = theme::kOutline;
    n->outlineWidth = 4.0f;
    v.objTimeStartAgain = panel->gameObject();
    v.txtTimeStartAgain = n;
}

void BuildGroup(Object* group, const BirdHudLayout& L, BirdHudView& v, UIInGameBird* hud) {
    Pill clock =
        BuildPill(group, "Clock", L.clockPos, {270, 80}, 56.0f, ClockIcon(), theme::kGold, {});
    Pill kills = BuildPill(group, "Kills", L.killPos, {150, 60}, theme::kHeading, BirdIcon(),
                           theme::kText, {});
    Pill coin = BuildPill(group, "Coins", L.coinPos, {156, 44}, theme::kBody + 2, hud_icons::Coin(),
                          theme::kText, {theme::kGold, Color::Hex(0xFFF1B5), Color::Hex(0xF4A91E)});
    Pill gem =
        BuildPill(group, "Gems", L.gemPos, {156, 44}, theme::kBody + 2, hud_icons::Gem(),
                  theme::kText, {Color::Hex(0x7FE0FF), Color::Hex(0xFFFFFF), Color::Hex(0x2BA3D9)});
    clock.text->text = "01:00";
    v.btPause = PauseButton(group, L.pausePos);
    v.btPause->navigable = false;  // for the pointer, as in a duel: mid-hunt the keys aim and fire
    v.txtTime = clock.text;
    v.txtBirdDie = kills.text;
    v.txtCoin = coin.text;
    v.txtDiamond = gem.text;
    v.objFxCoin = coin.fx;
    v.objFxDiamond = gem.fx;
    // Coins and gems must keep a non-empty spark list: without one BuildPill returns a null fx and
    // this line would dereference it.
    hud->childOrders.push_back(coin.fx->GetComponent<UIChildCanvas>());
    hud->childOrders.push_back(gem.fx->GetComponent<UIChildCanvas>());
    BuildCountdown(group, v);
    BuildPause(group, v);
    // Both panels start hidden and are shown by the HUD: the countdown by ResumeGame, the pause
    // menu by ClickBtPause.
    v.objTimeStartAgain->SetActive(false);
    v.objPause->SetActive(false);
}

Object* BuildBirdHud(Scene& scene) {
    Canvas* canvas = ui::MakeCanvas(scene, "HudBirds", 0);
    Object* root = canvas->gameObject();
    // The HUD component sits on the canvas object itself, where its layout code looks for the
    // CanvasScaler.
    auto* hud = root->AddComponent<UIInGameBird>();
    hud->position = Position::Bottom;
    hud->layerAnimType = AnimType::None;
    for (int i = 0; i < 2; ++i) {
        Object* group = ui::MakeRect(root, i == 0 ? "Horizontal" : "Vertical")->gameObject();
        // Index 0 must stay the landscape group in both birdViews and views, because the HUD's
        // UpdateLayoutUI switches them by position and not by name.
        BuildGroup(group, i == 0 ? kLandscape : kPortrait, hud->birdViews[i], hud);
        hud->views.push_back(group);
    }
    return root;
}

}  // namespace

void RegisterBirdsTemplates(TemplateRegistry& registry) {
    // The layer is found under the name derived from its canvas key, so renaming the "HudBirds"
    // object does not affect this registration.
    registry.Register(LayerTemplateName(UICanvasKey::INGAME_UI_BIRD), BuildBirdHud);
}

}  // namespace parabola
