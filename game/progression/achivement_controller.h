// The achievement list layer (ACHIVEMENT_PANEL): every achievement of the catalogue as a row
// with its badge, name and description; earned ones show their count, locked ones a padlock,
// and the tiered families show how far the player is toward the tier. Two views (landscape,
// portrait); the visible one lets its first rows appear one after another on each show.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "game/ui/varnok_ui_canvas.h"

namespace engine {
class CanvasGroup;
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace parabola {

class AchivementIconGraphic;
class BaseButton;
class UserProfileController;

// One row.
class AchivementElement : public engine::Component {
  public:
    AchivementIconGraphic* imgIcon = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::Text* txtDescribe = nullptr;
    engine::Text* txtAmount = nullptr;
    engine::Object* objLock = nullptr;
    engine::Object* objProgress = nullptr;  // tiered families: the bar toward the tier
    engine::Image* imgProgressFill = nullptr;
    engine::Text* txtProgress = nullptr;
    int index = -1;
    std::string iconActive, iconDeactive;  // picture keys of the resource catalogue
    engine::CanvasGroup* canvasGroup = nullptr;

    // Earned state, count and (for tiered ones) progress from the profile.
    void Refresh(const UserProfileController* profile);
    // The row's own show-up: a quick pop from a slightly smaller scale.
    void PlayShowUp();
    bool animPlay = false;

  protected:
    void Update() override;

  private:
    float showUpAge_ = 1.0f;
};

class AchivementView : public engine::Component {
  public:
    std::vector<AchivementElement*> listElement;
    engine::Object* parentElement = nullptr;  // the list's content
    BaseButton* btnBack = nullptr;
    engine::ScrollView* scrollRect = nullptr;
    engine::Text* txtEarned = nullptr;  // "12 / 61 earned"
    engine::SequenceId coAnimShowUp{};
    float rowHeight = 112.0f, rowGap = 12.0f, rowWidth = 1000.0f;

    void AddElement(int index, const std::string& name, const std::string& describe,
                    const std::string& iconActive, const std::string& iconDeactive);
    engine::Sequence AnimShowUp();
};

class AchivementController : public VarnokUICanvas {
  public:
    std::vector<AchivementView*> achivementViews;  // [0] landscape, [1] portrait

    void StartLayer() override;
    void ShowLayer() override;
    void UpdateLayoutUI(float screenRatio, bool isLandscape) override;

  private:
    void RunShowUp();
};

}  // namespace parabola
