/*
 * Spawns, moves and draws short-lived particles. Play starts either a steady flow or a single
 * burst, and both go through Emit, which enforces the particle limit. Update ages and moves the
 * live particles, removes the expired ones and then emits, so new particles find the freed room
 * and first move on the next step. Settings are read at each use, so changes to gravity, drag,
 * size or colour also affect live particles.
 */
#include "engine/anim/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/render/painter.h"

namespace engine {

ParticleEmitter::ParticleEmitter(EmitterSettings s, uint64_t seed) : settings(s), random_(seed) {}

void ParticleEmitter::Play() {
    particles_.clear();
    carry_ = 0.0f;
    if (settings.looping) {
        emitting_ = true;
    } else {
        emitting_ = false;
        Emit(settings.burstCount);
    }
}

// Without clear, live particles play out their remaining lifetime.
void ParticleEmitter::Stop(bool clear) {
    emitting_ = false;
    carry_ = 0.0f;
    if (clear) particles_.clear();
}

void ParticleEmitter::Emit(int n) {
    // If the limit was lowered below the current count, room is 0 and nothing spawns.
    int room = std::max(0, settings.maxParticles - int(particles_.size()));
    n = std::min(n, room);
    for (int i = 0; i < n; ++i)
        Spawn();
}

void ParticleEmitter::Spawn() {
    const EmitterSettings& s = settings;
    Particle p;
    float dir = s.angle + random_.Range(-0.5f * s.spread, 0.5f * s.spread);
    // Sorting the two limits lets settings give them in either order.
    float speed = random_.Range(std::min(s.speedMin, s.speedMax), std::max(s.speedMin, s.speedMax));
    p.velocity = FromAngle(dir) * speed;
    p.position = position;
    if (s.emitRadius > 0.0f) {
        // sqrt keeps the start points evenly spread over the disc.
        float r = s.emitRadius * std::sqrt(random_.Value());
        p.position += FromAngle(random_.Range(0.0f, 360.0f)) * r;
    }
    p.lifetime = random_.Range(std::min(s.lifetimeMin, s.lifetimeMax),
                               std::max(s.lifetimeMin, s.lifetimeMax));
    p.rotation = random_.Range(0.0f, 360.0f);
    p.spin = random_.Range(std::min(s.spinMin, s.spinMax), std::max(s.spinMin, s.spinMax));
    particles_.push_back(p);
}

void ParticleEmitter::Update(float dt) {
    if (!(dt > 0.0f)) return;
    const EmitterSettings& s = settings;
    // Drag of 2 over 0.1 seconds keeps 0.8 of the velocity; the floor at 0 stops a long step from
    // reversing it.
    float keep = std::max(0.0f, 1.0f - s.drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + s.gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (emitting_ && s.rate > 0.0f) {
        // Carries the fraction between steps: 10 per second over 0.25 seconds emits 2 and keeps
        // 0.5. Whole particles refused by a full emitter are dropped, not saved up.
        carry_ += s.rate * dt;
        int n = int(carry_);
        carry_ -= float(n);
        Emit(n);
    }
}

void ParticleEmitter::Draw(Painter& painter) const {
    const EmitterSettings& s = settings;
    for (const Particle& p : particles_) {
        float t = Clamp01(p.life());
        float size = LerpF(s.sizeStart, s.sizeEnd, t);
        Color c = LerpColor(s.colorStart, s.colorEnd, t);
        if (size <= 0.0f || c.a == 0) continue;
        switch (s.shape) {
            case ParticleShape::Circle:
                painter.FillCircle(p.position, 0.5f * size, c);
                break;
            case ParticleShape::Quad: {
                Vec2 u = FromAngle(p.rotation) * (0.5f * size);
                // Perpendicular to u and of equal length, so the corners form a square with sides
                // of size.
                Vec2 v{-u.y, u.x};
                Vec2 pts[4] = {p.position - u - v, p.position + u - v, p.position + u + v,
                               p.position - u + v};
                painter.FillPolygon(pts, c);
                break;
            }
            case ParticleShape::Streak:
                // The tail trails behind the motion and grows with speed; size is the line's
                // width.
                painter.Line(p.position - p.velocity * s.streakLength, p.position, size, c, true);
                break;
        }
    }
}

}  // namespace engine
