// The application: a window or a headless run around the engine's frame loop.
//   1. input (SDL events or the script)   2. time   3. physics and updates (Engine)
//   4. render (cameras, then screen renderers)   5. end of frame (waits, destruction, loads)
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/command_line.h"
#include "engine/app/frame_tap.h"
#include "engine/app/sandbox.h"
#include "engine/app/sdl_input_map.h"
#include "engine/core/engine.h"
#include "engine/input/input_script.h"
#include "engine/render/backend.h"
#include "engine/render/render_system.h"
#include "engine/render/retained_frame.h"

namespace engine {

class App {
  public:
    explicit App(AppOptions options);
    ~App();

    // Opens the renderer (window, offscreen or null) and loads the script. False (with a clear
    // message on stderr) when that cannot be done, e.g. a window with no display.
    bool Init();
    // Loads the first scene and runs until quit or the frame limit. Returns the exit status.
    int Run(const std::string& firstScene);
    // Runs one frame; false once the app should stop.
    bool RunFrame();

    void RequestQuit(int exitCode = 0) {
        quit_ = true;
        exitCode_ = exitCode;
    }
    static App* Current();

    // True once the system asked the process to stop (SIGINT or SIGTERM, which SDL turns into
    // a quit event). Headless runs read nothing else from the event queue.
    static bool StopRequested();

    Engine& engine() { return *engine_; }
    const AppOptions& options() const { return options_; }
    RenderBackend* backend() { return backend_.get(); }
    SandboxRegistry& sandboxes() { return sandboxes_; }

    // Hooks the game sets: after each frame (flushing what changed), when the window loses focus
    // or the app goes to the background, and on quit.
    std::function<void()> onFrameEnd;
    std::function<void()> onFocusLost;
    std::function<void()> onQuit;
    // The player resized the window or toggled full screen (F11): its size in points while
    // windowed ({0, 0} when not known, e.g. full screen or maximised), and whether it is full.
    std::function<void(int width, int height, bool fullscreen)> onWindowChanged;

    // Frames run so far in this app (the frame being run counts once it ends).
    int64_t frame() const { return frame_; }
    // The last frame that a screenshot or a scripted input line names; -1 when none does. A
    // headless run that ends by itself keeps going until then.
    int64_t LastAskedFrame() const;

    // A recorder or a replayer on the frame loop (not owned; nullptr for none).
    void SetFrameTap(FrameTap* tap) { tap_ = tap; }
    FrameTap* frameTap() const { return tap_; }

    // Screen to world through the main camera of the moment.
    Vec2 WorldToScreen(Vec2 world);
    // The window (or the headless target) becomes this size, as if the player had resized it.
    void ResizeScreen(int width, int height);
    // The window to open: before Init only (a remembered size and full-screen choice).
    void SetWindowToOpen(int width, int height, bool fullscreen);
    // Full screen on or off (F11 in a window); nothing happens without a window.
    void ToggleFullscreen();

    // A window's frame rate: at most this many frames a second; while its picture has stood
    // still for this many frames with nothing held, a few a second, and any event starts the
    // next frame at once (a RestingFrameRate slows a menu further while nothing is touched).
    static constexpr double kFramesPerSecond = 60.0;
    static constexpr double kStillFramesPerSecond = 15.0;
    static constexpr int kFramesBeforeStill = 20;
    struct FramePace {
        double period = 1.0 / kFramesPerSecond;  // seconds from one frame's start to the next
        bool wakeOnEvent = false;                // an event may start the next frame sooner
    };
    // The pace of the next frame (a headless run has none: it runs flat out).
    FramePace Pace();

  private:
    void PumpEvents();
    // The window lost the focus, was minimised, or the app is going to the background.
    void LoseFocus(bool live);
    void TellWindowChanged();
    // One simulated frame: input, time, simulation, the picture when `draw`, end of frame.
    void StepOneFrame(bool draw);
    // Draws the frame; false when a window's picture is the same as the last one shown.
    bool Draw();
    // A window sleeps out the rest of the frame's time (or, resting, until an event comes).
    void WaitForNextFrame();
    bool Windowed() const { return !options_.headless && backend_ && backend_->IsWindow(); }

    AppOptions options_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<RenderBackend> backend_;
    RenderSystem renderSystem_;
    SandboxRegistry sandboxes_;
    std::optional<InputScript> script_;
    bool quit_ = false;
    int firstFrameFd_ = -1;
    bool MarksFirstFrame() const { return firstFrameFd_ > 0 && frame_ == 0; }
    int exitCode_ = 0;
    bool screenshotFailed_ = false;
    int64_t frame_ = 0;
    // The engine's clock only moves by the frame times it is given; real frame lengths are
    // measured here, so nothing in the simulation reads the wall clock.
    SystemClock wallClock_;
    double lastReal_ = 0.0;
    double frameStart_ = 0.0;
    // When the player last did anything (wall clock), and where the pointer was then.
    double lastInput_ = 0.0;
    Vec2 lastPointer_;
    // How long a drawn frame's work takes, smoothed (seconds of wall clock).
    double frameWork_ = 0.0;
    // A window draws what changed since the last frame only.
    RetainedFrame retained_;
    int unchangedFrames_ = 0;
    FrameTap* tap_ = nullptr;
    GamepadInput gamepads_;
};

}  // namespace engine
