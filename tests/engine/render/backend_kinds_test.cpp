/*
 * Checks what the backend factory promises for its kinds: a null backend that accepts drawing
 * calls but holds no pixels, a window backend that may decline to open, and offscreen backends
 * that live side by side. CreateRenderBackend returns an owning pointer, which is empty when
 * creation fails, and drawing follows BeginFrame.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/backend.h"

namespace engine {
namespace {

TEST(NullBackend, IsHarmless) {
    auto b = CreateRenderBackend({BackendKind::Null, 320, 200});
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->width(), 320);
    EXPECT_EQ(b->height(), 200);
    EXPECT_FALSE(b->IsWindow());
    b->BeginFrame(Color{1, 2, 3, 255});
    Vec2 pts[] = {{0, 0}, {10, 0}, {0, 10}};
    b->FillPolygon(pts, Color{});
    b->FillCircle({5, 5}, 3, Color{});
    b->DrawLine({0, 0}, {5, 5}, 2, Color{}, true);
    b->SetClip(RectI{0, 0, 5, 5});
    TextStyle style;
    style.pixelSize = 10;
    b->DrawText("text", {0, 0}, style);
    const Vec2 size = b->MeasureText("text", style);
    EXPECT_GT(size.x, 0.0f);
    // Text is measured even though nothing is drawn: the height equals pixelSize, here 10.
    EXPECT_EQ(size.y, 10.0f);
    // Multi-byte characters count once.
    EXPECT_EQ(b->MeasureText("\xC3\xA9", style).x, b->MeasureText("e", style).x);
    EXPECT_FALSE(b->SaveScreenshot("/tmp/never-written.png"));
    // Missing pixels are reported as an empty list or an empty optional, not as invented colours.
    EXPECT_TRUE(b->ReadPixels().empty());
    EXPECT_FALSE(b->ReadPixel(1, 1).has_value());
    b->EndFrame();
}

// Under the dummy driver a window may open; with no display at all it must come back empty
// with a logged reason. Either way nothing crashes.
TEST(WindowBackend, OpensOrDeclinesWithoutCrashing) {
    int lines = 0;
    // SetSink hands back the previous sink. It is restored before the early return, because the
    // lambda refers to the local counter and must not stay installed after the test.
    auto sink = Log::SetSink([&](LogLevel, std::string_view) { ++lines; });
    BackendOptions options;
    options.kind = BackendKind::Window;
    options.width = 200;
    options.height = 100;
    auto b = CreateRenderBackend(options);
    Log::SetSink(sink);
    if (!b) {
        EXPECT_GE(lines, 1);
        return;
    }
    EXPECT_TRUE(b->IsWindow());
    EXPECT_GT(b->width(), 0);
    EXPECT_GT(b->height(), 0);
    b->BeginFrame(Color{0, 0, 0, 255});
    b->FillCircle({50, 50}, 20, Color{255, 0, 0, 255});
    b->EndFrame();
}

TEST(Backends, SeveralComeAndGo) {
    for (int round = 0; round < 3; ++round) {
        auto a = CreateRenderBackend({BackendKind::Offscreen, 32, 32});
        auto b = CreateRenderBackend({BackendKind::Offscreen, 16, 16});
        ASSERT_TRUE(a && b);
        // The first backend goes while the second is still in use, so anything the two share must
        // survive for the drawing below.
        a.reset();
        b->BeginFrame(Color{9, 9, 9, 255});
        TextStyle style;
        b->DrawText("x", {0, 0}, style);
        EXPECT_EQ(b->ReadPixel(15, 15), (Color{9, 9, 9, 255}));
    }
}

}  // namespace
}  // namespace engine
