/*
 * Works out the size afresh on each call and keeps no copy, so the answer can change once a
 * renderer exists.
 */
#include "game/foundation/screen_size.h"

#include "engine/app/app.h"

namespace parabola {

engine::Vec2 CurrentScreenSize() {
    if (engine::App* app = engine::App::Current()) {
        if (engine::RenderBackend* backend = app->backend())
            return {float(backend->width()), float(backend->height())};
        return {float(app->options().width), float(app->options().height)};
    }
    return {1280.0f, 720.0f};
}

}  // namespace parabola
