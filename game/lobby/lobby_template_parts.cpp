/*
 * Makes the small widgets the lobby templates are put together from, and runs three components
 * that keep some of them in place. The build functions create objects under a parent and return
 * pointers into that tree; icons, round buttons and pills still have to be placed by the caller.
 * The components rewrite positions in LateUpdate from values stored earlier, so a position that
 * other code sets on an object they are moving does not last.
 */
#include "game/lobby/lobby_template_parts.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/particles.h"
#include "engine/ui/ui_factory.h"
#include "game/lobby/lobby_icons.h"
#include "game/lobby/lobby_scroll_view.h"
#include "game/match_ui/burst_on_enable.h"
#include "game/match_ui/hero_portrait_graphic.h"
#include "game/ui/abs_ui_canvas.h"
#include "game/ui/base_button.h"

namespace parabola::lobby_parts {

using namespace engine;

// Looks the component up on each call. Callers use the result unchecked, so the object must exist
// and have a RectTransform.
RectTransform* RT(Component* c) {
    return c->gameObject()->GetComponent<RectTransform>();
}
RectTransform* RT(Object* o) {
    return o->GetComponent<RectTransform>();
}

Image* IconImage(Object* parent, const std::string& name, hud_icons::IconFn fn, Color color) {
    auto* img = ui::MakeRect(parent, name)->gameObject()->AddComponent<Image>();
    img->shape = ImageShape::Icon;
    img->icon = std::move(fn);
    img->color = color;
    // Icons lie on top of buttons, so they are kept out of hit testing and the tap goes to the
    // button.
    img->raycastTarget = false;
    return img;
}

// Relies on the button having a child named Label; without one nothing happens. Callers run it
// right after MakeButton, before they add labels of their own.
void HideLabel(Button* button) {
    if (Object* label = button->gameObject()->Find("Label")) label->SetActive(false);
}

void BigLabel(Button* button, float size) {
    if (Object* label = button->gameObject()->Find("Label"))
        if (auto* t = label->GetComponent<Text>()) {
            t->fontSize = size;
            t->outlineWidth = 3.0f;
        }
}

Button* RoundIconButton(Object* parent, const std::string& name, Color color,
                        hud_icons::IconFn icon, float size) {
    Button* b = ui::MakeButton(parent, name, "", color);
    auto* img = b->gameObject()->GetComponent<Image>();
    img->shape = ImageShape::Circle;
    img->shadowOffset = 5.0f;
    HideLabel(b);
    Image* i = IconImage(b->gameObject(), "Icon", std::move(icon), theme::kText);
    // Insets the icon by 22% on each side: for a size of 88 that is 19.4, leaving about 49. size
    // sets nothing else, so the caller has to pass the same value to Place.
    RT(i)->Stretch({size * 0.22f, size * 0.22f}, {size * 0.22f, size * 0.22f});
    b->gameObject()->AddComponent<ButtonSound>();
    return b;
}

Pill BuildPill(Object* parent, const std::string& name, hud_icons::IconFn icon, Color spark) {
    Image* pill = ui::MakePanel(parent, name, Color::Hex(0x0E1530, 215), 30.0f);
    pill->raycastTarget = false;
    Image* img = IconImage(pill->gameObject(), "Icon", std::move(icon), theme::kText);
    RT(img)->Place({0, 0.5f}, {-8, 0}, {60, 60}, {0, 0.5f});
    Text* t =
        ui::MakeLabel(pill->gameObject(), "0", theme::kHeading - 4, theme::kText, TextAlign::Right);
    t->bold = true;
    RT(t)->Stretch({54, 0}, {18, 0});
    Object* fx = ui::MakeRect(img->gameObject(), "Fx")->gameObject();
    auto* particles = fx->AddComponent<UiParticles>();
    particles->emitting = false;
    particles->colors = {spark, theme::kText};
    particles->speed = 220.0f;
    particles->lifetime = 0.7f;
    particles->size = 6.0f;
    fx->AddComponent<BurstOnEnable>();
    fx->AddComponent<UIChildCanvas>()->addOrder = 1;
    return {pill, t, fx};
}

void BuildBackdrop(Object* view, bool portrait) {
    auto* sky = view->AddComponent<Image>();
    sky->color = Color::Hex(0x1B2440);
    // Bands of a dusk sky, lighter towards the horizon.
    const Color bands[] = {Color::Hex(0x222D52), Color::Hex(0x2A3868), Color::Hex(0x34457A)};
    for (int i = 0; i < 3; ++i) {
        Image* band = ui::MakePanel(view, "Sky" + std::to_string(i), bands[i], 0.0f);
        band->raycastTarget = false;
        band->shadow = {0, 0, 0, 0};
        // Each band reaches to the bottom edge and covers the lower part of the one before, so the
        // visible strips are 0.35 to 0.5, 0.5 to 0.65 and 0.65 to 1 of the height, with no gaps.
        RT(band)->anchorMin = {0, 0.35f + 0.15f * float(i)};
        RT(band)->anchorMax = {1, 1};
        RT(band)->sizeDelta = {};
        RT(band)->anchoredPosition = {};
    }
    // Far hills: wide circles rising from below.
    const Color hills[] = {Color::Hex(0x23304F), Color::Hex(0x1A2540)};
    for (int i = 0; i < 2; ++i) {
        Image* hill = ui::MakePanel(view, "Hill" + std::to_string(i), hills[i], 0.0f);
        hill->shape = ImageShape::Circle;
        hill->raycastTarget = false;
        hill->shadow = {0, 0, 0, 0};
        const float w = portrait ? 1100.0f : 1500.0f;
        // The centre lies 0.36 w below the bottom edge and the radius is 0.5 w, so 0.14 w shows:
        // 154 units upright, 210 in landscape.
        RT(hill)->Place({i == 0 ? 0.2f : 0.8f, 1.0f}, {0, w * 0.36f}, {w, w});
    }
    for (int i = 0; i < 14; ++i) {
        Image* star = IconImage(view, "Star" + std::to_string(i), lobby_icons::Star(),
                                Color::Hex(0xFFFFFF, uint8_t(60 + (i * 37) % 120)));
        // Fixed steps wrapped by fmod scatter the stars without a random source, so each build
        // looks the same. Star 2 gets x = 0.824 and y = 0.546 - 0.45 = 0.096; y stays below 0.45,
        // in the upper part of the view.
        const float x = std::fmod(0.07f + float(i) * 0.377f, 1.0f);
        const float y = std::fmod(0.12f + float(i) * 0.213f, 0.45f);
        const float s = 10.0f + float((i * 7) % 12);
        RT(star)->Place({x, y}, {}, {s, s});
    }
}

// The shade is a child of the frame, while the badges are siblings made after it, so they lie over
// the shade. Nothing is switched off here; New and Free share one corner, and the cell gets both
// objects to choose between them.
LobbyScrollViewCell* BuildCard(Object* parent) {
    Object* o = ui::MakeRect(parent, "Card")->gameObject();
    RT(o)->Place({0.5f, 0.5f}, {}, {136, 168});
    o->AddComponent<CanvasGroup>();
    auto* cell = o->AddComponent<LobbyScrollViewCell>();
    Image* frame = ui::MakePanel(o, "Frame", Color::Hex(0xE8ECF8), 20.0f);
    auto* button = frame->gameObject()->AddComponent<Button>();
    button->targetGraphic = frame;
    button->pressedTint = theme::kPressedTint;
    cell->btnSelection = button;
    auto* icon = ui::MakeRect(frame->gameObject(), "Icon")
                     ->gameObject()
                     ->AddComponent<HeroPortraitGraphic>();
    RT(icon)->Stretch({8, 8}, {8, 8});
    cell->imgIconCharacter = icon;
    Image* shade = ui::MakePanel(frame->gameObject(), "Locked", Color::Hex(0x0B1022, 150), 14.0f);
    shade->raycastTarget = false;
    shade->shadow = {0, 0, 0, 0};
    RT(shade)->Stretch({8, 8}, {8, 8});
    Image* lock = IconImage(shade->gameObject(), "Padlock", lobby_icons::Lock(), theme::kGold);
    RT(lock)->Place({0.5f, 0.5f}, {0, 6}, {52, 52});
    cell->objLockedShade = shade->gameObject();

    Image* tick = IconImage(o, "Tick", lobby_icons::Tick(), theme::kText);
    RT(tick)->Place({1, 0}, {6, -6}, {36, 36}, {1, 0});
    cell->objTick = tick->gameObject();
    Image* crown = IconImage(o, "Crown", lobby_icons::Trophy(), theme::kGold);
    RT(crown)->Place({0, 0}, {-4, -8}, {34, 34}, {0, 0});
    cell->objCrow = crown->gameObject();
    cell->imgCrow = crown;
    Image* vip = ui::MakePanel(o, "Vip", Color::Hex(0xB5487A), 8.0f);
    vip->raycastTarget = false;
    RT(vip)->Place({0.5f, 0}, {0, -10}, {60, 26}, {0.5f, 0});
    ui::MakeLabel(vip->gameObject(), "VIP", theme::kCaption, theme::kText)->bold = true;
    cell->objVip = vip->gameObject();
    Image* isNew = ui::MakePanel(o, "New", theme::kDanger, 8.0f);
    RT(isNew)->Place({0, 0}, {4, 4}, {56, 24}, {0, 0});
    cell->objNew = isNew->gameObject();
    Image* isFree = ui::MakePanel(o, "Free", Color::Hex(0x3FA34D), 8.0f);
    RT(isFree)->Place({0, 0}, {4, 4}, {56, 24}, {0, 0});
    cell->objFree = isFree->gameObject();

    Image* marker = ui::MakePanel(o, "Choose", Color::Hex(0x2EC4B6), 12.0f);
    marker->raycastTarget = false;
    RT(marker)->Place({0.5f, 1}, {0, 14}, {96, 34}, {0.5f, 1});
    Text* words = ui::MakeLabel(marker->gameObject(), "1P", theme::kBody, theme::kText);
    words->bold = true;
    words->outline = theme::kOutline;
    cell->objChoose = marker->gameObject();
    cell->imgChoose = marker;
    cell->txtChoose = words;
    return cell;
}

// Stores the mode-screen layout, index for index with targets, which must be listed and placed
// before this runs.
void ShowcasePlacement::Start() {
    for (Object* o : targets) {
        positions_.push_back(RT(o)->anchoredPosition);
        sizes_.push_back(RT(o)->sizeDelta);
    }
}

void ShowcasePlacement::LateUpdate() {
    const bool mode = modeScreen && modeScreen->activeSelf();
    const float s = mode ? 1.0f : scaleChoose;
    const Vec2 anchor = mode ? anchorMode : anchorChoose;
    for (size_t i = 0; i < targets.size() && i < positions_.size(); ++i) {
        RectTransform* rt = RT(targets[i]);
        rt->anchorMin = rt->anchorMax = anchor;
        // Works from the stored values, not the current ones, so repeated frames don't shrink the
        // group further. With a scale of 290 / 340, the glow's offset of -153 becomes -130.5 and
        // its size of 323 becomes 275.5.
        rt->anchoredPosition = positions_[i] * s;
        rt->sizeDelta = sizes_[i] * s;
    }
}

// The first active button takes slotA and the second slotB, so a single one sits in slotA. Null
// entries are skipped, and the loop ends after two, leaving a further active button where it was.
void BuySlotPlacement::LateUpdate() {
    int shown = 0;
    for (Object* o : buttons) {
        if (!o || !o->activeSelf()) continue;
        RT(o)->Place(anchor, shown == 0 ? slotA : slotB, size);
        if (++shown == 2) break;
    }
}

// The hand must be at its spot before it is enabled: the position is read here, and LateUpdate
// overwrites later moves.
void PointerBob::OnEnable() {
    base_ = RT(gameObject())->anchoredPosition;
    t_ = 0.0f;
}

void PointerBob::LateUpdate() {
    t_ += time().unscaledDeltaTime;
    // Swings 8 units either way, about once a second (2 pi / 6 = 1.05 s). Unscaled time keeps it
    // moving while game time is stopped.
    RT(gameObject())->anchoredPosition = {base_.x, base_.y + std::sin(t_ * 6.0f) * 8.0f};
}

}  // namespace parabola::lobby_parts
