// The continue offer: declines by itself after 7 s, continues on a watched video, answers
// once, and survives a listener or a late answer that closes or destroys it.
#include "game/services/ui_watch_video.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/foundation/event_manager_ingame.h"
#include "tests/support/engine_fixture.h"

namespace parabola {
namespace {

// Answers with a chosen result, at once or when the test says so.
class ScriptedAds : public AdsNetworkController {
  public:
    ResultShowVideosReward result = ResultShowVideosReward::FINISHED;
    bool deferred = false;
    RewardCallback pending;
    void ShowRewardVideo(RewardCallback callback) override {
        if (deferred) {
            pending = std::move(callback);
        } else {
            callback(result);
        }
    }
};

class WatchVideoTest : public engine::testing::EngineTest {
  protected:
    void SetUp() override {
        bus = Make("Bus")->AddComponent<EventManagerIngame>();
        bus->SendWatchedVideoRespawn.Add(this, 1, [this](bool watched) {
            answers.push_back(watched);
            if (onAnswer) onAnswer();
        });
        ads = Make("Ads")->AddComponent<ScriptedAds>();
        engine::Object* o = Make("WatchVideo");
        layer = o->AddComponent<UIWatchVideo>();
        WatchVideoView& view = layer->watchViews.landscape();
        view.btWatch = Make("Watch", o)->AddComponent<engine::Button>();
        view.imgCount = Make("Ring", o)->AddComponent<engine::Image>();
        layer->StartLayer();
        layer->ShowLayer();
    }
    void TearDown() override {
        AdsNetworkController::instance = nullptr;
        EventManagerIngame::instance = nullptr;
    }

    engine::Image* Ring() { return layer->watchViews.landscape().imgCount; }

    EventManagerIngame* bus = nullptr;
    ScriptedAds* ads = nullptr;
    UIWatchVideo* layer = nullptr;
    std::vector<bool> answers;
    std::function<void()> onAnswer;
};

TEST_F(WatchVideoTest, LeftAloneItDeclinesAfterSevenSeconds) {
    std::vector<float> fills;
    for (int i = 0; i < 69; ++i) {
        StepSeconds(0.1f);
        fills.push_back(Ring()->fillAmount);
    }
    EXPECT_TRUE(answers.empty()) << "still counting at 6.9 s";
    for (size_t i = 1; i < fills.size(); ++i)
        EXPECT_LE(fills[i], fills[i - 1]);
    EXPECT_NEAR(fills[34], 0.5f, 0.03f);
    StepSeconds(0.2f);
    ASSERT_EQ(answers, std::vector<bool>{false});
    EXPECT_NEAR(Ring()->fillAmount, 0.0f, 0.02f);
    StepSeconds(10.0f);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(WatchVideoTest, VideoResultsAnswerOnceAndTheTimerNeverFiresAfter) {
    struct Case {
        ResultShowVideosReward result;
        bool continues;
    };
    const Case cases[] = {{ResultShowVideosReward::FINISHED, true},
                          {ResultShowVideosReward::SKIPPED, false},
                          {ResultShowVideosReward::FAILED, false},
                          {ResultShowVideosReward::CANT_LOAD, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.result));
        answers.clear();
        layer->ShowLayer();
        StepSeconds(2.0f);
        ads->result = c.result;
        layer->watchViews.landscape().btWatch->Click();
        layer->watchViews.landscape().btWatch->Click();  // a second tap changes nothing
        ASSERT_EQ(answers, std::vector<bool>{c.continues});
        StepSeconds(8.0f);
        EXPECT_EQ(answers.size(), 1u);
    }
}

TEST_F(WatchVideoTest, WithoutAnAdvertServiceTheOfferDeclines) {
    scene().Destroy(ads->gameObject());
    Step(1);
    ASSERT_EQ(AdsNetworkController::instance, nullptr);
    layer->ClickBtWatch();
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(WatchVideoTest, ListenerThatDestroysTheLayerIsSafe) {
    onAnswer = [this] {
        layer->Close();
        scene().Destroy(layer->gameObject());
    };
    layer->ClickBtWatch();
    EXPECT_EQ(answers, std::vector<bool>{true});
    StepSeconds(8.0f);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(WatchVideoTest, LateAnswerAfterTheLayerIsGoneIsDropped) {
    ads->deferred = true;
    layer->ClickBtWatch();
    EXPECT_TRUE(answers.empty());
    StepSeconds(8.0f);
    EXPECT_TRUE(answers.empty()) << "the video is on: the countdown is stopped";
    scene().Destroy(layer->gameObject());
    Step(1);
    ASSERT_TRUE(ads->pending);
    ads->pending(ResultShowVideosReward::FINISHED);
    EXPECT_TRUE(answers.empty());
}

TEST(AdsNetwork, EveryVideoIsGrantedAtOnceAndNetworkAnswersComeAtFrameEnd) {
    engine::Engine engine(3);
    engine.scenes().Register("t", [](engine::Scene&) {});
    engine.scenes().LoadScene("t");
    engine.scenes().ApplyPendingLoad();
    auto* ads = engine.scenes().active().CreateObject("Ads")->AddComponent<AdsNetworkController>();
    engine.scenes().active().CreateObject("Ads2")->AddComponent<AdsNetworkController>();
    engine.StepFrame(0.016f);
    EXPECT_EQ(AdsNetworkController::instance, ads);
    std::optional<ResultShowVideosReward> got;
    ads->ShowRewardVideo([&](ResultShowVideosReward r) { got = r; });
    EXPECT_EQ(got, ResultShowVideosReward::FINISHED);
    EXPECT_TRUE(ads->IsReadyRewardVideo());
    EXPECT_TRUE(ads->IsLoadedInterstitial());
    EXPECT_TRUE(ads->ShowInterstitial());
    EXPECT_EQ(ads->APP_KEY, "5be27a60");

    got.reset();
    ads->ResultVideoRewardAction = [&](ResultShowVideosReward r) { got = r; };
    ads->OnFinish(ResultShowVideosReward::SKIPPED);
    EXPECT_FALSE(got) << "delivered at the end of the frame";
    engine.StepFrame(0.016f);
    EXPECT_EQ(got, ResultShowVideosReward::SKIPPED);
    AdsNetworkController::instance = nullptr;
}

}  // namespace
}  // namespace parabola

namespace parabola {
namespace {

class WatchVideoTemplateTest : public engine::testing::EngineTest {
  protected:
    void TearDown() override { AdsNetworkController::instance = nullptr; }
};

TEST_F(WatchVideoTemplateTest, TemplateBuildsTwoViewsWiredToTheOffer) {
    RegisterWatchVideoTemplate(engine.templates);
    Make("Ads")->AddComponent<AdsNetworkController>();
    engine::Object* o =
        engine.templates.Instantiate(LayerTemplateName(UICanvasKey::WATCH_VIDEOS), scene());
    ASSERT_NE(o, nullptr);
    auto* layer = o->GetComponent<UIWatchVideo>();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->views.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(layer->watchViews[i].imgCount, nullptr);
        ASSERT_NE(layer->watchViews[i].btWatch, nullptr);
    }
    layer->StartLayer();
    layer->ShowLayer();
    StepSeconds(3.5f);
    EXPECT_NEAR(layer->watchViews.landscape().imgCount->fillAmount, 0.5f, 0.03f);
    EXPECT_FLOAT_EQ(layer->watchViews.landscape().imgCount->fillAmount,
                    layer->watchViews.portrait().imgCount->fillAmount);
    // The portrait view's button drives the same offer.
    layer->watchViews.portrait().btWatch->Click();
    EXPECT_TRUE(layer->answered());
}

}  // namespace
}  // namespace parabola
