// What the layers need from the audio service, kept as a small seam so the service can plug in
// without this folder knowing it. The first layer and the rotation event come from the data hub.
#pragma once

#include <string_view>

namespace parabola {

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
