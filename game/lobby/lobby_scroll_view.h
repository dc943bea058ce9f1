// The lobby's hero carousel: LobbyScrollView (the list, on the engine's snapping carousel),
// LobbyScrollViewCell (one hero card) and LobbyScrollViewContext (what the cards share: the
// selected index and where presses and selection changes go). The list does not wrap: next on
// the last hero and previous on the first do nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/carousel.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/profile/character_shop_data.h"

namespace parabola {

class HeroPortraitGraphic;
class LobbyScrollViewCell;
class NewLobbyController;

class LobbyScrollViewContext {
  public:
    std::function<void(LobbyScrollViewCell*)> OnPressedCell;
    std::function<void(int)> OnSelectedIndexChanged;
    NewLobbyController* controller = nullptr;

    int selectedIndex() const { return selectedIndex_; }
    // A different value reports the change; the same value does nothing.
    void selectedIndex(int value);

  private:
    int selectedIndex_ = -1;
};

class LobbyScrollViewCell : public engine::Component {
  public:
    engine::Object* objVip = nullptr;
    engine::Object* objNew = nullptr;
    engine::Object* objFree = nullptr;
    engine::Object* objChoose = nullptr;  // the choice marker
    engine::Image* imgChoose = nullptr;
    engine::Text* txtChoose = nullptr;  // the marker's words ("1P", "2P"...)
    engine::Object* objTick = nullptr;  // owned
    engine::Object* objCrow = nullptr;
    engine::Image* imgCrow = nullptr;
    HeroPortraitGraphic* imgIconCharacter = nullptr;
    engine::Object* objLockedShade = nullptr;  // the locked icon's shade and padlock
    engine::Button* btnSelection = nullptr;
    LobbyScrollViewContext* context = nullptr;
    int currentIdCharacter = 0;
    float currentPosition = 0.0f;
    int DataIndex = 0;
    // The resource key of the marker picture last chosen ("" while hidden).
    std::string choosePicture;
    std::string iconPicture;

    void UpdatePosition(float position);
    void UpdateContent(const CharacterShopData& hero);

  protected:
    void Start() override;
    void OnEnable() override { UpdatePosition(currentPosition); }
};

class LobbyScrollView : public engine::Component {
  public:
    engine::Carousel* scrollPositionController = nullptr;
    std::function<void(int)> onSelectedIndexChanged;
    // Makes one card under the carousel (set by the template).
    std::function<LobbyScrollViewCell*(engine::Object* parent)> cellBuilder;
    std::vector<LobbyScrollViewCell*> cells;
    float selectDuration = 0.4f;

    void Init(NewLobbyController* controller);
    void UpdateData(const std::vector<CharacterShopData>& list);
    // Scrolls to the index over 0.4 s and selects it; indices outside the list do nothing.
    void UpdateSelection(int index);
    void SelectNextCell();
    void SelectPrevCell();
    void OnPressedCell(LobbyScrollViewCell* cell);
    void HandleItemSelected(int index);
    // Draws every card again.
    void Refresh();

    LobbyScrollViewContext& context() { return context_; }
    int count() const { return int(list_.size()); }

  private:
    std::vector<CharacterShopData> list_;
    LobbyScrollViewContext context_;
};

}  // namespace parabola
