// Pieces the lobby's layer templates share: icon buttons, currency pills, hero cards, the
// backdrop, and three small layout helpers (where the showcase stands on each screen, where
// the shown ways to buy sit, the bobbing hand).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/lobby/lobby_view.h"
#include "game/match_ui/hud_icons.h"

namespace parabola {

class LobbyScrollViewCell;

void RegisterLobbyLayer(engine::TemplateRegistry& registry);
void RegisterTryHeroLayer(engine::TemplateRegistry& registry);

namespace lobby_parts {

engine::RectTransform* RT(engine::Component* c);
engine::RectTransform* RT(engine::Object* o);
engine::Image* IconImage(engine::Object* parent, const std::string& name, hud_icons::IconFn fn,
                         engine::Color color);
void HideLabel(engine::Button* button);
void BigLabel(engine::Button* button, float size);
engine::Button* RoundIconButton(engine::Object* parent, const std::string& name,
                                engine::Color color, hud_icons::IconFn icon, float size);

struct Pill {
    engine::Image* panel;
    engine::Text* text;
    engine::Object* fx;
};
Pill BuildPill(engine::Object* parent, const std::string& name, hud_icons::IconFn icon,
               engine::Color spark);

// A full-view backdrop: night sky, a far arc of hills and a few stars.
void BuildBackdrop(engine::Object* view, bool portrait);
// One hero card of the carousel.
LobbyScrollViewCell* BuildCard(engine::Object* parent);

// Moves the showcase between its place on the mode screen and on the hero screens.
class ShowcasePlacement : public engine::Component {
  public:
    std::vector<engine::Object*> targets;
    engine::Object* modeScreen = nullptr;
    engine::Vec2 anchorMode, anchorChoose;
    float scaleChoose = 1.0f;

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    std::vector<engine::Vec2> positions_, sizes_;
};

// Puts the shown ways to buy a hero in the first and second slot, in way order.
class BuySlotPlacement : public engine::Component {
  public:
    std::array<engine::Object*, kWaySlots> buttons{};
    engine::Vec2 anchor, slotA, slotB, size;

  protected:
    void LateUpdate() override;
};

// Bobs the pointing hand up and down (real time).
class PointerBob : public engine::Component {
  protected:
    void OnEnable() override;
    void LateUpdate() override;

  private:
    engine::Vec2 base_;
    float t_ = 0.0f;
};

}  // namespace lobby_parts
}  // namespace parabola
