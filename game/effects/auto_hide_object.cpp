#include "game/effects/auto_hide_object.h"

#include "engine/core/object.h"

namespace parabola {

void AutoHideObject::OnEnable() {
    // The previous activation's wait died with the deactivation, so this one starts afresh.
    StartSequence(HideLater());
}

engine::Sequence AutoHideObject::HideLater() {
    co_await engine::Wait{timeHide};
    gameObject()->SetActive(false);
}

}  // namespace parabola
