/*
 * Builds the achievement bubble as a small tree of UI objects and animates it from a single age
 * counter. MakeAchivementBubble assembles the panel, badge and labels and hands the root's
 * CanvasGroup to the component. From then on Update derives scale, height and opacity from the
 * age, and destroys the whole tree when the lifetime is over, so a caller must not keep the
 * returned pointer beyond that.
 */
#include "game/progression/achivement_bubble.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_factory.h"
#include "game/progression/achivement_icon.h"

namespace parabola {

using namespace engine;

void AchivementBubble::Start() {
    // Matches the scale Update computes at age 0, so the bubble doesn't show at full size before
    // its first update.
    gameObject()->transform.localScale = {0.6f, 0.6f};
}

void AchivementBubble::Update() {
    age_ += time().deltaTime;
    // Pops to full size in a fifth of a second, rises, and fades over the last half second.
    const float pop = std::min(1.0f, age_ / 0.2f);
    // The last term adds a bulge that is zero at both ends and 0.08 halfway: at 0.1 s, pop is 0.5
    // and the scale 0.88 instead of 0.8. It speeds up the start without passing 1.
    const float s = 0.6f + 0.4f * pop + 0.08f * pop * (1.0f - pop) * 4.0f;
    gameObject()->transform.localScale = {s, s};
    if (auto* rt = gameObject()->GetComponent<RectTransform>())
        rt->anchoredPosition.y = -40.0f * std::min(1.0f, age_ / kLifetime);
    // Fully opaque until 1.5 s, half faded at 1.75 s, gone at 2 s.
    if (group) group->alpha = std::clamp((kLifetime - age_) / 0.5f, 0.0f, 1.0f);
    if (age_ >= kLifetime) gameObject()->scene()->Destroy(gameObject());
}

Object* MakeAchivementBubble(Object* anchor, int index, const std::string& name, int coinBonus) {
    if (!anchor) return nullptr;
    RectTransform* root = ui::MakeRect(anchor, "AchivementBubble");
    root->Place({0.5f, 0.5f}, {}, {420, 96});
    Object* o = root->gameObject();
    auto* group = o->AddComponent<CanvasGroup>();
    // The bubble lies over a running match, so it must not catch input meant for what is beneath
    // it.
    group->blocksRaycasts = false;
    Image* panel = ui::MakePanel(o, "Panel", Color::Hex(0x1E2A4A, 235), 48.0f);
    panel->raycastTarget = false;
    panel->shadowOffset = 6.0f;
    Image* rim = ui::MakePanel(panel->gameObject(), "Rim", theme::kGold, 44.0f);
    rim->raycastTarget = false;
    rim->shadow = {0, 0, 0, 0};
    rim->gameObject()->GetComponent<RectTransform>()->Place({0, 0.5f}, {8, 0}, {80, 80}, {0, 0.5f});
    auto* icon = ui::MakeRect(rim->gameObject(), "Icon")
                     ->gameObject()
                     ->AddComponent<AchivementIconGraphic>();
    icon->index = index;
    icon->gameObject()->GetComponent<RectTransform>()->Stretch({6, 6}, {6, 6});
    Text* title =
        ui::MakeLabel(panel->gameObject(), name, theme::kBody, theme::kText, TextAlign::Left);
    title->bold = true;
    title->wrap = false;
    title->outline = theme::kOutline;
    title->outlineWidth = 1.5f;
    title->gameObject()->GetComponent<RectTransform>()->Place({0, 0}, {102, 12}, {300, 36}, {0, 0});
    Text* bonus = ui::MakeLabel(
        panel->gameObject(),
        coinBonus > 0 ? "+ " + std::to_string(coinBonus) + " coins" : "Achievement earned",
        theme::kBody, theme::kGold, TextAlign::Left);
    bonus->bold = true;
    bonus->wrap = false;
    bonus->gameObject()->GetComponent<RectTransform>()->Place({0, 0}, {102, 50}, {300, 34}, {0, 0});
    auto* bubble = o->AddComponent<AchivementBubble>();
    bubble->group = group;
    return o;
}

}  // namespace parabola
