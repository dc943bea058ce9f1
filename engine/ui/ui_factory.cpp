/*
 * Builds widgets as small object trees, parent first: an object is created in the parent's scene,
 * given a RectTransform, then its graphics. Buttons, toggles and scroll views then get a behaviour
 * component that points at those parts. The larger builders stand on the smaller ones, as
 * MakeButton does on MakePanel and MakeLabel, so they inherit those defaults and override what
 * differs. Nothing is kept here between calls, so the returned component is the caller's handle
 * for further changes.
 */
#include "engine/ui/ui_factory.h"

#include "engine/core/object.h"

namespace engine::ui {
namespace {
// The parent must not be null, because its scene is where the child is created; MakeCanvas takes
// the scene itself and so can build a root.
Object* Child(Object* parent, const std::string& name) {
    return parent->scene()->CreateObject(name, parent);
}
}  // namespace

Canvas* MakeCanvas(Scene& scene, const std::string& name, int sortOrder, Vec2 reference,
                   float match, Object* parent) {
    Object* o = scene.CreateObject(name, parent);
    o->AddComponent<RectTransform>()->Stretch();
    auto* c = o->AddComponent<Canvas>();
    c->sortOrder = sortOrder;
    auto* s = o->AddComponent<CanvasScaler>();
    s->referenceResolution = reference;
    s->matchWidthOrHeight = match;
    o->AddComponent<TouchReceiver>();
    return c;
}

RectTransform* MakeRect(Object* parent, const std::string& name) {
    auto* rt = Child(parent, name)->AddComponent<RectTransform>();
    rt->Stretch();
    return rt;
}

Image* MakePanel(Object* parent, const std::string& name, Color color, float radius) {
    Object* o = MakeRect(parent, name)->gameObject();
    auto* img = o->AddComponent<Image>();
    img->shape = ImageShape::RoundedRect;
    img->cornerRadius = radius;
    img->color = color;
    img->shadow = theme::kShadow;
    img->shadowOffset = 6.0f;
    return img;
}

Text* MakeLabel(Object* parent, const std::string& text, float size, Color color, TextAlign align) {
    Object* o = MakeRect(parent, "Label")->gameObject();
    auto* t = o->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    t->alignment = align;
    t->wrap = true;
    return t;
}

Button* MakeButton(Object* parent, const std::string& name, const std::string& label, Color color) {
    Image* img = MakePanel(parent, name, color, theme::kButtonRadius);
    // A button casts a shorter shadow than the 6 units MakePanel has just set.
    img->shadowOffset = 4.0f;
    Object* o = img->gameObject();
    // Replaces the stretched rect from MakePanel with a fixed 240 by 64 box at the parent's
    // centre; callers wanting another spot call Place again.
    o->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {}, {240.0f, theme::kButtonHeight});
    auto* b = o->AddComponent<Button>();
    b->targetGraphic = img;
    b->pressedTint = theme::kPressedTint;
    b->disabledTint = theme::kDisabledTint;
    Text* t = MakeLabel(o, label, theme::kBody, theme::kText);
    t->bold = true;
    // MakeLabel turns wrapping on, but a button's caption has to stay on one line.
    t->wrap = false;
    t->outline = theme::kOutline;
    t->outlineWidth = 1.5f;
    return b;
}

Toggle* MakeToggle(Object* parent, const std::string& name, const std::string& label) {
    Object* row = MakeRect(parent, name)->gameObject();
    row->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {}, {360.0f, 56.0f});
    // A transparent hit area over the whole row.
    auto* hit = row->AddComponent<Image>();
    hit->color = Color{0, 0, 0, 0};
    Text* t = MakeLabel(row, label, theme::kBody, theme::kText, TextAlign::Left);
    t->wrap = false;
    // The right inset of 110 leaves room for the 88-unit track plus a gap of 22, so a label that
    // fits its rect never runs under the switch.
    t->gameObject()->GetComponent<RectTransform>()->Stretch({0, 0}, {110.0f, 0});

    Image* track = MakePanel(row, "Track", theme::kPanelInset, 20.0f);
    track->shadow = {0, 0, 0, 0};
    // The track and the parts inside it give up raycasts, so a press there falls to the row's own
    // image, on the object that carries the Toggle.
    track->raycastTarget = false;
    // Anchor and pivot both sit at the right centre, so the track stays flush with the row's right
    // edge if the row is resized.
    track->gameObject()->GetComponent<RectTransform>()->Place({1.0f, 0.5f}, {}, {88.0f, 40.0f},
                                                              {1.0f, 0.5f});
    Image* on = MakePanel(track->gameObject(), "On", theme::kAccentAlt, 20.0f);
    on->shadow = {0, 0, 0, 0};
    on->raycastTarget = false;
    Image* knobOn = MakePanel(on->gameObject(), "Knob", theme::kText, 16.0f);
    knobOn->shape = ImageShape::Circle;
    knobOn->raycastTarget = false;
    // The 32-unit knob in the 40-unit track leaves 4 units above and below, and the -4 offset
    // gives the same margin at the right end.
    knobOn->gameObject()->GetComponent<RectTransform>()->Place({1.0f, 0.5f}, {-4, 0}, {32, 32},
                                                               {1.0f, 0.5f});
    Image* knobOff = MakePanel(track->gameObject(), "KnobOff", theme::kTextDim, 16.0f);
    knobOff->shape = ImageShape::Circle;
    knobOff->raycastTarget = false;
    knobOff->gameObject()->GetComponent<RectTransform>()->Place({0.0f, 0.5f}, {4, 0}, {32, 32},
                                                                {0.0f, 0.5f});

    auto* tg = row->AddComponent<Toggle>();
    // The track is the target graphic because the row's own image is fully transparent and would
    // show no tint.
    tg->targetGraphic = track;
    tg->pressedTint = theme::kPressedTint;
    // The lit knob is a child of this object, so switching the one object shows or hides both the
    // coloured fill and that knob.
    tg->checkmark = on->gameObject();
    return tg;
}

ScrollView* MakeScrollView(Object* parent, const std::string& name) {
    Image* bg = MakePanel(parent, name, theme::kPanelInset, 14.0f);
    bg->shadow = {0, 0, 0, 0};
    Object* o = bg->gameObject();
    RectTransform* viewport = MakeRect(o, "Viewport");
    viewport->Stretch({8, 8}, {8, 8});
    viewport->gameObject()->AddComponent<RectMask>();
    RectTransform* content = MakeRect(viewport->gameObject(), "Content");
    // The anchors span the viewport's width but share one y, so a sizeDelta of {0, 600} means
    // exactly as wide as the viewport and 600 high, until the caller sets the real height.
    content->anchorMin = {0, 0};
    content->anchorMax = {1, 0};
    content->pivot = {0, 0};
    content->anchoredPosition = {};
    content->sizeDelta = {0, 600};
    auto* sv = o->AddComponent<ScrollView>();
    sv->viewport = viewport;
    sv->content = content;
    return sv;
}

Carousel* MakeCarousel(Object* parent, const std::string& name) {
    Object* o = MakeRect(parent, name)->gameObject();
    // Transparent, so drags anywhere on the strip reach the carousel.
    auto* hit = o->AddComponent<Image>();
    hit->color = Color{0, 0, 0, 0};
    // Cells become children of this same object, so the mask sits here and not on a separate
    // viewport as in MakeScrollView.
    o->AddComponent<RectMask>();
    return o->AddComponent<Carousel>();
}

}  // namespace engine::ui
