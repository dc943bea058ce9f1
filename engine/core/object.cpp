/*
 * Runs the life of an object: how it joins the tree, wakes and switches its components, and starts
 * sequences. Activity flows downward: SetActive and SetParent both end in RefreshActive, which
 * recomputes the effective flag, fires the hooks on a change and recurses into the children. Start
 * and sequence ticking belong to the scene, which learns of this object through NoteStartable and
 * NoteSequences. Hooks may re-enter these methods, so flags and lists are brought up to date
 * before a hook is called.
 */
#include "engine/core/object.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

Object::Object(Scene* scene, std::string objectName)
    : scene_(scene), name(std::move(objectName)), sequences_(scene ? scene->clock() : nullptr) {
    handle_ = ObjectRegistry::Add(this);
}

Object::~Object() {
    sequences_.StopAll();
    ObjectRegistry::Remove(handle_);
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    c.transform_ = &transform;
    updaters_ += c.updates_ ? 1 : 0;
    lateUpdaters_ += c.lateUpdates_ ? 1 : 0;
    if (scene_ && (c.updates_ || c.lateUpdates_)) scene_->updatersStale_ = true;
    ++unstarted_;
    if (activeInHierarchy_ && !startListed_ && scene_) scene_->NoteStartable(this);
    // Stored before Awake, so GetComponent called from the hook finds it. `c` stays valid even if
    // Awake attaches more and the vector reallocates, since the component itself does not move.
    components_.push_back(std::move(component));
    if (activeInHierarchy_) {
        c.awoken_ = true;
        c.Awake();
        // Tested again because Awake may have deactivated the object.
        if (c.enabled_ && activeInHierarchy_) DeliverEnable(c);
    }
}

void Object::DeliverEnable(Component& c) {
    if (c.enabledCalled_) return;
    // Set before the hook, so a nested activation cannot deliver OnEnable twice; it also pairs
    // each OnDisable with an earlier OnEnable.
    c.enabledCalled_ = true;
    c.OnEnable();
}

void Object::DeliverDisable(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    c.OnDisable();
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Object::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    bool was = activeInHierarchy_;
    activeInHierarchy_ = now;
    if (now != was) {
        if (now) {
            if (unstarted_ > 0 && !startListed_ && scene_) scene_->NoteStartable(this);
            // Awake for components that never saw an active object, then OnEnable.
            for (size_t i = 0; i < components_.size(); ++i) {
                // Indexed, with the size read afresh, because a hook may attach components and
                // reallocate the vector.
                Component& c = *components_[i];
                if (!c.awoken_) {
                    c.awoken_ = true;
                    c.Awake();
                }
                if (c.enabled_ && activeInHierarchy_) DeliverEnable(c);
            }
        } else {
            // Deactivation ends sequences for good; reactivating does not resume them.
            sequences_.StopAll();
            for (auto& c : components_)
                DeliverDisable(*c);
        }
    }
    // A copy, since a hook may re-parent children while we walk them: each call takes a slice
    // of one list that nested calls grow beyond and give back, so this allocates only when the
    // tree is bigger than any walked before.
    static std::vector<Object*> walk;
    // With three children the outer call holds slots 0 to 2; a child with two of its own uses 3
    // and 4, then shrinks the list back to 3. Indices survive the reallocation that a nested
    // insert can cause.
    const size_t from = walk.size();
    walk.insert(walk.end(), children_.begin(), children_.end());
    const size_t to = walk.size();
    for (size_t i = from; i < to; ++i)
        if (walk[i]->parent_ == this) walk[i]->RefreshActive(activeInHierarchy_);
    walk.resize(from);
}

void Object::SetParent(Object* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Warning("SetParent: would make a cycle: " + name);
        return;
    }
    // Taken before relinking, while the old parent still defines it.
    Affine2 world = transform.WorldMatrix();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        Affine2 local = transform.ParentWorldMatrix().Inverse() * world;
        transform.localPosition = local.translation();
        bool mirrored = local.Determinant() < 0;
        float sx = std::sqrt(local.a * local.a + local.b * local.b);
        float sy = std::sqrt(local.c * local.c + local.d * local.d);
        // Keep a mirrored result as a half turn about y if it was one, else as negative scale.
        if (mirrored) {
            // A half turn negates x after the rotation, so only a's sign is undone; a negative
            // scale reverses the whole x axis, so both signs are. For a = -2, b = 0, c = 0, d = 3
            // the determinant is -6, and the first branch gives scale (2, 3) with the angle of (2,
            // 0).
            if (transform.flipY || transform.localScale.x >= 0) {
                transform.flipY = true;
                transform.localScale = {sx, sy};
                transform.localRotation = AngleOf({-local.a, local.b});
            } else {
                transform.flipY = false;
                transform.localScale = {-sx, sy};
                transform.localRotation = AngleOf({-local.a, -local.b});
            }
        } else {
            transform.flipY = false;
            transform.localScale = {sx, sy};
            transform.localRotation = AngleOf({local.a, local.b});
        }
    }
    // Last, so hooks see the final parent and placement.
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

Object* Object::Find(std::string_view path) const {
    const Object* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (Object* c : cur->children_)
            if (c->name == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        // "a/b" leaves "b", then nothing, which ends the loop; an empty path returns this object.
        // Among children of equal name the first is followed, with no backtracking.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(cur);
}

Object* Object::FindDeep(std::string_view childName) const {
    for (Object* c : children_) {
        if (c->name == childName) return c;
        if (Object* d = c->FindDeep(childName)) return d;
    }
    return nullptr;
}

bool Object::IsChildOf(const Object* ancestor) const {
    for (const Object* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

SequenceId Object::StartSequence(Sequence sequence) {
    if (!activeInHierarchy_ || destroyPending_) {
        Log::Warning("cannot start a sequence on inactive object " + name);
        return {};
    }
    SequenceId id = sequences_.Start(std::move(sequence));
    // The listed flag prevents a duplicate entry, as the scene's insert does not check for one.
    if (!sequences_.empty() && !sequencesListed_ && scene_) scene_->NoteSequences(this);
    return id;
}

void Object::MarkDestroyed() {
    destroyPending_ = true;
    for (Object* c : children_)
        c->MarkDestroyed();
}

}  // namespace engine
