/*
 * Sets up the hunt camera's idle and intro states and runs the intro zoom. UpdateState eases the
 * view size each frame while a parallel sequence waits out the same duration, fixes the final
 * size, returns to idle and announces the end.
 */
#include "game/birds/camera_bird_controller.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "game/foundation/event_manager_ingame.h"

namespace parabola {

void IntroCameraBirdState::StartState() {
    startedAt_ = engine::Engine::Current().time.time;
    running_ = true;
    cameraController->SetSize(sizeFrom);
    cameraController->StartSequence(Done());
}

void IntroCameraBirdState::UpdateState() {
    if (!running_) return;
    const float t = std::clamp(float(engine::Engine::Current().time.time - startedAt_) / timeZoomIn,
                               0.0f, 1.0f);
    // Quadratic ease-out, fast at first: halfway through the time, 0.75 of the zoom is done, so
    // 8.0 to 6.5 stands at 6.875.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    cameraController->SetSize(sizeFrom + (sizeTo - sizeFrom) * eased);
}

engine::Sequence IntroCameraBirdState::Done() {
    co_await engine::Wait{timeZoomIn};
    running_ = false;
    cameraController->SetSize(sizeTo);
    // The camera is told to go idle before the event is raised, so listeners run after that
    // change.
    cameraController->TransitionToState(cameraController->idleState);
    if (EventManagerIngame::instance) EventManagerIngame::instance->SendIntroCameraDone.Raise();
}

void CameraBirdController::InitState() {
    birdIdle_ = std::make_unique<IdleCameraBridState>();
    birdIntro_ = std::make_unique<IntroCameraBirdState>();
    // Copied once here, so changing framingSize later does not alter the intro's target.
    birdIntro_->sizeTo = framingSize;
    idleState = birdIdle_.get();
    introState = birdIntro_.get();
    moveToPlayerState = nullptr;
    moveFollowWeaponState = nullptr;
    idleState->Init(this);
    introState->Init(this);
    SetPosition(framing);
    SetSize(framingSize);
    currentState = idleState;
    isInit = true;
}

}  // namespace parabola
