/*
 * Draws shapes and text into an offscreen target and reads pixels back, to pin down fills, caps,
 * feathered edges, clipping, blending and degenerate input. Tests on the shared fixture start with
 * a 160 by 120 frame already cleared to the background and read it through At. The others create
 * their own backend to cover sizes, resizing, screenshots, repeatability and direct use of the SDL
 * renderer. Coordinates are in pixels, with y growing downwards.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/sdl_render_backend.h"
#include "tests/engine/render/offscreen_fixture.h"

namespace engine {
namespace {

using testing_support::kBackground;
using testing_support::OffscreenTest;

// Opaque, and far from the background in the red channel (220 against 10), which the feathering
// test relies on.
constexpr Color kRed{220, 30, 40, 255};

// Every primitive covers its centre with its colour and leaves a far point untouched.
TEST_F(OffscreenTest, PrimitivesFillTheirCentreOnly) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since none of the lambdas captures anything.
        void (*draw)(RenderBackend&);
        // A point the shape must cover in full, so that it reads as exactly kRed.
        int cx, cy;
        int ox, oy;  // a point just outside the shape
    };
    const Case cases[] = {
        {"circle",
         [](RenderBackend& b) {
             // Radius 20 puts the lowest edge at y = 80, so the outside point at y = 84 is clear
             // of the feathered rim as well.
             b.FillCircle({80, 60}, 20, kRed);
         },
         80, 60, 80, 84},
        {"triangle",
         [](RenderBackend& b) {
             Vec2 pts[] = {{50, 90}, {110, 90}, {80, 30}};
             b.FillPolygon(pts, kRed);
         },
         80, 70, 80, 94},
        {"square clockwise",
         [](RenderBackend& b) {
             Vec2 pts[] = {{60, 40}, {100, 40}, {100, 80}, {60, 80}};
             b.FillPolygon(pts, kRed);
         },
         80, 60, 104, 60},
        {"square anticlockwise",
         [](RenderBackend& b) {
             // The same square with its corners in reverse order: both windings have to fill
             // alike.
             Vec2 pts[] = {{60, 80}, {100, 80}, {100, 40}, {60, 40}};
             b.FillPolygon(pts, kRed);
         },
         80, 60, 80, 36},
        {"thick line",
         [](RenderBackend& b) {
             // Width 8 spreads four pixels to each side, from y = 56 to 64, which leaves y = 66 as
             // background.
             b.DrawLine({30, 60}, {130, 60}, 8, kRed, false);
         },
         80, 60, 80, 66},
        {"round-capped line",
         [](RenderBackend& b) {
             // The covered point lies past the line's end: the cap has radius 5 and reaches x =
             // 125, so 122 is red and 128 is not.
             b.DrawLine({40, 60}, {120, 60}, 10, kRed, true);
         },
         122, 60, 128, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wipes the previous shape, since all cases share one backend.
        backend->BeginFrame(kBackground);
        c.draw(*backend);
        EXPECT_EQ(At(c.cx, c.cy), kRed);
        EXPECT_EQ(At(c.ox, c.oy), kBackground);
        EXPECT_EQ(At(2, 2), kBackground);
    }
}

TEST_F(OffscreenTest, ButtCapsStopAtTheEndsRoundCapsReachPast) {
    // Both lines are 12 wide, so round caps add 6 pixels at each end: the lower line spans x = 34
    // to 126 while the upper one stops at 120. That puts x = 124 inside one and outside the other.
    backend->DrawLine({40, 30}, {120, 30}, 12, kRed, false);
    backend->DrawLine({40, 90}, {120, 90}, 12, kRed, true);
    EXPECT_EQ(At(124, 30), kBackground);
    EXPECT_EQ(At(124, 90), kRed);
    EXPECT_EQ(At(36, 90), kRed);
}

TEST_F(OffscreenTest, EdgesAreFeathered) {
    backend->FillCircle({80, 60}, 30.3f, kRed);
    // Along a diagonal from inside to outside the red channel must pass through in-between
    // values: an aliased edge would jump straight from the shape to the background.
    bool partial = false;
    // The walk runs from (96, 76) to (107, 87), about 22.6 to 38.2 pixels from the centre, and so
    // crosses the edge at 30.3.
    for (int i = 0; i < 12; ++i) {
        const Color c = At(80 + 16 + i, 60 + 16 + i);
        // A margin of ten at both ends keeps nearly solid colours from counting: red has to lie
        // between 20 and 210.
        if (c.r > kBackground.r + 10 && c.r < kRed.r - 10) partial = true;
    }
    EXPECT_TRUE(partial);
}

// A concave outline needs more than a convex fill: (65, 75) lies within the hull of the six
// corners yet outside the L.
TEST_F(OffscreenTest, LShapeLeavesItsNotchEmpty) {
    // Both windings, and starting at the reflex corner, which trips naive fans.
    const std::vector<std::vector<Vec2>> shapes = {
        {{20, 20}, {60, 20}, {60, 80}, {120, 80}, {120, 110}, {20, 110}},
        {{20, 110}, {120, 110}, {120, 80}, {60, 80}, {60, 20}, {20, 20}},
        {{60, 80}, {120, 80}, {120, 110}, {20, 110}, {20, 20}, {60, 20}},
    };
    for (const auto& shape : shapes) {
        backend->BeginFrame(kBackground);
        backend->FillPolygon(shape, kRed);
        EXPECT_EQ(At(40, 50), kRed);         // upright arm
        EXPECT_EQ(At(100, 95), kRed);        // foot
        EXPECT_EQ(At(90, 50), kBackground);  // notch
        EXPECT_EQ(At(65, 75), kBackground);  // close to the reflex corner, inside the notch
    }
}

TEST_F(OffscreenTest, DegenerateInputDrawsNothing) {
    // A corner with just one bad coordinate; the polygon that holds it must not draw.
    const Vec2 nan{std::nanf(""), 5};
    const std::vector<std::vector<Vec2>> polygons = {
        {},
        {{10, 10}},
        {{10, 10}, {50, 50}},
        {{10, 10}, {50, 50}, {90, 90}},
        {{10, 10}, {10, 10}, {10, 10}},
        {{10, 10}, nan, {90, 10}},
    };
    // The calls pile up on one frame, as each must leave it unchanged, and the whole frame is read
    // once at the end.
    for (const auto& p : polygons)
        backend->FillPolygon(p, kRed);
    backend->FillCircle({80, 60}, 0, kRed);
    backend->FillCircle({80, 60}, -5, kRed);
    backend->FillCircle({80, 60}, 20, kRed.WithAlpha(0));
    // Without round caps a line of no length covers nothing, whatever its width.
    backend->DrawLine({80, 60}, {80, 60}, 10, kRed, false);
    backend->DrawLine({10, 60}, {150, 60}, 0, kRed, true);
    // The assertion inside the loop stops at the first wrong pixel instead of reporting up to
    // 19200 of them.
    for (Color c : backend->ReadPixels())
        ASSERT_EQ(c, kBackground);
}

TEST_F(OffscreenTest, TranslucentShapesBlendOverTheBackground) {
    // Alpha 128 is about one half, so red should land near (255 + 10) / 2 = 132 and blue near (255
    // + 30) / 2 = 142. The tolerance of 2 absorbs rounding.
    backend->FillCircle({80, 60}, 20, Color{255, 255, 255, 128});
    const Color c = At(80, 60);
    EXPECT_NEAR(c.r, (255 + kBackground.r) / 2, 2);
    EXPECT_NEAR(c.b, (255 + kBackground.b) / 2, 2);
}

TEST_F(OffscreenTest, ClipRestrictsDrawingUntilLifted) {
    // The clip ends at x = 80, right through the circle's centre, so only the left half may
    // appear.
    backend->SetClip(RectI{0, 0, 80, 120});
    backend->FillCircle({80, 60}, 30, kRed);
    EXPECT_EQ(At(70, 60), kRed);
    EXPECT_EQ(At(90, 60), kBackground);
    backend->SetClip(std::nullopt);
    backend->FillCircle({80, 60}, 30, kRed);
    EXPECT_EQ(At(90, 60), kRed);
    // A clip with no area lets nothing through.
    backend->BeginFrame(kBackground);
    // Unlike nullopt, which lifts the limit, a rectangle of zero size keeps one in force.
    backend->SetClip(RectI{10, 10, 0, 0});
    backend->FillCircle({80, 60}, 30, kRed);
    EXPECT_EQ(At(80, 60), kBackground);
}

// One frame with fills, a thick line and outlined text, shared by the repeatability and screenshot
// tests. Fractional coordinates and partial alphas bring feathering and blending into the
// comparison. The frame is left open, so the caller can read or save it before calling EndFrame.
void DrawScene(RenderBackend& b) {
    b.BeginFrame(kBackground);
    b.FillCircle({50.3f, 40.7f}, 25.2f, Color{40, 200, 90, 200});
    Vec2 l[] = {{90, 20}, {150, 20}, {150, 50}, {120, 50}, {120, 100}, {90, 100}};
    b.FillPolygon(l, Color{250, 200, 20, 255});
    b.DrawLine({10, 110}, {150, 70}, 5.5f, Color{255, 255, 255, 180}, true);
    TextStyle style;
    style.pixelSize = 18;
    style.outline = Color{0, 0, 0, 255};
    style.outlineWidth = 1;
    b.DrawText("Same", {20, 80}, style);
}

TEST(OffscreenBackend, IdenticalFramesGiveIdenticalPixels) {
    BackendOptions options{BackendKind::Offscreen, 160, 120};
    auto first = CreateRenderBackend(options);
    auto second = CreateRenderBackend(options);
    ASSERT_TRUE(first && second);
    DrawScene(*first);
    const auto a = first->ReadPixels();
    DrawScene(*first);  // again on the same backend, now with warm caches
    const auto b = first->ReadPixels();
    // The second backend has drawn nothing before, so a match shows that the pixels do not depend
    // on what a backend drew earlier.
    DrawScene(*second);
    const auto c = second->ReadPixels();
    ASSERT_EQ(a.size(), size_t(160 * 120));
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a == c);
    size_t changed = 0;
    for (Color p : a)
        changed += p != kBackground;
    // Blank frames would be equal too, so more than a tenth of the pixels must differ from the
    // background.
    EXPECT_GT(changed, a.size() / 10);
}

TEST(OffscreenBackend, ReportsItsSizeAndRejectsBadSizes) {
    auto b = CreateRenderBackend({BackendKind::Offscreen, 64, 48});
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->width(), 64);
    EXPECT_EQ(b->height(), 48);
    EXPECT_FALSE(b->IsWindow());
    b->BeginFrame(kBackground);
    // For a 64 by 48 target x runs from 0 to 63 and y from 0 to 47; a read beyond that gives an
    // empty optional.
    EXPECT_FALSE(b->ReadPixel(-1, 0).has_value());
    EXPECT_FALSE(b->ReadPixel(64, 0).has_value());
    EXPECT_TRUE(b->ReadPixel(63, 47).has_value());

    // A silent sink keeps messages about the refused sizes out of the test output.
    auto sink = Log::SetSink([](LogLevel, std::string_view) {});
    EXPECT_EQ(CreateRenderBackend({BackendKind::Offscreen, 0, 48}), nullptr);
    EXPECT_EQ(CreateRenderBackend({BackendKind::Offscreen, 64, -1}), nullptr);
    Log::SetSink(sink);
}

TEST(OffscreenBackend, ResizeGivesAFreshTargetOfTheNewSize) {
    // Both kinds must follow the same size rules; pixels are checked for the offscreen one only.
    for (BackendKind kind : {BackendKind::Offscreen, BackendKind::Null}) {
        auto b = CreateRenderBackend({kind, 64, 48});
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->Resize(30, 90));
        EXPECT_EQ(b->width(), 30);
        EXPECT_EQ(b->height(), 90);
        EXPECT_FALSE(b->Resize(0, 90));
        EXPECT_FALSE(b->Resize(30, -1));
        EXPECT_EQ(b->width(), 30) << "a refused size keeps the old one";
        if (kind == BackendKind::Null) continue;
        // The new target draws in full: a fill reaches its far corner.
        b->BeginFrame(kBackground);
        const Color red{200, 0, 0, 255};
        const Vec2 quad[] = {{0, 0}, {30, 0}, {30, 90}, {0, 90}};
        b->FillPolygon(quad, red);
        // Row 88 did not exist in the old target, which was 48 high, while x = 30 in the next
        // check was valid at the old width of 64. Together they show that the old target is gone.
        EXPECT_EQ(b->ReadPixel(28, 88), red);
        EXPECT_FALSE(b->ReadPixel(30, 0).has_value());
        b->EndFrame();
    }
}

TEST(OffscreenBackend, ScreenshotWritesAReadablePng) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "render_shot";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "shot.png").string();
    // Removes what an earlier run left behind, so that finding the file later proves this call
    // wrote it.
    std::filesystem::remove(path);

    auto b = CreateRenderBackend({BackendKind::Offscreen, 160, 120});
    ASSERT_NE(b, nullptr);
    DrawScene(*b);
    ASSERT_TRUE(b->SaveScreenshot(path));
    b->EndFrame();
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_GT(std::filesystem::file_size(path), 100u);

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 160);
    EXPECT_EQ(loaded->h, 120);
    // Converting to a format of four bytes per pixel lets the loop below read Uint32 values
    // whatever format the loader chose.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    const auto* px = static_cast<const Uint32*>(rgba->pixels);
    // One pixel unlike the first is enough to show that the image is not a flat colour. The pitch
    // is in bytes, hence the division by 4 to step through rows of Uint32.
    bool varied = false;
    for (int y = 0; y < rgba->h && !varied; ++y)
        for (int x = 0; x < rgba->w; ++x)
            if (px[y * rgba->pitch / 4 + x] != px[0]) varied = true;
    EXPECT_TRUE(varied);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
}

TEST(OffscreenBackend, ScreenshotToABadPathFailsAndLogsOnce) {
    auto b = CreateRenderBackend({BackendKind::Offscreen, 32, 32});
    ASSERT_NE(b, nullptr);
    b->BeginFrame(kBackground);
    int lines = 0;
    // Installed after the backend is created, so that only lines logged by the two saves are
    // counted.
    auto sink = Log::SetSink([&](LogLevel, std::string_view) { ++lines; });
    EXPECT_FALSE(b->SaveScreenshot("/nonexistent-dir/for/sure/shot.png"));
    EXPECT_FALSE(b->SaveScreenshot(""));
    Log::SetSink(sink);
    EXPECT_EQ(lines, 2);  // one line for each failed call
}

TEST(OffscreenBackend, ExposesItsSdlRenderer) {
    auto b = SdlRenderBackend::CreateOffscreen(40, 30);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(b->sdlRenderer(), nullptr);
    b->BeginFrame(kBackground);
    // Draws through SDL directly and reads through the backend: the exposed renderer has to write
    // to the same target that ReadPixel reads.
    SDL_SetRenderDrawColor(b->sdlRenderer(), 1, 2, 3, 255);
    SDL_RenderClear(b->sdlRenderer());
    EXPECT_EQ(b->ReadPixel(5, 5), (Color{1, 2, 3, 255}));
}

}  // namespace
}  // namespace engine
