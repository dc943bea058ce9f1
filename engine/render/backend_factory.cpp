/*
 * Picks the drawing backend for the requested kind; only the windowed one receives the full
 * options, the others just the size.
 */
#include "engine/core/log.h"
#include "engine/render/backend.h"
#include "engine/render/null_backend.h"
#include "engine/render/sdl_render_backend.h"

namespace engine {

std::unique_ptr<RenderBackend> CreateRenderBackend(const BackendOptions& options) {
    switch (options.kind) {
        case BackendKind::Null:
            return std::make_unique<NullRenderBackend>(options.width, options.height);
        case BackendKind::Offscreen:
            return SdlRenderBackend::CreateOffscreen(options.width, options.height);
        case BackendKind::Window:
            return SdlRenderBackend::CreateWindowed(options);
    }
    // Reached only when kind holds a value outside the enumerators, since each case returns.
    Log::Error("render: unknown backend kind");
    return nullptr;
}

}  // namespace engine
