/*
 * Turns a root canvas's object tree into flat item lists, one per canvas, which drawing walks
 * forwards and hit testing backwards. Layout measures the screen, then LayoutNode descends parent
 * first, passing down rectangle, transform, alpha, flags and clip, and leaves the result on each
 * active object's RectTransform for other code to read. A nested canvas holds its own list but
 * depends on its root to fill it, so items() is current only after the root's Layout.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_focus.h"
#include "engine/ui/ui_screen.h"

namespace engine {

// Blending logarithms makes doubling one side and halving the other cancel out. A 2560x720 screen
// against 1280x720 gives lw 1 and lh 0, so a match of 0.5 yields 2^0.5, about 1.41.
float CanvasScaler::ScaleFactor(Vec2 screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    float lw = std::log2(screen.x / referenceResolution.x);
    float lh = std::log2(screen.y / referenceResolution.y);
    return std::exp2(LerpF(lw, lh, Clamp01(matchWidthOrHeight)));
}

Canvas* Canvas::parentCanvas() const {
    for (Object* o = gameObject()->parent(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* c = this;
    while (Canvas* p = c->parentCanvas())
        c = p;
    return c;
}

// Looks at this object alone, so a nested canvas needs a receiver of its own.
bool Canvas::AcceptsTouches() const {
    auto* t = gameObject()->GetComponent<TouchReceiver>();
    return t && t->enabled();
}

void Canvas::Update() {
    // The first root canvas to update each frame runs the pointer for all of them.
    if (!IsNested()) UiEventSystem::ProcessFrame();
}

void Canvas::LateUpdate() {
    if (!overrideSorting)
        if (Canvas* p = parentCanvas()) sortOrder = p->sortOrder + orderOffset;
}

void Canvas::Layout(Vec2 screen) {
    auto* scaler = gameObject()->GetComponent<CanvasScaler>();
    scaleFactor_ = scaler ? scaler->ScaleFactor(screen) : 1.0f;
    if (scaleFactor_ <= 0) scaleFactor_ = 1.0f;
    canvasSize_ = screen / scaleFactor_;
    UiRect root{{0, 0}, canvasSize_};
    UiXform x{{0, 0}, {scaleFactor_, scaleFactor_}};
    items_.clear();
    LayoutNode(gameObject(), root, x, 1.0f, true, true, std::nullopt, this);
}

void Canvas::LayoutNode(Object* o, const UiRect& parentRect, const UiXform& parentX, float alpha,
                        bool interactable, bool blocks, std::optional<UiRect> clip,
                        Canvas* canvas) {
    if (!o->activeInHierarchy()) return;
    if (o != gameObject()) {
        if (auto* nested = o->GetComponent<Canvas>()) {
            // From here down, graphics land in the nested canvas's list; clearing it first stops
            // entries from the last layout piling up.
            canvas = nested;
            nested->items_.clear();
            nested->scaleFactor_ = scaleFactor_;
            nested->canvasSize_ = canvasSize_;
        }
    }
    UiRect rect = parentRect;
    UiXform x = parentX;
    if (auto* rt = o->GetComponent<RectTransform>()) {
        // The root takes the whole canvas rectangle, and its own localScale is ignored below, so
        // the scaler alone sets its size.
        rect = o == gameObject() ? parentRect : rt->Compute(parentRect);
        Vec2 pivot{LerpF(rect.min.x, rect.max.x, rt->pivot.x),
                   LerpF(rect.min.y, rect.max.y, rt->pivot.y)};
        Vec2 s = o->transform.localScale;
        if (o != gameObject() && (s.x != 1.0f || s.y != 1.0f)) x = parentX.ScaledAbout(pivot, s);
        rt->rect = rect;
        rt->toScreen = x;
    }
    if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled()) {
        alpha *= Clamp01(g->alpha);
        interactable = interactable && g->interactable;
        blocks = blocks && g->blocksRaycasts;
    }
    for (auto& c : o->components()) {
        auto* gr = dynamic_cast<UiGraphic*>(c.get());
        if (!gr || !gr->enabled()) continue;
        canvas->items_.push_back(
            {gr, rect, x, alpha, clip, interactable, blocks && gr->raycastTarget});
    }
    // Set after this object's own graphics were added, so a mask clips only its children.
    // Intersecting keeps an inner mask from showing more than an outer one allows.
    if (auto* m = o->GetComponent<RectMask>(); m && m->enabled()) {
        UiRect px = x.Apply(rect);
        clip = clip ? clip->Intersect(px) : px;
    }
    for (Object* child : o->children())
        LayoutNode(child, rect, x, alpha, interactable, blocks, clip, canvas);
}

void Canvas::DrawScreen(RenderBackend& backend) {
    Vec2 screen{float(backend.width()), float(backend.height())};
    UiScreen::ReportDrawn(screen);
    // Nested canvases are laid out by their root; laying out again here keeps them current
    // whatever order the canvases are drawn in.
    rootCanvas()->Layout(screen);
    for (const Item& it : items_) {
        // Transparent items are skipped here but stay listed, so they can still be hit.
        if (!it.graphic->gameObject()->activeInHierarchy() || it.alpha <= 0.0f) continue;
        UiPainter painter(backend, it.xform, it.alpha, it.clip);
        it.graphic->Draw(painter, it.rect);
    }
    backend.SetClip(std::nullopt);
    // The keys' focus ring, over the button it rings and under what lies above this canvas.
    if (UiFocus::RingCanvas() == this) UiFocus::DrawRing(backend);
}

}  // namespace engine
