// Pictures from the web: PNG or JPEG only, size checked from the header before decoding,
// decoded on the worker thread into an SDL_Surface. The texture is made on the main thread by
// the callback the render layer passes in; any failure arrives as "not loaded".
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/http_client.h"

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct ImageLimits {
    int maxWidth = 2048;
    int maxHeight = 2048;
};

enum class ImageKind { Unknown, Png, Jpeg };

struct ImageHeader {
    ImageKind kind = ImageKind::Unknown;
    int width = 0;
    int height = 0;
};

// Reads the kind and the dimensions from the first bytes; Unknown when they are not a PNG or
// JPEG header this code trusts.
ImageHeader ReadImageHeader(std::string_view bytes);

struct ImageResult {
    bool loaded = false;
    SurfacePtr surface;
    std::string error;  // why it is not loaded
};

// Checks and decodes a downloaded body (any thread).
ImageResult DecodeImage(std::string_view bytes, const ImageLimits& limits);

// Downloads and decodes; onMainThread runs from DeliverCompleted with the outcome and is
// where the render layer turns the surface into its texture.
void GetImage(HttpClient& client, std::string url, const HttpOptions& options,
              const ImageLimits& limits, OwnerToken owner,
              std::function<void(ImageResult&)> onMainThread);

}  // namespace engine
