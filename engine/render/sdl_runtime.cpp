#include "engine/render/sdl_runtime.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <mutex>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

std::mutex& RuntimeMutex() {
    static std::mutex m;
    return m;
}
// SDL and SDL_ttf count their own inits; SDL_image does not, so its count lives here.
int& ImageUsers() {
    static int users = 0;
    return users;
}

}  // namespace

SdlRuntimeLease::SdlRuntimeLease(bool withVideo) : withVideo_(withVideo) {
    std::lock_guard lock(RuntimeMutex());
    if (withVideo_) {
        // The window factory reports a failure here; SDL_GetError() still holds the reason.
        videoOk_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    textOk_ = TTF_Init() == 0;
    if (!textOk_) Log::Warning(std::string("render: SDL_ttf failed to start: ") + TTF_GetError());
    if (ImageUsers()++ == 0) IMG_Init(IMG_INIT_PNG);
}

SdlRuntimeLease::~SdlRuntimeLease() {
    std::lock_guard lock(RuntimeMutex());
    if (--ImageUsers() == 0) IMG_Quit();
    if (textOk_) TTF_Quit();
    if (videoOk_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine
