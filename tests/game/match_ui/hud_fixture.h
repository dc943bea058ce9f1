// A duel scene's HUD set-up without the duel: the data hub, the in-match bus, the layer manager
// with the HUD as first layer, and a pinned landscape screen.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/ui_screen.h"
#include "game/foundation/event_manager_ingame.h"
#include "game/hub/data_manager.h"
#include "game/match_ui/match_hud_services.h"
#include "game/match_ui/match_ui_templates.h"
#include "game/match_ui/ui_chat_controller.h"
#include "game/match_ui/ui_in_game_tow_player.h"
#include "game/ui/ui_canvas_controller.h"
#include "tests/game/foundation/game_scene_fixture.h"

namespace parabola::testing {

class HudTest : public GameSceneTest {
  protected:
    void SetUp() override {
        engine::UiScreen::Pin(engine::Vec2{1280, 720});
        RegisterMatchUiTemplates(engine.templates);
        MatchHudServices::Get() = MatchHudServices{};
    }
    void TearDown() override {
        engine::UiScreen::Pin(std::nullopt);
        MatchHudServices::Get() = MatchHudServices{};
    }

    // Builds the scene for a mode and lets the layer manager open the HUD.
    void Open(TYPE_MODE mode, std::vector<int> heroes = {7, 14}) {
        CreateDataHub(scene());
        hub = DataManager::instance;
        ASSERT_NE(hub, nullptr);
        hub->type_mode = static_cast<int>(mode);
        hub->listIDCharacterPlayer = std::move(heroes);
        bus = Make("EventManagerIngame")->AddComponent<EventManagerIngame>();
        hub->fisrtLayer = first_layer::INGAME_TOW_PLAYER;
        manager = Make("UICanvasController")->AddComponent<UICanvasController>();
        manager->data = DataUICanvas::FromRegistry();
        Step();
        hud = manager->GetLayer<UIInGameTowPlayer>();
        ASSERT_NE(hud, nullptr);
        bus->SendPauseGame.Add(this, 1, [this] { ++pauses; });
        bus->SendResumeGame.Add(this, 2, [this] { ++resumes; });
        bus->SendOpenChat.Add(this, 3, [this](bool open) { openChat.push_back(open); });
    }

    // Turns the pinned screen; the layer manager notices within a second and tells the layers.
    void Turn(engine::Vec2 size) {
        engine::UiScreen::Pin(size);
        StepSeconds(1.1f);
    }

    // The HUD's widgets of each orientation.
    TowPlayerView& Landscape() { return hud->hudViews.landscape(); }
    TowPlayerView& Portrait() { return hud->hudViews.portrait(); }

    static bool Active(engine::Object* o) { return o && o->activeSelf(); }
    static bool Active(engine::Component* c) { return c && c->gameObject()->activeSelf(); }

    // Bubbles shown under an anchor, by name ("Chat TEXT_NICE").
    static std::vector<std::string> Bubbles(engine::Object* anchor) {
        std::vector<std::string> names;
        for (engine::Object* c : anchor->children())
            if (c->activeSelf()) names.push_back(c->name);
        return names;
    }

    DataManager* hub = nullptr;
    EventManagerIngame* bus = nullptr;
    UICanvasController* manager = nullptr;
    UIInGameTowPlayer* hud = nullptr;
    int pauses = 0, resumes = 0;
    std::vector<bool> openChat;
};

}  // namespace parabola::testing
