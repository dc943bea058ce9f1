/*
 * Builds a test scene in which every lane throws one weapon at a dummy again and again. The scene
 * builder sets up the camera, the catalogue data and the templates, then BuildLane places a
 * shooter, a dummy and a weapon object for each table entry. A LaneDirector per lane reuses that
 * one object: it fires it, starts its skill at the set time and fires again when the cycle is
 * over. The templates must be registered before the first lane, because lanes instantiate their
 * weapons straight from the registry.
 */
#include "game/weapons/weapons_sandbox.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/sandbox.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_scene.h"
#include "engine/render/renderer2d.h"
#include "engine/ui/ui_screen.h"
#include "game/foundation/data_config.h"
#include "game/foundation/string_helper.h"
#include "game/hub/game_catalogues.h"
#include "game/hub/object_pool_manager.h"
#include "game/profile/data_resource.h"
#include "game/services/audio_assistant.h"
#include "game/weapons/weapon_controller.h"
#include "game/weapons/weapon_duelist.h"
#include "game/weapons/weapon_public.h"
#include "game/weapons/weapon_skill.h"
#include "game/weapons/weapon_templates.h"

namespace parabola {
namespace {

using engine::Color;
using engine::Vec2;

constexpr float kCellWidth = 8.0f;
constexpr float kCellHeight = 5.5f;
// Has to stay above the 3.5 seconds of the early restart and above every skillAt in the table.
constexpr float kCycle = 4.5f;  // seconds between two throws of one lane

// One lane's throw: the drag angle and force, and when (seconds after the launch) the skill is
// started; a negative time for a weapon without a skill.
struct Lane {
    // Counts from 1; the weapon id is 99 + hero, so hero 1 throws weapon 100.
    int hero;
    const char* title;
    float angle, force, skillAt;
};
// The order here is the order on screen, filled row by row with four lanes in each.
const Lane kLanes[] = {
    {1, "Archer", 32.0f, 1.25f, -1.0f},
    {4, "Pantheon", 30.0f, 1.25f, -1.0f},
    {19, "Vegeta", 34.0f, 1.25f, -1.0f},
    {13, "Deadpool", 36.0f, 1.25f, -1.0f},
    {14, "Groot: the roll", 40.0f, 0.85f, -1.0f},
    {2, "Captain: turn back", 50.0f, 1.0f, 0.45f},
    {20, "Aquaman: the shark", 35.0f, 1.3f, 0.4f},
    {12, "BlackPanther: the dash", 40.0f, 0.8f, 0.2f},
    {3, "BatMan: landing blast", 38.0f, 1.05f, -1.0f},
    {5, "HarlyQueen: landing blast", 42.0f, 1.05f, -1.0f},
    {7, "IronMan: the boost", 35.0f, 0.8f, 0.3f},
    {11, "Venom: the dive", 45.0f, 1.2f, 0.55f},
    {6, "Joker: detonation", 40.0f, 1.1f, 0.6f},
    {18, "Beerus: detonation", 40.0f, 1.1f, 0.6f},
    {10, "Thor: the field", 40.0f, 1.1f, 0.55f},
};

// Rounds up, so a part-filled row still counts: 15 lanes give (15 + 3) / 4 = 4 rows.
constexpr int kRows = int((std::size(kLanes) + 3) / 4);
// Half of the rows' height plus a margin: 4 * 5.5 * 0.5 + 0.4 = 11.4.
constexpr float kGridHalfHeight = float(kRows) * kCellHeight * 0.5f + 0.4f;

// A stand-in duelist: the shooter of a lane, or its target dummy (a post with a body and a
// head collider that flashes when struck).
class SandboxDuelist : public engine::Component, public WeaponDuelist {
  public:
    int id = 0;
    int idWeapon = 100;
    SandboxDuelist* competitor = nullptr;
    engine::ShapeRenderer* look = nullptr;
    // Starts well in the past, so the dummy does not flash when the scene opens at time 0.
    double struckAt = -10.0;

    int IdDuelist() const override { return id; }
    int IdWeaponHeld() const override { return idWeapon; }
    engine::Object* DuelistRoot() const override { return gameObject(); }
    Vec2 ShotOrigin() const override { return transform().position() + Vec2{0.3f, 1.5f}; }
    Vec2 ProbeOrigin() const override { return ShotOrigin(); }
    // Only the moment of the hit is kept. The damage is dropped, so the dummy can be struck
    // without end.
    void TakeHit(WeaponController&, float, const WeaponShopData*, int, bool) override {
        struckAt = time().time;
    }
    void TakeSilentHit(float, const WeaponShopData*, int) override { struckAt = time().time; }
    void HoldStillWhenFalling() override {}
    void ShowBoneBlood(int) override {}
    engine::Object* BodyPartObject(TypeHit) const override { return nullptr; }
    const std::vector<engine::Object*>* FxBlood() const override { return nullptr; }
    bool ArenaCameraBounds(Vec2&, Vec2&) const override { return false; }
    void HandCameraToOpponent() override {}
    engine::Object* SceneRoot() const override { return nullptr; }
    WeaponDuelist* Competitor() const override { return competitor; }
    bool IsShotTargetAi() const override { return true; }
    // False keeps a launch from switching the weapon to isAI, so the activation windows stay out
    // of it and the LaneDirector decides when the skill starts.
    bool PlaysSkillsByItself() const override { return false; }
    void PlayWeaponSound(std::string_view clip) override { AudioAssistant::Shot(clip); }

  protected:
    void Update() override {
        // Flashes for 0.4 seconds after a hit. The shooter leaves look null and so never flashes.
        if (look) look->alpha = time().time - struckAt < 0.4 ? 0.55f : 1.0f;
    }
};

// Throws one lane's weapon every cycle and starts its skill on time.
class LaneDirector : public engine::Component {
  public:
    Lane lane{};
    SandboxDuelist* shooter = nullptr;
    engine::Object* weaponObject = nullptr;
    float clock = 0.0f;
    bool skillDone = false;

  protected:
    void Update() override {
        auto* weapon = weaponObject ? weaponObject->GetComponent<WeaponController>() : nullptr;
        if (!weapon) return;
        clock += time().deltaTime;
        // A weapon that is still active gets the full 4.5 seconds; one that has finished and is
        // hidden is thrown again once 3.5 have passed.
        if (clock >= kCycle || (!weapon->isFire && !weaponObject->activeSelf() && clock > 3.5f)) {
            // A weapon still in flight is ended before it is reused. It then returns under this
            // director, wherever the last throw left it, and is moved to the shot point before
            // Fire so that the new flight starts there.
            if (weapon->isFire) weapon->DisableWeapone();
            weaponObject->SetParent(gameObject(), true);
            weaponObject->transform.SetPosition(shooter->ShotOrigin());
            weapon->Fire(lane.force, lane.angle, false);
            // Restarted with the launch, because skillAt is measured from it.
            clock = 0.0f;
            skillDone = false;
        }
        // Null for a weapon without a skill, which then skips the block below.
        auto* skilled = dynamic_cast<SkillWeaponController*>(weapon);
        if (skilled && lane.skillAt >= 0.0f && !skillDone && clock >= lane.skillAt) {
            // Marked even when the skill is no longer armed, so a weapon that stopped early misses
            // its cue for this throw and is not tried again in later frames.
            skillDone = true;
            // What a tap does in flight.
            if (skilled->isCheckActive && !skilled->isStop) {
                // Same order as in SkillWeaponController::Tick: disarm first, then start, so the
                // skill runs once per shot.
                skilled->isCheckActive = false;
                skilled->ActiveWeapon();
            }
        }
    }
};

// Keeps the whole grid in view on a tall screen too.
class FitGrid : public engine::Component {
  protected:
    void LateUpdate() override {
        auto* camera = gameObject()->GetComponent<engine::CameraComponent>();
        const float ratio = engine::UiScreen::Ratio();
        // The size is half the visible height, so the width needed, 16.5 to each side, is divided
        // by the ratio. At a ratio of 0.5 that gives 33, while on a wide screen the 11.4 of the
        // rows wins. The check on the ratio also prevents a division by zero.
        if (camera && ratio > 0.0f)
            camera->camera.size =
                std::max(kGridHalfHeight, (kCellWidth * 4.0f * 0.5f + 0.5f) / ratio);
    }
};

engine::Object* StaticBox(engine::Scene& scene, const char* name, Vec2 centre, Vec2 size,
                          std::string_view tag) {
    engine::Object* o = scene.CreateObject(name);
    o->transform.localPosition = centre;
    // The body gets the centre as well as the transform, so the collider and the drawing start in
    // the same place.
    auto* body = o->AddComponent<engine::Rigidbody2D>(engine::BodyDef{.position = centre});
    engine::ColliderDef def;
    def.size = size;
    def.tag = std::string(tag);
    body->AddCollider(def);
    return o;
}

// Places the scenery and both duelists first and the weapon last. If the weapon has no template or
// no record, the lane stays on screen but nothing is thrown in it.
void BuildLane(engine::Scene& scene, ObjectPoolManager& pool, const Lane& lane, Vec2 origin) {
    // The ground under both, a platform the weapons land on.
    engine::Object* ground = StaticBox(scene, "ground", origin + Vec2{0.0f, -0.25f},
                                       {kCellWidth - 0.4f, 0.5f}, StringHelper::TAG_FLATFROM);
    // Shapes are drawn relative to the ground's centre, which lies 0.25 below the lane's origin.
    // The top edge at 0.25 is therefore the origin's height, where both duelists stand.
    auto* groundLook = ground->AddComponent<engine::ShapeRenderer>();
    groundLook->sortingLayer = -2;
    groundLook->AddRect({-kCellWidth * 0.5f + 0.2f, -0.25f}, {kCellWidth * 0.5f - 0.2f, 0.25f},
                        Color::Hex(0x6B4F3A));
    groundLook->AddRect({-kCellWidth * 0.5f + 0.2f, 0.12f}, {kCellWidth * 0.5f - 0.2f, 0.25f},
                        Color::Hex(0x8FCB5B));
    groundLook->AddText(lane.title, {0.0f, -0.75f}, 0.42f, Color::Hex(0xFFFFFF),
                        engine::TextAlign::Center, Color::Hex(0x1B1B1B));

    engine::Object* shooterObject = scene.CreateObject("shooter");
    shooterObject->transform.localPosition = origin + Vec2{-3.2f, 0.0f};
    auto* shooter = shooterObject->AddComponent<SandboxDuelist>();
    shooter->id = 0;
    shooter->idWeapon = 99 + lane.hero;
    auto* shooterLook = shooterObject->AddComponent<engine::ShapeRenderer>();
    shooterLook->AddRoundedRect({-0.25f, 0.0f}, {0.25f, 1.3f}, 0.2f, Color::Hex(0x3B4A5A));
    shooterLook->AddCircle({0.0f, 1.6f}, 0.28f, Color::Hex(0x3B4A5A));

    engine::Object* dummyObject = scene.CreateObject("target dummy");
    const Vec2 dummyAt = origin + Vec2{2.4f, 0.0f};
    dummyObject->transform.localPosition = dummyAt;
    dummyObject->tag = std::string(StringHelper::TAG_PLAYER);
    auto* dummy = dummyObject->AddComponent<SandboxDuelist>();
    dummy->id = 1;
    // Linked both ways, because a weapon finds its opponent through its shooter's Competitor().
    dummy->competitor = shooter;
    shooter->competitor = dummy;
    // Kinematic, so the weapons that strike the dummy do not push it away.
    auto* body = dummyObject->AddComponent<engine::Rigidbody2D>(
        engine::BodyDef{.type = engine::BodyType::Kinematic, .position = dummyAt});
    engine::ColliderDef part;
    part.tag = std::string(StringHelper::TAG_PLAYER);
    part.name = WeaponController::kBoxBody;
    part.size = {0.7f, 1.5f};
    part.offset = {0.0f, 0.85f};
    body->AddCollider(part);
    // The same definition is reused for the head, so the player tag carries over. The body box
    // spans 0.1 to 1.6 in height and the head circle 1.63 to 2.27, so the two do not overlap.
    part.name = WeaponController::kBoxHead;
    part.shape = engine::ShapeType::Circle;
    part.radius = 0.32f;
    part.offset = {0.0f, 1.95f};
    body->AddCollider(part);
    dummy->look = dummyObject->AddComponent<engine::ShapeRenderer>();
    dummy->look->AddStroke({0.0f, 0.0f}, {0.0f, 1.7f}, 0.14f, Color::Hex(0x8A5A2E));
    dummy->look->AddRoundedRect({-0.35f, 0.3f}, {0.35f, 1.6f}, 0.25f, Color::Hex(0xE8D9B0));
    dummy->look->AddCircle({0.0f, 0.95f}, 0.24f, Color::Hex(0xD0402B));
    dummy->look->AddCircle({0.0f, 0.95f}, 0.12f, Color::Hex(0xFFFFFF));
    dummy->look->AddCircle({0.0f, 1.95f}, 0.32f, Color::Hex(0xE8D9B0));

    const std::vector<std::string>& keys = pool.dataResource->listTemplateWeapon;
    const int index = DataConfig::mapIdWeapon[shooter->idWeapon];
    // The sign is checked before the cast to size_t, which would turn a negative index into a huge
    // number.
    if (index < 0 || size_t(index) >= keys.size()) return;
    engine::Object* weaponObject =
        engine::Engine::Current().templates.Instantiate(keys[size_t(index)], scene);
    auto catalogues = GameCatalogues::Current();
    const WeaponShopData* record =
        catalogues ? catalogues->dataShop.GetWeapon(shooter->idWeapon) : nullptr;
    auto* settings = weaponObject ? weaponObject->GetComponent<WeaponPublic>() : nullptr;
    if (!settings || !record) return;
    // Init attaches the controller, so the shooter can be set only after it. It also copies the
    // record, which therefore need not outlive this function.
    settings->Init(*record, index, shooter->idWeapon);
    settings->weaponController->playerController = shooter;
    // Stays hidden until its first throw.
    weaponObject->SetActive(false);
    auto* director = scene.CreateObject("director")->AddComponent<LaneDirector>();
    director->lane = lane;
    director->shooter = shooter;
    director->weaponObject = weaponObject;
    director->clock = kCycle - 0.5f;  // the first throw half a second in
}

void BuildWeaponsSandbox(engine::Scene& scene) {
    engine::Object* cam = scene.CreateObject("Main Camera");
    auto* camera = cam->AddComponent<engine::CameraComponent>();
    camera->camera.size = kGridHalfHeight;
    camera->background = Color::Hex(0x9CD3F0);
    cam->AddComponent<FitGrid>();
    // The templates are registered from the catalogues, as the pool does for a match.
    auto catalogues = GameCatalogues::Current();
    // Without catalogues the scene is just the camera and its background.
    if (!catalogues) return;
    auto* holder = scene.CreateObject("weapon templates");
    // The pool keeps only a raw pointer to the data, so a component on the same holder object owns
    // it and keeps it alive.
    struct Resources : engine::Component {
        DataResource resource;
    };
    auto* resources = holder->AddComponent<Resources>();
    resources->resource = DataResource::Build(catalogues->dataShop);
    auto* pool = holder->AddComponent<ObjectPoolManager>();
    // Must be set before EnsureWeaponTemplates, which registers no weapon keys while it is null.
    pool->dataResource = &resources->resource;
    EnsureWeaponTemplates(*pool);
    for (size_t i = 0; i < std::size(kLanes); ++i) {
        const float col = float(i % 4), row = float(i / 4);
        // Centres the grid on the camera and lowers it by 1.5, since a lane's contents stand above
        // its origin. Lane 0 lands at (-12, 6.75), and lane 5, in column 1 and row 1, at (-4,
        // 1.25).
        const Vec2 origin{(col - 1.5f) * kCellWidth,
                          (float(kRows - 1) * 0.5f - row) * kCellHeight - 1.5f};
        BuildLane(scene, *pool, kLanes[i], origin);
    }
}

}  // namespace

void RegisterWeaponsSandbox(engine::SandboxRegistry& registry) {
    // Hands over the builder itself, so registering creates no scene objects.
    registry.Register(
        "weapons",
        "each hero's weapon with a direct hit or an area thrown at a target dummy, skills on cue",
        BuildWeaponsSandbox);
}

}  // namespace parabola
