/*
 * Drives the hunt's HUD from events: the clock, kill count and currency totals arrive on two
 * buses, and each handler writes the same value to the landscape and the portrait view. Update
 * keeps trying to subscribe until both buses exist, refits the canvas, publishes the HUD's screen
 * areas to the match and steps the resume countdown. Pausing sets the global time scale to zero,
 * and the countdown's end sets it back before telling the match to resume. Leaving for the lobby
 * has to restore it too, since no countdown runs then.
 */
#include "game/birds/ui_in_game_bird.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_screen.h"
#include "game/birds/scene_birds_controller.h"
#include "game/birds/scene_birds_states.h"
#include "game/duel/scene_game_manager.h"
#include "game/foundation/data_config.h"
#include "game/foundation/event_manager_ingame.h"
#include "game/foundation/scene_names.h"
#include "game/hub/data_manager.h"
#include "game/match_ui/match_hud_services.h"
#include "game/profile/user_profile_controller.h"
#include "game/ui/canvas_fit.h"
#include "game/ui/ui_canvas_controller.h"

namespace parabola {
namespace {

void SetActive(engine::Object* o, bool on) {
    if (o) o->SetActive(on);
}
void SetText(engine::Text* t, const std::string& s) {
    if (t) t->text = s;
}
// Switching on an object that is already on would change nothing, so it goes off first. The
// template's BurstOnEnable then sees a new enable each time.
void Replay(engine::Object* o) {
    if (!o) return;
    o->SetActive(false);
    o->SetActive(true);
}
void OnClick(engine::Button* b, std::function<void()> f) {
    if (b) b->AddListener(std::move(f));
}
// Pads without cutting: 7 gives "07", 12 gives "12" and 100 gives "100".
std::string TwoDigits(int n) {
    return (n <= 9 ? "0" : "") + std::to_string(n);
}

}  // namespace

std::string UIInGameBird::FormatClock(int seconds) {
    // Negative input shows as "00:00". Minutes are not wrapped into hours, so 6000 seconds give
    // "100:00".
    seconds = std::max(0, seconds);
    return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

void UIInGameBird::StartLayer() {
    VarnokUICanvas::StartLayer();
    const MatchHudServices& services = MatchHudServices::Get();
    const bool musicOff = services.IsMusicMuted();
    const bool soundOff = services.IsSfxMuted();
    birdViews.ForBoth([&](BirdHudView& v) {
        // The switches mean "mute", so on stands for silent. Setting them without notifying keeps
        // this first fill from being handled as a click.
        if (v.toggeMusic) v.toggeMusic->SetIsOnWithoutNotify(musicOff);
        if (v.toggelSound) v.toggelSound->SetIsOnWithoutNotify(soundOff);
        OnClick(v.btPause, [this] { ClickBtPause(); });
        OnClick(v.btResume, [this] { ClickBtResume(); });
        OnClick(v.btMainMenu, [this] { ClickBtMainMenu(); });
        if (v.toggeMusic)
            v.toggeMusic->onValueChanged = [this](bool off) {
                // Both orientations have their own switch, so the new state is copied to the pair.
                // A notifying setter would call this handler again from inside itself.
                birdViews.ForBoth([off](BirdHudView& w) {
                    if (w.toggeMusic) w.toggeMusic->SetIsOnWithoutNotify(off);
                });
                ClickToggleMusic(off);
            };
        if (v.toggelSound)
            v.toggelSound->onValueChanged = [this](bool off) {
                birdViews.ForBoth([off](BirdHudView& w) {
                    if (w.toggelSound) w.toggelSound->SetIsOnWithoutNotify(off);
                });
                ClickToggleSound(off);
            };
        SetText(v.txtBirdDie, "0");
        // Shows the full time until the first SendTimeSceneBird event arrives.
        SetText(v.txtTime, FormatClock(DataConfig::TIME_GAME_BIRD));
        SetActive(v.objPause, false);
        SetActive(v.objTimeStartAgain, false);
    });
    TrySubscribe();
    auto* manager = UICanvasController::Instance();
    isLandscape = manager ? manager->isLandscape : true;
}

void UIInGameBird::TrySubscribe() {
    // Each bus has its own stored pointer as a guard, so one may be found frames after the other
    // and neither is subscribed twice, although this runs every frame.
    if (!bus_ && EventManagerIngame::instance) {
        bus_ = EventManagerIngame::instance;
        bus_->SendTimeSceneBird.Add(this, &UIInGameBird::UpdateTimeSceneBird);
        bus_->SendQuantityBirdDie.Add(this, &UIInGameBird::UpdateBirdDie);
        bus_->SendCountResumeGameBird.Add(this, &UIInGameBird::ResumeGame);
    }
    if (!events_ && DataManager::instance && DataManager::instance->eventManager) {
        events_ = DataManager::instance->eventManager;
        events_->SendUpdateUICoin.Add(this, &UIInGameBird::UpdateCoin);
        events_->SendUpdateUIDiamond.Add(this, &UIInGameBird::UpdateDiamond);
    }
}

void UIInGameBird::ShowLayer() {
    VarnokUICanvas::ShowLayer();
    UserProfileController* profile =
        DataManager::instance ? DataManager::instance->userProfile : nullptr;
    // The totals are read directly here because the bus handlers run only on a change. Filling
    // them this way also leaves the gain effects unplayed.
    if (!profile) return;
    const std::string coins = std::to_string(profile->dataPlayer.coin);
    const std::string gems = std::to_string(profile->dataPlayer.diamond);
    birdViews.ForBoth([&](BirdHudView& v) {
        SetText(v.txtCoin, coins);
        SetText(v.txtDiamond, gems);
    });
}

void UIInGameBird::UpdateLayoutUI(float screenRatio, bool landscape) {
    VarnokUICanvas::UpdateLayoutUI(screenRatio, landscape);
    // The whole reference on screen: a very wide window gets room at the sides, not pills twice
    // their height.
    FitCanvasToReference(gameObject()->GetComponent<engine::CanvasScaler>());
    isLandscape = landscape;
    // The order is fixed by the template: views[0] is the landscape group and views[1] the
    // portrait one.
    if (views.size() == 2) {
        SetActive(views[0], landscape);
        SetActive(views[1], !landscape);
    }
    // Clearing the remembered size forces a new layout in PublishHudAreas even when the screen has
    // the same size as last time.
    laidOutFor_ = {};  // the other view shows: lay it out
    PublishHudAreas();
}

void UIInGameBird::PublishHudAreas() {
    SceneGameManager* root = SceneGameManager::instance;
    if (!root) return;
    // Laid out for the screen now: a headless run draws few frames, and drawing lays out.
    const engine::Vec2 screen = engine::UiScreen::Size();
    if (canvas && (screen.x != laidOutFor_.x || screen.y != laidOutFor_.y)) {
        canvas->rootCanvas()->Layout(screen);
        laidOutFor_ = screen;
    }
    // The zone starts at its default value and is published that way when the pause button is
    // missing or hidden, so an old zone does not linger.
    HudButtonZone zone;
    float bottom = 0.0f;  // pixels
    const BirdHudView& shown = birdViews.Shown(isLandscape);
    auto reach = [&bottom](engine::Object* o) {
        if (!o || !o->activeInHierarchy()) return;
        // Taking the larger of the two edges makes the result independent of which corner the rect
        // calls min.
        if (auto* rt = o->GetComponent<engine::RectTransform>())
            bottom = std::max(bottom, std::max(rt->screenRect().min.y, rt->screenRect().max.y));
    };
    if (engine::Button* b = shown.btPause; b && b->gameObject()->activeInHierarchy())
        if (auto* rt = b->gameObject()->GetComponent<engine::RectTransform>()) {
            const engine::UiRect r = rt->screenRect();
            zone.centre = r.center();
            // The published half-size is 15 percent larger than the button's longer side needs: a
            // button 88 pixels wide gives 44 * 1.15 = 50.6.
            zone.half = std::max(r.size().x, r.size().y) * 0.5f * 1.15f;
            reach(b->gameObject());
        }
    // The pills: each read-out's panel.
    for (engine::Text* t : {shown.txtTime, shown.txtBirdDie, shown.txtCoin, shown.txtDiamond})
        if (t) reach(t->gameObject()->parent());
    root->posPause = zone;
    const float height = screen.y;
    // The share is counted from the top of the screen: on a 1280x720 screen the pause button
    // reaches 20 + 88 = 108 pixels, which gives 0.15. A height of zero gives 0 and avoids the
    // division.
    root->hudTopShare = height > 0.0f ? std::clamp(bottom / height, 0.0f, 1.0f) : 0.0f;
    publishedTo_ = root;
}

void UIInGameBird::Update() {
    VarnokUICanvas::Update();
    TrySubscribe();
    // A window resized without turning keeps the reference on screen too.
    FitCanvasToReference(gameObject()->GetComponent<engine::CanvasScaler>());
    PublishHudAreas();
    if (!isCountStartAgain) return;
    // Real time is needed because a pause sets timeScale to zero, and a scaled clock would never
    // reach the next step.
    timeNow = engine().time.realtimeSinceStartup;
    if (timeNow - lastTime <= timeUpdate) return;
    lastTime = timeNow;
    timeCount -= 1.0f;
    // Zero is still shown and the countdown ends below it: from 3 the text reads 3, 2, 1, 0, and
    // the fourth step calls EndCountdown, a little over four seconds after ResumeGame.
    if (timeCount < 0.0f) {
        EndCountdown();
        return;
    }
    const std::string n = std::to_string(int(timeCount));
    birdViews.ForBoth([&](BirdHudView& v) { SetText(v.txtTimeStartAgain, n); });
}

void UIInGameBird::CallBackDestroy() {
    VarnokUICanvas::CallBackDestroy();
    // The stored pointer is compared with the current instance before it is used, because the bus
    // may have been destroyed or replaced by now. Without the removal, the bus would keep calling
    // a HUD that is gone.
    if (bus_ && EventManagerIngame::instance == bus_) {
        bus_->SendTimeSceneBird.Remove(this, &UIInGameBird::UpdateTimeSceneBird);
        bus_->SendQuantityBirdDie.Remove(this, &UIInGameBird::UpdateBirdDie);
        bus_->SendCountResumeGameBird.Remove(this, &UIInGameBird::ResumeGame);
    }
    if (events_ && DataManager::instance && DataManager::instance->eventManager == events_) {
        events_->SendUpdateUICoin.Remove(this, &UIInGameBird::UpdateCoin);
        events_->SendUpdateUIDiamond.Remove(this, &UIInGameBird::UpdateDiamond);
    }
    // The areas are reset only on the match root that received them, so the layout of a newer
    // match is left alone.
    if (publishedTo_ && SceneGameManager::instance == publishedTo_) {
        publishedTo_->posPause = HudButtonZone{};
        publishedTo_->hudTopShare = 0.0f;
    }
    publishedTo_ = nullptr;
}

void UIInGameBird::UpdateTimeSceneBird(bool isBonus, int timeCurrent) {
    (void)isBonus;  // the highlight of a bonus is the text's own animation
    const std::string t = FormatClock(timeCurrent);
    birdViews.ForBoth([&](BirdHudView& v) { SetText(v.txtTime, t); });
}

void UIInGameBird::UpdateBirdDie(int count) {
    const std::string n = std::to_string(count);
    birdViews.ForBoth([&](BirdHudView& v) { SetText(v.txtBirdDie, n); });
}

void UIInGameBird::UpdateCoin(int coin) {
    const std::string n = std::to_string(coin);
    birdViews.ForBoth([&](BirdHudView& v) {
        SetText(v.txtCoin, n);
        Replay(v.objFxCoin);
    });
}

void UIInGameBird::UpdateDiamond(int diamond) {
    const std::string n = std::to_string(diamond);
    birdViews.ForBoth([&](BirdHudView& v) {
        SetText(v.txtDiamond, n);
        Replay(v.objFxDiamond);
    });
}

// With no play state found, pausing is allowed. While isEndGame is set it is refused, and this
// includes the countdown after a watched video, since the flag clears only when SendResumeGame
// arrives.
bool UIInGameBird::CanPause() const {
    SceneGameManager* root = SceneGameManager::instance;
    auto* match = root ? dynamic_cast<SceneBirdsController*>(root->sceneController) : nullptr;
    GamePlaySceneBirdState* play = match ? match->PlayState() : nullptr;
    return !play || !play->isEndGame;
}

void UIInGameBird::ClickBtPause() {
    if (!CanPause()) return;
    // A pause during the countdown stops it: the game stays frozen until Resume.
    isCountStartAgain = false;
    birdViews.ForBoth([](BirdHudView& v) { SetActive(v.objTimeStartAgain, false); });
    engine().time.timeScale = 0.0f;
    birdViews.ForBoth([](BirdHudView& v) { SetActive(v.objPause, true); });
    if (EventManagerIngame::instance) EventManagerIngame::instance->SendPauseGame.Raise();
}

void UIInGameBird::ClickBtResume() {
    ResumeGame();
}

// Serves both the Resume button and the event sent after a watched video. It leaves timeScale as
// it is, so a paused game stays frozen during the countdown, and a second call simply starts again
// from 3.
void UIInGameBird::ResumeGame() {
    timeCount = float(timeStartGameAgain);
    const std::string n = std::to_string(timeStartGameAgain);
    birdViews.ForBoth([&](BirdHudView& v) {
        SetActive(v.objPause, false);
        SetActive(v.objTimeStartAgain, true);
        SetText(v.txtTimeStartAgain, n);
    });
    isCountStartAgain = true;
    // Counting from now gives the first number its full second; an old lastTime would skip it on
    // the next frame.
    lastTime = engine().time.realtimeSinceStartup;
}

void UIInGameBird::EndCountdown() {
    isCountStartAgain = false;
    birdViews.ForBoth([](BirdHudView& v) { SetActive(v.objTimeStartAgain, false); });
    // Time runs again before the event goes out, so listeners to SendResumeGame already find a
    // moving game.
    engine().time.timeScale = 1.0f;
    if (EventManagerIngame::instance) EventManagerIngame::instance->SendResumeGame.Raise();
}

void UIInGameBird::ClickBtMainMenu() {
    // The scale belongs to the engine, not to this scene: left at zero by the pause, it would
    // carry over and freeze the lobby.
    engine().time.timeScale = 1.0f;
    if (DataManager::instance)
        DataManager::instance->LoadLevel(std::string(kSceneLobby), first_layer::CANVAS_LOBBY);
}

void UIInGameBird::ClickToggleMusic(bool isOff) {
    MatchHudServices::Get().SetMusicMuted(isOff);
}

void UIInGameBird::ClickToggleSound(bool isOff) {
    MatchHudServices::Get().SetSfxMuted(isOff);
}

}  // namespace parabola
