// A duelist's runtime values: health, the next shot, its ids, the clip names and tracks it
// plays, and the flags the match sets on it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/vec2.h"

namespace parabola {

class WeaponController;

struct PlayerParameter {
    float engleShot = 0.0f;  // degrees: the human's drag angle, the AI's elevation
    engine::Vec2 positionTarget{};
    float hp = 0.0f;
    float hpMax = 0.0f;
    float magnitudeForce = 0.0f;
    int idWeapon = 0;                                // IdWeapon
    int idPlayer = -1;                               // ID_PLAYER, set by the match before Init
    int idCharacter = -1;                            // IdCharacter
    WeaponController* weaponChildCurrent = nullptr;  // the projectile that last struck
    uint32_t groundMask = 0;
    float restoreDuration = 0.5f;

    std::string nameAniDragWeapon = "aim";
    std::string nameAniIdle = "idle";
    std::string nameAniIntro = "victory";  // a duelist turned to face left
    std::string nameAniScare = "idle-fear";
    std::string nameAniLose = "finish";
    std::string nameAniShot = "attack-3";
    std::string nameAniPreShoot = "attack-1";
    std::string nameAniRagdoll = "animation";
    std::string nameAniMenu = "idle-menu";
    int indexAniDragWeapon = 4;
    int indexAniIdle1 = 0;
    int indexAniShot = 3;
    int indexAniPreShoot = 2;

    bool isWin = false;
    bool isNoMoveRagdoll = false;
    int typeHit = 0;  // TypeHit of the last hit
    bool isFisrtFire = true;
    int numberShot = 0;
    bool isEndgame = false;
    bool isShotTargetAi = false;
    bool isWatchedVideoRespawn = false;
};

}  // namespace parabola
