// Builds the weapon tutorial layer: over a dim backdrop a panel with the hero and weapon's
// name, the stage where the tutorial plays, and the OK, twice (landscape and portrait).
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_factory.h"
#include "game/lobby/hero_showcase_graphic.h"
#include "game/lobby/lobby_template_parts.h"
#include "game/lobby/lobby_templates.h"
#include "game/lobby/tutorial_weapon_controller.h"
#include "game/lobby/weapon_tutorial_graphic.h"

namespace parabola {
namespace {

using namespace engine;
using namespace lobby_parts;

void BuildView(Object* view, bool portrait, TutorialWeaponView& v) {
    auto* scrim = view->AddComponent<Image>();
    scrim->color = theme::kScrim;  // the duel waits behind: no touch reaches it
    const Vec2 size = portrait ? Vec2{660, 760} : Vec2{900, 600};
    Image* panel = ui::MakePanel(view, "Panel", theme::kPanel, theme::kPanelRadius);
    RT(panel)->Place({0.5f, 0.5f}, {}, size);
    Object* p = panel->gameObject();
    v.txtTitle = ui::MakeLabel(p, "", theme::kHeading, theme::kGold);
    v.txtTitle->bold = true;
    v.txtTitle->outline = theme::kOutline;
    RT(v.txtTitle)->Place({0.5f, 0}, {0, 44}, {size.x - 80, 50});
    const float stageH = portrait ? 480.0f : 380.0f;
    Image* stage = ui::MakePanel(p, "Stage", theme::kPanelInset, 24.0f);
    stage->raycastTarget = false;
    stage->shadow = {0, 0, 0, 0};
    const Vec2 stageSize{size.x - 60, stageH};
    RT(stage)->Place({0.5f, 0}, {0, 84}, stageSize, {0.5f, 0});
    // The hero stands left on the stage's ground line, as tall as a third of the stage.
    v.heroGraphic = ui::MakeRect(stage->gameObject(), "Hero")
                        ->gameObject()
                        ->AddComponent<HeroShowcaseGraphic>();
    const float heroH = stageH * 0.36f;
    RT(v.heroGraphic)
        ->Place({0, 0}, {stageSize.x * 0.14f, stageH * WeaponTutorialGraphic::kGround},
                {heroH * 0.6f, heroH}, {0.5f, 1});
    v.skeletonGraphic = ui::MakeRect(stage->gameObject(), "Tutorial")
                            ->gameObject()
                            ->AddComponent<WeaponTutorialGraphic>();
    RT(v.skeletonGraphic)->Stretch({0, 0}, {0, 0});
    v.btnOk = ui::MakeButton(p, "Ok", "OK", theme::kAccent);
    BigLabel(v.btnOk, theme::kHeading);
    RT(v.btnOk)->Place({0.5f, 1}, {0, -64}, {260, 88});
}

Object* BuildTutorial(Scene& scene) {
    Canvas* canvas = ui::MakeCanvas(scene, "TutorialWeapon", 0);
    Object* root = canvas->gameObject();
    auto* layer = root->AddComponent<TutorialWeaponController>();
    layer->position = Position::Middle;
    layer->isAllowBack = false;  // only OK, after one playthrough, lets the duel go on
    for (int i = 0; i < 2; ++i) {
        Object* view = ui::MakeRect(root, i == 0 ? "Landscape" : "Portrait")->gameObject();
        BuildView(view, i == 1, layer->tutorialView[i]);
        layer->views.push_back(view);
    }
    return root;
}

}  // namespace

void RegisterTutorialWeaponLayer(TemplateRegistry& registry) {
    registry.Register(LayerTemplateName(UICanvasKey::TUTORIAL_UI), BuildTutorial);
}

}  // namespace parabola
