// Templates: named builders that make an object tree. Instantiate runs the builder in the
// active scene and places the result.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/math/vec2.h"

namespace engine {

class Object;
class Scene;

class TemplateRegistry {
  public:
    using Builder = std::function<Object*(Scene&)>;

    void Register(const std::string& key, Builder builder) { builders_[key] = std::move(builder); }
    bool Has(const std::string& key) const { return builders_.count(key) > 0; }
    // nullptr (logged) for an unknown key or a builder that made nothing.
    Object* Instantiate(const std::string& key, Scene& scene, Vec2 position = {},
                        float rotation = 0.0f, Object* parent = nullptr) const;

  private:
    std::map<std::string, Builder> builders_;
};

}  // namespace engine
