#include "engine/render/shape_mesher.h"

#include <algorithm>
#include <cmath>

#include "engine/render/triangulate.h"

namespace engine {
namespace {

// Rim pieces longer than this are split: the software rasteriser walks each triangle's whole
// bounding box, so long diagonal slivers would cost far more than their area.
constexpr float kMaxPiece = 64.0f;
// Caps how far a sharp corner's rim may reach out, in multiples of the offset.
constexpr float kMiterLimit = 2.5f;
// Positions closer than this are one point.
constexpr float kSamePoint2 = 1e-6f;

bool Finite(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

}  // namespace

void ShapeMesher::Clear() {
    outline_.clear();
    vertices_.clear();
    core_.clear();
    rim_.clear();
}

int ShapeMesher::CircleSegments(float radius) {
    if (!(radius > 0.5f)) return 8;
    const float tolerance = std::min(0.2f, radius * 0.5f);
    const float step = 2.0f * std::acos(1.0f - tolerance / radius);
    int n = int(std::ceil(2.0f * kPi / step));
    n = std::clamp(n, 8, 360);
    return (n + 3) / 4 * 4;  // a multiple of four keeps circles symmetric about both axes
}

Vec2 ShapeMesher::Placed(Vec2 p) const {
    return snap_ ? Vec2{std::floor(p.x + 0.5f), std::floor(p.y + 0.5f)} : p;
}

int ShapeMesher::PushVertex(Vec2 p, Color c) {
    SDL_Vertex v;
    p = Placed(p);
    v.position = {p.x, p.y};
    v.color = {c.r, c.g, c.b, c.a};
    v.tex_coord = {0.0f, 0.0f};
    vertices_.push_back(v);
    return int(vertices_.size()) - 1;
}

bool ShapeMesher::PrepareOutline(std::span<const Vec2> points) {
    outline_.clear();
    for (Vec2 p : points) {
        if (!Finite(p)) {
            outline_.clear();
            return false;
        }
        if (!outline_.empty() && (outline_.back() - p).LengthSquared() < kSamePoint2) continue;
        outline_.push_back(p);
    }
    while (outline_.size() > 1 &&
           (outline_.back() - outline_.front()).LengthSquared() < kSamePoint2)
        outline_.pop_back();
    if (outline_.size() < 3) return false;
    const float area2 = SignedArea2(outline_);
    if (!(std::fabs(area2) > 1e-3f)) return false;
    if (area2 < 0) std::reverse(outline_.begin(), outline_.end());
    return true;
}

int ShapeMesher::AddRim(float inner, float outer, Color color, bool checkInset) {
    // Split long edges into short pieces.
    ring_.clear();
    const size_t count = outline_.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 p = outline_[i], q = outline_[(i + 1) % count];
        const int pieces = std::max(1, int(std::ceil(Distance(p, q) / kMaxPiece)));
        for (int k = 0; k < pieces; ++k)
            ring_.push_back(Lerp(p, q, float(k) / float(pieces)));
    }
    const size_t n = ring_.size();

    // Outward offset direction at each corner, scaled so that each neighbouring edge moves by
    // its own weight: axis-aligned edges get no rim (they have no stairs to smooth, and
    // abutting rectangles such as background bands must meet without a seam), others move by 1.
    miters_.resize(n);
    edgeW_.resize(n);
    auto edgeNormal = [&](size_t i) {
        const Vec2 d = ring_[(i + 1) % n] - ring_[i];
        const Vec2 e = d.Normalized();
        return Vec2{e.y, -e.x};
    };
    auto edgeWeight = [&](size_t i) {
        const Vec2 d = ring_[(i + 1) % n] - ring_[i];
        const float tol = 1e-4f * (std::fabs(d.x) + std::fabs(d.y));
        return (std::fabs(d.x) <= tol || std::fabs(d.y) <= tol) ? 0.0f : 1.0f;
    };
    Vec2 prevN = edgeNormal(n - 1);
    float prevW = edgeWeight(n - 1);
    for (size_t i = 0; i < n; ++i) {
        const Vec2 curN = edgeNormal(i);
        const float curW = edgeWeight(i);
        // Solve dot(m, prevN) = prevW and dot(m, curN) = curW.
        const float det = Cross(prevN, curN);
        Vec2 m;
        if (std::fabs(det) < 1e-3f) {
            m = curN * std::max(prevW, curW);  // (nearly) straight on: one shared normal
        } else {
            m = Vec2{curN.y * prevW - prevN.y * curW, prevN.x * curW - curN.x * prevW} / det;
        }
        const float len = m.Length();
        if (len > kMiterLimit) m = m * (kMiterLimit / len);
        miters_[i] = m;
        edgeW_[i] = curW;
        prevN = curN;
        prevW = curW;
    }

    // A centred rim pulls the core in; a shape thinner than that would turn inside out.
    if (checkInset && inner > 0.0f) {
        for (size_t i = 0; i < n; ++i) {
            const size_t j = (i + 1) % n;
            // Judge the positions the rasteriser will see; a core collapsed to a point or a
            // segment is fine, a reversed edge would fold the rim over the core.
            const Vec2 a = Placed(ring_[i] - miters_[i] * inner);
            const Vec2 b = Placed(ring_[j] - miters_[j] * inner);
            if (Dot(b - a, ring_[j] - ring_[i]) < (snap_ ? 0.0f : -1e-4f)) return -1;
        }
    }

    const int base = int(vertices_.size());
    for (size_t i = 0; i < n; ++i)
        PushVertex(ring_[i] - miters_[i] * inner, color);
    const Color clear = color.WithAlpha(0);
    for (size_t i = 0; i < n; ++i)
        PushVertex(ring_[i] + miters_[i] * outer, clear);
    const int ni = int(n);
    for (int i = 0; i < ni; ++i) {
        const int j = (i + 1) % ni;
        if (edgeW_[size_t(i)] == 0.0f) continue;  // no rim along axis-aligned edges
        const int inI = base + i, inJ = base + j, outI = base + ni + i, outJ = base + ni + j;
        rim_.insert(rim_.end(), {inI, outI, outJ, inI, outJ, inJ});
    }
    return base;
}

bool ShapeMesher::KeepOutlineOnly(Color color) {
    outlineColor_ = color;
    return outlineOnly_;
}

void ShapeMesher::AddConvexOutline(Color color, bool rimOutsideOnly) {
    if (KeepOutlineOnly(color)) return;
    int base = rimOutsideOnly ? -1 : AddRim(feather_ * 0.5f, feather_ * 0.5f, color, true);
    if (base < 0) base = AddRim(0.0f, feather_ * 0.75f, color, false);  // tiny: rim outside only
    {
        // A fan from the centre: the software renderer drops rows of the thin slivers a
        // zigzag strip makes, which showed as dark streaks along the tops of panels.
        Vec2 c{};
        for (Vec2 p : ring_)
            c += p;
        c = c / float(ring_.size());
        const int mid = PushVertex(c, color);
        const int count = int(ring_.size());
        for (int i = 0; i < count; ++i)
            core_.insert(core_.end(), {mid, base + i, base + (i + 1) % count});
        return;
    }

    // Fill the core as a zigzag strip from the topmost corner: every triangle is a thin
    // horizontal-ish slab, which rasterises at the cost of its area.
    const int n = int(ring_.size());
    int top = 0;
    for (int i = 1; i < n; ++i)
        if (ring_[i].y < ring_[top].y) top = i;
    auto next = [n](int i) { return (i + 1) % n; };
    auto prev = [n](int i) { return (i + n - 1) % n; };
    int left = next(top), right = prev(top);
    core_.insert(core_.end(), {base + top, base + left, base + right});
    while (next(left) != right) {
        const int nl = next(left), nr = prev(right);
        if (ring_[nl].y <= ring_[nr].y) {
            core_.insert(core_.end(), {base + left, base + nl, base + right});
            left = nl;
        } else {
            core_.insert(core_.end(), {base + left, base + nr, base + right});
            right = nr;
        }
    }
}

void ShapeMesher::AddConcaveOutline(Color color) {
    if (KeepOutlineOnly(color)) return;
    const int base = int(vertices_.size());
    const size_t first = core_.size();
    if (!TriangulatePolygon(outline_, core_, work_)) return;
    for (Vec2 p : outline_)
        PushVertex(p, color);
    for (size_t k = first; k < core_.size(); ++k)
        core_[k] += base;
    AddRim(0.0f, feather_, color, false);
}

void ShapeMesher::AddPolygon(std::span<const Vec2> points, Color color) {
    if (color.a == 0 || !PrepareOutline(points)) return;
    if (IsConvex(outline_))
        AddConvexOutline(color);
    else
        AddConcaveOutline(color);
}

void ShapeMesher::AddCircle(Vec2 center, float radius, Color color) {
    if (color.a == 0 || !Finite(center) || !(radius > 0.0f) || !std::isfinite(radius)) return;
    if (radius < 0.5f) {
        // Below a pixel across, fade by covered area instead of shrinking further.
        color = color.Faded(radius * radius * 4.0f);
        radius = 0.5f;
    }
    const int n = CircleSegments(radius);
    shape_.clear();
    const double step = 2.0 * 3.14159265358979323846 / n;
    for (int i = 0; i < n; ++i) {
        const double t = step * i;
        shape_.push_back(
            {center.x + float(std::cos(t) * radius), center.y + float(std::sin(t) * radius)});
    }
    // A rim inset into a small circle folds over its centre after pixel snapping and leaves a
    // dark speck; small circles keep their rim outside.
    if (PrepareOutline(shape_)) AddConvexOutline(color, radius < 3.0f * feather_);
}

void ShapeMesher::AddLine(Vec2 a, Vec2 b, float width, Color color, bool roundCaps) {
    if (color.a == 0 || !Finite(a) || !Finite(b) || !(width > 0.0f) || !std::isfinite(width))
        return;
    if (width < 1.0f) {
        // Hairlines keep a pixel's width and fade by how much of it they cover.
        color = color.Faded(width);
        width = 1.0f;
    }
    const float hw = width * 0.5f;
    const Vec2 d = b - a;
    const float len = d.Length();
    if (len < 1e-4f) {
        if (roundCaps) AddCircle(a, hw, color);
        return;
    }
    const Vec2 dir = d / len;
    const Vec2 side{-dir.y, dir.x};
    shape_.clear();
    if (!roundCaps) {
        shape_.insert(shape_.end(), {a + side * hw, b + side * hw, b - side * hw, a - side * hw});
    } else {
        const int half = std::max(4, CircleSegments(hw) / 2);
        for (int k = 0; k <= half; ++k) {
            const float t = kPi * float(k) / float(half);
            shape_.push_back(b + (side * std::cos(t) + dir * std::sin(t)) * hw);
        }
        for (int k = 0; k <= half; ++k) {
            const float t = kPi * float(k) / float(half);
            shape_.push_back(a - (side * std::cos(t) + dir * std::sin(t)) * hw);
        }
    }
    if (PrepareOutline(shape_)) AddConvexOutline(color);
}

}  // namespace engine
