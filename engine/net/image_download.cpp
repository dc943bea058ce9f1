/*
 * Fetches PNG and JPEG images and turns them into SDL surfaces. GetImage hangs the decoding on
 * HttpClient's worker, so only the final callback runs on the main thread. DecodeImage first reads
 * the dimensions straight from the header bytes and applies the limits, and only then lets
 * SDL_image decode.
 */
#include "engine/net/image_download.h"

#include <SDL_image.h>

#include <mutex>

namespace engine {
namespace {

// Big-endian: 0x01 0x2C gives 300. The cast to uint8_t comes first because a signed char of 0x80
// or more would widen to a negative number. Callers check the range.
uint32_t Be16(std::string_view b, size_t at) {
    return (uint32_t(uint8_t(b[at])) << 8) | uint8_t(b[at + 1]);
}
uint32_t Be32(std::string_view b, size_t at) {
    return (Be16(b, at) << 16) | Be16(b, at + 2);
}

ImageHeader PngHeader(std::string_view b) {
    // Signature, then the IHDR chunk: length, "IHDR", width, height.
    if (b.size() < 24 || b.substr(12, 4) != "IHDR") return {};
    uint32_t w = Be32(b, 16), h = Be32(b, 20);
    // The upper bound keeps both sizes within an int.
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return {};
    return {ImageKind::Png, int(w), int(h)};
}

ImageHeader JpegHeader(std::string_view b) {
    // Walk the marker segments up to the first start-of-frame.
    size_t at = 2;
    // A segment needs four readable bytes: two of marker and two of length.
    while (at + 4 <= b.size()) {
        if (uint8_t(b[at]) != 0xFF) return {};
        uint8_t marker = uint8_t(b[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        // The length counts its own two bytes but not the marker, so below 2 is malformed. A
        // segment at 2 with length 16 puts the next marker at 20.
        uint32_t length = Be16(b, at + 2);
        if (length < 2) return {};
        // C4, C8 and CC lie inside the range but do not start a frame.
        bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > b.size()) return {};
            // After the marker, the length and one precision byte, height comes before width.
            uint32_t h = Be16(b, at + 5), w = Be16(b, at + 7);
            if (w == 0 || h == 0) return {};
            return {ImageKind::Jpeg, int(w), int(h)};
        }
        if (marker == 0xDA || marker == 0xD9) return {};  // image data before any frame
        at += 2 + length;
    }
    return {};
}

void InitDecoders() {
    // Several workers may decode their first image at once.
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

ImageResult NotLoaded(std::string why) {
    ImageResult r;
    r.error = std::move(why);
    return r;
}

}  // namespace

ImageHeader ReadImageHeader(std::string_view b) {
    static constexpr std::string_view kPng("\x89PNG\r\n\x1a\n", 8);
    // On input shorter than 8 bytes substr returns what there is, and the comparison fails.
    if (b.substr(0, 8) == kPng) return PngHeader(b);
    if (b.size() >= 3 && uint8_t(b[0]) == 0xFF && uint8_t(b[1]) == 0xD8 && uint8_t(b[2]) == 0xFF) {
        return JpegHeader(b);
    }
    return {};
}

ImageResult DecodeImage(std::string_view bytes, const ImageLimits& limits) {
    ImageHeader header = ReadImageHeader(bytes);
    if (header.kind == ImageKind::Unknown) return NotLoaded("not a PNG or JPEG image");
    // Checked before decoding, so a small file that declares huge dimensions costs no pixel
    // memory.
    if (header.width > limits.maxWidth || header.height > limits.maxHeight) {
        return NotLoaded("image too large: " + std::to_string(header.width) + "x" +
                         std::to_string(header.height));
    }
    InitDecoders();
    // The stream reads the caller's bytes in place, so they must stay alive until decoding ends.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) return NotLoaded(SDL_GetError());
    // The 1 makes SDL_image close the stream, on failure as well.
    SDL_Surface* s = IMG_LoadTyped_RW(rw, 1, header.kind == ImageKind::Png ? "PNG" : "JPG");
    if (!s) return NotLoaded(std::string("cannot decode: ") + IMG_GetError());
    ImageResult result;
    result.surface.reset(s);
    // The decoder, not the header, has the last word on the size.
    if (s->w != header.width || s->h != header.height) return NotLoaded("size mismatch");
    result.loaded = true;
    return result;
}

void GetImage(HttpClient& client, std::string url, const HttpOptions& options,
              const ImageLimits& limits, OwnerToken owner,
              std::function<void(ImageResult&)> onMainThread) {
    client.GetThen(std::move(url), options, std::move(owner),
                   [limits, onMainThread = std::move(onMainThread)](
                       HttpResult&& http) -> std::function<void()> {
                       // Shared so that copies of the delivery closure refer to one image.
                       auto image = std::make_shared<ImageResult>();
                       // Without an error text the status is reported, so a 404 reads "status
                       // 404".
                       if (!http.Succeeded()) {
                           image->error = http.errorText.empty()
                                              ? "status " + std::to_string(http.status)
                                              : http.errorText;
                       } else if (http.body.empty()) {
                           image->error = "empty answer";
                       } else {
                           *image = DecodeImage(http.body, limits);
                       }
                       // Failures are delivered too, so the callback has to look at loaded before
                       // using the surface.
                       return [image, onMainThread] {
                           if (onMainThread) onMainThread(*image);
                       };
                   });
}

}  // namespace engine
