/*
 * Builds the floating reward bubble and runs it from its first frame to its removal. The builder
 * at the end lays out the object tree and stores the parts in the component's public fields, which
 * the static entry point fills with the icon and texts before placing the bubble and starting its
 * clip. From then on the per-frame update only waits for the clip to end and destroys the whole
 * object. The parts may be missing: each use checks its pointer first.
 */
#include "game/effects/score_bubble.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_screen.h"
#include "game/foundation/data_config.h"
#include "game/hub/data_manager.h"
#include "game/ui/fit_canvas.h"

namespace parabola {

using namespace engine;

ScoreBubble* ScoreBubble::Bubbling(CameraComponent* uiCam, Icon icon, const std::string& nameAchive,
                                   const std::string& quantity, Vec2 position) {
    DataManager* hub = DataManager::instance;
    Object* o = hub ? hub->GetBubble() : nullptr;
    ScoreBubble* bubble = o ? o->GetComponent<ScoreBubble>() : nullptr;
    if (!bubble) return nullptr;
    if (bubble->txtNameAchive) bubble->txtNameAchive->text = nameAchive;
    if (bubble->txtAmount) bubble->txtAmount->text = quantity;
    if (bubble->imgIconAchive) bubble->imgIconAchive->icon = std::move(icon);
    bubble->Init(uiCam, position);
    return bubble;
}

// Must run once the object tree exists, because it looks the parts up there; the animator sits on
// a child, hence the search through children.
void ScoreBubble::Init(CameraComponent* uiCam, Vec2 position) {
    Object* o = gameObject();
    animationc = o->GetComponentInChildren<UiAnimator>(true);
    canvas = o->GetComponent<Canvas>();
    canvasScale = o->GetComponent<CanvasScaler>();
    if (canvas) canvas->renderCamera = uiCam;
    const Vec2 screen = UiScreen::Size();
    // A screen of zero height counts as ratio 1, and a ratio of exactly 1 takes the portrait side
    // of the test below.
    const float ratio = screen.y > 0.0f ? screen.x / screen.y : 1.0f;
    // Scaled as the result layer it mostly floats over, so that on any screen it keeps its
    // size against that layer's buttons.
    FitWholeLayout(o, ratio, ratio > 1.0f);
    if (transformChild) {
        // The point is in pixels; the bubble sits in canvas units from the top left corner.
        const float scale = canvasScale ? canvasScale->ScaleFactor(screen) : 1.0f;
        transformChild->anchorMin = transformChild->anchorMax = {0.0f, 0.0f};
        // Pixels divided by the scale give canvas units: at scale 1.5 the point (600, 300) becomes
        // (400, 200). A scale of zero or less is replaced by 1 to avoid a bad division.
        transformChild->anchoredPosition = position * (1.0f / (scale > 0.0f ? scale : 1.0f));
    }
    if (animationc) animationc->SetTrigger(kScoreBubbleClip);
    // Set last, since Update takes an idle animator as the end of the bubble's life and would
    // otherwise destroy it before its clip had started.
    isInit = true;
}

// Joins the box at rest with the same box shifted up by kRise; y grows downwards, so the shift is
// negative. At scale 1 a box from y 300 to 396 gives 260 to 396. Taking the minimum and maximum of
// all corners keeps the result ordered even if the transform flips an axis. Without a moving part
// the area is empty.
UiRect ScoreBubble::ScreenArea() const {
    if (!transformChild) return {};
    const UiRect box = transformChild->rect;
    const Vec2 rise{0.0f, -kRise};
    const UiRect a = transformChild->toScreen.Apply(box);
    const UiRect b = transformChild->toScreen.Apply(UiRect{box.min + rise, box.max + rise});
    return {{std::min({a.min.x, a.max.x, b.min.x, b.max.x}),
             std::min({a.min.y, a.max.y, b.min.y, b.max.y})},
            {std::max({a.min.x, a.max.x, b.min.x, b.max.x}),
             std::max({a.min.y, a.max.y, b.min.y, b.max.y})}};
}

// Without an animator the bubble goes at the first update after Init.
void ScoreBubble::Update() {
    if (isInit && (!animationc || !animationc->isPlaying()))
        gameObject()->scene()->Destroy(gameObject());
}

namespace {

Object* BuildScoreBubble(Scene& scene) {
    Canvas* c = ui::MakeCanvas(scene, "ScoreBubble", 160);
    Object* root = c->gameObject();
    // Only a place to draw: touches go to what lies below.
    if (auto* touch = root->GetComponent<TouchReceiver>()) touch->SetEnabled(false);
    auto* bubble = root->AddComponent<ScoreBubble>();

    RectTransform* child = ui::MakeRect(root, "Bubble");
    child->Place({0, 0}, {}, {420, 96});
    bubble->transformChild = child;
    // The clip animates this inner object, so its rise from zero adds to the position Init gives
    // the parent instead of overwriting it.
    Object* body = ui::MakeRect(child->gameObject(), "Body")->gameObject();
    auto* group = body->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;

    Image* panel = ui::MakePanel(body, "Panel", Color::Hex(0x1E2A4A, 235), 48.0f);
    panel->raycastTarget = false;
    panel->shadowOffset = 6.0f;
    Image* rim = ui::MakePanel(panel->gameObject(), "Rim", theme::kGold, 44.0f);
    rim->raycastTarget = false;
    rim->shadow = {0, 0, 0, 0};
    rim->gameObject()->GetComponent<RectTransform>()->Place({0, 0.5f}, {8, 0}, {80, 80}, {0, 0.5f});
    auto* icon = ui::MakeRect(rim->gameObject(), "Icon")->gameObject()->AddComponent<Image>();
    icon->shape = ImageShape::Icon;
    icon->raycastTarget = false;
    icon->color = Color::Hex(0xFFFFFF);
    icon->gameObject()->GetComponent<RectTransform>()->Stretch({6, 6}, {6, 6});
    bubble->imgIconAchive = icon;

    Text* name =
        ui::MakeLabel(panel->gameObject(), "", theme::kBody, theme::kText, TextAlign::Left);
    name->bold = true;
    name->wrap = false;
    name->outline = theme::kOutline;
    name->outlineWidth = 1.5f;
    // The badge ends at x 88 (8 + 80), so both texts start at 102, leaving a gap of 14.
    name->gameObject()->GetComponent<RectTransform>()->Place({0, 0}, {102, 12}, {300, 36}, {0, 0});
    bubble->txtNameAchive = name;
    Text* amount =
        ui::MakeLabel(panel->gameObject(), "", theme::kBody, theme::kGold, TextAlign::Left);
    amount->bold = true;
    amount->wrap = false;
    amount->gameObject()->GetComponent<RectTransform>()->Place({0, 0}, {102, 50}, {300, 34},
                                                               {0, 0});
    bubble->txtAmount = amount;

    // Pops in, rises 40 units over its life and fades over the last half second.
    auto* anim = child->gameObject()->AddComponent<UiAnimator>();
    using P = UiAnimTrack::Property;
    UiAnimClip clip{kScoreBubbleClip, 2.0f, {}};
    clip.tracks.push_back({body, P::Scale, {0.6f, 0.6f}, {1, 1}, 0.0f, 0.2f, UiEase::OutBack});
    clip.tracks.push_back(
        {body, P::Position, {0, 0}, {0, -ScoreBubble::kRise}, 0.0f, 2.0f, UiEase::OutCubic});
    // Linear, so the bubble is half transparent at 1.75 seconds.
    clip.tracks.push_back({body, P::Alpha, {1, 1}, {0, 0}, 1.5f, 2.0f, UiEase::Linear});
    // Added under the same name that Init triggers; the two must stay equal for the clip to start.
    anim->AddClip(clip, kScoreBubbleClip);
    bubble->animationc = anim;
    return root;
}

}  // namespace

void RegisterScoreBubbleTemplate(TemplateRegistry& registry) {
    registry.Register(kTemplateScoreBubble, BuildScoreBubble);
}

}  // namespace parabola
