/*
 * Registers one factory per hero that builds the weapon shown in the duelist's hand. Each factory
 * joins the weapon and hand drawings and shifts them so that the shot point falls on the object's
 * origin. The shift comes from the same follow point table that BuildDuelistTemplate uses, so the
 * two stay aligned when the offset changes.
 */
#include "content/heroes/held_weapon_template.h"

#include <string>

#include "content/heroes/hero_colliders.h"
#include "content/heroes/hero_look.h"
#include "content/heroes/hero_skin.h"
#include "content/heroes/vector_parts.h"
#include "content/heroes/weapon_shapes.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "engine/render/renderer2d.h"
#include "game/foundation/hero_ids.h"
#include "game/foundation/match_template_keys.h"

namespace parabola {
namespace {

class HeldWeaponRenderer : public engine::Renderer2D {
  public:
    VectorParts drawing;
    void Draw(engine::Painter& painter) override { drawing.Paint(painter); }
};

// Where the shot point sits on the weapon bone (the grip is the bone's origin).
engine::Vec2 ShotPointOnWeaponBone() {
    // Without such an entry the result is zero, and the grip would sit on the origin.
    for (const FollowPointDesc& point : FollowPoints())
        if (point.field == "transShotBoneFollow") return point.offset;
    return {};
}

}  // namespace

void RegisterHeldWeaponTemplates(engine::TemplateRegistry& templates) {
    for (int id = 1; id <= kHeroCount; ++id) {
        const std::string key = HeldWeaponTemplateKey(id);
        // key and id are captured by value, because the factory can run after this loop has ended.
        templates.Register(key, [key, id](engine::Scene& scene) {
            engine::Object* o = scene.CreateObject(key);
            auto* r = o->AddComponent<HeldWeaponRenderer>();
            const HeroLook& look = HeroLookById(id);
            // With the shot point at (0.3, 0), everything moves by (-0.3, 0): the grip lands at x
            // = -0.3 and the shot point at 0.
            const engine::Vec2 back = ShotPointOnWeaponBone() * -1.0f;
            r->drawing = WeaponInHand(look)
                             .Append(HeroHand(look))
                             .Transformed(engine::Affine2::FromTRS(back, 0.0f, {1.0f, 1.0f}));
            // Just above the figure that holds it.
            r->orderInLayer = 1;
            return o;
        });
    }
}

}  // namespace parabola
