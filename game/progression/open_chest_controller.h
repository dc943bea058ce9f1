// The chest layer (OPEN_CHEST): each show opens one chest. The chest appears, idles while a strip
// of rewards rolls past a pointer, opens when the strip stops on the drawn reward, and the result
// panel offers the reward (claim) or twice the coins or gems (a video). The drawn reward is
// stored before the animation and paid exactly once: by claim, by the video, on close, or at the
// next start when the game was stopped before.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/sequence.h"
#include "game/profile/open_chest_data.h"
#include "game/ui/two_views.h"
#include "game/ui/varnok_ui_canvas.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace parabola {

class BaseButton;
enum class ResultShowVideosReward : int;

struct OpenChestElement {
    engine::Object* root = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Text* txtQuantity = nullptr;
};

struct OpenChestView {
    engine::Text* txtCoin = nullptr;
    engine::Text* txtGem = nullptr;
    engine::Object* objResult = nullptr;
    engine::Text* txtDescription = nullptr;
    engine::Image* objDemo = nullptr;     // the hero's portrait for a hero reward
    engine::Image* objImgIcon = nullptr;  // the coin or gem picture
    BaseButton* btn2xWatch = nullptr;
    BaseButton* btnClaim = nullptr;
    engine::Object* objOpenChestPanel = nullptr;
    engine::Object* transParent = nullptr;  // the strip, moved under the pointer
    std::vector<OpenChestElement> listElement;
    engine::Image* imgPointer = nullptr;
    engine::Text* txtQuantity = nullptr;
    engine::Object* objChest = nullptr;  // the chest: appears, idles, opens
    engine::Image* imgChestClosed = nullptr;
    engine::Image* imgChestOpen = nullptr;
    engine::Object* objEffectCoin = nullptr;  // the burst when the chest opens
    float cellWidth = 140.0f;
    // The cell template: builds cell `index` under `parent`.
    std::function<OpenChestElement(engine::Object* parent, int index)> element;
};

class OpenChestController : public VarnokUICanvas {
  public:
    static constexpr int kStripCells = 30;
    static constexpr int kStopCell = 5;

    TwoViews<OpenChestView> listOpenChestView;
    engine::Object* objBG[2] = {nullptr, nullptr};  // backgrounds: landscape, portrait
    int indexReward = -1;
    bool isResolved = true;  // the drawn reward was paid (or there is none)

    void StartLayer() override;
    void ShowLayer() override;
    void Close() override;
    void UpdateLayoutUI(float screenRatio, bool isLandscape) override;
    void CallBackDestroy() override;

    void OnClaim();
    void OnWatchVideo();
    void OnVideoResult(ResultShowVideosReward result);

  private:
    const std::vector<OpenChestdata>* Table() const;
    void SetCell(OpenChestElement& cell, int entry) const;
    void ShowTotals();
    void HideButtons();
    void PutOnPointer(int cell);
    void MoveStripTo(float cell);
    engine::Sequence Opening();
    engine::Sequence CloseLater();
    engine::Sequence Idle();
    engine::SequenceId coOpening_{}, coIdle_{};
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    bool subscribed_ = false;
    float stripAt_ = 0.0f;  // the cell under the pointer
};

}  // namespace parabola
