// Tweens: values driven from a start to an end over time with an ease. Targets are reached
// through getter/setter callbacks, so anything with a position, scale or number can be
// animated (the object model binds its transforms here). Each tween may carry an owner token;
// KillAll(owner) stops every tween of that owner, which is what a screen or object does when
// it goes away. A tween may also carry a lifetime guard: once the guarded object is gone the
// tween dies quietly without touching its target.
//
//   runner.Move(bulletPosition, target, 1.2f, {.owner = this, .onComplete = [this] { ... }});
//   runner.PunchScale(buttonScale, {0.2f, 0.2f}, 0.35f, 0, 0.0f, {.owner = this});
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/math/vec2.h"

namespace engine {

// Game time stops with the game's time scale (pause); real time does not.
enum class TweenTime { Game, Real };

struct Vec2Property {
    std::function<Vec2()> get;
    std::function<void(Vec2)> set;
};

struct FloatProperty {
    std::function<float()> get;
    std::function<void(float)> set;
};

struct TweenOptions {
    const void* owner = nullptr;
    float delay = 0.0f;  // seconds before the start value is read and the tween moves
    Ease ease = Ease::OutQuad;
    TweenTime time = TweenTime::Game;
    std::function<void()> onComplete{};
    // When set, the tween is dropped untouched as soon as this expires.
    std::weak_ptr<const void> lifetime{};
};

// Names a tween; 0 is "none". Stale handles are harmless.
struct TweenHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const TweenHandle&) const = default;
};

class TweenRunner {
  public:
    TweenRunner() = default;
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // Moves a world position (Move) or a local one (LocalMove) to `to`.
    TweenHandle Move(Vec2Property position, Vec2 to, float duration, TweenOptions options = {});
    TweenHandle LocalMove(Vec2Property localPosition, Vec2 to, float duration,
                          TweenOptions options = {});
    TweenHandle Scale(Vec2Property scale, Vec2 to, float duration, TweenOptions options = {});
    // Kicks the scale by `punch` and lets it swing back: vibrato extra swings, each backswing
    // elasticity (0..1) as strong as the swing out. Always ends exactly at the start scale.
    TweenHandle PunchScale(Vec2Property scale, Vec2 punch, float duration, int vibrato = 10,
                           float elasticity = 1.0f, TweenOptions options = {});
    // A float from one value to another.
    TweenHandle Value(std::function<void(float)> setter, float from, float to, float duration,
                      TweenOptions options = {});
    // A normalised scroll position (clamped to 0..1) from where it is to `to`.
    TweenHandle ScrollPosition(FloatProperty position, float to, float duration,
                               TweenOptions options = {});
    // Counts an integer from one value to another and hands over its text whenever it
    // changes; format turns the number into the shown text (default: the plain number).
    TweenHandle CountText(std::function<void(const std::string&)> setter, int from, int to,
                          float duration, TweenOptions options = {},
                          std::function<std::string(int)> format = nullptr);

    // Advances game-time tweens by gameDt (already scaled: 0 while paused) and real-time
    // tweens by realDt. Tweens created during a tick start moving on the next one.
    void Tick(float gameDt, float realDt);

    // Stops a tween. With complete it first jumps to its end and runs its completion.
    void Kill(TweenHandle handle, bool complete = false);
    void KillAll(const void* owner, bool complete = false);
    void Clear();

    bool IsActive(TweenHandle handle) const;
    size_t ActiveCount() const;
    size_t ActiveCount(const void* owner) const;

  private:
    struct Entry {
        uint64_t id = 0;
        TweenOptions options;
        bool guarded = false;
        float duration = 0.0f;
        float elapsed = 0.0f;
        float delayLeft = 0.0f;
        bool started = false;
        bool dead = false;
        std::function<void()> begin;              // reads the start value
        std::function<void(float, float)> apply;  // eased progress, raw progress
    };

    TweenHandle Add(float duration, TweenOptions options, std::function<void()> begin,
                    std::function<void(float, float)> apply);
    TweenHandle Vec2Tween(Vec2Property property, Vec2 to, float duration, TweenOptions options);
    bool Expired(const Entry& e) const;
    void Finish(Entry& e, bool runCompletion);
    // Dead entries are erased only when no tick or kill is running further up the stack, so
    // callbacks may create and kill tweens freely.
    void Leave();

    std::vector<std::unique_ptr<Entry>> entries_;
    uint64_t nextId_ = 1;
    int depth_ = 0;
};

// Offset of a punch at normalised time t in [0, 1], as a fraction of the punch.
float PunchCurve(float t, int vibrato, float elasticity);

}  // namespace engine
