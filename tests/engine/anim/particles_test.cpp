/*
 * Follows particle emitters through bursts, steady emission, stopping, the particle cap, motion
 * and drawing. Each test fills in settings, calls Play, advances time with Update, then looks at
 * the live particles or at the calls a recording backend received. Lifetime and speed are ranges,
 * so tests either check the bounds or set both ends equal to get exact values.
 */
#include "engine/anim/particles.h"

#include <gtest/gtest.h>

#include "engine/render/painter.h"
#include "tests/engine/anim/recording_backend.h"

namespace engine {
namespace {

EmitterSettings Burst(int n) {
    EmitterSettings s;
    s.burstCount = n;
    s.lifetimeMin = 0.4f;
    s.lifetimeMax = 0.8f;
    s.speedMin = 1.0f;
    s.speedMax = 3.0f;
    return s;
}

TEST(Particles, BurstSpawnsExactlyNAllDieAndRestartReEmits) {
    ParticleEmitter fx(Burst(25), 7);
    EXPECT_FALSE(fx.IsAlive());
    fx.Play();
    // Play itself spawns the whole burst; no Update is needed first.
    EXPECT_EQ(fx.particles().size(), 25u);
    EXPECT_FALSE(fx.isEmitting());  // a burst does not keep emitting
    for (const Particle& p : fx.particles()) {
        EXPECT_GE(p.lifetime, 0.4f);
        EXPECT_LE(p.lifetime, 0.8f);
        float speed = p.velocity.Length();
        // The speed is recomputed from the velocity's components, so rounding may push it slightly
        // past the limits.
        EXPECT_GE(speed, 1.0f - 1e-4f);
        EXPECT_LE(speed, 3.0f + 1e-4f);
    }
    fx.Update(0.3f);
    EXPECT_EQ(fx.particles().size(), 25u);  // none is shorter-lived than 0.4 s
    // The total is now 0.81 s, just over the longest lifetime of 0.8 s, so the list must be empty
    // whatever lifetimes were drawn.
    fx.Update(0.51f);
    EXPECT_TRUE(fx.particles().empty());
    EXPECT_FALSE(fx.IsAlive());
    fx.Play();
    EXPECT_EQ(fx.particles().size(), 25u);
    // Playing again mid-flight starts over rather than adding.
    fx.Update(0.1f);
    fx.Play();
    EXPECT_EQ(fx.particles().size(), 25u);
    for (const Particle& p : fx.particles())
        EXPECT_EQ(p.age, 0.0f);
}

TEST(Particles, SameSeedSameParticlesOtherSeedOthers) {
    EmitterSettings s = Burst(10);
    s.emitRadius = 0.5f;
    s.gravity = {0.0f, -9.8f};
    // The settings are identical and only the seed differs, so a difference in c can come from
    // nothing else.
    ParticleEmitter a(s, 42), b(s, 42), c(s, 43);
    // Goes through pointers so that the emitters themselves are advanced and not copies of them.
    for (auto* fx : {&a, &b, &c}) {
        fx->Play();
        fx->Update(0.1f);
    }
    ASSERT_EQ(a.particles().size(), b.particles().size());
    bool differs = false;
    for (size_t i = 0; i < a.particles().size(); ++i) {
        EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
        EXPECT_EQ(a.particles()[i].velocity, b.particles()[i].velocity);
        // One differing position is enough; the two seeds need not disagree on every particle.
        differs |= !(a.particles()[i].position == c.particles()[i].position);
    }
    EXPECT_TRUE(differs);
}

TEST(Particles, LoopingEmitsAtItsRateUntilStoppedAndRespectsTheCap) {
    EmitterSettings s;
    s.looping = true;
    s.rate = 8.0f;
    s.lifetimeMin = s.lifetimeMax = 10.0f;
    ParticleEmitter fx(s);
    fx.Play();
    // A looping emitter starts empty and spawns as time passes: 8 per second gives 2 in each 0.25
    // s step, 8 after four. The 10 s lifetime keeps any from dying meanwhile.
    EXPECT_TRUE(fx.particles().empty());
    for (int i = 0; i < 4; ++i)
        fx.Update(0.25f);
    EXPECT_EQ(fx.particles().size(), 8u);
    fx.Stop();
    fx.Update(1.0f);
    EXPECT_EQ(fx.particles().size(), 8u);
    EXPECT_TRUE(fx.IsAlive());  // still flying
    // Plain Stop only ends emission and lets live particles fly on; passing true removes them too.
    fx.Stop(true);
    EXPECT_FALSE(fx.IsAlive());

    fx.settings.maxParticles = 5;
    // Emit works on a stopped emitter, but the cap still holds: of 50 requested, 5 are made.
    fx.Emit(50);
    EXPECT_EQ(fx.particles().size(), 5u);
}

TEST(Particles, DirectionGravityAndDrawing) {
    EmitterSettings s = Burst(6);
    s.angle = 0.0f;
    s.spread = 0.0f;  // straight to the right
    s.speedMin = s.speedMax = 2.0f;
    s.gravity = {0.0f, -10.0f};
    s.shape = ParticleShape::Circle;
    ParticleEmitter fx(s);
    fx.position = {1.0f, 1.0f};
    fx.Play();
    fx.Update(0.1f);
    for (const Particle& p : fx.particles()) {
        EXPECT_NEAR(p.velocity.x, 2.0f, 1e-4f);
        // Gravity of -10 over 0.1 s gives -1. Positions are only compared by direction, so the
        // test does not depend on how a step is integrated.
        EXPECT_NEAR(p.velocity.y, -1.0f, 1e-4f);
        EXPECT_GT(p.position.x, 1.0f);
        EXPECT_LT(p.position.y, 1.0f);
    }
    Camera cam;
    testing::RecordingBackend backend;
    Painter painter(backend, cam);
    const ParticleShape shapes[] = {ParticleShape::Circle, ParticleShape::Quad,
                                    ParticleShape::Streak};
    const testing::DrawCall::Kind kinds[] = {testing::DrawCall::Circle, testing::DrawCall::Polygon,
                                             testing::DrawCall::Line};
    for (int i = 0; i < 3; ++i) {
        // Emptied on each pass, since the total is checked as well: six particles must give
        // exactly six calls. The shape is read when drawing, so the same particles serve all
        // three.
        backend.calls.clear();
        fx.settings.shape = shapes[i];
        fx.Draw(painter);
        EXPECT_EQ(backend.Count(kinds[i]), 6u);
        EXPECT_EQ(backend.calls.size(), 6u);
    }
    // Colour runs from start to end over life: half-way alpha for the default fade.
    fx.settings.colorStart = {255, 255, 255, 255};
    fx.settings.colorEnd = {255, 255, 255, 0};
    fx.settings.lifetimeMin = fx.settings.lifetimeMax = 1.0f;
    fx.settings.sizeStart = fx.settings.sizeEnd = 1.0f;
    fx.settings.shape = ParticleShape::Circle;
    // Playing again is needed because a particle's lifetime is chosen when it spawns. At 0.5 s of
    // 1 s the alpha is 127.5, hence the tolerance of 1 around 128.
    fx.Play();
    fx.Update(0.5f);
    backend.calls.clear();
    fx.Draw(painter);
    ASSERT_FALSE(backend.calls.empty());
    EXPECT_NEAR(backend.calls[0].color.a, 128, 1);
}

}  // namespace
}  // namespace engine
