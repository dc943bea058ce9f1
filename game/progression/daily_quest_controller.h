// The daily-quest layer (DAILY_QUEST): today's quests as rows (done ones first) with their
// progress, a claim button and a "claim x2" video button once done, the day's quest points with
// the point gifts along them, and the coin and gem totals. Two views (landscape, portrait).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "game/profile/daily_quest_data.h"
#include "game/ui/two_views.h"
#include "game/ui/varnok_ui_canvas.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace parabola {

class BaseButton;
enum class ResultShowVideosReward : int;

// One reward item: its picture and amount.
struct DailyQuestItemRewarder {
    engine::Image* imgBaseItem = nullptr;
    engine::Text* txtAmount = nullptr;
};

// One quest row.
struct DailyQuestUIElement {
    engine::Object* root = nullptr;
    engine::Text* txtDescription = nullptr;
    BaseButton* btnComplete = nullptr;
    BaseButton* btnClaimx2 = nullptr;
    engine::Object* objNotify = nullptr;  // the done badge
    engine::Text* txtProcess = nullptr;
    engine::Image* imgFiller = nullptr;
    std::vector<DailyQuestItemRewarder> items;
    int index = -1;
};

// One point gift along the points bar.
struct ElementGiftPoint {
    engine::Object* root = nullptr;
    BaseButton* btReceiveGift = nullptr;
    engine::Image* imgButton = nullptr;
    engine::Text* txtTarget = nullptr;  // the points it needs
    std::vector<DailyQuestItemRewarder> items;
    int point = 0;
    int pointTarget = 0;
    int index = -1;
    bool isCompelete = false;
};

// One orientation's widgets.
struct DailQuestView {
    engine::Object* parentQuest = nullptr;  // the rows' container (scrolling content)
    BaseButton* btClose = nullptr;
    engine::Text* txtCompleteQuest = nullptr;
    std::vector<ElementGiftPoint> listRewardPoint;
    std::vector<engine::Image*> listShowPointCurrent;  // one pip per kPointsPerPip points
    engine::Color currentPointOn, currentPointOff;
    engine::Color sprButonAllowReceived, sprButtonDefault;
    engine::Text* txtCoin = nullptr;
    engine::Text* txtGem = nullptr;
    std::vector<DailyQuestUIElement> listQuest;
    float rowHeight = 100.0f;
    float rowGap = 10.0f;
    // The row template: builds row `index` for `quest` under `parent`.
    std::function<DailyQuestUIElement(engine::Object* parent, const DailyQuestData& quest,
                                      int index)>
        elementUI;
};

class DailyQuestController : public VarnokUICanvas {
  public:
    static constexpr int kPointsPerPip = 10;

    std::vector<DailyQuestData> listQuestData;
    TwoViews<DailQuestView> dailyQuestView;
    DailyQuestGiftPointCompleteData dataGiftDailyQuestPoint;
    int tempIndex = -1;  // the quest waiting for its video
    bool isInited = false;

    // Some catalogue quest is done and not claimed (the lobby's badge).
    static bool IsHaveAnyQuestDone();
    bool IsCompleteAll() const;

    void StartLayer() override;
    void ShowLayer() override;
    void UpdateLayoutUI(float screenRatio, bool isLandscape) override;
    void CallBackDestroy() override;

    void OnClickComplete(int index, bool isX2);
    void OnClickClaimX2(int index);
    void OnClickGift(int index);
    void GiveGift(int index);
    void SetState();

  private:
    void ShowTotals();
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    bool subscribed_ = false;
};

}  // namespace parabola
