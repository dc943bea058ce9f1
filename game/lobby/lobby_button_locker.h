// One mode button's lock look: unlocked, the button takes touches with its colour feedback, the
// padlock hides and the label takes the unlocked colour; locked, the reverse. It decides
// nothing: the lobby controller says which.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace parabola {

class NewLobbyController;

class LobbyButtonLocker : public engine::Component {
  public:
    engine::Image* imgLock = nullptr;  // the button face: bright when open, greyed when locked
    engine::Color sprLockOn{}, sprLockOff{};
    engine::Button* btnOnClick = nullptr;
    engine::Object* objLock = nullptr;  // the padlock badge
    engine::Text* txtNameButton = nullptr;
    NewLobbyController* controller = nullptr;

    void Init(NewLobbyController* owner) { controller = owner; }
    void SetState(bool isUnlock);
    void SetText(const std::string& text);
    bool isUnlocked() const { return unlocked_; }

  private:
    bool unlocked_ = false;
};

}  // namespace parabola
