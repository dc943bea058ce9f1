/*
 * Carries a thrown ball through a shot that ends by tap, landing or direct hit. A tap runs from
 * ActiveWeapon through CastRay into the ShotSkin sequence, which moves the ball to the struck
 * point and opens the blast; a landing opens it in place, and a direct hit deals its damage
 * without the area. The two heroes differ in BlastOnGround and in the polls by which the computer
 * picks its moment to tap. The flags isStop, isEnded and isWeaponActived tie these paths together.
 * OnLaunched readies each shot, and DisableWeapone puts the body, the drawings and the poll flag
 * back for the next one.
 */
#include "game/weapons/ray_blast_weapons.h"

#include <cmath>

#include "engine/anim/tween_scene.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "game/foundation/event_manager_ingame.h"
#include "game/foundation/string_helper.h"
#include "game/weapons/ray_blast_publics.h"
#include "game/weapons/weapon_damage.h"
#include "game/weapons/weapon_duelist.h"

namespace parabola {
namespace {

// Accepts null, so a template may leave out any of the drawings.
void Show(engine::Object* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

// The family.

void RayBlastWeaponController::Init(WeaponPublic* settings, const WeaponShopData* weaponData,
                                    int index) {
    SkillWeaponController::Init(settings, weaponData, index);
    timeAutoHideWeapone = 0.4f;  // gone 0.4 s after the report
    // Null when the settings are of another type, so each later use checks it first.
    weaponPanPublic = dynamic_cast<RayBlastWeaponPublic*>(settings);
    if (weaponPanPublic) blast.Bind(*this, weaponPanPublic->boxTrigger);
}

// The ray's direction is read from directionShot's world position, so a turned ball would turn the
// ray with it. Rotation is therefore set to zero after the base has started the move.
void RayBlastWeaponController::StartMove() {
    SkillWeaponController::StartMove();
    transform().localRotation = 0.0f;
    isRotating = false;
}

// Ignores the launch velocity, since the ball keeps its upright pose. The object is switched on
// first, then the body takes over its placement.
void RayBlastWeaponController::RotationFisrt(engine::Vec2) {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (rig2d) rig2d->SyncFromObject();
}

// A ball without a controller counts as thrown from the left, which gives a rightward ray.
bool RayBlastWeaponController::ShooterOnLeft() const {
    return !playerController || playerController->IdDuelist() == 0;
}

void RayBlastWeaponController::OnLaunched() {
    isWeaponActived = false;
    isAICheckActiveSkin = false;
    blast.Close();
    if (weaponPanPublic) {
        Show(weaponPanPublic->objDefaultFxFrieza, true);
        Show(weaponPanPublic->skinBullet, false);
        Show(weaponPanPublic->fxExplosSkin, false);
        Show(weaponPanPublic->fxRepareShotSkin, false);
    }
    // Done for each launch, because the sign depends on which duelist is throwing.
    SetPosDirection();
    SkillWeaponController::OnLaunched();
}

void RayBlastWeaponController::SetPosDirection() {
    directionSkinAtack = ShooterOnLeft() ? 1 : -1;
    if (!weaponPanPublic || !weaponPanPublic->directionShot) return;
    engine::Vec2& p = weaponPanPublic->directionShot->transform.localPosition;
    // Taking the absolute values first makes repeated calls harmless: for the right-hand duelist
    // (2, -3) becomes (-2, -3), and a second call leaves it there.
    p = {std::fabs(p.x) * float(directionSkinAtack), -std::fabs(p.y)};
}

// Gives the full hit, collider included, where Raycast keeps only the point. Empty when the
// direction point or the scene is missing, or when nothing suitable is struck.
std::optional<engine::RaycastHit> RayBlastWeaponController::CastRay() const {
    if (!weaponPanPublic || !weaponPanPublic->directionShot || !gameObject()->scene())
        return std::nullopt;
    const engine::Vec2 from = transform().position();
    const engine::Vec2 d = weaponPanPublic->directionShot->transform.position() - from;
    // Guards the division below against a direction point that lies on the ball's centre.
    if (d.Length() < 1e-5f) return std::nullopt;
    auto& world = engine::PhysicsScene::Of(*gameObject()->scene()).world;
    // The offset is scaled to length 1, so how far directionShot sits from the ball does not alter
    // the reach: an offset of (3, -4) has length 5 and gives (0.6, -0.8).
    auto hit = world.Raycast(from, d * (1.0f / d.Length()), rayLength);
    if (!hit || !hit->collider) return std::nullopt;
    // A hit on anything else counts as finding nothing; the ray is not continued behind it.
    if (!hit->collider->CompareTag(StringHelper::TAG_FLATFROM) &&
        !hit->collider->CompareTag(StringHelper::TAG_PLAYER))
        return std::nullopt;
    return hit;
}

bool RayBlastWeaponController::BlastAtRayCatches(const engine::RaycastHit& hit,
                                                 engine::Vec2 run) const {
    if (!playerCompetitor || !hit.collider) return false;
    // A ray that meets a duelist is settled by who it is, so one that strikes the shooter is no
    // catch. Only a platform hit needs the overlap test.
    if (hit.collider->CompareTag(StringHelper::TAG_PLAYER))
        return PlayerOf(*hit.collider) == playerCompetitor;
    return blast.WouldCatch(hit.point, *playerCompetitor, run);
}

std::optional<engine::Vec2> RayBlastWeaponController::Raycast() const {
    if (auto hit = CastRay()) return hit->point;
    return std::nullopt;
}

void RayBlastWeaponController::ActiveWeapon() {
    // Cleared ahead of the guard, so even a refused tap ends the computer's polls, whose loops
    // test this flag.
    isCheckActive = false;
    if (isStop || !isFire || isEnded) return;  // a landed ball casts no ray
    isWeaponActived = true;
    StopBody(engine::Constraints::FreezeAll, engine::BodyType::Kinematic);
    // With the solid collider off, the ball can be moved onto the struck point without that
    // counting as a landing or a direct hit.
    if (boxCollider2d) boxCollider2d->SetEnabled(false);
    if (playerController) playerController->PlayWeaponSound("PlayerThorEletric");
    // The ray (ActiveSkinCell).
    const std::optional<engine::RaycastHit> hit = CastRay();
    if (!hit) {
        EndWithNothingFound();
        return;
    }
    StartSequence(ShotSkin(hit->point, hit->collider->CompareTag(StringHelper::TAG_PLAYER)));
}

void RayBlastWeaponController::EndWithNothingFound() {
    // Nothing below within reach: the turn passes with one landing report, and the ball is
    // put away at once.
    if (ReportHitPlatform() && playerController) playerController->HandCameraToOpponent();
    DisableWeapone();
}

// Sets the object and its physics body together, so that neither is left at the old place.
void RayBlastWeaponController::PlaceAt(engine::Vec2 at) {
    transform().SetPosition(at);
    if (rig2d && rig2d->body()) rig2d->body()->SetPosition(at);
}

engine::Sequence RayBlastWeaponController::ShotSkin(engine::Vec2 point, bool onDuelist) {
    if (weaponPanPublic) Show(weaponPanPublic->fxRepareShotSkin, true);
    co_await engine::Wait{timeRepareShot};
    // The shot may have ended during the charge; the blast must not open then.
    if (!isFire || isEnded) co_return;
    if (weaponPanPublic) {
        Show(weaponPanPublic->fxRepareShotSkin, false);
        Show(weaponPanPublic->objDefaultFxFrieza, false);
        Show(weaponPanPublic->skinBullet, true);
        Show(weaponPanPublic->fxExplosSkin, true);
    }
    // The move comes before the blast opens, so that the area is checked at the struck point and
    // not where the ball hung.
    PlaceAt(point);
    if (onDuelist) {
        // The duelist overlapping the blast is hurt through the area; nobody: the report.
        blast.Open(checkDelay);
    } else {
        BlastOnGround();
    }
}

void RayBlastWeaponController::ShowFx() {
    if (weaponPanPublic) {
        Show(weaponPanPublic->objDefaultFxFrieza, false);
        Show(weaponPanPublic->skinBullet, true);
        Show(weaponPanPublic->fxExplosSkin, true);
    }
    if (boxCollider2d) boxCollider2d->SetEnabled(false);
}

// The untapped landing. No damage is dealt here: the open area finds the duelist through
// TriggerEnter, and isWeaponActived is still false, which selects the weaker damage.
void RayBlastWeaponController::ColliderFlatForm(const engine::ContactInfo&) {
    if (isStop || isEnded) return;
    ShowFx();
    PlayLandingSound();
    blast.Open(checkDelay);
}

void RayBlastWeaponController::ColliderPlayer(const engine::ContactInfo& contact) {
    if (isStop || isEnded) return;
    WeaponDuelist* struck = PlayerOf(*contact.other);
    // Recorded before the checks below, so it also holds the shooter, or null, when the contact is
    // then ignored.
    playerCollision = struck;
    if (!struck || !playerController || struck->IdDuelist() == playerController->IdDuelist())
        return;
    // No body part: the ball is not attached and the head factor never applies.
    StopBody();
    // Set before the hit is dealt, so that a further contact in the same shot returns at the top
    // and cannot hurt twice.
    isEnded = true;
    typeHit = TypeHit::BODY;
    struck->TakeHit(*this, DirectHitDamage(DamageRuleOf(WeaponIdOf(*this)), data, typeHit), data,
                    static_cast<int>(typeHit), true);
    if (EventManagerIngame::instance)
        EventManagerIngame::instance->SendHitPlayer.Raise(playerController->IdDuelist(), this,
                                                          static_cast<int>(typeHit));
    if (boxCollider2d) boxCollider2d->SetEnabled(false);
    playerController->HandCameraToOpponent();
    ShowFx();
    CountHideWeapon();
    ShowFxBlood(typeHit);
    playerController->PlayWeaponSound("PlayerIronExplosion");
}

// The damage is worked out at the moment of contact from isWeaponActived, so one area serves both
// the tapped blast and the landing blast.
void RayBlastWeaponController::TriggerEnter(engine::Collider& self, engine::Collider& other) {
    blast.TriggerEnter(self, other,
                       AreaHitDamage(DamageRuleOf(WeaponIdOf(*this)), data, isWeaponActived));
}

void RayBlastWeaponController::ActionActiveAI() {
    // Without an opponent it returns before the decision is marked as made, so a later call in the
    // same shot can still make it.
    if (!isCheckActive || isAICheckActiveSkin || !playerCompetitor) return;
    isAICheckActiveSkin = true;  // one decision per shot
    if (SkipsSkill()) return;
    if (playerController && playerController->IsShotTargetAi())
        StartSequence(CheckActiveWeaspon());
    else
        StartSequence(CheckActiveWeasponMiss());
}

void RayBlastWeaponController::DisableWeapone() {
    blast.Close();
    // Ends a charge or a poll that is still waiting, which could otherwise resume during the
    // ball's next shot.
    StopAllSequences();
    if (weaponPanPublic) {
        Show(weaponPanPublic->skinBullet, false);
        Show(weaponPanPublic->fxExplosSkin, false);
        Show(weaponPanPublic->fxRepareShotSkin, false);
        Show(weaponPanPublic->objDefaultFxFrieza, true);
    }
    if (rig2d && rig2d->body()) {
        // Undoes the freeze from ActiveWeapon; a reused ball would otherwise hang in the air when
        // thrown again.
        rig2d->body()->SetConstraints(engine::Constraints::None);
        rig2d->body()->SetType(engine::BodyType::Dynamic);
    }
    isCheckActive = true;
    SkillWeaponController::DisableWeapone();
}

// Songoku.

void SongokuWeaponController::Init(WeaponPublic* settings, const WeaponShopData* weaponData,
                                   int index) {
    RayBlastWeaponController::Init(settings, weaponData, index);
    songokuPublic = dynamic_cast<SongokuWeaponPublic*>(settings);
}

// The run's length, also used by both polls, so that the computer's forecast matches the blast's
// real path.
float SongokuWeaponController::DistanceSkinCross() const {
    return songokuPublic ? songokuPublic->distanceSkinCross : 6.0f;
}

void SongokuWeaponController::ShowFx() {
    RayBlastWeaponController::ShowFx();
    if (playerController) playerController->PlayWeaponSound("PlayerIronExplosion");
}

void SongokuWeaponController::BlastOnGround() {
    // The area opens where the blast lands and runs along the ground; nobody caught by the
    // end of the run: the landing report 1 s after it arrives.
    blast.Open(timeCross);
    // Read after the area opens: a catch made by then has cleared the flag in TriggerEnter, and
    // the blast stays where it landed. Clearing it here allows one run per shot.
    if (!isAbleTrigerPlatform) return;
    isAbleTrigerPlatform = false;
    const engine::Vec2 from = transform().position();
    // With the default 6 units, a leftward run from x = 10 ends at x = 4, at 5 units per second.
    const engine::Vec2 to = from + engine::Vec2{DistanceSkinCross() * float(directionSkinAtack), 0};
    engine::TweenOptions options = engine::OwnedBy(gameObject());
    // The owner is the key that DisableWeapone passes to KillAll to stop the run.
    options.owner = this;
    options.ease = engine::Ease::Linear;
    cross_ = engine::TweenScene::Of(*gameObject()->scene())
                 .Move({[this] { return transform().position(); },
                        [this](engine::Vec2 p) {
                            // The tween may still tick after the shot has ended; the blast then
                            // stays put instead of sliding on.
                            if (isFire && !isEnded) PlaceAt(p);
                        }},
                       to, timeCross, options);
}

void SongokuWeaponController::TriggerEnter(engine::Collider& self, engine::Collider& other) {
    if (blast.TriggerEnter(self, other,
                           AreaHitDamage(DamageRuleOf(WeaponIdOf(*this)), data, isWeaponActived)))
        isAbleTrigerPlatform = false;
}

void SongokuWeaponController::DisableWeapone() {
    // Without a runner in the scene no tween of this weapon can be running.
    if (engine::Scene* scene = gameObject()->scene())
        if (engine::TweenRunner* tweens = engine::TweenScene::Find(*scene)) tweens->KillAll(this);
    cross_ = {};
    isAbleTrigerPlatform = true;
    RayBlastWeaponController::DisableWeapone();
}

// A draw at or below the rate keeps the skill unused: at 25, a draw of 25 skips it and 26 uses it.
bool SongokuWeaponController::SkipsSkill() {
    const int a = random().Range(1, 100);
    return float(a) <= (songokuPublic ? songokuPublic->rateAIActiveSkin : 25.0f);
}

engine::Sequence SongokuWeaponController::CheckActiveWeaspon() {
    randomStartAIActiveSkill = random().Range(0.2f, DistanceSkinCross() - 1.0f);
    while (isCheckActive && !isStop && isFire) {
        // The opponent lies on the blast's path, ahead of where it would land, and the run
        // along the ground there passes through it (not under a raised platform).
        if (const auto hit = CastRay()) {
            // Only part of the run is counted, so the opponent is met before the blast stops. With
            // a run of 6 and a draw of 2, reach is 4: an opponent 3 units ahead passes this test,
            // one 5 ahead does not yet.
            const float reach = DistanceSkinCross() - randomStartAIActiveSkill;
            const float ahead = (posPlayerCompetitor.x - hit->point.x) * float(directionSkinAtack);
            if (ahead > 0.0f && ahead < reach &&
                BlastAtRayCatches(*hit, {reach * float(directionSkinAtack), 0.0f})) {
                ActiveWeapon();
                co_return;
            }
        }
        co_await engine::Wait{0.01f};
    }
}

engine::Sequence SongokuWeaponController::CheckActiveWeasponMiss() {
    randomStartAIActiveSkill = float(random().Range(2, 4));
    while (isCheckActive && !isStop && isFire) {
        if (const auto p = Raycast()) {
            // How far past the opponent, in the sense the blast runs.
            const float past = (p->x - posPlayerCompetitor.x) * float(directionSkinAtack);
            // For a draw of 3 and a run of 6, c is 9, so the tap falls while the ray lands 11 to
            // 13 units short, and the run stops 5 to 7 units before the opponent.
            const float c = randomStartAIActiveSkill + DistanceSkinCross();
            // Past it already, or far enough short that the run stops short of it.
            const bool tap =
                isMissLeft ? past > randomStartAIActiveSkill : -past > c + 2.0f && -past < c + 4.0f;
            if (tap) {
                ActiveWeapon();
                co_return;
            }
        }
        co_await engine::Wait{0.05f};
    }
}

// Frieza.

void FriezaWaponController::Init(WeaponPublic* settings, const WeaponShopData* weaponData,
                                 int index) {
    RayBlastWeaponController::Init(settings, weaponData, index);
    // Kept so that DisableWeapone can return the blast's drawing to its place in the template.
    if (weaponPanPublic && weaponPanPublic->skinBullet)
        originPosSkinBullet = weaponPanPublic->skinBullet->transform.localPosition;
}

// Here rangerActiveX is the half-width of the window around the opponent; in the poll for a miss
// it is the distance to one side.
void FriezaWaponController::GetInfoCompetitorOnTarget() {
    rangerActiveX = random().Range(onTargetMin, onTargetMax);
}

void FriezaWaponController::GetInfoCompetitorMiss() {
    DrawWideMissDistance();
    WeaponController::GetInfoCompetitorMiss();
}

void FriezaWaponController::BlastOnGround() {
    blast.Open(checkDelay);  // the blast stays where it struck
}

void FriezaWaponController::PlayLandingSound() {
    if (playerController) playerController->PlayWeaponSound("PlayerIronExplosion");
}

void FriezaWaponController::DisableWeapone() {
    if (weaponPanPublic && weaponPanPublic->skinBullet)
        weaponPanPublic->skinBullet->transform.localPosition = originPosSkinBullet;
    RayBlastWeaponController::DisableWeapone();
}

engine::Sequence FriezaWaponController::CheckActiveWeaspon() {
    while (isCheckActive && !isStop && isFire) {
        // With the opponent at x = 8 and a draw of 0.5, the ray must land between 7.5 and 8.5, and
        // the blast there must also catch the opponent, which rules out ground below a raised
        // platform.
        if (const auto hit = CastRay();
            hit && std::fabs(hit->point.x - posPlayerCompetitor.x) < rangerActiveX &&
            BlastAtRayCatches(*hit)) {
            ActiveWeapon();
            co_return;
        }
        co_await engine::Wait{0.05f};
    }
}

engine::Sequence FriezaWaponController::CheckActiveWeasponMiss() {
    // Fixed once when the poll starts. With the opponent at x = 8, a distance of 3 and isMissLeft
    // set, the aim is x = 5, and the tap comes when the ray lands between 4.9 and 5.1.
    const float missX = posPlayerCompetitor.x + (isMissLeft ? -rangerActiveX : rangerActiveX);
    while (isCheckActive && !isStop && isFire) {
        if (const auto p = Raycast(); p && std::fabs(p->x - missX) < 0.1f) {
            ActiveWeapon();
            co_return;
        }
        co_await engine::Wait{0.05f};
    }
}

}  // namespace parabola
