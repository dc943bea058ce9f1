#include "engine/app/app.h"

#include <algorithm>

#include <SDL.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/app/resting_frame_rate.h"
#include "engine/core/log.h"

namespace engine {
namespace {
App* g_app = nullptr;
}

App::App(AppOptions options) : options_(std::move(options)) {
    // For the start-up benchmark: one byte goes to this descriptor once the first frame has
    // been drawn and presented (headless runs then draw offscreen).
    if (const char* fd = std::getenv("PARABOLA_FIRST_FRAME_FD")) firstFrameFd_ = std::atoi(fd);
    // A manual clock in every run: it advances by each frame's time (measured in a window),
    // so a recording of the frame times replays the game's real time too.
    engine_ = std::make_unique<Engine>(options_.seed);
    g_app = this;
    RegisterEngineSandboxes(sandboxes_);
}

App::~App() {
    engine_.reset();  // scenes before the renderer
    backend_.reset();
    if (g_app == this) g_app = nullptr;
}

App* App::Current() {
    return g_app;
}

bool App::Init() {
    BackendOptions bo;
    bo.width = options_.width;
    bo.height = options_.height;
    bo.fullscreen = options_.fullscreen;
    if (options_.headless) {
        const bool drawn = !options_.screenshots.empty() || firstFrameFd_ > 0;
        bo.kind = drawn ? BackendKind::Offscreen : BackendKind::Null;
    } else {
        bo.kind = BackendKind::Window;
    }
    backend_ = CreateRenderBackend(bo);
    if (!backend_) {
        if (!options_.headless)
            std::fprintf(stderr,
                         "parabola: cannot open a window (no display?). Run with --headless to "
                         "play without one.\n");
        else
            std::fprintf(stderr, "parabola: cannot create the offscreen renderer\n");
        return false;
    }
    if (!options_.headless) gamepads_.Start();
    if (!options_.inputFile.empty()) {
        std::string error;
        script_ = InputScript::Load(options_.inputFile, &error);
        if (!script_) {
            std::fprintf(stderr, "parabola: input script %s: %s\n", options_.inputFile.c_str(),
                         error.c_str());
            return false;
        }
    }
    return true;
}

Vec2 App::WorldToScreen(Vec2 world) {
    CameraComponent* cam = RenderSystem::FindMainCamera(engine_->scenes());
    if (!cam) return world;
    Camera c = cam->camera;
    c.position = cam->transform().position();
    c.viewportWidth = backend_ ? backend_->width() : options_.width;
    c.viewportHeight = backend_ ? backend_->height() : options_.height;
    return c.WorldToScreen(world);
}

void App::ResizeScreen(int width, int height) {
    if (backend_ && !backend_->Resize(width, height)) {
        Log::Error("could not resize the screen to " + std::to_string(width) + "x" +
                   std::to_string(height));
        return;
    }
    options_.width = width;
    options_.height = height;
}

bool App::StopRequested() {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
    SDL_PumpEvents();
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0;
}

void App::PumpEvents() {
    Input& in = engine_->input;
    if (options_.headless) {
        if (StopRequested()) RequestQuit(0);
        return;
    }
    // A replay plays its own input: the window's keys only steer it.
    const bool live = !tap_ || !tap_->ReplacesInput();
    // The pointer comes in window points; the game works in drawn pixels.
    const Vec2 scale = backend_ ? backend_->PixelsPerPoint() : Vec2{1.0f, 1.0f};
    auto pixels = [scale](int x, int y) { return Vec2{float(x) * scale.x, float(y) * scale.y}; };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                RequestQuit(0);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (live && e.button.button == SDL_BUTTON_LEFT)
                    in.Press(pixels(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (live && e.button.button == SDL_BUTTON_LEFT)
                    in.Release(pixels(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (live) in.Move(pixels(e.motion.x, e.motion.y));
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_F11) {
                    if (!e.key.repeat) ToggleFullscreen();
                } else if (!live) {
                    tap_->OnLiveKey(e.key.keysym.sym);
                } else if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                    in.Back();
                } else if (std::optional<Key> k = KeyForKeycode(e.key.keysym.sym)) {
                    // Shift+Tab steps back.
                    if (*k == Key::Tab && (e.key.keysym.mod & KMOD_SHIFT)) k = Key::BackTab;
                    in.KeyDown(*k);  // a held key's repeats change nothing
                }
                break;
            case SDL_KEYUP:
                if (std::optional<Key> k = KeyForKeycode(e.key.keysym.sym); k && live) {
                    in.KeyUp(*k);
                    // Tab lets go of either step, whether Shift is still down or not.
                    if (*k == Key::Tab) in.KeyUp(Key::BackTab);
                }
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                    e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    LoseFocus(live);
                // Uncovered, shown again or resized: what the window showed may be gone.
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    retained_.Invalidate();
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) TellWindowChanged();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                LoseFocus(live);
                break;
            default:
                gamepads_.Handle(e, in, live);
                break;
        }
    }
}

void App::SetWindowToOpen(int width, int height, bool fullscreen) {
    if (backend_) return;
    options_.width = width;
    options_.height = height;
    options_.fullscreen = fullscreen;
}

void App::ToggleFullscreen() {
    if (!backend_ || !backend_->IsWindow()) return;
    if (backend_->SetFullscreen(!backend_->IsFullscreen())) TellWindowChanged();
}

void App::TellWindowChanged() {
    if (!backend_ || !onWindowChanged) return;
    const auto [width, height] = backend_->WindowedSize();
    onWindowChanged(width, height, backend_->IsFullscreen());
}

void App::LoseFocus(bool live) {
    // Live, the loss is an input event like any other (recorded, and heard by the game at the
    // end of input). A replay brings its own; the store is still made durable.
    if (live)
        engine_->input.LoseFocus();
    else if (onFocusLost)
        onFocusLost();
}

bool App::RunFrame() {
    const int steps = tap_ ? tap_->FramesPerPicture() : 1;
    if (steps <= 0) {
        // Held (a paused replay): the window stays live and keeps its picture.
        PumpEvents();
        if (Draw() && backend_) backend_->EndFrame();
        SDL_Delay(10);
        lastReal_ = 0.0;
        return !quit_;
    }
    for (int i = 0; i < steps && !quit_; ++i)
        StepOneFrame(i + 1 == steps);
    if (!quit_) WaitForNextFrame();
    return !quit_;
}

App::FramePace App::Pace() {
    FramePace pace;
    if (!Windowed() || (tap_ && tap_->ReplacesInput())) return pace;
    // A held pointer or key is a pull or a press under way: it gets every frame.
    const Input& in = engine_->input;
    if (in.GetPointer()) return pace;
    for (int k = 0; k < kKeyCount; ++k)
        if (in.GetKey(Key(k))) return pace;
    if (unchangedFrames_ >= kFramesBeforeStill) {
        pace.period = 1.0 / kStillFramesPerSecond;
        pace.wakeOnEvent = true;
    }
    const RestingFrameRate* rest = RestingFrameRate::Slowest(frameWork_);
    if (rest && wallClock_.Now() - lastInput_ >= double(rest->afterSeconds)) {
        pace.period = std::max(pace.period, rest->Period(frameWork_));
        pace.wakeOnEvent = true;
    }
    return pace;
}

void App::WaitForNextFrame() {
    if (!Windowed()) return;
    // What the frames cost lately (a frame that drew nothing says little about the next).
    if (unchangedFrames_ == 0) {
        const double work = wallClock_.Now() - frameStart_;
        frameWork_ = frameWork_ > 0.0 ? frameWork_ + (work - frameWork_) * 0.2 : work;
    }
    const FramePace pace = Pace();
    const double due = frameStart_ + pace.period;
    // At rest any event (a key, the pointer, the window) starts the next frame soon: the wait
    // looks at the queue once a 60th of a second (SDL's own wait polls every millisecond on
    // drivers that cannot block, which costs more than the frames it saves).
    constexpr double kLook = 0.016;
    for (;;) {
        const double left = due - wallClock_.Now();
        const int ms = int(std::min(left, pace.wakeOnEvent ? kLook : left) * 1000.0);
        if (ms <= 0) return;  // a slow frame, or one paced by the display
        SDL_Delay(Uint32(ms));
        if (pace.wakeOnEvent) {
            SDL_PumpEvents();
            if (SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
                return;
        }
    }
}

void App::StepOneFrame(bool draw) {
    Engine& eng = *engine_;
    frameStart_ = wallClock_.Now();
    eng.input.BeginFrame();
    PumpEvents();
    if (script_)
        script_->Apply(
            frame_, eng.input, [this](Vec2 w) { return WorldToScreen(w); },
            [this](int w, int h) { ResizeScreen(w, h); });

    double realDelta = options_.dt;
    if (!options_.headless) {
        double now = wallClock_.Now();
        realDelta = lastReal_ > 0 ? now - lastReal_ : options_.dt;
        lastReal_ = now;
    }
    if (tap_) realDelta = tap_->OnFrameInput(*this, realDelta);
    {
        const Input& in = eng.input;
        const bool acted = in.GetPointerDown() || in.GetPointer() || in.GetPointerUp() ||
                           in.GetBackDown() || in.GetFocusLost() || !in.keyEvents().empty() ||
                           in.pointerPosition().x != lastPointer_.x ||
                           in.pointerPosition().y != lastPointer_.y;
        if (acted || frame_ == 0) lastInput_ = frameStart_;
        lastPointer_ = in.pointerPosition();
    }
    if (eng.input.GetFocusLost() && onFocusLost) onFocusLost();
    eng.BeginFrame(float(realDelta));
    eng.SimulateFrame();

    if (backend_) {
        // A window shows a frame only when its picture changed; other targets finish each one.
        const bool changed = draw && Draw();
        if (!Windowed()) {
            backend_->EndFrame();
        } else if (changed) {
            backend_->EndFrame();
            unchangedFrames_ = 0;
        } else if (draw) {
            ++unchangedFrames_;
        }
        if (MarksFirstFrame()) {
            const char byte = 1;
            if (write(firstFrameFd_, &byte, 1) != 1) Log::Warning("cannot mark the first frame");
            close(firstFrameFd_);
            firstFrameFd_ = -1;
        }
    }
    eng.EndFrame();
    if (onFrameEnd) onFrameEnd();
    if (tap_) tap_->OnFrameEnd(*this);
    ++frame_;
    if (options_.frames >= 0 && frame_ >= options_.frames) quit_ = true;

    if (!options_.headless && backend_ && !backend_->IsWindow()) SDL_Delay(1);
}

bool App::Draw() {
    if (!backend_) return false;
    // Headless, only the frames someone will look at are drawn: drawing changes nothing
    // in the simulation, and the software renderer is slow.
    bool wanted = !options_.headless || backend_->IsWindow() || MarksFirstFrame();
    for (auto& [f, path] : options_.screenshots)
        wanted = wanted || f == frame_;
    if (!wanted) return false;
    bool changed = true;
    if (Windowed()) {
        // A window redraws only what changed since the frame it shows.
        changed = retained_.Draw(*backend_, [this](RenderBackend& list) {
            renderSystem_.Render(engine_->scenes(), list);
        }) != RetainedFrame::Outcome::Unchanged;
    } else {
        renderSystem_.Render(engine_->scenes(), *backend_);
    }
    for (auto& [f, path] : options_.screenshots)
        if (f == frame_ && !backend_->SaveScreenshot(path)) {
            Log::Error("could not save screenshot " + path);
            screenshotFailed_ = true;
        }
    return changed;
}

int64_t App::LastAskedFrame() const {
    int64_t last = script_ ? script_->LastFrame() : -1;
    if (tap_) last = std::max(last, tap_->LastFrame());
    for (const auto& [f, path] : options_.screenshots)
        last = std::max(last, f);
    return last;
}

int App::Run(const std::string& firstScene) {
    SceneManager& scenes = engine_->scenes();
    sandboxes_.RegisterScenes(scenes);
    if (!scenes.LoadScene(firstScene)) return 2;
    scenes.ApplyPendingLoad();
    while (RunFrame()) {
    }
    if (onQuit) onQuit();
    // A run asked for pictures it could not save has not done its job.
    if (exitCode_ == 0 && screenshotFailed_) return 1;
    return exitCode_;
}

}  // namespace engine
