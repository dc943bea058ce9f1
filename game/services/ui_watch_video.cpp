/*
 * Runs one showing of the offer. ShowLayer clears the last answer and starts two sequences, one
 * that declines at the deadline and one that empties the ring. A click stops both and asks for a
 * video, whose result comes back through OnVideo. All these paths end in Answer, where the
 * answered_ flag lets only the first one through to the bus. The builder at the end makes the
 * layer's objects for the template registry.
 */
#include "game/services/ui_watch_video.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "engine/ui/ui_factory.h"
#include "game/foundation/event_manager_ingame.h"
#include "game/ui/ui_canvas_popup.h"

namespace parabola {

void UIWatchVideo::StartLayer() {
    VarnokUICanvas::StartLayer();
    watchViews.ForBoth([this](WatchVideoView& v) {
        // Both orientations' buttons lead to the same handler, so the answer does not depend on
        // which view is up.
        if (v.btWatch) v.btWatch->AddListener([this] { ClickBtWatch(); });
    });
}

void UIWatchVideo::ShowLayer() {
    VarnokUICanvas::ShowLayer();
    // A layer can be shown again, so the flag, the count and the ring start afresh. The old timers
    // stop before new ones start, or a leftover AutoHide would decline the new offer early.
    answered_ = false;
    tempCount = timeAutohie;
    SetFill(1.0f);
    StopTimers();
    autoHide_ = StartSequence(AutoHide());
    countDown_ = StartSequence(CountDown());
}

engine::Sequence UIWatchVideo::AutoHide() {
    co_await engine::Wait{timeAutohie};
    Answer(false);
    Close();
}

engine::Sequence UIWatchVideo::CountDown() {
    // Moves only the ring; the deadline belongs to AutoHide, so uneven steps here cannot shift it.
    // With 7 s and steps of 0.1 s, 35 steps leave tempCount near 3.5 and the fill near 0.5.
    while (tempCount > 0.0f) {
        co_await engine::Wait{timeDistanceCount};
        tempCount -= timeDistanceCount;
        // Rounding can carry the last step slightly below zero, hence the clamp.
        SetFill(std::clamp(tempCount / timeAutohie, 0.0f, 1.0f));
    }
}

void UIWatchVideo::SetFill(float amount) {
    watchViews.ForBoth([amount](WatchVideoView& v) {
        if (v.imgCount) v.imgCount->fillAmount = amount;
    });
}

void UIWatchVideo::StopTimers() {
    StopSequence(autoHide_);
    StopSequence(countDown_);
    autoHide_ = {};
    countDown_ = {};
}

void UIWatchVideo::Close() {
    VarnokUICanvas::Close();
    StopTimers();  // a closed offer never answers twice
}

void UIWatchVideo::OnDestroy() {
    // Expires the weak pointers held by pending video callbacks before the base class does its own
    // teardown.
    alive_.reset();
    VarnokUICanvas::OnDestroy();
}

void UIWatchVideo::Answer(bool watched) {
    if (answered_) return;
    // Set before the event goes out, so a handler that leads back here finds the offer already
    // answered.
    answered_ = true;
    EventManagerIngame* bus = EventManagerIngame::instance;
    if (bus && bus->SendWatchedVideoRespawn.HasHandlers())
        bus->SendWatchedVideoRespawn.Raise(watched);
}

void UIWatchVideo::ClickBtWatch() {
    if (answered_) return;
    // The countdown must not decline while the video is on.
    StopTimers();
    AdsNetworkController* ads = AdsNetworkController::instance;
    if (!ads) {
        // Without an ads controller the click ends like a video that could not load: the notice,
        // then a refusal.
        OnVideo(ResultShowVideosReward::CANT_LOAD);
        return;
    }
    std::weak_ptr<char> alive = alive_;
    ads->ShowRewardVideo([this, alive](ResultShowVideosReward result) {
        if (alive.expired()) return;
        OnVideo(result);
    });
}

void UIWatchVideo::OnVideo(ResultShowVideosReward result) {
    if (answered_) return;
    // Taken before the switch because Answer runs the listeners; if one destroys the layer, alive_
    // itself can no longer be read afterwards.
    std::weak_ptr<char> alive = alive_;
    switch (result) {
        case ResultShowVideosReward::FINISHED:
            Answer(true);
            break;
        case ResultShowVideosReward::SKIPPED:
            Answer(false);
            break;
        case ResultShowVideosReward::FAILED:
        case ResultShowVideosReward::CANT_LOAD:
            UICanvasPopup::OpenPopup(strTitle, strNotice, strOke, "", nullptr, false);
            Answer(false);
            break;
    }
    // A listener may have closed this layer already; closing again is harmless, but a layer
    // destroyed outright is not touched.
    if (!alive.expired()) Close();
}

namespace {

engine::Object* BuildWatchVideo(engine::Scene& scene) {
    using namespace engine;
    Object* root = ui::MakeCanvas(scene, "WatchVideo", 0)->gameObject();
    auto* scrim = ui::MakeRect(root, "Scrim")->gameObject()->AddComponent<Image>();
    scrim->color = theme::kScrim;
    auto* layer = root->AddComponent<UIWatchVideo>();
    // Index 0 is landscape and 1 portrait, in views and watchViews alike; both must be filled in
    // the same order.
    for (int i = 0; i < 2; ++i) {
        Image* panel = ui::MakePanel(root, i == 0 ? "ViewLandscape" : "ViewPortrait");
        panel->gameObject()->GetComponent<RectTransform>()->Place(
            {0.5f, 0.5f}, {}, i == 0 ? Vec2{560, 360} : Vec2{420, 460});
        Text* title =
            ui::MakeLabel(panel->gameObject(), "Keep fighting?", theme::kHeading, theme::kGold);
        title->bold = true;
        title->gameObject()->GetComponent<RectTransform>()->Place({0.5f, 0}, {0, 50}, {400, 48});
        Image* ring = ui::MakePanel(panel->gameObject(), "Count", theme::kAccent);
        ring->shape = ImageShape::Circle;
        ring->fillMethod = FillMethod::Radial;
        ring->gameObject()->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, -10},
                                                                 {120, 120});
        Button* watch = ui::MakeButton(panel->gameObject(), "Watch", "Watch a video");
        // Portrait is a phone held upright: a fingertip's 44 points are 88 units there.
        watch->gameObject()->GetComponent<RectTransform>()->Place({0.5f, 1}, {0, -56},
                                                                  {300, i == 0 ? 64.0f : 88.0f});
        layer->views.push_back(panel->gameObject());
        layer->watchViews[i] = {watch, ring};
    }
    layer->position = Position::Middle;
    return root;
}

}  // namespace

void RegisterWatchVideoTemplate(engine::TemplateRegistry& registry) {
    registry.Register(LayerTemplateName(UICanvasKey::WATCH_VIDEOS), BuildWatchVideo);
}

}  // namespace parabola
