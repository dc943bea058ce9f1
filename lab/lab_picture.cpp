/*
 * Draws a matrix of duel results as a heat map and saves it as a PNG. Text is measured first,
 * because the longest hero name sets the margins and so the page size. The page and a separate
 * strip of column names are then drawn offscreen and read back as pixel arrays. The strip is
 * turned into the page's top margin by copying pixels, and the result goes through an SDL surface
 * to the file.
 */
#include "lab/lab_picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/sdl_render_backend.h"

namespace parabola {
namespace {

constexpr int kCell = 38;
constexpr int kGap = 14;
constexpr float kNameSize = 15.0f;
constexpr engine::Color kPaper{250, 250, 248, 255};
constexpr engine::Color kInk{34, 36, 44, 255};
constexpr engine::Color kFaint{120, 124, 134, 255};

// Runs from a at t = 0 to b at t = 1, rounding each channel; the result is opaque whatever alpha
// came in. From 49 to 246 at t = 0.5 gives 147.5, stored as 148.
engine::Color Mix(engine::Color a, engine::Color b, double t) {
    auto lerp = [&](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (y - x) * t)); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), 255};
}

// Blue for a losing hero, white at even, red for a winning one.
engine::Color RateColour(double rate) {
    constexpr engine::Color lose{49, 104, 178, 255}, even{246, 246, 244, 255},
        win{200, 44, 44, 255};
    // Each half of the range is stretched to 0..1, so both meet at the even colour: 0.25 is
    // halfway from lose to even, 0.75 halfway from even to win.
    return rate < 0.5 ? Mix(lose, even, rate * 2.0) : Mix(even, win, (rate - 0.5) * 2.0);
}

void Box(engine::RenderBackend& g, float x, float y, float w, float h, engine::Color c) {
    const engine::Vec2 corners[] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    g.FillPolygon(corners, c);
}

// A hero without an entry is shown by its number.
std::string Name(const LabNames& names, int hero) {
    auto it = names.find(hero);
    return it == names.end() ? std::to_string(hero) : it->second;
}

}  // namespace

// Returns false on failure and, if why is not null, puts the reason there; why is left untouched
// on success.
bool SaveLabHeatMap(const LabMatrix& m, const LabNames& names, const LabSettings& settings,
                    const std::filesystem::path& file, std::string* why) {
    auto fail = [&](const std::string& what) {
        if (why) *why = what;
        return false;
    };
    const int n = int(m.heroes.size());
    const engine::TextStyle nameStyle{kNameSize, kInk, engine::TextAlign::Left};

    // The column names are drawn across a strip of their own and turned upright into the top.
    auto probe = engine::SdlRenderBackend::CreateOffscreen(64, 64);
    if (!probe) return fail("no offscreen renderer");
    if (!probe->HasFont()) return fail("no font to write the names with");
    int longest = 0;
    for (int h : m.heroes)
        longest =
            std::max(longest, int(std::ceil(probe->MeasureText(Name(names, h), nameStyle).x)));
    // The strip's width becomes the height of the name area once turned, so labels counts in both
    // left and top. With a longest name of 90, labels is 104, left 118 and top 182.
    const int labels = longest + kGap;
    const int left = kGap + labels, top = 78 + labels;
    const int width = left + n * kCell + kGap + 60, height = top + n * kCell + 96;

    // With no heroes the strip still gets a height of one pixel.
    auto strip = engine::SdlRenderBackend::CreateOffscreen(labels, std::max(1, n * kCell));
    auto page = engine::SdlRenderBackend::CreateOffscreen(width, height);
    if (!strip || !page) return fail("no offscreen renderer");
    strip->BeginFrame(kPaper);
    for (int c = 0; c < n; ++c)
        strip->DrawText(Name(names, m.heroes[size_t(c)]),
                        {6.0f, float(c * kCell) + (kCell - kNameSize) * 0.5f}, nameStyle);
    const std::vector<engine::Color> names90 = strip->ReadPixels();
    strip->EndFrame();

    engine::RenderBackend& g = *page;
    g.BeginFrame(kPaper);
    g.DrawText("Win rate of the row hero against the column hero", {float(kGap), 14.0f},
               {22.0f, kInk, engine::TextAlign::Left, true});
    g.DrawText(std::to_string(settings.duelsPerPair) +
                   " duels per ordered pair; the computer plays both sides alike (its records at " +
                   std::to_string(settings.wins) + " wins) and the first shot alternates",
               {float(kGap), 44.0f}, {15.0f, kFaint});
    for (int r = 0; r < n; ++r) {
        const std::string name = Name(names, m.heroes[size_t(r)]);
        g.DrawText(name, {float(left - 8), float(top + r * kCell) + (kCell - kNameSize) * 0.5f},
                   {kNameSize, kInk, engine::TextAlign::Right});
        for (int c = 0; c < n; ++c) {
            const LabCell& cell = m.At(size_t(r), size_t(c));
            const float x = float(left + c * kCell), y = float(top + r * kCell);
            const double rate = cell.WinRate();
            // A pair without duels gets plain grey and no number, so it cannot be mistaken for an
            // even result.
            Box(g, x, y, kCell, kCell,
                cell.games ? RateColour(rate) : engine::Color{210, 210, 210});
            if (!cell.games) continue;
            // Below 20 % or above 80 % the cell is dark enough to need white digits: a rate of
            // 0.15 is 0.35 away from even.
            const bool strong = std::abs(rate - 0.5) > 0.3;
            g.DrawText(
                std::to_string(int(std::lround(rate * 100.0))),
                {x + kCell * 0.5f, y + (kCell - 14.0f) * 0.5f},
                {14.0f, strong ? engine::Color{255, 255, 255} : kInk, engine::TextAlign::Center});
        }
    }
    // Thin paper lines between the cells, and the mirror pairs outlined.
    for (int i = 0; i <= n; ++i) {
        const float at = float(i * kCell);
        g.DrawLine({float(left) + at, float(top)}, {float(left) + at, float(top + n * kCell)}, 1.0f,
                   kPaper, false);
        g.DrawLine({float(left), float(top) + at}, {float(left + n * kCell), float(top) + at}, 1.0f,
                   kPaper, false);
    }
    for (int d = 0; d < n; ++d) {
        // Inset by 1.5 on every side, so the outline stays within its own cell and clear of the
        // paper lines drawn before it.
        const float x = float(left + d * kCell) + 1.5f, y = float(top + d * kCell) + 1.5f;
        const float s = kCell - 3.0f;
        const engine::Color edge{90, 94, 104, 255};
        g.DrawLine({x, y}, {x + s, y}, 1.5f, edge, false);
        g.DrawLine({x + s, y}, {x + s, y + s}, 1.5f, edge, false);
        g.DrawLine({x + s, y + s}, {x, y + s}, 1.5f, edge, false);
        g.DrawLine({x, y + s}, {x, y}, 1.5f, edge, false);
    }
    // The key: the colour scale from 0 to 100 %.
    const float keyTop = float(top + n * kCell + 30), keyLeft = float(left);
    const float keyWidth = float(std::min(n * kCell, 420));
    // One-pixel columns; dividing by the width less one makes the last column exactly 1.0, the
    // full winning colour.
    for (int i = 0; i < int(keyWidth); ++i)
        Box(g, keyLeft + float(i), keyTop, 1.0f, 14.0f, RateColour(i / (keyWidth - 1.0f)));
    const engine::TextStyle keyStyle{13.0f, kFaint, engine::TextAlign::Center};
    g.DrawText("0 %", {keyLeft, keyTop + 20.0f}, keyStyle);
    g.DrawText("50 %", {keyLeft + keyWidth * 0.5f, keyTop + 20.0f}, keyStyle);
    g.DrawText("100 %", {keyLeft + keyWidth, keyTop + 20.0f}, keyStyle);
    g.DrawText("the row hero's share of the duels won", {keyLeft + keyWidth + 24.0f, keyTop},
               {13.0f, kFaint});
    std::vector<engine::Color> pixels = g.ReadPixels();
    page->EndFrame();
    // The turning and the row copies below index by width and height, so a short read must stop
    // here.
    if (pixels.size() != size_t(width) * size_t(height)) return fail("the picture was not drawn");

    // Turned a quarter left: the strip's rows become columns, the names read upwards from the
    // grid.
    const int stripH = n * kCell;
    for (int y = 0; y < stripH; ++y)
        for (int x = 0; x < labels; ++x) {
            // Strip row y becomes page column left + y, which puts the name of hero c over cell
            // column c. Strip column 0 lands just above the grid and the last one at row 78, below
            // the heading lines.
            const int px = left + y, py = top - 1 - x;
            if (py >= 0)
                pixels[size_t(py) * size_t(width) + size_t(px)] =
                    names90[size_t(y) * size_t(labels) + size_t(x)];
        }

    // RGBA32 means the bytes lie in memory as red, green, blue, alpha on any byte order, which
    // lets whole rows of Color be copied.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return fail(std::string("cannot make the picture: ") + SDL_GetError());
    // Copied row by row because the surface's pitch may be wider than width * 4 bytes.
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + ptrdiff_t(y) * surface->pitch,
                    pixels.data() + ptrdiff_t(y) * width, size_t(width) * 4);
    const std::string target = file.string();
    const bool ok = IMG_SavePNG(surface, target.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok) return fail("cannot save " + target + ": " + SDL_GetError());
    return true;
}

}  // namespace parabola
