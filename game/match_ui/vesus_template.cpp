// Builds the versus layer: the same widgets twice, for landscape (1280x720 reference) and
// portrait (720x1280): the player's hero large on one side, "VS", and the opponent ladder.
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "engine/ui/ui_factory.h"
#include "game/foundation/data_config.h"
#include "game/match_ui/hero_portrait_graphic.h"
#include "game/match_ui/vesus_controller.h"
#include "game/ui/ui_canvas_key.h"

namespace parabola {
namespace {

using namespace engine;

// The result is used without a null check throughout this file, so c must sit on an object that
// has a RectTransform.
RectTransform* RT(Component* c) {
    return c->gameObject()->GetComponent<RectTransform>();
}

// Anchors are fractions of the view (0 to 1), sizes are canvas units. BuildView tells the
// orientation from these numbers alone: equal y in playerAnchor and vsAnchor means landscape.
struct VersusLayout {
    Vec2 playerAnchor, playerSize;
    Vec2 vsAnchor;
    Vec2 ladderAnchor, ladderSize;  // the viewport
    float slot;                     // slot side
};

// Player and VS share y 0.47, which selects the side-by-side halves in BuildView. On the 1280 wide
// reference the player's anchor falls at x 320 and the ladder's at about 947.
const VersusLayout kLandscape{{0.25f, 0.47f}, {380, 380}, {0.5f, 0.47f},
                              {0.74f, 0.47f}, {460, 420}, 250};
const VersusLayout kPortrait{{0.5f, 0.27f}, {380, 380}, {0.5f, 0.5f},
                             {0.5f, 0.73f}, {700, 420}, 250};

// Builds one slot in its hero look, with portrait on, picture and beaten overlay off, and an empty
// name. Side 250 gives a slot of 250x310: a square frame plus 60 units for the name. Each slot is
// placed at the same spot, the parent's x = 0 edge, so whoever calls this must move it along the
// ladder.
EmenyVesusElement* BuildSlot(Object* parent, float side) {
    Object* o = ui::MakeRect(parent, "Enemy")->gameObject();
    o->GetComponent<RectTransform>()->Place({0, 0.5f}, {}, {side, side + 60}, {0.5f, 0.5f});
    auto* e = o->AddComponent<EmenyVesusElement>();
    Image* frame = ui::MakePanel(o, "Frame", Color::Hex(0xFF6B6B), 24.0f);
    frame->raycastTarget = false;
    RT(frame)->Place({0.5f, 0}, {}, {side, side}, {0.5f, 0});
    e->imgIcon = ui::MakeRect(frame->gameObject(), "Icon")
                     ->gameObject()
                     ->AddComponent<HeroPortraitGraphic>();
    RT(e->imgIcon)->Stretch({8, 8}, {8, 8});
    e->imgOther = ui::MakePanel(frame->gameObject(), "Target", Color::Hex(0x4A6FA5), 18.0f);
    e->imgOther->raycastTarget = false;
    RT(e->imgOther)->Stretch({8, 8}, {8, 8});
    // Portrait and picture fill the same inset rect, so one of them has to be inactive; a new slot
    // starts with the portrait.
    e->imgOther->gameObject()->SetActive(false);
    Image* beaten = ui::MakePanel(frame->gameObject(), "Beaten", Color::Hex(0x0B1022, 170), 18.0f);
    beaten->raycastTarget = false;
    beaten->shadow = {0, 0, 0, 0};
    RT(beaten)->Stretch({8, 8}, {8, 8});
    Text* done = ui::MakeLabel(beaten->gameObject(), "BEATEN", theme::kHeading, theme::kTextDim);
    done->bold = true;
    // The label is a child of the overlay, so switching this one object shows or hides the tint
    // and the word together.
    e->objBeaten = beaten->gameObject();
    beaten->gameObject()->SetActive(false);
    e->txtName = ui::MakeLabel(o, "", theme::kBody, theme::kText);
    e->txtName->bold = true;
    e->txtName->outline = theme::kOutline;
    // The width of side + 40 equals the slotSpacing set in BuildView (290 for side 250), so the
    // name boxes of neighbouring slots meet without overlapping.
    RT(e->txtName)->Place({0.5f, 1}, {0, -24}, {side + 40, 44});
    return e;
}

// Builds one orientation's widgets under view and stores in v the pointers and the slot factory
// needed later. No slot is made here: the ladder stays empty until v->element is called.
void BuildView(Object* view, const VersusLayout& L, VesusView* v) {
    auto* bg = view->AddComponent<Image>();
    bg->color = theme::kBackdrop;
    // Two halves in the duelists' colours meeting at the VS.
    Image* left = ui::MakePanel(view, "SideMine", Color::Hex(0x1F6F78, 200), 0.0f);
    left->shadow = {0, 0, 0, 0};
    Image* right = ui::MakePanel(view, "SideOther", Color::Hex(0x7A2E3B, 200), 0.0f);
    right->shadow = {0, 0, 0, 0};
    // An exact float comparison, which works because both values of kLandscape are written as the
    // same literal. A layout whose two y values differ even slightly gets the stacked halves.
    const bool landscape = L.playerAnchor.y == L.vsAnchor.y;
    if (landscape) {
        RT(left)->anchorMin = {0, 0};
        RT(left)->anchorMax = {0.5f, 1};
        RT(right)->anchorMin = {0.5f, 0};
        RT(right)->anchorMax = {1, 1};
    } else {
        RT(left)->anchorMin = {0, 0};
        RT(left)->anchorMax = {1, 0.5f};
        RT(right)->anchorMin = {0, 0.5f};
        RT(right)->anchorMax = {1, 1};
    }
    // With zero size delta and offset each half fills exactly the rect between its anchors,
    // whatever the size of the view.
    for (Image* half : {left, right}) {
        RT(half)->sizeDelta = {};
        RT(half)->anchoredPosition = {};
        half->raycastTarget = false;
    }

    Image* frame = ui::MakePanel(view, "PlayerFrame", Color::Hex(0x2EC4B6), 28.0f);
    frame->raycastTarget = false;
    RT(frame)->Place(L.playerAnchor, {}, L.playerSize);
    v->imgIconPlayer = ui::MakeRect(frame->gameObject(), "Icon")
                           ->gameObject()
                           ->AddComponent<HeroPortraitGraphic>();
    RT(v->imgIconPlayer)->Stretch({10, 10}, {10, 10});
    v->txtNameCharacter = ui::MakeLabel(frame->gameObject(), "", theme::kHeading, theme::kText);
    v->txtNameCharacter->bold = true;
    v->txtNameCharacter->outline = theme::kOutline;
    RT(v->txtNameCharacter)->Place({0.5f, 1}, {0, 34}, {L.playerSize.x + 60, 52});

    Text* vs = ui::MakeLabel(view, "VS", 96.0f, theme::kGold);
    vs->bold = true;
    vs->outline = Color::Hex(0x7A3A00, 230);
    vs->outlineWidth = 5.0f;
    RT(vs)->Place(L.vsAnchor, {}, {220, 120});

    // The ladder: a masked strip the tweens scroll; slots are laid out by the controller.
    Object* strip = ui::MakeRect(view, "Ladder")->gameObject();
    strip->AddComponent<Image>()->color = Color{0, 0, 0, 0};  // takes drags on the strip
    strip->GetComponent<RectTransform>()->Place(L.ladderAnchor, {}, L.ladderSize);
    // Clips the slots that lie outside the strip, since the content may grow wider than it.
    strip->AddComponent<RectMask>();
    RectTransform* content = ui::MakeRect(strip, "Content");
    // Pinned to the strip's left edge and stretched over its full height. The pivot at x = 0 keeps
    // that edge in place when the width, at first one viewport, is enlarged for more slots.
    content->anchorMin = {0, 0};
    content->anchorMax = {0, 1};
    content->pivot = {0, 0};
    content->anchoredPosition = {};
    content->sizeDelta = {L.ladderSize.x, 0};
    auto* scroll = strip->AddComponent<ScrollView>();
    scroll->viewport = strip->GetComponent<RectTransform>();
    scroll->content = content;
    scroll->vertical = false;
    v->scrollRect = scroll;
    v->transfElement = content;
    // Replaces the view's default of 230: slots of 250 leave a gap of 40, so centres are 290
    // apart.
    v->slotSpacing = L.slot + 40.0f;
    const float side = L.slot;
    // side is captured by value because the factory is stored in v and called after BuildView has
    // returned.
    v->element = [side](Object* parent) { return BuildSlot(parent, side); };

    Text* title = ui::MakeLabel(view, "Get ready!", theme::kTitle, theme::kText);
    title->bold = true;
    title->outline = theme::kOutline;
    RT(title)->Place({0.5f, 0}, {0, 60}, {700, 70});
}

Object* BuildVesus(Scene& scene) {
    Canvas* canvas = ui::MakeCanvas(scene, "Vesus", 0);
    Object* root = canvas->gameObject();
    auto* layer = root->AddComponent<VesusController>();
    layer->position = Position::Bottom;
    layer->hideBehindLayers = true;
    for (int i = 0; i < 2; ++i) {
        Object* view = ui::MakeRect(root, i == 0 ? "Landscape" : "Portrait")->gameObject();
        auto* v = view->AddComponent<VesusView>();
        BuildView(view, i == 0 ? kLandscape : kPortrait, v);
        // views and vesusViews are filled in the same pass, so an index means the same view in
        // both: 0 landscape, 1 portrait.
        layer->views.push_back(view);
        layer->vesusViews[size_t(i)] = v;
    }
    return root;
}

}  // namespace

void RegisterVesusTemplate(TemplateRegistry& registry) {
    registry.Register(LayerTemplateName(UICanvasKey::VESUS_PANEL), BuildVesus);
}

}  // namespace parabola
