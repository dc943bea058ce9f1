/*
 * Paints an achievement badge from plain shapes, with no picture needed. Draw turns the catalogue
 * index into an achievement id, and the id's family gives the colour and, for tiered families, the
 * number on the medal. The shapes are then laid from back to front: ribbon, shadow, medal,
 * highlight, and a number or star on top. AchivementIcon wraps the same drawing in a callable for
 * places that take a paint function.
 */
#include "game/progression/achivement_icon.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/foundation/data_config.h"

namespace parabola {
namespace {

using engine::Color;
using engine::Vec2;

// Ranges must not overlap, and in a tiered family the ids must run consecutively in tier order,
// because the number shown is the position in the range. Ids outside every range, such as 532,
// keep the gold and the star.
struct Family {
    int first, last;  // ids, inclusive
    Color colour;
    bool tiered;
};

// Colours by what the feat is about; the single feats share the gold.
const Family kFamilies[] = {
    {507, 509, Color::Hex(0xB38CFF), false},  // tournaments
    {517, 522, Color::Hex(0xFF6B6B), true},   // damage
    {523, 531, Color::Hex(0x4CD964), true},   // wins
    {533, 538, Color::Hex(0xFF9F1C), true},   // apples
    {539, 545, Color::Hex(0x7FE0FF), true},   // birds
    {546, 553, Color::Hex(0x2EC4B6), true},   // heroes
    {554, 560, Color::Hex(0xF78FB3), true},   // chests
};

// Blends each channel linearly and keeps the alpha of a; t must stay within 0 to 1. Red 255 toward
// 27 at 0.35 gives 175.
Color Mix(Color a, Color b, float t) {
    auto m = [t](uint8_t x, uint8_t y) { return uint8_t(float(x) + (float(y) - float(x)) * t); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), a.a};
}

// Weighted brightness, halved and raised by 40, so greys run from 40 for black to 167 for white,
// with a slight blue tint.
Color Grey(Color c) {
    const uint8_t l = uint8_t((c.r * 3 + c.g * 6 + c.b) / 10 / 2 + 40);
    return {l, l, uint8_t(std::min(255, l + 12)), c.a};
}

// Ten points 36 degrees apart, alternating between the two radii and starting straight up, since y
// grows downward.
std::vector<Vec2> Star(Vec2 c, float outer, float inner) {
    std::vector<Vec2> p;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        const float a = -1.5707963f + float(i) * 0.62831853f;
        p.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return p;
}

}  // namespace

void AchivementIconGraphic::Draw(engine::UiPainter& p, const engine::UiRect& rect) {
    if (index < 0) return;
    // The modulo wraps an index past the end of the catalogue instead of reading outside it.
    const int id =
        DataConfig::mapIdAchivement.entries()[size_t(index) % DataConfig::mapIdAchivement.size()]
            .first;
    Color base = Color::Hex(0xFFD166);
    int tier = 0;
    for (const Family& f : kFamilies)
        if (id >= f.first && id <= f.last) {
            base = f.colour;
            // Id 523 shows 1 and id 526 shows 4.
            if (f.tiered) tier = id - f.first + 1;
        }
    auto shade = [this](Color c) { return active ? c : Grey(c); };
    const Vec2 c = rect.center();
    // Half the shorter side; the other sizes are fractions of it, so the badge keeps its
    // proportions in any rect.
    const float h = std::min(rect.size().x, rect.size().y) * 0.5f;
    const Vec2 medal{c.x, c.y + h * 0.12f};
    const float r = h * 0.66f;
    // Ribbon tails behind the medal.
    const Color ribbon = shade(Mix(base, Color::Hex(0x1B2440), 0.35f));
    // The two tails cross and end at the medal's centre height, so they must be drawn before the
    // circles that cover their lower ends.
    p.FillPolygon({{c.x - h * 0.5f, c.y - h * 0.95f},
                   {c.x - h * 0.1f, c.y - h * 0.95f},
                   {c.x + h * 0.12f, medal.y},
                   {c.x - h * 0.28f, medal.y}},
                  ribbon);
    p.FillPolygon({{c.x + h * 0.1f, c.y - h * 0.95f},
                   {c.x + h * 0.5f, c.y - h * 0.95f},
                   {c.x + h * 0.28f, medal.y},
                   {c.x - h * 0.12f, medal.y}},
                  shade(Mix(base, Color::Hex(0x1B2440), 0.5f)));
    p.FillCircle({medal.x, medal.y + h * 0.06f}, r, Color::Hex(0x000000, 70));
    p.FillCircle(medal, r, shade(Mix(base, Color::Hex(0x1B2440), 0.3f)));
    p.FillCircle(medal, r * 0.84f, shade(base));
    p.FillCircle({medal.x - r * 0.3f, medal.y - r * 0.35f}, r * 0.26f, Color::Hex(0xFFFFFF, 70));
    const Color ink = active ? Color::Hex(0xFFFFFF) : Color::Hex(0xE4E7F2);
    if (tier > 0) {
        // Anchored at the top of the line: lift it by half the size to centre it.
        const float size = r * 1.05f;
        p.Text(std::to_string(tier), {medal.x, medal.y - size * 0.55f}, size,
               Color::Hex(0x1B2440, 210), engine::TextAlign::Center, true, Color{0, 0, 0, 0}, 0.0f);
    } else {
        p.FillPolygon(Star(medal, r * 0.6f, r * 0.26f), ink);
    }
}

std::function<void(engine::UiPainter&, const engine::UiRect&, engine::Color)> AchivementIcon(
    int index) {
    // Shared ownership keeps the badge alive as long as any copy of the returned function exists.
    // The colour passed by the caller is ignored.
    auto badge = std::make_shared<AchivementIconGraphic>();
    badge->index = index;
    return [badge](engine::UiPainter& p, const engine::UiRect& r, engine::Color) {
        badge->Draw(p, r);
    };
}

}  // namespace parabola
