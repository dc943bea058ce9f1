// The base of every layer: its settings (set on the template), the hooks the layer manager
// calls, and the open and close animation of popup layers.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"
#include "game/ui/ui_canvas_key.h"

namespace parabola {

enum class AnimType : int { None = 0, Popup = 1 };
enum class AnimKey : int { OpenPopup = 0, ClosePopup = 1 };
const char* AnimKeyName(AnimKey key);

// A nested canvas or particle effect whose draw order follows its layer's.
class UIChildCanvas : public engine::Component {
  public:
    int addOrder = 0;
    void ResetOrder(int parentOrder);
};

class AbsUICanvas : public engine::Component {
  public:
    engine::Object* gContentAll = nullptr;
    AnimType layerAnimType = AnimType::None;
    bool allowDestroy = false;
    bool isGameLayer = false;
    bool lockCanvasScale = false;
    bool hideBehindLayers = false;
    Position position = Position::Bottom;
    std::vector<UIChildCanvas*> childOrders;
    engine::UiAnimator* anim = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::TouchReceiver* touchReceiver = nullptr;
    int layerIndex = 0;
    UICanvasKey layerKey = UICanvasKey::NONE;
    bool isAllowBack = false;
    bool isLayerAnimOpenDone = false;

    virtual void StartLayer();
    virtual void FirstLoadLayer() {}
    virtual void ShowLayer() {}
    virtual void EnableLayer();
    virtual void ReloadLayer() {}
    virtual void BeforeHideLayer() {}
    virtual void DisableLayer();
    virtual void HideLayer() {}
    virtual void DestroyLayer() {}
    virtual void Close();
    virtual void ProcessBackButton();
    virtual void UpdateLayoutUI(float screenRatio, bool isLandscape);
    virtual void OnLayerOpenDone();
    virtual void OnLayerCloseDone();

    void InitLayer(UICanvasKey key, float screenRatio);
    void SetLayerIndex(int index) { layerIndex = index; }
    void SetSortOrder(int order);
    void ResetPosition();
    void ResetAfterAnim();
    void PlayAnimation(AnimKey key);

  protected:
    void SetTouch(bool on);

  private:
    engine::Sequence SafetyAfterOpen();
    engine::SequenceId safety_;
};

}  // namespace parabola
