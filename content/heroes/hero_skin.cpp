/*
 * Turns a hero's look into a skin: strokes, discs and polygons attached to bones and layered by
 * the skin_order constants, a higher order covering a lower one. BuildHeroSkin lays down the far
 * arm, legs, torso, head and plain face, runs AddAccessory for each accessory of the look, then
 * adds the near arm, the weapon if wanted in hand, and the near hand. SkinWriter carries the skin
 * and the look through these steps. Shapes are written as forward/up pairs for a hero facing
 * right, which H and B convert to bone frames.
 */
#include "content/heroes/hero_skin.h"

#include <string>

#include "content/heroes/hero_skeleton.h"
#include "content/heroes/vector_parts.h"
#include "content/heroes/weapon_shapes.h"

namespace parabola {
namespace {

using engine::Color;
using engine::Vec2;
namespace so = skin_order;

constexpr float kInk = 0.045f;  // outline width of every part
constexpr float kR = kHeroHeadRadius;

// Head frame: x runs up from the neck, y to the back. H(forward, up) is measured from the
// head's centre in the figure's own view (facing right).
Vec2 H(float forward, float up) {
    // The head's centre lies one radius along the bone, and forward is negative y: H(0.1, 0.06)
    // gives {0.33 + 0.06, -0.1} = {0.39, -0.1}.
    return {kR + up, -forward};
}
// Body frame: B(forward, up) with up measured from the hip.
Vec2 B(float forward, float up) {
    // There is no centre offset here, so up 0 is the hip and the neck is at kHeroBody, 0.85.
    return {up, -forward};
}

// Converts a whole outline of forward/up pairs and keeps their order, so the pairs have to run
// around the edge of the shape.
std::vector<Vec2> HeadPoly(std::initializer_list<std::pair<float, float>> fu) {
    std::vector<Vec2> out;
    for (auto [f, u] : fu)
        out.push_back(H(f, u));
    return out;
}
std::vector<Vec2> BodyPoly(std::initializer_list<std::pair<float, float>> fu) {
    std::vector<Vec2> out;
    for (auto [f, u] : fu)
        out.push_back(B(f, u));
    return out;
}

// t is the share of black mixed in: 0 keeps the colour and 1 gives black.
Color Shade(Color c, float t = 0.3f) {
    return engine::LerpColor(c, Color::Hex(0x000000), t);
}

// Helpers that add parts to one skin in one hero's ink. It holds references only, so the skin and
// the look have to outlive it. The fields are open because AddAccessory also adds plain strokes
// and circles to the skin directly.
class SkinWriter {
  public:
    SkinWriter(engine::Skin& skin, const HeroLook& look) : skin_(skin), look_(look) {}

    // Outlines a limb by drawing it twice along the bone, first in ink and kInk wider on each
    // side, then in the fill colour one order higher. A width of 0.14 gives an ink stroke of 0.14
    // + 0.09 = 0.23. A limb therefore occupies both order and order + 1.
    void Limb(std::string_view bone, float width, Color fill, int order) {
        skin_.AddStroke(bone, width + 2.0f * kInk, look_.palette.ink, order);
        skin_.AddStroke(bone, width, fill, order + 1);
    }
    // Takes points already in the head bone's frame, as HeadPoly returns them. The ink outline is
    // added here, so callers choose only the fill and the layer.
    void Head(std::vector<Vec2> pts, Color fill, int order = so::kHeadWear) {
        VectorParts()
            .Shape(std::move(pts), fill, look_.palette.ink, kInk)
            .AddToSkin(skin_, kBoneHead, order);
    }
    void Body(std::vector<Vec2> pts, Color fill, int order = so::kBodyWear) {
        VectorParts()
            .Shape(std::move(pts), fill, look_.palette.ink, kInk)
            .AddToSkin(skin_, kBoneBody, order);
    }
    // Strokes and dots get no ink outline; a piece that needs one draws a wider ink stroke or a
    // larger ink dot first.
    void HeadStroke(Vec2 a, Vec2 b, float w, Color c, int order = so::kHeadWear) {
        skin_.AddStroke(kBoneHead, a, b, w, c, order);
    }
    void HeadDot(Vec2 c, float r, Color col, int order = so::kHeadWear) {
        skin_.AddCircle(kBoneHead, c, r, col, order);
    }

    engine::Skin& skin_;
    const HeroLook& look_;
};

// Draws one accessory as extra parts on the head or body bone. Negative offsets such as kHead - 1
// put a part behind the head, and kFace + 1 and up cover the plain face. Where parts share an
// order, the one meant to lie on top is added last, so keep the sequence within a case. A value
// with no case adds nothing.
void AddAccessory(SkinWriter& w, Accessory a) {
    const HeroPalette& p = w.look_.palette;
    engine::Skin& s = w.skin_;
    switch (a) {
        case Accessory::HeadWrap:
            w.Head(HeadPoly({{-0.36f, 0.02f},
                             {-0.3f, 0.24f},
                             {0.0f, 0.36f},
                             {0.3f, 0.24f},
                             {0.36f, 0.08f},
                             {0.0f, 0.14f}}),
                   p.accent);
            // The tail flies behind, under the head.
            w.Head(HeadPoly({{-0.3f, 0.1f}, {-0.72f, -0.02f}, {-0.66f, -0.14f}, {-0.26f, -0.06f}}),
                   p.accent, so::kBack);
            break;
        case Accessory::Quiver:
            w.Body(BodyPoly({{-0.1f, 0.98f}, {-0.24f, 1.02f}, {-0.36f, 0.36f}, {-0.22f, 0.32f}}),
                   Shade(p.secondary, 0.1f), so::kBack);
            // Three arrow shafts start near the quiver's mouth at height 1.0 and lean forward by
            // 0.04 as they rise.
            for (float f : {-0.16f, -0.22f, -0.28f})
                s.AddStroke(kBoneBody, B(f, 1.0f), B(f + 0.04f, 1.14f), 0.05f, p.accent, so::kBack);
            break;
        case Accessory::KettleHelmet:
            w.Head(HeadPoly({{-0.46f, 0.06f},
                             {0.46f, 0.06f},
                             {0.46f, 0.12f},
                             {0.3f, 0.14f},
                             {0.26f, 0.3f},
                             {0.0f, 0.38f},
                             {-0.26f, 0.3f},
                             {-0.3f, 0.14f},
                             {-0.46f, 0.12f}}),
                   Color::Hex(0x8E969C));
            // The helmet's grey is fixed, so this band is what carries the hero's accent colour.
            w.HeadStroke(H(-0.22f, 0.16f), H(0.22f, 0.16f), 0.05f, p.accent);
            break;
        case Accessory::Hood:
            // Sits behind the head disc, so the face stays open and the hood shows only where it
            // reaches past the disc's radius of 0.33, as at the back, where it extends to 0.5.
            w.Head(HeadPoly({{0.34f, -0.1f},
                             {0.34f, 0.2f},
                             {0.1f, 0.4f},
                             {-0.3f, 0.46f},
                             {-0.5f, 0.2f},
                             {-0.4f, -0.3f},
                             {-0.1f, -0.34f}}),
                   p.primary, so::kHead - 1);
            // Pointed ears of the cowl.
            w.Head(HeadPoly({{-0.02f, 0.3f}, {0.06f, 0.56f}, {0.14f, 0.28f}}), p.primary);
            break;
        case Accessory::EyeMask:
            // Covers both plain eyes, centred at 0.06 up; the white dot one order higher then
            // serves as the visible eye.
            w.Head(HeadPoly({{0.0f, 0.0f}, {0.35f, 0.02f}, {0.34f, 0.15f}, {0.0f, 0.14f}}),
                   p.secondary, so::kFace + 1);
            w.HeadDot(H(0.2f, 0.07f), 0.045f, Color::Hex(0xFFFFFF), so::kFace + 2);
            break;
        case Accessory::Cape:
            // Only WOFLMAN's row has the accent 0xE8D9B0, so that cape is a darkened secondary
            // colour while the others are a darkened primary. The comparison is exact: the
            // slightest change to that accent switches the colour.
            w.Body(BodyPoly({{0.02f, 0.84f},
                             {-0.14f, 0.86f},
                             {-0.5f, 0.1f},
                             {-0.62f, -0.3f},
                             {-0.2f, -0.14f},
                             {0.0f, 0.2f}}),
                   p.accent == Color::Hex(0xE8D9B0) ? Shade(p.secondary, 0.2f)
                                                    : Shade(p.primary, 0.1f),
                   so::kBack);
            break;
        case Accessory::CrestHelmet:
            w.Head(HeadPoly({{-0.36f, -0.1f},
                             {-0.36f, 0.16f},
                             {-0.2f, 0.34f},
                             {0.12f, 0.36f},
                             {0.36f, 0.14f},
                             {0.36f, 0.04f},
                             {0.12f, 0.04f},
                             {0.1f, -0.16f}}),
                   p.accent);
            w.Head(HeadPoly({{-0.3f, 0.3f}, {-0.5f, 0.6f}, {0.1f, 0.62f}, {0.16f, 0.38f}}),
                   p.primary);
            break;
        case Accessory::JesterHat:
            w.Head(HeadPoly({{-0.34f, 0.08f},
                             {-0.62f, 0.52f},
                             {-0.16f, 0.3f},
                             {0.0f, 0.66f},
                             {0.18f, 0.3f},
                             {0.6f, 0.46f},
                             {0.34f, 0.08f}}),
                   p.primary);
            // Repeats the hat's points from the middle tip down to the front brim, so the edges of
            // the two colours meet. A change to those points belongs in both lists.
            w.Head(HeadPoly({{0.0f, 0.14f}, {0.0f, 0.66f}, {0.18f, 0.3f}, {0.34f, 0.08f}}),
                   p.secondary);
            // The bell centres are the three tips of the outline above; a tip that moves needs its
            // bell moved too.
            for (Vec2 c : {H(-0.62f, 0.52f), H(0.0f, 0.66f), H(0.6f, 0.46f)})
                w.HeadDot(c, 0.07f, p.accent, so::kHeadWear + 1);
            break;
        case Accessory::TopHat:
            w.Head(HeadPoly({{-0.36f, 0.24f},
                             {0.4f, 0.24f},
                             {0.4f, 0.31f},
                             {0.24f, 0.31f},
                             {0.26f, 0.78f},
                             {-0.22f, 0.78f},
                             {-0.2f, 0.31f},
                             {-0.36f, 0.31f}}),
                   Shade(p.primary, 0.35f));
            w.HeadStroke(H(-0.18f, 0.38f), H(0.24f, 0.38f), 0.08f, p.accent);
            break;
        case Accessory::Grin:
            // The white shape covers the plain mouth, which runs from 0.12 to 0.24 forward at
            // about 0.13 below the head's centre. The ink line over it parts the teeth.
            w.Head(HeadPoly({{0.04f, -0.1f}, {0.34f, -0.06f}, {0.24f, -0.2f}, {0.1f, -0.2f}}),
                   Color::Hex(0xFFFFFF), so::kFace + 1);
            w.HeadStroke(H(0.04f, -0.12f), H(0.32f, -0.1f), 0.02f, p.ink, so::kFace + 2);
            break;
        case Accessory::Goggles:
            w.HeadStroke(H(-0.33f, 0.1f), H(0.3f, 0.1f), 0.08f, Shade(p.secondary), so::kFace + 1);
            // The ink dot of radius 0.11 under a lens of 0.08 leaves a rim 0.03 wide. The glint
            // shares the lens's order and is added after it.
            w.HeadDot(H(0.22f, 0.1f), 0.11f, p.ink, so::kFace + 2);
            w.HeadDot(H(0.22f, 0.1f), 0.08f, p.accent, so::kFace + 3);
            w.HeadDot(H(0.25f, 0.13f), 0.03f, Color::Hex(0xFFFFFF), so::kFace + 3);
            break;
        case Accessory::BoilerSuit:
            w.Body(BodyPoly({{-0.13f, 0.08f}, {0.13f, 0.08f}, {0.12f, 0.52f}, {-0.12f, 0.52f}}),
                   p.secondary);
            s.AddStroke(kBoneBody, B(0.08f, 0.5f), B(0.02f, 0.84f), 0.05f, p.secondary,
                        so::kBodyWear);
            s.AddCircle(kBoneBody, B(0.0f, 0.4f), 0.04f, p.accent, so::kBodyWear);
            break;
        case Accessory::WolfHood:
            // The last three points pull the front edge back and up to between 0.12 and 0.14,
            // which leaves the face open below the hood, with the eyes at 0.06.
            w.Head(HeadPoly({{0.36f, -0.04f},
                             {0.3f, 0.24f},
                             {0.0f, 0.38f},
                             {-0.34f, 0.3f},
                             {-0.46f, -0.1f},
                             {-0.38f, -0.36f},
                             {-0.18f, -0.3f},
                             {0.0f, 0.12f},
                             {0.2f, 0.14f}}),
                   p.primary);
            w.Head(HeadPoly({{-0.24f, 0.28f}, {-0.2f, 0.62f}, {0.0f, 0.34f}}), p.primary);
            w.Head(HeadPoly({{0.02f, 0.34f}, {0.12f, 0.64f}, {0.22f, 0.26f}}), p.primary);
            w.HeadStroke(H(0.04f, 0.16f), H(0.3f, 0.16f), 0.03f, p.accent, so::kHeadWear + 1);
            break;
        case Accessory::WideHat:
            w.Head(HeadPoly({{-0.56f, 0.2f},
                             {0.56f, 0.24f},
                             {0.5f, 0.3f},
                             {0.22f, 0.3f},
                             {0.2f, 0.52f},
                             {-0.22f, 0.52f},
                             {-0.24f, 0.3f},
                             {-0.54f, 0.27f}}),
                   Shade(p.secondary, 0.1f));
            w.HeadStroke(H(-0.2f, 0.34f), H(0.2f, 0.34f), 0.07f, p.primary);
            break;
        case Accessory::Vest:
            // The point at height 0.55 pulls the top edge down into a V, so the shirt colour shows
            // at the chest.
            w.Body(BodyPoly({{-0.13f, 0.28f},
                             {0.13f, 0.28f},
                             {0.13f, 0.82f},
                             {0.02f, 0.82f},
                             {0.0f, 0.55f},
                             {-0.13f, 0.82f}}),
                   Shade(p.secondary, 0.1f));
            s.AddCircle(kBoneBody, B(0.06f, 0.5f), 0.025f, p.accent, so::kBodyWear);
            s.AddCircle(kBoneBody, B(0.06f, 0.4f), 0.025f, p.accent, so::kBodyWear);
            break;
        case Accessory::Beard:
            // THOR's accent, 0x8FD3FF, selects the fixed red-brown; a bearded hero with another
            // accent gets a beard in that accent. The hair drawn next is red-brown in either case,
            // so the two match only while this test holds.
            w.Head(HeadPoly({{-0.06f, 0.0f},
                             {0.34f, -0.02f},
                             {0.26f, -0.34f},
                             {0.06f, -0.44f},
                             {-0.14f, -0.26f}}),
                   p.accent == Color::Hex(0x8FD3FF) ? Color::Hex(0xC0662E) : p.accent,
                   so::kFace + 1);
            w.Head(HeadPoly({{-0.34f, 0.0f},
                             {-0.34f, 0.2f},
                             {0.0f, 0.36f},
                             {0.3f, 0.24f},
                             {0.34f, 0.1f},
                             {0.0f, 0.18f}}),
                   Color::Hex(0xC0662E));
            break;
        case Accessory::Apron:
            // Hangs 0.2 below the hip but belongs to the body bone, so it follows the torso and
            // not the legs.
            w.Body(BodyPoly({{-0.1f, 0.76f}, {0.16f, 0.76f}, {0.2f, -0.2f}, {-0.06f, -0.2f}}),
                   Color::Hex(0x7A4A26));
            s.AddStroke(kBoneBody, B(-0.08f, 0.3f), B(0.18f, 0.3f), 0.05f, p.accent, so::kBodyWear);
            break;
        case Accessory::DripSpikes:
            // Lies behind the head disc, so only the spikes that reach past the disc show, as a
            // ragged rim.
            w.Head(HeadPoly({{-0.34f, 0.0f},
                             {-0.6f, 0.14f},
                             {-0.3f, 0.22f},
                             {-0.42f, 0.46f},
                             {-0.1f, 0.32f},
                             {0.0f, 0.6f},
                             {0.12f, 0.32f},
                             {0.36f, 0.44f},
                             {0.3f, 0.1f}}),
                   p.primary, so::kHead - 1);
            // Big white eyes and a toothy mouth replace the plain face.
            w.Head(HeadPoly({{0.06f, 0.04f}, {0.32f, 0.16f}, {0.3f, -0.02f}}), Color::Hex(0xFFFFFF),
                   so::kFace + 1);
            w.Head(HeadPoly({{0.02f, -0.1f}, {0.34f, -0.08f}, {0.2f, -0.22f}}),
                   Color::Hex(0xF2F2F2), so::kFace + 1);
            break;
        case Accessory::CatEars:
            w.Head(HeadPoly({{-0.28f, 0.16f}, {-0.22f, 0.5f}, {0.0f, 0.3f}}), p.primary);
            w.Head(HeadPoly({{0.04f, 0.3f}, {0.18f, 0.54f}, {0.3f, 0.16f}}), p.primary);
            w.Head(HeadPoly({{-0.34f, 0.06f},
                             {-0.2f, 0.3f},
                             {0.14f, 0.34f},
                             {0.34f, 0.12f},
                             {0.1f, 0.16f}}),
                   p.primary);
            w.HeadStroke(H(-0.1f, 0.2f), H(0.2f, 0.2f), 0.03f, p.accent, so::kHeadWear + 1);
            break;
        case Accessory::FullMask:
            // The mask, the eye patch and the white eye take three successive orders above the
            // plain face. All three are needed, since the mask hides the eyes and mouth drawn
            // before it.
            w.Head(HeadPoly({{-0.3f, -0.16f},
                             {-0.34f, 0.1f},
                             {-0.1f, 0.33f},
                             {0.2f, 0.28f},
                             {0.35f, 0.06f},
                             {0.3f, -0.2f},
                             {0.0f, -0.33f}}),
                   p.primary, so::kFace + 1);
            w.Head(HeadPoly({{0.06f, 0.02f}, {0.3f, 0.06f}, {0.26f, 0.16f}, {0.1f, 0.14f}}),
                   p.secondary, so::kFace + 2);
            w.HeadDot(H(0.19f, 0.08f), 0.04f, Color::Hex(0xFFFFFF), so::kFace + 3);
            break;
        case Accessory::Bandana:
            w.Head(HeadPoly({{-0.34f, 0.1f}, {-0.66f, 0.02f}, {-0.6f, -0.1f}, {-0.32f, 0.0f}}),
                   p.secondary, so::kBack);
            // The order kFace + 3 keeps the band above FullMask, whose base is at kFace + 1;
            // DEADPOOL wears both. The tail goes to the back layer instead.
            w.HeadStroke(H(-0.33f, 0.12f), H(0.33f, 0.16f), 0.08f, p.secondary, so::kFace + 3);
            break;
        case Accessory::LeafCrown:
            for (auto [f, u, ang] : {std::tuple{-0.3f, 0.2f, 140.0f},
                                     {-0.05f, 0.32f, 100.0f},
                                     {0.22f, 0.28f, 60.0f},
                                     {0.05f, 0.38f, 80.0f}}) {
                Vec2 base = H(f, u);
                Vec2 dir = engine::FromAngle(ang - 90.0f);  // world up is head +x
                Vec2 d{dir.y, -dir.x};
                Vec2 tip = base + d * 0.3f;
                // A quarter turn of d scaled to 0.1. Added and subtracted at the midpoint, it
                // makes each leaf a diamond 0.3 long and 0.2 across.
                Vec2 side{-d.y * 0.1f, d.x * 0.1f};
                VectorParts()
                    .Shape({base, base + d * 0.15f + side, tip, base + d * 0.15f - side}, p.accent,
                           p.ink, 0.03f)
                    .AddToSkin(s, kBoneHead, so::kHeadWear);
            }
            break;
        case Accessory::BarkBody:
            w.Body(BodyPoly({{-0.2f, -0.06f}, {0.2f, -0.06f}, {0.17f, 0.88f}, {-0.17f, 0.88f}}),
                   p.primary);
            // The factor 0.8 draws the outer grooves from 0.1 in to 0.08 at the top, following the
            // bark, which narrows from 0.2 to 0.17.
            for (float f : {-0.1f, 0.0f, 0.1f})
                s.AddStroke(kBoneBody, B(f, 0.05f), B(f * 0.8f, 0.8f), 0.025f, Shade(p.primary),
                            so::kBodyWear);
            break;
        case Accessory::SporeCrest:
            for (auto [f, u] :
                 {std::pair{-0.36f, 0.16f}, {-0.2f, 0.36f}, {0.04f, 0.42f}, {0.26f, 0.3f}}) {
                Vec2 c = H(f, u);
                // The pods sit behind the head, so their inner parts are hidden and they seem to
                // grow out of it.
                VectorParts()
                    .Disc(c, 0.1f, p.accent, p.ink, 0.03f)
                    .AddToSkin(s, kBoneHead, so::kHead - 1);
            }
            w.Head(HeadPoly({{-0.5f, 0.0f}, {-0.3f, 0.12f}, {-0.3f, -0.1f}}), p.primary,
                   so::kHead - 1);
            break;
        case Accessory::Topknot:
            // The ink dot comes first and is 0.04 larger in radius, which leaves an outline around
            // the hair dot on the same layer.
            w.HeadDot(H(-0.1f, 0.38f), 0.14f, p.ink, so::kHead - 1);
            w.HeadDot(H(-0.1f, 0.38f), 0.1f, Color::Hex(0x2B1C14), so::kHead - 1);
            w.HeadStroke(H(-0.22f, 0.28f), H(0.04f, 0.3f), 0.05f, p.accent);
            break;
        case Accessory::Robe:
            // The hem at 0.46 below the hip ends just above the knee, which is one leg segment,
            // 0.5, down. The robe is fixed to the body bone and does not bend with the legs.
            w.Body(BodyPoly({{-0.14f, 0.84f}, {0.14f, 0.84f}, {0.3f, -0.46f}, {-0.3f, -0.46f}}),
                   p.primary);
            w.Body(BodyPoly({{0.14f, 0.84f}, {0.04f, 0.84f}, {0.02f, 0.5f}, {0.16f, 0.5f}}),
                   p.accent);
            s.AddStroke(kBoneBody, B(-0.16f, 0.42f), B(0.16f, 0.42f), 0.07f, p.secondary,
                        so::kBodyWear);
            break;
        case Accessory::PlumeHelmet:
            w.Head(HeadPoly({{-0.36f, -0.14f},
                             {-0.36f, 0.16f},
                             {-0.16f, 0.36f},
                             {0.16f, 0.36f},
                             {0.37f, 0.14f},
                             {0.37f, -0.14f},
                             {0.16f, -0.14f},
                             {0.16f, 0.02f},
                             {0.06f, 0.02f},
                             {0.06f, -0.14f}}),
                   p.primary);
            w.HeadStroke(H(0.08f, 0.08f), H(0.35f, 0.08f), 0.06f, p.ink, so::kHeadWear + 1);
            w.Head(HeadPoly({{-0.1f, 0.34f},
                             {-0.2f, 0.62f},
                             {-0.66f, 0.5f},
                             {-0.56f, 0.3f},
                             {-0.3f, 0.3f}}),
                   p.accent);
            break;
        case Accessory::ShoulderPlates:
            // The plate spans 0.66 to 0.88, so its middle is at 0.77, the shoulder height where
            // the arms are attached.
            VectorParts()
                .Shape(BodyPoly({{-0.2f, 0.88f}, {0.2f, 0.88f}, {0.24f, 0.66f}, {-0.22f, 0.66f}}),
                       p.accent, p.ink, kInk)
                .AddToSkin(s, kBoneBody, so::kBodyWear);
            break;
        case Accessory::PointedHat:
            w.Head(
                HeadPoly(
                    {{-0.5f, 0.18f}, {0.5f, 0.22f}, {0.18f, 0.3f}, {-0.22f, 0.98f}, {-0.2f, 0.3f}}),
                p.primary);
            // The bobble's centre is the tip point of the hat outline and has to move with it.
            w.HeadDot(H(-0.22f, 0.98f), 0.07f, p.accent, so::kHeadWear + 1);
            w.HeadStroke(H(-0.22f, 0.32f), H(0.16f, 0.32f), 0.06f, p.accent);
            break;
        case Accessory::SleepyEyes:
            // Heavy lids drawn over the eyes.
            w.HeadStroke(H(0.06f, 0.07f), H(0.28f, 0.07f), 0.07f, Shade(p.skin, 0.25f),
                         so::kFace + 1);
            // A fixed off-white beard, one order above the plain face, reaching 0.46 below the
            // head's centre and so past the chin at 0.33.
            w.Head(HeadPoly({{0.0f, -0.16f}, {0.22f, -0.1f}, {0.34f, -0.3f}, {0.1f, -0.46f}}),
                   Color::Hex(0xEDE6DA), so::kFace + 1);
            break;
        case Accessory::SpikyHair:
            // Uses kHead + 1, not the headwear order the other hats and hoods default to, and a
            // fixed dark colour that ignores the palette.
            w.Head(HeadPoly({{0.3f, 0.14f},
                             {0.24f, 0.48f},
                             {0.06f, 0.3f},
                             {-0.06f, 0.66f},
                             {-0.18f, 0.3f},
                             {-0.4f, 0.5f},
                             {-0.36f, 0.12f},
                             {-0.54f, 0.06f},
                             {-0.3f, -0.16f},
                             {0.0f, 0.16f}}),
                   Color::Hex(0x1E1A22), so::kHead + 1);
            break;
        case Accessory::CoralCrown:
            for (auto [f, h] : {std::pair{-0.22f, 0.2f}, {0.0f, 0.3f}, {0.2f, 0.22f}}) {
                // Each branch is drawn twice because HeadStroke adds no outline: ink 0.08 wide,
                // then colour 0.05 wide one order higher, leaving 0.015 of ink on each side. The
                // accent band then crosses the lower ends.
                w.HeadStroke(H(f, 0.26f), H(f, 0.26f + h), 0.08f, p.ink);
                w.HeadStroke(H(f, 0.26f), H(f, 0.26f + h), 0.05f, p.secondary, so::kHeadWear + 1);
            }
            w.HeadStroke(H(-0.3f, 0.26f), H(0.28f, 0.26f), 0.08f, p.accent, so::kHeadWear + 1);
            break;
        case Accessory::WingedCap:
            w.Head(HeadPoly({{-0.34f, 0.1f},
                             {-0.28f, 0.3f},
                             {0.0f, 0.38f},
                             {0.3f, 0.26f},
                             {0.56f, 0.18f},
                             {0.34f, 0.1f}}),
                   p.secondary);
            // The wing is raised one order above the cap so that its root covers the cap's side.
            w.Head(HeadPoly({{-0.26f, 0.22f},
                             {-0.64f, 0.46f},
                             {-0.56f, 0.3f},
                             {-0.66f, 0.26f},
                             {-0.3f, 0.14f}}),
                   Color::Hex(0xFFFFFF), so::kHeadWear + 1);
            break;
        case Accessory::SatchelBag:
            s.AddStroke(kBoneBody, B(0.1f, 0.84f), B(-0.14f, 0.24f), 0.05f, Color::Hex(0x6B3E1E),
                        so::kBodyWear);
            // The bag goes to the back layer while its strap crosses the front of the body, so the
            // torso partly hides the bag.
            VectorParts()
                .Shape(BodyPoly({{-0.34f, 0.36f}, {-0.06f, 0.36f}, {-0.06f, 0.1f}, {-0.34f, 0.1f}}),
                       Color::Hex(0x8A5A2E), p.ink, kInk)
                .AddToSkin(s, kBoneBody, so::kBack);
            break;
    }
}

}  // namespace

// The near hand as a part of its own, with the same radius and colours as the one BuildHeroSkin
// puts on the arm, but centred on the origin so the caller decides where it goes. Change the
// radius 0.085 in both places.
VectorParts HeroHand(const HeroLook& look) {
    return VectorParts().Disc({}, 0.085f, look.palette.skin, look.palette.ink, kInk);
}

engine::Skin BuildHeroSkin(const HeroLook& look, SkinWeapon weapon) {
    engine::Skin skin;
    SkinWriter w(skin, look);
    const HeroPalette& p = look.palette;
    // Bulk widens the limbs and torso only. At 1.4 a limb grows from 0.14 to 0.196 and the torso
    // from 0.22 to 0.308, while outlines, hands and head keep their size.
    const float limb = 0.14f * look.bulk;
    const float torso = 0.22f * look.bulk;

    // Far side, then the legs, the body and head, then the near arm with the weapon.
    w.Limb(kBoneArmLUp, limb, Shade(p.primary, 0.18f), so::kFarArm);
    w.Limb(kBoneArmLDown, limb, Shade(p.primary, 0.18f), so::kFarArm);
    VectorParts()
        .Disc({kHeroArm, 0}, 0.085f, Shade(p.skin, 0.12f), p.ink, kInk)
        .AddToSkin(skin, kBoneArmLDown, so::kFarArm + 1);
    // Both legs run the same steps and differ only in layer; the order value also decides below
    // which leg is shaded as the far one.
    for (auto [up, down, order] : {std::tuple{kBoneLegLUp, kBoneLegLDown, so::kFarLeg},
                                   {kBoneLegRUp, kBoneLegRDown, so::kNearLeg}}) {
        Color leg = order == so::kFarLeg ? Shade(p.secondary, 0.18f) : p.secondary;
        w.Limb(up, limb, leg, order);
        w.Limb(down, limb, leg, order);
        // A boot pointing forward (+y in a leg's frame).
        skin.AddStroke(down, {kHeroLeg, -0.02f}, {kHeroLeg, 0.12f}, limb + 2 * kInk, p.ink, order);
        skin.AddStroke(down, {kHeroLeg, -0.02f}, {kHeroLeg, 0.12f}, limb, Shade(p.secondary, 0.45f),
                       order + 1);
    }
    // The same two-pass outline as Limb, written out because the torso is given explicit end
    // points from hip to neck.
    skin.AddStroke(kBoneBody, {0.0f, 0.0f}, {kHeroBody, 0.0f}, torso + 2 * kInk, p.ink, so::kBody);
    skin.AddStroke(kBoneBody, {0.0f, 0.0f}, {kHeroBody, 0.0f}, torso, p.primary, so::kBody + 1);
    // A belt marks the waist.
    skin.AddStroke(kBoneBody, B(-torso * 0.5f, 0.1f), B(torso * 0.5f, 0.1f), 0.06f,
                   Shade(p.secondary, 0.35f), so::kBody + 1);

    // Centred at {kR, 0}, the point H measures from, so the face and headwear coordinates line up
    // with this disc.
    VectorParts().Disc({kR, 0}, kR, p.skin, p.ink, kInk).AddToSkin(skin, kBoneHead, so::kHead);
    // Face looking forward: two eyes, a brow and a small mouth.
    skin.AddCircle(kBoneHead, H(0.1f, 0.06f), 0.038f, p.ink, so::kFace);
    skin.AddCircle(kBoneHead, H(0.23f, 0.06f), 0.038f, p.ink, so::kFace);
    skin.AddStroke(kBoneHead, H(0.12f, -0.13f), H(0.24f, -0.12f), 0.03f, p.ink, so::kFace);

    // Runs after the plain face, which some accessories cover. Accessories are added in the order
    // the look lists them.
    for (Accessory a : look.accessories)
        AddAccessory(w, a);

    w.Limb(kBoneArmRUp, limb, p.primary, so::kNearArm);
    w.Limb(kBoneArmRDown, limb, p.primary, so::kNearArm);
    // With SkinWeapon::APART nothing is attached to the weapon bone; the bone itself still exists
    // in the skeleton, and the near hand is drawn either way.
    if (weapon == SkinWeapon::IN_HAND) WeaponInHand(look).AddToSkin(skin, kBoneWeapon, so::kWeapon);
    VectorParts()
        .Disc({kHeroArm, 0}, 0.085f, p.skin, p.ink, kInk)
        .AddToSkin(skin, kBoneArmRDown, so::kHand);
    return skin;
}

}  // namespace parabola
