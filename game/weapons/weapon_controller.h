// The projectile in flight: launch by force or at a target, orientation along the velocity,
// what a contact means (platform or duelist, which body part), damage, the report on the
// in-match bus, the camera hand-over and the return to the pool (at most once per spawn).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/sequence.h"
#include "engine/math/vec2.h"
#include "engine/physics/physics_scene.h"
#include "game/foundation/body_parts.h"
#include "game/profile/weapon_shop_data.h"

namespace engine {
class Collider;
}

namespace parabola {

class ObjectPoolManager;
class WeaponDuelist;
class WeaponPublic;

// Where a struck collider name lands: the part, the follow point and the bone-blood hooks.
struct BodyPartHit {
    TypeHit typeHit = TypeHit::FOOT_R_DOWN;
    std::string_view followField;  // the DataPlayerPublic follow point's name
    int bloodHooks[2] = {-1, -1};  // IndexBoneBlood values, -1 for none
};
BodyPartHit BodyPartOfCollider(std::string_view colliderName);

class WeaponController : public engine::Component, public engine::CollisionHandler {
  public:
    static constexpr const char* kBoxBody = "BoxBody";
    static constexpr const char* kBoxHead = "BoxHead";
    static constexpr const char* kBoxHandRightDown = "BoxHandRightDown";
    static constexpr const char* kBoxHandLeftDown = "BoxHandLeftDown";
    static constexpr const char* kBoxHandRightUp = "BoxHandRightUp";
    static constexpr const char* kBoxHandLeftUp = "BoxHandLeftUp";
    static constexpr const char* kBoxFoodLeftUp = "BoxFoodLeftUp";
    static constexpr const char* kBoxFoodRigtUp = "BoxFoodRigtUp";
    static constexpr const char* kBoxFoodLeftDown = "BoxFoodLeftDown";
    static constexpr const char* kBoxFoodRigtDown = "BoxFoodRigtDown";

    WeaponDuelist* playerController = nullptr;  // the shooter
    // The pool that made it (the hub's in a match): it goes back there, and a split weapon
    // takes its children from there.
    engine::Ref<ObjectPoolManager> poolManager;
    engine::Rigidbody2D* rig2d = nullptr;
    engine::Object* mTrans = nullptr;
    engine::Object* mObj = nullptr;
    engine::Object* transTexutreWeapon = nullptr;  // the visual that is flipped
    bool isInit = false;
    bool isMove = false;
    bool isRotating = true;
    WeaponPublic* weaponPublic = nullptr;
    engine::Vec2 tempVector3{};
    engine::Collider* boxCollider2d = nullptr;
    WeaponDuelist* playerCollision = nullptr;
    float currentSpeed = 0.0f;
    engine::Vec2 direction{};
    bool isStop = false;
    float forceMax = 2.5f;
    float rateConvert = 10.0f;
    float timeAutoHideWeapone = 2.0f;
    bool isAI = false;
    bool isFire = false;
    int indexSave = -1;
    const WeaponShopData* data = nullptr;
    TypeHit typeHit = TypeHit::BODY;
    WeaponDuelist* playerCompetitor = nullptr;
    float ableAttackMinY = 0.0f;
    float ableAttackMaxY = 0.0f;
    float rangerBonusY = 1.0f;
    float rangerActiveX = 0.0f;
    engine::Vec2 posPlayerCompetitor{};
    bool isMissLeft = false;
    engine::Object* tempTrans = nullptr;
    bool isAbleDamageTrigger = true;
    float timeEndColliderFlatform = 1.0f;

    // Our guards: a flight longer than this, or beyond the arena bounds, ends as a miss.
    float timeFlightMax = 12.0f;
    float timeFlight = 0.0f;
    bool isEnded = false;     // the shot has reported its one end event
    bool isPooled = true;     // back on the pool stack (cleared when fired)
    bool isMirrored = false;  // flying leftwards
    int64_t frameFired = -1;  // the frame of the last launch: a tap in it is the aiming release

    virtual void Init(WeaponPublic* settings, const WeaponShopData* weaponData, int index);
    virtual void Tick();
    virtual void ContactEnter(const engine::ContactInfo& contact);
    virtual void StartMove();
    virtual void Move();
    virtual void RotationWeapon();
    virtual void Fire(float force, float engle, bool ai);
    virtual void Fire(engine::Vec2 posTarget, float engle, bool ai);
    virtual void ColliderFlatForm(const engine::ContactInfo& contact);
    virtual void ColliderPlayer(const engine::ContactInfo& contact);
    virtual void FinshFire();
    virtual void CountHideWeapon();
    virtual void DisableWeapone();
    virtual void RotationFisrt(engine::Vec2 velocityInput);
    virtual void IEEndColliderFlatform();
    virtual void ActionActiveAI() {}
    virtual void ActiveWeaponOnTarget() {}
    virtual void ActiveWeaponMiss() {}
    // Records the opponent and its position, then draws the window of the shot kind
    // (weapon_skill.cpp).
    virtual void GetInfoCompetitor();
    virtual void GetInfoCompetitorOnTarget() {}
    virtual void GetInfoCompetitorMiss();

    // Sets typeHit, attaches the weapon to the struck bone and calls the bone-blood hooks.
    void ShowClingCharacter(WeaponDuelist& struck, std::string_view colliderName);
    void ShowFxBlood(TypeHit part);
    // The duelist a collider belongs to, or nullptr.
    static WeaponDuelist* PlayerOf(const engine::Collider& collider);

    // The shooter's own body lets its projectile through.
    bool AllowContact2D(const engine::Collider& self, const engine::Collider& other) override;

    // Ends a shot that struck nothing in time: reported as a miss at once (a child projectile
    // reports to its parent instead).
    virtual void EndAsMiss();

    // Comes to rest: still, of body `type`, held by `hold`. The first stop of a shot ends its
    // flight. A blast area or a field stops its weapon kinematic, where it hangs.
    void StopBody(engine::Constraints hold = engine::Constraints::FreezeAll,
                  engine::BodyType type = engine::BodyType::Static);

  protected:
    void Update() override { Tick(); }
    void OnCollisionEnter2D(const engine::ContactInfo& contact) override { ContactEnter(contact); }
    void OnDisable() override;
    void LaunchWith(engine::Vec2 velocity);
    // Hooks for the skills: the weapon has just been launched; it has just come to rest.
    virtual void OnLaunched() {}
    virtual void OnStopped() {}
    // The base duelist contact: the body part, the damage, SendHitPlayer, the end of the shot
    // and the blood. False when the contact was not taken (at rest, the shooter, no duelist).
    // skillUsed: the hero's skill ran in this shot (a boosted rocket strikes harder).
    bool StrikeDuelist(const engine::ContactInfo& contact, bool rememberWeapon,
                       bool skillUsed = false);
    // Raises the shot's one SendHitPlatform; false when the shot has already reported its end.
    bool ReportHitPlatform();
    virtual void ReturnToPool();
    engine::Sequence HideAfter(float seconds);
    engine::Sequence ReportPlatformAfter(float seconds);
};

}  // namespace parabola
