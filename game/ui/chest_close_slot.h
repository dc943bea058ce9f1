// The one-shot callback run when the chest layer closes. A screen that opens the chest layer and
// wants to act after it (the result layer goes back to the lobby) stores it before showing the
// layer; the chest layer runs it once and clears it. It lives here so that screens of any
// folder can fill it without knowing the chest layer.
#pragma once

#include <functional>

namespace parabola {

struct ChestCloseSlot {
    static std::function<void()>& OnCloseOpenChest() {
        static std::function<void()> slot;
        return slot;
    }
};

}  // namespace parabola
