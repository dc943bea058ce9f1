#include "game/weapons/weapon_skill.h"

#include <cmath>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "game/weapons/weapon_duelist.h"
#include "game/weapons/weapon_public.h"

namespace parabola {
namespace {

// The height of one of a duelist's follow points, or its root's with `rise` added.
float FollowPointY(const WeaponDuelist& duelist, std::string_view name, float rise) {
    engine::Object* root = duelist.DuelistRoot();
    if (!root) return 0.0f;
    for (engine::Object* c : root->children())
        if (c->name == name) return c->transform.position().y;
    return root->transform.position().y + rise;
}

}  // namespace

void WeaponController::GetInfoCompetitor() {
    playerCompetitor = playerController ? playerController->Competitor() : nullptr;
    if (!playerCompetitor || !playerCompetitor->DuelistRoot()) return;
    posPlayerCompetitor = playerCompetitor->DuelistRoot()->transform.position();
    if (playerController->IsShotTargetAi())
        GetInfoCompetitorOnTarget();
    else
        GetInfoCompetitorMiss();
}

void SkillWeaponController::OnLaunched() {
    isCheckActive = true;
    if (playerController && playerController->PlaysSkillsByItself()) isAI = true;
    if (isAI && HasAiHook()) GetInfoCompetitor();
}

bool AwaitsSkillTap(const WeaponDuelist& shooter, const engine::Scene& scene) {
    for (const auto& o : scene.objects()) {
        if (o->IsDestroyed() || !o->activeInHierarchy()) continue;
        const auto* weapon = o->GetComponent<SkillWeaponController>();
        if (weapon && weapon->playerController == &shooter && weapon->AwaitsSkillTap()) return true;
    }
    return false;
}

bool SkillWeaponController::SkillTapped() const {
    // The release that ends the aiming drag falls in the frame of the launch: it is no tap.
    return input().GetPointerUp() && time().frameCount != frameFired;
}

void SkillWeaponController::Tick() {
    WeaponController::Tick();
    if (isStop || !isFire) isCheckActive = false;
    if (isCheckActive && !isAI && TapStartsSkill() && SkillTapped()) {
        isCheckActive = false;
        ActiveWeapon();
    }
    if (isAI) ActionActiveAI();
}

void SkillWeaponController::ActionActiveAI() {
    if (!isCheckActive || !WindowsStartSkill() || !playerCompetitor) return;
    if (playerController && playerController->IsShotTargetAi())
        ActiveWeaponOnTarget();
    else
        ActiveWeaponMiss();
}

void SkillWeaponController::DrawOnTargetDistance() {
    const float lo = weaponPublic ? weaponPublic->rangerAbleAttackMixX : 1.0f;
    const float hi = weaponPublic ? weaponPublic->rangerAbleAttackMaxX : 2.0f;
    rangerActiveX = random().Range(lo, hi);
}

void SkillWeaponController::DrawOnTargetHeight() {
    if (!playerCompetitor) return;
    ableAttackMaxY = FollowPointY(*playerCompetitor, "transHeadBoneFollow", 2.4f) + rangerBonusY;
    ableAttackMinY =
        FollowPointY(*playerCompetitor, "transFootLDownBoneFollow", 0.1f) - rangerBonusY;
}

void SkillWeaponController::DrawWideMissDistance() {
    const float lo = weaponPublic ? weaponPublic->rangerBonusMissMinX : 2.0f;
    const float hi = weaponPublic ? weaponPublic->rangerBonusMissMaxX : 6.0f;
    rangerActiveX = random().Range(lo, hi);
}

void SkillWeaponController::DrawFarMissDistance() {
    const float max = weaponPublic ? weaponPublic->rangerAbleAttackMaxX : 2.0f;
    rangerActiveX = random().Range(max + 2.0f, max + 4.0f);
    WeaponController::GetInfoCompetitorMiss();
}

bool SkillWeaponController::NearTest() const {
    return std::fabs(transform().position().x - posPlayerCompetitor.x) < rangerActiveX;
}

bool SkillWeaponController::InHeightTest() const {
    const float y = transform().position().y;
    return ableAttackMinY < y && y < ableAttackMaxY;
}

bool SkillWeaponController::AtMissPointTest() const {
    const float dx = transform().position().x - posPlayerCompetitor.x;
    return std::fabs(isMissLeft ? dx + rangerActiveX : dx - rangerActiveX) < 0.1f;
}

}  // namespace parabola
