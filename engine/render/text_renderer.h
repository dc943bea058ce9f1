// Text for the SDL backends. Each (string, pixel size, weight) is rendered white once with
// SDL_ttf and kept as a texture in a bounded least-recently-used cache; colour and alpha are
// applied as texture modulation, so recolouring or fading text costs nothing extra.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/vec2.h"
#include "engine/render/backend.h"

namespace engine {

class TextRenderer {
  public:
    static constexpr size_t kDefaultCapacity = 256;

    explicit TextRenderer(SDL_Renderer* renderer, size_t capacity = kDefaultCapacity);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // False when no font file was found; text then draws nothing.
    bool available() const { return !regularPath_.empty(); }

    void Draw(std::string_view text, Vec2 pos, const TextStyle& style);
    // The size Draw covers (without the outline); an empty string is zero wide, a line high.
    Vec2 Measure(std::string_view text, const TextStyle& style);

    size_t cachedTextures() const { return entries_.size(); }

  private:
    struct Entry {
        std::string text;
        int size = 0;
        bool bold = false;
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    // Views into the entries' own strings; list nodes never move, so the views stay valid.
    struct Key {
        std::string_view text;
        int size;
        bool bold;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<std::string_view>{}(k.text) ^ (size_t(k.size) * 2654435761u) ^
                   size_t(k.bold);
        }
    };
    struct Face {
        TTF_Font* font = nullptr;
        int size = 0;
        bool bold = false;
        unsigned lastUse = 0;
    };

    static int PixelSize(const TextStyle& style);
    TTF_Font* FontFor(int pixelSize, bool bold);
    // The cached texture, rendering it on a miss; nullptr when it cannot be made.
    Entry* Lookup(std::string_view text, int size, bool bold);
    void EvictToBudget();

    SDL_Renderer* renderer_;
    size_t capacity_;
    std::string regularPath_, boldPath_;
    float pointsPerPixel_ = 1.0f;  // font point size giving one pixel of line height
    std::list<Entry> entries_;     // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
    size_t cachedPixels_ = 0;
    std::vector<Face> faces_;
    unsigned useClock_ = 0;
    std::string measureScratch_;
};

}  // namespace engine
