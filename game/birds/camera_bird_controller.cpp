/*
 * Frames the hunt and plays its opening zoom. InitState builds the two states and leaves the
 * camera idle; the intro state then narrows the view frame by frame, while a timed sequence ends
 * it, returns to idle and announces that it is done. Sizes go through FrameAt, which keeps the
 * bottom edge fixed.
 */
#include "game/birds/camera_bird_controller.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "game/foundation/event_manager_ingame.h"

namespace parabola {
namespace {

// Shows `size` as the hunt frames it, or only sets it on another camera.
void FrameAt(CameraController& camera, float size) {
    if (auto* birds = dynamic_cast<CameraBirdController*>(&camera))
        birds->FrameAt(size);
    else
        camera.SetSize(size);
}

float HuntSize(const CameraController& camera) {
    auto* birds = dynamic_cast<const CameraBirdController*>(&camera);
    return birds ? birds->FramingSize() : camera.Size();
}

}  // namespace

void IntroCameraBirdState::StartState() {
    startedAt_ = engine::Engine::Current().time.time;
    running_ = true;
    FrameAt(*cameraController, HuntSize(*cameraController) + sizeWider);
    cameraController->StartSequence(Done());
}

void IntroCameraBirdState::UpdateState() {
    if (!running_) return;
    const float t = std::clamp(float(engine::Engine::Current().time.time - startedAt_) / timeZoomIn,
                               0.0f, 1.0f);
    // Eases out, fast at first and slow at the end: halfway through, t = 0.5 gives 0.75, so a
    // quarter of the extra 1.5 remains and a 6.5 view shows 6.875.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    // The target size is read again each frame, so turning the screen during the intro bends the
    // zoom towards the new framing.
    FrameAt(*cameraController, HuntSize(*cameraController) + sizeWider * (1.0f - eased));
}

engine::Sequence IntroCameraBirdState::Done() {
    co_await engine::Wait{timeZoomIn};
    // Stops UpdateState from framing again, then the exact size is set, since the last frame need
    // not have landed on it. The event comes last, when the camera has already been sent to idle.
    running_ = false;
    FrameAt(*cameraController, HuntSize(*cameraController));
    cameraController->TransitionToState(cameraController->idleState);
    if (EventManagerIngame::instance) EventManagerIngame::instance->SendIntroCameraDone.Raise();
}

void CameraBirdController::InitState() {
    birdIdle_ = std::make_unique<IdleCameraBridState>();
    birdIntro_ = std::make_unique<IntroCameraBirdState>();
    idleState = birdIdle_.get();
    introState = birdIntro_.get();
    moveToPlayerState = nullptr;
    moveFollowWeaponState = nullptr;
    idleState->Init(this);
    introState->Init(this);
    FrameAt(FramingSize());
    currentState = idleState;
    isInit = true;
}

void CameraBirdController::FrameAt(float size) {
    // Raising the centre with the size pins the ground: the bottom is 4.2 - 6.5 = -2.3, so a
    // portrait size of 9 is centred at 6.7 and reaches up to 15.7.
    const float bottom = framing.y - framingSize;
    SetPosition({framing.x, bottom + size});
    SetSize(size);
}

void CameraBirdController::LateUpdate() {
    CameraController::LateUpdate();
    // Restricted to idle because the intro holds a wider size on purpose; correcting it here would
    // cancel the zoom.
    if (isInit && currentState == idleState && Size() != FramingSize()) FrameAt(FramingSize());
}

}  // namespace parabola
