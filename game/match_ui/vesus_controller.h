// The versus layer (VESUS_PANEL), shown for 3 s before every match: the player's hero against
// the opponent (a hero, the birds or an apple); in a tournament the whole ladder of opponents,
// the beaten ones dimmed, with a sweep to the one fought next. Then it loads the match scene.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/ui/varnok_ui_canvas.h"

namespace parabola {

class HeroPortraitGraphic;
class VesusController;

// One opponent slot of the ladder.
class EmenyVesusElement : public engine::Component {
  public:
    HeroPortraitGraphic* imgIcon = nullptr;  // a hero's portrait
    engine::Image* imgOther = nullptr;       // the birds' or the apple's picture
    engine::Object* objBeaten = nullptr;     // the locked look of a beaten opponent
    engine::Text* txtName = nullptr;
    std::string picture;  // resource key of the picture shown

    void ShowHero(int idCharacter, bool beaten);
    void ShowTarget(const std::string& pictureKey, const std::string& name, bool isBird);
};

class VesusView : public engine::Component {
  public:
    HeroPortraitGraphic* imgIconPlayer = nullptr;
    engine::Text* txtNameCharacter = nullptr;
    // Makes one slot under transfElement (the slot template).
    std::function<EmenyVesusElement*(engine::Object* parent)> element;
    std::vector<EmenyVesusElement*> listElement;
    engine::RectTransform* transfElement = nullptr;
    engine::ScrollView* scrollRect = nullptr;
    float slotSpacing = 230.0f;  // canvas units between slot centres
    VesusController* controller = nullptr;

    void CreateSlots(int amount);
    // Sweeps the ladder to the opponent at `current` (index counting down to 0).
    void ShowTournamentEnemyTransition(int current);
};

class VesusController : public VarnokUICanvas {
  public:
    std::array<VesusView*, 2> vesusViews{};  // [0] landscape, [1] portrait
    int amountEnemy = 1;
    float timeShow = 3.0f;

    void StartLayer() override;
    void ShowLayer() override;
    void UpdateLayoutUI(float screenRatio, bool isLandscape) override;
    // Loads the match scene of the hub's mode.
    void GoToPlayScene();

  private:
    engine::Sequence LoadAfterWait();
    engine::SequenceId wait_;
};

// Registers "layer/VESUS_PANEL".
void RegisterVesusTemplate(engine::TemplateRegistry& registry);

}  // namespace parabola
