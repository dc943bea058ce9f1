// The arena instance of a match: where the duelists may stand (spawn zones, left to right), the
// tutorial spots, and the sky that follows the camera. BuildArena makes one from arena data,
// with the static platform bodies every shot lands on.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "game/duel/arena_data.h"

namespace parabola {

class CameraController;

class MapController : public engine::Component {
  public:
    int numberGetPlayerFisrt = 7;
    std::vector<ElementSpawnPlayer> listElementSpawn;  // left to right
    engine::Object* transObjMoveToCamera = nullptr;
    float offset = 0.0f;
    engine::Vec2 posTutPlaye1{};
    engine::Vec2 posTutPlaye2{};
    CameraController* cameraController = nullptr;
    engine::Object* transCamera = nullptr;
    bool isInit = false;
    const ArenaData* arena = nullptr;  // the data it was built from

    void Init(CameraController* camera);
    // Keeps the background on the camera's x plus offset.
    void FollowCamera();

  protected:
    void LateUpdate() override { FollowCamera(); }
};

// Creates the arena: its visuals, a MapController on the root and one static body holding a
// box collider per platform, tagged as the data says.
MapController* BuildArena(engine::Scene& scene, const ArenaData& arena);

}  // namespace parabola
