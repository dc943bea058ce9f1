/*
 * Checks text measuring and drawing by comparing measured sizes with the bounding box of the
 * pixels that really changed. The fixture gives each test a 200 by 80 offscreen frame cleared to
 * the background; a test measures or draws, then calls Inked or reads the pixels. Inked sees
 * everything drawn since the last BeginFrame, so tests that compare drawings clear the frame
 * between them. Without an installed font the tests are skipped.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/sdl_render_backend.h"
#include "tests/engine/render/offscreen_fixture.h"

namespace engine {
namespace {

using testing_support::kBackground;

class TextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        backend = SdlRenderBackend::CreateOffscreen(200, 80);
        ASSERT_NE(backend, nullptr);
        // Skipping in SetUp keeps the test body from running, so the tests can rely on having a
        // font.
        if (!backend->HasFont()) GTEST_SKIP() << "no font installed";
        backend->BeginFrame(kBackground);
    }

    // Bounding box of the pixels that differ from the background.
    RectI Inked() {
        const auto px = backend->ReadPixels();
        // The limits start inverted, so the first differing pixel sets all four. If maxX is still
        // -1 after the scan, nothing was drawn.
        int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
        for (int y = 0; y < backend->height(); ++y)
            for (int x = 0; x < backend->width(); ++x)
                if (px[size_t(y * backend->width() + x)] != kBackground) {
                    minX = std::min(minX, x);
                    minY = std::min(minY, y);
                    maxX = std::max(maxX, x);
                    maxY = std::max(maxY, y);
                }
        if (maxX < 0) return {};
        // Both limits are inclusive, hence the + 1: ink from column 10 to column 12 is 3 wide.
        return {minX, minY, maxX - minX + 1, maxY - minY + 1};
    }

    std::unique_ptr<SdlRenderBackend> backend;
};

TEST_F(TextTest, MeasuresAndDrawsInsideTheMeasuredBox) {
    TextStyle style;
    style.pixelSize = 24;
    const Vec2 size = backend->MeasureText("Hello", style);
    EXPECT_GT(size.x, 20.0f);
    EXPECT_NEAR(size.y, 24.0f, 2.0f);
    backend->DrawText("Hello", {10, 10}, style);
    const RectI ink = Inked();
    ASSERT_GT(ink.w, 0);
    EXPECT_GE(ink.x, 10);
    EXPECT_GE(ink.y, 10);
    // The measured width may have a fraction that int() cuts off, so one extra pixel is allowed.
    EXPECT_LE(ink.x + ink.w, 10 + int(size.x) + 1);
    EXPECT_LE(ink.y + ink.h, 10 + int(size.y) + 1);
    // Measuring again once the texture is cached gives the same answer.
    const Vec2 again = backend->MeasureText("Hello", style);
    EXPECT_EQ(again.x, size.x);
    EXPECT_EQ(again.y, size.y);
}

TEST_F(TextTest, LongerAndBolderTextMeasuresWider) {
    TextStyle style;
    style.pixelSize = 20;
    const float shortW = backend->MeasureText("ab", style).x;
    const float longW = backend->MeasureText("abab", style).x;
    // Twice the letters should come to about twice the width; 1.5 leaves room for rounding and
    // spacing.
    EXPECT_GT(longW, shortW * 1.5f);
    style.bold = true;
    EXPECT_GT(backend->MeasureText("abab", style).x, longW);
    style.pixelSize = 40;
    // longW was measured at size 20 without bold, so doubling the size has to bring clearly more
    // than the bold face alone.
    EXPECT_GT(backend->MeasureText("abab", style).x, longW * 1.7f);
    const Vec2 empty = backend->MeasureText("", style);
    EXPECT_EQ(empty.x, 0.0f);
    EXPECT_GT(empty.y, 0.0f);
}

TEST_F(TextTest, AlignmentPlacesTheAnchor) {
    TextStyle style;
    style.pixelSize = 20;
    const float w = backend->MeasureText("Anchor", style).x;
    struct Case {
        TextAlign align;
        float left;  // expected left edge of the box for an anchor at x = 100
    };
    // Centering moves the box left by half its width and right alignment by all of it: a text 60
    // wide would start at x = 70 or x = 40.
    for (Case c : {Case{TextAlign::Left, 100}, Case{TextAlign::Center, 100 - w / 2},
                   Case{TextAlign::Right, 100 - w}}) {
        backend->BeginFrame(kBackground);
        style.align = c.align;
        backend->DrawText("Anchor", {100, 20}, style);
        const RectI ink = Inked();
        ASSERT_GT(ink.w, 0);
        EXPECT_GE(ink.x, int(c.left) - 1);
        EXPECT_LE(ink.x + ink.w, int(c.left + w) + 2);
        // Ink can be narrower than the measured box, because glyphs have blank margins, but most
        // of the width must be there.
        EXPECT_GT(ink.w, w * 0.7f);
    }
}

TEST_F(TextTest, ColourTintsAndOutlineSurrounds) {
    TextStyle style;
    style.pixelSize = 40;
    style.bold = true;
    style.color = Color{250, 40, 40, 255};
    backend->DrawText("H", {60, 10}, style);
    bool tinted = false;
    // Edge pixels are mixed with the background, so one strongly red pixel is taken as proof of
    // the tint.
    for (Color c : backend->ReadPixels())
        if (c.r > 200 && c.g < 80 && c.b < 80) tinted = true;
    EXPECT_TRUE(tinted);
    const RectI plain = Inked();

    backend->BeginFrame(kBackground);
    style.outline = Color{0, 255, 0, 255};
    style.outlineWidth = 3;
    backend->DrawText("H", {60, 10}, style);
    const RectI outlined = Inked();
    // Both draws use the same anchor, so the outline has to push the ink out to the left as well
    // as to the right.
    EXPECT_LT(outlined.x, plain.x);
    EXPECT_GT(outlined.x + outlined.w, plain.x + plain.w);
    bool green = false;
    // Strong green with little red can be neither the letter (250, 40, 40) nor the background (10,
    // 20, 30), so it must come from the outline.
    for (Color c : backend->ReadPixels())
        if (c.g > 200 && c.r < 80) green = true;
    EXPECT_TRUE(green);
}

TEST_F(TextTest, TransparentOrEmptyTextDrawsNothing) {
    TextStyle style;
    style.color = Color{255, 255, 255, 0};
    backend->DrawText("invisible", {10, 10}, style);
    // Opaque again, so that the transparent colour cannot be what hides the next two texts.
    style.color = Color{255, 255, 255, 255};
    backend->DrawText("", {10, 10}, style);
    style.pixelSize = 0;
    backend->DrawText("zero", {10, 10}, style);
    EXPECT_EQ(Inked().w, 0);
}

TEST_F(TextTest, ManyDistinctStringsStayWithinTheCache) {
    TextStyle style;
    style.pixelSize = 12;
    // Draws 50 more distinct strings than the default capacity, so the cache cannot keep them all.
    for (int i = 0; i < int(TextRenderer::kDefaultCapacity) + 50; ++i)
        backend->DrawText("line " + std::to_string(i), {5, 5}, style);
    // A string pushed out of the cache renders again on demand.
    backend->BeginFrame(kBackground);
    backend->DrawText("line 3", {5, 5}, style);
    EXPECT_GT(Inked().w, 0);
}

}  // namespace
}  // namespace engine
