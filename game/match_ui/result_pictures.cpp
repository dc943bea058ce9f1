/*
 * Paints the cup and the chest from simple shapes, with offsets given as fractions of half the
 * rect's shorter side so that they scale with the widget. The cup is a still picture chosen by its
 * sprite key. The chest keeps a clip name and an age: SetAnimation restarts them, Update advances
 * the age and ends the pop, and Draw turns both into a scale or a lift.
 */
#include "game/match_ui/result_pictures.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace parabola {
namespace {

using engine::Color;
using engine::UiPainter;
using engine::UiRect;
using engine::Vec2;

// Bronze, silver, gold by difficulty.
Color CupColour(int mode) {
    // 1 is silver and 2 is gold; 0 and any other value fall through to bronze.
    switch (mode) {
        case 1:
            return Color::Hex(0xD9E2F2);
        case 2:
            return Color::Hex(0xFFD166);
        default:
            return Color::Hex(0xE09F5A);
    }
}

// Alpha is kept. k should stay within 0 to 1 so that the products fit a byte: 255 at 0.7 becomes
// 178.
Color Darker(Color c, float k) {
    return {uint8_t(float(c.r) * k), uint8_t(float(c.g) * k), uint8_t(float(c.b) * k), c.a};
}

// Length of the pop in seconds, shared by Update and Draw so that the callback comes when the
// drawing has settled.
constexpr float kAppear = 0.45f;

}  // namespace

void CupGraphic::Draw(UiPainter& p, const UiRect& rect) {
    const Vec2 c = rect.center();
    const float h = std::min(rect.size().x, rect.size().y) * 0.5f;
    const Color body = lit() ? CupColour(tournamentMode) : Color::Hex(0x2A2F45);
    const Color edge = lit() ? Darker(body, 0.7f) : Color::Hex(0x171A28);
    if (lit()) {
        // Rays behind a won cup.
        for (int i = 0; i < 12; ++i) {
            // The step is a twelfth of a full turn, 30 degrees, so the 12 rays close the circle.
            const float a = float(i) * 0.5235988f;
            const Vec2 d{std::cos(a), std::sin(a)};
            p.Line({c.x + d.x * h * 0.55f, c.y - h * 0.1f + d.y * h * 0.55f},
                   {c.x + d.x * h * 0.98f, c.y - h * 0.1f + d.y * h * 0.98f}, h * 0.08f,
                   Color::Hex(0xFFF1B5, 120));
        }
    }
    // Handles, bowl, stem and base.
    p.FillCircle({c.x - h * 0.5f, c.y - h * 0.38f}, h * 0.2f, edge);
    p.FillCircle({c.x + h * 0.5f, c.y - h * 0.38f}, h * 0.2f, edge);
    p.FillCircle({c.x - h * 0.5f, c.y - h * 0.38f}, h * 0.1f, lit() ? Color{0, 0, 0, 0} : edge);
    p.FillPolygon({{c.x - h * 0.55f, c.y - h * 0.7f},
                   {c.x + h * 0.55f, c.y - h * 0.7f},
                   {c.x + h * 0.42f, c.y - h * 0.1f},
                   {c.x + h * 0.14f, c.y + h * 0.12f},
                   {c.x - h * 0.14f, c.y + h * 0.12f},
                   {c.x - h * 0.42f, c.y - h * 0.1f}},
                  body);
    p.FillRect({{c.x - h * 0.1f, c.y + h * 0.1f}, {c.x + h * 0.1f, c.y + h * 0.45f}}, edge);
    p.FillRoundedRect({{c.x - h * 0.42f, c.y + h * 0.42f}, {c.x + h * 0.42f, c.y + h * 0.62f}},
                      h * 0.06f, body);
    p.FillRoundedRect({{c.x - h * 0.52f, c.y + h * 0.6f}, {c.x + h * 0.52f, c.y + h * 0.8f}},
                      h * 0.06f, edge);
    if (lit()) p.FillCircle({c.x - h * 0.22f, c.y - h * 0.5f}, h * 0.1f, Color::Hex(0xFFFFFF, 150));
}

void ChestGraphic::SetAnimation(const std::string& clip, bool loop) {
    clip_ = clip;
    loop_ = loop;
    age_ = 0.0f;
}

// The clip is cleared before the callback runs, so onComplete can start "idle" without having it
// wiped afterwards. An empty clip draws at scale 1, where the pop ends, so there is no jump.
void ChestGraphic::Update() {
    age_ += time().deltaTime;
    if (clip_ == "appear" && !loop_ && age_ >= kAppear) {
        clip_.clear();
        if (onComplete) onComplete();
    }
}

void ChestGraphic::Draw(UiPainter& p, const UiRect& rect) {
    float scale = 1.0f, lift = 0.0f;
    if (clip_ == "appear") {
        const float t = std::min(1.0f, age_ / kAppear);
        // Grows from 0 to 1.12 in the first 70 percent, then eases back to 1. At t = 0.85 the
        // scale is 1.12 - 0.06 = 1.06.
        scale = t < 0.7f ? t / 0.7f * 1.12f : 1.12f - 0.12f * (t - 0.7f) / 0.3f;
    } else if (clip_ == "idle") {
        lift = std::sin(age_ * 2.6f) * 0.04f;
    }
    const Vec2 c = rect.center();
    const float h = std::min(rect.size().x, rect.size().y) * 0.5f * scale;
    // Screen y points down, so a positive lift is subtracted. At its peak of 0.04 the chest rises
    // 0.08 of h, 4 pixels for an h of 50.
    const float y = c.y - lift * h * 2.0f;
    const Color wood = Color::Hex(0xB5651D), woodDark = Color::Hex(0x7A3E12);
    const Color band = Color::Hex(0xFFD166), bandDark = Color::Hex(0xC9962A);
    p.FillRoundedRect({{c.x - h * 0.85f, y + h * 0.55f}, {c.x + h * 0.85f, y + h * 0.68f}},
                      h * 0.06f, Color::Hex(0x000000, 60));
    // Body, then the rounded lid.
    p.FillRoundedRect({{c.x - h * 0.8f, y - h * 0.1f}, {c.x + h * 0.8f, y + h * 0.6f}}, h * 0.1f,
                      woodDark);
    p.FillRoundedRect({{c.x - h * 0.72f, y - h * 0.04f}, {c.x + h * 0.72f, y + h * 0.52f}},
                      h * 0.06f, wood);
    p.FillPie({c.x, y - h * 0.1f}, h * 0.8f, 270.0f, 180.0f, woodDark);
    // The smaller radius leaves a dark rim 0.08 of h wide around the lid; the strip drawn next
    // covers the seam between lid and body.
    p.FillPie({c.x, y - h * 0.1f}, h * 0.72f, 270.0f, 180.0f, wood);
    p.FillRect({{c.x - h * 0.8f, y - h * 0.16f}, {c.x + h * 0.8f, y - h * 0.04f}}, bandDark);
    for (float x : {-0.5f, 0.5f})
        p.FillRect({{c.x + h * (x - 0.08f), y - h * 0.9f}, {c.x + h * (x + 0.08f), y + h * 0.6f}},
                   band);
    p.FillRoundedRect({{c.x - h * 0.16f, y - h * 0.22f}, {c.x + h * 0.16f, y + h * 0.16f}},
                      h * 0.06f, band);
    p.FillCircle({c.x, y - h * 0.04f}, h * 0.06f, woodDark);
}

}  // namespace parabola
