/*
 * Draws weapons as vector parts, in flight and in the hand, together with the effects painted
 * around them. Projectile turns a hero's look into the flying drawing, centred near the origin
 * with its front towards +x. WeaponInHand mostly reuses that drawing through a transform, while
 * ProjectileParts feeds both DrawProjectile and ProjectileCollider, so a changed outline also
 * changes the measured box. The burst, shark, trail and glow are painted directly and keep no
 * state; those that move take their time from the caller.
 */
#include "content/heroes/weapon_shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/render/painter.h"

namespace parabola {
namespace {

using engine::Color;
using engine::Vec2;
using W = WeaponShape;

constexpr float kInk = 0.045f;
const Color kWhite = Color::Hex(0xFFFFFF);
const Color kSteel = Color::Hex(0xC9D2DA);
const Color kWood = Color::Hex(0x8A5A2E);

Color Lighter(Color c, float t = 0.45f) {
    return engine::LerpColor(c, kWhite, t);
}

// A shaft with a head pointing to +x, centred on the origin.
void Arrow(VectorParts& p, const HeroPalette& pal, Color shaft, float length) {
    // With length 0.8, h is 0.4: the shaft runs from -0.4 to 0.32 and the tip reaches 0.46. The
    // head starts at 0.28, so it covers the end of the shaft. Ink of width 0.07 under a 0.035
    // shaft leaves a thin dark edge on both sides.
    float h = length * 0.5f;
    p.Stroke({-h, 0}, {h - 0.08f, 0}, 0.07f, pal.ink)
        .Stroke({-h, 0}, {h - 0.08f, 0}, 0.035f, shaft);
    p.Shape({{h + 0.06f, 0}, {h - 0.12f, 0.08f}, {h - 0.12f, -0.08f}}, kSteel, pal.ink, kInk);
    p.Shape({{-h + 0.14f, 0}, {-h - 0.02f, 0.1f}, {-h + 0.04f, 0}, {-h - 0.02f, -0.1f}}, pal.accent,
            pal.ink, 0.03f);
}

// The two glows use alphas 70 and 110, below the solid limit of ProjectileCollider, so they add
// light without widening the box. Raising either to 128 or more would enlarge the collider.
void Orb(VectorParts& p, const HeroPalette& pal, Color core, Color glow, float r) {
    p.Circle({0, 0}, r * 1.45f, glow.WithAlpha(70));
    p.Circle({0, 0}, r * 1.2f, glow.WithAlpha(110));
    p.Disc({0, 0}, r, core, pal.ink, kInk);
    p.Circle({r * 0.3f, r * 0.35f}, r * 0.3f, Lighter(core, 0.7f));
}

// Parts are added back to front, and outlined shafts are a wide ink stroke with a narrower
// coloured one over it. There is no default case: a shape without a case gives an empty drawing,
// for which ProjectileCollider has a fallback box.
VectorParts Projectile(const HeroLook& look) {
    const HeroPalette& pal = look.palette;
    const Color main = look.projectile;
    VectorParts p;
    switch (look.weapon) {
        case W::Bow:
            Arrow(p, pal, main, 0.8f);
            break;
        case W::RoundShield:
            // Concentric discs must go from largest to smallest, since each one paints over the
            // middle of the last.
            p.Disc({0, 0}, 0.3f, main, pal.ink, kInk)
                .Disc({0, 0}, 0.2f, pal.primary, pal.ink, 0.03f)
                .Disc({0, 0}, 0.07f, pal.accent, pal.ink, 0.03f);
            break;
        case W::Star:
            // Starting at 45 degrees puts the four tips on the diagonals.
            p.Shape(StarPolygon({0, 0}, 0.3f, 0.1f, 4, 45.0f), main, pal.ink, kInk)
                .Disc({0, 0}, 0.05f, pal.accent, pal.ink, 0.02f);
            break;
        case W::Spear:
            p.Stroke({-0.55f, 0}, {0.35f, 0}, 0.08f, pal.ink)
                .Stroke({-0.55f, 0}, {0.35f, 0}, 0.04f, kWood);
            p.Shape({{0.6f, 0}, {0.33f, 0.09f}, {0.28f, 0}, {0.33f, -0.09f}}, main, pal.ink, kInk);
            p.Stroke({0.27f, 0.06f}, {0.27f, -0.06f}, 0.05f, pal.accent);
            break;
        case W::Bomb:
            p.Disc({0, 0}, 0.24f, main, pal.ink, kInk)
                .Stroke({-0.17f, 0.1f}, {0.17f, 0.1f}, 0.06f, pal.primary)
                .Stroke({-0.17f, -0.08f}, {0.17f, -0.08f}, 0.06f, pal.accent)
                .Shape({{-0.06f, 0.22f}, {0.06f, 0.22f}, {0.06f, 0.3f}, {-0.06f, 0.3f}}, kSteel,
                       pal.ink, 0.03f)
                .Stroke({0, 0.3f}, {0.08f, 0.4f}, 0.03f, pal.ink)
                .Circle({0.09f, 0.42f}, 0.05f, Color::Hex(0xFFD23F));
            break;
        case W::Charge:
            // The bars are 0.1 high and 0.1 apart, so they touch and fill -0.15 to 0.15; the band
            // drawn next reaches 0.17 and so overlaps them on both sides.
            for (float y : {-0.1f, 0.0f, 0.1f})
                p.Shape({{-0.22f, y - 0.05f},
                         {0.22f, y - 0.05f},
                         {0.22f, y + 0.05f},
                         {-0.22f, y + 0.05f}},
                        main, pal.ink, 0.03f);
            p.Stroke({0, -0.17f}, {0, 0.17f}, 0.05f, pal.ink)
                .Disc({0.26f, 0}, 0.06f, pal.accent, pal.ink, 0.03f);
            break;
        case W::Rocket:
            p.Shape({{0.36f, 0}, {0.2f, 0.1f}, {-0.22f, 0.1f}, {-0.22f, -0.1f}, {0.2f, -0.1f}},
                    main, pal.ink, kInk)
                .Shape({{-0.1f, 0.1f}, {-0.26f, 0.2f}, {-0.26f, 0.1f}}, pal.primary, pal.ink, 0.03f)
                .Shape({{-0.1f, -0.1f}, {-0.26f, -0.2f}, {-0.26f, -0.1f}}, pal.primary, pal.ink,
                       0.03f)
                .Disc({0.08f, 0}, 0.045f, Color::Hex(0x7FD0FF), pal.ink, 0.02f)
                .Polygon({{-0.24f, 0.07f}, {-0.46f, 0}, {-0.24f, -0.07f}}, Color::Hex(0xFFB23F));
            break;
        case W::Claw:
            for (float y : {-0.13f, 0.0f, 0.13f})
                p.Shape({{-0.2f, y - 0.03f},
                         {0.14f, y - 0.04f},
                         {0.3f, y + 0.04f},
                         {0.12f, y + 0.03f},
                         {-0.2f, y + 0.03f}},
                        main, pal.ink, 0.03f);
            // Drawn after the blades so that it hides their roots, which begin at x = -0.2, inside
            // this plate.
            p.Shape({{-0.28f, -0.18f}, {-0.14f, -0.18f}, {-0.14f, 0.18f}, {-0.28f, 0.18f}},
                    pal.secondary, pal.ink, 0.03f);
            break;
        case W::Cards:
            // The card's long side lies across +x, which is why WeaponInHand turns it by a further
            // -90 degrees.
            p.Shape({{-0.15f, -0.21f}, {0.15f, -0.21f}, {0.15f, 0.21f}, {-0.15f, 0.21f}}, main,
                    pal.ink, kInk)
                .Shape({{0, 0.1f}, {0.07f, 0}, {0, -0.1f}, {-0.07f, 0}}, pal.primary, pal.primary,
                       0.01f);
            break;
        case W::Maul:
            p.Stroke({-0.42f, 0}, {0.14f, 0}, 0.1f, pal.ink)
                .Stroke({-0.42f, 0}, {0.14f, 0}, 0.055f, kWood);
            // The head begins at 0.1 while the shaft ends at 0.14, so the overlap hides the joint.
            p.Shape({{0.1f, -0.2f}, {0.4f, -0.2f}, {0.4f, 0.2f}, {0.1f, 0.2f}}, main, pal.ink, kInk)
                .Stroke({0.14f, 0.14f}, {0.36f, 0.14f}, 0.04f, pal.accent)
                .Stroke({0.14f, -0.14f}, {0.36f, -0.14f}, 0.04f, pal.accent);
            break;
        case W::Glob:
            p.Shape({{0.26f, 0},
                     {0.18f, 0.17f},
                     {0, 0.23f},
                     {-0.2f, 0.16f},
                     {-0.42f, 0.05f},
                     {-0.22f, -0.02f},
                     {-0.18f, -0.17f},
                     {0, -0.23f},
                     {0.18f, -0.17f}},
                    main, Color::Hex(0x000000), kInk)
                .Circle({0.1f, 0.08f}, 0.05f, Color::Hex(0x6A6A7A));
            break;
        case W::Fang:
            p.Shape({{0.34f, 0.02f},
                     {0.02f, 0.1f},
                     {-0.26f, 0.06f},
                     {-0.26f, -0.06f},
                     {0.02f, -0.05f}},
                    main, pal.ink, kInk)
                .Stroke({-0.3f, 0}, {-0.44f, 0.08f}, 0.04f, pal.accent)
                .Stroke({-0.3f, 0}, {-0.44f, -0.08f}, 0.04f, pal.accent);
            break;
        case W::Knife:
            p.Shape({{0.36f, 0}, {0.0f, 0.07f}, {0.0f, -0.05f}}, main, pal.ink, kInk)
                .Stroke({0, 0.1f}, {0, -0.1f}, 0.05f, pal.ink)
                .Stroke({-0.02f, 0}, {-0.2f, 0}, 0.08f, pal.ink)
                .Stroke({-0.02f, 0}, {-0.2f, 0}, 0.04f, pal.primary);
            break;
        case W::SeedPod:
            p.Shape({{0.24f, 0},
                     {0.16f, 0.16f},
                     {-0.06f, 0.2f},
                     {-0.22f, 0.1f},
                     {-0.22f, -0.1f},
                     {-0.06f, -0.2f},
                     {0.16f, -0.16f}},
                    main, pal.ink, kInk)
                .Stroke({-0.14f, 0.12f}, {0.12f, -0.12f}, 0.03f, pal.ink)
                .Shape({{-0.2f, 0.08f}, {-0.34f, 0.2f}, {-0.26f, 0.02f}}, pal.accent, pal.ink,
                       0.02f);
            break;
        case W::SporeSac:
            p.Disc({0, 0}, 0.24f, main, pal.ink, kInk);
            // The spots reach 0.13 + 0.04 = 0.17 from the centre, which keeps them inside the rim
            // of the 0.24 disc.
            for (int i = 0; i < 6; ++i)
                p.Circle(engine::FromAngle(60.0f * i + 20.0f) * 0.13f, 0.04f, pal.accent);
            p.Circle({0, 0}, 0.05f, pal.secondary);
            break;
        case W::EmberOrb:
            // The star goes under the orb and its glows. Its alpha of 150 is above the collider's
            // solid limit, so its points, not the orb, set the size of the box.
            p.Polygon(StarPolygon({0, 0}, 0.36f, 0.24f, 7, 10.0f), Color::Hex(0xFFB23F, 150));
            Orb(p, pal, main, Color::Hex(0xFFD23F), 0.2f);
            break;
        case W::FrostOrb:
            // Here too the star counts as solid, at alpha 170. With the default start angle one
            // tip points straight up.
            p.Polygon(StarPolygon({0, 0}, 0.34f, 0.16f, 6), Color::Hex(0xDDF6FF, 170));
            Orb(p, pal, main, Color::Hex(0x9FE3FF), 0.19f);
            p.Stroke({-0.1f, 0}, {0.1f, 0}, 0.025f, kWhite)
                .Stroke({0, -0.1f}, {0, 0.1f}, 0.025f, kWhite);
            break;
        case W::SandOrb:
            Orb(p, pal, main, Color::Hex(0xF2E2A8), 0.2f);
            p.Stroke({-0.12f, 0.05f}, {0.12f, -0.02f}, 0.03f, pal.secondary)
                .Stroke({-0.1f, -0.08f}, {0.08f, -0.12f}, 0.03f, pal.secondary);
            break;
        case W::SparkBolt:
            p.Shape({{0.36f, 0.02f},
                     {0.02f, 0.14f},
                     {0.06f, 0.03f},
                     {-0.34f, 0.06f},
                     {-0.02f, -0.12f},
                     {-0.05f, -0.02f}},
                    main, pal.ink, kInk);
            break;
        case W::Trident:
            p.Stroke({-0.55f, 0}, {0.22f, 0}, 0.08f, pal.ink)
                .Stroke({-0.55f, 0}, {0.22f, 0}, 0.04f, main);
            p.Stroke({0.2f, -0.14f}, {0.2f, 0.14f}, 0.06f, main);
            for (float y : {-0.14f, 0.0f, 0.14f})
                p.Shape({{0.46f, y}, {0.2f, y + 0.04f}, {0.2f, y - 0.04f}}, main, pal.ink, 0.03f);
            break;
        case W::VoltBolt:
            // The halo's alpha of 80 keeps it out of the collider, which therefore follows the
            // bolt alone.
            p.Circle({0, 0}, 0.2f, main.WithAlpha(80))
                .Shape({{0.26f, 0.01f},
                        {0.0f, 0.1f},
                        {0.03f, 0.02f},
                        {-0.24f, 0.04f},
                        {-0.01f, -0.09f},
                        {-0.03f, -0.02f}},
                       Color::Hex(0xFFFFFF), pal.ink, 0.03f);
            break;
    }
    return p;
}

}  // namespace

// Places the weapon in the hand's frame, where the hand is at the origin. Each shift along +x
// decides which part of the drawing falls under the hand, so changing a length in Projectile also
// moves the grip.
VectorParts WeaponInHand(const HeroLook& look) {
    const HeroPalette& pal = look.palette;
    VectorParts p;
    switch (look.weapon) {
        case W::Bow: {
            // The bow stands across the throwing direction; an arrow lies nocked on it.
            std::vector<Vec2> limb;
            // Eleven points follow a parabola with t from -1 to 1: the middle bulges to x = 0.22,
            // and the tips at y = 0.62 and -0.62 lie on x = 0, where the string joins them.
            for (int i = 0; i <= 10; ++i) {
                float t = -1.0f + 0.2f * i;
                limb.push_back({0.22f * (1.0f - t * t), 0.62f * t});
            }
            // All ink goes down before any colour. In a single loop the ink of each segment would
            // cover the end of the coloured one before it. Writing the test as i + 1 also avoids
            // subtracting from an unsigned size.
            for (size_t i = 0; i + 1 < limb.size(); ++i)
                p.Stroke(limb[i], limb[i + 1], 0.1f, pal.ink);
            for (size_t i = 0; i + 1 < limb.size(); ++i)
                p.Stroke(limb[i], limb[i + 1], 0.05f, look.projectile);
            p.Stroke({0, 0.62f}, {0, -0.62f}, 0.02f, Color::Hex(0xF4F1E8));
            p.Stroke({0.19f, 0.06f}, {0.19f, -0.06f}, 0.08f, pal.accent);
            break;
        }
        case W::Spear:
        case W::Trident:
            // Scaling by 1.2 and shifting by 0.2 puts the spear from -0.46 to 0.92, so the hand
            // holds the shaft with more of it in front. Transformed scales the stroke widths by
            // the same 1.2.
            p = Projectile(look).Transformed(engine::Affine2::FromTRS({0.2f, 0}, 0, {1.2f, 1.2f}));
            break;
        case W::Maul:
            // The shaft end moves to about -0.14 and the head ends at 0.76, so the hand grips
            // close to the butt.
            p = Projectile(look).Transformed(engine::Affine2::FromTRS({0.32f, 0}, 0, {1.1f, 1.1f}));
            break;
        case W::Cards:
            // A fanned hand of three cards.
            for (float a : {-25.0f, 0.0f, 25.0f})
                p.Append(Projectile(look).Transformed(
                    engine::Affine2::FromTRS({0.12f, 0}, a - 90.0f, {0.8f, 0.8f})));
            break;
        default:
            // The remaining weapons shrink slightly and move forward, so the hand covers their
            // rear part rather than their centre.
            p = Projectile(look).Transformed(engine::Affine2::FromTRS({0.16f, 0}, 0, {0.9f, 0.9f}));
            break;
    }
    return p;
}

// The drawing is built anew on each call and returned by value, so a caller may change its copy
// without affecting others.
VectorParts ProjectileParts(int weaponIndex) {
    return Projectile(HeroLookByIndex(weaponIndex));
}

// Chosen by weapon shape alone, so heroes who share a shape share a radius. These numbers are set
// by hand and do not follow the drawing: after resizing a shape, check them here, whereas
// ProjectileCollider adapts by itself.
float ProjectileRadius(int weaponIndex) {
    switch (HeroLookByIndex(weaponIndex).weapon) {
        case W::Bow:
        case W::Spear:
        case W::Trident:
            return 0.6f;
        case W::Maul:
        case W::Rocket:
        case W::Glob:
            return 0.45f;
        default:
            return 0.35f;
    }
}

ProjectileOutline ProjectileCollider(int weaponIndex) {
    // Faint glows and halos are light, not matter: only the parts drawn mostly opaque count.
    constexpr int kSolidAlpha = 128;
    // The bounds start inside out, so the first solid part replaces both corners. If no part is
    // solid they stay inverted, which the check after the loop relies on.
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    // Widens the box to hold a circle of radius r around p; r = 0 adds the bare point.
    auto grow = [&](Vec2 p, float r) {
        lo = {std::min(lo.x, p.x - r), std::min(lo.y, p.y - r)};
        hi = {std::max(hi.x, p.x + r), std::max(hi.y, p.y + r)};
    };
    const VectorParts drawing = ProjectileParts(weaponIndex);
    for (const VectorPart& part : drawing.parts()) {
        if (part.color.a < kSolidAlpha) continue;
        switch (part.kind) {
            case VectorPart::Kind::Stroke:
                // Half the width around both ends encloses the whole stroke, since its body lies
                // between the two end circles.
                grow(part.a, 0.5f * part.size);
                grow(part.b, 0.5f * part.size);
                break;
            case VectorPart::Kind::Circle:
                grow(part.a, part.size);
                break;
            case VectorPart::Kind::Polygon:
                for (Vec2 p : part.points)
                    grow(p, 0.0f);
                break;
            case VectorPart::Kind::Outline:
                // The ink is centred on the edge, so half of its width lies outside the points and
                // has to be counted.
                for (Vec2 p : part.points)
                    grow(p, 0.5f * part.size);
                break;
        }
    }
    // Nothing solid was drawn, so a small centred box stands in for the inverted bounds, whose
    // size would be negative.
    if (lo.x > hi.x) return {{0.0f, 0.0f}, {0.3f, 0.3f}};
    // Returns the centre and the full size, not half extents. A lone opaque disc of radius 0.3
    // with ink 0.045 reaches 0.3225 each way, which gives centre 0 and size 0.645 on both axes.
    return {0.5f * (lo + hi), hi - lo};
}

// The enum's numeric value is used as the weapon index, so the two must stay in step.
void DrawProjectile(engine::Painter& painter, IndexWeapon weapon) {
    DrawProjectile(painter, int(weapon));
}

void DrawProjectile(engine::Painter& painter, int weaponIndex) {
    ProjectileParts(weaponIndex).Paint(painter);
}

void DrawImpactBurst(engine::Painter& painter, int weaponIndex, float t) {
    const HeroLook& look = HeroLookByIndex(weaponIndex);
    constexpr float kLife = 0.6f;
    // Past its life the burst draws nothing; without this return the fade would go negative.
    if (t > kLife) return;
    const float k = t / kLife;  // 0 at the impact, 1 when gone
    const int fade = int(255.0f * (1.0f - k));
    // The square root throws the burst out quickly and then slows it: at t = 0.15, k is 0.25 and r
    // is already 0.625 of the final 1.0, while fade has only dropped to 191.
    const float r = 0.25f + 0.75f * std::sqrt(k);
    painter.FillCircle({0, 0}, r, look.projectile.WithAlpha(fade / 3));
    painter.FillCircle({0, 0}, r * 0.55f, Lighter(look.projectile, 0.6f).WithAlpha(fade / 2));
    // Rays thrown out from the centre.
    for (int i = 0; i < 8; ++i) {
        const Vec2 dir = engine::FromAngle(45.0f * float(i) + 20.0f);
        // Rays start inside the disc and end a quarter beyond it, so the burst reaches 1.25 at its
        // widest. The added 0.02 keeps them visible as they thin out.
        painter.Line(dir * (r * 0.7f), dir * (r * 1.25f), 0.06f * (1.0f - k) + 0.02f,
                     look.palette.accent.WithAlpha(fade));
    }
    painter.FillCircle({0, 0}, 0.12f * (1.0f - k), kWhite.WithAlpha(fade));
}

void DrawShark(engine::Painter& painter, float t) {
    const Color body = Color::Hex(0x5F8FA8);
    const Color belly = Color::Hex(0xDDE8EE);
    const Color ink = Color::Hex(0x1E2A33);
    const float wag = 0.06f * std::sin(t * 18.0f);  // the tail beats as it swims
    VectorParts p;
    // The tail comes first so the body covers its root. The same wag is added to all four points,
    // so the tail shifts up and down by at most 0.06 without changing shape.
    p.Shape(
        {{-0.45f, 0.0f + wag}, {-0.68f, 0.2f + wag}, {-0.62f, 0.0f + wag}, {-0.68f, -0.18f + wag}},
        body, ink, kInk);
    p.Shape({{0.55f, -0.02f},
             {0.3f, 0.14f},
             {0.0f, 0.19f},
             {-0.3f, 0.12f},
             {-0.48f, 0.0f},
             {-0.3f, -0.1f},
             {0.0f, -0.15f},
             {0.3f, -0.12f}},
            body, ink, kInk);
    // Fill and outline share one colour, so the belly blends into the body with no ink line
    // between them. It must follow the body, which would otherwise hide it.
    p.Shape({{0.45f, -0.06f}, {0.2f, -0.11f}, {-0.1f, -0.13f}, {0.0f, -0.06f}, {0.3f, -0.04f}},
            belly, belly, 0.01f);
    // The fins follow the body because their bases reach into it, and drawn earlier those edges
    // would vanish beneath it.
    p.Shape({{0.05f, 0.17f}, {-0.12f, 0.38f}, {-0.16f, 0.15f}}, body, ink, kInk);
    p.Shape({{0.05f, -0.1f}, {-0.1f, -0.26f}, {-0.08f, -0.1f}}, body, ink, 0.03f);
    p.Circle({0.36f, 0.05f}, 0.03f, ink);
    for (float x : {0.2f, 0.24f, 0.28f})
        p.Stroke({x, 0.06f}, {x - 0.02f, -0.02f}, 0.015f, ink);
    p.Paint(painter);
}

void DrawSpeedTrail(engine::Painter& painter, int weaponIndex) {
    const HeroLook& look = HeroLookByIndex(weaponIndex);
    for (int i = 0; i < 3; ++i) {
        // The lines sit at y = -0.1, 0 and 0.1 and start at x = -0.3, behind a weapon that faces
        // +x. The middle one ends at -1.2, the outer two at -0.9.
        const float y = -0.1f + 0.1f * float(i);
        const float len = i == 1 ? 0.9f : 0.6f;
        painter.Line({-0.3f, y}, {-0.3f - len, y}, 0.05f, look.palette.accent.WithAlpha(140));
    }
}

void DrawWeaponGlow(engine::Painter& painter, int weaponIndex, float t) {
    const HeroLook& look = HeroLookByIndex(weaponIndex);
    // The pulse stays between 0 and 1, so the radius moves between 0.42 and 0.47 and the alpha
    // between 50 and 90. The glow thus never goes out fully, and the caller decides when it stops.
    const float pulse = 0.5f + 0.5f * std::sin(t * 10.0f);
    painter.FillCircle({0, 0}, 0.42f + 0.05f * pulse,
                       Lighter(look.projectile, 0.5f).WithAlpha(int(50 + 40 * pulse)));
}

}  // namespace parabola
