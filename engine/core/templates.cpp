/*
 * Builds an object tree from a named builder and places it in world space. A missing key or an
 * empty result is logged and gives nullptr.
 */
#include "engine/core/templates.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace engine {

Object* TemplateRegistry::Instantiate(const std::string& key, Scene& scene, Vec2 position,
                                      float rotation, Object* parent) const {
    auto it = builders_.find(key);
    if (it == builders_.end()) {
        Log::Error("no template '" + key + "'");
        return nullptr;
    }
    Object* o = it->second(scene);
    if (!o) {
        Log::Error("template '" + key + "' built nothing");
        return nullptr;
    }
    // Parent first: the two setters below convert world values through whatever parent the object
    // has then.
    if (parent) o->SetParent(parent, false);
    o->transform.SetPosition(position);
    o->transform.SetRotation(rotation);
    return o;
}

}  // namespace engine
