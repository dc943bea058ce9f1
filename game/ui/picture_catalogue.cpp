/*
 * Keeps drawing functions by key and always hands back one that can be called. Resolve falls back
 * to a crossed frame and remembers the reported keys until Clear.
 */
#include "game/ui/picture_catalogue.h"

#include <algorithm>

#include "engine/core/log.h"

namespace parabola {

PictureCatalogue& PictureCatalogue::Get() {
    static PictureCatalogue catalogue;
    return catalogue;
}

void PictureCatalogue::Register(std::string key, Picture picture) {
    // Registering a key again replaces its picture.
    pictures_[std::move(key)] = std::move(picture);
}

bool PictureCatalogue::Has(std::string_view key) const {
    return pictures_.find(key) != pictures_.end();
}

const PictureCatalogue::Picture& PictureCatalogue::Resolve(std::string_view key) const {
    // A key registered with an empty function counts as missing here, although Has returns true
    // for it.
    if (auto it = pictures_.find(key); it != pictures_.end() && it->second) return it->second;
    // insert reports true only for a key not yet in the set, hence one warning per key.
    if (reported_.insert(std::string(key)).second)
        engine::Log::Warning("no picture '" + std::string(key) + "'");
    return Fallback();
}

const PictureCatalogue::Picture& PictureCatalogue::Fallback() {
    static const Picture fallback = [](engine::UiPainter& p, const engine::UiRect& r,
                                       engine::Color c) {
        const float side = std::min(r.size().x, r.size().y);
        const float w = std::max(2.0f, side * 0.08f);
        const engine::Vec2 a = r.center() - engine::Vec2{side, side} * 0.4f;
        const engine::Vec2 b = r.center() + engine::Vec2{side, side} * 0.4f;
        p.Line(a, {b.x, a.y}, w, c);
        p.Line({b.x, a.y}, b, w, c);
        p.Line(b, {a.x, b.y}, w, c);
        p.Line({a.x, b.y}, a, w, c);
        p.Line(a, b, w, c);
        p.Line({b.x, a.y}, {a.x, b.y}, w, c);
    };
    return fallback;
}

void PictureCatalogue::Clear() {
    pictures_.clear();
    reported_.clear();
}

}  // namespace parabola
