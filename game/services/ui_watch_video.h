// The offer to continue a match by watching a video: a radial countdown of 7 s, after which
// the offer declines by itself; the watch button asks for a rewarded video and the match
// continues when it was watched to the end. Answers on the in-match bus, exactly once.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/services/ads_network_controller.h"
#include "game/ui/two_views.h"
#include "game/ui/varnok_ui_canvas.h"

namespace engine {
class TemplateRegistry;
}

namespace parabola {

// One orientation of the offer.
struct WatchVideoView {
    engine::Button* btWatch = nullptr;
    engine::Image* imgCount = nullptr;  // radial fill: the time left
};

class UIWatchVideo : public VarnokUICanvas {
  public:
    TwoViews<WatchVideoView> watchViews;  // the roots are `views`
    float timeAutohie = 7.0f;
    float timeDistanceCount = 0.1f;
    float tempCount = 0.0f;
    std::string strTitle = "WARNING";
    std::string strNotice = "Can't load video ads!";
    std::string strOke = "OK";

    void StartLayer() override;
    void ShowLayer() override;
    void Close() override;
    void ClickBtWatch();
    // Whether this showing has already answered (declined, continued or failed).
    bool answered() const { return answered_; }

  protected:
    void OnDestroy() override;

  private:
    engine::Sequence AutoHide();
    engine::Sequence CountDown();
    void StopTimers();
    void SetFill(float amount);
    void Answer(bool watched);
    void OnVideo(ResultShowVideosReward result);

    engine::SequenceId autoHide_, countDown_;
    bool answered_ = false;
    // Dropped when the layer goes: a late video answer must not touch a dead layer.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

// Registers "layer/WATCH_VIDEOS": a panel with the countdown ring and the watch button.
void RegisterWatchVideoTemplate(engine::TemplateRegistry& registry);

}  // namespace parabola
