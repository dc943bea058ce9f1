/*
 * Paints the start screen from plain shapes and text, back to front, so a later shape covers an
 * earlier one. DrawScreen lays down the sky, stars and two hills in screen pixels, then passes the
 * emblem and the texts through a Frame, which turns reference units around the screen centre into
 * pixels. No drawing state is kept between frames: the picture follows from the backend's size and
 * the view's public fields.
 */
#include "game/foundation/start_screen_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/math/color.h"

namespace parabola {
namespace {

using engine::Color;
using engine::Vec2;

// Maps reference-resolution units (origin at the screen centre, y down) to pixels.
struct Frame {
    // In pixels, while k is pixels per reference unit: with center (640, 360) and k 0.5, P maps
    // (100, -60) to (690, 330).
    Vec2 center;
    float k;
    Vec2 P(Vec2 ref) const { return {center.x + ref.x * k, center.y + ref.y * k}; }
    float S(float ref) const { return ref * k; }
};

const Color kSkyTop = Color::Hex(0x1F2B50);
const Color kSkyMid = Color::Hex(0x5E4F8F);
const Color kSkyLow = Color::Hex(0xF4A66A);
const Color kHillFar = Color::Hex(0x3D3C6B);
const Color kHillNear = Color::Hex(0x262A4C);
const Color kInk = Color::Hex(0xFFFFFF);
const Color kAccent = Color::Hex(0xFFD36E);
const Color kTitleOutline = Color::Hex(0x1A2140);

void FillRect(engine::RenderBackend& b, Vec2 min, Vec2 max, Color c) {
    std::array<Vec2, 4> pts = {Vec2{min.x, min.y}, Vec2{max.x, min.y}, Vec2{max.x, max.y},
                               Vec2{min.x, max.y}};
    b.FillPolygon(pts, c);
}

void DrawSky(engine::RenderBackend& b, float w, float h) {
    constexpr int kBands = 48;
    for (int i = 0; i < kBands; ++i) {
        // Each band takes the colour at its middle, from about 0.01 for the first to 0.99 for the
        // last. Both blends give kSkyMid at 0.55, so the two gradients join without a step.
        float t = (i + 0.5f) / kBands;
        Color c = t < 0.55f ? engine::LerpColor(kSkyTop, kSkyMid, t / 0.55f)
                            : engine::LerpColor(kSkyMid, kSkyLow, (t - 0.55f) / 0.45f);
        // The extra pixel overlaps the next band, which then paints over it; without it,
        // fractional band edges could leave thin seams.
        FillRect(b, {0.0f, h * i / kBands}, {w, h * (i + 1) / kBands + 1.0f}, c);
    }
}

// A rolling silhouette along the bottom of the screen.
void DrawHill(engine::RenderBackend& b, float w, float h, float top, float wave, float phase,
              Color c) {
    constexpr int kSteps = 32;
    std::vector<Vec2> pts;
    pts.reserve(kSteps + 3);
    for (int i = 0; i <= kSteps; ++i) {
        float x = w * i / kSteps;
        // The values top and wave are shares of the screen height, and y grows downwards. With
        // 0.80 and 0.025 the crest stays between 0.775 and 0.825 of the height, running through
        // 1.3 waves across the width.
        float y = h * (top + wave * std::sin(phase + 6.2832f * 1.3f * i / kSteps));
        pts.push_back({x, y});
    }
    // The two bottom corners close the shape below the 33 crest points, which makes the 35 points
    // reserved above.
    pts.push_back({w, h});
    pts.push_back({0.0f, h});
    b.FillPolygon(pts, c);
}

void DrawStars(engine::RenderBackend& b, float w, float h) {
    // Fixed positions so every frame (and every screenshot) is the same.
    static constexpr std::array<Vec2, 12> kStars = {
        Vec2{0.06f, 0.08f}, Vec2{0.17f, 0.21f}, Vec2{0.29f, 0.06f}, Vec2{0.41f, 0.16f},
        Vec2{0.53f, 0.05f}, Vec2{0.64f, 0.19f}, Vec2{0.72f, 0.09f}, Vec2{0.83f, 0.23f},
        Vec2{0.93f, 0.07f}, Vec2{0.11f, 0.33f}, Vec2{0.88f, 0.36f}, Vec2{0.47f, 0.29f}};
    // Stars scale with the shorter side, 2.52 pixels at 1280 x 720, and the floor of 1.5 keeps
    // them visible on small screens.
    float r = std::max(1.5f, std::min(w, h) * 0.0035f);
    for (size_t i = 0; i < kStars.size(); ++i)
        b.FillCircle({kStars[i].x * w, kStars[i].y * h}, i % 3 == 0 ? r * 1.4f : r,
                     kInk.WithAlpha(i % 2 ? 150 : 210));
}

// The emblem around its centre: a badge, a stick figure on a ledge drawing a bow, and the dotted
// parabola of its shot ending in a target.
void DrawEmblem(engine::RenderBackend& b, const Frame& f, Vec2 c) {
    // Takes offsets from the emblem's centre, still in reference units, and answers pixels.
    auto P = [&](float x, float y) { return f.P({c.x + x, c.y + y}); };
    b.FillCircle(P(0, 0), f.S(178), kInk.WithAlpha(60));
    b.FillCircle(P(0, 0), f.S(168), Color::Hex(0x1B2446, 200));

    // Ledge.
    std::array<Vec2, 4> ledge = {P(-132, 96), P(-28, 96), P(-40, 116), P(-120, 116)};
    b.FillPolygon(ledge, Color::Hex(0x8A6A9E));

    // Stick figure, facing right, bow raised.
    const float lw = f.S(9);
    Vec2 hip = P(-80, 28), neck = P(-80, -22), head = P(-80, -48);
    b.DrawLine(hip, P(-102, 94), lw, kInk, true);
    b.DrawLine(hip, P(-58, 94), lw, kInk, true);
    b.DrawLine(hip, neck, lw, kInk, true);
    b.FillCircle(head, f.S(18), kInk);
    Vec2 hand = P(-30, -50), drawHand = P(-66, -34);
    b.DrawLine(neck, hand, lw, kInk, true);
    b.DrawLine(neck, drawHand, lw, kInk, true);
    // The bow bulges along the aim through the front hand; its string runs to the drawing hand.
    Vec2 handRef{c.x - 30, c.y - 50}, neckRef{c.x - 80, c.y - 22};
    // The bow is worked out in reference units and converted by f.P only when drawn, so the scale
    // is applied once. Here d points along the aim and n across it; each tip sits 40 units to the
    // side of the hand and 14 behind it.
    Vec2 d = (handRef - neckRef).Normalized();
    Vec2 n{-d.y, d.x};
    Vec2 tipA = handRef + n * 40.0f - d * 14.0f, tipB = handRef - n * 40.0f - d * 14.0f;
    Vec2 control = handRef + d * 22.0f;
    Vec2 prev = f.P(tipA);
    for (int i = 1; i <= 12; ++i) {
        float u = i / 12.0f;
        // A quadratic Bezier curve from tip to tip, drawn as 12 short lines. It is pulled towards
        // control without reaching it: at u = 0.5 it passes 4 units in front of the hand, half of
        // -14 plus half of 22.
        Vec2 q = tipA * ((1 - u) * (1 - u)) + control * (2 * u * (1 - u)) + tipB * (u * u);
        Vec2 p = f.P(q);
        b.DrawLine(prev, p, f.S(6), kAccent, true);
        prev = p;
    }
    b.DrawLine(f.P(tipA), drawHand, f.S(2), kInk.WithAlpha(210), false);
    b.DrawLine(drawHand, f.P(tipB), f.S(2), kInk.WithAlpha(210), false);

    // The shot's parabola: dots that fade along the flight, then the target.
    Vec2 from{c.x - 22, c.y - 58}, to{c.x + 118, c.y + 58};
    const float apex = 150.0f;
    constexpr int kDots = 15;
    for (int i = 1; i < kDots; ++i) {
        float u = float(i) / kDots;
        // A straight line from start to target, raised by a term that is zero at both ends and
        // peaks at 150 units when u = 0.5. It is subtracted because y points down.
        Vec2 p{from.x + (to.x - from.x) * u, from.y + (to.y - from.y) * u - 4 * apex * u * (1 - u)};
        // The first dot has a radius of 6.3 units and an alpha of about 242, the last 3.7 and
        // about 138. The loop skips u = 0 and u = 1, so no dot lands on either end point.
        b.FillCircle(f.P(p), f.S(6.5f - 3.0f * u), kAccent.WithAlpha(uint8_t(250 - 120 * u)));
    }
    Vec2 t = P(118, 64);
    b.FillCircle(t, f.S(30), Color::Hex(0xE8553F));
    b.FillCircle(t, f.S(21), kInk);
    b.FillCircle(t, f.S(12), Color::Hex(0xE8553F));
    b.FillCircle(t, f.S(4), kInk);
}

engine::TextStyle Style(float px, Color color, bool bold, Color outline = {0, 0, 0, 0},
                        float outlineWidth = 0.0f) {
    engine::TextStyle s;
    s.pixelSize = px;
    s.color = color;
    s.align = engine::TextAlign::Center;
    s.bold = bold;
    s.outline = outline;
    s.outlineWidth = outlineWidth;
    return s;
}

void DrawTexts(engine::RenderBackend& b, const Frame& f, Vec2 titleTop, float progress,
               float barWidth, float hintY) {
    b.DrawText("Parabola", f.P(titleTop),
               Style(f.S(128), kInk, true, kTitleOutline, std::max(1.0f, f.S(4))));
    b.DrawText("Stick-figure duels", f.P({titleTop.x, titleTop.y + 150}),
               Style(f.S(38), Color::Hex(0xFFE3B8), false));

    // Steps through one, two and three dots twice as progress runs from 0 to 1: 0.4 gives int(2.4)
    // % 3 = 2, so three dots. At exactly 1 it is back to one.
    int dots = 1 + int(progress * 6.0f) % 3;
    std::string hint = "Loading" + std::string(size_t(dots), '.');
    // Left-anchored so the word stays put while the dots grow.
    engine::TextStyle hs = Style(f.S(32), kInk.WithAlpha(230), false);
    hs.align = engine::TextAlign::Left;
    b.DrawText(hint, f.P({titleTop.x - 62, hintY}), hs);

    Vec2 barMin = f.P({titleTop.x - barWidth / 2, hintY + 52});
    Vec2 barMax = f.P({titleTop.x + barWidth / 2, hintY + 62});
    FillRect(b, barMin, barMax, kInk.WithAlpha(70));
    // Clamped so the fill cannot run past the track; at zero no fill is drawn.
    float p = std::clamp(progress, 0.0f, 1.0f);
    if (p > 0.0f) FillRect(b, barMin, {barMin.x + (barMax.x - barMin.x) * p, barMax.y}, kAccent);
}

}  // namespace

void StartScreenView::DrawScreen(engine::RenderBackend& backend) {
    const float w = float(backend.width()), h = float(backend.height());
    DrawSky(backend, w, h);
    DrawStars(backend, w, h);
    // The far hill goes first so that the near one, with its lower crest, overlaps it.
    DrawHill(backend, w, h, portrait ? 0.80f : 0.74f, 0.025f, 0.6f, kHillFar);
    DrawHill(backend, w, h, portrait ? 0.86f : 0.84f, 0.02f, 2.1f, kHillNear);

    // Built anew for each draw from the current size, so the layout follows a change of screen
    // size.
    Frame f{{w / 2, h / 2}, scale.ScaleFactor({w, h})};
    // Portrait stacks the emblem above the title on the centre line; landscape puts the emblem
    // left and the texts right, with a narrower bar.
    if (portrait) {
        DrawEmblem(backend, f, {0.0f, -300.0f});
        DrawTexts(backend, f, {0.0f, -60.0f}, progress, 420.0f, 430.0f);
    } else {
        DrawEmblem(backend, f, {-300.0f, -10.0f});
        DrawTexts(backend, f, {250.0f, -150.0f}, progress, 380.0f, 180.0f);
    }
}

}  // namespace parabola
