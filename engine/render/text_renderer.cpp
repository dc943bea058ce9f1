/*
 * Draws and measures UTF-8 strings through SDL_ttf. The constructor opens the regular font once to
 * learn how point size relates to line height; without that, available() stays false and both
 * public calls do nothing. Draw takes its texture from Lookup, which on a miss gets a font from
 * FontFor, renders, stores and then trims with EvictToBudget. Measure reads the same index but
 * makes no texture. The list owns the textures while the index holds views into its strings, so
 * both must change together, along with the pixel count.
 */
#include "engine/render/text_renderer.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/font_locator.h"

namespace engine {
namespace {

// Every pixel size and weight in use needs its own open font, so this bounds open fonts, not font
// files.
constexpr size_t kMaxFaces = 12;
// About 64 MB of text textures at most, however long the strings.
constexpr size_t kPixelBudget = size_t(16) << 20;
constexpr int kMaxPixelSize = 512;

// Missing fonts are a property of the machine: say so once per run, not once per backend.
void ReportMissingFont() {
    // exchange returns the old value, so just one caller sees false and logs, even when several
    // threads arrive together.
    static std::atomic<bool> reported{false};
    if (!reported.exchange(true))
        Log::Warning(
            "render: no font found (set PARABOLA_FONT or install fonts-dejavu-core); text is not "
            "drawn");
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, size_t capacity)
    : renderer_(renderer), capacity_(std::max<size_t>(1, capacity)) {
    FontFiles files = LocateFonts();
    // Leaving early keeps regularPath_ empty, which is what makes available() false.
    if (!TTF_WasInit() || files.regular.empty()) {
        ReportMissingFont();
        return;
    }
    // Sizes are asked for by line height; find the point size that gives it.
    constexpr int kProbePoints = 64;
    TTF_Font* probe = TTF_OpenFont(files.regular.c_str(), kProbePoints);
    if (!probe) {
        Log::Warning("render: cannot open font " + files.regular + ": " + TTF_GetError());
        ReportMissingFont();
        return;
    }
    const int height = TTF_FontHeight(probe);
    TTF_CloseFont(probe);
    if (height <= 0) {
        ReportMissingFont();
        return;
    }
    // If 64 points give a height of 75, the ratio is about 0.853, and a request for 30 pixels
    // opens the font at 26 points.
    pointsPerPixel_ = float(kProbePoints) / float(height);
    regularPath_ = std::move(files.regular);
    boldPath_ = std::move(files.bold);
    index_.reserve(capacity_ * 2);
}

TextRenderer::~TextRenderer() {
    // SDL textures belong to their renderer and fonts need SDL_ttf running, so this object must go
    // before either is shut down.
    for (Entry& e : entries_)
        SDL_DestroyTexture(e.texture);
    for (Face& f : faces_)
        TTF_CloseFont(f.font);
}

// Non-finite sizes become 0, which callers reject together with negatives; 0.4 also rounds to 0,
// and 600 is cut to 512.
int TextRenderer::PixelSize(const TextStyle& style) {
    if (!std::isfinite(style.pixelSize)) return 0;
    return std::min(kMaxPixelSize, int(std::lround(style.pixelSize)));
}

// The returned font stays owned by faces_, and a later call may close it to make room, so use it
// at once and do not keep it.
TTF_Font* TextRenderer::FontFor(int pixelSize, bool bold) {
    ++useClock_;
    for (Face& f : faces_) {
        if (f.size == pixelSize && f.bold == bold) {
            f.lastUse = useClock_;
            return f.font;
        }
    }
    const bool synthetic = bold && boldPath_.empty();
    const std::string& path = bold && !synthetic ? boldPath_ : regularPath_;
    const int points = std::max(1, int(std::lround(pixelSize * pointsPerPixel_)));
    TTF_Font* font = TTF_OpenFont(path.c_str(), points);
    if (!font) return nullptr;
    if (synthetic) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    // Evicting only after the new font has opened means a failed open costs no cached face, and
    // the new face cannot be picked as the oldest.
    if (faces_.size() >= kMaxFaces) {
        auto oldest =
            std::min_element(faces_.begin(), faces_.end(),
                             [](const Face& a, const Face& b) { return a.lastUse < b.lastUse; });
        TTF_CloseFont(oldest->font);
        faces_.erase(oldest);
    }
    faces_.push_back({font, pixelSize, bold, useClock_});
    return font;
}

void TextRenderer::EvictToBudget() {
    while (!entries_.empty() && (entries_.size() > capacity_ || cachedPixels_ > kPixelBudget)) {
        Entry& last = entries_.back();
        // The index key views last.text, so it must be erased before pop_back frees that string.
        index_.erase(Key{last.text, last.size, last.bold});
        cachedPixels_ -= size_t(last.w) * size_t(last.h);
        SDL_DestroyTexture(last.texture);
        entries_.pop_back();
    }
}

TextRenderer::Entry* TextRenderer::Lookup(std::string_view text, int size, bool bold) {
    if (auto it = index_.find(Key{text, size, bold}); it != index_.end()) {
        // splice relinks the node without moving it, so the iterator in index_ and the views in
        // its key stay valid.
        entries_.splice(entries_.begin(), entries_, it->second);
        return &*it->second;
    }
    TTF_Font* font = FontFor(size, bold);
    if (!font) return nullptr;
    Entry entry;
    entry.text.assign(text);
    entry.size = size;
    entry.bold = bold;
    // The entry's own copy supplies the terminating zero that a string_view need not have.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, entry.text.c_str(), {255, 255, 255, 255});
    if (!surface) return nullptr;
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.w = surface->w;
    entry.h = surface->h;
    SDL_FreeSurface(surface);
    if (!entry.texture) return nullptr;
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    entries_.push_front(std::move(entry));
    Entry& stored = entries_.front();
    // The key must view the stored string; the caller's text may be gone by the next lookup.
    index_.emplace(Key{stored.text, stored.size, stored.bold}, entries_.begin());
    cachedPixels_ += size_t(stored.w) * size_t(stored.h);
    EvictToBudget();
    // The new entry is at the front, so it survives unless it alone exceeds the budget.
    return entries_.empty() || &entries_.front() != &stored ? nullptr : &stored;
}

Vec2 TextRenderer::Measure(std::string_view text, const TextStyle& style) {
    const int size = PixelSize(style);
    if (!available() || size <= 0) return {};
    TTF_Font* font = FontFor(size, style.bold);
    if (!font) return {};
    if (text.empty()) return {0.0f, float(TTF_FontHeight(font))};
    // A hit here is not moved to the front, so measuring a string does not protect its texture
    // from eviction.
    if (auto it = index_.find(Key{text, size, style.bold}); it != index_.end())
        return {float(it->second->w), float(it->second->h)};
    // Same layout path as the render, without making a texture.
    measureScratch_.assign(text);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, measureScratch_.c_str(), &w, &h) != 0) return {};
    return {float(w), float(h)};
}

void TextRenderer::Draw(std::string_view text, Vec2 pos, const TextStyle& style) {
    const int size = PixelSize(style);
    if (!available() || text.empty() || size <= 0 || (style.color.a == 0 && style.outline.a == 0))
        return;
    if (!std::isfinite(pos.x) || !std::isfinite(pos.y)) return;
    Entry* e = Lookup(text, size, style.bold);
    if (!e) return;

    float x = pos.x;
    if (style.align == TextAlign::Center) x -= e->w * 0.5f;
    if (style.align == TextAlign::Right) x -= float(e->w);
    // Whole pixels keep glyphs crisp.
    const float left = std::round(x), top = std::round(pos.y);
    auto blit = [&](float dx, float dy, Color c) {
        // Modulation stays on the shared texture, so every copy sets both colour and alpha again.
        SDL_SetTextureColorMod(e->texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(e->texture, c.a);
        const SDL_FRect dst{left + dx, top + dy, float(e->w), float(e->h)};
        SDL_RenderCopyF(renderer_, e->texture, nullptr, &dst);
    };
    if (style.outline.a > 0 && style.outlineWidth > 0.0f) {
        const float o = std::round(std::max(1.0f, style.outlineWidth));
        // Diagonal copies are pulled in to keep the outline about equally thick all round: a width
        // of 3 shifts them by 2 on each axis.
        const float d = std::round(o * 0.7071f);
        const float offsets[8][2] = {{-o, 0},  {o, 0},  {0, -o}, {0, o},
                                     {-d, -d}, {d, -d}, {-d, d}, {d, d}};
        for (const auto& off : offsets)
            blit(off[0], off[1], style.outline);
    }
    if (style.color.a > 0) blit(0, 0, style.color);
}

}  // namespace engine
