/*
 * Fills two shared objects, DuelContent and ProjectileLooks, with functions and lists that belong
 * to the content. Game code can then reach arenas, duelists and weapon drawings through those
 * objects and need not include the content headers. Nothing is built or drawn here; the work
 * happens when a stored function is called.
 */
#include "content/game_content.h"

#include "content/arenas/arena_catalogue.h"
#include "content/arenas/arena_visuals.h"
#include "content/heroes/duelist_template.h"
#include "content/heroes/weapon_blasts.h"
#include "content/heroes/weapon_shapes.h"
#include "game/duel/duel_content.h"
#include "game/weapons/projectile_looks.h"

namespace parabola {

void InstallGameContent() {
    DuelContent& duel = DuelContent::Get();
    // Only addresses are stored, so the three lists must outlive every duel that reads them.
    duel.arenasTutorial = &ListArenasTutorial();
    duel.arenasEasy = &ListArenasEasy();
    duel.arenasFull = &ListArenasFull();
    duel.buildArenaVisuals = BuildArenaVisuals;
    duel.buildDuelist = BuildDuelistTemplate;

    ProjectileLooks& looks = ProjectileLooks::Get();
    looks.draw = [](engine::Painter& painter, int weaponIndex) {
        DrawProjectile(painter, weaponIndex);
    };
    looks.radius = ProjectileRadius;
    looks.outline = ProjectileCollider;
    looks.drawEffect = [](engine::Painter& painter, WeaponEffect effect, int weaponIndex, float t) {
        // With no default case, an effect that is not listed draws nothing. The shark ignores the
        // weapon index, and the trail ignores t.
        switch (effect) {
            case WeaponEffect::Impact:
                DrawImpactBurst(painter, weaponIndex, t);
                break;
            case WeaponEffect::Shark:
                DrawShark(painter, t);
                break;
            case WeaponEffect::Trail:
                DrawSpeedTrail(painter, weaponIndex);
                break;
            case WeaponEffect::Glow:
                DrawWeaponGlow(painter, weaponIndex, t);
                break;
            case WeaponEffect::Blast:
                DrawBlast(painter, weaponIndex, t);
                break;
            case WeaponEffect::Field:
                DrawElectricField(painter, weaponIndex, t);
                break;
        }
    };
    looks.effectRadius = WeaponEffectRadius;
}

}  // namespace parabola
