// The drawings on a projectile's objects: the flying weapon of a hero (or a child projectile,
// drawn as its parent's weapon) and an effect timed from the moment it is shown. Both paint
// through ProjectileLooks, which the content fills.
#pragma once

#include "engine/render/renderer2d.h"
#include "game/weapons/projectile_looks.h"

namespace parabola {

// The flying drawing of one hero's weapon.
class ProjectileRenderer : public engine::Renderer2D {
  public:
    int weaponIndex = 0;
    void Draw(engine::Painter& painter) override {
        ProjectileLooks::Get().Draw(painter, weaponIndex);
    }
};

// An effect drawn by a content painter, timed from the moment it is shown.
class EffectRenderer : public engine::Renderer2D {
  public:
    WeaponEffect kind = WeaponEffect::Impact;
    int weaponIndex = 0;
    void Draw(engine::Painter& painter) override {
        ProjectileLooks::Get().DrawEffect(painter, kind, weaponIndex,
                                          float(time().time - shownAt_));
    }

  protected:
    void OnEnable() override { shownAt_ = time().time; }

  private:
    double shownAt_ = 0.0;
};

}  // namespace parabola
