// The references a duelist's template carries: its skeleton, the points on its bones, its body
// colliders (TypeHit order, the standing box last) and the aiming read-out.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/vec2.h"

namespace engine {
class Collider;
class Object;
class ShapeRenderer;
class SkeletonRenderer;
}  // namespace engine

namespace parabola {

class PlayerController;

class DataPlayerPublic : public engine::Component {
  public:
    engine::Object* pointShot = nullptr;  // origin of the AI's probe shots; mirrored when turned
    engine::Object* pointOrgin = nullptr;
    engine::Object* transShotBoneFollow = nullptr;
    engine::Object* transBodyBoneFollow = nullptr;
    engine::Object* transHeadBoneFollow = nullptr;
    engine::Object* transHandLUpBoneFollow = nullptr;
    engine::Object* transHandRUpBoneFollow = nullptr;
    engine::Object* transHandLDownBoneFollow = nullptr;
    engine::Object* transHandRDownBoneFollow = nullptr;
    engine::Object* transFootLUpBoneFollow = nullptr;
    engine::Object* transFootRUpBoneFollow = nullptr;
    engine::Object* transFootLDownBoneFollow = nullptr;
    engine::Object* transFootRDownBoneFollow = nullptr;
    std::vector<engine::Collider*> naturalCollider;  // index TypeHit; the last stays on at launch
    engine::Object* uiInfoShot = nullptr;
    engine::ShapeRenderer* txtAngle = nullptr;  // one label each
    engine::ShapeRenderer* txtForce = nullptr;
    engine::SkeletonRenderer* skeletonAnimation = nullptr;
    std::string boneName;
    std::vector<engine::Object*> transTest;    // trajectory dots
    std::vector<engine::Object*> listFxBlood;  // shown at defeat
    std::string objWeapon;                     // template key of the held weapon, may be empty
    PlayerController* playerController = nullptr;
    engine::Object* transInfoFire = nullptr;
    engine::Vec2 posStartInfoFire{};
    float distInfoX = 3.0f;
    float distInfoY = 1.0f;

    void Init(PlayerController* controller);
    void ShowInfoFire(bool isActive);
    void SetInfoShot(float angle, float force);
    // Colours both read-out texts (the tutorial's guide turns them green).
    void SetInfoColor(engine::Color color);
    // Faces the duelist left: flipped skeleton, the turned-over pose, a mirrored probe origin.
    void TurnOverPlayer();
    // Blood marks are not drawn; projectiles and the defeat still call these.
    void ShowBoneBlood(int /*indexBoneBood*/) {}
    void ShowBoneBloddEndgame() {}
    // Index of the bone named boneName, looked up once (-1 when missing).
    int bone();

  private:
    int bone_ = -2;  // -2: not looked up yet
};

// The label of a read-out text.
std::string ReadOutText(const engine::ShapeRenderer* text);

}  // namespace parabola
