#include "game/weapons/weapons_sandbox.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/app.h"
#include "engine/app/sandbox.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_scene.h"
#include "engine/render/backend.h"
#include "engine/render/contact_sheet.h"
#include "engine/render/render_system.h"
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
#include "game/weapons/weapon_skill.h"
#include "game/weapons/weapon_templates.h"

namespace parabola {
namespace {

using engine::Color;
using engine::Vec2;

constexpr float kCellWidth = 8.0f;
constexpr float kCellHeight = 6.5f;  // a lane's blasts stay clear of the next row's picture
constexpr float kCycle = 4.5f;       // seconds between two throws of one lane

// One lane's throw: the drag angle and force, and when (seconds after the launch) the skill is
// started; a negative time for a weapon without a skill. `photoAt` is when the lane's picture
// on the contact sheet is taken, seconds after its first launch.
struct Lane {
    int hero;
    const char* move;  // what the picture shows, after the hero's name; empty for a plain throw
    float angle, force, skillAt, photoAt;
};
const Lane kLanes[] = {
    {1, "", 32.0f, 1.25f, -1.0f, 0.35f},
    {4, "", 30.0f, 1.25f, -1.0f, 0.35f},
    {19, "", 34.0f, 1.25f, -1.0f, 0.35f},
    {13, "", 36.0f, 1.25f, -1.0f, 0.35f},
    {14, "the roll", 40.0f, 0.85f, -1.0f, 0.8f},
    {2, "turn back", 50.0f, 1.0f, 0.45f, 0.7f},
    {20, "the shark", 35.0f, 1.3f, 0.4f, 0.5f},
    {12, "the dash", 40.0f, 0.8f, 0.2f, 0.35f},
    {3, "landing blast", 38.0f, 1.05f, -1.0f, 0.95f},
    {5, "landing blast", 42.0f, 1.05f, -1.0f, 0.95f},
    {7, "the boost", 35.0f, 0.8f, 0.3f, 0.45f},
    {11, "the dive", 45.0f, 1.2f, 0.65f, 0.8f},
    {6, "detonation", 40.0f, 1.1f, 0.6f, 0.7f},
    {18, "detonation", 40.0f, 1.1f, 0.6f, 0.7f},
    {10, "the field", 40.0f, 1.1f, 0.55f, 0.9f},
    {8, "three claws", 40.0f, 1.0f, 0.4f, 0.55f},
    {21, "three bolts", 45.0f, 1.0f, 0.45f, 0.55f},
    {9, "five cards", 50.0f, 1.1f, 0.5f, 0.65f},
    {16, "the ray", 50.0f, 1.0f, 0.35f, 1.3f},
    {17, "the ray", 50.0f, 1.0f, 0.35f, 1.1f},
    // Last, alone in its row: its children fly wide of the lane.
    {15, "the burst", 50.0f, 1.1f, 0.5f, 0.65f},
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

// Throws one lane's weapon every cycle and starts its skill on time. Each throw takes a
// projectile from the sandbox's pool, as a duelist's shot does, so a split weapon's children
// come from that pool and every projectile goes back to it.
class LaneDirector : public engine::Component {
  public:
    Lane lane{};
    Vec2 origin{};
    SandboxDuelist* shooter = nullptr;
    ObjectPoolManager* pool = nullptr;
    engine::Ref<WeaponController> weapon;  // the shot in play
    float clock = 0.0f;
    int throws = 0;
    bool skillDone = false;

  protected:
    void Update() override {
        clock += time().deltaTime;
        WeaponController* w = weapon.Get();
        const bool over = !w || (!w->isFire && !w->gameObject()->activeSelf());
        if (clock >= kCycle || (over && clock > 3.5f)) w = Throw(w);
        auto* skilled = dynamic_cast<SkillWeaponController*>(w);
        if (skilled && lane.skillAt >= 0.0f && !skillDone && clock >= lane.skillAt) {
            skillDone = true;
            // What a tap does in flight.
            if (skilled->isCheckActive && !skilled->isStop) {
                skilled->isCheckActive = false;
                skilled->ActiveWeapon();
            }
        }
    }

  private:
    WeaponController* Throw(WeaponController* last) {
        if (last && last->isFire) last->DisableWeapone();  // still out when its turn is over
        clock = 0.0f;
        skillDone = false;
        engine::Object* o = pool ? pool->SpawnWeapon(shooter->idWeapon) : nullptr;
        WeaponController* w = o ? o->GetComponent<WeaponController>() : nullptr;
        weapon = w;
        if (!w) return nullptr;
        w->playerController = shooter;
        o->transform.SetPosition(shooter->ShotOrigin());
        w->Fire(lane.force, lane.angle, false);
        ++throws;
        return w;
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

// The contact sheet: one picture of each lane, its camera on that lane alone, taken photoAt
// seconds into the lane's first throw; when every lane has its picture the sheet is saved and
// the run ends.
class SheetMaker : public engine::Component {
  public:
    static constexpr int kFrameWidth = 800, kFrameHeight = 600, kColumns = 7;  // one lane wide
    std::string path;
    std::vector<LaneDirector*> lanes;

  protected:
    void LateUpdate() override {
        if (done_ || lanes.empty()) return;
        if (!backend_) {
            engine::BackendOptions options;
            options.kind = engine::BackendKind::Offscreen;
            options.width = kFrameWidth;
            options.height = kFrameHeight;
            backend_ = engine::CreateRenderBackend(options);
            taken_.assign(lanes.size(), false);
            if (!backend_) return Finish(false);
        }
        for (size_t i = 0; i < lanes.size(); ++i) {
            LaneDirector* d = lanes[i];
            if (taken_[i] || d->throws < 1 || d->clock < d->lane.photoAt) continue;
            if (d->throws > 1) return Finish(false);  // a frame came too late
            Photograph(*d);
            taken_[i] = true;
        }
        if (std::all_of(taken_.begin(), taken_.end(), [](bool t) { return t; })) Finish(true);
    }

  private:
    void Photograph(const LaneDirector& d) {
        auto* camera = gameObject()->GetComponent<engine::CameraComponent>();
        if (!camera) return;
        const Vec2 was = transform().localPosition;
        const float size = camera->camera.size;
        // The lane from its title to a little above the highest lob.
        transform().localPosition = d.origin + Vec2{0.0f, 1.3f};
        camera->camera.size = 3.0f;
        engine::RenderSystem renderer;
        renderer.Render(engine::Engine::Current().scenes(), *backend_);
        pictures_.push_back({&d, backend_->ReadPixels()});
        backend_->EndFrame();
        transform().localPosition = was;
        camera->camera.size = size;
    }
    void Finish(bool complete) {
        done_ = true;
        bool saved = false;
        if (complete) {
            // In the order of the lanes, not of the moments they were taken.
            engine::ContactSheet sheet(kFrameWidth, kFrameHeight, 0.5f, kColumns);
            for (LaneDirector* d : lanes)
                for (const auto& [lane, pixels] : pictures_)
                    if (lane == d) sheet.Add(pixels);
            saved = sheet.SavePng(path);
            if (saved)
                engine::Log::Info("weapons sheet: " + std::to_string(sheet.count()) +
                                  " heroes in " + path);
        }
        if (!saved) engine::Log::Error("weapons sheet: could not make " + path);
        if (engine::App* app = engine::App::Current()) app->RequestQuit(saved ? 0 : 1);
    }

    std::unique_ptr<engine::RenderBackend> backend_;
    std::vector<bool> taken_;
    std::vector<std::pair<const LaneDirector*, std::vector<Color>>> pictures_;
    bool done_ = false;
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

// The lane's caption: the hero's name as players know it, and the move pictured.
std::string LaneTitle(const DataShopController& shop, const Lane& lane) {
    const CharacterShopData* hero = shop.GetCharacter(lane.hero);
    std::string title = hero ? hero->nameItem : "hero " + std::to_string(lane.hero);
    if (*lane.move) title += std::string(": ") + lane.move;
    return title;
}

LaneDirector* BuildLane(engine::Scene& scene, ObjectPoolManager& pool, const Lane& lane,
                        Vec2 origin) {
    // The ground under both, a platform the weapons land on.
    engine::Object* ground = StaticBox(scene, "ground", origin + Vec2{0.0f, -0.25f},
                                       {kCellWidth - 0.4f, 0.5f}, StringHelper::TAG_FLATFROM);
    auto* groundLook = ground->AddComponent<engine::ShapeRenderer>();
    groundLook->sortingLayer = -2;
    groundLook->AddRect({-kCellWidth * 0.5f + 0.2f, -0.25f}, {kCellWidth * 0.5f - 0.2f, 0.25f},
                        Color::Hex(0x6B4F3A));
    groundLook->AddRect({-kCellWidth * 0.5f + 0.2f, 0.12f}, {kCellWidth * 0.5f - 0.2f, 0.25f},
                        Color::Hex(0x8FCB5B));
    groundLook->AddText(LaneTitle(*pool.dataShop, lane), {0.0f, -0.75f}, 0.42f,
                        Color::Hex(0xFFFFFF), engine::TextAlign::Center, Color::Hex(0x1B1B1B));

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
    dummy->competitor = shooter;
    shooter->competitor = dummy;
    auto* body = dummyObject->AddComponent<engine::Rigidbody2D>(
        engine::BodyDef{.type = engine::BodyType::Kinematic, .position = dummyAt});
    engine::ColliderDef part;
    part.tag = std::string(StringHelper::TAG_PLAYER);
    part.name = WeaponController::kBoxBody;
    part.size = {0.7f, 1.5f};
    part.offset = {0.0f, 0.85f};
    body->AddCollider(part);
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

    auto* director = scene.CreateObject("director")->AddComponent<LaneDirector>();
    director->lane = lane;
    director->origin = origin;
    director->shooter = shooter;
    director->pool = &pool;
    director->clock = kCycle - 0.5f;  // the first throw half a second in
    return director;
}

void BuildWeaponsSandbox(engine::Scene& scene) {
    engine::Object* cam = scene.CreateObject("Main Camera");
    auto* camera = cam->AddComponent<engine::CameraComponent>();
    camera->camera.size = kGridHalfHeight;
    camera->background = Color::Hex(0x9CD3F0);
    cam->AddComponent<FitGrid>();
    // A pool of the sandbox's own, filled from the catalogues as the hub's is for a match.
    auto catalogues = GameCatalogues::Current();
    if (!catalogues) return;
    auto* holder = scene.CreateObject("weapon pool");
    struct Resources : engine::Component {
        std::shared_ptr<const GameCatalogues> catalogues;
        DataResource resource;
    };
    auto* resources = holder->AddComponent<Resources>();
    resources->catalogues = catalogues;
    resources->resource = DataResource::Build(catalogues->dataShop);
    auto* pool = holder->AddComponent<ObjectPoolManager>();
    pool->dataResource = &resources->resource;
    pool->dataShop = &catalogues->dataShop;
    pool->Init();
    EnsureWeaponTemplates(*pool);
    std::vector<LaneDirector*> lanes;
    for (size_t i = 0; i < std::size(kLanes); ++i) {
        const float col = float(i % 4), row = float(i / 4);
        const Vec2 origin{(col - 1.5f) * kCellWidth,
                          (float(kRows - 1) * 0.5f - row) * kCellHeight - 1.5f};
        lanes.push_back(BuildLane(scene, *pool, kLanes[i], origin));
    }
    const engine::App* app = engine::App::Current();
    if (app && app->options().Has(kWeaponsSheetOption)) {
        auto* sheet = cam->AddComponent<SheetMaker>();
        sheet->path = app->options().Get(kWeaponsSheetOption);
        sheet->lanes = lanes;
    }
}

}  // namespace

void RegisterWeaponsSandbox(engine::SandboxRegistry& registry) {
    registry.Register("weapons",
                      "every hero's weapon thrown at a target dummy, skills on cue (with "
                      "--weapons-sheet PATH: a contact sheet of the 21 shots)",
                      BuildWeaponsSandbox);
}

engine::OptionSpec WeaponsSheetOption() {
    return {kWeaponsSheetOption, true,
            "with --sandbox weapons: save a contact sheet of every hero's shot to PATH (PNG), "
            "then quit"};
}

}  // namespace parabola
