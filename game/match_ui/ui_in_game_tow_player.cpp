#include "game/match_ui/ui_in_game_tow_player.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/ui_screen.h"
#include "game/duel/player_controller.h"
#include "game/duel/scene_controller.h"
#include "game/duel/scene_game_manager.h"
#include "game/foundation/data_config.h"
#include "game/foundation/event_manager_ingame.h"
#include "game/foundation/scene_names.h"
#include "game/hub/data_manager.h"
#include "game/match_ui/match_hud_services.h"
#include "game/match_ui/ui_chat_controller.h"
#include "game/ui/canvas_fit.h"
#include "game/ui/ui_canvas_controller.h"
#include "game/ui/ui_hub.h"

namespace parabola {
namespace {

// These helpers skip null widgets, so a template may leave out elements in one orientation without
// each caller checking.
void SetActive(engine::Object* o, bool on) {
    if (o) o->SetActive(on);
}
void SetActive(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
void SetText(engine::Text* t, const std::string& s) {
    if (t) t->text = s;
}
void SetFill(engine::Image* i, float fill) {
    if (i) i->fillAmount = fill;
}
void SetPortrait(HeroPortraitGraphic* g, int heroIndex) {
    if (g) g->heroIndex = heroIndex;
}
// Off and on again, so the burst effect on the object replays.
void Replay(engine::Object* o) {
    if (!o) return;
    o->SetActive(false);
    o->SetActive(true);
}
void OnClick(engine::Button* b, std::function<void()> f) {
    if (b) b->AddListener(std::move(f));
}

int HeroIndexOf(int heroId) {
    return DataConfig::mapIdCharacter[heroId];
}

// The screen square a button takes: its centre and its larger half side.
bool ButtonZone(engine::Button* b, engine::Vec2& centre, float& half) {
    // A button hidden by itself or by a parent takes no square, so its place on the screen stays
    // free for aiming.
    if (!b || !b->gameObject()->activeInHierarchy()) return false;
    auto* rt = b->gameObject()->GetComponent<engine::RectTransform>();
    if (!rt) return false;
    engine::UiRect r = rt->screenRect();
    centre = r.center();
    // The larger side decides, so the square covers the whole button: 120 by 80 gives a half side
    // of 60.
    half = std::max(r.size().x, r.size().y) * 0.5f;
    return half > 0.0f;
}

// A little room around a button, so a thumb that slips off its edge does not start an aim.
constexpr float kZoneMargin = 1.15f;

}  // namespace

bool UIInGameTowPlayer::isOnlineMode() const {
    return DataManager::instance &&
           DataManager::instance->type_mode == static_cast<int>(TYPE_MODE::AI_ONLINE);
}

void UIInGameTowPlayer::StartLayer() {
    VarnokUICanvas::StartLayer();
    const MatchHudServices& services = MatchHudServices::Get();
    const bool musicOff = services.IsMusicMuted();
    const bool soundOff = services.IsSfxMuted();
    hudViews.ForBoth([&](TowPlayerView& v) {
        // A switch that is on means muted. It is set quietly, so showing the stored state does not
        // write it back to the services.
        if (v.toggeMusic) v.toggeMusic->SetIsOnWithoutNotify(musicOff);
        if (v.toggelSound) v.toggelSound->SetIsOnWithoutNotify(soundOff);
    });

    WireButtons();
    // PauseUnlessStopped reads this mask as the sign that the match is over, so it has to start
    // hidden.
    SetActive(objMaskEndgame, false);
    TrySubscribe();

    const bool online = isOnlineMode();
    hudViews.ForBoth([&](TowPlayerView& v) {
        // The chat button and the pause button exclude each other: online shows chat, the other
        // modes show pause.
        SetActive(v.btOpenChat, online);
        SetActive(v.btPause, !online);
    });
    if (online) {
        // Outside the online mode chatController stays null, which CallBackDestroy checks before
        // releasing it.
        chatController = gameObject()->GetComponent<UIChatController>();
        if (chatController) chatController->Init(this);
    }
    auto* manager = UICanvasController::Instance();
    // Without a canvas manager the screen ratio decides: 1.78 counts as landscape, exactly 1.0 as
    // portrait.
    isLandscape = manager ? manager->isLandscape : engine::UiScreen::Ratio() > 1.0f;
}

void UIInGameTowPlayer::WireButtons() {
    hudViews.ForBoth([this](TowPlayerView& v) {
        OnClick(v.btPause, [this] { ClickBtPause(); });
        OnClick(v.btResume, [this] { ClickBtResume(); });
        OnClick(v.btMainMenu, [this] { ClickBtMainMenu(); });
        OnClick(v.btOpenChat, [this] { ClickBtOpenMenuChat(); });
        OnClick(v.btClosePanelChat, [this] { ClickBtCloseChat(); });
        // A switch moves the same switch of the other group with it, quietly.
        if (v.toggeMusic)
            v.toggeMusic->onValueChanged = [this](bool off) {
                // The quiet setter matters here: both switches carry this handler, and a notifying
                // one would run it again from inside itself. The service is then called once,
                // after both agree.
                hudViews.ForBoth([off](TowPlayerView& w) {
                    if (w.toggeMusic) w.toggeMusic->SetIsOnWithoutNotify(off);
                });
                ClickToggleMusic(off);
            };
        if (v.toggelSound)
            v.toggelSound->onValueChanged = [this](bool off) {
                hudViews.ForBoth([off](TowPlayerView& w) {
                    if (w.toggelSound) w.toggelSound->SetIsOnWithoutNotify(off);
                });
                ClickToggleSound(off);
            };
    });
}

// The HUD may be created before the match's bus exists (both start with the scene), so this is
// tried again every frame until it has subscribed.
void UIInGameTowPlayer::TrySubscribe() {
    if (!bus_ && EventManagerIngame::instance) {
        bus_ = EventManagerIngame::instance;
        bus_->SendHpCurrent.Add(this, &UIInGameTowPlayer::UpdateUIHp);
        bus_->SendShowDistancePlayer.Add(this, &UIInGameTowPlayer::ShowDistance);
        bus_->SendHideCavas.Add(this, &UIInGameTowPlayer::ShowMaskCanvas);
        bus_->SendRequestChat.Add(this, &UIInGameTowPlayer::RequestChat);
        // Hits report the health from now on; until the first one, show where it starts.
        if (SceneGameManager* match = SceneGameManager::instance; match && match->sceneController)
            for (const PlayerController* player : match->sceneController->listPlayer) {
                const PlayerParameter& p = player->parameterPlayer;
                UpdateUIHp(p.idPlayer, p.hpMax, p.hp);
            }
    }
    if (!events_ && DataManager::instance && DataManager::instance->eventManager) {
        events_ = DataManager::instance->eventManager;
        events_->SendUpdateUICoin.Add(this, &UIInGameTowPlayer::UpdateCoin);
        events_->SendUpdateUIDiamond.Add(this, &UIInGameTowPlayer::UpdateDiamond);
    }
}

void UIInGameTowPlayer::Unsubscribe() {
    // The bus dies with the scene, possibly before this layer: only a live one is touched.
    if (bus_ && bus_ == EventManagerIngame::instance) {
        bus_->SendHpCurrent.Remove(this, &UIInGameTowPlayer::UpdateUIHp);
        bus_->SendShowDistancePlayer.Remove(this, &UIInGameTowPlayer::ShowDistance);
        bus_->SendHideCavas.Remove(this, &UIInGameTowPlayer::ShowMaskCanvas);
        bus_->SendRequestChat.Remove(this, &UIInGameTowPlayer::RequestChat);
    }
    bus_ = nullptr;
    // The currency events belong to the hub, so they are touched only if the hub still holds the
    // same object that was subscribed to.
    if (events_ && DataManager::instance && DataManager::instance->eventManager == events_) {
        events_->SendUpdateUICoin.Remove(this, &UIInGameTowPlayer::UpdateCoin);
        events_->SendUpdateUIDiamond.Remove(this, &UIInGameTowPlayer::UpdateDiamond);
    }
    events_ = nullptr;
}

void UIInGameTowPlayer::ShowLayer() {
    const MatchHudServices& services = MatchHudServices::Get();
    const std::string coin = std::to_string(services.CoinTotal());
    const std::string diamond = std::to_string(services.DiamondTotal());
    hudViews.ForBoth([&](TowPlayerView& v) {
        SetText(v.txtGold, coin);
        SetText(v.txtDiamond, diamond);
        SetActive(v.objDistanceTowPlayer, false);
    });

    // Hero ids 1 and 2 stand in when there is no hub or its list is too short.
    int mine = 1, other = 2;
    if (DataManager* hub = DataManager::instance) {
        const auto& ids = hub->listIDCharacterPlayer;
        if (!ids.empty()) mine = ids[0];
        if (ids.size() > 1) other = ids[1];
        const auto& roster = hub->listIdCharacterTounament;
        // In a tournament the opponent comes from the roster at the current index. An index
        // outside the roster leaves the id chosen above.
        const int at = hub->currentIndexEnemyTournament;
        if (hub->type_mode == static_cast<int>(TYPE_MODE::TOURNAMENT) && at >= 0 &&
            at < int(roster.size()))
            other = roster[size_t(at)];
    }
    // Kept as members because ShowDistance later needs both indices to pick the portrait of the
    // duelist being aimed at.
    spriteIconPlayer1 = HeroIndexOf(mine);
    spriteIconPlayer2 = HeroIndexOf(other);
    hudViews.ForBoth([this](TowPlayerView& v) {
        SetPortrait(v.iconPlayer1, spriteIconPlayer1);
        SetPortrait(v.iconPlayer2, spriteIconPlayer2);
    });

    // The base subscribes to rotation and lays the layer out for the current screen.
    VarnokUICanvas::ShowLayer();
}

void UIInGameTowPlayer::UpdateLayoutUI(float screenRatio, bool landscape) {
    // The base shows the group of this orientation and hides the other.
    VarnokUICanvas::UpdateLayoutUI(screenRatio, landscape);
    // The whole reference stays on screen: a very tall phone gets room at the bottom, not cards
    // pushed into each other and under the pause button; a very wide screen room at the sides.
    FitCanvasToReference(gameObject()->GetComponent<engine::CanvasScaler>());
    isLandscape = landscape;
    if (canvas) canvas->rootCanvas()->Layout(engine::UiScreen::Size());
    PublishButtonPositions();
    const bool online = isOnlineMode();
    hudViews.ForBoth([online](TowPlayerView& v) {
        SetActive(v.panelChat, false);
        SetActive(v.btOpenChat, online);
    });
    if (online) RaiseOpenChat(false);
}

void UIInGameTowPlayer::PublishButtonPositions() {
    SceneGameManager* root = SceneGameManager::instance;
    if (!root) return;
    const auto zoneOf = [](engine::Button* b) {
        HudButtonZone zone;
        float half = 0.0f;
        // The half side grows by the margin: 60 becomes 69. When the button takes no square,
        // zone.half keeps its default.
        if (ButtonZone(b, zone.centre, half)) zone.half = half * kZoneMargin;
        return zone;
    };
    const TowPlayerView& shown = hudViews.Shown(isLandscape);
    root->posPause = zoneOf(shown.btPause);
    root->posChat = zoneOf(shown.btOpenChat);
    // Remembers which match received the squares, so CallBackDestroy clears them there and not in
    // a later match.
    publishedTo_ = root;
}

void UIInGameTowPlayer::Update() {
    VarnokUICanvas::Update();
    TrySubscribe();
    // A window resized without turning keeps the reference on screen too, and the buttons move
    // with the layout: keep both current.
    FitCanvasToReference(gameObject()->GetComponent<engine::CanvasScaler>());
    PublishButtonPositions();
    // Switching away pauses the duel: coming back finds the pause panel, never a running match.
    if (input().GetFocusLost()) PauseUnlessStopped();
    // P or a gamepad's Start: the pause button and the panel's resume, from the keys.
    if (input().GetKeyDown(engine::Key::Pause)) {
        const TowPlayerView& shown = hudViews.Shown(isLandscape);
        if (shown.objPause && shown.objPause->activeSelf())
            ClickBtResume();
        else
            PauseUnlessStopped();
    }
}

void UIInGameTowPlayer::PauseUnlessStopped() {
    const TowPlayerView& shown = hudViews.Shown(isLandscape);
    const bool paused = shown.objPause && shown.objPause->activeSelf();
    const bool over = objMaskEndgame && objMaskEndgame->activeSelf();
    // In the online mode this still has no effect, because ClickBtPause returns early there.
    if (!paused && !over) ClickBtPause();
}

void UIInGameTowPlayer::CallBackDestroy() {
    VarnokUICanvas::CallBackDestroy();
    if (chatController) chatController->Release();
    Unsubscribe();
    // The match may outlive its HUD for a frame: leave it no square of a button that is gone.
    if (publishedTo_ && publishedTo_ == SceneGameManager::instance)
        publishedTo_->posPause = publishedTo_->posChat = HudButtonZone{};
    publishedTo_ = nullptr;
}

float UIInGameTowPlayer::HealthFill(float hpMax, float hpCurrent) {
    // Written as a negated comparison so that a NaN maximum is caught together with zero and
    // negative ones, before the division.
    if (!(hpMax > 0.0f) || !std::isfinite(hpCurrent)) return 0.0f;
    // 30 of 120 gives 0.25; 150 of 120 is held at 1 and a health below zero at 0.
    return std::clamp(hpCurrent / hpMax, 0.0f, 1.0f);
}

void UIInGameTowPlayer::UpdateUIHp(int idPlayer, float hpMax, float hpCurrent) {
    const float fill = HealthFill(hpMax, hpCurrent);
    const std::string number = HealthText(hpCurrent);
    hudViews.ForBoth([&](TowPlayerView& v) {
        SetFill(idPlayer == 0 ? v.fillHeadPlayer1 : v.fillHeadPlayer2, fill);
        if (engine::Text* t = idPlayer == 0 ? v.txtHpPlayer1 : v.txtHpPlayer2) t->text = number;
    });
}

std::string UIInGameTowPlayer::HealthText(float hpCurrent) {
    // A sliver of health left still shows as 1, never as a dead 0.
    if (!std::isfinite(hpCurrent) || hpCurrent <= 0.0f) return "0";
    return std::to_string(static_cast<long long>(std::ceil(std::min(hpCurrent, 1e6f))));
}

std::string UIInGameTowPlayer::DistanceText(float dist) {
    // Infinity and NaN have no integer value to convert to, so they are answered before the cast.
    if (!std::isfinite(dist)) return "0m";
    // The integer cast also drops the sign of a negative zero: -0.5 gives "0m", not "-0m".
    return std::to_string(static_cast<long long>(std::trunc(dist))) + "m";
}

void UIInGameTowPlayer::ShowDistance(bool isShow, float dist, int idPlayer) {
    const std::string text = DistanceText(dist);
    // The indicator shows the duelist being aimed at.
    const int target = idPlayer == 0 ? spriteIconPlayer2 : spriteIconPlayer1;
    const bool right = idPlayer == 0;
    const std::string& label = idPlayer == 0 ? strPlayer1 : strPlayer2;
    hudViews.ForBoth([&](TowPlayerView& v) {
        SetActive(v.objDistanceTowPlayer, isShow);
        SetActive(v.objPlayerTurn, isShow);
        SetText(v.txtDistanceTowPlayer, text);
        SetPortrait(v.iconAvatar, target);
        SetActive(v.objArrowRight, right);
        SetActive(v.objArrowLeft, !right);
        SetText(v.txtPlayerturn, label);
    });
    // Only the turn banner is timed. The distance indicator stays until a call with isShow false.
    StartSequence(HideTurnBanner());
}

engine::Sequence UIInGameTowPlayer::HideTurnBanner() {
    co_await engine::Wait{1.0f};
    hudViews.ForBoth([](TowPlayerView& v) { SetActive(v.objPlayerTurn, false); });
}

void UIInGameTowPlayer::ShowMaskCanvas() {
    // From here on PauseUnlessStopped leaves the match alone, so losing the focus no longer opens
    // the pause panel over the end of the game.
    SetActive(objMaskEndgame, true);
}

void UIInGameTowPlayer::UpdateCoin(int coin) {
    hudViews.ForBoth([coin](TowPlayerView& v) {
        SetText(v.txtGold, std::to_string(coin));
        Replay(v.objFxCoin);
    });
}

void UIInGameTowPlayer::UpdateDiamond(int diamond) {
    hudViews.ForBoth([diamond](TowPlayerView& v) {
        SetText(v.txtDiamond, std::to_string(diamond));
        Replay(v.objFxDiamond);
    });
}

void UIInGameTowPlayer::ClickBtPause() {
    if (isOnlineMode()) return;  // a remote opponent cannot be paused
    // A time scale of 0 stops scaled time across the engine, so each way out of the pause,
    // resuming or leaving for the lobby, has to set it back to 1.
    engine().time.timeScale = 0.0f;
    hudViews.ForBoth([](TowPlayerView& v) { SetActive(v.objPause, true); });
    if (EventManagerIngame::instance) EventManagerIngame::instance->SendPauseGame.Raise();
}

void UIInGameTowPlayer::ClickBtResume() {
    engine().time.timeScale = 1.0f;
    hudViews.ForBoth([](TowPlayerView& v) { SetActive(v.objPause, false); });
    if (EventManagerIngame::instance) EventManagerIngame::instance->SendResumeGame.Raise();
}

// Reachable from the pause panel, where the time scale is 0. The scale belongs to the engine and
// not to the scene, so without the reset the lobby would start frozen.
void UIInGameTowPlayer::ClickBtMainMenu() {
    // The match is abandoned: no result, no reward.
    engine().time.timeScale = 1.0f;
    if (DataManager::instance)
        DataManager::instance->LoadLevel(std::string(kSceneLobby), first_layer::CANVAS_LOBBY);
    else
        engine().scenes().LoadScene(std::string(kSceneLobby));
}

void UIInGameTowPlayer::ClickToggleMusic(bool isOff) {
    MatchHudServices::Get().SetMusicMuted(isOff);
}

void UIInGameTowPlayer::ClickToggleSound(bool isOff) {
    MatchHudServices::Get().SetSfxMuted(isOff);
}

// Keeps the open button and the panel opposite in both groups and then reports the state on the
// bus, so opening, closing and picking a message all go through here.
void UIInGameTowPlayer::SetChatPanelOpen(bool open) {
    hudViews.ForBoth([open](TowPlayerView& v) {
        SetActive(v.btOpenChat, !open);
        SetActive(v.panelChat, open);
    });
    RaiseOpenChat(open);
}

void UIInGameTowPlayer::RaiseOpenChat(bool open) const {
    if (EventManagerIngame::instance) EventManagerIngame::instance->SendOpenChat.Raise(open);
}

void UIInGameTowPlayer::ClickBtOpenMenuChat() {
    SetChatPanelOpen(true);
}

void UIInGameTowPlayer::ClickBtCloseChat() {
    SetChatPanelOpen(false);
}

// Runs for the same bus event as the chat controller's handler, so the panel closes even when the
// cooldown drops the message.
void UIInGameTowPlayer::RequestChat(int id, int idChat, int typeChat) {
    (void)id;
    (void)idChat;
    (void)typeChat;
    // The player picked a message: the panel closes; the bubble itself is the chat's job.
    SetChatPanelOpen(false);
}

void UIInGameTowPlayer::ShowChat(int idPlayer, engine::Object* objChat) {
    if (!objChat) return;
    const TowPlayerView& shown = hudViews.Shown(isLandscape);
    // Anchors are taken from the shown group, since a bubble placed under the hidden one would not
    // be seen.
    engine::Object* anchor = idPlayer == 0 ? shown.transChatParentMine : shown.transChatParentTheir;
    if (anchor) objChat->SetParent(anchor, false);
    objChat->SetActive(true);
    // A pooled bubble may carry the scale and position of its last use, so both are reset each
    // time, along with the anchored position if it has a RectTransform.
    objChat->transform.localScale = {1.0f, 1.0f};
    objChat->transform.localPosition = {};
    if (auto* rt = objChat->GetComponent<engine::RectTransform>()) rt->anchoredPosition = {};
}

}  // namespace parabola
