/*
 * Runs a duelist's aiming turn, from drawing the weapon to handing the shot over. StartState plays
 * the draw clips and starts a wait; until it ends, UpdateState ignores input. After that a pointer
 * drag or the Enter and arrow keys produce the same pair of points, posMouseStart and posMouse,
 * and AimAlongPull turns that pair into the angle, the force, the figure's pose, the read-out and
 * the dots. Letting go calls ChangeShotState, which stores angle and force in parameterPlayer and
 * moves on to the shot state. Pull lengths are world distances; multiplied by rateShowPower they
 * become force.
 */
#include "game/duel/prepare_shot_player_state.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/skeleton_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/math/vec2.h"
#include "engine/render/renderer2d.h"
#include "game/duel/aim_pose.h"
#include "game/duel/bone_follower.h"
#include "game/duel/camera_controller.h"
#include "game/duel/data_player_public.h"
#include "game/duel/duel_feedback.h"
#include "game/duel/held_weapon.h"
#include "game/duel/player_controller.h"
#include "game/duel/scene_controller.h"
#include "game/duel/scene_game_manager.h"
#include "game/foundation/data_config.h"
#include "game/foundation/event_manager_ingame.h"
#include "game/hub/data_manager.h"
#include "game/ui/ui_canvas_controller.h"

namespace parabola {
namespace {

// A handler is removed by the same owner and tag it was added with, so StartState and EndState
// must use the same two numbers.
constexpr int kPauseTag = 30;
constexpr int kResumeTag = 31;

// Keys: the full pull is crossed in two seconds; the shortest pull keeps a direction.
constexpr float kKeyFullPullSeconds = 2.0f;
// World units, like every pull length here.
constexpr float kKeyShortestPull = 0.3f;
// The first key aim of a duelist: 30 degrees above the line to the other one, 60 % force.
constexpr float kKeyFirstAngleDeg = 30.0f;
// A share of the longest pull. Force is proportional to the pull, so it is the same share of
// FORCE_MAX.
constexpr float kKeyFirstShare = 0.6f;

}  // namespace

// Looks up what later aiming relies on. A duelist without a figure gets a base scale of 1 and no
// hook. The hook puts the aim back on the bone at each local update of the figure; it captures
// this state by pointer, and ApplyAimPose does nothing while no aim is under way.
void PrepareShotPlayerState::Init(PlayerController* controller) {
    State::Init(controller);
    DataPlayerPublic* data = controller->dataPlayerStatic;
    engine::SkeletonRenderer* figure = controller->skeletonAnimation;
    localScaleBaseX = figure ? figure->animation.skeleton().scaleX() : 1.0f;
    pointOrgin = data ? data->pointOrgin : nullptr;
    if (figure) figure->animation.onUpdateLocal = [this](engine::Skeleton&) { ApplyAimPose(); };
}

// Clears what the last turn left behind, but not keyAim_: a second key aim starts from the
// previous one, not from the default.
void PrepareShotPlayerState::StartState() {
    State::StartState();
    isAniDrapWeaponDone = false;
    isDoingDrag = false;
    isGetPosMouseStart = false;
    keyAiming_ = false;

    auto& p = playerController->parameterPlayer;
    playerController->ResetAni();
    playerController->PlayAnim(p.nameAniIdle, true, p.indexAniIdle1);
    playerController->PlayQueueTowAni(p.nameAniPreShoot, false, p.indexAniPreShoot,
                                      p.nameAniDragWeapon, true, p.indexAniDragWeapon, 0.0f);

    auto* bus = EventManagerIngame::instance;
    SceneController* match = playerController->sceneController;
    // The distance needs both duelists; it is horizontal only and never negative.
    if (bus && match && match->listPlayer.size() >= 2) {
        const float d = std::abs(match->listPlayer[0]->transform().position().x -
                                 match->listPlayer[1]->transform().position().x);
        bus->SendShowDistancePlayer.Raise(true, d, p.idPlayer);
    }
    // Opens the input gate after timeAniDragWeapon seconds. A press made before that is not
    // remembered, so the player has to press again.
    playerController->StartSequence(WaitDragWeapon());
    if (bus) {
        bus->SendPauseGame.Add(playerController, kPauseTag, [this] { PauseGame(); });
        bus->SendResumeGame.Add(playerController, kResumeTag, [this] { ResumeGame(); });
    }
    // The UI's orientation wins; the camera's aspect is asked only without a canvas, and with
    // neither the screen counts as landscape.
    bool landscape = true;
    if (UICanvasController::instance)
        landscape = UICanvasController::instance->isLandscape;
    else if (cameraController && cameraController->camera)
        landscape = cameraController->camera->camera.aspect() >= 1.0f;
    // The rate sets how far a full-force pull is: FORCE_MAX / 0.4 = 2.5 times FORCE_MAX in
    // landscape, FORCE_MAX / 0.7, about 1.43 times, in portrait.
    rateShowPower = landscape ? 0.4f : 0.7f;
    if (p.idPlayer == static_cast<int>(ID_PLAYER::MINE))
        CurrentDuelFeedback().PlaySound("InGameYourTurn");
    if (DataPlayerPublic* data = playerController->dataPlayerStatic)
        ShowHeldWeapon(*data, objWeapon, isCreatedWeapon);
}

engine::Sequence PrepareShotPlayerState::WaitDragWeapon() {
    co_await engine::Wait{timeAniDragWeapon};
    DoneDragWeapon();
}

void PrepareShotPlayerState::DoneDragWeapon() {
    isAniDrapWeaponDone = true;
}

// Clearing aiming_ stops the figure's hook from bending the bone during the states that follow.
// The held weapon is hidden, not destroyed, so the next turn can show it again.
void PrepareShotPlayerState::EndState() {
    State::EndState();
    isPlaySoundDragArow = false;
    isDoingDrag = false;
    keyAiming_ = false;
    aiming_ = false;
    if (auto* bus = EventManagerIngame::instance) {
        bus->SendPauseGame.Remove(playerController, kPauseTag);
        bus->SendResumeGame.Remove(playerController, kResumeTag);
    }
    HideDots();
    HideHeldWeapon(objWeapon);
}

// Without a camera the result is still in screen pixels.
engine::Vec2 PrepareShotPlayerState::PointerInWorld() const {
    const engine::Vec2 screen = engine::Engine::Current().input.pointerPosition();
    if (cameraController && cameraController->camera)
        return cameraController->camera->camera.ScreenToWorld(screen);
    return screen;
}

void PrepareShotPlayerState::UpdateState() {
    if (!isAniDrapWeaponDone) return;
    const engine::Input& input = engine::Engine::Current().input;
    // Stored before the button checks below, because they test this point and not the live
    // pointer.
    posMouseClick = input.pointerPosition();
    const SceneGameManager* root = SceneGameManager::instance;
    const bool chatOpen = root && root->isOpenChat;
    // Keys come first: while a key aim owns the frame, the pointer cannot start a second pull.
    if (UpdateKeyAim(input, chatOpen)) return;
    if (input.GetPointerDown() && !isPause && !chatOpen && !isDoingDrag && isNonClickBtChat() &&
        isNonClickBtPause() && PressStartsPull())
        isDoingDrag = true;
    // Holding and letting go both need isDoingDrag, so a press that began on a HUD button or with
    // the chat open never becomes an aim, even if the pointer then slides off. The press frame
    // itself already falls through to here and fixes the start point.
    if (input.GetPointer() && !isPause && !chatOpen && isDoingDrag) {
        PrepareArrow();
        isDoingPreShot = true;
    }
    if (input.GetPointerUp() && isDoingPreShot && !isPause && !chatOpen && isDoingDrag) {
        ChangeShotState();
        isDoingPreShot = false;
        isDoingDrag = false;
    }
}

void PrepareShotPlayerState::PrepareArrow() {
    if (!isPlaySoundDragArow) {
        isPlaySoundDragArow = true;
        CurrentDuelFeedback().PlaySound("PlayerArcherDragArrow");
    }
    posMouse = PointerInWorld();
    // The first point of the turn becomes the fixed end of the pull; later frames move only
    // posMouse.
    if (!isGetPosMouseStart) {
        isGetPosMouseStart = true;
        posMouseStart = posMouse;
    }
    // Too short a pull has no steady direction, so the aim is left as it was.
    if ((posMouseStart - posMouse).Length() < 0.1f) return;
    // A pull past full force gives full force, as the keys do: the pointer may go further,
    // the aim stops at the longest pull along its direction.
    posMouse = posMouseStart - CappedPull(posMouseStart - posMouse);
    AimAlongPull();
}

// The world length that gives exactly full force, the inverse of distance = length *
// rateShowPower. It depends on the orientation read in StartState.
float PrepareShotPlayerState::LongestPull() const {
    return DataConfig::FORCE_MAX / rateShowPower;
}

engine::Vec2 PrepareShotPlayerState::CappedPull(engine::Vec2 pull) const {
    // A hair past the full pull, so rounding never shows a full aim as 99 %.
    const float longest = LongestPull() * 1.0001f;
    // Only the length is cut, the direction stays. In landscape a pull of 4 times FORCE_MAX comes
    // back as about 2.5 times.
    const float length = pull.Length();
    return length > longest ? pull * (longest / length) : pull;
}

// The angle is measured from the horizontal on the opponent's side; a difference in height is
// ignored. With the opponent to the left the vector points to 150 degrees, which AimAlongPull
// shows as 30 with the figure flipped. With fewer than two duelists it points right.
engine::Vec2 PrepareShotPlayerState::FirstKeyAim() const {
    float side = 1.0f;
    SceneController* match = playerController->sceneController;
    if (match && match->listPlayer.size() >= 2) {
        const int me = playerController->parameterPlayer.idPlayer == 0 ? 0 : 1;
        const float dx = match->listPlayer[size_t(1 - me)]->transform().position().x -
                         match->listPlayer[size_t(me)]->transform().position().x;
        side = dx < 0.0f ? -1.0f : 1.0f;
    }
    const float rad = kKeyFirstAngleDeg / engine::kRad2Deg;
    return engine::Vec2{std::cos(rad) * side, std::sin(rad)} * (LongestPull() * kKeyFirstShare);
}

// Returns true when the keys own this frame and the pointer must be left alone, false when the
// pointer may be handled.
bool PrepareShotPlayerState::UpdateKeyAim(const engine::Input& input, bool chatOpen) {
    using engine::Key;
    if (isDoingDrag) return false;  // a pointer pull is under way: it has the turn
    if (!keyAiming_) {
        // Only a fresh press of Enter starts a key aim; the arrows alone do nothing.
        if (!input.GetKeyDown(Key::Enter) || isPause || chatOpen) return false;
        keyAiming_ = true;
        if (keyAim_.Length() < kKeyShortestPull) keyAim_ = FirstKeyAim();
    }
    // The aim is frozen but still owned by the keys, so a click during the pause cannot replace
    // it.
    if (isPause || chatOpen) return true;
    if (input.GetKey(Key::Enter)) {
        // Opposite arrows cancel out, which leaves the aim where it is.
        const engine::Vec2 step{float(input.GetKey(Key::Right)) - float(input.GetKey(Key::Left)),
                                float(input.GetKey(Key::Up)) - float(input.GetKey(Key::Down))};
        const float dt = engine::Engine::Current().time.deltaTime;
        // Scaled by frame time: at dt = 0.02 one arrow moves the aim by 1 % of the longest pull,
        // so 100 such frames cross it in two seconds.
        keyAim_ = CappedPull(keyAim_ + step * (LongestPull() / kKeyFullPullSeconds * dt));
        const float length = keyAim_.Length();
        // Steering back through the centre would leave a zero vector with no angle. The aim is
        // held at the shortest length instead, and an exact zero becomes a pull to the right.
        if (length < kKeyShortestPull)
            keyAim_ =
                (length > 0.0f ? keyAim_ / length : engine::Vec2{1.0f, 0.0f}) * kKeyShortestPull;
        // The aim is where the shot goes: the pull is the other way from the press point.
        posMouseStart = playerController->transform().position();
        // Only the difference between the two points matters to AimAlongPull, so the duelist's
        // position is just an anchor.
        posMouse = posMouseStart - keyAim_;
        isGetPosMouseStart = true;
        if (!isPlaySoundDragArow) {
            isPlaySoundDragArow = true;
            CurrentDuelFeedback().PlaySound("PlayerArcherDragArrow");
        }
        AimAlongPull();
        isDoingPreShot = true;
        return true;
    }
    // Let go: the shot leaves along the aim. A release while paused, or one lost with the
    // focus, leaves the pull standing: the next press carries on with it.
    if (input.GetKeyUp(Key::Enter) && isDoingPreShot) {
        ChangeShotState();
        isDoingPreShot = false;
        keyAiming_ = false;
        return true;
    }
    if (!isDoingPreShot) keyAiming_ = false;  // pressed and let go at once: nothing aimed
    return false;
}

// The common end of both input ways; posMouseStart and posMouse must be set and must differ.
void PrepareShotPlayerState::AimAlongPull() {
    const float a =
        std::atan2(posMouseStart.y - posMouse.y, posMouseStart.x - posMouse.x) * engine::kRad2Deg;
    // angleZReal keeps the true direction for the shot, while angleZ is folded into -90..90 for
    // the read-out. A pull to 120 degrees reads 60 and one to -120 reads -60, both with the figure
    // flipped.
    angleZ = angleZReal = a;
    // Face the shot: a pull past the vertical turns the duelist round.
    if (a > 90.0f) {
        angleZ = 180.0f - a;
    } else if (a < -90.0f) {
        angleZ = -180.0f - a;
    }
    scaleX = std::abs(a) > 90.0f ? -1.0f : 1.0f;
    if (playerController->skeletonAnimation)
        playerController->skeletonAnimation->animation.skeleton().SetFlipX(scaleX < 0.0f);

    direct = posMouseStart - posMouse;
    const float m = direct.Length();
    const float L = m * rateShowPower;
    // The aim point: L along the pull from the aiming origin, kept in the skeleton's space.
    if (engine::SkeletonRenderer* figure = playerController->skeletonAnimation) {
        const engine::Vec2 origin = pointOrgin ? pointOrgin->transform.position()
                                               : playerController->transform().position();
        engine::Skeleton& skeleton = figure->animation.skeleton();
        aimPoint = AimPointInSkeleton(skeleton, origin + direct.Normalized() * L);
        // Must be set before the call below, which returns at once while it is false.
        aiming_ = true;
        // Pose the hand now, so the dots below start where the weapon is this frame.
        ApplyAimPose();
        // The order matters: bone posed, world transforms updated, then the follower moved.
        // ShowDirectionWeapon reads the follower's position and would otherwise start the dots
        // from the last frame's hand.
        skeleton.UpdateWorld();
        if (DataPlayerPublic* data = playerController->dataPlayerStatic;
            data && data->transShotBoneFollow)
            if (auto* hand = data->transShotBoneFollow->GetComponent<BoneFollower>())
                hand->Follow();
    }
    // The force of the shot, at most a hair above FORCE_MAX because of the margin in CappedPull.
    distance = (posMouse - posMouseStart).Length() * rateShowPower;
    if (DataPlayerPublic* data = playerController->dataPlayerStatic) {
        data->ShowInfoFire(true);
        data->SetInfoShot(angleZ, distance);
    }
    ShowDirectionWeapon(L);
    // The first value is the pull's world length, not its force.
    if (auto* bus = EventManagerIngame::instance)
        bus->SendRequestExtentCamera.Raise(m, DataConfig::FORCE_MAX);
}

// Called by the figure's hook and directly by AimAlongPull. Both guards matter for the hook, which
// stays installed after the turn is over.
void PrepareShotPlayerState::ApplyAimPose() {
    if (!aiming_ || !isStartState) return;
    DataPlayerPublic* data = playerController->dataPlayerStatic;
    if (!data || !playerController->skeletonAnimation) return;
    parabola::PoseAimBone(playerController->skeletonAnimation->animation.skeleton(), data->bone(),
                          aimPoint);
}

// Takes the force and divides by the rate to get back the world length. In landscape a force of
// half FORCE_MAX gives a row 1.25 times FORCE_MAX long.
void PrepareShotPlayerState::ShowDirectionWeapon(float length) {
    DataPlayerPublic* data = playerController->dataPlayerStatic;
    if (!data || !data->transShotBoneFollow) return;
    const float r = rateShowPower;
    const engine::Vec2 origin = data->transShotBoneFollow->transform.position();
    const engine::Vec2 unit = direct.Normalized();
    float len = length / r;
    const float f = len * r;
    // minShowPointDirection is a percentage of full force. Below it the tutorial guide disappears
    // too, since the return skips ShowDirectionTut.
    if (f / DataConfig::FORCE_MAX * 100.0f < minShowPointDirection) {
        HideDots();
        return;
    }
    if (f > DataConfig::FORCE_MAX) len = DataConfig::FORCE_MAX / r;
    const float minDot = DataConfig::FORCE_MAX * minShowPointDirection / 100.0f;
    for (int i = 0; i < numberPointDirection && i < int(data->transTest.size()); ++i) {
        // Dots are evenly spaced along the pull, but those nearest the hand are pushed out to
        // minDot, so the first ones may share a spot.
        const float d = std::max(len / float(numberPointDirection) * float(i), minDot);
        engine::Object* dot = data->transTest[size_t(i)];
        dot->SetActive(true);
        dot->transform.SetPosition(origin + unit * (d + distShotOrgin));
    }
    SceneController* match = playerController->sceneController;
    if (match && match->isTutorial) ShowDirectionTut(engleTut);
}

// Builds the guide's dots once, as siblings of the duelist's own. If there are none to take the
// parent from, the flag stays false and the next call tries again.
void PrepareShotPlayerState::InitDirectionTut(float /*engle*/) {
    DataPlayerPublic* data = playerController->dataPlayerStatic;
    if (!data || data->transTest.empty()) return;
    engine::Object* first = data->transTest[0];
    for (int i = 0; i < numberPointDirection; ++i) {
        engine::Object* dot =
            first->scene()->CreateObject("guide " + std::to_string(i), first->parent());
        auto* r = dot->AddComponent<engine::ShapeRenderer>();
        r->sortingLayer = 4;
        // The dark disc is added first and is 0.03 wider, so it shows as a rim round the green
        // one.
        r->AddCircle({}, 0.11f, engine::Color::Hex(0x1B1B1B));
        r->AddCircle({}, 0.08f, engine::Color::Hex(0x5BD35B));
        dot->SetActive(false);
        listTransDirection.push_back(dot);
    }
    isInitTransDirection = true;
}

void PrepareShotPlayerState::ShowDirectionTut(float engle) {
    if (playerController->parameterPlayer.idPlayer != static_cast<int>(ID_PLAYER::MINE)) return;
    DataPlayerPublic* data = playerController->dataPlayerStatic;
    if (!data || !data->transShotBoneFollow) return;
    if (!isInitTransDirection) InitDirectionTut(engle);
    // The casts drop the fraction, so a guide of 45 accepts 45.0 up to just under 46, and only at
    // full force. The margin in CappedPull keeps rounding from holding a full pull just below that
    // limit.
    const bool onGuide =
        static_cast<int>(angleZ) == static_cast<int>(engle) && distance >= DataConfig::FORCE_MAX;
    data->SetInfoColor(onGuide ? engine::Color::Hex(0x5BD35B) : engine::Color::Hex(0xFFFFFF));
    const float rad = engle / engine::kRad2Deg;
    // The x part is fixed at 1, so the guide always points right; 45 degrees gives about (0.71,
    // 0.71).
    const engine::Vec2 unit = engine::Vec2{1.0f, std::tan(rad)}.Normalized();
    const engine::Vec2 origin = data->transShotBoneFollow->transform.position();
    const float minDot = DataConfig::FORCE_MAX * minShowPointDirection / 100.0f;
    for (size_t i = 0; i < listTransDirection.size(); ++i) {
        // The same spacing as the aim's dots at full pull, so the two rows coincide when the
        // player is on the guide.
        const float h = std::max(
            DataConfig::FORCE_MAX / rateShowPower / float(numberPointDirection) * float(i), minDot);
        listTransDirection[i]->SetActive(true);
        listTransDirection[i]->transform.SetPosition(origin + unit * (h + distShotOrgin));
    }
}

void PrepareShotPlayerState::HideDots() {
    if (DataPlayerPublic* data = playerController ? playerController->dataPlayerStatic : nullptr)
        for (engine::Object* dot : data->transTest)
            if (dot) dot->SetActive(false);
    // The guide's dots are only switched off and stay in the list for the next pull.
    for (engine::Object* dot : listTransDirection)
        dot->SetActive(false);
}

void PrepareShotPlayerState::PauseGame() {
    isPause = true;
}

void PrepareShotPlayerState::ResumeGame() {
    playerController->StartSequence(IeResumeGame());
}

// Input stays blocked for timeResumeGame seconds after the resume event.
engine::Sequence PrepareShotPlayerState::IeResumeGame() {
    co_await engine::Wait{timeResumeGame};
    isPause = false;
}

// Without a SceneGameManager there is no zone to avoid, so the press counts.
bool PrepareShotPlayerState::isNonClickBtPause() const {
    const SceneGameManager* root = SceneGameManager::instance;
    if (!root) return true;
    return !root->posPause.Contains(posMouseClick);
}

bool PrepareShotPlayerState::isNonClickBtChat() const {
    const SceneGameManager* root = SceneGameManager::instance;
    DataManager* hub = DataManager::instance;
    // The chat button's zone is respected only in AI_ONLINE; in other modes a press there may
    // start a pull.
    if (!root || !hub || hub->type_mode != static_cast<int>(TYPE_MODE::AI_ONLINE)) return true;
    return !root->posChat.Contains(posMouseClick);
}

void PrepareShotPlayerState::ChangeShotState() {
    // Takes the unfolded angle: a shot to 120 degrees must stay 120, as the folded 60 would send
    // it the other way. Both values are written before the transition, so they are in place when
    // the shot state starts.
    playerController->parameterPlayer.engleShot = angleZReal;
    playerController->parameterPlayer.magnitudeForce = distance;
    stateController->TransitionToState(stateController->shotState);
}

}  // namespace parabola
