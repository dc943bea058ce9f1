// The chest layer's template ("layer/OPEN_CHEST"): the chest, the strip of rewards under a
// pointer, and the result panel with the reward and its two buttons.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progression/open_chest_controller.h"
#include "game/progression/progression_templates.h"
#include "game/progression/progression_widgets.h"
#include "game/ui/base_button.h"
#include "game/ui/ui_canvas_controller.h"

namespace parabola {
namespace {

using namespace engine;
using widgets::RT;

// Sizes for one orientation, in canvas units. Both tops are measured down from the top edge;
// chestSize is the side of a square.
struct ChestLayout {
    Vec2 reference;
    float chestTop, chestSize, stripTop, stripWidth;
    bool portrait;
};

// In landscape the chest spans 110 to 310 and the strip 390 to 580 of 720. In portrait they span
// 230 to 530 and 640 to 830 of 1280.
const ChestLayout kLandscape{{1280, 720}, 110, 200, 390, 1100, false};
const ChestLayout kPortrait{{720, 1280}, 230, 300, 640, 680, true};
// The distance from one cell's centre to the next. The strip's width, its starting offset, the
// pointer frame and the view's cellWidth all derive from it, so change it here.
constexpr float kCell = 140;

// Builds one strip cell and leaves its icon and quantity blank for the caller to fill. The x is
// the cell's centre from the strip's left edge: index 0 gives 70, index 5 gives 770. The panel is
// 12 narrower than the step, which leaves the gap between neighbours.
OpenChestElement Cell(Object* parent, int index) {
    OpenChestElement cell;
    Image* panel = ui::MakePanel(parent, "Cell" + std::to_string(index), theme::kPanelLight, 14);
    panel->raycastTarget = false;
    RT(panel)->Place({0, 0.5f}, {float(index) * kCell + kCell * 0.5f, 0}, {kCell - 12, 150});
    cell.root = panel->gameObject();
    cell.imgIcon = widgets::MakeImage(cell.root, "Icon");
    RT(cell.imgIcon)->Place({0.5f, 0.5f}, {0, -16}, {80, 80});
    cell.txtQuantity = ui::MakeLabel(cell.root, "", theme::kBody, theme::kText);
    cell.txtQuantity->bold = true;
    cell.txtQuantity->outline = theme::kOutline;
    RT(cell.txtQuantity)->Place({0.5f, 1}, {0, -22}, {kCell - 16, 30});
    return cell;
}

// Builds the object tree of one orientation and stores in v the pointers the controller works
// through. Both orientations have the same parts, so a part added to OpenChestView has to be set
// here once and then exists in both.
void BuildView(Object* root, OpenChestController& layer, OpenChestView& v, const std::string& name,
               const ChestLayout& L) {
    Object* o = ui::MakeRect(root, name)->gameObject();
    layer.views.push_back(o);
    Text* title = ui::MakeLabel(o, "Treasure Chest", theme::kTitle, theme::kGold);
    title->bold = true;
    title->outline = theme::kOutline;
    title->outlineWidth = 2.5f;
    RT(title)->Place({0.5f, 0}, {0, L.portrait ? 40.0f : 18.0f}, {560, 60}, {0.5f, 0});
    // The 560-wide title leaves 80 on either side of a 720-wide portrait screen, so the totals go
    // below it. Landscape leaves 360 on either side, enough for them to stand at the right edge.
    if (L.portrait) {
        v.txtCoin = widgets::Total(o, "Coins", "icon.coin", {0.5f, 0}, {-100, 112});
        v.txtGem = widgets::Total(o, "Gems", "icon.gem", {0.5f, 0}, {100, 112});
    } else {
        v.txtCoin = widgets::Total(o, "Coins", "icon.coin", {1, 0}, {-220, 28});
        v.txtGem = widgets::Total(o, "Gems", "icon.gem", {1, 0}, {-24, 28});
    }

    // The chest: a glow, the closed and the open picture, and the burst.
    v.objChest = ui::MakeRect(o, "Chest")->gameObject();
    // Place sets the centre here, so half the size is added to the top: 110 + 100 = 210 in
    // landscape.
    v.objChest->GetComponent<RectTransform>()->Place(
        {0.5f, 0}, {0, L.chestTop + L.chestSize * 0.5f}, {L.chestSize, L.chestSize});
    Image* glow = widgets::MakeImage(v.objChest, "Glow");
    glow->shape = ImageShape::Circle;
    glow->color = Color::Hex(0xFFD166, 50);
    RT(glow)->Stretch();
    // The closed and the open picture fill the same inset rectangle, so swapping one for the other
    // does not shift the chest.
    v.imgChestClosed = widgets::MakeImage(v.objChest, "Closed");
    widgets::Icon(v.imgChestClosed, "icon.chest");
    RT(v.imgChestClosed)->Stretch({20, 20}, {20, 20});
    v.imgChestOpen = widgets::MakeImage(v.objChest, "Open");
    widgets::Icon(v.imgChestOpen, "chest.open");
    RT(v.imgChestOpen)->Stretch({20, 20}, {20, 20});
    v.objEffectCoin = widgets::MakeImage(v.objChest, "Burst")->gameObject();
    widgets::Icon(v.objEffectCoin->GetComponent<Image>(), "chest.burst");
    // Negative insets let the burst reach 24 past the chest on each side: 248 across for the 200
    // chest.
    v.objEffectCoin->GetComponent<RectTransform>()->Stretch({-24, -24}, {-24, -24});

    // The strip under a pointer.
    Image* panel = ui::MakePanel(o, "Strip", theme::kPanel, 20);
    panel->raycastTarget = false;
    RT(panel)->Place({0.5f, 0}, {0, L.stripTop}, {L.stripWidth, 190}, {0.5f, 0});
    v.objOpenChestPanel = panel->gameObject();
    // The strip is 30 x 140 = 4200 long, far wider than the panel, so this window clips it. The
    // pointer frame and the arrow hang on the panel instead, because the arrow sticks out below
    // and would be cut off.
    auto* mask = ui::MakeRect(v.objOpenChestPanel, "Window");
    mask->Stretch({10, 10}, {10, 10});
    mask->gameObject()->AddComponent<RectMask>();
    Object* strip = ui::MakeRect(mask->gameObject(), "Cells")->gameObject();
    // Cell i's centre is (i + 0.5) cells from the strip's left edge; the controller moves the
    // strip so that the cell it names sits under the pointer.
    strip->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {-kCell * 0.5f, 0}, {kCell * 30, 160},
                                                {0, 0.5f});
    v.transParent = strip;
    v.cellWidth = kCell;
    // No cell is built here. The view keeps the builder, and the strip stays empty until it is
    // called with transParent as the parent.
    v.element = [](Object* parent, int index) { return Cell(parent, index); };
    Image* frame = widgets::MakeImage(v.objOpenChestPanel, "Pointer");
    frame->shape = ImageShape::Icon;
    // Four lines rather than a filled shape, so the cell under the frame stays visible. The frame
    // is 140 wide around a 128-wide cell, 6 clear on each side.
    frame->icon = [](UiPainter& p, const UiRect& r, Color) {
        const Vec2 a = r.min, b = r.max;
        p.Line(a, {b.x, a.y}, 5, theme::kGold);
        p.Line({b.x, a.y}, b, 5, theme::kGold);
        p.Line(b, {a.x, b.y}, 5, theme::kGold);
        p.Line({a.x, b.y}, a, 5, theme::kGold);
    };
    RT(frame)->Place({0.5f, 0.5f}, {0, 0}, {kCell, 176});
    Image* arrow = widgets::MakeImage(v.objOpenChestPanel, "Arrow");
    arrow->shape = ImageShape::Icon;
    // A triangle with its tip at the bottom, pointing from the strip to the reward's copy below.
    // Half the height serves as the half width too, so a 32 x 28 rectangle gives a triangle 28
    // wide.
    arrow->icon = [](UiPainter& p, const UiRect& r, Color) {
        const Vec2 m = r.center();
        const float h = r.size().y * 0.5f;
        p.FillPolygon({{m.x - h, m.y - h}, {m.x + h, m.y - h}, {m.x, m.y + h}}, theme::kGold);
    };
    RT(arrow)->Place({0.5f, 1}, {0, 14}, {32, 28});
    // The pointer's own copy of the reward under it, shown beside the strip.
    v.imgPointer = widgets::MakeImage(o, "PointerIcon");
    v.imgPointer->shape = ImageShape::Icon;
    RT(v.imgPointer)->Place({0.5f, 0}, {-40, L.stripTop + 230}, {56, 56});
    v.txtQuantity = ui::MakeLabel(o, "", theme::kHeading, theme::kGold, TextAlign::Left);
    v.txtQuantity->bold = true;
    v.txtQuantity->outline = theme::kOutline;
    // The left pivot pins the text's start to the centre line, so a longer number grows to the
    // right and keeps its distance of 12 from the icon.
    RT(v.txtQuantity)->Place({0.5f, 0}, {0, L.stripTop + 230}, {200, 48}, {0, 0.5f});

    // The result: the reward, its text and the buttons.
    Image* result = ui::MakePanel(o, "Result", theme::kPanel, theme::kPanelRadius);
    result->shadow = theme::kShadow;
    // The result starts 20 above the strip and is 300 tall, so it lies over the strip's place.
    // Only one of the two can be readable at a time.
    RT(result)->Place({0.5f, 0}, {0, L.stripTop - 20}, {L.portrait ? 640.0f : 760.0f, 300},
                      {0.5f, 0});
    v.objResult = result->gameObject();
    v.objImgIcon = widgets::MakeImage(v.objResult, "Reward");
    RT(v.objImgIcon)->Place({0.5f, 0}, {-120, 100}, {130, 130});
    v.objDemo = widgets::MakeImage(v.objResult, "Hero");
    // The portrait and the coin or gem picture share one centre, so a reward should show one of
    // them. The larger, the portrait, ends at x = -40, clear of the text that starts at 0.
    RT(v.objDemo)->Place({0.5f, 0}, {-120, 100}, {160, 160});
    v.txtDescription = ui::MakeLabel(v.objResult, "", theme::kTitle, theme::kGold, TextAlign::Left);
    v.txtDescription->bold = true;
    v.txtDescription->outline = theme::kOutline;
    RT(v.txtDescription)->Place({0.5f, 0}, {0, 100}, {300, 70}, {0, 0.5f});
    v.btnClaim =
        widgets::MakeBaseButton(v.objResult, "Claim", "Claim", theme::kAccent, theme::kHeading);
    RT(v.btnClaim)->Place({0.5f, 1}, {-150, -60}, {260, 80});
    v.btnClaim->gameObject()->GetComponent<engine::Button>()->landsFocus = true;
    v.btn2xWatch = widgets::MakeBaseButton(v.objResult, "Claim2x", "Watch video: x2",
                                           theme::kAccentAlt, theme::kBody + 2);
    RT(v.btn2xWatch)->Place({0.5f, 1}, {150, -60}, {280, 80});
}

// Puts the controller on the canvas root, then fills its backgrounds and views. Landscape comes
// first in both, so the same index means the same orientation in objBG and in the layer's views.
Object* BuildOpenChest(Scene& scene) {
    Canvas* canvas = ui::MakeCanvas(scene, "OpenChest", 0);
    Object* root = canvas->gameObject();
    auto* layer = root->AddComponent<OpenChestController>();
    for (int i = 0; i < 2; ++i) {
        auto* bg = ui::MakeRect(root, i == 0 ? "BackgroundLandscape" : "BackgroundPortrait")
                       ->gameObject()
                       ->AddComponent<Image>();
        bg->color = theme::kBackdrop;  // takes every touch behind the chest
        layer->objBG[i] = bg->gameObject();
    }
    layer->position = Position::Bottom;
    layer->lockCanvasScale = true;
    BuildView(root, *layer, layer->listOpenChestView.landscape(), "Landscape", kLandscape);
    BuildView(root, *layer, layer->listOpenChestView.portrait(), "Portrait", kPortrait);
    return root;
}

// Draws the two chest pictures in code. A key the catalogue already has is left alone, so
// registering again is harmless and a picture registered earlier under that key wins.
void RegisterChestPictures(PictureCatalogue& pictures) {
    if (!pictures.Has("chest.open"))
        pictures.Register("chest.open", [](UiPainter& p, const UiRect& r, Color) {
            const Vec2 m = r.center();
            // Every measure is a share of the shorter side, which keeps the chest's proportions in
            // a rectangle of any shape. In a 160 square, w is 73.6.
            const float w = std::min(r.size().x, r.size().y) * 0.46f;
            p.FillRoundedRect({{m.x - w, m.y - w * 0.1f}, {m.x + w, m.y + w * 0.75f}}, w * 0.12f,
                              Color::Hex(0xB5651D));
            p.FillRect({{m.x - w * 0.9f, m.y - w * 0.25f}, {m.x + w * 0.9f, m.y - w * 0.05f}},
                       Color::Hex(0xFFE08A));
            p.FillRoundedRect({{m.x - w, m.y - w * 0.95f}, {m.x + w, m.y - w * 0.55f}}, w * 0.2f,
                              Color::Hex(0xD9822B));
            p.FillRect({{m.x - w * 0.12f, m.y - w * 0.1f}, {m.x + w * 0.12f, m.y + w * 0.75f}},
                       Color::Hex(0xFFD166));
        });
    if (!pictures.Has("chest.burst"))
        pictures.Register("chest.burst", [](UiPainter& p, const UiRect& r, Color) {
            const Vec2 m = r.center();
            const float w = std::min(r.size().x, r.size().y) * 0.5f;
            for (int i = 0; i < 8; ++i) {
                // 0.785 is about an eighth of a full turn in radians, so the eight dots form an
                // even ring. Their outer edge is at 0.87 of w, inside the rectangle.
                const float a = float(i) * 0.785f;
                const Vec2 d{std::cos(a), std::sin(a)};
                p.FillCircle({m.x + d.x * w * 0.8f, m.y + d.y * w * 0.8f}, w * 0.07f,
                             Color::Hex(0xFFD166));
            }
        });
}

}  // namespace

// The template and its pictures are registered together because BuildView asks for "chest.open"
// and "chest.burst" by key.
void RegisterOpenChestTemplate(TemplateRegistry& registry) {
    registry.Register(LayerTemplateName(UICanvasKey::OPEN_CHEST), BuildOpenChest);
    RegisterChestPictures(PictureCatalogue::Get());
}

}  // namespace parabola
