/*
 * Gathers the enabled cameras, renderers and screen overlays from the scenes, sorts them and draws
 * one frame. Render first collects pointers into member vectors, reused between frames, and draws
 * only after the walk over the scenes is done. Each camera then draws the sorted world items
 * through its own Painter, and the overlays follow on top. Render begins the backend's frame but
 * does not end it.
 */
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/core/object.h"

namespace engine {
namespace {
template <class T, class F>
void ForEachEnabled(SceneManager& scenes, F&& f) {
    // Walks the scenes' own containers, so f must not add or remove objects or components.
    scenes.ForEachScene([&](Scene& s) {
        for (auto& o : s.objects()) {
            if (!o->activeInHierarchy() || o->IsDestroyed()) continue;
            for (auto& c : o->components())
                if (auto* t = dynamic_cast<T*>(c.get()); t && t->enabled()) f(t);
        }
    });
}
// Appends to out without clearing it; Render empties each vector first.
template <class T>
void Collect(SceneManager& scenes, std::vector<T*>& out) {
    ForEachEnabled<T>(scenes, [&](T* t) { out.push_back(t); });
}
}  // namespace

// Asked every frame by camera-following components, so it looks through the cameras alone.
CameraComponent* RenderSystem::FindMainCamera(SceneManager& scenes) {
    CameraComponent* best = nullptr;
    scenes.ForEachScene([&](Scene& s) {
        for (CameraComponent* c : CameraComponent::All()) {
            Object* o = c->gameObject();
            if (!o || o->scene() != &s || !c->enabled() || !o->activeInHierarchy() ||
                o->IsDestroyed())
                continue;
            // The strict comparison leaves a tie with the camera met first: the earlier scene,
            // then the earlier created.
            if (!best || c->depth < best->depth) best = c;
        }
    });
    return best;
}

bool RenderSystem::Render(SceneManager& scenes, RenderBackend& backend) {
    cameras_.clear();
    Collect(scenes, cameras_);
    // Lowest depth comes first, so cameras with a higher depth paint over it. Equal depths keep
    // the order in which they were gathered.
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](auto* a, auto* b) { return a->depth < b->depth; });
    scratch_.clear();
    Collect(scenes, scratch_);
    items_.clear();
    for (size_t i = 0; i < scratch_.size(); ++i)
        items_.push_back({scratch_[i], i});
    // Layer outranks order: layer 0 with order 5 is drawn before layer 1 with order 0. Remaining
    // ties follow the gathering order through sequence.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.renderer->sortingLayer != b.renderer->sortingLayer)
            return a.renderer->sortingLayer < b.renderer->sortingLayer;
        if (a.renderer->orderInLayer != b.renderer->orderInLayer)
            return a.renderer->orderInLayer < b.renderer->orderInLayer;
        return a.sequence < b.sequence;
    });

    // The frame is cleared once, with the background of the lowest-depth camera, or a dark grey
    // when there is none.
    Color clear = cameras_.empty() ? Color::Hex(0x202028) : cameras_.front()->background;
    backend.BeginFrame(clear);
    lastDrawCount_ = 0;
    for (CameraComponent* cam : cameras_) {
        // Viewport and position must be set before the Painter is built, because its constructor
        // computes the camera matrix.
        cam->camera.viewportWidth = backend.width();
        cam->camera.viewportHeight = backend.height();
        cam->camera.position = cam->transform().position();
        Painter painter(backend, cam->camera);
        for (const Item& item : items_) {
            Object* o = item.renderer->gameObject();
            // The layer wraps at 32 to keep the shift in range, so layer 33 shares bit 1 with
            // layer 1.
            if (!(cam->cullingMask & (1u << (o->layer & 31)))) continue;
            painter.SetModel(o->transform.WorldMatrix());
            painter.SetAlpha(item.renderer->alpha);
            item.renderer->Draw(painter);
            // Counted per camera: 10 visible renderers under 2 cameras make 20. Overlays are not
            // counted.
            ++lastDrawCount_;
        }
    }
    screens_.clear();
    Collect(scenes, screens_);
    std::stable_sort(screens_.begin(), screens_.end(),
                     [](auto* a, auto* b) { return a->sortOrder < b->sortOrder; });
    // Overlays are drawn even when there is no camera, though the method then returns false.
    for (ScreenRenderer* s : screens_)
        s->DrawScreen(backend);
    return !cameras_.empty();
}

}  // namespace engine
