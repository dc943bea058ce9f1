/*
 * Records a frame's drawing as a list of calls, compares it with the previous frame's list and
 * repaints only the screen areas that differ. RetainedFrame keeps two lists that swap roles on
 * each Draw, one being recorded while the other still describes the last frame. The differences
 * become pixel rectangles, which are merged and then replayed one at a time under a clip. A whole
 * frame is played instead when there is no comparable last frame, when too much changed, or when
 * the target does not keep its pixels between frames.
 */
#include "engine/render/retained_frame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Feathered rims reach a pixel or two past a shape's outline.
constexpr float kRim = 2.0f;
// Past this many separate areas, or this share of the screen, the whole frame is cheaper.
constexpr size_t kMostAreas = 8;
constexpr double kMostShare = 0.6;
// Areas closer than this are drawn as one.
constexpr int kJoinGap = 8;

// A negative size counts as empty as well.
bool Empty(const RectI& r) {
    return r.w <= 0 || r.h <= 0;
}

// Rectangles that do not meet give a size of 0, never a negative one: x spans 0 to 10 and 20 to 25
// give x0 = 20, x1 = 10 and a width of 0.
RectI Intersect(const RectI& a, const RectI& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Expects two non-empty rectangles: an empty one at the origin would stretch the result to the
// screen's corner.
RectI Union(const RectI& a, const RectI& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Must hold on both axes. With one area ending at x = 10, another starting at 17 is near, but one
// starting at 18 is not.
bool Near(const RectI& a, const RectI& b) {
    return a.x - kJoinGap < b.x + b.w && b.x - kJoinGap < a.x + a.w && a.y - kJoinGap < b.y + b.h &&
           b.y - kJoinGap < a.y + a.h;
}

// Whole pixels covering the box, or empty when it is not finite.
RectI PixelBox(float x0, float y0, float x1, float y1) {
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
        return {};
    const float big = 1e7f;
    // Converting a float beyond int's range is undefined, so the corners are clamped first. The
    // limit also keeps later sums such as x + w far from overflow.
    x0 = std::clamp(x0, -big, big);
    x1 = std::clamp(x1, -big, big);
    y0 = std::clamp(y0, -big, big);
    y1 = std::clamp(y1, -big, big);
    const int ix0 = int(std::floor(x0)), iy0 = int(std::floor(y0));
    // Rounds outwards so that partly covered pixels are included: 1.2 to 3.5 becomes x = 1 with
    // width 3.
    return {ix0, iy0, int(std::ceil(x1)) - ix0, int(std::ceil(y1)) - iy0};
}

bool SameColor(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.pixelSize == b.pixelSize && SameColor(a.color, b.color) && a.align == b.align &&
           a.bold == b.bold && SameColor(a.outline, b.outline) && a.outlineWidth == b.outlineWidth;
}

bool SameClip(const std::optional<RectI>& a, const std::optional<RectI>& b) {
    if (a.has_value() != b.has_value()) return false;
    // Here both clips are set or both are absent, and two absent ones are equal.
    return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

}  // namespace

// ---- DrawList ----

void DrawList::Reset(RenderBackend& target) {
    // Only the pointer is kept. Text is measured through it, also when this list is later compared
    // as the previous frame, so the target must live until then.
    target_ = &target;
    width_ = target.width();
    height_ = target.height();
    clear_ = {};
    clip_.reset();
    calls_.clear();
    points_.clear();
    text_.clear();
}

// Drops whatever was recorded before it, so a list holds only the calls since the last BeginFrame.
void DrawList::BeginFrame(Color clear) {
    clear_ = clear;
    clip_.reset();
    calls_.clear();
    points_.clear();
    text_.clear();
}

void DrawList::FillPolygon(std::span<const Vec2> points, Color color) {
    Call c;
    c.kind = Kind::Polygon;
    c.color = color;
    // An offset and not a pointer, because points_ may move its storage as later polygons are
    // added.
    c.first = uint32_t(points_.size());
    c.count = uint32_t(points.size());
    c.clip = clip_;
    points_.insert(points_.end(), points.begin(), points.end());
    calls_.push_back(c);
}

void DrawList::FillCircle(Vec2 center, float radius, Color color) {
    Call c;
    c.kind = Kind::Circle;
    c.color = color;
    c.a = center;
    c.size = radius;
    c.clip = clip_;
    calls_.push_back(c);
}

void DrawList::DrawLine(Vec2 a, Vec2 b, float width, Color color, bool roundCaps) {
    Call c;
    c.kind = Kind::Line;
    c.color = color;
    c.a = a;
    c.b = b;
    c.size = width;
    c.roundCaps = roundCaps;
    c.clip = clip_;
    calls_.push_back(c);
}

// The colour travels inside the style; the call's own colour keeps its default, so it never makes
// two texts differ.
void DrawList::DrawText(std::string_view text, Vec2 pos, const TextStyle& style) {
    Call c;
    c.kind = Kind::Text;
    c.a = pos;
    c.style = style;
    c.first = uint32_t(text_.size());
    c.count = uint32_t(text.size());
    c.clip = clip_;
    text_.append(text);
    calls_.push_back(c);
}

// Forwarded to the real target, so layout done while recording uses the sizes that the replay will
// have.
Vec2 DrawList::MeasureText(std::string_view text, const TextStyle& style) {
    return target_ ? target_->MeasureText(text, style) : Vec2{};
}

Vec2 DrawList::PixelsPerPoint() const {
    return target_ ? target_->PixelsPerPoint() : Vec2{1.0f, 1.0f};
}

// Compares contents, not offsets: a polygon stored at point 4 in one list and at point 8 in the
// other is the same call if its points match. Floats must be exactly equal, so a call with a NaN
// coordinate differs even from itself.
bool DrawList::SameCall(size_t i, const DrawList& other, size_t j) const {
    const Call& x = calls_[i];
    const Call& y = other.calls_[j];
    if (x.kind != y.kind || !SameColor(x.color, y.color) || !SameClip(x.clip, y.clip)) return false;
    switch (x.kind) {
        case Kind::Polygon:
            // The counts are compared first because std::equal gets no end for the second range.
            return x.count == y.count &&
                   std::equal(points_.begin() + x.first, points_.begin() + x.first + x.count,
                              other.points_.begin() + y.first,
                              [](Vec2 p, Vec2 q) { return p.x == q.x && p.y == q.y; });
        case Kind::Circle:
            return x.a.x == y.a.x && x.a.y == y.a.y && x.size == y.size;
        case Kind::Line:
            return x.a.x == y.a.x && x.a.y == y.a.y && x.b.x == y.b.x && x.b.y == y.b.y &&
                   x.size == y.size && x.roundCaps == y.roundCaps;
        case Kind::Text:
            return x.a.x == y.a.x && x.a.y == y.a.y && SameStyle(x.style, y.style) &&
                   std::string_view(text_).substr(x.first, x.count) ==
                       std::string_view(other.text_).substr(y.first, y.count);
    }
    return false;
}

// Pixels the call may touch, cut to its clip but not to the screen. It has to err on the large
// side, since anything drawn outside it would be left stale by a partial repaint.
RectI DrawList::Bounds(size_t i) const {
    const Call& c = calls_[i];
    RectI box;
    switch (c.kind) {
        case Kind::Polygon: {
            if (c.count == 0) return {};
            float x0 = points_[c.first].x, x1 = x0, y0 = points_[c.first].y, y1 = y0;
            for (uint32_t k = c.first + 1; k < c.first + c.count; ++k) {
                x0 = std::min(x0, points_[k].x);
                x1 = std::max(x1, points_[k].x);
                y0 = std::min(y0, points_[k].y);
                y1 = std::max(y1, points_[k].y);
            }
            box = PixelBox(x0 - kRim, y0 - kRim, x1 + kRim, y1 + kRim);
            break;
        }
        case Kind::Circle: {
            // A circle of radius 3 at (10, 10) gets r = 5, so its box is x = 5, y = 5, 10 pixels
            // wide and high.
            const float r = std::abs(c.size) + kRim;
            box = PixelBox(c.a.x - r, c.a.y - r, c.a.x + r, c.a.y + r);
            break;
        }
        case Kind::Line: {
            // Ends, caps and the corners of a slanted stroke all lie within a width of its ends.
            const float r = std::abs(c.size) + kRim;
            box = PixelBox(std::min(c.a.x, c.b.x) - r, std::min(c.a.y, c.b.y) - r,
                           std::max(c.a.x, c.b.x) + r, std::max(c.a.y, c.b.y) + r);
            break;
        }
        case Kind::Text: {
            if (!target_) return {};
            const std::string_view s = std::string_view(text_).substr(c.first, c.count);
            const Vec2 size = target_->MeasureText(s, c.style);
            float x = c.a.x;
            // The position is the alignment anchor, so it is moved to the text's left edge before
            // the box is built.
            if (c.style.align == TextAlign::Center) x -= size.x * 0.5f;
            if (c.style.align == TextAlign::Right) x -= size.x;
            // A visible outline counts for at least one whole pixel: a width of 0.3 adds 1 and a
            // width of 2.4 adds 2, before the rim.
            const float o = c.style.outline.a > 0 && c.style.outlineWidth > 0.0f
                                ? std::round(std::max(1.0f, c.style.outlineWidth))
                                : 0.0f;
            // Drawn at whole pixels: a pixel either way of the position.
            const float m = o + kRim;
            box = PixelBox(x - m, c.a.y - m, x + size.x + m, c.a.y + size.y + m);
            break;
        }
    }
    if (c.clip) box = Intersect(box, *c.clip);
    return Empty(box) ? RectI{} : box;
}

// Replays the calls in recorded order, so overlapping shapes stack as they did when recorded. With
// an area, unchanged calls that reach into it are drawn again too, because its background is wiped
// first.
void DrawList::Play(RenderBackend& target, std::optional<RectI> area) const {
    std::optional<RectI> current;
    bool clipSet = false;
    auto clipTo = [&](std::optional<RectI> clip) {
        if (area) clip = clip ? Intersect(*clip, *area) : *area;
        // Skips repeated clips. The first one is set regardless, since the clip the target holds
        // at that point is unknown.
        if (clipSet && SameClip(clip, current)) return;
        target.SetClip(clip);
        current = clip;
        clipSet = true;
    };
    if (area) {
        // The area starts from the clear colour, as a whole frame does.
        clipTo(std::nullopt);
        const float x0 = float(area->x), y0 = float(area->y);
        const float x1 = float(area->x + area->w), y1 = float(area->y + area->h);
        const Vec2 quad[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        Color clear = clear_;
        // Opaque, so that the fill replaces the old pixels and does not blend with them.
        clear.a = 255;
        target.FillPolygon(quad, clear);
    } else {
        target.BeginFrame(clear_);
    }
    for (size_t i = 0; i < calls_.size(); ++i) {
        const Call& c = calls_[i];
        // Skipping only saves work, as the clip cuts off anything outside the area. Text is passed
        // on without the test, which would have to measure it.
        if (area && c.kind != Kind::Text && Empty(Intersect(Bounds(i), *area))) continue;
        clipTo(c.clip);
        switch (c.kind) {
            case Kind::Polygon:
                target.FillPolygon(std::span<const Vec2>(points_.data() + c.first, c.count),
                                   c.color);
                break;
            case Kind::Circle:
                target.FillCircle(c.a, c.size, c.color);
                break;
            case Kind::Line:
                target.DrawLine(c.a, c.b, c.size, c.color, c.roundCaps);
                break;
            case Kind::Text:
                target.DrawText(std::string_view(text_).substr(c.first, c.count), c.a, c.style);
                break;
        }
    }
    target.SetClip(std::nullopt);
}

// ---- RetainedFrame ----

RetainedFrame::Outcome RetainedFrame::Draw(RenderBackend& target,
                                           const std::function<void(RenderBackend&)>& draw) {
    DrawList& now = lists_[1 - current_];
    const DrawList& was = lists_[current_];
    now.Reset(target);
    draw(now);
    // The new list becomes the one to compare with next time, whatever the outcome; was and now
    // still refer to the same two lists below.
    current_ = 1 - current_;
    areas_.clear();
    const bool sameScreen = valid_ && was.width() == now.width() && was.height() == now.height();
    if (sameScreen && SameColor(was.clearColor(), now.clearColor())) {
        const bool partial = Changes(was, now);
        // Also reached when calls differ but only off screen or outside their clips. Nothing at
        // all is sent to the target then.
        if (partial && areas_.empty()) return Outcome::Unchanged;
        // A partial repaint relies on the pixels outside the areas still being there from the last
        // frame.
        if (partial && target.KeepsPicture()) {
            for (const RectI& area : areas_)
                now.Play(target, area);
            return Outcome::Partial;
        }
    }
    // Changes may have left areas behind that are not used for a whole frame.
    areas_.clear();
    now.Play(target, std::nullopt);
    valid_ = true;
    return Outcome::Whole;
}

// Collects the changed areas in areas_, which must be empty on entry. False means that a whole
// frame is the better choice; true with no areas means that nothing visible changed.
bool RetainedFrame::Changes(const DrawList& was, const DrawList& now) {
    std::vector<RectI>& raw = areas_;
    auto add = [&raw](RectI r) {
        if (!Empty(r)) raw.push_back(r);
    };
    const size_t n = was.calls().size(), m = now.calls().size();
    if (n == m) {
        // The usual change: the same calls, some of them moved or recoloured.
        for (size_t i = 0; i < n; ++i)
            if (!was.SameCall(i, now, i)) {
                // Both places are needed: the old one to erase the call, the new one to show it.
                add(was.Bounds(i));
                add(now.Bounds(i));
            }
    } else {
        // Calls came or went: what lies between the common start and the common end changed.
        size_t head = 0;
        // Example: A B C D E becomes A B X C D E. The head is 2 and the tail 3, so no old call and
        // only X of the new ones is added.
        while (head < n && head < m && was.SameCall(head, now, head))
            ++head;
        size_t tail = 0;
        // Stopping at n - head and m - head keeps a call from being counted in both the head and
        // the tail, as could happen with repeated calls.
        while (tail < n - head && tail < m - head && was.SameCall(n - 1 - tail, now, m - 1 - tail))
            ++tail;
        for (size_t i = head; i < n - tail; ++i)
            add(was.Bounds(i));
        for (size_t i = head; i < m - tail; ++i)
            add(now.Bounds(i));
    }
    const RectI screen{0, 0, now.width(), now.height()};
    for (RectI& r : raw)
        r = Intersect(r, screen);
    // Cutting to the screen can empty an area, and Union must not be given one.
    raw.erase(std::remove_if(raw.begin(), raw.end(), Empty), raw.end());
    // Join areas that touch or nearly do, until none do.
    for (bool joined = true; joined;) {
        // A joined area has grown and may now be near one that was already passed over, hence
        // another round. Each join removes an area, so the rounds come to an end.
        joined = false;
        for (size_t i = 0; i < raw.size(); ++i)
            for (size_t j = i + 1; j < raw.size();) {
                if (Near(raw[i], raw[j])) {
                    raw[i] = Union(raw[i], raw[j]);
                    // The last area takes the freed place, and j stays put so that it is tested as
                    // well.
                    raw[j] = raw.back();
                    raw.pop_back();
                    joined = true;
                } else {
                    ++j;
                }
            }
    }
    if (raw.size() > kMostAreas) return false;
    double area = 0.0;
    for (const RectI& r : raw)
        area += double(r.w) * double(r.h);
    // The joined areas no longer overlap, so no pixel is counted twice. On a 1280 x 720 screen the
    // limit is 552960 of 921600 pixels.
    return area <= kMostShare * double(screen.w) * double(screen.h);
}

}  // namespace engine
