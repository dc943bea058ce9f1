/*
 * Builds small pictures out of painter lines, circles, polygons and boxes, each returned as a
 * lambda that keeps no state between draws. Square first reduces the element's rectangle to a
 * centre and a half side, and the shapes are then placed in multiples of that half side, so a
 * picture scales with its element and is not stretched by an oblong one. Here y grows downward,
 * and later shapes cover earlier ones, so the order of the calls is part of the picture.
 */
#include "game/lobby/lobby_icons.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace parabola::lobby_icons {
namespace {

using engine::Color;
using engine::UiPainter;
using engine::UiRect;
using engine::Vec2;

// Uses the shorter side: a 100 by 60 rectangle gives h = 30, centred with 20 spare units left and
// right.
void Square(const UiRect& r, Vec2& c, float& h) {
    c = r.center();
    h = std::min(r.size().x, r.size().y) * 0.5f;
}

// Offsets are in half sides from the centre: with c.x = 50 and h = 30, an x0 of -0.6 lands at 32.
UiRect Box(Vec2 c, float x0, float y0, float x1, float y1, float h) {
    return {{c.x + x0 * h, c.y + y0 * h}, {c.x + x1 * h, c.y + y1 * h}};
}

// Scales the colour and keeps its alpha: 200 at k = 0.35 gives 70. A k above 1 brightens, and each
// product must stay within 255 to fit its byte.
Color Darker(Color c, float k) {
    return Color{uint8_t(c.r * k), uint8_t(c.g * k), uint8_t(c.b * k), c.a};
}

}  // namespace

IconFn Gear() {
    return [](UiPainter& p, const UiRect& r, Color c) {
        Vec2 o;
        float h;
        Square(r, o, h);
        // Eight teeth, 45 degrees apart. They start at 0.45, inside the 0.62 disc painted next,
        // which hides their inner ends.
        for (int i = 0; i < 8; ++i) {
            float a = float(i) * std::numbers::pi_v<float> / 4.0f;
            Vec2 d{std::cos(a), std::sin(a)};
            p.Line({o.x + d.x * h * 0.45f, o.y + d.y * h * 0.45f},
                   {o.x + d.x * h * 0.85f, o.y + d.y * h * 0.85f}, h * 0.3f, c);
        }
        p.FillCircle(o, h * 0.62f, c);
        p.FillCircle(o, h * 0.26f, Darker(c, 0.35f));
    };
}

IconFn Trophy() {
    return [](UiPainter& p, const UiRect& r, Color c) {
        Vec2 o;
        float h;
        Square(r, o, h);
        p.FillPie({o.x, o.y - h * 0.35f}, h * 0.62f, 90.0f, 180.0f, c);
        // The box is as wide as the pie above and its lower edge runs through the pie's centre, so
        // the two join into one cup.
        p.FillRect(Box(o, -0.62f, -0.85f, 0.62f, -0.35f, h), c);
        p.Line({o.x - h * 0.62f, o.y - h * 0.6f}, {o.x - h * 0.85f, o.y - h * 0.2f}, h * 0.14f, c);
        p.Line({o.x + h * 0.62f, o.y - h * 0.6f}, {o.x + h * 0.85f, o.y - h * 0.2f}, h * 0.14f, c);
        p.FillRect(Box(o, -0.12f, 0.2f, 0.12f, 0.6f, h), c);
        p.FillRoundedRect(Box(o, -0.5f, 0.58f, 0.5f, 0.85f, h), h * 0.08f, c);
    };
}

IconFn Scroll() {
    return [](UiPainter& p, const UiRect& r, Color c) {
        Vec2 o;
        float h;
        Square(r, o, h);
        p.FillRoundedRect(Box(o, -0.6f, -0.8f, 0.6f, 0.8f, h), h * 0.12f, c);
        Color ink = Darker(c, 0.35f);
        // The lines sit at -0.45, -0.15, 0.15 and 0.45; the last stops at 0.05 like the end of a
        // paragraph.
        for (int i = 0; i < 4; ++i) {
            float y = o.y - h * 0.45f + float(i) * h * 0.3f;
            p.Line({o.x - h * 0.35f, y}, {o.x + (i == 3 ? 0.05f : 0.35f) * h, y}, h * 0.1f, ink);
        }
    };
}

IconFn Chest() {
    return [](UiPainter& p, const UiRect& r, Color c) {
        Vec2 o;
        float h;
        Square(r, o, h);
        // Wood and bands have fixed colours and only the clasp takes the caller's, but they share
        // its alpha so the whole chest fades together.
        const Color wood = Color::Hex(0xA0522D, c.a);
        const Color band = Color::Hex(0xFFD166, c.a);
        p.FillRoundedRect(Box(o, -0.9f, -0.6f, 0.9f, 0.0f, h), h * 0.25f, Darker(wood, 1.15f));
        p.FillRect(Box(o, -0.9f, -0.05f, 0.9f, 0.7f, h), wood);
        p.FillRect(Box(o, -0.9f, -0.12f, 0.9f, 0.02f, h), band);
        p.FillRect(Box(o, -0.55f, -0.6f, -0.4f, 0.7f, h), band);
        p.FillRect(Box(o, 0.4f, -0.6f, 0.55f, 0.7f, h), band);
        p.FillRoundedRect(Box(o, -0.15f, -0.15f, 0.15f, 0.22f, h), h * 0.05f, c);
    };
}

IconFn Video() {
    return [](UiPainter& p, const UiRect& r, Color c) {
        Vec2 o;
        float h;
        Square(r, o, h);
        p.FillRoundedRect(Box(o, -0.9f, -0.65f, 0.9f, 0.65f, h), h * 0.2f, c);
        p.FillPolygon({{o.x - h * 0.25f, o.y - h * 0.35f},
                       {o.x + h * 0.4f, o.y},
                       {o.x - h * 0.25f, o.y + h * 0.35f}},
                      Darker(c, 0.3f));
    };
}

IconFn Lock() {
    return [](UiPainter& p, const UiRect& r, Color c) {
        Vec2 o;
        float h;
        Square(r, o, h);
        // The shackle: an arch of short strokes over the body.
        Vec2 prev{o.x - h * 0.4f, o.y - h * 0.05f};
        // The angle runs from 0 to pi, so the points go from the left (-0.4, -0.4) over the top
        // (0, -0.8) at i = 4 to the right (0.4, -0.4). The first stroke is the straight left leg,
        // since prev starts below the arch; the line after the loop adds the right leg. The body
        // is painted afterwards and covers both feet.
        for (int i = 0; i <= 8; ++i) {
            float a = std::numbers::pi_v<float> * float(i) / 8.0f;
            Vec2 at{o.x - std::cos(a) * h * 0.4f, o.y - h * 0.4f - std::sin(a) * h * 0.4f};
            p.Line(prev, at, h * 0.18f, c);
            prev = at;
        }
        p.Line(prev, {o.x + h * 0.4f, o.y - h * 0.05f}, h * 0.18f, c);
        p.FillRoundedRect(Box(o, -0.65f, -0.1f, 0.65f, 0.85f, h), h * 0.15f, c);
        p.FillCircle({o.x, o.y + h * 0.3f}, h * 0.13f, Darker(c, 0.3f));
    };
}

IconFn Hand() {
    return [](UiPainter& p, const UiRect& r, Color c) {
        Vec2 o;
        float h;
        Square(r, o, h);
        const Color ink = Color::Hex(0x3B2313, c.a);
        // A fist with the index finger up, pointing at what lies above it.
        p.FillRoundedRect(Box(o, -0.22f, -0.95f, 0.12f, 0.0f, h), h * 0.16f, ink);
        // The fill is inset by 0.06 at the sides and tip, leaving the ink as an outline. The fist
        // follows in the same way and overlaps the finger's base.
        p.FillRoundedRect(Box(o, -0.16f, -0.89f, 0.06f, 0.0f, h), h * 0.11f, c);
        p.FillRoundedRect(Box(o, -0.55f, -0.2f, 0.6f, 0.85f, h), h * 0.3f, ink);
        p.FillRoundedRect(Box(o, -0.49f, -0.14f, 0.54f, 0.79f, h), h * 0.26f, c);
    };
}

IconFn Star() {
    return [](UiPainter& p, const UiRect& r, Color c) {
        Vec2 o;
        float h;
        Square(r, o, h);
        std::vector<Vec2> pts;
        for (int i = 0; i < 10; ++i) {
            float a = -std::numbers::pi_v<float> / 2 + float(i) * std::numbers::pi_v<float> / 5;
            // Even points are the tips and odd ones the notches, 36 degrees apart; starting at -90
            // degrees puts the first tip at the top.
            float rr = (i % 2 == 0 ? 0.95f : 0.42f) * h;
            pts.push_back({o.x + std::cos(a) * rr, o.y + std::sin(a) * rr});
        }
        p.FillPolygon(pts, c);
    };
}

IconFn Back() {
    return [](UiPainter& p, const UiRect& r, Color c) {
        Vec2 o;
        float h;
        Square(r, o, h);
        p.Line({o.x - h * 0.6f, o.y}, {o.x + h * 0.6f, o.y}, h * 0.22f, c);
        p.Line({o.x - h * 0.6f, o.y}, {o.x - h * 0.1f, o.y - h * 0.5f}, h * 0.22f, c);
        p.Line({o.x - h * 0.6f, o.y}, {o.x - h * 0.1f, o.y + h * 0.5f}, h * 0.22f, c);
    };
}

IconFn Tick() {
    return [](UiPainter& p, const UiRect& r, Color c) {
        Vec2 o;
        float h;
        Square(r, o, h);
        // The disc is a fixed green; the caller's colour paints only the tick and sets the alpha.
        p.FillCircle(o, h, Color::Hex(0x2E9E5B, c.a));
        p.Line({o.x - h * 0.45f, o.y}, {o.x - h * 0.1f, o.y + h * 0.38f}, h * 0.22f, c);
        p.Line({o.x - h * 0.1f, o.y + h * 0.38f}, {o.x + h * 0.5f, o.y - h * 0.35f}, h * 0.22f, c);
    };
}

}  // namespace parabola::lobby_icons
