// Builds the try-a-hero offer: a panel over a dim backdrop with the hero idling, its name, the
// video button and a close button, twice (landscape and portrait).
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_factory.h"
#include "game/effects/skeleton_animation_sequence.h"
#include "game/lobby/hero_showcase_graphic.h"
#include "game/lobby/lobby_icons.h"
#include "game/lobby/lobby_template_parts.h"
#include "game/lobby/try_hero_controller.h"
#include "game/match_ui/hud_icons.h"

namespace parabola {
namespace {

using namespace engine;
using namespace lobby_parts;

// Fills one orientation's view and stores in v the pointers needed later. No hero is known at this
// point, so the name label starts empty, and no click handler is attached here.
void BuildView(Object* view, bool portrait, TryNewHeroView* v) {
    auto* scrim = view->AddComponent<Image>();
    scrim->color = theme::kScrim;  // takes every touch behind the offer
    const Vec2 size = portrait ? Vec2{640, 860} : Vec2{760, 600};
    Image* panel = ui::MakePanel(view, "Panel", theme::kPanel, theme::kPanelRadius);
    RT(panel)->Place({0.5f, 0.5f}, {}, size);
    Object* p = panel->gameObject();
    Text* title = ui::MakeLabel(p, "Try a new hero!", theme::kTitle, theme::kGold);
    title->bold = true;
    title->outline = theme::kOutline;
    RT(title)->Place({0.5f, 0}, {0, 50}, {size.x - 120, 60});
    Image* stage = ui::MakePanel(p, "Stage", theme::kPanelInset, 24.0f);
    stage->raycastTarget = false;
    stage->shadow = {0, 0, 0, 0};
    const float stageH = portrait ? 440.0f : 250.0f;  // leaves the note clear of TRY IT
    RT(stage)->Place({0.5f, 0}, {0, 96}, {size.x - 80, stageH}, {0.5f, 0});
    v->demoGraphic = ui::MakeRect(stage->gameObject(), "Hero")
                         ->gameObject()
                         ->AddComponent<HeroShowcaseGraphic>();
    // Anchored and pivoted at the bottom centre, so the feet stay 24 above the stage's lower edge
    // at either size. The box follows stageH: 125 x 202 in landscape, 220 x 392 in portrait.
    RT(v->demoGraphic)->Place({0.5f, 1}, {0, -24}, {stageH * 0.5f, stageH - 48}, {0.5f, 1});
    // The offered hero cheers once, then idles.
    auto* sequence = v->demoGraphic->gameObject()->AddComponent<SkeletonAnimationSequence>();
    sequence->startAnim = "victory";
    sequence->loopAnim = "idle";
    // Points at a field inside the graphic, so the graphic must live as long as the sequence;
    // putting both on one object keeps them together.
    sequence->graphic = &v->demoGraphic->animDemoCharacter;
    v->txtCharacterName = ui::MakeLabel(p, "", theme::kHeading + 4, theme::kText);
    v->txtCharacterName->bold = true;
    v->txtCharacterName->outline = theme::kOutline;
    // Name and note hang from the stage's lower edge, so a change of stageH moves both: 386 and
    // 436 in landscape, 576 and 626 in portrait.
    RT(v->txtCharacterName)->Place({0.5f, 0}, {0, 96 + stageH + 40}, {size.x - 60, 50});
    Text* note = ui::MakeLabel(p, "Watch a video to play one duel with this hero", theme::kBody,
                               theme::kTextDim);
    note->wrap = true;
    RT(note)->Place({0.5f, 0}, {0, 96 + stageH + 90}, {size.x - 80, 60});
    v->btnWatchVideo = ui::MakeButton(p, "WatchVideo", "", Color::Hex(0x3FA34D));
    RT(v->btnWatchVideo)->Place({0.5f, 1}, {0, -70}, {380, 96});
    v->btnWatchVideo->landsFocus = true;
    // The button's own label gives way to the icon and the separate TRY IT text, which needs a
    // left inset of 80 because the icon reaches to 22 + 60 = 82.
    HideLabel(v->btnWatchVideo);
    Image* icon =
        IconImage(v->btnWatchVideo->gameObject(), "Icon", lobby_icons::Video(), theme::kText);
    RT(icon)->Place({0, 0.5f}, {22, 0}, {60, 60}, {0, 0.5f});
    Text* label =
        ui::MakeLabel(v->btnWatchVideo->gameObject(), "TRY IT", theme::kHeading, theme::kText);
    label->bold = true;
    label->outline = theme::kOutline;
    RT(label)->Stretch({80, 0}, {20, 0});
    const float close = portrait ? 88.0f : 72.0f;  // a fingertip on a phone held upright
    v->btnClose = RoundIconButton(p, "Close", theme::kDanger, hud_icons::Cross(), close);
    // Pivot and anchor are both the top right corner, so the button sticks out 16 past the panel
    // on both sides.
    RT(v->btnClose)->Place({1, 0}, {16, -16}, {close, close}, {1, 0});
}

Object* BuildTryHero(Scene& scene) {
    Canvas* canvas = ui::MakeCanvas(scene, "TryNewHero", 0);
    Object* root = canvas->gameObject();
    auto* layer = root->AddComponent<TryHeroController>();
    layer->position = Position::Bottom;
    layer->isAllowBack = true;
    for (int i = 0; i < 2; ++i) {
        Object* view = ui::MakeRect(root, i == 0 ? "Landscape" : "Portrait")->gameObject();
        auto* v = view->AddComponent<TryNewHeroView>();
        BuildView(view, i == 1, v);
        // Both containers must keep the same order, landscape first, because tryHeroViews is read
        // by index.
        layer->views.push_back(view);
        layer->tryHeroViews[size_t(i)] = v;
    }
    return root;
}

}  // namespace

// Hands over the builder itself; nothing is built until the registry is given a scene to build in.
void RegisterTryHeroLayer(TemplateRegistry& registry) {
    registry.Register(LayerTemplateName(UICanvasKey::TRY_NEW_HERO), BuildTryHero);
}

}  // namespace parabola
