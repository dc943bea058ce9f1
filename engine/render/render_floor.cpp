/*
 * Sends a repeatable mix of rectangles, lines and text textures straight to an SDL renderer. The
 * shapes come from a generator restarted on each call, while the text textures are built once and
 * kept in a cache shared by the process. That cache serves one renderer at a time and is guarded
 * by a mutex, which both public functions hold while they use it. The textures belong to their
 * renderer, so they must be forgotten before it is destroyed.
 */
#include "engine/render/render_floor.h"

#include <SDL_ttf.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/render/font_locator.h"

namespace engine {
namespace {

constexpr int kRects = 300;
constexpr int kLines = 200;
constexpr int kTexts = 20;

struct FloorTexts {
    SDL_Renderer* renderer = nullptr;
    std::vector<SDL_Texture*> textures;
};

std::mutex& FloorMutex() {
    static std::mutex m;
    return m;
}
FloorTexts& Cached() {
    static FloorTexts texts;
    return texts;
}

// A tiny fixed-seed generator so the load is the same on every call and machine.
struct Lcg {
    uint32_t state = 12345u;
    // Returns a value from lo up to but not including hi, so hi must be greater than lo. The shift
    // discards the lowest bits, which repeat with short periods in a generator that wraps at a
    // power of two.
    int Next(int lo, int hi) {
        state = state * 1664525u + 1013904223u;
        return lo + int((state >> 8) % uint32_t(hi - lo));
    }
};

// Call with FloorMutex held. A renderer other than the cached one evicts the old textures, whose
// renderer must still be alive at that point.
const std::vector<SDL_Texture*>& TextsFor(SDL_Renderer* renderer) {
    FloorTexts& cache = Cached();
    if (cache.renderer == renderer) return cache.textures;
    for (SDL_Texture* t : cache.textures)
        SDL_DestroyTexture(t);
    cache.textures.clear();
    // Recorded before the font is loaded, so a failed attempt is remembered as an empty list and
    // the font search is not repeated on each call.
    cache.renderer = renderer;
    if (!TTF_WasInit()) return cache.textures;
    const FontFiles fonts = LocateFonts();
    if (fonts.regular.empty()) return cache.textures;
    TTF_Font* font = TTF_OpenFont(fonts.regular.c_str(), 20);
    if (!font) return cache.textures;
    for (int i = 0; i < kTexts; ++i) {
        const std::string text = "Floor text " + std::to_string(i);
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255});
        if (!s) continue;
        if (SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s)) cache.textures.push_back(t);
        SDL_FreeSurface(s);
    }
    TTF_CloseFont(font);
    return cache.textures;
}

}  // namespace

void DrawRenderFloorLoad(SDL_Renderer* renderer) {
    if (!renderer) return;
    int w = 0, h = 0;
    // The minimum of 8 keeps the random ranges below from being empty, such as w - 4.
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w < 8 || h < 8) return;
    Lcg rng;
    for (int i = 0; i < kRects; ++i) {
        // Braced initialisers are evaluated left to right, so the four draws keep their order. At
        // 800 pixels wide a rectangle is 4 to 137 wide and may run past the edge.
        const SDL_Rect r{rng.Next(0, w - 4), rng.Next(0, h - 4), rng.Next(4, w / 6 + 5),
                         rng.Next(4, h / 6 + 5)};
        const bool blended = i % 3 == 0;
        SDL_SetRenderDrawBlendMode(renderer, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, Uint8(rng.Next(0, 256)), Uint8(rng.Next(0, 256)),
                               Uint8(rng.Next(0, 256)), blended ? 128 : 255);
        SDL_RenderFillRect(renderer, &r);
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    for (int i = 0; i < kLines; ++i) {
        SDL_SetRenderDrawColor(renderer, Uint8(rng.Next(0, 256)), Uint8(rng.Next(0, 256)),
                               Uint8(rng.Next(0, 256)), 255);
        SDL_RenderDrawLine(renderer, rng.Next(0, w), rng.Next(0, h), rng.Next(0, w),
                           rng.Next(0, h));
    }
    // Held until the last copy, so another thread cannot drop the textures while they are being
    // drawn.
    std::lock_guard lock(FloorMutex());
    const auto& texts = TextsFor(renderer);
    for (size_t i = 0; i < texts.size(); ++i) {
        int tw = 0, th = 0;
        SDL_QueryTexture(texts[i], nullptr, nullptr, &tw, &th);
        // Four texts to a row: text 5 lands in column 1, row 1, which is x = 208 on an 800-wide
        // output.
        const SDL_Rect dst{int(i % 4) * (w / 4) + 8, int(i / 4) * (th + 8) + 8, tw, th};
        SDL_RenderCopy(renderer, texts[i], nullptr, &dst);
    }
}

void ForgetRenderFloorLoad(SDL_Renderer* renderer) {
    std::lock_guard lock(FloorMutex());
    FloorTexts& cache = Cached();
    if (cache.renderer != renderer) return;
    for (SDL_Texture* t : cache.textures)
        SDL_DestroyTexture(t);
    cache.textures.clear();
    // Cleared so that a later renderer allocated at the same address is not mistaken for this one.
    cache.renderer = nullptr;
}

}  // namespace engine
