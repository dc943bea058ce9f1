/*
 * Builds an arena from its data and keeps the sky level with the camera. BuildArena fills a
 * MapController on the scenery root and adds the platform colliders; the sky stays put until Init
 * supplies a camera, after which each LateUpdate moves it.
 */
#include "game/duel/map_controller.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/physics_scene.h"
#include "game/duel/camera_controller.h"
#include "game/duel/duel_content.h"

namespace parabola {

// isInit must be set before FollowCamera, which otherwise returns early; the call places the sky
// at once instead of at the next LateUpdate.
void MapController::Init(CameraController* camera) {
    cameraController = camera;
    transCamera = camera ? camera->gameObject() : nullptr;
    isInit = true;
    FollowCamera();
}

void MapController::FollowCamera() {
    if (!isInit || !transCamera || !transObjMoveToCamera) return;
    engine::Vec2 at = transObjMoveToCamera->transform.position();
    // Only x changes: with the camera at x 12 and offset 3 the sky goes to 15.
    at.x = transCamera->transform.position().x + offset;
    transObjMoveToCamera->transform.SetPosition(at);
}

MapController* BuildArena(engine::Scene& scene, const ArenaData& data) {
    const DuelContent& content = DuelContent::Get();
    engine::Object* root =
        content.buildArenaVisuals ? content.buildArenaVisuals(scene, data) : nullptr;
    if (!root) {
        engine::Log::Error("no scenery for the arena '" + data.name + "'");
        root = scene.CreateObject(data.name);
    }
    auto* map = root->AddComponent<MapController>();
    // Only the pointer is kept, so the arena data must outlive the map.
    map->arena = &data;
    map->numberGetPlayerFisrt = data.numberGetPlayerFisrt;
    map->listElementSpawn = data.listElementSpawn;
    map->posTutPlaye1 = data.posTutPlaye1;
    map->posTutPlaye2 = data.posTutPlaye2;
    map->offset = data.offset;
    map->transObjMoveToCamera = root->Find("Sky");

    engine::Object* solid = scene.CreateObject("Platform Bodies", root);
    auto* body = solid->AddComponent<engine::Rigidbody2D>(
        engine::BodyDef{.type = engine::BodyType::Static, .name = "platforms"});
    for (const PlatformBox& box : data.platforms) {
        engine::ColliderDef def;
        def.shape = engine::ShapeType::Box;
        // A box from (2, 0) to (6, 1) gets size (4, 1) and centre offset (4, 0.5).
        def.size = box.max - box.min;
        def.offset = 0.5f * (box.min + box.max);
        def.tag = std::string(box.tag);
        def.name = "Platform";
        body->AddCollider(def);
    }
    return map;
}

}  // namespace parabola
