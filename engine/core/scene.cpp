#include "engine/core/scene.h"

#include <algorithm>

namespace engine {

namespace {
// Objects running sequences at once, with room kept ahead: one starting in play adds nothing.
constexpr size_t kSequencedReserved = 64;
}  // namespace

Scene::Scene(std::string name, const SequenceClock* clock) : name_(std::move(name)), clock_(clock) {
    sequenced_.reserve(kSequencedReserved);
}

Scene::~Scene() {
    Clear();
}

Object* Scene::CreateObject(std::string objectName, Object* parent) {
    objects_.push_back(std::unique_ptr<Object>(new Object(this, std::move(objectName))));
    Object* o = objects_.back().get();
    o->serial_ = ++lastSerial_;
    updatersStale_ = true;
    if (parent) o->SetParent(parent, false);
    return o;
}

void Scene::Destroy(Object* object) {
    // This also skips a child whose ancestor is already marked. It will be deleted with that
    // ancestor, and a queued pointer to it would be left dangling.
    if (!object || object->destroyPending_) return;
    object->MarkDestroyed();
    pendingDestroy_.push_back(object);
}

Object* Scene::Find(std::string_view objectName) const {
    for (auto& o : objects_)
        if (o->activeInHierarchy_ && !o->destroyPending_ && o->name == objectName) return o.get();
    return nullptr;
}

Object* Scene::FindWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (o->activeInHierarchy_ && !o->destroyPending_ && o->tag == tag) return o.get();
    return nullptr;
}

void Scene::Adopt(Scene& from, Object* root) {
    if (&from == this || !root) return;
    if (root->parent_) root->SetParent(nullptr, true);
    std::vector<Object*> subtree{root};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Object* c : subtree[i]->children_)
            subtree.push_back(c);
    for (Object* o : subtree) {
        auto it = std::find_if(from.objects_.begin(), from.objects_.end(),
                               [o](auto& p) { return p.get() == o; });
        if (it == from.objects_.end()) continue;
        o->scene_ = this;
        o->sequences_.SetClock(clock_);
        updatersStale_ = from.updatersStale_ = true;
        o->serial_ = ++lastSerial_;  // appended: last in creation order here
        if (o->sequencesListed_) {
            std::erase(from.sequenced_, o);
            o->sequencesListed_ = false;
            NoteSequences(o);
        }
        if (o->startListed_) {
            std::erase(from.startable_, o);
            o->startListed_ = false;
            NoteStartable(o);
        }
        objects_.push_back(std::move(*it));
        from.objects_.erase(it);
    }
}

namespace {

// The first object of a creation-ordered list that comes after `serial` and was made no later
// than `last`: a pass over every object, reaching one listed during the pass if it comes later
// and never one made during it.
Object* NextAfter(const std::vector<Object*>& list, uint64_t serial, uint64_t last,
                  uint64_t (*serialOf)(const Object*)) {
    auto it = std::upper_bound(list.begin(), list.end(), serial,
                               [serialOf](uint64_t s, const Object* o) { return s < serialOf(o); });
    return it == list.end() || serialOf(*it) > last ? nullptr : *it;
}

void InsertBySerial(std::vector<Object*>& list, Object* object,
                    uint64_t (*serialOf)(const Object*)) {
    auto at = std::upper_bound(list.begin(), list.end(), serialOf(object),
                               [serialOf](uint64_t s, const Object* o) { return s < serialOf(o); });
    list.insert(at, object);
}

}  // namespace

void Scene::NoteStartable(Object* object) {
    InsertBySerial(startable_, object, SerialOf);
    object->startListed_ = true;
}

void Scene::RunStarts() {
    const uint64_t last = lastSerial_;
    for (Object* o = NextAfter(startable_, 0, last, SerialOf); o;
         o = NextAfter(startable_, o->serial_, last, SerialOf)) {
        if (o->destroyPending_ || !o->activeInHierarchy_ || o->unstarted_ == 0) continue;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (!c.started_ && c.enabled_ && o->activeInHierarchy_) {
                c.started_ = true;
                --o->unstarted_;
                c.Start();
            }
        }
    }
    // Kept: active objects with a disabled component not yet started. An inactive one is
    // listed again when it comes back on.
    std::erase_if(startable_, [](Object* o) {
        if (o->unstarted_ > 0 && o->activeInHierarchy_ && !o->destroyPending_) return false;
        o->startListed_ = false;
        return true;
    });
}

void Scene::FixedPhase(const Time& time) {
    for (SceneSystem* s : systemOrder_)
        s->FixedPhase(time);
}

void Scene::RefreshUpdaters() {
    if (!updatersStale_) return;
    updatersStale_ = false;
    updaters_.clear();
    lateUpdaters_.clear();
    lateComponents_.clear();
    for (auto& o : objects_) {
        if (o->updaters_ == 0 && o->lateUpdaters_ == 0) continue;
        for (auto& c : o->components_) {
            if (c->updates_) updaters_.push_back({o.get(), c.get()});
            if (c->lateUpdates_) {
                lateUpdaters_.push_back({o.get(), c.get()});
                lateComponents_.push_back(c.get());
            }
        }
    }
    // Runs of the same group, counted from the back so each first member knows its run.
    const void* next = nullptr;
    for (size_t i = lateUpdaters_.size(); i-- > 0;) {
        Hook& h = lateUpdaters_[i];
        const void* group = h.component->LateUpdateGroup();
        if (group && group == next) h.together = lateUpdaters_[i + 1].together + 1;
        next = group;
    }
}

void Scene::UpdatePhase() {
    RunStarts();
    // Objects made by a Start are in the list but have nothing started to update yet.
    RefreshUpdaters();
    for (const Hook& h : updaters_) {
        Component& c = *h.component;
        if (c.started_ && c.enabled_ && h.object->activeInHierarchy_) c.Update();
    }
}

void Scene::NoteSequences(Object* object) {
    InsertBySerial(sequenced_, object, SerialOf);
    object->sequencesListed_ = true;
}

// Visits the listed objects in creation order as a pass over every object would: one listed
// during the pass is still reached if it comes later in the order, one made during the pass
// is not. Then drops the objects left with nothing running.
template <class Tick>
void Scene::TickSequences(Tick tick) {
    const uint64_t last = lastSerial_;
    for (Object* o = NextAfter(sequenced_, 0, last, SerialOf); o;
         o = NextAfter(sequenced_, o->serial_, last, SerialOf)) {
        if (o->activeInHierarchy_ && !o->sequences_.empty()) tick(o->sequences_);
    }
    std::erase_if(sequenced_, [](Object* o) {
        if (!o->sequences_.empty()) return false;
        o->sequencesListed_ = false;
        return true;
    });
}

void Scene::SequencePhase() {
    TickSequences([](SequenceRunner& r) { r.Tick(); });
}

void Scene::LateUpdatePhase() {
    RefreshUpdaters();
    for (size_t i = 0; i < lateUpdaters_.size();) {
        const Hook& h = lateUpdaters_[i];
        if (h.together > 1) {
            h.component->LateUpdateTogether({lateComponents_.data() + i, h.together});
            i += h.together;
            continue;
        }
        Component& c = *h.component;
        if (c.started_ && c.enabled_ && h.object->activeInHierarchy_) c.LateUpdate();
        ++i;
    }
}

void Scene::PostUpdatePhase(const Time& time) {
    for (SceneSystem* s : systemOrder_)
        s->PostUpdate(time);
}

void Scene::EndOfFramePhase() {
    TickSequences([](SequenceRunner& r) { r.TickEndOfFrame(); });
    // Destruction may mark more objects (OnDestroy destroying others): loop until settled.
    while (!pendingDestroy_.empty()) {
        std::vector<Object*> batch;
        batch.swap(pendingDestroy_);
        for (Object* o : batch)
            DestroyNow(o);
    }
}

void Scene::DestroyNow(Object* object) {
    // Collect the subtree, children after parents; hooks run parents first.
    std::vector<Object*> subtree{object};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Object* c : subtree[i]->children_)
            subtree.push_back(c);
    for (Object* o : subtree) {
        if (o->sequencesListed_) {
            std::erase(sequenced_, o);
            o->sequencesListed_ = false;
        }
        if (o->startListed_) {
            std::erase(startable_, o);
            o->startListed_ = false;
        }
        o->destroyPending_ = true;
        o->sequences_.StopAll();
        for (auto& c : o->components_)
            o->DeliverDisable(*c);
        for (auto& c : o->components_)
            if (c->awoken_) c->OnDestroy();
    }
    if (object->parent_) std::erase(object->parent_->children_, object);
    object->parent_ = nullptr;
    updatersStale_ = true;
    for (Object* o : subtree) {
        auto it =
            std::find_if(objects_.begin(), objects_.end(), [o](auto& p) { return p.get() == o; });
        if (it != objects_.end()) objects_.erase(it);
    }
}

void Scene::Clear() {
    pendingDestroy_.clear();
    updatersStale_ = true;
    for (Object* o : sequenced_)
        o->sequencesListed_ = false;
    sequenced_.clear();
    for (Object* o : startable_)
        o->startListed_ = false;
    startable_.clear();
    std::vector<Object*> roots;
    for (auto& o : objects_)
        if (!o->parent_) roots.push_back(o.get());
    for (Object* r : roots)
        DestroyNow(r);
    objects_.clear();
    systemOrder_.clear();
    systems_.clear();
}

}  // namespace engine
