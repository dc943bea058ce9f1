#include "game/ui/ui_hub.h"

#include <algorithm>

namespace parabola {

UiHubLink* UiHubLink::instance = nullptr;
UiSoundPlayer* UiSoundPlayer::instance = nullptr;

UiHubLink& UiHubLink::Get() {
    static UiHubLink fallback;
    return instance ? *instance : fallback;
}

int ScreenChangeEvent::Subscribe(Listener listener) {
    int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void ScreenChangeEvent::Unsubscribe(int id) {
    std::erase_if(listeners_, [id](const auto& p) { return p.first == id; });
}

void ScreenChangeEvent::Raise(float screenRatio, bool isLandscape) {
    auto copy = listeners_;  // a listener may unsubscribe
    for (auto& [id, f] : copy)
        if (f) f(screenRatio, isLandscape);
}

}  // namespace parabola
