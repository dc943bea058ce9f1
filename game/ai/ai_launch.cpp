#include "game/ai/ai_launch.h"

#include "engine/core/log.h"
#include "game/duel/player_controller.h"

namespace parabola {

bool LaunchAiShot(PlayerController& /*shooter*/, engine::Vec2 /*target*/, float /*angleDeg*/) {
    engine::Log::Warning("AI shot: the weapons are not in this build yet");
    return false;
}

bool LaunchAiProbe(PlayerController& /*shooter*/, engine::Vec2 /*target*/, float /*angleDeg*/) {
    return false;
}

}  // namespace parabola
