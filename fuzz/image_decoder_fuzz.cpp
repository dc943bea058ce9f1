// Downloaded picture bytes through the header check and the decoder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/net/image_download.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    engine::ImageResult r = engine::DecodeImage(bytes, engine::ImageLimits{256, 256});
    if (r.loaded && (!r.surface || r.surface->w > 256 || r.surface->h > 256)) std::abort();
    return 0;
}
