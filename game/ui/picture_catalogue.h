// The game's pictures by key: each one is a vector drawing registered under a name
// ("icon.hero.THOR", "icon.weapon.THOR"...), drawn into a UI element's rectangle. The resource
// catalogue names the keys; screens resolve them here. An unknown key resolves to a plain
// fallback mark and writes one log line per key, so a missing picture shows and is reported
// without stopping the screen.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/ui/ui_painter.h"

namespace parabola {

class PictureCatalogue {
  public:
    using Picture = std::function<void(engine::UiPainter&, const engine::UiRect&, engine::Color)>;

    // The game's catalogue.
    static PictureCatalogue& Get();

    void Register(std::string key, Picture picture);
    bool Has(std::string_view key) const;
    // The picture under `key`, or the fallback (logged once per key: "no picture 'key'").
    const Picture& Resolve(std::string_view key) const;
    // The fallback mark: a crossed frame.
    static const Picture& Fallback();
    size_t size() const { return pictures_.size(); }
    void Clear();

  private:
    std::map<std::string, Picture, std::less<>> pictures_;
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace parabola
