/*
 * Applies a lock state to whichever button parts are set and remembers it for isUnlocked().
 */
#include "game/lobby/lobby_button_locker.h"

#include "engine/core/object.h"
#include "game/lobby/new_lobby_controller.h"

namespace parabola {

void LobbyButtonLocker::SetState(bool isUnlock) {
    unlocked_ = isUnlock;
    if (imgLock) imgLock->color = isUnlock ? sprLockOn : sprLockOff;
    if (btnOnClick) {
        btnOnClick->interactable = isUnlock;
        // Locked buttons keep their own grey instead of the disabled tint.
        btnOnClick->disabledTint =
            isUnlock ? engine::Color{150, 150, 160, 170} : engine::Color{255, 255, 255, 255};
    }
    if (objLock) objLock->SetActive(!isUnlock);
    // Both label colours live on the controller, so Init must come before SetState, or the label
    // keeps the colour it had.
    if (txtNameButton && controller)
        txtNameButton->color = isUnlock ? controller->clrUnlock : controller->clrLock;
}

void LobbyButtonLocker::SetText(const std::string& text) {
    if (txtNameButton) txtNameButton->text = text;
}

}  // namespace parabola
