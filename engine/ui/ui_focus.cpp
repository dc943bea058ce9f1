#include "engine/ui/ui_focus.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_screen.h"
#include "engine/ui/view_scroller.h"

namespace engine {
namespace {

// How far the ring stands off the button, and its strokes, in canvas units.
constexpr float kRingGap = 6.0f;
constexpr float kRingDark = 8.0f;
constexpr float kRingLight = 4.0f;
// Layers remembered with the button last focused on them (a popup closes: its layer's focus
// comes back where it was). A button hidden since is forgotten: a panel that closes and opens
// again (the pause panel) lands on its main action, not on the Main menu it was left by.
constexpr size_t kRemembered = 8;
// The share of a button that must be out of its masks for the keys to reach it.
constexpr float kMostlyShown = 0.5f;
// Seconds with nothing on the top layer for the keys (a match being played, a long load) after
// which the ring is put away: the next layer opens without it, and its first key shows it. A
// layer's open or close animation is much shorter, so the ring goes from layer to layer.
constexpr float kNowhereHides = 1.0f;

struct Reach {
    Button* button = nullptr;
    Canvas* canvas = nullptr;  // the canvas that draws it
    UiRect screen;             // its rectangle in pixels
    bool inView = true;        // mostly out of its masks
    // The list or carousel that scrolls it, and the object that carries it.
    ViewScroller* scroller = nullptr;
    const Object* holder = nullptr;
};

struct FocusState {
    const Engine* engine = nullptr;
    bool keys = false;     // the keys are in use: the focus is shown
    float nowhere = 0.0f;  // seconds the keys have had no button to go to
    ObjectHandle focused;
    ObjectHandle ringCanvas;
    std::vector<std::pair<ObjectHandle, ObjectHandle>> remembered;  // root canvas, button
};
FocusState state;

UiRect Normalized(const UiRect& r) {
    return {{std::min(r.min.x, r.max.x), std::min(r.min.y, r.max.y)},
            {std::max(r.min.x, r.max.x), std::max(r.min.y, r.max.y)}};
}

UiRect ScreenRect(const Button& b) {
    auto* rt = b.gameObject()->GetComponent<RectTransform>();
    return rt ? Normalized(rt->toScreen.Apply(rt->rect)) : UiRect{};
}

Button* PressHandler(Object* from) {
    for (Object* o = from; o; o = o->parent())
        for (auto& c : o->components())
            if (auto* h = dynamic_cast<PointerHandler*>(c.get());
                h && c->enabled() && h->TakesPress())
                return dynamic_cast<Button*>(c.get());
    return nullptr;
}

// Reading order: rows from the top (a row holds the buttons whose middles lie within half a
// button of the row's first), left to right within a row, each button placed by `place`.
template <class Place>
void SortReadingOrder(std::vector<Reach>::iterator first, std::vector<Reach>::iterator last,
                      Place place) {
    std::stable_sort(first, last, [&](const Reach& a, const Reach& b) {
        return place(a).center().y < place(b).center().y;
    });
    auto rowStart = first;
    for (auto i = first + 1;; ++i) {
        const bool newRow =
            i == last || place(*i).center().y - place(*rowStart).center().y >
                             0.5f * std::min(place(*i).size().y, place(*rowStart).size().y);
        if (!newRow) continue;
        std::stable_sort(rowStart, i, [&](const Reach& a, const Reach& b) {
            return place(a).center().x < place(b).center().x;
        });
        rowStart = i;
        if (i == last) break;
    }
}

// The buttons of a list or carousel come together where its view is, in the reading order of
// where they lie in it, shown or scrolled away.
void SortReadingOrder(std::vector<Reach>& list) {
    if (list.empty()) return;
    SortReadingOrder(list.begin(), list.end(),
                     [](const Reach& r) { return r.scroller ? r.scroller->ViewArea() : r.screen; });
    for (auto i = list.begin(); i != list.end();) {
        auto end = i + 1;
        while (end != list.end() && i->holder && end->holder == i->holder)
            ++end;
        if (i->holder) SortReadingOrder(i, end, [](const Reach& r) { return r.screen; });
        i = end;
    }
}

// The nearest list or carousel above the button, and the object carrying it.
ViewScroller* ScrollerOf(const Object* button, const Object** holder) {
    for (const Object* o = button->parent(); o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* s = dynamic_cast<ViewScroller*>(c.get()); s && c->enabled()) {
                *holder = o;
                return s;
            }
    return nullptr;
}

bool Inside(const UiRect& outer, const UiRect& r, float tolerance = 0.5f) {
    return r.min.x >= outer.min.x - tolerance && r.min.y >= outer.min.y - tolerance &&
           r.max.x <= outer.max.x + tolerance && r.max.y <= outer.max.y + tolerance;
}

std::vector<Reach> Collect() {
    UiEventSystem::LayoutAll();
    const std::vector<Canvas*> canvases = UiEventSystem::CanvasesTopmostFirst();
    std::vector<Reach> found;
    std::vector<Canvas*> roots;  // of each found button, for the top layer
    std::vector<size_t> ranks;
    for (size_t rank = 0; rank < canvases.size(); ++rank) {
        for (const Canvas::Item& item : canvases[rank]->items()) {
            if (!item.raycast || !item.interactable) continue;
            auto* b = item.graphic->gameObject()->GetComponent<Button>();
            if (!b || !b->navigable || !b->interactable || !b->isActiveAndEnabled()) continue;
            if (std::any_of(found.begin(), found.end(),
                            [b](const Reach& r) { return r.button == b; }))
                continue;
            const UiRect whole = ScreenRect(*b);
            UiRect visible = whole;
            if (item.clip) visible = visible.Intersect(*item.clip);
            const bool inView = visible.size().x > 0.0f && visible.size().y > 0.0f &&
                                visible.size().x * visible.size().y >=
                                    kMostlyShown * whole.size().x * whole.size().y;
            const Object* holder = nullptr;
            ViewScroller* scroller = ScrollerOf(b->gameObject(), &holder);
            UiHit hit;
            if (inView) {
                // Reachable as a tap is: the topmost thing under its visible middle is it.
                hit = UiEventSystem::HitTest(visible.center());
                if (!hit.graphic || !hit.interactable || !hit.canvas) continue;
                if (PressHandler(hit.graphic->gameObject()) != b) continue;
            } else if (scroller) {
                // Scrolled (mostly) out of sight: reachable while its list is, the topmost
                // thing in the middle of the list's view being the list or something in it;
                // the list scrolls it into view when the focus comes to it.
                const UiRect view = scroller->ViewArea();
                if (view.size().x <= 0.0f || view.size().y <= 0.0f) continue;
                hit = UiEventSystem::HitTest(view.center());
                if (!hit.graphic || !hit.interactable || !hit.canvas) continue;
                const Object* top = hit.graphic->gameObject();
                if (top != holder && !top->IsChildOf(holder)) continue;
            } else {
                // Mostly masked by something that does not scroll: out of the keys' reach.
                continue;
            }
            found.push_back({b, hit.canvas, whole, inView, scroller, holder});
            roots.push_back(hit.canvas->rootCanvas());
            ranks.push_back(rank);
        }
    }
    // A button that holds other buttons, or covers the screen, is a backdrop ("tap outside to
    // close"), not something to step to.
    const Vec2 screen = UiScreen::Size();
    for (size_t i = found.size(); i-- > 0;) {
        const Object* o = found[i].button->gameObject();
        const bool holds = std::any_of(found.begin(), found.end(), [o](const Reach& r) {
            return r.button->gameObject()->IsChildOf(o);
        });
        const Vec2 size = found[i].screen.size();
        if (holds || size.x * size.y >= 0.9f * screen.x * screen.y) {
            found.erase(found.begin() + std::ptrdiff_t(i));
            roots.erase(roots.begin() + std::ptrdiff_t(i));
            ranks.erase(ranks.begin() + std::ptrdiff_t(i));
        }
    }
    if (found.empty()) return found;
    // The top layer: the root canvas of the topmost reachable button.
    const size_t best = size_t(std::min_element(ranks.begin(), ranks.end()) - ranks.begin());
    Canvas* top = roots[best];
    std::vector<Reach> onTop;
    for (size_t i = 0; i < found.size(); ++i)
        if (roots[i] == top) onTop.push_back(found[i]);
    SortReadingOrder(onTop);
    return onTop;
}

int IndexOf(const std::vector<Reach>& list, const Object* o) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].button->gameObject() == o) return int(i);
    return -1;
}

// The nearest button the way of `dir` from `from`, or -1: ahead of it within 45 degrees, with
// what lies off the line counting double. In a list or carousel its own buttons come first, so
// that the keys walk along it (scrolling it) before they leave it; what is scrolled out of sight
// is never reached from outside its list.
int Toward(const std::vector<Reach>& list, int from, Vec2 dir) {
    const Reach& here = list[size_t(from)];
    const Vec2 c = here.screen.center();
    int best = -1;
    float bestScore = 0.0f;
    for (const bool sameList : {true, false}) {
        if (sameList && !here.holder) continue;
        for (size_t i = 0; i < list.size(); ++i) {
            if (int(i) == from) continue;
            const bool along = here.holder && list[i].holder == here.holder;
            if (sameList != along) continue;
            if (!list[i].inView && !along) continue;
            const Vec2 d = list[i].screen.center() - c;
            const float ahead = d.x * dir.x + d.y * dir.y;
            const float across = std::abs(d.x * dir.y - d.y * dir.x);
            if (ahead <= 1.0f || across > ahead) continue;  // within 45 degrees of the way
            const float score = ahead + 2.0f * across;
            if (best < 0 || score < bestScore) {
                best = int(i);
                bestScore = score;
            }
        }
        if (best >= 0) return best;
    }
    return best;
}

void Remember(const Reach& r) {
    const ObjectHandle root = r.canvas->rootCanvas()->gameObject()->handle();
    auto& m = state.remembered;
    m.erase(std::remove_if(m.begin(), m.end(),
                           [&](const auto& e) { return e.first == root || !e.first.Get(); }),
            m.end());
    m.insert(m.begin(), {root, r.button->gameObject()->handle()});
    if (m.size() > kRemembered) m.resize(kRemembered);
}

// Where the focus lands on a layer the keys come to: the button last focused there, else its
// main action, else its first.
int Landing(const std::vector<Reach>& list) {
    const ObjectHandle root = list.front().canvas->rootCanvas()->gameObject()->handle();
    for (const auto& [canvas, button] : state.remembered)
        if (canvas == root)
            if (int i = IndexOf(list, button.Get()); i >= 0) return i;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].button->landsFocus) return int(i);
    return 0;
}

}  // namespace

void UiFocus::ProcessFrame(const Input& in) {
    Engine& eng = Engine::Current();
    if (state.engine != &eng) {
        state = FocusState{};
        state.engine = &eng;
    }
    auto& m = state.remembered;
    m.erase(std::remove_if(m.begin(), m.end(),
                           [](const auto& e) {
                               const Object* b = e.second.Get();
                               return !e.first.Get() || !b || !b->activeInHierarchy();
                           }),
            m.end());
    // The pointer takes over: no ring until the next key.
    if (in.GetPointerDown()) {
        state.keys = false;
        state.focused = state.ringCanvas = {};
        return;
    }
    // While Enter is held the directions steer a pull (a duel's aim), not the focus.
    const bool steering = in.GetKey(Key::Enter);
    const bool next = in.GetKeyDown(Key::Tab), back = in.GetKeyDown(Key::BackTab);
    Vec2 dir{};
    if (!steering) {
        if (in.GetKeyDown(Key::Left)) dir = {-1, 0};
        if (in.GetKeyDown(Key::Right)) dir = {1, 0};
        if (in.GetKeyDown(Key::Up)) dir = {0, -1};
        if (in.GetKeyDown(Key::Down)) dir = {0, 1};
    }
    const bool moved = next || back || dir.x != 0.0f || dir.y != 0.0f;
    const bool press = in.GetKeyDown(Key::Enter);
    // A move or Enter says a keyboard or a gamepad is in use. P is the match's own key: a
    // pause panel it opens shows no ring until the first move, which lands on Resume.
    if (moved || press) state.keys = true;
    if (!state.keys) return;

    const std::vector<Reach> list = Collect();
    if (list.empty()) {
        state.focused = state.ringCanvas = {};
        state.nowhere += eng.time.unscaledDeltaTime;
        if (state.nowhere > kNowhereHides) state.keys = false;
        return;
    }
    state.nowhere = 0.0f;
    const int shown = IndexOf(list, state.focused.Get());
    // A focused button still on the top layer but out of reach for a moment (greyed while its
    // press plays out) keeps the ring: the layer is about to change, or the button to return.
    if (Object* f = state.focused.Get(); shown < 0 && f && f->activeInHierarchy()) {
        Object* ring = state.ringCanvas.Get();
        auto* canvas = ring ? ring->GetComponent<Canvas>() : nullptr;
        if (canvas && canvas->rootCanvas() == list.front().canvas->rootCanvas()) return;
    }
    int now = shown;
    if (now < 0) {
        // First key, or the layer under the focus opened or closed: land on the layer (a first
        // step back lands on its last button).
        now = Landing(list);
        if (back && now == 0 && !list[0].button->landsFocus) now = int(list.size()) - 1;
    } else if (next) {
        now = (now + 1) % int(list.size());
    } else if (back) {
        now = (now + int(list.size()) - 1) % int(list.size());
    } else if (moved) {
        if (int to = Toward(list, now, dir); to >= 0) now = to;
    }
    const Reach& r = list[size_t(now)];
    // A button a list holds is brought fully into view when the focus comes to it, and kept
    // there once the list stands still (the layout changed, or a cell grew as it came in).
    if (r.scroller &&
        (now != shown || (!r.scroller->Scrolling() && !Inside(r.scroller->ViewArea(), r.screen))))
        r.scroller->BringIntoView(r.screen);
    state.focused = r.button->gameObject()->handle();
    state.ringCanvas = r.canvas->gameObject()->handle();
    Remember(r);
    // Only a button that already wore the ring is pressed: a press never lands on one unseen.
    if (press && shown >= 0 && now == shown) {
        const Vec2 c = r.screen.center();
        r.button->OnPointerClick(PointerEvent{c, c, {}});
    }
}

Button* UiFocus::Focused() {
    if (!state.keys) return nullptr;
    Object* o = state.focused.Get();
    return o && o->activeInHierarchy() ? o->GetComponent<Button>() : nullptr;
}

Canvas* UiFocus::RingCanvas() {
    if (!Focused()) return nullptr;
    Object* o = state.ringCanvas.Get();
    return o ? o->GetComponent<Canvas>() : nullptr;
}

std::vector<Button*> UiFocus::Reachable() {
    std::vector<Button*> out;
    for (const Reach& r : Collect())
        out.push_back(r.button);
    return out;
}

void UiFocus::DrawRing(RenderBackend& backend) {
    Button* b = Focused();
    Canvas* canvas = RingCanvas();
    if (!b || !canvas) return;
    const float unit = canvas->scaleFactor();
    UiRect r = ScreenRect(*b);
    const float gap = kRingGap * unit;
    r = {{r.min.x - gap, r.min.y - gap}, {r.max.x + gap, r.max.y + gap}};
    // Round buttons get a round ring, the others the buttons' corners.
    const Vec2 size = r.size();
    const bool round = std::abs(size.x - size.y) < 2.0f * unit;
    const float radius =
        round ? size.x * 0.5f : std::min(theme::kButtonRadius * unit + gap, size.y * 0.5f);
    const std::vector<Vec2> ring = UiPainter::RoundedRectPoints(r, radius, round ? 12 : 6);
    // A dark stroke under a light one: the ring reads on light and dark buttons alike.
    for (const auto& [width, color] : {std::pair{kRingDark * unit, theme::kTextDark},
                                       std::pair{kRingLight * unit, theme::kGold}})
        for (size_t i = 0; i < ring.size(); ++i)
            backend.DrawLine(ring[i], ring[(i + 1) % ring.size()], width, color, true);
}

void UiFocus::Reset() {
    state = FocusState{};
}

}  // namespace engine
