/*
 * Draws an arena as stacked layers of vector shapes, either for a match or as a small still
 * picture. Both public functions call Fill, which picks a palette with Style, seeds one Rng and
 * passes it through Sky, Scenery and NearProps in that order, so a draw added in one changes what
 * follows. In a match, Sky and Scenery note cloud and smoke positions in LiveSpots, and Fill turns
 * these into moving objects once the layers exist. Platforms takes no random numbers and follows
 * the arena's records.
 */
#include "content/arenas/arena_visuals.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/arenas/arena_effects.h"
#include "content/arenas/parallax_layer.h"
#include "engine/render/renderer2d.h"

namespace parabola {
namespace {

using engine::Color;
using engine::ShapeRenderer;
using engine::Vec2;

constexpr Color C(uint32_t rgb, uint8_t a = 255) {
    return Color::Hex(rgb, a);
}

// Style fills this by position, so the field order must match its eleven values. At night sun is
// the moon's colour, and night swaps the daytime sun and clouds for stars and a crescent. edge is
// both the outline ink and the colour that other tones are blended towards.
struct ThemeStyle {
    Color skyTop, skyBottom;
    Color sun;
    bool night;
    Color far, mid;
    Color groundTop, groundBody, ledgeTop, ledgeBody, edge;
};

ThemeStyle Style(ArenaTheme t) {
    switch (t) {
        case ArenaTheme::Meadow:
            return {C(0x5DB6EA), C(0xCDEBF6), C(0xFFE68A), false,       C(0x9CCB8A), C(0x6DAF5C),
                    C(0x63B548), C(0x8A5C3A), C(0x74C454), C(0x9A6A44), C(0x3D2A1C)};
        case ArenaTheme::Desert:
            return {C(0x4FA3DE), C(0xF8DDB0), C(0xFFF1B8), false,       C(0xD9A070), C(0xE8BC7C),
                    C(0xF0CF8E), C(0xC98E52), C(0xF2D59C), C(0xB97C46), C(0x5A3A1E)};
        case ArenaTheme::Snow:
            return {C(0x7FA8D6), C(0xE4EEF8), C(0xFFFFFF), false,       C(0xA9BCD6), C(0x7E96B8),
                    C(0xF6FAFF), C(0x8A9BB0), C(0xFFFFFF), C(0x9AAAC0), C(0x3A4A60)};
        case ArenaTheme::NightCity:
            return {C(0x0F1230), C(0x3A2E6A), C(0xF2EFD8), true,        C(0x2A2450), C(0x1E1B3C),
                    C(0x3C3F52), C(0x26283A), C(0x4C5068), C(0x2E3148), C(0x0C0C18)};
        case ArenaTheme::Volcano:
            return {C(0x2A0F14), C(0xC2502C), C(0xFF9A4A), false,       C(0x4A2226), C(0x33181C),
                    C(0x4A3A38), C(0x2A201F), C(0x5A4642), C(0x342826), C(0x120A0A)};
        case ArenaTheme::Beach:
            return {C(0x3FA9E0), C(0xBFE8F4), C(0xFFEFA0), false,       C(0x5CB8D0), C(0x2E90C0),
                    C(0xF4DCA2), C(0xD8B47A), C(0xF8E4B4), C(0xCFA46A), C(0x6A4A26)};
    }
    // Reached only for a value outside the cases above. The call goes one level deep, because the
    // Meadow case returns.
    return Style(ArenaTheme::Meadow);
}

// A small deterministic generator so each arena's scenery is fixed by its seed.
struct Rng {
    unsigned s;
    // Uses 16 bits of the state, so the result runs from 0 to 1 with both ends possible, and Range
    // can return b itself.
    float Next() {
        s = s * 1664525u + 1013904223u;
        return float((s >> 8) & 0xFFFFu) / 65535.0f;
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }
};

// What a match arena animates: clouds on the sky and smoke spots on the far or middle layer, in
// the local space of their layer. Thumbnails pass none and draw the clouds still.
struct LiveSpots {
    std::vector<Vec2> clouds;
    // The volcano's crater fills farSmoke and the cottage chimneys fill midSmoke.
    std::vector<Vec2> farSmoke, midSmoke;
};

// The horizontal window a layer covers and the bottom it fills down to.
struct Window {
    // The order is left, right, bottom, top rather than two corners: {-18, 18, -16, 22} is 36 wide
    // and 38 tall.
    float x0, x1, bottom, top;
};

ShapeRenderer* Layer(engine::Scene& scene, engine::Object* parent, const char* name, int sorting) {
    engine::Object* o = scene.CreateObject(name, parent);
    auto* r = o->AddComponent<ShapeRenderer>();
    r->sortingLayer = sorting;
    return r;
}

// A filled silhouette: a height profile over the window, filled down to its bottom.
void Profile(ShapeRenderer& r, const Window& w, float base, float amp, float wave, Rng& rng,
             Color c, bool jagged = false, bool flatTops = false) {
    std::vector<Vec2> pts;
    pts.push_back({w.x0, w.bottom});
    // Samples are joined by straight edges, so the longer step gives visible facets and the
    // shorter one a rounder hill.
    const float step = jagged ? 2.2f : 1.2f;
    const float p1 = rng.Range(0, 6.28f), p2 = rng.Range(0, 6.28f);
    // The thumbnail's 30 units are exactly 25 steps of 1.2, so rounding could push the last sample
    // just past x1. The 0.01 allowance keeps that sample, and the min below pulls it back to the
    // edge.
    for (float x = w.x0; x <= w.x1 + 0.01f; x += step) {
        // The weights 0.6 and 0.4 add up to 1, so a smooth profile stays within base plus or minus
        // amp. The jitter for jagged ones widens that to 1.4 * amp.
        float y = base +
                  amp * (0.6f * std::sin(x / wave + p1) + 0.4f * std::sin(x / (wave * 0.43f) + p2));
        if (jagged) y += (rng.Next() - 0.5f) * amp * 0.8f;
        // Snaps the height to steps of amp / 1.5, which makes mesas; amp must not be 0. With base
        // 4.2 and amp 1.8, a height of 5.6 gives 1.17, rounds to 1 and becomes 4.2 + 1.2 = 5.4.
        if (flatTops) y = base + amp * std::round((y - base) / amp * 1.5f) / 1.5f;
        pts.push_back({std::min(x, w.x1), y});
    }
    pts.push_back({w.x1, w.bottom});
    r.AddPolygon(std::move(pts), c);
}

void Sky(ShapeRenderer& r, const ThemeStyle& st, const Window& w, Rng& rng, ArenaTheme theme,
         LiveSpots* live) {
    const int bands = 8;
    for (int i = 0; i < bands; ++i) {
        float y0 = w.bottom + (w.top - w.bottom) * i / bands;
        float y1 = w.bottom + (w.top - w.bottom) * (i + 1) / bands;
        // Divided by bands - 1 so that the lowest band is exactly skyBottom and the highest
        // exactly skyTop.
        float t = float(i) / (bands - 1);
        // Each band reaches 0.02 into the next, which is painted over it, so no gap shows at the
        // seam.
        r.AddRect({w.x0, y0}, {w.x1, y1 + 0.02f}, engine::LerpColor(st.skyBottom, st.skyTop, t));
    }
    // In the match window this puts the sun or moon at (8.64, 11.36). The star and cloud heights
    // below are measured from sy, so moving it moves them too.
    const float sx = w.x0 + (w.x1 - w.x0) * 0.74f, sy = w.bottom + (w.top - w.bottom) * 0.72f;
    const float span = w.x1 - w.x0;
    if (st.night) {
        for (int i = 0; i < 40; ++i)
            r.AddCircle({rng.Range(w.x0, w.x1), rng.Range(sy - 4.0f, w.top)},
                        rng.Range(0.03f, 0.07f), C(0xFFFFFF, uint8_t(rng.Range(120, 255))));
        r.AddCircle({sx, sy}, 1.1f, st.sun.WithAlpha(40));
        r.AddCircle({sx, sy}, 0.8f, st.sun);
        r.AddCircle({sx + 0.3f, sy + 0.15f}, 0.68f, st.skyTop);  // a crescent
    } else {
        // Painted from the outside in: the two translucent discs make the glow, and the opaque one
        // has to come last.
        r.AddCircle({sx, sy}, 1.6f, st.sun.WithAlpha(50));
        r.AddCircle({sx, sy}, 1.15f, st.sun.WithAlpha(110));
        r.AddCircle({sx, sy}, 0.85f, st.sun);
    }
    if (theme == ArenaTheme::Volcano) {
        for (int i = 0; i < 30; ++i)
            r.AddCircle({rng.Range(w.x0, w.x1), rng.Range(w.bottom + 2.0f, w.top)},
                        rng.Range(0.03f, 0.06f), C(0xFFB060, uint8_t(rng.Range(90, 200))));
    } else if (theme == ArenaTheme::Snow) {
        for (int i = 0; i < 60; ++i)
            r.AddCircle({rng.Range(w.x0, w.x1), rng.Range(w.bottom, w.top)},
                        rng.Range(0.03f, 0.07f), C(0xFFFFFF, 200));
    } else if (!st.night) {
        int clouds = std::max(2, int(span / 9.0f));
        for (int i = 0; i < clouds; ++i) {
            // Each cloud has its own slot and stays 20 to 80 percent into it, which spreads the
            // clouds out. The match sky is 36 wide, so it gets 4 slots of 9, and the first cloud
            // lies between -16.2 and -10.8.
            float cx = w.x0 + span * (i + rng.Range(0.2f, 0.8f)) / clouds;
            float cy = rng.Range(sy - 3.0f, sy + 1.5f);
            // Both position draws come before this test, so a cloud uses the same number of random
            // values whether it is noted or painted.
            if (live) {
                live->clouds.push_back({cx, cy});
                continue;
            }
            // The same outline as AddDriftingCloud at size 1; change the two together so that
            // stills and matches show the same clouds.
            Color cc = C(0xFFFFFF);
            r.AddCircle({cx, cy}, 0.6f, cc).AddCircle({cx + 0.75f, cy + 0.3f}, 0.8f, cc);
            r.AddCircle({cx + 1.5f, cy}, 0.55f, cc);
            r.AddRect({cx, cy - 0.6f}, {cx + 1.5f, cy}, cc);
        }
    }
}

void Skyline(ShapeRenderer& r, const Window& w, float base, float maxH, Color body, Color lit,
             Rng& rng) {
    // The loop header has no step. x moves on at the end by the building's width plus a gap of at
    // least 0.05, so it always advances.
    for (float x = w.x0; x < w.x1;) {
        float bw = rng.Range(1.2f, 2.6f);
        float h = rng.Range(maxH * 0.35f, maxH);
        float x1 = std::min(x + bw, w.x1);
        r.AddRect({x, w.bottom}, {x1, base + h}, body);
        // The limits keep every window inside its building: a pane is 0.28 tall and 0.2 wide, so
        // its top stays at least 0.12 below the roof and its right side at least 0.1 from the
        // wall. Each cell takes one random value, lit or not, so building size affects all later
        // draws.
        for (float wy = base + 0.5f; wy < base + h - 0.4f; wy += 0.6f)
            for (float wx = x + 0.25f; wx < x1 - 0.3f; wx += 0.5f)
                if (rng.Next() < 0.45f) r.AddRect({wx, wy}, {wx + 0.2f, wy + 0.28f}, lit);
        x = x1 + rng.Range(0.05f, 0.4f);
    }
}

// A small cottage on the middle layer with a chimney; its smoke rises from the chimney's top.
void Cottage(ShapeRenderer& r, float x, float y, Color wall, Color roof, LiveSpots* live) {
    // The chimney comes first so that the roof hides its foot: it starts at y + 1.6, while the
    // roof's slope there is no lower than y + 1.725.
    r.AddRect({x + 0.45f, y + 1.6f}, {x + 0.75f, y + 2.5f}, C(0x6A4A3A));
    r.AddRect({x - 0.9f, y}, {x + 0.9f, y + 1.4f}, wall);
    r.AddPolygon({{x - 1.2f, y + 1.35f}, {x + 1.2f, y + 1.35f}, {x, y + 2.35f}}, roof);
    r.AddRect({x - 0.55f, y + 0.55f}, {x - 0.15f, y + 0.95f}, C(0xFFE08A));
    r.AddRect({x + 0.2f, y}, {x + 0.6f, y + 0.85f}, C(0x6A4A3A));
    // The middle of the chimney's top: halfway between x + 0.45 and x + 0.75, at the height where
    // its rectangle ends.
    if (live) live->midSmoke.push_back({x + 0.6f, y + 2.5f});
}

void Scenery(ShapeRenderer& far, ShapeRenderer& mid, const ThemeStyle& st, ArenaTheme theme,
             const Window& wf, const Window& wm, Rng& rng, LiveSpots* live) {
    switch (theme) {
        case ArenaTheme::Meadow:
            Profile(far, wf, 4.0f, 1.4f, 5.0f, rng, st.far);
            Profile(mid, wm, 1.8f, 1.0f, 3.5f, rng, st.mid);
            // The hill behind stays between 0.8 and 2.8, so a cottage with its foot at 0.6 never
            // floats above it. Cottages appear only in a match and take no random values.
            if (live) Cottage(mid, 5.0f, 0.6f, C(0xF2E6CF), C(0xB5483A), live);
            break;
        case ArenaTheme::Desert:
            Profile(far, wf, 4.2f, 1.8f, 4.0f, rng, st.far, false, true);
            Profile(mid, wm, 1.4f, 0.8f, 4.5f, rng, st.mid);
            break;
        case ArenaTheme::Snow: {
            Profile(far, wf, 5.5f, 2.6f, 3.0f, rng, st.far, true);
            Profile(mid, wm, 2.0f, 1.2f, 3.0f, rng, st.mid, true);
            for (float x = wm.x0 + 1.0f; x < wm.x1 - 1.0f; x += rng.Range(1.6f, 3.4f)) {
                float h = rng.Range(1.4f, 2.4f), y = rng.Range(0.6f, 1.6f);
                for (int k = 0; k < 3; ++k) {
                    // Three tiers shrink to h, 0.75 * h and 0.5 * h while rising by 0.35 * h each,
                    // so the tip ends at y + 1.05 * h.
                    float s = h * (1.0f - 0.25f * k), yy = y + h * 0.35f * k;
                    mid.AddPolygon({{x - 0.45f * s, yy}, {x + 0.45f * s, yy}, {x, yy + 0.7f * s}},
                                   C(0x3E6A5C));
                }
                // The snow cap starts at the base of the top tier and is narrower and lower than
                // it, 0.2 * h against 0.225 * h at the half width, so green still shows around it.
                mid.AddPolygon({{x - 0.2f * h, y + 0.7f * h},
                                {x + 0.2f * h, y + 0.7f * h},
                                {x, y + 0.95f * h}},
                               C(0xFFFFFF));
            }
            if (live) Cottage(mid, -4.0f, 0.8f, C(0x9A6A44), C(0xF6FAFF), live);
            break;
        }
        case ArenaTheme::NightCity:
            Skyline(far, wf, 2.5f, 7.0f, st.far, C(0x6C5FA8), rng);
            Skyline(mid, wm, 0.0f, 5.0f, st.mid, C(0xF2C14E), rng);
            break;
        case ArenaTheme::Volcano: {
            // A smoking cone with a lava-lit crater and rivers of glow.
            float cx = 0.5f * (wf.x0 + wf.x1) + rng.Range(-6.0f, 6.0f);
            far.AddPolygon({{cx - 14.0f, wf.bottom},
                            {cx - 2.2f, 8.5f},
                            {cx + 2.2f, 8.5f},
                            {cx + 14.0f, wf.bottom}},
                           st.far);
            // The lava fills the crater from the rim at 8.5 down to 8.1. The smoke spot at 8.4
            // lies inside that band, so the line rises out of the glow.
            far.AddPolygon(
                {{cx - 2.2f, 8.5f}, {cx + 2.2f, 8.5f}, {cx + 1.6f, 8.1f}, {cx - 1.6f, 8.1f}},
                C(0xFF7A2A));
            far.AddPolygon(
                {{cx - 0.4f, 8.1f}, {cx + 0.3f, 8.1f}, {cx - 2.5f, 2.0f}, {cx - 3.4f, 2.0f}},
                C(0xE0502A, 200));
            // The match's crater smokes; a still picture shows a few puffs instead.
            if (live) live->farSmoke.push_back({cx, 8.4f});
            for (int i = 0; i < 5; ++i) {
                float r = 0.7f + 0.25f * i, y = 9.3f + i * 0.9f;
                // Puffs that would stick out of a low picture are left out, along with all above
                // them. The highest needs 12.9 + 1.7 = 14.6, so the match window, with its top at
                // 22, passes all five.
                if (y + r > wf.top) break;
                // Drawn before the live test, so a puff takes its random value even when it is not
                // painted and the ridges below do not depend on that choice.
                const float px = cx + rng.Range(-1.0f, 2.5f);
                if (!live) far.AddCircle({px, y}, r, C(0x4A3A3A, uint8_t(170 - 25 * i)));
            }
            // Painted after the cone so that this ridge stands in front of its foot.
            Profile(far, wf, 2.2f, 0.9f, 4.0f, rng, engine::LerpColor(st.far, st.mid, 0.5f), true);
            Profile(mid, wm, 1.0f, 0.9f, 3.0f, rng, st.mid, true);
            break;
        }
        case ArenaTheme::Beach:
            Profile(far, wf, 3.0f, 1.2f, 6.0f, rng, C(0x7FAF8A));
            // The sea: bands with bright crest lines.
            mid.AddRect({wm.x0, wm.bottom}, {wm.x1, 1.6f}, st.far);
            // Covers the lower part of the lighter band and leaves a strip from 0.9 to 1.6, where
            // the crests at 1.3 lie.
            mid.AddRect({wm.x0, wm.bottom}, {wm.x1, 0.9f}, st.mid);
            for (float x = wm.x0; x < wm.x1; x += rng.Range(1.5f, 3.0f))
                mid.AddStroke({x, 1.3f}, {x + 0.7f, 1.3f}, 0.06f, C(0xFFFFFF, 170));
            break;
    }
}

// x and y are the foot of the prop and s scales it from there. Only the Beach case takes a random
// value, so giving another theme one would shift the placement of the props after it.
void Tree(ShapeRenderer& r, float x, float y, float s, const ThemeStyle& st, ArenaTheme theme,
          Rng& rng) {
    switch (theme) {
        case ArenaTheme::Meadow:
            r.AddRect({x - 0.12f * s, y}, {x + 0.12f * s, y + 1.1f * s}, C(0x6E4A2E));
            r.AddCircle({x, y + 1.5f * s}, 0.6f * s, C(0x3E8E3A));
            r.AddCircle({x - 0.35f * s, y + 1.2f * s}, 0.45f * s, C(0x4A9E44));
            r.AddCircle({x + 0.38f * s, y + 1.25f * s}, 0.45f * s, C(0x54A84A));
            break;
        case ArenaTheme::Desert: {
            Color g = C(0x4E8F4A);
            r.AddStroke({x, y}, {x, y + 1.4f * s}, 0.26f * s, g);
            r.AddStroke({x, y + 0.6f * s}, {x + 0.4f * s, y + 0.6f * s}, 0.18f * s, g);
            r.AddStroke({x + 0.4f * s, y + 0.6f * s}, {x + 0.4f * s, y + 1.0f * s}, 0.18f * s, g);
            r.AddStroke({x, y + 0.8f * s}, {x - 0.35f * s, y + 0.8f * s}, 0.16f * s, g);
            r.AddStroke({x - 0.35f * s, y + 0.8f * s}, {x - 0.35f * s, y + 1.1f * s}, 0.16f * s, g);
            break;
        }
        case ArenaTheme::Snow:
            r.AddRect({x - 0.1f * s, y}, {x + 0.1f * s, y + 0.4f * s}, C(0x5A3E2A));
            for (int k = 0; k < 3; ++k) {
                float w = (0.7f - 0.18f * k) * s, yy = y + (0.3f + 0.45f * k) * s;
                r.AddPolygon({{x - w, yy}, {x + w, yy}, {x, yy + 0.8f * s}}, C(0x2F5E4E));
                // Half way up the tier, at 0.4 * s of its 0.8 * s, the triangle is half as wide,
                // so the white cap meets its sides exactly.
                r.AddPolygon({{x - w * 0.5f, yy + 0.4f * s},
                              {x + w * 0.5f, yy + 0.4f * s},
                              {x, yy + 0.8f * s}},
                             C(0xF6FAFF));
            }
            break;
        case ArenaTheme::NightCity:
            // A street lamp with its pool of light.
            r.AddCircle({x + 0.35f * s, y + 1.9f * s}, 0.6f * s, C(0xFFE7A0, 50));
            // The pole and lamp are painted after the pool of light, which shares its centre with
            // the bulb, so the translucent glow does not tint them.
            r.AddStroke({x, y}, {x, y + 2.0f * s}, 0.08f * s, C(0x15151F));
            r.AddStroke({x, y + 2.0f * s}, {x + 0.35f * s, y + 2.0f * s}, 0.08f * s, C(0x15151F));
            r.AddCircle({x + 0.35f * s, y + 1.9f * s}, 0.12f * s, C(0xFFE7A0));
            break;
        case ArenaTheme::Volcano:
            r.AddPolygon({{x - 0.5f * s, y},
                          {x - 0.3f * s, y + 0.5f * s},
                          {x + 0.2f * s, y + 0.6f * s},
                          {x + 0.55f * s, y}},
                         C(0x241A1A));
            r.AddStroke({x - 0.1f * s, y + 0.1f}, {x + 0.1f * s, y + 0.4f * s}, 0.05f * s,
                        C(0xFF7A2A));
            break;
        case ArenaTheme::Beach: {
            float lean = rng.Range(0.2f, 0.5f) * s;
            // The crown is shared by the upper trunk and all five fronds, so they stay joined
            // whatever lean was drawn.
            Vec2 top{x + lean, y + 1.9f * s};
            r.AddStroke({x, y}, {x + lean * 0.5f, y + 1.0f * s}, 0.16f * s, C(0x9A6A3E));
            r.AddStroke({x + lean * 0.5f, y + 1.0f * s}, top, 0.13f * s, C(0x9A6A3E));
            for (float a : {20.0f, 70.0f, 120.0f, 160.0f, -20.0f})
                r.AddStroke(top, top + engine::FromAngle(a) * (0.85f * s), 0.14f * s, C(0x3E9A4A));
            break;
        }
    }
    (void)st;
}

void Platforms(ShapeRenderer& r, const ArenaData& a, const ThemeStyle& st, const Window& w) {
    // List order is paint order here. MakeArena puts the ledges before the ground, so the ground
    // covers the part of each ledge below 0.
    for (const auto& p : a.platforms) {
        if (p.role == PlatformRole::Ceiling) continue;  // out of sight
        Vec2 mn{std::max(p.min.x, w.x0), std::max(p.min.y, w.bottom)};
        Vec2 mx{std::min(p.max.x, w.x1), std::min(p.max.y, w.top)};
        // Nothing of this platform is in the window. In a thumbnail, the left wall is clipped to a
        // minimum x of -15 and a maximum of -72, so it is skipped.
        if (mn.x >= mx.x || mn.y >= mx.y) continue;
        bool ledge = p.role == PlatformRole::Ledge;
        Color body = ledge ? st.ledgeBody : st.groundBody;
        Color top = ledge ? st.ledgeTop : st.groundTop;
        if (p.role == PlatformRole::Wall) {
            r.AddRect(mn, mx, engine::LerpColor(body, st.edge, 0.4f));
            continue;
        }
        // The ink edge frames the sides and lies inside the top, so the drawn top is the
        // collider's top: feet and landed shots touch the line the player sees.
        r.AddRect({mn.x - 0.04f, mn.y}, {mx.x + 0.04f, mx.y}, st.edge);
        r.AddRect(mn, {mx.x, mx.y - 0.04f}, body);
        // Tests the platform's real top, not the clipped one: a block cut off by the window has no
        // surface in view and gets no surface strip.
        if (p.max.y <= w.top) {
            r.AddRect({mn.x, mx.y - 0.32f}, {mx.x, mx.y - 0.04f}, top);
            r.AddRect({mn.x, mx.y - 0.38f}, {mx.x, mx.y - 0.32f},
                      engine::LerpColor(top, st.edge, 0.4f));
        }
        // Courses start 0.7 below the top and stop above ground level. A ledge at 2.4 gets four,
        // at 1.7, 1.25, 0.8 and 0.35.
        if (ledge && mx.y > 0.6f) {
            // Courses of stone or brick so raised blocks read as solid.
            for (float y = mx.y - 0.7f; y > std::max(mn.y, 0.0f); y -= 0.45f)
                r.AddStroke({mn.x + 0.1f, y}, {mx.x - 0.1f, y}, 0.04f,
                            engine::LerpColor(body, st.edge, 0.35f));
        }
    }
}

void NearProps(ShapeRenderer& r, const ArenaData& a, const ThemeStyle& st, const Window& w,
               Rng& rng) {
    // Props stand on the ground between zones, never on a ledge where a duelist stands.
    auto blocked = [&](float x) {
        // The margin of 0.5 is wider than a ledge's overhang of 0.3. With zones 1.6 wide and 4.2
        // apart, it blocks 2.6 units per zone and leaves gaps of 1.6.
        for (const auto& z : a.listElementSpawn)
            if (x > z.transMin.x - 0.5f && x < z.transMax.x + 0.5f) return true;
        return false;
    };
    for (float x = w.x0 + 1.0f; x < w.x1 - 1.0f; x += rng.Range(2.5f, 5.0f)) {
        // Skipping still runs the loop's step, so the next spot is drawn from here and a blocked
        // prop is dropped, not moved.
        if (blocked(x)) continue;
        Tree(r, x, 0.0f, rng.Range(0.8f, 1.2f), st, a.theme, rng);
    }
    // Tufts along the ground edge.
    for (float x = w.x0 + 0.3f; x < w.x1; x += rng.Range(0.8f, 1.8f)) {
        Color c = engine::LerpColor(st.groundTop, st.edge, 0.25f);
        r.AddPolygon({{x - 0.14f, -0.02f}, {x, 0.2f}, {x + 0.14f, -0.02f}}, c);
    }
}

void Fill(engine::Scene& scene, engine::Object* root, const ArenaData& a, bool parallax,
          const Window& world) {
    const ThemeStyle st = Style(a.theme);
    // The multiplication wraps around, which is well defined for unsigned values, and sets arenas
    // with neighbouring seeds far apart in the sequence.
    Rng rng{a.seed * 2654435761u + 7u};
    // Layer windows: wide enough that the camera never sees an edge anywhere in its range.
    Window sky = world, far = world, mid = world;
    if (parallax) {
        // The windows widen as the factorX set below falls: 36 units for the sky at 1.0, 70 for
        // the far layer at 0.8 and 100 for the middle at 0.55. Change a factor and its window
        // together.
        sky = {-18.0f, 18.0f, -16.0f, 22.0f};
        far = {-34.0f, 36.0f, -16.0f, 22.0f};
        mid = {-48.0f, 52.0f, -16.0f, 22.0f};
    }
    ShapeRenderer* skyR = Layer(scene, root, "Sky", arena_layer::kSky);
    LiveSpots spots;
    // Null makes Sky paint its clouds and Scenery its puffs as still shapes, and leaves out the
    // cottages.
    LiveSpots* live = parallax ? &spots : nullptr;
    Sky(*skyR, st, sky, rng, a.theme, live);
    ShapeRenderer* farR = Layer(scene, root, "Far", arena_layer::kFar);
    ShapeRenderer* midR = Layer(scene, root, "Mid", arena_layer::kMid);
    Scenery(*farR, *midR, st, a.theme, far, mid, rng, live);
    ShapeRenderer* nearR = Layer(scene, root, "Near", arena_layer::kNear);
    NearProps(*nearR, a, st, world, rng);
    ShapeRenderer* platR = Layer(scene, root, "Platforms", arena_layer::kPlatforms);
    Platforms(*platR, a, st, world);
    if (parallax) {
        // Near and Platforms get no ParallaxLayer, because they have to stay lined up with the
        // spawn zones and platforms in world space.
        auto follow = [&](ShapeRenderer* r, float fx, float fy, float offset) {
            auto* p = r->gameObject()->AddComponent<ParallaxLayer>();
            p->factorX = fx;
            p->factorY = fy;
            p->offset = offset;
        };
        follow(skyR, 1.0f, 0.0f, a.offset);
        follow(farR, 0.8f, 0.3f, 0.0f);
        follow(midR, 0.55f, 0.15f, 0.0f);
        const float cloudSize[] = {1.0f, 1.3f, 0.8f};
        // The margins hide the jump. The largest cloud, at 1.3, reaches 2.67 to the right and 0.78
        // to the left: at -21 it ends at -18.33 and at 19 it begins at 18.22, both outside the
        // sky's 18 units. Sizes repeat after three clouds.
        for (size_t i = 0; i < spots.clouds.size(); ++i)
            AddDriftingCloud(scene, skyR->gameObject(), spots.clouds[i], sky.x0 - 3.0f,
                             sky.x1 + 1.0f, cloudSize[i % 3], C(0xFFFFFF, 235));
        for (Vec2 at : spots.farSmoke)
            AddSmoke(scene, farR->gameObject(), at, arena_layer::kFar, 2.4f, C(0x5A4A48, 200));
        for (Vec2 at : spots.midSmoke)
            AddSmoke(scene, midR->gameObject(), at, arena_layer::kMid, 0.7f, C(0xE8E8EE, 210));
    }
}

}  // namespace

engine::Object* BuildArenaVisuals(engine::Scene& scene, const ArenaData& arena) {
    engine::Object* root = scene.CreateObject("Arena " + arena.name);
    // The window reaches 4 units beyond the outer sides of the walls, at -76 and 88, so they are
    // drawn whole.
    Fill(scene, root, arena, true, {-80.0f, 92.0f, -16.0f, 22.0f});
    return root;
}

engine::Object* BuildArenaThumbnail(engine::Scene& scene, const ArenaData& arena, Vec2 centre,
                                    Vec2 size) {
    // The middle of the arena, scaled to fit the box; layers stay still.
    const float width = 30.0f;
    // Width alone sets the scale, and the height shown follows from the box, so size.x must not be
    // 0. A box of 6 by 4 gives a scale of 0.2 and shows 30 by 20 units.
    const float scale = size.x / width;
    const float height = size.y / scale;
    const float bottom = -2.0f;
    engine::Object* root = scene.CreateObject("Thumbnail " + arena.name);
    // Puts the window's bottom on the bottom of the box. For the 6 by 4 box the root sits at
    // centre.y - 2 + 0.4, and the bottom at -2 * 0.2 brings that back to centre.y - 2.
    root->transform.localPosition = {centre.x, centre.y - 0.5f * size.y - bottom * scale};
    root->transform.localScale = {scale, scale};
    Fill(scene, root, arena, false, {-0.5f * width, 0.5f * width, bottom, bottom + height});
    // Spawn zones as light marks, so the layout can be checked at a glance.
    ShapeRenderer* marks = Layer(scene, root, "Zones", arena_layer::kPlatforms + 1);
    // Only zones that lie wholly inside the picture are marked, since the marks are not clipped to
    // the box.
    for (const auto& z : arena.listElementSpawn)
        if (z.transMin.x > -0.5f * width && z.transMax.x < 0.5f * width)
            marks->AddRect({z.transMin.x, z.transMin.y}, {z.transMax.x, z.transMin.y + 0.12f},
                           C(0xFFFFFF, 150));
    // Created without a parent so that the root's scale does not shrink the text. The label is
    // therefore not part of the returned object and does not move with it.
    engine::Object* label = scene.CreateObject("Label " + arena.name);
    label->transform.localPosition = {centre.x, centre.y - 0.5f * size.y - 0.08f};
    label->AddComponent<ShapeRenderer>()->AddText(arena.name, {0.0f, 0.0f}, 0.36f, C(0xF4F1E8),
                                                  engine::TextAlign::Center);
    return root;
}

}  // namespace parabola
