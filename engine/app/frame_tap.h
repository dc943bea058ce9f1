// Something attached to the app's frame loop that watches or steers it: a recorder notes what
// each frame took in, a replayer feeds frames from a recording instead of the live input.
#pragma once

#include <cstdint>

namespace engine {

class App;

class FrameTap {
  public:
    virtual ~FrameTap() = default;

    // True when the tap plays the input itself: the live pointer and keys then go to OnLiveKey
    // only, and a lost focus drops nothing.
    virtual bool ReplacesInput() const { return false; }
    // A key pressed in the window while the tap replaces the input (SDL key code).
    virtual void OnLiveKey(int /*key*/) {}
    // Frames to simulate before the next picture: 0 holds the picture (paused).
    virtual int FramesPerPicture() const { return 1; }
    // The last frame the tap still needs; a headless run that ends by itself waits for it.
    virtual int64_t LastFrame() const { return -1; }

    // The frame's input is in (live or scripted). Returns the frame time to simulate with; `dt`
    // is the one measured or fixed by the app.
    virtual double OnFrameInput(App& app, double dt) = 0;
    // The frame has been simulated and ended (app.frame() still names it).
    virtual void OnFrameEnd(App& app) = 0;
};

}  // namespace engine
