/*
 * Paints the birds as vector shapes in a small local space with the beak towards +x, and fills the
 * hunt's content provider. DrawBird picks a palette row by kind, multiplies a scale (and, for a
 * death, a tumble) onto the painter's current model and hands over to Body, which stacks the parts
 * from back to front and calls Wing once at either end. The model found on entry is put back
 * before returning. InstallBirdsContent registers this painter together with a lookup that hands
 * out the meadow map.
 */
#include "content/birds/birds_art.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/arenas/arena_catalogue.h"
#include "engine/math/affine.h"
#include "game/birds/birds_content.h"

namespace parabola {
namespace {

using engine::Color;
using engine::Vec2;

// The rows of kLooks fill these fields by position, so a new or moved field must be matched in
// each row.
struct BirdLook {
    Color body, belly, wing, beak;
    float size;       // overall scale
    float wingSpan;   // wing length relative to the body
    float flapSpeed;  // flaps per second
    int mark;         // 0 none, 1 coin, 2 clock
};

// Sparrow, swift, pigeon, the coin bird and the clock bird: our own palette.
const BirdLook kLooks[5] = {
    {Color::Hex(0x9A6B3F), Color::Hex(0xE8C9A0), Color::Hex(0x6E4524), Color::Hex(0xF2A93B), 0.9f,
     1.0f, 5.0f, 0},
    {Color::Hex(0x2E5C9A), Color::Hex(0xDDE8F5), Color::Hex(0x1C3C6B), Color::Hex(0x333333), 0.8f,
     1.4f, 6.5f, 0},
    {Color::Hex(0x8A94A6), Color::Hex(0xC9CED8), Color::Hex(0x5E6778), Color::Hex(0xE07A5F), 1.1f,
     1.1f, 3.8f, 0},
    {Color::Hex(0xF4C430), Color::Hex(0xFFF1B5), Color::Hex(0xD99A1E), Color::Hex(0xE0602A), 0.9f,
     1.2f, 5.5f, 1},
    {Color::Hex(0x7B4FC9), Color::Hex(0xE4D8FA), Color::Hex(0x53309A), Color::Hex(0xF2C14E), 0.95f,
     1.2f, 5.0f, 2},
};

// Positive degrees turn counter-clockwise: {0, 1} turned by 90 becomes {-1, 0}.
Vec2 Turn(Vec2 p, float degrees) {
    const float r = degrees * engine::kDeg2Rad;
    return {p.x * std::cos(r) - p.y * std::sin(r), p.x * std::sin(r) + p.y * std::cos(r)};
}

// An ellipse as a polygon.
std::array<Vec2, 18> Ellipse(Vec2 c, float rx, float ry) {
    std::array<Vec2, 18> pts{};
    // 18 points, 20 degrees apart; i / 18 never reaches 1, so the first point is not repeated at
    // the end.
    for (size_t i = 0; i < pts.size(); ++i) {
        const float a = float(i) / float(pts.size()) * 2.0f * engine::kPi;
        pts[i] = {c.x + rx * std::cos(a), c.y + ry * std::sin(a)};
    }
    return pts;
}

// At angle 0 the wing stands straight up; positive angles lean it back towards the tail. The
// corners are turned first and then moved to the root, so the wing pivots at the shoulder and not
// at the body's centre.
void Wing(engine::Painter& p, const BirdLook& look, float angle, Color color) {
    const float span = 0.55f * look.wingSpan;
    const Vec2 root{-0.05f, 0.08f};
    const std::array<Vec2, 4> wing = {
        root + Turn({-0.18f, 0.0f}, angle), root + Turn({-0.1f, span}, angle),
        root + Turn({0.12f, span * 0.8f}, angle), root + Turn({0.16f, 0.0f}, angle)};
    p.FillPolygon(wing, color);
}

// Call order is depth order here. As flap goes from 0 to 1 the far wing swings from -20 to 35
// degrees and the near one from 10 to -60, so they cross in mid beat.
void Body(engine::Painter& p, const BirdLook& look, float flap, bool dead) {
    // The far wing behind the body, the near one in front, opposite phases of one beat.
    Wing(p, look, -20.0f + 55.0f * flap, look.wing.Faded(0.75f));
    const std::array<Vec2, 3> tail = {Vec2{-0.32f, 0.04f}, Vec2{-0.62f, 0.18f},
                                      Vec2{-0.6f, -0.12f}};
    p.FillPolygon(tail, look.wing);
    const auto body = Ellipse({0.0f, 0.0f}, 0.36f, 0.22f);
    p.FillPolygon(body, look.body);
    const auto belly = Ellipse({0.05f, -0.08f}, 0.24f, 0.11f);
    p.FillPolygon(belly, look.belly);
    // The head reaches x = 0.47 and the beak starts at 0.43, inside it, so no gap shows between
    // them.
    p.FillCircle({0.32f, 0.12f}, 0.15f, look.body);
    const std::array<Vec2, 3> beak = {Vec2{0.43f, 0.15f}, Vec2{0.6f, 0.1f}, Vec2{0.43f, 0.06f}};
    p.FillPolygon(beak, look.beak);
    if (dead) {
        // Crossed eyes.
        p.Line({0.33f, 0.12f}, {0.39f, 0.18f}, 0.025f, Color::Hex(0x1A1A1A));
        p.Line({0.33f, 0.18f}, {0.39f, 0.12f}, 0.025f, Color::Hex(0x1A1A1A));
    } else {
        p.FillCircle({0.36f, 0.15f}, 0.045f, Color::Hex(0xFFFFFF));
        p.FillCircle({0.375f, 0.15f}, 0.025f, Color::Hex(0x1A1A1A));
    }
    // Painted before the near wing, which can therefore sweep across the mark.
    if (look.mark == 1) {
        p.FillCircle({0.0f, 0.02f}, 0.12f, Color::Hex(0xFFD95A));
        p.Line({0.0f, -0.05f}, {0.0f, 0.09f}, 0.03f, Color::Hex(0xB07A10));
    } else if (look.mark == 2) {
        p.FillCircle({0.0f, 0.02f}, 0.12f, Color::Hex(0xFFFFFF));
        p.Line({0.0f, 0.02f}, {0.0f, 0.1f}, 0.025f, Color::Hex(0x53309A));
        p.Line({0.0f, 0.02f}, {0.06f, 0.02f}, 0.025f, Color::Hex(0x53309A));
    }
    Wing(p, look, 10.0f - 70.0f * flap, look.wing);
}

}  // namespace

void DrawBird(engine::Painter& painter, int kind, const std::string& clip, float seconds) {
    // Out-of-range kinds fall to the nearest row: -1 draws the first bird, 9 the fifth.
    const BirdLook& look = kLooks[std::clamp(kind, 0, 4)];
    const engine::Affine2 base = painter.model();
    const float s = look.size;
    if (clip == "die") {
        // Tumbles over and drops a little, feathers burst out and it fades.
        const float t = std::clamp(seconds / 0.5f, 0.0f, 1.0f);
        // At 0.25 s t is 0.5: 0.15 down, 100 degrees round, alpha 0.7. From 0.5 s on t stays at 1,
        // so the bird holds its last pose at alpha 0.4 and does not vanish by itself.
        painter.SetModel(base *
                         engine::Affine2::FromTRS({0.0f, -0.6f * t * t}, 200.0f * t, {s, s}));
        painter.SetAlpha(1.0f - 0.6f * t);
        Body(painter, look, 0.3f, true);
        // The feathers fly in the caller's frame, or they would tumble with the body; that is why
        // s is multiplied in by hand below.
        painter.SetModel(base);
        for (int i = 0; i < 7; ++i) {
            // Angles run 20, 71, 122 up to 326: seven steps of 51 degrees make 357, close to an
            // even ring.
            const float a = float(i) * 51.0f + 20.0f;
            const Vec2 dir = Turn({1.0f, 0.0f}, a);
            const Vec2 at = dir * (0.2f + 0.9f * t) * s;
            painter.Line(at, at + Turn(dir, 70.0f) * 0.14f * s, 0.06f * s,
                         i % 2 ? look.wing : look.belly);
        }
        painter.SetAlpha(1.0f);
        return;
    }
    // Shifts the sine into 0..1, the range Body expects. With flapSpeed 5 a beat lasts 0.2 s,
    // starting at 0.5 and peaking at 0.05 s.
    const float flap = 0.5f + 0.5f * std::sin(seconds * look.flapSpeed * 2.0f * engine::kPi);
    painter.SetModel(base * engine::Affine2::FromTRS({}, 0.0f, {s, s}));
    Body(painter, look, flap, false);
    painter.SetModel(base);
}

void InstallBirdsContent() {
    BirdsContent& content = BirdsContent::Get();
    content.drawBird = DrawBird;
    content.birdsMap = [](const std::string& key) -> const ArenaData* {
        // Built once, on the first call whatever the key, and kept until the program ends, so the
        // returned pointer stays valid.
        static const ArenaData map = [] {
            // An open meadow; the hunter stands on the middle zone, in the open.
            ArenaData a = MakeArena("Birds Meadow", ArenaTheme::Meadow,
                                    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 41);
            // Brings the middle spawn to the front; with seven entries, 0 and 3 change places. The
            // list must not be empty.
            std::swap(a.listElementSpawn[0], a.listElementSpawn[a.listElementSpawn.size() / 2]);
            return a;
        }();
        // The key is read on each call, so a later change to birdsMapKey takes effect.
        return key == BirdsContent::Get().birdsMapKey ? &map : nullptr;
    };
}

}  // namespace parabola
