// A headless run still hears the system's request to stop: SDL turns SIGTERM into a quit event
// once its event subsystem is up, and that is all a headless run reads.
#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>

#include "engine/app/app.h"

namespace engine {
namespace {

TEST(StopRequest, SigtermIsHeardByAHeadlessRun) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    struct sigaction current {};
    sigaction(SIGTERM, nullptr, &current);
    if (current.sa_handler == SIG_DFL || current.sa_handler == SIG_IGN) {
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        GTEST_SKIP() << "SDL installed no signal handler here";
    }
    EXPECT_FALSE(App::StopRequested());
    std::raise(SIGTERM);
    EXPECT_TRUE(App::StopRequested());
    SDL_FlushEvent(SDL_QUIT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace engine
