// One duelist on the arena: its runtime values, its state machine, animation playback with
// queueing, the launch window of its body colliders, its sounds and the aiming read-out.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/duel/player_parameter.h"
#include "game/duel/state_player_controller.h"
#include "game/profile/character_shop_data.h"
#include "game/weapons/weapon_duelist.h"

namespace engine {
class Collider;
class Ragdoll;
class Rigidbody2D;
class SkeletonRenderer;
}  // namespace engine

namespace parabola {

class CameraController;
class DataPlayerPublic;
class SceneController;
struct WeaponShopData;

class PlayerController : public engine::Component, public WeaponDuelist {
  public:
    ~PlayerController() override;

    StatePlayerController* stateController = nullptr;
    PlayerParameter parameterPlayer;
    DataPlayerPublic* dataPlayerStatic = nullptr;
    engine::Object* mTrans = nullptr;
    engine::Rigidbody2D* rig2d = nullptr;
    CameraController* cameraController = nullptr;
    SceneController* sceneController = nullptr;
    bool isInit = false;
    CharacterShopData dataShop;
    engine::SkeletonRenderer* skeletonAnimation = nullptr;
    engine::Ragdoll* ragdoll = nullptr;  // made when the duelist is knocked down
    std::vector<engine::Collider*> naturalCollider;
    int indexLayerAniCurrent = 0;
    std::string nameAniCurrent;  // the looping clip now playing, or empty
    float timeOpenBox = 1.0f;

    // Takes the hero's record, builds the state machine (its intro starts) and listens for the
    // end of the match. parameterPlayer.idPlayer must be set before.
    virtual void Init(const CharacterShopData& playerData);
    // The duelist's handler of SendEndGame.
    virtual void EndGame(bool isEndgame, int idWin);
    // A looping clip already playing is not restarted, whatever track is asked.
    virtual void PlayAnim(const std::string& animName, bool isLoop, int indexAni);

    void UpdateFrame();
    float GetTimeAniCurrent() const;
    void ResetTracksAni();
    void ResetAni();
    void PlayQueueTowAni(const std::string& nameAni1, bool isLoop1, int indexLayerAni1,
                         const std::string& nameAni2, bool isLoop2, int indexLayerAni2,
                         float delayTime);
    // Switches off the body colliders (all but the last) for timeOpenBox seconds.
    void OffBoxCollision();
    void PlaySoundShoot(int idCharacter);
    void PlaySoundBeingHit();
    // A projectile's damage: hit points (never below 0), the hp event, sounds, achievements,
    // the head-shot quest and the opponent's chat situations.
    virtual void Hp(float damage, const WeaponShopData* weaponData, int typehit, bool isPlaysound);

    // What its projectiles and those that strike it see (player_duelist.cpp).
    int IdDuelist() const override;
    int IdWeaponHeld() const override;
    engine::Object* DuelistRoot() const override;
    engine::Vec2 ShotOrigin() const override;
    engine::Vec2 ProbeOrigin() const override;
    void TakeHit(WeaponController& weapon, float damage, const WeaponShopData* data, int typeHit,
                 bool rememberWeapon) override;
    void TakeSilentHit(float damage, const WeaponShopData* data, int typeHit) override;
    void HoldStillWhenFalling() override { parameterPlayer.isNoMoveRagdoll = true; }
    void ShowBoneBlood(int indexBoneBlood) override;
    engine::Object* BodyPartObject(TypeHit part) const override;
    const std::vector<engine::Object*>* FxBlood() const override;
    bool ArenaCameraBounds(engine::Vec2& min, engine::Vec2& max) const override;
    void HandCameraToOpponent() override;
    void CameraFollowWeapon(WeaponController& weapon) override;
    engine::Object* SceneRoot() const override;
    WeaponDuelist* Competitor() const override;
    bool IsShotTargetAi() const override { return parameterPlayer.isShotTargetAi; }
    // The computer duelists and the autopilot say yes.
    bool PlaysSkillsByItself() const override { return false; }
    void PlayWeaponSound(std::string_view clip) override;

  protected:
    // The machine this kind of duelist runs; the AI duelists build their own.
    virtual std::unique_ptr<StatePlayerController> MakeStateController();
    void OnDestroy() override;

  private:
    engine::Sequence OpenBoxAfterLaunch();
    std::unique_ptr<StatePlayerController> ownedStateController_;
};

}  // namespace parabola
