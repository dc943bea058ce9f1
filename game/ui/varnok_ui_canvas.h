// Full-screen game layers: two views (index 0 landscape, 1 portrait; every view operation goes
// to both and the one that fits the screen shows), a re-layout on screen rotation while shown,
// and a once-per-second tick.
#pragma once

#include <functional>
#include <vector>

#include "game/ui/abs_ui_canvas.h"

namespace parabola {

class EventManager;

class VarnokUICanvas : public AbsUICanvas {
  public:
    std::vector<engine::Object*> views;  // [0] landscape, [1] portrait
    float counterTime = 0.0f;
    float cacheDeltaTime = 0.0f;

    virtual void CallBackDestroy();
    virtual void UpdateEachSecond() {}

    void StartLayer() override;
    void ShowLayer() override;
    void HideLayer() override;
    void UpdateLayoutUI(float screenRatio, bool isLandscape) override;

    // Applies an operation to every view.
    void ForEachView(const std::function<void(engine::Object*)>& op);
    engine::Object* currentView() const;
    // Listening to the data hub's rotation event (while shown).
    bool isSubscribed() const { return subscribedTo_ != nullptr; }

  protected:
    void Update() override;
    void OnDestroy() override { CallBackDestroy(); }

  private:
    void Unsubscribe();
    static constexpr int kRotationTag = 1;
    EventManager* subscribedTo_ = nullptr;
    bool landscapeShown_ = true;
};

}  // namespace parabola
