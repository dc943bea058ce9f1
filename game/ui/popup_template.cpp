/*
 * Builds the message box as a tree of widgets and registers that builder under the POPUP layer
 * name, so each call of the registered function makes a new box in the scene it is given. The
 * canvas root carries a UICanvasPopup, whose pointers lead to the labels and buttons inside the
 * tree, and a PopupBoxFit, which corrects the layout on every update. Texts start empty and all
 * buttons start hidden; the box shows only what is filled in and activated afterwards.
 */
#include "game/ui/popup_template.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_factory.h"
#include "game/ui/ui_canvas_controller.h"
#include "game/ui/ui_canvas_key.h"
#include "game/ui/ui_canvas_popup.h"

namespace parabola {
namespace {

using namespace engine;

constexpr Vec2 kBoxLandscape{600.0f, 340.0f};
constexpr Vec2 kBoxPortrait{540.0f, 420.0f};

// Sizes the box for the screen's current shape (it follows a turn of the device while shown)
// and centres the confirm or second-action button when it is the only one in the row.
class PopupBoxFit : public Component {
  public:
    RectTransform* box = nullptr;
    Button* ok = nullptr;
    Button* second = nullptr;

  protected:
    void Update() override {
        const UICanvasController* m = UICanvasController::Instance();
        // Set on every update, so a turn needs no event here. With no controller the box takes the
        // landscape size.
        if (box) box->sizeDelta = !m || m->isLandscape ? kBoxLandscape : kBoxPortrait;
        if (!ok || !second) return;
        // Reads each button's own flag, so the hidden row does not count against them.
        const bool both = ok->gameObject()->activeSelf() && second->gameObject()->activeSelf();
        // In landscape the row is 600 - 48 = 552 wide, so the centres lie 276 apart and two
        // 220-wide buttons leave a gap of 56. In portrait it is 492 wide and the gap shrinks to
        // 26.
        Slot(ok, both ? 0.75f : 0.5f);
        Slot(second, both ? 0.25f : 0.5f);
    }

  private:
    // Moves both anchors together: with the two equal, sizeDelta stays the button's plain width.
    static void Slot(Button* b, float x) {
        auto* rt = b->gameObject()->GetComponent<RectTransform>();
        rt->anchorMin.x = rt->anchorMax.x = x;
    }
};

// A full-width strip of the box, `height` tall, inset `side` from the left and right: at the top
// (edge 0, `offset` down from it) or at the bottom (edge 1, `offset` negative goes up).
void Band(RectTransform* rt, float edge, float offset, float side, float height) {
    rt->anchorMin = {0.0f, edge};
    rt->anchorMax = {1.0f, edge};
    // The pivot sits on the same edge as the anchors, so the height grows into the box: down from
    // the top, up from the bottom.
    rt->pivot = {0.5f, edge};
    rt->anchoredPosition = {0.0f, offset};
    // The anchors span the parent, so this width is added to the parent's: a side of 24 gives -48.
    rt->sizeDelta = {-2.0f * side, height};
}

// The tracks move the content only, so the backdrop neither scales nor fades. On opening, the fade
// ends at 0.2 s while the scale runs on to 0.3 s, so the overshoot of OutBack is seen on an opaque
// panel.
void AddClips(Object* root, Object* content) {
    auto* anim = root->AddComponent<UiAnimator>();
    using P = UiAnimTrack::Property;
    UiAnimClip open{"OpenPopup", 0.3f, {}};
    open.tracks.push_back({content, P::Scale, {0.7f, 0.7f}, {1, 1}, 0, 0.3f, UiEase::OutBack});
    open.tracks.push_back({content, P::Alpha, {0, 0}, {1, 1}, 0, 0.2f, UiEase::Linear});
    UiAnimClip close{"ClosePopup", 0.2f, {}};
    close.tracks.push_back({content, P::Scale, {1, 1}, {0.8f, 0.8f}, 0, 0.2f, UiEase::InCubic});
    close.tracks.push_back({content, P::Alpha, {1, 1}, {0, 0}, 0, 0.2f, UiEase::Linear});
    anim->AddClip(open, "OpenPopup");
    anim->AddClip(close, "ClosePopup");
    anim->SetEnabled(false);
}

Object* BuildPopup(Scene& scene, bool animated) {
    Object* root = ui::MakeCanvas(scene, "Popup", 0)->gameObject();
    auto* scrim = ui::MakeRect(root, "Scrim")->gameObject()->AddComponent<Image>();
    scrim->color = theme::kScrim;
    Image* panel = ui::MakePanel(root, "Content");
    Object* content = panel->gameObject();
    auto* box = content->GetComponent<RectTransform>();
    box->Place({0.5f, 0.5f}, {}, kBoxLandscape);
    content->AddComponent<CanvasGroup>();
    // Added before the buttons exist; its update skips the button part until both pointers are set
    // below.
    auto* fit = root->AddComponent<PopupBoxFit>();
    fit->box = box;

    auto* popup = root->AddComponent<UICanvasPopup>();
    popup->gContentAll = content;
    popup->layerAnimType = AnimType::Popup;
    popup->position = Position::Bottom;
    popup->isAllowBack = true;

    popup->txtTitle = ui::MakeLabel(content, "", theme::kHeading, theme::kGold);
    popup->txtTitle->bold = true;
    // Clear of the corner close on both sides, so it stays centred.
    Band(popup->txtTitle->gameObject()->GetComponent<RectTransform>(), 0.0f, 24.0f, 72.0f, 48.0f);
    popup->txtInfo = ui::MakeLabel(content, "", theme::kBody, theme::kText);
    popup->txtInfo->wrap = true;
    // The title band ends 24 + 48 = 72 down, so the top inset of 84 leaves 12 between title and
    // message.
    popup->txtInfo->gameObject()->GetComponent<RectTransform>()->Stretch({36, 84}, {36, 104});

    RectTransform* row = ui::MakeRect(content, "Buttons");
    Band(row, 1.0f, -24.0f, 24.0f, theme::kButtonHeight);
    popup->gButtonGroup = row->gameObject();
    popup->btOk = ui::MakeButton(row->gameObject(), "Ok", "OK");
    popup->btOk->gameObject()->GetComponent<RectTransform>()->Place({0.75f, 0.5f}, {}, {220, 64});
    // Relies on the button's text child being named "Label".
    popup->txtBtOk = popup->btOk->gameObject()->Find("Label")->GetComponent<Text>();
    popup->btOk->landsFocus = true;
    popup->btActionCancel =
        ui::MakeButton(row->gameObject(), "Second", "Cancel", theme::kAccentAlt);
    popup->btActionCancel->gameObject()->GetComponent<RectTransform>()->Place({0.25f, 0.5f}, {},
                                                                              {220, 64});
    popup->txtBtCancel = popup->btActionCancel->gameObject()->Find("Label")->GetComponent<Text>();
    popup->btCancel = ui::MakeButton(content, "Close", "X", theme::kDanger);
    // Takes 8 + 56 = 64 from the right edge, inside the 72 the title keeps free.
    popup->btCancel->gameObject()->GetComponent<RectTransform>()->Place({1, 0}, {-8, 8}, {56, 56},
                                                                        {1, 0});
    fit->ok = popup->btOk;
    fit->second = popup->btActionCancel;
    for (Button* b : {popup->btOk, popup->btActionCancel, popup->btCancel})
        b->gameObject()->SetActive(false);
    // A confirm or second button needs both this row and itself active to be seen. The corner
    // close hangs on the content, so it can show without the row.
    row->gameObject()->SetActive(false);
    if (animated) AddClips(root, content);
    return root;
}

}  // namespace

void RegisterPopupTemplate(TemplateRegistry& registry, PopupTemplateOptions options) {
    // The flag is copied into the function, which outlives the options parameter.
    registry.Register(LayerTemplateName(UICanvasKey::POPUP),
                      [animated = options.animated](Scene& s) { return BuildPopup(s, animated); });
}

}  // namespace parabola
