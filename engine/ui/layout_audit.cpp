#include "engine/ui/layout_audit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Alpha (0..255, times the inherited fade) from which a graphic hides what it covers, and the
// share of a text's glyphs that must be hidden for a fault.
constexpr float kOpaqueAlpha = 128.0f;
constexpr float kCoveredShare = 0.2f;

// A negative scale swaps min and max. Sorting the corners keeps sizes positive, which Empty and
// Intersect rely on.
UiRect Normalized(const UiRect& r) {
    return {{std::min(r.min.x, r.max.x), std::min(r.min.y, r.max.y)},
            {std::max(r.min.x, r.max.x), std::max(r.min.y, r.max.y)}};
}

// This is the bounding box of both, so a gap between two separate graphics counts as part of the
// area.
UiRect Union(const UiRect& a, const UiRect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

// One thin side is enough: a strip 0.5 wide is empty however tall it is. The zero-size results of
// Intersect are caught here too.
bool Empty(const UiRect& r, float eps = 0.5f) {
    return r.size().x <= eps || r.size().y <= eps;
}

// The path starts with the root's own name. For the root itself the loop does not run, and its
// name alone is the path.
std::string PathOf(const Object* o, const Object* root) {
    std::string path = o->name;
    for (const Object* p = o->parent(); p && o != root; p = p->parent()) {
        path = p->name + "/" + path;
        if (p == root) break;
    }
    return path;
}

// Formats may use fewer than four values, since snprintf ignores surplus arguments. Results are
// cut at 159 characters.
std::string Format(const char* fmt, float a, float b, float c = 0, float d = 0) {
    char buf[160];
    std::snprintf(buf, sizeof buf, fmt, double(a), double(b), double(c), double(d));
    return buf;
}

// Above 32 bytes, 29 are kept and three dots added, so the shown part never exceeds 32. Newlines
// become spaces to keep a fault on one line.
std::string Quoted(const std::string& text) {
    std::string shown = text.size() > 32 ? text.substr(0, 29) + "..." : text;
    for (char& ch : shown)
        if (ch == '\n') ch = ' ';
    return "\"" + shown + "\"";
}

// The nearest object at or above the graphic that takes a press, as hit testing finds it.
Object* PressTarget(Object* from) {
    // PointerHandler is not a Component, so a cast across the two bases is needed to find it. A
    // disabled handler is passed over and the climb goes on.
    for (Object* o = from; o; o = o->parent())
        for (auto& c : o->components())
            if (auto* h = dynamic_cast<PointerHandler*>(c.get());
                h && c->enabled() && h->TakesPress())
                return o;
    return nullptr;
}

struct TouchArea {
    Object* target = nullptr;
    UiRect shown;      // the union of its hit graphics, clipped by masks (pixels)
    UiRect full;       // the same without the clip
    UiRect solid;      // what its solid hit images hide (empty when it draws nothing solid)
    size_t drawn = 0;  // the drawing order of its first solid hit image
};

// The part of an image's box it paints solid: a circle hides the square inside it.
UiRect SolidPart(const Image& image, UiRect box) {
    if (image.shape != ImageShape::Circle) return box;
    const Vec2 inset = box.size() * (0.5f - 0.5f / std::sqrt(2.0f));
    return {box.min + inset, box.max - inset};
}

class Auditor {
  public:
    Auditor(Object* root, RenderBackend& measurer, const LayoutAuditOptions& options)
        : root_(root), measurer_(measurer), o_(options) {}

    std::vector<LayoutFault> Run() {
        std::vector<Canvas*> canvases;
        root_->GetComponentsInChildren<Canvas>(canvases);
        // Drawing order: canvases by sort order (the render system's stable sort), items in
        // order within each.
        std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
            return a->sortOrder < b->sortOrder;
        });
        for (Canvas* canvas : canvases) {
            if (!canvas->enabled()) continue;
            for (const Canvas::Item& item : canvas->items())
                Visit(item);
        }
        CheckTouchAreas();
        CheckCoveredTexts();
        CheckReadoutsUnderTouchTargets();
        return std::move(faults_);
    }

  private:
    void Add(const Object* o, std::string problem) {
        faults_.push_back({PathOf(o, root_), std::move(problem)});
    }

    // The tolerance widens each side: with a safe area starting at 0 and a tolerance of 1.5, an
    // edge at -1 passes and one at -2 does not.
    bool InsideSafeArea(const UiRect& r) const {
        const float t = o_.tolerancePixels;
        return r.min.x >= o_.safeArea.min.x - t && r.min.y >= o_.safeArea.min.y - t &&
               r.max.x <= o_.safeArea.max.x + t && r.max.y <= o_.safeArea.max.y + t;
    }

    void Visit(const Canvas::Item& item) {
        Object* o = item.graphic->gameObject();
        if (!o->activeInHierarchy() || item.alpha <= 0.0f) return;
        ++drawn_;
        auto* image = dynamic_cast<Image*>(item.graphic);
        if (auto* text = dynamic_cast<Text*>(item.graphic)) CheckText(*text, item);
        if (image) NotePaint(*image, item);
        if (!item.raycast || !item.interactable) return;
        Object* target = PressTarget(o);
        if (!target) return;
        UiRect full = Normalized(item.xform.Apply(item.rect));
        UiRect shown = item.clip ? full.Intersect(*item.clip) : full;
        UiRect solid;
        if (image && image->shape != ImageShape::Icon &&
            image->DrawColor().a * item.alpha >= kOpaqueAlpha)
            solid = SolidPart(*image, shown);
        auto [it, fresh] = index_.try_emplace(target, areas_.size());
        if (fresh) {
            areas_.push_back({target, shown, full, solid, drawn_});
            return;
        }
        TouchArea& area = areas_[it->second];
        if (!Empty(solid)) {
            if (Empty(area.solid)) area.drawn = drawn_;
            area.solid = Empty(area.solid) ? solid : Union(area.solid, solid);
        }
        if (Empty(area.shown))
            area.shown = shown;
        else if (!Empty(shown))
            area.shown = Union(area.shown, shown);
        area.full = Union(area.full, full);
    }

    void CheckText(Text& text, const Canvas::Item& item) {
        if (text.text.find_first_not_of(" \n\t") == std::string::npos) return;
        if (text.DrawColor().a == 0) return;
        UiPainter painter(measurer_, item.xform, 1.0f, std::nullopt);
        const float unit = painter.unit();
        if (unit <= 0.0f) return;
        const UiRect box = item.rect;
        const std::vector<std::string> lines = text.WrapLines(painter, box.size().x);
        float width = 0.0f;
        for (const std::string& line : lines)
            width = std::max(width, painter.Measure(line, text.fontSize, text.bold).x);
        const float lineH = text.fontSize * text.lineSpacing;
        const float height = lineH * float(lines.size()) - (lineH - text.fontSize);
        const float tolerance = o_.tolerancePixels / unit;
        Object* o = text.gameObject();
        if (width > box.size().x + tolerance || height > box.size().y + tolerance)
            Add(o, "text " + Quoted(text.text) +
                       Format(" needs %.0fx%.0f px in a box of %.0fx%.0f", width * unit,
                              height * unit, box.size().x * unit, box.size().y * unit));

        // Where the glyphs land, as Text::Draw places them.
        float top = box.min.y;
        if (text.verticalAlignment == VerticalAlign::Middle) top = box.center().y - height * 0.5f;
        if (text.verticalAlignment == VerticalAlign::Bottom) top = box.max.y - height;
        float left = text.alignment == TextAlign::Left    ? box.min.x
                     : text.alignment == TextAlign::Right ? box.max.x - width
                                                          : box.center().x - width * 0.5f;
        UiRect glyphs =
            Normalized(item.xform.Apply(UiRect{{left, top}, {left + width, top + height}}));
        if (item.clip) glyphs = glyphs.Intersect(*item.clip);
        if (!Empty(glyphs) && text.DrawColor().a * item.alpha >= kOpaqueAlpha)
            paints_.push_back({o, glyphs, true, false, drawn_});
        if (!Empty(glyphs) && !InsideSafeArea(glyphs))
            Add(o, "text " + Quoted(text.text) +
                       Format(" at %.0f,%.0f-%.0f,%.0f leaves the safe area", glyphs.min.x,
                              glyphs.min.y, glyphs.max.x, glyphs.max.y));
    }

    // An image solid enough to hide what lies under it. Icons draw what they like in their box
    // (a frame, a glyph), so their box says nothing of what they hide: they are left out.
    void NotePaint(const Image& image, const Canvas::Item& item) {
        if (image.shape == ImageShape::Icon) return;
        if (image.DrawColor().a * item.alpha < kOpaqueAlpha || image.fillAmount <= 0.0f) return;
        UiRect r = Normalized(item.xform.Apply(item.rect));
        if (item.clip) r = r.Intersect(*item.clip);
        if (!Empty(r))
            paints_.push_back(
                {image.gameObject(), r, false, image.fillMethod != FillMethod::None, drawn_});
    }

    // A text under a later-drawn image or text (not its own parts or holders) that hides a
    // good share of its glyphs.
    void CheckCoveredTexts() {
        for (size_t i = 0; i < paints_.size(); ++i) {
            const Paint& text = paints_[i];
            if (!text.text) continue;
            const float area = text.rect.size().x * text.rect.size().y;
            for (size_t j = i + 1; j < paints_.size(); ++j) {
                const Paint& over = paints_[j];
                if (over.object == text.object || over.object->IsChildOf(text.object) ||
                    text.object->IsChildOf(over.object))
                    continue;
                // The same words drawn again over themselves are a shadow or an outline.
                const auto* t = text.object->GetComponent<Text>();
                const auto* u = over.text ? over.object->GetComponent<Text>() : nullptr;
                if (t && u && t->text == u->text) continue;
                const UiRect both = text.rect.Intersect(over.rect);
                if (Empty(both, o_.tolerancePixels)) continue;
                const float share = both.size().x * both.size().y / area;
                if (share < kCoveredShare) continue;
                Add(text.object, "text " + Quoted(t ? t->text : text.object->name) +
                                     " is covered by " + PathOf(over.object, root_) +
                                     Format(" (%.0f%% of it)", share * 100.0f, 0.0f));
                break;
            }
        }
    }

    // A text or a bar (a filled image: health, progress) hidden in part under a solid touch
    // target drawn after it, not its own: the button stands over what the player reads.
    void CheckReadoutsUnderTouchTargets() {
        for (const TouchArea& a : areas_) {
            if (Empty(a.solid) || IsBackdrop(a)) continue;
            for (const Paint& p : paints_) {
                if ((!p.text && !p.bar) || p.drawn >= a.drawn) continue;
                if (p.object == a.target || p.object->IsChildOf(a.target) ||
                    a.target->IsChildOf(p.object))
                    continue;
                const UiRect both = a.solid.Intersect(p.rect);
                if (Empty(both, o_.tolerancePixels)) continue;
                // A text hidden in good part is named by the covered texts already.
                const Vec2 area = p.rect.size();
                if (p.text && both.size().x * both.size().y >= kCoveredShare * area.x * area.y)
                    continue;
                const auto* t = p.text ? p.object->GetComponent<Text>() : nullptr;
                const std::string what = t ? "text " + Quoted(t->text) : "bar";
                Add(a.target, "touch target covers " + what + " " + PathOf(p.object, root_) +
                                  Format(" by %.0fx%.0f px", both.size().x, both.size().y));
            }
        }
    }

    // With the default options the screen has 921600 square pixels, so a target showing 737280 or
    // more is a backdrop. A screen of zero area has none.
    bool IsBackdrop(const TouchArea& a) const {
        const float screen = o_.screen.x * o_.screen.y;
        const Vec2 s = a.shown.size();
        return screen > 0.0f && s.x * s.y >= o_.backdropShare * screen;
    }

    void CheckTouchAreas() {
        std::vector<const TouchArea*> shown;
        for (const TouchArea& area : areas_)
            if (!Empty(area.shown)) shown.push_back(&area);
        // In drawing order, then by position, so that the report reads top to bottom.
        std::stable_sort(shown.begin(), shown.end(), [](const TouchArea* a, const TouchArea* b) {
            if (a->full.min.y != b->full.min.y) return a->full.min.y < b->full.min.y;
            return a->full.min.x < b->full.min.x;
        });
        // Only rounding is forgiven here: a 43-point target is under 44.
        const float minPixels = o_.minTouchPoints * o_.pixelsPerPoint - 0.5f;
        for (const TouchArea* a : shown) {
            if (!InsideSafeArea(a->shown))
                Add(a->target,
                    Format("touch target at %.0f,%.0f-%.0f,%.0f leaves the safe area",
                           a->shown.min.x, a->shown.min.y, a->shown.max.x, a->shown.max.y));
            const Vec2 s = a->full.size();
            if (s.x < minPixels || s.y < minPixels)
                Add(a->target, Format("touch target %.0fx%.0f pt is under %.0fx%.0f pt",
                                      s.x / o_.pixelsPerPoint, s.y / o_.pixelsPerPoint,
                                      o_.minTouchPoints, o_.minTouchPoints));
        }
        for (const TouchArea* a : shown) {
            if (IsBackdrop(*a)) continue;
            for (const LayoutOverlay& over : o_.overlays) {
                UiRect both = a->shown.Intersect(Normalized(over.area));
                if (Empty(both, o_.tolerancePixels)) continue;
                Add(a->target, "touch target is under " + over.name +
                                   Format(" by %.0fx%.0f px", both.size().x, both.size().y));
            }
        }
        for (size_t i = 0; i < shown.size(); ++i) {
            if (IsBackdrop(*shown[i])) continue;
            for (size_t j = i + 1; j < shown.size(); ++j) {
                if (IsBackdrop(*shown[j])) continue;
                UiRect both = shown[i]->shown.Intersect(shown[j]->shown);
                if (Empty(both, o_.tolerancePixels)) continue;
                Add(shown[i]->target, "touch target overlaps " + PathOf(shown[j]->target, root_) +
                                          Format(" by %.0fx%.0f px", both.size().x, both.size().y));
            }
        }
    }

    Object* root_;
    RenderBackend& measurer_;
    const LayoutAuditOptions& o_;
    std::vector<LayoutFault> faults_;
    std::vector<TouchArea> areas_;  // in drawing order
    // What hides what is under it, in drawing order: texts' glyphs and solid images (pixels).
    struct Paint {
        Object* object;
        UiRect rect;
        bool text;
        bool bar;      // a filled image
        size_t drawn;  // drawing order
    };
    std::vector<Paint> paints_;
    std::map<Object*, size_t> index_;
    size_t drawn_ = 0;  // graphics visited so far, in drawing order
};

}  // namespace

std::vector<LayoutFault> AuditLayout(Object* root, RenderBackend& measurer,
                                     const LayoutAuditOptions& options) {
    if (!root || !root->activeInHierarchy()) return {};
    return Auditor(root, measurer, options).Run();
}

}  // namespace engine
