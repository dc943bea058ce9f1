// Full-screen game layers: two views (index 0 landscape, 1 portrait; the one that fits the
// screen shows), a re-layout on screen rotation while shown, and a once-per-second tick. A layer
// keeps its widgets of each orientation in one struct held twice (TwoViews) and writes every view
// operation once, for both.
#pragma once

#include <vector>

#include "game/ui/abs_ui_canvas.h"

namespace parabola {

class EventManager;

class VarnokUICanvas : public AbsUICanvas {
  public:
    std::vector<engine::Object*> views;  // the views' roots: [0] landscape, [1] portrait
    float counterTime = 0.0f;
    float cacheDeltaTime = 0.0f;

    virtual void CallBackDestroy();
    virtual void UpdateEachSecond() {}

    void StartLayer() override;
    void ShowLayer() override;
    void HideLayer() override;
    void UpdateLayoutUI(float screenRatio, bool isLandscape) override;

    // Listening to the data hub's rotation event (while shown).
    bool isSubscribed() const { return subscribedTo_ != nullptr; }

  protected:
    void Update() override;
    void OnDestroy() override { CallBackDestroy(); }

  private:
    void Unsubscribe();
    static constexpr int kRotationTag = 1;
    EventManager* subscribedTo_ = nullptr;
};

}  // namespace parabola
