// Game time. deltaTime is scaled by timeScale (0 while paused); the unscaled and real-time
// values keep running. Real time comes from an injectable clock so headless runs are repeatable.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual double Now() = 0;  // seconds, monotonic
};

// The system's monotonic clock.
class SystemClock final : public Clock {
  public:
    double Now() override;
};

// A clock that only moves when told: headless runs advance it by the fixed frame time.
class ManualClock final : public Clock {
  public:
    double Now() override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

  private:
    double now_ = 0.0;
};

struct Time {
    float deltaTime = 0.0f;          // this frame, scaled
    float unscaledDeltaTime = 0.0f;  // this frame, unscaled
    float timeScale = 1.0f;
    double time = 0.0;  // game seconds since start (scaled)
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;  // from the clock
    int64_t frameCount = 0;
    float fixedDeltaTime = 1.0f / 60.0f;
    float maximumDeltaTime = 0.1f;  // longer real frames are clipped to this
};

}  // namespace engine
