/*
 * Assembles a duelist as one root object that carries the animated figure, a standing body and a
 * DataPlayerPublic, with child objects hung below it. The figure is posed first, since the body
 * parts and follow points take their places from its bones. The tables BodyColliders() and
 * FollowPoints() then drive one loop each, and what the loops create is recorded in the data
 * component. The probe origin, the aiming dots and the read-out come last and sit at fixed places
 * under the root, not on bones.
 */
#include "content/heroes/duelist_template.h"

#include <string>

#include "content/heroes/hero_colliders.h"
#include "content/heroes/hero_figures.h"
#include "content/heroes/hero_skeleton.h"
#include "engine/anim/skeleton_renderer.h"
#include "engine/physics/physics_scene.h"
#include "engine/render/renderer2d.h"
#include "game/duel/bone_follower.h"
#include "game/duel/data_player_public.h"
#include "game/foundation/hero_ids.h"
#include "game/foundation/match_template_keys.h"
#include "game/foundation/string_helper.h"

namespace parabola {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

// Room for what hangs on a body part or a follow point in play (a shot stuck in it, blood), so
// that a hit allocates nothing.
constexpr size_t kHungInPlay = 4;

// The DataPlayerPublic field a follow point fills, or nullptr for a name it does not have.
engine::Object** FollowField(DataPlayerPublic& d, std::string_view field) {
    struct Entry {
        std::string_view name;
        // A pointer to member, so one static table serves every duelist; the lookup binds it to
        // the instance passed in.
        engine::Object* DataPlayerPublic::*member;
    };
    static const Entry kFields[] = {
        {"transShotBoneFollow", &DataPlayerPublic::transShotBoneFollow},
        {"transBodyBoneFollow", &DataPlayerPublic::transBodyBoneFollow},
        {"transHeadBoneFollow", &DataPlayerPublic::transHeadBoneFollow},
        {"transHandLUpBoneFollow", &DataPlayerPublic::transHandLUpBoneFollow},
        {"transHandRUpBoneFollow", &DataPlayerPublic::transHandRUpBoneFollow},
        {"transHandLDownBoneFollow", &DataPlayerPublic::transHandLDownBoneFollow},
        {"transHandRDownBoneFollow", &DataPlayerPublic::transHandRDownBoneFollow},
        {"transFootLUpBoneFollow", &DataPlayerPublic::transFootLUpBoneFollow},
        {"transFootRUpBoneFollow", &DataPlayerPublic::transFootRUpBoneFollow},
        {"transFootLDownBoneFollow", &DataPlayerPublic::transFootLDownBoneFollow},
        {"transFootRDownBoneFollow", &DataPlayerPublic::transFootRDownBoneFollow},
        {"pointOrgin", &DataPlayerPublic::pointOrgin},
    };
    for (const Entry& e : kFields)
        if (e.name == field) return &(d.*(e.member));
    // The caller has to test for this before writing through the result.
    return nullptr;
}

// Ties an object to a bone with an offset in that bone's frame. The bone is looked up by name
// once, here, so the skeleton must already have its data. Calling Follow() straight away places
// the object during the build instead of leaving it at the root until a later update.
BoneFollower* Follow(Object* o, engine::SkeletonRenderer* skeleton, std::string_view bone,
                     Vec2 offset) {
    auto* f = o->AddComponent<BoneFollower>();
    f->skeleton = skeleton;
    f->bone = skeleton->animation.skeleton().FindBone(bone);
    f->offset = offset;
    f->Follow();
    return f;
}

// Returns the renderer rather than the object, so the caller can keep it in the data component.
// Layer 10 puts the text above the aiming dots on layer 5.
engine::ShapeRenderer* ReadOutLabel(engine::Scene& scene, Object* parent, const char* name, Vec2 at,
                                    Color color) {
    Object* o = scene.CreateObject(name, parent);
    auto* r = o->AddComponent<engine::ShapeRenderer>();
    r->sortingLayer = 10;
    r->AddText("", at, 0.42f, color, engine::TextAlign::Center, Color::Hex(0x1B1B1B));
    return r;
}

}  // namespace

engine::Object* BuildDuelistTemplate(engine::Scene& scene, int idCharacter) {
    const std::string code = HeroCodeName(idCharacter);
    Object* root = scene.CreateObject("Duelist " + (code.empty() ? std::string("?") : code));
    root->tag = std::string(StringHelper::TAG_PLAYER);
    auto* figure = root->AddComponent<engine::SkeletonRenderer>();
    figure->animation.SetData(HeroDuelistSkeletonData(idCharacter));
    // The root matrix goes in before the pose is computed, and the zero-length update computes it
    // without advancing any clip. Both must precede the Follow calls below, which read the bones.
    figure->animation.skeleton().SetRoot(root->transform.WorldMatrix());
    figure->animation.Update(0.0f);
    // The standing body; the ragdoll replaces it while the duelist is knocked about.
    root->AddComponent<engine::Rigidbody2D>(
        engine::BodyDef{.type = engine::BodyType::Kinematic, .name = "stand"});

    auto* data = root->AddComponent<DataPlayerPublic>();
    data->skeletonAnimation = figure;
    data->boneName = std::string(kAimBoneName);
    // Only the key is stored; no weapon object is created here.
    data->objWeapon = HeldWeaponTemplateKey(idCharacter);

    for (const BodyColliderDesc& desc : BodyColliders()) {
        Object* part = scene.CreateObject(std::string(desc.name), root);
        part->ReserveChildren(kHungInPlay);
        part->tag = std::string(StringHelper::TAG_PLAYER);
        // The collider's centre is used up as the follower's offset, so the part's origin is the
        // middle of its shape and the collider below gets no offset of its own. A limb of length
        // kHeroArm, for example, sits kHeroArm * 0.5 along its bone.
        Follow(part, figure, desc.bone, desc.center);
        auto* body = part->AddComponent<engine::Rigidbody2D>(
            engine::BodyDef{.type = engine::BodyType::Kinematic, .name = std::string(desc.name)});
        engine::ColliderDef def;
        def.shape = desc.shape == ColliderShape::Circle ? engine::ShapeType::Circle
                                                        : engine::ShapeType::Box;
        // Both measures are copied whatever the shape: the head circle has an empty size, and the
        // boxes have radius 0.
        def.size = desc.size;
        def.radius = desc.radius;
        def.name = std::string(desc.name);
        def.tag = std::string(StringHelper::TAG_PLAYER);
        // Pushed in table order, so an index here equals the index in BodyColliders(): 0 is the
        // head and kStandColliderIndex (10) the standing box. Reordering the table changes which
        // part an index means.
        data->naturalCollider.push_back(body->AddCollider(def));
    }
    for (const FollowPointDesc& point : FollowPoints()) {
        Object* o = scene.CreateObject(std::string(point.field), root);
        o->ReserveChildren(kHungInPlay);
        BoneFollower* follower = Follow(o, figure, point.bone, point.offset);
        // The held weapon hangs here: it keeps its top side up when the duelist turns round.
        follower->keepHandedness = point.field == "transShotBoneFollow";
        // A name missing from FollowField's table still gets its object, but no field points to
        // it, so a new follow point needs an entry in both tables.
        if (engine::Object** slot = FollowField(*data, point.field)) *slot = o;
    }

    data->pointShot = scene.CreateObject("pointShot", root);
    // Shoulder height above the feet and 0.35 ahead, fixed to the root so that arm animation does
    // not move it.
    data->pointShot->transform.localPosition = {0.35f, kHeroHipHeight + kHeroShoulder};

    // The aiming dots: shown along the pull while the duelist aims.
    for (int i = 0; i < 5; ++i) {
        Object* dot = scene.CreateObject("dot " + std::to_string(i), root);
        auto* r = dot->AddComponent<engine::ShapeRenderer>();
        r->sortingLayer = 5;
        // The dark disc is added first and the pale one over it, leaving a rim of 0.11 - 0.08 =
        // 0.03.
        r->AddCircle({}, 0.11f, Color::Hex(0x1B1B1B));
        r->AddCircle({}, 0.08f, Color::Hex(0xFFF4D6));
        dot->SetActive(false);
        data->transTest.push_back(dot);
    }

    data->uiInfoShot = scene.CreateObject("uiInfoShot", root);
    // Both labels are children of this object, 0.9 above the hero's height: the angle 0.28 higher,
    // the force 0.28 lower.
    data->uiInfoShot->transform.localPosition = {0.0f, kHeroHeight + 0.9f};
    data->txtAngle =
        ReadOutLabel(scene, data->uiInfoShot, "txtAngle", {0.0f, 0.28f}, Color::Hex(0xFFFFFF));
    data->txtForce =
        ReadOutLabel(scene, data->uiInfoShot, "txtForce", {0.0f, -0.28f}, Color::Hex(0xFFFFFF));
    return root;
}

}  // namespace parabola
