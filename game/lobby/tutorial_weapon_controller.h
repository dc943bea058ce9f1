// The weapon tutorial layer (TUTORIAL_UI): before a hero's first duel the intro state opens it
// with the tutorial of that hero's weapon. The animation plays on both views; the OK appears
// once it has played through, and OK closes the layer and raises SendDoneTutorial.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/duel/weapon_tutorial_layer.h"
#include "game/ui/two_views.h"
#include "game/ui/varnok_ui_canvas.h"

namespace parabola {

class HeroShowcaseGraphic;
class TutorialWeaponController;
class WeaponTutorialGraphic;

struct TutorialWeaponView {
    WeaponTutorialGraphic* skeletonGraphic = nullptr;  // the tutorial's animation
    HeroShowcaseGraphic* heroGraphic = nullptr;        // the hero throwing
    engine::Button* btnOk = nullptr;
    engine::Text* txtTitle = nullptr;  // the hero and the weapon
    TutorialWeaponController* controller = nullptr;
    bool isShowed = false;  // the animation has played through since ShowTut
};

class TutorialWeaponController : public VarnokUICanvas, public WeaponTutorialLayer {
  public:
    TwoViews<TutorialWeaponView> tutorialView;
    int indexTutorial = -1;

    void StartLayer() override;
    void ShowLayer() override;
    void UpdateLayoutUI(float screenRatio, bool isLandscape) override;

    void ShowTut(int index) override;
    bool IsOkShown() const override;
    void OnClickOk() override;
};

}  // namespace parabola
