/*
 * Turns the pointer's state into enter, down, drag, up and click calls on UI handlers, once per
 * frame. ProcessFrame lets the keyboard focus act, then, while the pointer is down or just
 * released, lays out the root canvases, finds the topmost graphic under it and looks up the tree
 * for handlers. The object pressed and the object that may drag are chosen at the press and kept
 * in one shared state for the frames that follow. They are held as handles and looked up again at
 * each stage, since a callback may disable or remove them.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_focus.h"
#include "engine/ui/ui_screen.h"

namespace engine {
namespace {

struct PointerState {
    const Engine* engine = nullptr;
    int64_t frame = -1;
    ObjectHandle press;  // object whose handler took the press
    ObjectHandle drag;   // object whose handler may take or has taken a drag
    ObjectHandle hover;  // the press object while the pointer is over it
    bool dragging = false;
    Vec2 pressPos, lastPos;
};
PointerState state;

// Returns the object, not the handler, so the caller can store a handle that HandlerOn resolves
// later. Searches with different predicates may end at different objects: a button can take the
// press and a carousel around it the drag.
template <class Pred>
Object* FindHandlerUp(Object* from, Pred pred) {
    for (Object* o = from; o; o = o->parent())
        for (auto& c : o->components())
            if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->enabled() && pred(*h))
                return o;
    return nullptr;
}

template <class Pred>
PointerHandler* HandlerOn(ObjectHandle h, Pred pred) {
    Object* o = h.Get();
    if (!o || !o->activeInHierarchy()) return nullptr;
    for (auto& c : o->components())
        if (auto* ph = dynamic_cast<PointerHandler*>(c.get()); ph && c->enabled() && pred(*ph))
            return ph;
    return nullptr;
}

auto takesPress = [](const PointerHandler& h) { return h.TakesPress(); };
auto takesDrag = [](const PointerHandler& h) { return h.TakesDrag(); };

// Nested canvases are left out because their root lays them out.
std::vector<Canvas*> RootCanvases() {
    std::vector<Canvas*> out;
    Engine::Current().scenes().ForEachScene([&](Scene& s) {
        for (auto& o : s.objects()) {
            if (!o->activeInHierarchy() || o->IsDestroyed()) continue;
            if (auto* c = o->GetComponent<Canvas>(); c && c->enabled() && !c->IsNested())
                out.push_back(c);
        }
    });
    return out;
}

}  // namespace

std::vector<Canvas*> UiEventSystem::CanvasesTopmostFirst() {
    std::vector<Canvas*> all;
    Engine::Current().scenes().ForEachScene([&](Scene& s) {
        for (auto& o : s.objects()) {
            if (!o->activeInHierarchy() || o->IsDestroyed()) continue;
            if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) all.push_back(c);
        }
    });
    // Later-created canvases draw later at equal order, so they come first here.
    std::reverse(all.begin(), all.end());
    // Stability keeps the reversed order on ties: canvases A, B, C with orders 5, 0, 5 and equal
    // plane distance come out as C, A, B.
    std::stable_sort(all.begin(), all.end(), [](Canvas* a, Canvas* b) {
        if (a->sortOrder != b->sortOrder) return a->sortOrder > b->sortOrder;
        return a->planeDistance < b->planeDistance;
    });
    return all;
}

UiHit UiEventSystem::Raycast(Vec2 p) {
    LayoutAll();
    return HitTest(p);
}

void UiEventSystem::LayoutAll() {
    Vec2 screen = UiScreen::Size();
    for (Canvas* c : RootCanvases())
        c->Layout(screen);
}

UiHit UiEventSystem::HitTest(Vec2 p) {
    for (Canvas* c : CanvasesTopmostFirst()) {
        if (!c->AcceptsTouches()) continue;
        // Items were added in draw order, so the last is on top. An item that is not interactable
        // is still returned and so hides what lies below it, whereas one with raycast off lets the
        // pointer through.
        const auto& items = c->items();
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if (!it->raycast) continue;
            if (it->clip && !it->clip->Contains(p)) continue;
            UiRect r = it->xform.Apply(it->rect);
            // A negative scale can swap the corners, so they are sorted before the test.
            UiRect n{{std::min(r.min.x, r.max.x), std::min(r.min.y, r.max.y)},
                     {std::max(r.min.x, r.max.x), std::max(r.min.y, r.max.y)}};
            if (n.Contains(p)) return {it->graphic, c, it->interactable};
        }
    }
    return {};
}

void UiEventSystem::Reset() {
    state = PointerState{};
    UiFocus::Reset();
}

void UiEventSystem::ProcessFrame() {
    Engine& eng = Engine::Current();
    if (state.engine != &eng) {
        state = PointerState{};
        state.engine = &eng;
    }
    // Each root canvas calls in, so later calls in the same frame must stop here or one press
    // would be handled twice.
    if (state.frame == eng.time.frameCount) return;
    state.frame = eng.time.frameCount;

    const Input& in = eng.input;
    // The keys move and press the focus first: a key press is a click of the focused button.
    UiFocus::ProcessFrame(in);
    Vec2 pos = in.pointerPosition();
    bool needHit = in.GetPointerDown() || in.GetPointer() || in.GetPointerUp();
    if (!needHit) return;
    UiHit hit = Raycast(pos);
    Object* hitObj = hit.graphic ? hit.graphic->gameObject() : nullptr;
    PointerEvent ev{pos, state.pressPos, pos - state.lastPos};

    if (in.GetPointerDown()) {
        // A fresh state drops the old position too: the pointer is not tracked while up, so the
        // delta at a press would otherwise span the whole gap.
        state = PointerState{&eng, state.frame, {}, {}, {}, false, pos, pos};
        ev = {pos, pos, {}};
        if (hitObj && hit.interactable) {
            if (Object* p = FindHandlerUp(hitObj, takesPress)) state.press = p->handle();
        }
        // Unlike a press, a drag needs no interactable hit, so a carousel can be dragged by a
        // disabled button.
        if (hitObj) {
            if (Object* d = FindHandlerUp(hitObj, takesDrag)) state.drag = d->handle();
        }
        if (auto* h = HandlerOn(state.press, takesPress)) {
            state.hover = state.press;
            h->OnPointerEnter(ev);
            h->OnPointerDown(ev);
        }
    }

    // Over the pressed object or not: enter and exit while held.
    auto isSelfOrChild = [&] {
        Object* p = state.press.Get();
        return hitObj && p && (hitObj == p || hitObj->IsChildOf(p));
    };

    if (in.GetPointer() && !in.GetPointerDown()) {
        if (!state.dragging && Distance(pos, state.pressPos) > kDragThreshold) {
            if (auto* d = HandlerOn(state.drag, takesDrag)) {
                state.dragging = true;
                // The drag takes the pointer from the press.
                if (state.press.Get() && !(state.press == state.drag)) {
                    if (auto* h = HandlerOn(state.press, takesPress)) {
                        if (state.hover.Get()) h->OnPointerExit(ev);
                        h->OnPointerUp(ev);
                    }
                    // With the press cleared, the release brings no click.
                    state.press = {};
                    state.hover = {};
                }
                // The delta covers this frame alone, so the travel up to the threshold is not made
                // up in a jump.
                d->OnBeginDrag(ev);
            }
        }
        if (state.dragging) {
            if (auto* d = HandlerOn(state.drag, takesDrag)) d->OnDrag(ev);
        }
        if (auto* h = HandlerOn(state.press, takesPress)) {
            bool over = isSelfOrChild();
            if (over && !state.hover.Get()) {
                state.hover = state.press;
                h->OnPointerEnter(ev);
            } else if (!over && state.hover.Get()) {
                state.hover = {};
                h->OnPointerExit(ev);
            }
        }
    }

    if (in.GetPointerUp()) {
        if (state.dragging) {
            if (auto* d = HandlerOn(state.drag, takesDrag)) d->OnEndDrag(ev);
        }
        if (auto* h = HandlerOn(state.press, takesPress)) {
            // Measured before the calls below, which may change the tree. The release order is
            // exit, up, click; released elsewhere, the object gets no click.
            bool over = isSelfOrChild();
            if (state.hover.Get()) h->OnPointerExit(ev);
            h->OnPointerUp(ev);
            if (over && hit.interactable) h->OnPointerClick(ev);
        }
        state.press = state.drag = state.hover = {};
        state.dragging = false;
    }
    state.lastPos = pos;
}

}  // namespace engine
