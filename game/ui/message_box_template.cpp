/*
 * Builds the message box as a tree of objects and hands its widgets to a UICanvasPopup on the
 * root. The root holds a full-screen scrim and, above it, the content panel; title, message,
 * button row and corner close are children of the panel, so the clips can scale and fade them
 * together while the scrim stays still.
 */
#include "game/ui/message_box_template.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/animator.h"
#include "engine/ui/ui_factory.h"
#include "game/ui/ui_canvas_popup.h"

namespace parabola {
namespace {

using namespace engine;

void AddPopupClips(Object* root, Object* content) {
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

}  // namespace

Object* BuildMessageBox(Scene& scene, bool animated) {
    Object* root = ui::MakeCanvas(scene, "Popup", 0)->gameObject();
    auto* scrim = ui::MakeRect(root, "Scrim")->gameObject()->AddComponent<Image>();
    scrim->color = theme::kScrim;
    Image* panel = ui::MakePanel(root, "Content");
    Object* content = panel->gameObject();
    content->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {}, {560, 340});
    content->AddComponent<CanvasGroup>();
    auto* popup = root->AddComponent<UICanvasPopup>();
    popup->gContentAll = content;
    popup->layerAnimType = AnimType::Popup;
    // Bottom is the stack whose top layer receives the back button in the manager's Update, and
    // the one CloseAllPopupBottom searches.
    popup->position = Position::Bottom;
    popup->isAllowBack = true;
    popup->txtTitle = ui::MakeLabel(content, "", theme::kHeading, theme::kGold);
    popup->txtTitle->bold = true;
    popup->txtTitle->gameObject()->GetComponent<RectTransform>()->Place({0.5f, 0}, {0, 48},
                                                                        {500, 48});
    popup->txtInfo = ui::MakeLabel(content, "", theme::kBody, theme::kText);
    popup->txtInfo->gameObject()->GetComponent<RectTransform>()->Stretch({30, 84}, {30, 100});
    RectTransform* row = ui::MakeRect(content, "Buttons");
    row->Place({0.5f, 1}, {0, -56}, {500, theme::kButtonHeight});
    popup->gButtonGroup = row->gameObject();
    popup->btOk = ui::MakeButton(row->gameObject(), "Ok", "OK");
    // Anchors at 0.75 and 0.25 of the 500-wide row put the button centres 250 apart, which leaves
    // a gap of 30 between two buttons 220 wide.
    popup->btOk->gameObject()->GetComponent<RectTransform>()->Place({0.75f, 0.5f}, {}, {220, 64});
    popup->txtBtOk = popup->btOk->gameObject()->Find("Label")->GetComponent<Text>();
    popup->btActionCancel =
        ui::MakeButton(row->gameObject(), "Second", "Cancel", theme::kAccentAlt);
    popup->btActionCancel->gameObject()->GetComponent<RectTransform>()->Place({0.25f, 0.5f}, {},
                                                                              {220, 64});
    popup->txtBtCancel = popup->btActionCancel->gameObject()->Find("Label")->GetComponent<Text>();
    popup->btCancel = ui::MakeButton(content, "Close", "X", theme::kDanger);
    popup->btCancel->gameObject()->GetComponent<RectTransform>()->Place({1, 0}, {-8, 8}, {56, 56},
                                                                        {1, 0});
    // The buttons and their row start inactive, so the box shows none of them until something
    // activates the ones it needs.
    for (Button* b : {popup->btOk, popup->btActionCancel, popup->btCancel})
        b->gameObject()->SetActive(false);
    row->gameObject()->SetActive(false);
    // layerAnimType stays Popup either way, so the manager calls PlayAnimation even on a box built
    // without an animator.
    if (animated) AddPopupClips(root, content);
    return root;
}

void RegisterMessageBoxTemplate(TemplateRegistry& registry) {
    registry.Register(LayerTemplateName(UICanvasKey::POPUP),
                      [](Scene& s) { return BuildMessageBox(s, true); });
}

}  // namespace parabola
