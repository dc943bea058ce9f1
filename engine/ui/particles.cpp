/*
 * Spawns sparks, moves them and draws them as circles. Update emits first, then ages and moves
 * every spark, new ones included, and drops the expired. Positions are relative to the element's
 * centre and meet its transform only in DrawScreen, so live sparks follow the element.
 */
#include "engine/ui/particles.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void UiParticles::Emit() {
    Random& rnd = rng_;
    float a = directionDeg + rnd.Range(-spreadDeg * 0.5f, spreadDeg * 0.5f);
    Vec2 dir = FromAngle(a);
    Part p;
    p.pos = {};
    p.vel = Vec2{dir.x, dir.y} * (speed * rnd.Range(0.5f, 1.0f));
    p.age = 0.0f;
    p.life = lifetime * rnd.Range(0.6f, 1.0f);
    p.color = colors.empty() ? Color{} : colors[size_t(rnd.Range(0, int(colors.size())))];
    parts_.push_back(p);
}

void UiParticles::Burst(int count) {
    for (int i = 0; i < count; ++i)
        Emit();
}

void UiParticles::Update() {
    float dt = time().unscaledDeltaTime;
    if (emitting) {
        // The leftover fraction carries over: at 20 per second and 0.016 s a frame adds 0.32, so
        // the first spark comes on the fourth frame.
        carry_ += rate * dt;
        while (carry_ >= 1.0f) {
            Emit();
            carry_ -= 1.0f;
        }
    }
    for (Part& p : parts_) {
        p.age += dt;
        p.vel.y += gravity * dt;
        p.pos += p.vel * dt;
    }
    std::erase_if(parts_, [](const Part& p) { return p.age >= p.life; });
}

void UiParticles::DrawScreen(RenderBackend& backend) {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    UiXform x = rt ? rt->toScreen : UiXform{};
    Vec2 origin = rt ? rt->rect.center() : Vec2{};
    float unit = (std::abs(x.scale.x) + std::abs(x.scale.y)) * 0.5f;
    for (const Part& p : parts_) {
        float k = 1.0f - p.age / p.life;
        // The radius shrinks to 0.4 of its start, not to nothing: size 8 at half life gives 5.6
        // units.
        backend.FillCircle(x.Apply(origin + p.pos), size * unit * (0.4f + 0.6f * k),
                           p.color.Faded(k));
    }
}

}  // namespace engine
