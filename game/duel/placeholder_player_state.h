// Stands in for the firing and being-hit states until they are written: the duelist
// waits in its idle pose. Only the name tells the stand-ins apart (in logs and tests).
#pragma once

#include <string>

#include "game/duel/state.h"

namespace parabola {

class PlaceholderPlayerState : public State {
  public:
    explicit PlaceholderPlayerState(std::string name) : name(std::move(name)) {}
    std::string name;

    void StartState() override;
};

}  // namespace parabola
