// A rising smoke line: up to numberOfPoints points that leave the emitter and drift up and
// aside. It starts with two points and grows by one every updateSpeed seconds; every update the
// points move one place along the line and the newest takes a fresh direction at the emitter,
// and the line's dash pattern slides between two updates so the smoke seems to flow.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/random.h"
#include "engine/math/vec2.h"

namespace engine {
class LineRenderer2D;
class Transform;
}  // namespace engine

namespace parabola {

class SmokeController : public engine::Component {
  public:
    engine::LineRenderer2D* line = nullptr;  // found on the object when not set
    engine::Transform* tr = nullptr;         // the emitter: the object itself unless set
    std::vector<engine::Vec2> positions;
    std::vector<engine::Vec2> directions;
    float timeSinceUpdate = 0.0f;
    float lineSegment = 0.0f;
    int currentNumberOfPoints = 2;
    bool allPointsAdded = false;
    int numberOfPoints = 10;
    float updateSpeed = 0.25f;  // seconds between two updates
    float riseSpeed = 0.25f;
    float spread = 0.2f;
    // The smoke's own draws, so that scenery never shifts the game's random sequence (replays
    // and seeded duels stay the same with or without smoke).
    engine::Random smokeRandom{0x5A0CEull};

    // A fresh drift: up at riseSpeed, plus a random slant scaled by spread.
    engine::Vec2 SmokeDirection();

  protected:
    void Start() override;
    void Update() override;

  private:
    engine::Vec2 Emitter() const;
    void WriteLine();
};

}  // namespace parabola
