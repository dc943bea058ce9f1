/*
 * Opens each registered layer at each requested window size, audits the laid-out widgets and
 * gathers the rendered frames into one contact sheet per size. RunLayoutCheck lists the registered
 * layers once; for each size it pins the UI's screen, then for each layer loads a scene, steps it
 * until it settles, renders, audits and keeps the pixels. The steps share global state: the pinned
 * screen, the hub's first-layer field, the pending duel launch and the player preferences. A fault
 * is recorded as text and the run goes on, except when the folder or the renderer cannot be
 * created.
 */
#include "game/layout_check/layout_check.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/contact_sheet.h"
#include "engine/render/render_system.h"
#include "engine/ui/layout_audit.h"
#include "engine/ui/ui_screen.h"
#include "game/effects/score_bubble.h"
#include "game/foundation/game_modes.h"
#include "game/foundation/scene_names.h"
#include "game/hub/data_manager.h"
#include "game/modes/duel_scene.h"
#include "game/profile/player_pref_manager.h"
#include "game/profile/pref_keys.h"
#include "game/progression/achivement_icon.h"
#include "game/progression/ui_popup_achivement.h"
#include "game/ui/popup_anchor.h"
#include "game/ui/ui_canvas_controller.h"
#include "game/ui/ui_canvas_key.h"

namespace parabola {
namespace {

// Frames are stepped at a fixed length, so the counts below are game time whatever the machine's
// speed: 100 frames are about 1.7 s, 480 are 8 s and 15 are a quarter of a second.
constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kSettleFrames = 100;       // open animations are over
constexpr int kDuelFrames = 60 * 8;      // the intro is over and the local duelist aims
constexpr float kCellLongSide = 480.0f;  // pixels of a contact sheet cell's longer side
constexpr int kBubbleGrowFrames = 15;    // an achievement bubble has popped in

struct Shot {
    std::string name;
    UICanvasKey key;
};

// Applies the queued load at once, so the caller can go on with the new scene without stepping a
// frame first.
void LoadNow(engine::Engine& engine, std::string_view scene) {
    engine.scenes().LoadScene(std::string(scene));
    engine.scenes().ApplyPendingLoad();
}

void Step(engine::Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i)
        engine.StepFrame(kFrameTime);
}

// Opens the layer as its scene's first layer, the way a scene load names it.
void OpenLayer(engine::Engine& engine, UICanvasKey key) {
    // The duel HUD is reached through a duel scene instead of the lobby. The launch settings are
    // stored before the load, so they are in place when the scene is built.
    if (key == UICanvasKey::INGAME_TOW_PLAYER) {
        SetPendingDuelLaunch(DuelLaunch{static_cast<int>(TYPE_MODE::AI_OFFLINE), 1, 2});
        LoadNow(engine, kSceneAIOffline);
        Step(engine, kDuelFrames);
        return;
    }
    // The layer manager opens whichever layer the hub names, so the hub must exist before the key
    // is written and the key must be written before the load that counts. With no hub yet, the
    // lobby is therefore loaded twice.
    if (!DataManager::instance) LoadNow(engine, kSceneLobby);  // the hub comes with it
    if (DataManager::instance) DataManager::instance->fisrtLayer = static_cast<int>(key);
    LoadNow(engine, kSceneLobby);
    Step(engine, kSettleFrames);
}

// A layer that offers achievement bubbles a spot shows one there, as the match's pop-up places
// it, grown to its full size; nullptr for other layers.
ScoreBubble* ShowSampleBubble(engine::Engine& engine, AbsUICanvas* layer) {
    // The cast gives nullptr for a null layer as well as for one without a bubble spot, so a layer
    // that failed to open needs no check of its own here.
    auto* anchor = dynamic_cast<PopUpAnchor*>(layer);
    engine::Object* spot = anchor ? anchor->GetPositionShowPopUp() : nullptr;
    if (!spot) return nullptr;
    UICanvasController* layers = UICanvasController::Instance();
    ScoreBubble* bubble =
        ScoreBubble::Bubbling(layers ? layers->uiCamera : nullptr, AchivementIcon(0), "Seasoned 1",
                              "+ 20 coins", UIPopUpAchivement::SpotOnScreen(spot));
    // The bubble has to reach its full size before the caller reads its ScreenArea for the audit.
    Step(engine, kBubbleGrowFrames);
    return bubble;
}

void DrawLabel(engine::RenderBackend& backend, const std::string& label) {
    engine::TextStyle style;
    // The text is a sixteenth of the shorter side, but at least 16 pixels: 1280x720 gives 45, and
    // the minimum takes over below a shorter side of 256.
    style.pixelSize = std::max(16.0f, float(std::min(backend.width(), backend.height())) / 16.0f);
    style.color = engine::Color::Hex(0xFFFFFF);
    style.bold = true;
    const engine::Vec2 size = backend.MeasureText(label, style);
    const float pad = style.pixelSize * 0.3f;
    const float bottom = float(backend.height());
    const engine::Vec2 box[4] = {{0, bottom - size.y - 2 * pad},
                                 {size.x + 2 * pad, bottom - size.y - 2 * pad},
                                 {size.x + 2 * pad, bottom},
                                 {0, bottom}};
    backend.FillPolygon(box, engine::Color::Hex(0x000000, 200));
    backend.DrawText(label, {pad, bottom - size.y - pad}, style);
}

}  // namespace

std::vector<LayoutCheckSize> LayoutCheckSizes() {
    return {{1280, 720, 1.0f},
            {720, 1280, 2.0f},
            {2560, 1080, 1.0f},
            {1024, 768, 1.0f},
            {1080, 2400, 3.0f}};
}

LayoutCheckResult RunLayoutCheck(engine::Engine& engine, const std::filesystem::path& folder,
                                 const std::vector<LayoutCheckSize>& sizes) {
    LayoutCheckResult result;
    // With an error code the call reports failure instead of throwing; a folder that already
    // exists is no error.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        result.faults.push_back("cannot make the folder " + folder.string() + ": " + ec.message());
        return result;
    }
    // A returning player who has seen every weapon tutorial: each layer is checked as such a
    // player meets it, not hidden behind the first-time duel or a tutorial panel.
    engine::PreferenceStore& prefs = PlayerPrefManager::Current().store();
    prefs.SetInt(pref_key::kFirstTimeTutorial, 0);
    for (int tut = 0; tut < 12; ++tut)
        prefs.SetInt("keyTutWeapon" + std::to_string(tut), 1);
    std::vector<Shot> shots;
    // Slots without a registered template are passed over, so they count neither as checked nor as
    // faults.
    for (int k = 0; k < kUICanvasKeySlots; ++k) {
        const auto key = static_cast<UICanvasKey>(k);
        if (engine.templates.Has(LayerTemplateName(key))) shots.push_back({KeyName(key), key});
    }

    engine::BackendOptions bo;
    bo.kind = engine::BackendKind::Offscreen;
    std::unique_ptr<engine::RenderBackend> backend = engine::CreateRenderBackend(bo);
    if (!backend) {
        result.faults.push_back("cannot create the offscreen renderer");
        return result;
    }
    engine::RenderSystem renderer;
    for (const LayoutCheckSize& size : sizes) {
        const std::string shape = std::to_string(size.width) + "x" + std::to_string(size.height);
        if (!backend->Resize(size.width, size.height)) {
            result.faults.push_back(shape + ": cannot draw at this size");
            continue;
        }
        // The pin must precede the scene loads below, so that the layers lay themselves out for
        // this size. It holds until it is released after the last size.
        engine::UiScreen::Pin(engine::Vec2{float(size.width), float(size.height)});
        const bool portrait = size.height > size.width;
        // The scale brings the longer side to 480 pixels: 1280x720 is scaled by 0.375 to 480x270,
        // and 1080x2400 by 0.2 to 216x480.
        engine::ContactSheet sheet(size.width, size.height,
                                   kCellLongSide / float(std::max(size.width, size.height)),
                                   portrait ? 6 : 4);
        engine::LayoutAuditOptions audit;
        audit.screen = {float(size.width), float(size.height)};
        // A desktop window has no cut-outs; the whole window is safe.
        audit.safeArea = {{0.0f, 0.0f}, audit.screen};
        audit.pixelsPerPoint = size.pixelsPerPoint;
        for (const Shot& shot : shots) {
            OpenLayer(engine, shot.key);
            UICanvasController* layers = UICanvasController::Instance();
            AbsUICanvas* layer = layers ? layers->GetLayer(shot.key) : nullptr;
            ScoreBubble* bubble = ShowSampleBubble(engine, layer);
            renderer.Render(engine.scenes(), *backend);
            // The audit options are shared by all layers of a size; without this, the previous
            // layer's bubble would be tested against this layer's buttons.
            audit.overlays.clear();
            if (bubble) audit.overlays.push_back({"an achievement bubble", bubble->ScreenArea()});
            const std::string where = shape + " " + shot.name;
            // A layer that did not open is still rendered, labelled and added below, so the sheet
            // keeps one cell for each shot.
            if (!layer) {
                result.faults.push_back(where + ": the layer did not open");
            } else {
                ++result.layersChecked;
                for (const engine::LayoutFault& fault :
                     engine::AuditLayout(layer->gameObject(), *backend, audit))
                    result.faults.push_back(where + " " + fault.widget + ": " + fault.problem);
            }
            // The bubble is already in the rendered frame, so it still appears on the sheet. The
            // label is drawn after the audit and before the pixels are read, which puts the name
            // in the picture but not in the checks.
            if (bubble) bubble->gameObject()->scene()->Destroy(bubble->gameObject());
            DrawLabel(*backend, shot.name);
            sheet.Add(backend->ReadPixels());
            backend->EndFrame();
        }
        const std::filesystem::path path = folder / ("layout-" + shape + ".png");
        if (sheet.SavePng(path.string()))
            result.sheets.push_back(path);
        else
            result.faults.push_back(shape + ": cannot save " + path.string());
    }
    engine::UiScreen::Pin(std::nullopt);
    // Leave the lobby behind, as a run that ends normally would.
    if (DataManager::instance)
        DataManager::instance->fisrtLayer = static_cast<int>(UICanvasKey::CANVAS_LOBBY);
    return result;
}

}  // namespace parabola
