// A small particle system of vector shapes: bursts (a number of particles at once, on Play)
// and looping emitters (a steady rate while playing). Each particle flies from the emitter
// with a speed and direction drawn from the settings' ranges, falls by the gravity, and fades
// and shrinks over its life. Draws come from the emitter's own seeded Random, so the same seed
// and the same calls give the same particles. Positions are in the space the emitter is drawn
// in (usually the world): particles already flying stay put when the emitter moves.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/random.h"
#include "engine/math/color.h"
#include "engine/math/vec2.h"

namespace engine {

class Painter;

enum class ParticleShape {
    Circle,  // size is the diameter
    Quad,    // a square of side size, spinning
    Streak,  // a line along the velocity, size wide, streakLength seconds of flight long
};

struct EmitterSettings {
    ParticleShape shape = ParticleShape::Circle;
    bool looping = false;  // false: one burst per Play
    int burstCount = 12;   // particles per burst
    float rate = 10.0f;    // particles per second while looping
    int maxParticles = 256;

    float lifetimeMin = 0.5f, lifetimeMax = 1.0f;  // seconds
    float speedMin = 1.0f, speedMax = 2.0f;        // units per second
    float angle = 90.0f;                           // centre of the emission cone, degrees
    float spread = 360.0f;                         // full width of the cone, degrees
    float emitRadius = 0.0f;   // particles start within this distance of the emitter
    Vec2 gravity{0.0f, 0.0f};  // acceleration, units per second squared
    float drag = 0.0f;         // fraction of speed lost per second

    float sizeStart = 0.15f, sizeEnd = 0.0f;
    Color colorStart{255, 255, 255, 255};
    Color colorEnd{255, 255, 255, 0};
    float spinMin = 0.0f, spinMax = 0.0f;  // quads, degrees per second
    float streakLength = 0.05f;
};

struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float rotation = 0.0f;
    float spin = 0.0f;

    float life() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
};

class ParticleEmitter {
  public:
    explicit ParticleEmitter(EmitterSettings settings = {}, uint64_t seed = 1);

    EmitterSettings settings;
    Vec2 position;

    // Starts over: drops live particles, then bursts (or starts the steady stream).
    void Play();
    // Stops emitting; live particles finish their lives unless clear is set.
    void Stop(bool clear = false);
    // Emits n particles now, whether playing or not (within maxParticles).
    void Emit(int n);
    void Seed(uint64_t seed) { random_.Seed(seed); }

    bool isEmitting() const { return emitting_; }
    // Emitting or with particles still alive: what a pooled effect waits on.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

    void Update(float dt);
    void Draw(Painter& painter) const;

  private:
    void Spawn();

    Random random_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float carry_ = 0.0f;  // fractional particles owed by the steady stream
};

}  // namespace engine
