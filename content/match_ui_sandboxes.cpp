/*
 * Builds two scenes that show the duel HUD without a running match. A builder registers the UI
 * templates, creates the data hub, fills in the coin and gem providers, and then makes the
 * backdrop, the event bus, the canvas controller and a director. From then on the director drives
 * everything: its timed script raises bus events that the HUD answers, and calls the HUD layer
 * directly for a few clicks. The order matters, since the hub's settings and the bus are in place
 * before the canvas controller and the director are created.
 */
#include "content/match_ui_sandboxes.h"

#include <algorithm>

#include "content/heroes/hero_figures.h"
#include "engine/app/sandbox.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/renderer2d.h"
#include "engine/ui/ui_screen.h"
#include "game/foundation/event_manager_ingame.h"
#include "game/hub/data_manager.h"
#include "game/match_ui/chat_ids.h"
#include "game/match_ui/match_hud_services.h"
#include "game/match_ui/match_ui_templates.h"
#include "game/match_ui/ui_chat_controller.h"
#include "game/match_ui/ui_in_game_tow_player.h"
#include "game/ui/ui_canvas_controller.h"

namespace parabola {
namespace {

using engine::Color;
using engine::Vec2;

// The same two ids pick the figures in the backdrop and the hub's player list, so the HUD and the
// scene agree on who is fighting.
constexpr int kHeroLeft = 7;  // hero ids shown in the sandboxes
constexpr int kHeroRight = 14;
constexpr float kHp = 100.0f;

// Keeps both platforms in view on a tall screen too.
class FitArenaWidth : public engine::Component {
  protected:
    void LateUpdate() override {
        // The size is half the view's height, so 9 / ratio keeps at least 9 units on each side of
        // the centre, past the platforms' outer edges at 6 + 1.6 = 7.6. A ratio of 0.5 gives 18;
        // from 1.8 upwards the floor of 5 applies. The check on the ratio prevents a division by
        // zero.
        auto* camera = gameObject()->GetComponent<engine::CameraComponent>();
        const float ratio = engine::UiScreen::Ratio();
        if (camera && ratio > 0.0f) camera->camera.size = std::max(5.0f, 9.0f / ratio);
    }
};

// A plain sky, far hills and the two platforms the duelists stand on.
void BuildBackdrop(engine::Scene& scene) {
    engine::Object* cam = scene.CreateObject("Main Camera");
    auto* camera = cam->AddComponent<engine::CameraComponent>();
    camera->camera.size = 5.0f;
    camera->background = Color::Hex(0x9CD3F0);
    cam->AddComponent<FitArenaWidth>();
    auto* shapes = scene.CreateObject("Backdrop")->AddComponent<engine::ShapeRenderer>();
    shapes->sortingLayer = -10;
    shapes->AddCircle({-7.0f, -9.5f}, 8.0f, Color::Hex(0x8CC7A1));
    shapes->AddCircle({4.0f, -12.0f}, 10.0f, Color::Hex(0x7DBB92));
    shapes->AddRect({-20.0f, -40.0f}, {20.0f, -3.4f}, Color::Hex(0x5E9E6E));
    for (float x : {-6.0f, 6.0f}) {
        // The grass is added after the earth and overlaps it by 0.15, so no gap shows between
        // them. Its top at -2.1 is the height the heroes stand at; move both together.
        shapes->AddRect({x - 1.6f, -3.1f}, {x + 1.6f, -2.2f}, Color::Hex(0x6B4F3A));
        shapes->AddRect({x - 1.6f, -2.35f}, {x + 1.6f, -2.1f}, Color::Hex(0x8FCB5B));
    }
    for (int side = 0; side < 2; ++side) {
        engine::Object* hero = scene.CreateObject(side == 0 ? "Hero Left" : "Hero Right");
        hero->transform.localPosition = {side == 0 ? -6.0f : 6.0f, -2.1f};
        // A negative x scale mirrors the right-hand figure, so the two heroes face each other.
        hero->transform.localScale = {side == 0 ? 1.4f : -1.4f, 1.4f};
        auto* figure = hero->AddComponent<HeroFigureRenderer>();
        figure->animation.SetData(HeroSkeletonData(side == 0 ? kHeroLeft : kHeroRight));
        figure->Play("idle");
    }
}

// Plays a few moments of a duel on the in-match bus, as the duel scene will.
class HudDirector : public engine::Component {
  public:
    // Start reads this once to choose the script, so it has to be set right after AddComponent; a
    // later change does nothing.
    bool online = false;

  protected:
    void Start() override { StartSequence(online ? Online() : Offline()); }

  private:
    EventManagerIngame* bus() const { return EventManagerIngame::instance; }
    // Null while there is no canvas controller, so callers test the result before each use.
    UIInGameTowPlayer* hud() const {
        auto* m = UICanvasController::Instance();
        return m ? m->GetLayer<UIInGameTowPlayer>() : nullptr;
    }
    void FullHealth() {
        bus()->SendHpCurrent.Raise(0, kHp, kHp);
        bus()->SendHpCurrent.Raise(1, kHp, kHp);
    }

    // Waits count real time, so the script keeps its pace whatever game time does. After the first
    // frame the events fall at about 0.3, 2.0, 2.8, 3.8, 5.5, 6.3 and 7.3 seconds, and the pause
    // menu opens at 8.6.
    engine::Sequence Offline() {
        // One frame passes first, giving the objects created alongside the director a chance to
        // start before health is announced.
        co_await engine::NextFrame{};
        FullHealth();
        co_await engine::WaitRealtime{0.3f};
        bus()->SendShowDistancePlayer.Raise(true, 12.8f, 0);  // the player aims
        co_await engine::WaitRealtime{1.7f};
        // Hiding the distance passes -1 as the side, meaning neither player.
        bus()->SendShowDistancePlayer.Raise(false, 0.0f, -1);  // the shot leaves
        co_await engine::WaitRealtime{0.8f};
        bus()->SendHpCurrent.Raise(1, kHp, 58.0f);  // and hits
        // 40 more than the 1250 of the default coin provider below, so the counter has a change to
        // show. Both pointers are checked because the scene can run without a hub.
        if (DataManager::instance && DataManager::instance->eventManager)
            DataManager::instance->eventManager->SendUpdateUICoin.Raise(1290);
        co_await engine::WaitRealtime{1.0f};
        bus()->SendShowDistancePlayer.Raise(true, 12.8f, 1);  // the opponent's turn
        co_await engine::WaitRealtime{1.7f};
        bus()->SendShowDistancePlayer.Raise(false, 0.0f, -1);
        co_await engine::WaitRealtime{0.8f};
        bus()->SendHpCurrent.Raise(0, kHp, 81.0f);
        co_await engine::WaitRealtime{1.0f};
        bus()->SendShowDistancePlayer.Raise(true, 12.8f, 0);
        co_await engine::WaitRealtime{1.3f};     // the banner has gone
        if (auto* h = hud()) h->ClickBtPause();  // game time stops here
    }

    engine::Sequence Online() {
        co_await engine::NextFrame{};
        FullHealth();
        bus()->SendHpCurrent.Raise(1, kHp, 72.0f);
        co_await engine::WaitRealtime{0.3f};
        bus()->SendShowDistancePlayer.Raise(true, 9.4f, 0);
        co_await engine::WaitRealtime{1.9f};
        // The player says good luck; the "remote" player laughs back.
        bus()->SendRequestChat.Raise(0, static_cast<int>(IdChat::TEXT_GOODLUCK),
                                     static_cast<int>(TypeChat::TEXT));
        co_await engine::WaitRealtime{0.3f};
        // The reply goes straight to the chat controller, while the player's own message above
        // goes over the bus as a request.
        if (auto* h = hud())
            if (auto* chat = h->chatController)
                chat->RequestChat(1, static_cast<int>(IdChat::ICON_HAHA),
                                  static_cast<int>(TypeChat::EMOTION));
        co_await engine::WaitRealtime{0.3f};
        // The panel opens last, about 2.8 seconds in, once both bubbles have been requested.
        if (auto* h = hud()) h->ClickBtOpenMenuChat();
    }
};

void BuildHudSandbox(engine::Scene& scene, bool online) {
    engine::Engine& engine = engine::Engine::Current();
    // Has to come before DataUICanvas::FromRegistry below, which reads what is registered.
    RegisterMatchUiTemplates(engine.templates);
    CreateDataHub(scene);
    if (DataManager* hub = DataManager::instance) {
        hub->fisrtLayer = first_layer::INGAME_TOW_PLAYER;
        hub->type_mode = static_cast<int>(online ? TYPE_MODE::AI_ONLINE : TYPE_MODE::AI_OFFLINE);
        hub->listIDCharacterPlayer = {kHeroLeft, kHeroRight};
    }
    MatchHudServices& services = MatchHudServices::Get();
    // The services object is shared and outlives this call, so providers that are already set are
    // kept and only empty ones get fixed totals.
    if (!services.coinTotal) services.coinTotal = [] { return 1250; };
    if (!services.diamondTotal) services.diamondTotal = [] { return 36; };

    BuildBackdrop(scene);
    scene.CreateObject("EventManagerIngame")->AddComponent<EventManagerIngame>();
    auto* manager = scene.CreateObject("UICanvasController")->AddComponent<UICanvasController>();
    manager->data = DataUICanvas::FromRegistry();
    scene.CreateObject("Director")->AddComponent<HudDirector>()->online = online;
}

}  // namespace

// A builder takes only the scene, so each lambda supplies the online flag that separates the two
// sandboxes.
void RegisterMatchUiSandboxes(engine::SandboxRegistry& registry) {
    registry.Register("hud",
                      "the duel HUD over a plain backdrop: turns with the banner, hits, the pause "
                      "menu",
                      [](engine::Scene& s) { BuildHudSandbox(s, false); });
    registry.Register("hud_online",
                      "the online duel HUD: quick chat open with a bubble on each side",
                      [](engine::Scene& s) { BuildHudSandbox(s, true); });
}

}  // namespace parabola
