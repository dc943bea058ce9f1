// What the layers need from the data hub and from audio, kept as small seams so the hub and the
// audio service can plug in without this folder knowing them: the first layer to open, the
// screen-rotation event, and a sound player. The hub sets UiHubLink::instance to the link it
// owns (or keeps the fallback link's fields in step); without one, a fallback link is used.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "game/ui/ui_canvas_key.h"

namespace parabola {

// SendEventChangeSolutionScreen(screenRatio, isLandscape): synchronous, in subscription order.
class ScreenChangeEvent {
  public:
    using Listener = std::function<void(float, bool)>;
    int Subscribe(Listener listener);
    void Unsubscribe(int id);
    void Raise(float screenRatio, bool isLandscape);
    size_t ListenerCount() const { return listeners_.size(); }

  private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

struct UiHubLink {
    UICanvasKey fisrtLayer = UICanvasKey::NONE;
    ScreenChangeEvent SendEventChangeSolutionScreen;

    static UiHubLink* instance;
    static UiHubLink& Get();
};

class UiSoundPlayer {
  public:
    virtual ~UiSoundPlayer() = default;
    virtual void PlaySound(std::string_view name) = 0;

    static UiSoundPlayer* instance;  // set by the audio service; none plays nothing
    static void Play(std::string_view name) {
        if (instance) instance->PlaySound(name);
    }
};

}  // namespace parabola
