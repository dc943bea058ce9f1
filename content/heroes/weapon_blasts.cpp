/*
 * Sizes and paints the area effects around the local origin. Both drawing functions ask
 * WeaponEffectRadius for their reach, so a change there resizes the picture too. Nothing is kept
 * between frames: each picture follows from the weapon index and the time passed in.
 */
#include "content/heroes/weapon_blasts.h"

#include <algorithm>
#include <cmath>

#include "content/heroes/hero_look.h"
#include "engine/render/painter.h"
#include "game/foundation/hero_ids.h"

namespace parabola {
namespace {

using engine::Color;
using engine::Vec2;

const Color kWhite = Color::Hex(0xFFFFFF);
const Color kFlame = Color::Hex(0xFFB23F);
const Color kSpark = Color::Hex(0xBFE9FF);
const Color kArc = Color::Hex(0x6FC8FF);

Color Lighter(Color c, float t) {
    return engine::LerpColor(c, kWhite, t);
}

// A small deterministic wobble: the same drawing for the same moment.
float Wobble(float x) {
    // Two sines at half weight keep the result within -1 to 1, so callers can scale it directly
    // into a largest offset.
    return std::sin(x * 12.9898f) * 0.5f + std::sin(x * 4.1414f) * 0.5f;
}

}  // namespace

float WeaponEffectRadius(WeaponEffect effect, int weaponIndex) {
    using W = IdWeapon;
    // Fields and effects other than blasts have one fixed radius; the weapon index matters only
    // for blasts.
    if (effect == WeaponEffect::Field) return 1.8f;
    if (effect != WeaponEffect::Blast) return 0.6f;
    // IdWeapon values sit 100 above the weapon index, so the index is shifted before it is
    // matched.
    switch (static_cast<W>(weaponIndex + 100)) {
        case W::BATMAN:
            return 1.3f;
        case W::HARLYQUEEN:
        case W::IRONMAN:
            return 1.4f;
        case W::VENOM:
            return 1.5f;
        case W::JOKER:
        case W::BEERUS:
            return 2.0f;  // a detonation must reach an opponent 2 units away
        default:
            return 1.2f;
    }
}

void DrawBlast(engine::Painter& painter, int weaponIndex, float t) {
    const HeroLook& look = HeroLookByIndex(weaponIndex);
    const float radius = WeaponEffectRadius(WeaponEffect::Blast, weaponIndex);
    constexpr float kGrow = 0.18f, kLife = 0.9f;
    if (t > kLife) return;
    const float grow = std::min(1.0f, t / kGrow);
    const float fade = t < kGrow ? 1.0f : 1.0f - (t - kGrow) / (kLife - kGrow);
    // The square root makes the growth fast at first: at t = 0.045 grow is 0.25 and r is already
    // 0.675 of the radius; from t = 0.18 on it is the full radius.
    const float r = radius * (0.35f + 0.65f * std::sqrt(grow));
    const int a = int(255.0f * fade);
    // Smoke, fire, then the hot core.
    painter.FillCircle({0, 0}, r, look.palette.ink.WithAlpha(a / 5));
    for (int i = 0; i < 7; ++i) {
        const Vec2 dir = engine::FromAngle(360.0f / 7.0f * float(i) + 13.0f);
        const float puff = r * (0.38f + 0.06f * Wobble(float(i)));
        // Centring each puff at r - puff makes its outer edge touch r whatever size the wobble
        // gave it, so the smoke stays inside the blast circle.
        painter.FillCircle(dir * (r - puff), puff,
                           Lighter(look.projectile, 0.25f).WithAlpha(a / 2));
    }
    painter.FillCircle({0, 0}, r * 0.68f, kFlame.WithAlpha(a * 3 / 4));
    painter.FillCircle({0, 0}, r * 0.4f, Lighter(kFlame, 0.6f).WithAlpha(a));
    for (int i = 0; i < 10; ++i) {
        const Vec2 dir = engine::FromAngle(36.0f * float(i) + 7.0f);
        painter.Line(dir * (r * 0.75f), dir * (r * 1.05f), 0.07f * fade + 0.02f,
                     look.palette.accent.WithAlpha(a));
    }
    painter.FillCircle({0, 0}, 0.2f * (1.0f - grow * 0.5f), kWhite.WithAlpha(a));
}

void DrawElectricField(engine::Painter& painter, int weaponIndex, float t) {
    (void)weaponIndex;
    const float radius = WeaponEffectRadius(WeaponEffect::Field, weaponIndex);
    const float pulse = 0.5f + 0.5f * std::sin(t * 14.0f);
    painter.FillCircle({0, 0}, radius, kArc.WithAlpha(int(40 + 25 * pulse)));
    painter.FillCircle({0, 0}, radius * 0.55f, kSpark.WithAlpha(int(50 + 30 * pulse)));
    // The rim.
    constexpr int kRim = 28;
    for (int i = 0; i < kRim; ++i) {
        const Vec2 a = engine::FromAngle(360.0f / kRim * float(i)) * radius;
        const Vec2 b = engine::FromAngle(360.0f / kRim * float(i + 1)) * radius;
        painter.Line(a, b, 0.05f, kArc.WithAlpha(200));
    }
    // Arcs that jump from the hammer to the rim, redrawn ten times a second.
    const float frame = std::floor(t * 10.0f);
    for (int k = 0; k < 5; ++k) {
        // The seed changes only with the frame number, so an arc holds its shape for a tenth of a
        // second, and k gives each arc its own shape.
        const float seed = frame * 7.0f + float(k) * 3.1f;
        const float angle = 72.0f * float(k) + 40.0f * Wobble(seed);
        const Vec2 dir = engine::FromAngle(angle);
        const Vec2 side{-dir.y, dir.x};
        Vec2 from = dir * 0.25f;
        constexpr int kSteps = 5;
        for (int s = 1; s <= kSteps; ++s) {
            const float along = 0.25f + (radius - 0.25f) * float(s) / kSteps;
            // The sideways offset drops to zero on the last step, so each arc ends exactly on the
            // rim.
            const float off = s == kSteps ? 0.0f : 0.22f * Wobble(seed + float(s));
            const Vec2 to = dir * along + side * off;
            painter.Line(from, to, 0.06f, kSpark);
            painter.Line(from, to, 0.025f, kWhite);
            from = to;
        }
    }
}

}  // namespace parabola
