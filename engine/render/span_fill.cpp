/*
 * Turns a closed polygon into horizontal pixel runs, sorted into one list of rectangles per
 * coverage level. Fill cuts each pixel row into kSubRows sample lines, pairs the edge crossings on
 * each, and records the covered stretches as events. EmitRow then sums a row's events from left to
 * right, and Emit rounds the sums to levels and joins neighbouring runs. Rows go downwards and
 * pixels rightwards, and the joining depends on that order.
 */
#include "engine/render/span_fill.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Coverage is rounded to the nearest level and capped at kLevels; whatever rounds to zero or below
// is dropped. Checking only the last rectangle of a level is enough because runs arrive in row
// order, left to right.
void SpanFill::Emit(int x0, int x1, int y, float coverage) {
    if (x1 <= x0) return;
    const int l = std::min(kLevels, int(coverage * float(kLevels) + 0.5f));
    if (l <= 0) return;
    std::vector<SDL_Rect>& out = levels_[size_t(l)];
    if (!out.empty()) {
        SDL_Rect& last = out.back();
        if (last.y == y && last.x + last.w == x0) {  // continues the run to its left
            last.w += x1 - x0;
            return;
        }
    }
    out.push_back({x0, y, x1 - x0, 1});
}

// Each event's run changes the coverage of its own pixel and all later ones, while partial counts
// for its own pixel alone.
void SpanFill::EmitRow(int y) {
    std::sort(events_.begin(), events_.end(),
              [](const Event& a, const Event& b) { return a.x < b.x; });
    float run = 0.0f;
    size_t i = 0;
    while (i < events_.size()) {
        const int x = events_[i].x;
        float partial = 0.0f;
        for (; i < events_.size() && events_[i].x == x; ++i) {
            run += events_[i].run;
            partial += events_[i].partial;
        }
        Emit(x, x + 1, y, run + partial);
        const int next = i < events_.size() ? events_[i].x : x + 1;
        // The threshold ignores the small remainder float rounding can leave after equal weights
        // are added and subtracted.
        if (run > 1e-4f) Emit(x + 1, next, y, run);
    }
}

void SpanFill::Fill(std::span<const Vec2> ring, const SDL_Rect& clip) {
    // Cleared before any early return, so a rejected ring leaves no rectangles from the previous
    // call.
    for (auto& l : levels_)
        l.clear();
    const size_t n = ring.size();
    if (n < 3 || clip.w <= 0 || clip.h <= 0) return;
    float minY = ring[0].y, maxY = minY, minX = ring[0].x, maxX = minX;
    for (Vec2 p : ring) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    if (!(maxY > minY)) return;
    // Wholly beside the clip (scenery off the sides of the screen): nothing to walk.
    if (maxX <= float(clip.x) || minX >= float(clip.x + clip.w)) return;
    const int y0 = std::max(int(std::floor(minY)), clip.y);
    const int y1 = std::min(int(std::ceil(maxY)), clip.y + clip.h);  // exclusive
    const float cx0 = float(clip.x), cx1 = float(clip.x + clip.w);
    const float weight = 1.0f / float(kSubRows);
    // The edge table: every non-horizontal edge, by where it starts; rows walk down it.
    edges_.clear();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = ring[i], b = ring[(i + 1) % n];
        if (a.y == b.y) continue;
        const Vec2 top = a.y < b.y ? a : b, bottom = a.y < b.y ? b : a;
        edges_.push_back({top.y, bottom.y, top.x, (bottom.x - top.x) / (bottom.y - top.y)});
    }
    std::sort(edges_.begin(), edges_.end(),
              [](const Edge& p, const Edge& q) { return p.yTop < q.yTop; });
    active_.clear();
    size_t nextEdge = 0;
    for (int y = y0; y < y1; ++y) {
        const float rowTop = float(y), rowBottom = float(y + 1);
        // Deliberately loose at both ends: the exact test is made per sample line below. Edges
        // that end above the first row are added and erased in the same pass.
        while (nextEdge < edges_.size() && edges_[nextEdge].yTop <= rowBottom)
            active_.push_back(int(nextEdge++));
        std::erase_if(active_, [&](int e) { return edges_[size_t(e)].yBottom < rowTop; });
        events_.clear();
        for (int s = 0; s < kSubRows; ++s) {
            const float yc = float(y) + (float(s) + 0.5f) * weight;
            crossings_.clear();
            for (int i : active_) {
                const Edge& e = edges_[size_t(i)];
                // Half-open in y (top included, bottom not): a shared vertex counts once.
                if (yc < e.yTop || yc >= e.yBottom) continue;
                crossings_.push_back(e.xAtTop + (yc - e.yTop) * e.slope);
            }
            std::sort(crossings_.begin(), crossings_.end());
            // Crossings pair up by the even-odd rule: inside runs from the first to the second,
            // the third to the fourth.
            for (size_t k = 0; k + 1 < crossings_.size(); k += 2) {
                const float xl = std::max(crossings_[k], cx0);
                const float xr = std::min(crossings_[k + 1], cx1);
                if (!(xr > xl)) continue;
                const int il = int(std::floor(xl));
                int ir = int(std::floor(xr));
                // With xr = 5.0 the last pixel is 4, covered to its full width; this also keeps a
                // span cut at the clip's right side from touching the pixel beyond it.
                if (float(ir) == xr) --ir;  // ends exactly on a pixel's left side
                if (il == ir) {
                    events_.push_back({il, (xr - xl) * weight, 0.0f});
                    continue;
                }
                events_.push_back({il, (float(il + 1) - xl) * weight, 0.0f});
                // A span from 2.25 to 5.5 gives pixel 2 a share of 0.75 and pixel 5 a share of
                // 0.5, each times weight; the run starts at 3 and is cancelled at 5, so pixels 3
                // and 4 get the full weight.
                if (ir > il + 1) {
                    events_.push_back({il + 1, 0.0f, weight});
                    events_.push_back({ir, 0.0f, -weight});
                }
                events_.push_back({ir, (xr - float(ir)) * weight, 0.0f});
            }
        }
        EmitRow(y);
    }
}

}  // namespace engine
