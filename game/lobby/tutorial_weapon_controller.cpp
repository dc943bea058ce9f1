/*
 * Fills both views with one weapon's tutorial and holds the OK back until the animation has run
 * once. ShowTut resets the views and starts the graphics, whose completion callback reveals the
 * button; OnClickOk then closes the layer and tells the listeners. StartLayer has to run before
 * the OK can respond.
 */
#include "game/lobby/tutorial_weapon_controller.h"

#include <string>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "game/foundation/event_manager_ingame.h"
#include "game/hub/data_manager.h"
#include "game/lobby/hero_showcase_graphic.h"
#include "game/lobby/weapon_tutorial_graphic.h"
#include "game/lobby/weapon_tutorials.h"
#include "game/profile/data_shop_controller.h"
#include "game/services/audio_assistant.h"
#include "game/ui/canvas_fit.h"

namespace parabola {
namespace {

// A hero named Bo with a weapon named Axe gives "Bo's Axe". If either entry is missing, the
// general title is used.
std::string TitleOf(int idCharacter) {
    DataManager* hub = DataManager::instance;
    if (!hub || !hub->dataShop) return "How to throw";
    const CharacterShopData* hero = hub->dataShop->GetCharacter(idCharacter);
    const WeaponShopData* weapon = hub->dataShop->GetWeaponOfCharacter(idCharacter);
    if (!hero || !weapon) return "How to throw";
    return hero->nameItem + "'s " + weapon->nameItem;
}

// Turns a weapon id into a zero-based picture index: id 103 gives 3. Without shop data the hero's
// own id stands in, so hero 4 also gives 3.
int WeaponIndexOf(int idCharacter) {
    DataManager* hub = DataManager::instance;
    if (hub && hub->dataShop)
        if (const WeaponShopData* weapon = hub->dataShop->GetWeaponOfCharacter(idCharacter))
            return weapon->id - 100;
    return idCharacter - 1;
}

void SetActive(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

}  // namespace

void TutorialWeaponController::StartLayer() {
    VarnokUICanvas::StartLayer();
    tutorialView.ForBoth([this](TutorialWeaponView& v) {
        v.controller = this;
        if (!v.btnOk) return;
        v.btnOk->RemoveAllListeners();
        v.btnOk->AddListener([this] { OnClickOk(); });
    });
}

void TutorialWeaponController::ShowLayer() {
    VarnokUICanvas::ShowLayer();
}

void TutorialWeaponController::UpdateLayoutUI(float screenRatio, bool isLandscape) {
    VarnokUICanvas::UpdateLayoutUI(screenRatio, isLandscape);
    FitCanvasToReference(gameObject()->GetComponent<engine::CanvasScaler>());
}

void TutorialWeaponController::ShowTut(int index) {
    indexTutorial = index;
    const WeaponTutorial& tut = WeaponTutorialAt(index);
    const int weapon = WeaponIndexOf(tut.idCharacter);
    const std::string title = TitleOf(tut.idCharacter);
    tutorialView.ForBoth([&](TutorialWeaponView& v) {
        if (v.txtTitle) v.txtTitle->text = title;
        if (v.heroGraphic) {
            v.heroGraphic->SetHero(tut.idCharacter);
            v.heroGraphic->PlayAnim("idle", true);
        }
        // The button and its flag are reset before Play, so a second tutorial on the same layer
        // has to be watched again.
        SetActive(v.btnOk, false);
        v.isShowed = false;
        if (!v.skeletonGraphic) return;
        v.skeletonGraphic->Play(index, weapon);
        TutorialWeaponView* view = &v;
        // The graphic loops and calls this after every pass; isShowed lets only the first one act.
        // The captured pointer leads into tutorialView, so the callback must not outlive this
        // controller.
        v.skeletonGraphic->onComplete = [view] {
            if (view->isShowed) return;
            view->isShowed = true;
            SetActive(view->btnOk, true);
        };
    });
}

bool TutorialWeaponController::IsOkShown() const {
    bool shown = false;
    tutorialView.ForBoth([&](const TutorialWeaponView& v) {
        // One view with a visible OK is enough.
        if (v.isShowed && v.btnOk && v.btnOk->gameObject()->activeSelf()) shown = true;
    });
    return shown;
}

void TutorialWeaponController::OnClickOk() {
    AudioAssistant::Shot("UITouch");
    // Close comes first, so listeners that continue the duel run after the layer was told to
    // close.
    Close();
    if (EventManagerIngame::instance) EventManagerIngame::instance->SendDoneTutorial.Raise();
}

}  // namespace parabola
