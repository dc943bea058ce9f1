/*
 * Turns a small table of bird kinds into object templates that the pools can spawn. Each template
 * builds a body with a trigger box, a BirdUnit loaded with its row's numbers, and a child that
 * draws the bird from the unit's current clip. The row index ties it all together: it forms the
 * template key, selects the drawing and serves as the pool id.
 */
#include "game/birds/bird_templates.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "engine/physics/physics_scene.h"
#include "engine/render/renderer2d.h"
#include "game/birds/bird_unit.h"
#include "game/birds/birds_content.h"
#include "game/foundation/string_helper.h"
#include "game/hub/data_manager.h"

namespace parabola {
namespace {

constexpr int kBirdKinds = 5;

// Each kind's flight: speeds, bob band, reward and the size of what weapons touch.
struct BirdKind {
    float speedFly;
    float speedFlyUp;
    // Full height of the bob: 1.4 lets a bird swing 0.7 above and 0.7 below its starting height.
    float distanceY;
    BirdRewardType type;
    engine::Vec2 box;
};

// Kinds 0-2 are the ordinary birds, 3 the coin bird, 4 the clock bird.
const BirdKind kKinds[kBirdKinds] = {
    {2.0f, 1.0f, 1.0f, BirdRewardType::NORMAL, {0.9f, 0.6f}},
    {2.6f, 1.4f, 1.4f, BirdRewardType::NORMAL, {0.8f, 0.55f}},
    {1.6f, 0.7f, 0.8f, BirdRewardType::NORMAL, {1.1f, 0.7f}},
    {3.0f, 1.2f, 1.2f, BirdRewardType::COIN, {0.8f, 0.6f}},
    {2.4f, 1.6f, 1.6f, BirdRewardType::CLOCK, {0.9f, 0.65f}},
};

class BirdRenderer : public engine::Renderer2D {
  public:
    BirdUnit* bird = nullptr;
    void Draw(engine::Painter& painter) override {
        const BirdsContent& content = BirdsContent::Get();
        // Without content the bird is simply not drawn; it still flies and can be hit.
        if (!bird || !content.drawBird) return;
        // The clip's age is measured from the moment the unit last started one, so switching to
        // the death clip restarts the drawing at 0.
        content.drawBird(painter, bird->id, bird->anim.name,
                         float(time().time - bird->anim.startedAt));
    }
};

// The kind must be 0 to 4, since it indexes the table unchecked.
engine::Object* BuildBird(engine::Scene& scene, int kind) {
    const BirdKind& k = kKinds[kind];
    engine::Object* root = scene.CreateObject("Bird" + std::to_string(kind));
    root->tag = std::string(StringHelper::TAG_BIRD);
    engine::BodyDef def;
    def.type = engine::BodyType::Kinematic;
    auto* body = root->AddComponent<engine::Rigidbody2D>(def);
    engine::ColliderDef box;
    box.shape = engine::ShapeType::Box;
    box.size = k.box;
    box.isTrigger = true;
    box.name = "boxCol";
    box.tag = std::string(StringHelper::TAG_BIRD);
    engine::Collider* collider = body->AddCollider(box);
    auto* unit = root->AddComponent<BirdUnit>();
    unit->id = kind;
    unit->speedFly = k.speedFly;
    unit->speedFlyUp = k.speedFlyUp;
    unit->distanceY = k.distanceY;
    unit->type = k.type;
    // The unit keeps this collider so it can switch it off at death and on again at respawn.
    unit->boxCol = collider;
    engine::Object* look = scene.CreateObject("texture", root);
    auto* r = look->AddComponent<BirdRenderer>();
    r->bird = unit;
    r->sortingLayer = 5;
    return root;
}

std::string BirdKey(int kind) {
    return "bird_" + std::to_string(kind);
}

}  // namespace

void EnsureBirdTemplates(DataManager& hub) {
    DataResource& resource = hub.dataResource;
    // Lists that already hold entries are left alone. The push order matters, because a bird's id
    // is its index in this list.
    if (resource.listTemplateBird.empty())
        for (int k = 0; k < kBirdKinds; ++k)
            resource.listTemplateBird.push_back(BirdKey(k));
    if (resource.listObjMapBirds.empty())
        resource.listObjMapBirds.push_back(BirdsContent::Get().birdsMapKey);
    engine::TemplateRegistry& templates = engine::Engine::Current().templates;
    // The lambda captures the kind by value because it is called after this loop has ended.
    for (int k = 0; k < kBirdKinds; ++k)
        if (!templates.Has(BirdKey(k)))
            templates.Register(BirdKey(k),
                               [k](engine::Scene& scene) { return BuildBird(scene, k); });
    // The hook stamps the pool's id on the unit, so the bird is later stored under the same id. A
    // hook that is already installed is kept.
    if (hub.poolManger && !hub.poolManger->hooks.initBird)
        hub.poolManger->hooks.initBird = [](engine::Object& o, int id) {
            if (auto* unit = o.GetComponent<BirdUnit>()) unit->id = id;
        };
}

}  // namespace parabola
