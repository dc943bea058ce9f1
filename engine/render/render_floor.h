// A fixed drawing load sent straight through SDL, with none of the engine's shape code: the
// floor that the engine's own drawing cost is compared against in the benchmarks.
#pragma once

#include <SDL.h>

namespace engine {

// 300 filled rectangles (a third blended), 200 lines and 20 texts (cached after the first call
// on a renderer). The layout is the same every call. Texts are skipped when no font exists.
void DrawRenderFloorLoad(SDL_Renderer* renderer);

// Drops the text textures cached for the renderer; call before destroying a renderer that drew
// the load (SdlRenderBackend does so itself).
void ForgetRenderFloorLoad(SDL_Renderer* renderer);

}  // namespace engine
