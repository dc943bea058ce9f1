/*
 * Carries a shot from launch to pool by means of a few flags. Both Fire overloads clear isStop,
 * isEnded and isPooled and meet in LaunchWith, which sets the velocity and arms isFire. From then
 * on Tick turns the weapon and watches its time and bounds, while ContactEnter sorts contacts by
 * tag. StopBody sets isStop when the weapon comes to rest, and isEnded keeps the platform and
 * duelist reports from both being sent. FinshFire then starts the hide timer, whose DisableWeapone
 * disarms the weapon and pools it.
 */
#include "game/weapons/weapon_controller.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/math/vec2.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/foundation/data_config.h"
#include "game/foundation/event_manager_ingame.h"
#include "game/foundation/string_helper.h"
#include "game/hub/object_pool_manager.h"
#include "game/weapons/ballistic_speed.h"
#include "game/weapons/weapon_damage.h"
#include "game/weapons/weapon_duelist.h"
#include "game/weapons/weapon_public.h"

namespace parabola {
BodyPartHit BodyPartOfCollider(std::string_view name) {
    using B = IndexBoneBlood;
    // Rows match on the exact collider name. The names are string literals, so the followField
    // view in a returned copy stays valid.
    struct Row {
        std::string_view collider;
        BodyPartHit hit;
    };
    // The right leg maps crosswise: "BoxFoodRigtDown" is the upper part.
    static const Row kRows[] = {
        {"BoxHead", {TypeHit::HEAD, "transHeadBoneFollow", {int(B::HEAD), -1}}},
        {"BoxBody", {TypeHit::BODY, "transBodyBoneFollow", {int(B::BODY), -1}}},
        {"BoxHandLeftUp", {TypeHit::HAND_L_UP, "transHandLUpBoneFollow", {int(B::ARM_L1), -1}}},
        {"BoxHandLeftDown",
         {TypeHit::HAND_L_DOWN, "transHandLDownBoneFollow", {int(B::ARM_L2), int(B::ARM_L3)}}},
        {"BoxHandRightUp", {TypeHit::HAND_R_UP, "transHandRUpBoneFollow", {int(B::ARM_R1), -1}}},
        {"BoxHandRightDown",
         {TypeHit::HAND_R_DOWN, "transHandRDownBoneFollow", {int(B::ARM_R2), int(B::ARM_R3)}}},
        {"BoxFoodLeftUp", {TypeHit::FOOT_L_UP, "transFootLUpBoneFollow", {int(B::LEG_L1), -1}}},
        {"BoxFoodLeftDown",
         {TypeHit::FOOT_L_DOWN, "transFootLDownBoneFollow", {int(B::LEG_L2), int(B::LEG_L3)}}},
        {"BoxFoodRigtDown", {TypeHit::FOOT_R_UP, "transFootRUpBoneFollow", {int(B::LEG_R1), -1}}},
        {"BoxFoodRigtUp",
         {TypeHit::FOOT_R_DOWN, "transFootRDownBoneFollow", {int(B::LEG_R2), int(B::LEG_R3)}}},
    };
    for (const Row& r : kRows)
        if (r.collider == name) return r.hit;
    // An unlisted name still counts as a hit on the lower right leg, but with both hooks at -1 it
    // draws no bone blood.
    return BodyPartHit{TypeHit::FOOT_R_DOWN, "transFootRDownBoneFollow", {-1, -1}};
}

void WeaponController::Init(WeaponPublic* settings, const WeaponShopData* weaponData, int index) {
    forceMax = DataConfig::FORCE_MAX;
    data = weaponData;
    indexSave = index;
    weaponPublic = settings;
    mObj = gameObject();
    mTrans = gameObject();
    rig2d = gameObject()->GetComponent<engine::Rigidbody2D>();
    transTexutreWeapon =
        gameObject()->children().empty() ? nullptr : gameObject()->children().front();
    // Reset first so that a second Init cannot keep an old collider. The first collider that is
    // not a trigger is taken; FinshFire switches off that one and leaves triggers alone.
    boxCollider2d = nullptr;
    if (rig2d && rig2d->body())
        for (const auto& c : rig2d->body()->Colliders())
            if (!c->IsTrigger()) {
                boxCollider2d = c.get();
                break;
            }
    // Without data the field keeps its earlier value, 10 by default.
    if (data) rateConvert = data->rateConvertForce;
    isInit = true;
    isFire = false;
}

void WeaponController::Tick() {
    if (isMove) Move();
    if (!isFire || isStop || isEnded) return;
    // Our guards: a shot that never lands still ends, as a miss.
    timeFlight += time().deltaTime;
    const engine::Vec2 at = transform().position();
    // These limits serve when there is no shooter or it has no camera bounds. With a camera area
    // from (-15, -8) to (15, 8) they become -35 to 35 across and -23 below. There is no upper
    // limit, so a high lob is ended by timeFlightMax at the latest.
    float minX = -100.0f, maxX = 100.0f, minY = -20.0f;
    if (engine::Vec2 cameraMin, cameraMax;
        playerController && playerController->ArenaCameraBounds(cameraMin, cameraMax)) {
        minX = cameraMin.x - 20.0f;
        maxX = cameraMax.x + 20.0f;
        minY = cameraMin.y - 15.0f;
    }
    if (timeFlight > timeFlightMax || at.x < minX || at.x > maxX || at.y < minY) EndAsMiss();
}

void WeaponController::ContactEnter(const engine::ContactInfo& contact) {
    // A pooled or not yet launched weapon ignores contacts. One that has come to rest still gets
    // this far, and the handlers turn it away through isStop.
    if (!isFire || !contact.other) return;
    if (contact.other->CompareTag(StringHelper::TAG_FLATFROM))
        ColliderFlatForm(contact);
    else if (contact.other->CompareTag(StringHelper::TAG_PLAYER))
        ColliderPlayer(contact);
}

bool WeaponController::AllowContact2D(const engine::Collider&, const engine::Collider& other) {
    // The shooter's own body never stops its projectile.
    if (!playerController || !other.CompareTag(StringHelper::TAG_PLAYER)) return true;
    // A player-tagged collider without a duelist yields nullptr, which differs from the shooter,
    // so that contact is allowed.
    return PlayerOf(other) != playerController;
}

void WeaponController::StartMove() {
    isMove = true;
    // FinshFire switched the collider off at the end of the previous shot.
    if (boxCollider2d) boxCollider2d->SetEnabled(true);
    isRotating = true;
}

void WeaponController::Move() {
    if (isRotating) RotationWeapon();
}

void WeaponController::RotationWeapon() {
    if (!rig2d || !rig2d->body()) return;
    RotationFisrt(rig2d->body()->Velocity());
}

void WeaponController::RotationFisrt(engine::Vec2 v) {
    // The drawing points along +x: turning by the flight angle keeps it on the path. A leftward
    // flight is the double mirror (object and visual) of the rightward rule, which nets out to
    // the same turn; isMirrored records the side.
    const float theta = std::atan2(v.y, v.x) * engine::kRad2Deg;
    // A velocity of (3, 4) turns the weapon to about 53 degrees and (-3, 4) to about 127. A zero
    // velocity gives 0, facing right.
    transform().localRotation = theta;
    isMirrored = v.x < -1e-4f;  // straight up (cos 90 rounds to a hair below 0) flies right
    if (transTexutreWeapon) {
        auto& s = transTexutreWeapon->transform.localScale;
        s.x = std::fabs(s.x);
    }
    // A pooled weapon is inactive, so this is where it reappears, already turned; the body is
    // synced after the object has its new rotation.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (rig2d) rig2d->SyncFromObject();
}

// The object is woken and its body synced before the velocity is set. OnLaunched comes last, so a
// subclass hook sees a shot that is already moving and armed.
void WeaponController::LaunchWith(engine::Vec2 v) {
    RotationFisrt(v);
    if (rig2d && rig2d->body()) rig2d->body()->SetVelocity(v);
    StartMove();
    isFire = true;
    frameFired = time().frameCount;
    OnLaunched();
}

void WeaponController::Fire(float force, float engle, bool ai) {
    isAI = ai;
    if (rig2d && rig2d->body()) {
        // StopBody leaves a used weapon static and frozen; without this release a reused one would
        // not fly.
        rig2d->body()->ReleaseConstraints();
        rig2d->body()->SetType(engine::BodyType::Dynamic);
    }
    isInit = true;
    isStop = false;
    isEnded = false;
    isPooled = false;
    timeFlight = 0.0f;
    // Only the upper end is capped. With forceMax 2.5 and rateConvert 10, a force of 3 launches at
    // 25 units per second and a force of 1.2 at 12.
    const float f = std::min(forceMax, force);
    const float a = engle * engine::kDeg2Rad;
    LaunchWith(engine::Vec2{std::cos(a), std::sin(a)} * (f * rateConvert));
}

// Here engle is an elevation and the side comes from the target's position. The speed is worked
// out from the arc, so forceMax does not cap it and matters only in the last fallback.
void WeaponController::Fire(engine::Vec2 posTarget, float engle, bool ai) {
    isAI = ai;
    if (rig2d && rig2d->body()) {
        rig2d->body()->ReleaseConstraints();
        rig2d->body()->SetType(engine::BodyType::Dynamic);
    }
    isInit = true;
    isStop = false;
    isEnded = false;
    isPooled = false;
    timeFlight = 0.0f;
    const engine::Vec2 from = transform().position();
    direction = posTarget - from;
    // The weapon falls under the world's gravity times its body's scale: the speed must use
    // the same pull for the shot to land where it is aimed.
    float g = 9.81f;
    // Under a gravity of 9.81, a body with a gravity scale of 2 gives 19.62. Without a body the
    // plain 9.81 stands.
    if (rig2d && rig2d->body())
        g = rig2d->body()->World().Gravity().Length() * rig2d->body()->GravityScale();
    float a = engle;
    std::optional<float> speed = SpeedToReach(from, posTarget, a, g);
    if (!speed) {
        // Unreachable at that elevation: lob 45 degrees above the straight line to the target,
        // which always has a real speed unless the target is straight above or below.
        const float lineAngle =
            std::atan2(direction.y, std::max(std::fabs(direction.x), 0.01f)) * engine::kRad2Deg;
        // A target level with the weapon gives 45 degrees. One 10 across and 10 up gives 90,
        // clamped to 85; one 10 across and 10 down gives 0, raised to 10.
        a = std::clamp(lineAngle + 45.0f, 10.0f, 85.0f);
        speed = SpeedToReach(from, posTarget, a, g);
        engine::Log::Info("target launch: no speed at " + std::to_string(engle) +
                          " degrees, lobbed at " + std::to_string(a));
    }
    // If the lob has no speed either, the shot leaves at full power, which is 25 with a forceMax
    // of 2.5 and a rateConvert of 10.
    currentSpeed = speed.value_or(forceMax * rateConvert);
    // Mirrors the launch for a target on the left: 60 degrees at speed 20 becomes about (-10,
    // 17.3). A target straight above or below counts as right.
    const float s = posTarget.x < transform().position().x ? -1.0f : 1.0f;
    const float r = a * engine::kDeg2Rad;
    LaunchWith({s * std::cos(r) * currentSpeed, std::sin(r) * currentSpeed});
}

void WeaponController::StopBody(engine::Constraints hold, engine::BodyType type) {
    // Read before isStop is set, so OnStopped runs once per flight. A later call can still change
    // the hold and the body type.
    const bool first = !isStop;
    isStop = true;
    isMove = false;
    if (rig2d && rig2d->body()) {
        rig2d->body()->SetVelocity({});
        rig2d->body()->SetAngularVelocity(0.0f);
        rig2d->body()->SetConstraints(hold);
        rig2d->body()->SetType(type);
    }
    if (first) OnStopped();
}

bool WeaponController::ReportHitPlatform() {
    if (isEnded) return false;
    // Set even when there is no bus or shooter to raise the event. The method still returns true
    // then, so the caller goes on to FinshFire and the weapon gets hidden.
    isEnded = true;
    if (EventManagerIngame::instance && playerController)
        EventManagerIngame::instance->SendHitPlatform.Raise(playerController->IdDuelist());
    return true;
}

void WeaponController::ColliderFlatForm(const engine::ContactInfo&) {
    // A second platform contact at rest would otherwise start another report timer.
    if (isStop) return;
    StopBody();
    IEEndColliderFlatform();
}

void WeaponController::IEEndColliderFlatform() {
    StartSequence(ReportPlatformAfter(timeEndColliderFlatform));
}

engine::Sequence WeaponController::ReportPlatformAfter(float seconds) {
    co_await engine::Wait{seconds};
    // The shot may have been ended in another way during the wait; then neither the event nor
    // FinshFire is repeated. Tick's own limits cannot end it meanwhile, because isStop is set.
    if (ReportHitPlatform()) FinshFire();
}

void WeaponController::EndAsMiss() {
    if (isEnded) return;
    StopBody();
    // Uses the same event as a platform hit, but without the delay.
    if (ReportHitPlatform()) FinshFire();
}

WeaponDuelist* WeaponController::PlayerOf(const engine::Collider& collider) {
    engine::Rigidbody2D* rb = engine::Rigidbody2D::Of(collider);
    // The struck body may sit on a limb deep inside the character, so the search climbs its
    // parents to the nearest WeaponDuelist. A collider without a body gives nullptr.
    for (engine::Object* o = rb ? rb->gameObject() : nullptr; o; o = o->parent())
        if (auto* p = o->GetComponent<WeaponDuelist>()) return p;
    return nullptr;
}

void WeaponController::ColliderPlayer(const engine::ContactInfo& contact) {
    StrikeDuelist(contact, true);
}

bool WeaponController::StrikeDuelist(const engine::ContactInfo& contact, bool rememberWeapon,
                                     bool skillUsed) {
    if (isStop || isEnded) return false;
    WeaponDuelist* struck = PlayerOf(*contact.other);
    playerCollision = struck;
    if (!struck || !playerController) return false;
    // This and the refusals above return before StopBody, so a refused contact does not halt the
    // weapon.
    if (struck->IdDuelist() == playerController->IdDuelist()) return false;
    StopBody();
    // Set before the damage and the event, so that ReportHitPlatform stays silent if anything they
    // trigger tries to end the shot again.
    isEnded = true;
    // Has to precede the damage, which depends on the typeHit set here.
    ShowClingCharacter(*struck, contact.other->Name());
    struck->TakeHit(*this,
                    DirectHitDamage(DamageRuleOf(WeaponIdOf(*this)), data, typeHit, skillUsed),
                    data, static_cast<int>(typeHit), rememberWeapon);
    if (EventManagerIngame::instance)
        EventManagerIngame::instance->SendHitPlayer.Raise(playerController->IdDuelist(), this,
                                                          static_cast<int>(typeHit));
    FinshFire();
    ShowFxBlood(typeHit);
    return true;
}

void WeaponController::ShowClingCharacter(WeaponDuelist& struck, std::string_view name) {
    const BodyPartHit hit = BodyPartOfCollider(name);
    // Stored before the early return below, so the damage still follows the struck part when the
    // duelist has no blood effects.
    typeHit = hit.typeHit;
    if (!struck.FxBlood()) return;  // no look's data: nothing to cling to
    engine::Object* follow = nullptr;
    // Only direct children of the root are compared. If none has the name, the weapon keeps its
    // parent, and the bone blood is still shown.
    for (engine::Object* c : struck.DuelistRoot()->children())
        if (c->name == hit.followField) follow = c;
    if (follow) gameObject()->SetParent(follow, true);
    for (int hook : hit.bloodHooks)
        if (hook >= 0) struck.ShowBoneBlood(hook);
}

void WeaponController::ShowFxBlood(TypeHit part) {
    WeaponDuelist* struck = playerCollision;
    const std::vector<engine::Object*>* fxBlood = struck ? struck->FxBlood() : nullptr;
    if (!fxBlood) return;
    tempTrans = struck->BodyPartObject(part);
    if (!tempTrans) return;
    for (engine::Object* fx : *fxBlood) {
        // Effects are reused: the first inactive one is moved to the struck part. When all of them
        // are active, this hit shows no new one.
        if (!fx || fx->activeSelf()) continue;
        fx->SetParent(tempTrans, false);
        fx->transform.localPosition = {};
        fx->transform.localRotation = 0.0f;
        fx->SetActive(true);
        return;
    }
}

void WeaponController::FinshFire() {
    // Keeps the resting weapon from being touched during the hide delay; StartMove switches the
    // collider on again.
    if (boxCollider2d) boxCollider2d->SetEnabled(false);
    // Alone on its map (the hunt) the shooter has nobody to hand the camera to.
    if (playerController && playerController->Competitor())
        playerController->HandCameraToOpponent();
    CountHideWeapon();
}

void WeaponController::CountHideWeapon() {
    StartSequence(HideAfter(timeAutoHideWeapone));
}

engine::Sequence WeaponController::HideAfter(float seconds) {
    co_await engine::Wait{seconds};
    // A virtual call, so a subclass puts its own visuals back before the weapon is pooled.
    DisableWeapone();
}

void WeaponController::DisableWeapone() {
    isFire = false;
    // Back to the default, so the next shot does not begin with the part struck by this one.
    typeHit = TypeHit::BODY;
    isAbleDamageTrigger = true;
    isMove = false;
    // Back under the scene root, so a duelist's bone does not carry a pooled weapon.
    engine::Object* root = playerController ? playerController->SceneRoot() : nullptr;
    if (root && gameObject()->parent() != root) gameObject()->SetParent(root, true);
    gameObject()->SetActive(false);
    // Last, so the pool receives a weapon that is already reset, detached and inactive.
    ReturnToPool();
}

void WeaponController::OnDisable() {}

void WeaponController::ReturnToPool() {
    if (isPooled) return;  // a second return leaves the pool as it is
    isPooled = true;
    // With the pool gone or no settings, the weapon just stays inactive and marked as pooled.
    if (ObjectPoolManager* pool = poolManager.Get(); pool && weaponPublic)
        pool->StoreWeapon(weaponPublic->idWeapon, gameObject());
}

void WeaponController::GetInfoCompetitorMiss() {
    // A draw of 51 or more sets the left side; 50 does not.
    isMissLeft = random().Range(0, 99) > 50;
}

}  // namespace parabola
