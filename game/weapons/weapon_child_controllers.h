// The child projectiles a split weapon bursts into. A child flies like a plain weapon and hurts
// on contact with its parent's damage1, but raises no event and moves no camera: it tells its
// parent that it has ended (hurting the opponent or not) and goes back to its own pool,
// keyed by its kind (IndexWeaponChild). A child remembers the shot it was fired in; once that
// shot is over its parent ignores it, so a reused parent never counts an earlier shot's child.
#pragma once

#include "game/weapons/weapon_controller.h"

namespace parabola {

class CellWeaponChildPublic;
class SplitWeaponController;
class TfWeaponChildPublic;

class WeaponChildController : public WeaponController {
  public:
    SplitWeaponController* weaponParent = nullptr;  // the parent that fired it
    int parentShot = -1;                            // the parent's shot it belongs to
    bool isChildEnded = false;                      // it has told its parent

    using WeaponController::Fire;
    // Launch at `force` units per second along `engle` degrees (no cap, no conversion).
    void Fire(float force, float engle, SplitWeaponController* parent);

    void ColliderFlatForm(const engine::ContactInfo& contact) override;
    void ColliderPlayer(const engine::ContactInfo& contact) override;
    // Its own end: the collider off and the 2 s hide timer (no camera, no report).
    void FinshFire() override;
    void DisableWeapone() override;
    void EndAsMiss() override;

  protected:
    // Sets the launch going; a Cell child is pushed instead.
    virtual void Launch(float force, float engle);
    // What a contact shows besides the stop (the TF and Cell children's explosion).
    virtual void ShowEnd() {}
    // Whether a duelist contact finds the struck body part (Cell's children do not).
    virtual bool FindsBodyPart() const { return true; }
    // Tells the parent once, if the shot it belongs to is still running.
    void ReportEnd(bool hitPlayer);
    void ReturnToPool() override;
};

class WolfWeaponChildController : public WeaponChildController {};

class FlashChildWeaponController : public WeaponChildController {};

class TfChildWeaponController : public WeaponChildController {
  public:
    float timeAutoDistroy = 3.0f;  // not read
    float limitedY = 17.0f;        // a card above this height has ended

    void Init(WeaponPublic* settings, const WeaponShopData* weaponData, int index) override;
    void Tick() override;
    void FinshFire() override;
    void DisableWeapone() override;

  protected:
    void Launch(float force, float engle) override;
    void ShowEnd() override;

  private:
    TfWeaponChildPublic* childPublic_ = nullptr;
};

class CellChildWeaponController : public WeaponChildController {
  public:
    float timeAutoDistroy = 3.0f;  // not read
    float limitedY = 17.0f;        // not read

    void Init(WeaponPublic* settings, const WeaponShopData* weaponData, int index) override;
    void StartMove() override;
    void Move() override {}  // not turned along its flight
    void RotationFisrt(engine::Vec2 velocityInput) override;
    void DisableWeapone() override;

  protected:
    void Launch(float force, float engle) override;
    void ShowEnd() override;
    bool FindsBodyPart() const override { return false; }

  private:
    CellWeaponChildPublic* childPublic_ = nullptr;
};

}  // namespace parabola
