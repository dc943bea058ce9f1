// The rating prompt (RATE_PANEL): offered once in the game's life, after a won match once the
// player has won at least three times. The player slides over five stars and confirms; five
// stars open the game's store page (linkRate, https only).
#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/net/url_policy.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "game/ui/two_views.h"
#include "game/ui/varnok_ui_canvas.h"

namespace parabola {

class RateController;

// One star's touch area.
class StarElement : public engine::Component {
  public:
    int index_ = 0;  // 0..4
    RateController* controller = nullptr;
    engine::Image* imgStar = nullptr;
};

// The area around the stars. It takes the press and follows the finger: the star under it is
// pointed at; leaving the area or lifting the finger ends the choice.
class StarPanelEvent : public engine::Component, public engine::PointerHandler {
  public:
    RateController* controller = nullptr;
    std::array<StarElement*, 5> stars{};

    bool TakesPress() const override { return true; }
    bool TakesDrag() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& e) override { PointAt(e.position); }
    void OnDrag(const engine::PointerEvent& e) override;
    void OnPointerExit(const engine::PointerEvent&) override;
    void OnPointerUp(const engine::PointerEvent&) override;
    void OnEndDrag(const engine::PointerEvent&) override;

  private:
    void PointAt(engine::Vec2 screen);
    void Done();
};

struct RateView {
    engine::Button* btnNo = nullptr;
    engine::Button* btnYes = nullptr;
    RateController* controller = nullptr;
    std::array<engine::Image*, 5> listStar{};
    std::array<StarElement*, 5> listStarElement{};
    engine::Color sprStarOn{}, sprStarOff{};  // the lit and the dark star
    StarPanelEvent* starPanelEvent = nullptr;
};

class RateController : public VarnokUICanvas {
  public:
    static constexpr int numberWinShow = 3;

    TwoViews<RateView> listRateView;
    bool isChoosing = false;
    int saveLastIndex = 0;
    std::string linkRate;  // the store page; RateLink() when the layer starts
    // Opens the page (SDL's URL opener when empty; tests give their own).
    static engine::UrlOpener urlOpener;

    // The lobby's rule: after a won match of this run, with at least numberWinShow wins, and
    // only once ever (asking and allowing stores "KEY_CHECK_SHOWED_RATE").
    static bool IsAllowShowRate();

    void StartLayer() override;
    void ShowLayer() override;
    void UpdateLayoutUI(float screenRatio, bool isLandscape) override;

    void OnPoitingToStarIndex(int index);
    void OnChoosingDone();
    void OnClickYes();
    void OnClickNo();
};

}  // namespace parabola
