#include "app/window_memory.h"

#include "engine/app/app.h"
#include "engine/storage/preference_store.h"
#include "game/profile/pref_keys.h"

namespace parabola {
namespace {

// The same bounds as --window: a stored size outside them is not the player's.
bool Plausible(int width, int height) {
    return width >= 64 && height >= 64 && width <= 8192 && height <= 8192;
}

}  // namespace

void RememberWindow(engine::App& app, engine::PreferenceStore& store) {
    const engine::AppOptions& options = app.options();
    if (!options.windowGiven) {
        int width = store.GetInt(pref_key::kWindowWidth, options.width);
        int height = store.GetInt(pref_key::kWindowHeight, options.height);
        if (!Plausible(width, height)) width = options.width, height = options.height;
        app.SetWindowToOpen(width, height, store.GetInt(pref_key::kWindowFullscreen, 0) != 0);
    }
    app.onWindowChanged = [&store](int width, int height, bool fullscreen) {
        store.SetInt(pref_key::kWindowFullscreen, fullscreen ? 1 : 0);
        // Full screen or maximised, the windowed size is not known: keep the last one.
        if (!Plausible(width, height)) return;
        store.SetInt(pref_key::kWindowWidth, width);
        store.SetInt(pref_key::kWindowHeight, height);
    };
}

}  // namespace parabola
