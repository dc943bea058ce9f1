// The HUD over the birds hunt: the clock as mm:ss, the birds killed, the coin and gem totals,
// the pause menu with music and sound switches and the 3-2-1 countdown before every return to
// play (after a pause or after the continue video), counted in real time while the game is
// frozen. Every element exists in both orientation groups and every update writes both.
#pragma once

#include <string>

#include "game/birds/bird_hud_view.h"
#include "game/ui/two_views.h"
#include "game/ui/varnok_ui_canvas.h"

namespace parabola {

class EventManager;
class EventManagerIngame;
class SceneGameManager;

class UIInGameBird : public VarnokUICanvas {
  public:
    TwoViews<BirdHudView> birdViews;

    int timeStartGameAgain = 3;
    float timeCount = 0.0f;   // the countdown's number
    float timeUpdate = 1.0f;  // real seconds per countdown step
    double timeNow = 0.0;
    double lastTime = 0.0;
    bool isCountStartAgain = false;
    bool isLandscape = true;

    void StartLayer() override;
    void ShowLayer() override;
    void UpdateLayoutUI(float screenRatio, bool isLandscape) override;
    void CallBackDestroy() override;

    // 60 -> "01:00", 59 -> "00:59", 125 -> "02:05".
    static std::string FormatClock(int seconds);

    void UpdateTimeSceneBird(bool isBonus, int timeCurrent);
    void UpdateBirdDie(int count);
    void UpdateCoin(int coin);
    void UpdateDiamond(int diamond);
    // Starts the countdown and hides the pause panels.
    void ResumeGame();

    void ClickBtPause();
    void ClickBtResume();
    void ClickBtMainMenu();
    void ClickToggleMusic(bool isOff);
    void ClickToggleSound(bool isOff);

  protected:
    void Update() override;

  private:
    void TrySubscribe();
    void EndCountdown();
    // The pause button's square and how far down the top row reaches, for the match.
    void PublishHudAreas();
    // Pause is refused while the continue offer or the result is up (the clock ran out).
    bool CanPause() const;

    EventManagerIngame* bus_ = nullptr;
    EventManager* events_ = nullptr;
    SceneGameManager* publishedTo_ = nullptr;
    engine::Vec2 laidOutFor_{};  // the screen the HUD was last laid out for here
};

}  // namespace parabola
