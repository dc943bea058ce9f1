/*
 * Simulates a trail of points and copies the active ones into a LineRenderer2D. Start sizes both
 * arrays to numberOfPoints, Update shifts and moves the first currentNumberOfPoints entries, and
 * WriteLine hands them to the line. Index 0 stays pinned to the emitter, and higher indices are
 * older points.
 */
#include "game/effects/smoke_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/line_renderer_2d.h"
#include "engine/core/object.h"
#include "engine/core/random.h"

namespace parabola {

using engine::Vec2;

Vec2 SmokeController::SmokeDirection() {
    // (1, r, -1) normalised; the depth part only shortens the other two.
    const float r = smokeRandom.Range(0.0f, 1.0f);
    // With the default spread and riseSpeed, r = 0 gives about (0.14, 0.25) and r = 1 about (0.12,
    // 0.37).
    const float len = std::sqrt(2.0f + r * r);
    return {spread / len, r / len * spread + riseSpeed};
}

Vec2 SmokeController::Emitter() const {
    return tr ? tr->position() : Vec2{};
}

void SmokeController::Start() {
    if (!tr) tr = &gameObject()->transform;
    if (!line) line = gameObject()->GetComponent<engine::LineRenderer2D>();
    numberOfPoints = std::max(numberOfPoints, 2);
    // Keeps the count within the arrays, which WriteLine's iterator range relies on.
    currentNumberOfPoints = std::clamp(currentNumberOfPoints, 1, numberOfPoints);
    lineSegment = 1.0f / float(numberOfPoints);
    positions.assign(size_t(numberOfPoints), Emitter());
    directions.assign(size_t(numberOfPoints), Vec2{});
    for (int i = 1; i < numberOfPoints; ++i)
        directions[size_t(i)] = SmokeDirection();
    allPointsAdded = currentNumberOfPoints >= numberOfPoints;
    WriteLine();
}

void SmokeController::Update() {
    if (positions.empty()) return;
    const float dt = time().deltaTime;
    timeSinceUpdate += dt;
    if (timeSinceUpdate > updateSpeed) {
        // Subtracting keeps the remainder: 0.26 s against 0.25 leaves 0.01 for the next step.
        timeSinceUpdate -= updateSpeed;
        if (!allPointsAdded) {
            ++currentNumberOfPoints;
            positions[0] = Emitter();
            directions[0] = SmokeDirection();
            if (currentNumberOfPoints >= numberOfPoints) allPointsAdded = true;
        }
        // Runs from the tail down so each entry is copied before it is overwritten; the other way
        // would spread entry 0 over the line.
        for (int i = currentNumberOfPoints - 1; i > 0; --i) {
            positions[size_t(i)] = positions[size_t(i - 1)];
            directions[size_t(i)] = directions[size_t(i - 1)];
        }
        directions[0] = SmokeDirection();
    }
    for (int i = 1; i < currentNumberOfPoints; ++i)
        positions[size_t(i)] += directions[size_t(i)] * dt;
    positions[0] = Emitter();
    WriteLine();
    // With 10 points the offset slides from 0 towards 0.1, one segment, between two shifts.
    if (allPointsAdded && line)
        line->line.textureOffset = lineSegment * (timeSinceUpdate / updateSpeed);
}

void SmokeController::WriteLine() {
    if (!line) return;
    line->line.points.assign(positions.begin(), positions.begin() + currentNumberOfPoints);
}

}  // namespace parabola
