#include "engine/net/image_download.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <optional>

#include "tests/engine/net/net_test_util.h"
#include "tests/support/local_http_server.h"

namespace engine {
namespace {

// Encodes a w × h picture with SDL_image, as PNG or JPEG bytes.
std::string MakeImage(int w, int h, bool png) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 200, 40, 90, 255));
    std::string out(size_t(w) * h * 4 + 4096, '\0');
    SDL_RWops* rw = SDL_RWFromMem(out.data(), int(out.size()));
    int rc = png ? IMG_SavePNG_RW(s.get(), rw, 0) : IMG_SaveJPG_RW(s.get(), rw, 0, 90);
    EXPECT_EQ(rc, 0) << IMG_GetError();
    out.resize(size_t(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    return out;
}

TEST(ImageDecode, HeaderGivesKindAndSizeBeforeDecoding) {
    ImageHeader png = ReadImageHeader(MakeImage(7, 5, true));
    EXPECT_EQ(png.kind, ImageKind::Png);
    EXPECT_EQ(png.width, 7);
    EXPECT_EQ(png.height, 5);
    ImageHeader jpg = ReadImageHeader(MakeImage(9, 3, false));
    EXPECT_EQ(jpg.kind, ImageKind::Jpeg);
    EXPECT_EQ(jpg.width, 9);
    EXPECT_EQ(jpg.height, 3);
    EXPECT_EQ(ReadImageHeader("GIF89a....").kind, ImageKind::Unknown);
    EXPECT_EQ(ReadImageHeader("").kind, ImageKind::Unknown);
    EXPECT_EQ(ReadImageHeader(std::string("\xFF\xD8\xFF\xE0\x00", 5)).kind, ImageKind::Unknown);
}

TEST(ImageDecode, OnlyWellFormedPicturesWithinTheCapLoad) {
    ImageLimits limits{64, 64};
    ImageResult ok = DecodeImage(MakeImage(16, 8, true), limits);
    ASSERT_TRUE(ok.loaded) << ok.error;
    EXPECT_EQ(ok.surface->w, 16);
    EXPECT_TRUE(DecodeImage(MakeImage(16, 8, false), limits).loaded);

    EXPECT_FALSE(DecodeImage(MakeImage(65, 8, true), limits).loaded);
    // A header claiming a vast picture is refused before any pixel memory is asked for.
    std::string vast = MakeImage(4, 4, true);
    vast[16] = 0x00, vast[17] = 0x01, vast[18] = 0x86, vast[19] = 0xA0;  // width 100000
    ImageResult r = DecodeImage(vast, limits);
    EXPECT_FALSE(r.loaded);
    EXPECT_NE(r.error.find("too large"), std::string::npos) << r.error;

    std::string broken = MakeImage(16, 16, true);
    broken.resize(broken.size() / 2);
    EXPECT_FALSE(DecodeImage(broken, limits).loaded);
    std::string garbage = MakeImage(16, 16, true);
    for (size_t i = 40; i < garbage.size(); ++i)
        garbage[i] = char(i * 31);
    EXPECT_FALSE(DecodeImage(garbage, limits).loaded);
    EXPECT_FALSE(DecodeImage("<html>not a picture</html>", limits).loaded);
}

TEST(ImageDownload, DecodedOffTheMainThreadAndAnyFailureIsNotLoaded) {
    testing_support::LocalHttpServer server;
    server.Route("/pic.png", {200, MakeImage(12, 10, true), {}, false});
    server.Route("/bad.png", {200, "\x89PNG\r\n\x1a\nnonsense", {}, false});
    server.Route("/empty.png", {200, "", {}, false});
    HttpClient client;
    RequestOwner owner;
    HttpOptions options;
    options.totalTimeout = std::chrono::milliseconds(2000);

    struct Outcome {
        bool loaded;
        int width;
    };
    std::map<std::string, Outcome> got;
    for (const char* path : {"/pic.png", "/bad.png", "/empty.png", "/missing.png"}) {
        GetImage(client, server.Url(path), options, {}, owner.Token(),
                 [&got, path](ImageResult& r) {
                     // Here the render layer would make its texture from r.surface.
                     got[path] = {r.loaded, r.surface ? r.surface->w : 0};
                 });
    }
    ASSERT_TRUE(PumpUntil(client, [&] { return got.size() == 4; }));
    EXPECT_TRUE(got["/pic.png"].loaded);
    EXPECT_EQ(got["/pic.png"].width, 12);
    EXPECT_FALSE(got["/bad.png"].loaded);
    EXPECT_FALSE(got["/empty.png"].loaded);
    EXPECT_FALSE(got["/missing.png"].loaded);
}

}  // namespace
}  // namespace engine
