// The daily-reward layer (DAILY_REWARD): the calendar's days as cells with the waiting day
// highlighted and the days before it marked received, a big panel for the waiting day, a claim
// button that shows two seconds after the layer, a "double it" video button on coin and gem
// days, and the player's coin and gem totals. Two views (landscape, portrait).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "game/profile/daily_reward_data.h"
#include "game/ui/varnok_ui_canvas.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace parabola {

class BaseButton;
class DailyRewardController;
enum class ResultShowVideosReward : int;

// One day of the calendar.
class DailyRewardElement : public engine::Component {
  public:
    engine::Text* txtQuantity = nullptr;
    engine::Text* txtDay = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Image* objChoosed = nullptr;    // the highlighted look
    engine::Image* objUnChoosed = nullptr;  // the plain look
    engine::Object* objReceived = nullptr;  // already received
    engine::Object* objPanelReward = nullptr;
    engine::Image* imgFootBG = nullptr;
    int index = -1;
    DailyRewardController* controller = nullptr;

    void Init(int theIndex);
    void SetData(const DailyRewardData& day, const std::string& icon);
    // The waiting day is `chosen`: highlighted and larger; earlier days marked received.
    void SetChoosed(int chosen, const std::string& footChosen, const std::string& footOther);
};

class DailyRewardView : public engine::Component {
  public:
    std::vector<DailyRewardElement*> listElement;
    engine::Object* transParentElement = nullptr;
    engine::Text* txtDay = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Text* txtQuantity = nullptr;
    BaseButton* btnClaim = nullptr;
    BaseButton* btnWatchVideoToClaim = nullptr;
    engine::Object* objRewardQuantity = nullptr;
    BaseButton* btnBack = nullptr;
    engine::Text* txtGemShow = nullptr;
    engine::Text* txtCoinShow = nullptr;
};

class DailyRewardController : public VarnokUICanvas {
  public:
    std::vector<DailyRewardView*> dailyRewardViews;  // [0] landscape, [1] portrait
    float claimDelay = 2.0f;                         // real seconds before the claim shows
    float claimGrow = 0.3f;

    void StartLayer() override;
    void ShowLayer() override;
    void UpdateLayoutUI(float screenRatio, bool isLandscape) override;
    void CallBackDestroy() override;

    void OnClickClaimButton();
    void OnClickClaim2xButton();
    void OnWatchVideoState(ResultShowVideosReward result);

  private:
    const std::vector<DailyRewardData>* Calendar() const;
    void ShowTotals();
    void HideButtons();
    void Finish(const DailyRewardData* paid);
    engine::Sequence ShowClaimLater();
    engine::SequenceId coClaim_{};
    std::shared_ptr<char> alive_ = std::make_shared<char>();  // video answers after we are gone
    bool subscribed_ = false;
};

}  // namespace parabola
