// A weapon with a skill: armed at launch, started once by a tap during the flight or, when the
// shooter fires by itself, by the activation windows drawn at launch. The first stop of the
// weapon (a platform, a duelist, the arena's bounds) disarms it, so a skill never runs on a
// weapon at rest.
//
// The windows (drawn by GetInfoCompetitorOnTarget / GetInfoCompetitorMiss overrides) and tests
// (checked every frame by ActiveWeaponOnTarget / ActiveWeaponMiss overrides) are:
//   on-target distance  rangerActiveX in [rangerAbleAttackMixX, rangerAbleAttackMaxX]
//   on-target height    ableAttackMinY/MaxY := left lower foot - 1, head + 1 of the opponent
//   wide miss distance  rangerActiveX in [rangerBonusMissMinX, rangerBonusMissMaxX]
//   far miss distance   rangerActiveX in [rangerAbleAttackMaxX + 2, + 4], and a side drawn
//   near                |x - opponent x| < rangerActiveX
//   in height           ableAttackMinY < y < ableAttackMaxY
//   at miss point       within 0.1 of the point rangerActiveX beside the opponent's x
// against the weapon's position now and the opponent's position at launch.
#pragma once

#include "game/weapons/weapon_controller.h"

namespace engine {
class Scene;
}

namespace parabola {

class SkillWeaponController : public WeaponController {
  public:
    bool isCheckActive = false;  // armed and not yet used in this shot

    // The skill; it runs at most once per shot.
    virtual void ActiveWeapon() = 0;

    // In flight with its skill armed for a tap: the next release on the screen starts it.
    bool AwaitsSkillTap() const {
        return isCheckActive && !isAI && isFire && !isStop && !isEnded && TapStartsSkill();
    }

    // Flight, then a tap (not the aiming release), then the computer's windows.
    void Tick() override;
    void ActionActiveAI() override;

    // The windows.
    void DrawOnTargetDistance();
    void DrawOnTargetHeight();
    void DrawWideMissDistance();
    void DrawFarMissDistance();
    // The tests.
    bool NearTest() const;
    bool InHeightTest() const;
    bool AtMissPointTest() const;

    // Whether a course from where the weapon is now, at `velocity` under the weapon's own
    // gravity, meets the opponent before any platform. The computer asks it before a skill that
    // sends the weapon off on a new course.
    bool CourseMeetsOpponent(engine::Vec2 velocity) const;

  protected:
    // A tap released in this frame that can start the skill.
    bool SkillTapped() const;
    // Whether this hero's skill is started by a tap; the computer never starts it when false.
    virtual bool TapStartsSkill() const { return true; }
    // Whether the computer starts it through the windows.
    virtual bool WindowsStartSkill() const { return true; }
    // Whether a computer's launch gathers the opponent's data and draws its windows.
    virtual bool HasAiHook() const { return true; }
    // Arms the skill; a shooter that plays by itself also gathers the opponent's data.
    void OnLaunched() override;
    void OnStopped() override { isCheckActive = false; }
};

// Whether a projectile of `shooter` in `scene` awaits the tap that starts its skill: a press on
// the screen then belongs to that skill, not to a new aim.
bool AwaitsSkillTap(const WeaponDuelist& shooter, const engine::Scene& scene);

}  // namespace parabola
