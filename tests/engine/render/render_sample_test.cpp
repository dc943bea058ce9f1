// Draws a sample frame with every primitive (sky bands, rounded shapes, thick lines, outlined
// text) and saves it, for eyeballing the anti-aliasing. PARABOLA_RENDER_SAMPLE names the file;
// by default it goes to the test temp folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/backend.h"

namespace engine {
namespace {

void DrawSample(RenderBackend& b) {
    const float w = float(b.width()), h = float(b.height());
    b.BeginFrame(Color::Hex(0x1b2a4a));
    // Sky: bands from deep blue to a warm horizon.
    constexpr int kBands = 24;
    for (int i = 0; i < kBands; ++i) {
        const float y0 = h * 0.7f * i / kBands, y1 = h * 0.7f * (i + 1) / kBands;
        const Color c =
            LerpColor(Color::Hex(0x23408e), Color::Hex(0xf7b267), i / float(kBands - 1));
        Vec2 band[] = {{0, y0}, {w, y0}, {w, y1}, {0, y1}};
        b.FillPolygon(band, c);
    }
    // Sun, hills and ground.
    b.FillCircle({w * 0.78f, h * 0.28f}, 46.5f, Color::Hex(0xfff1a8));
    b.FillCircle({w * 0.78f, h * 0.28f}, 62, Color::Hex(0xfff1a8, 60));
    std::vector<Vec2> hill;
    for (int i = 0; i <= 40; ++i) {
        const float x = w * i / 40.0f;
        hill.push_back(
            {x, h * 0.62f + 30.0f * std::sin(x * 0.012f) + 14.0f * std::sin(x * 0.031f)});
    }
    hill.push_back({w, h});
    hill.push_back({0, h});
    b.FillPolygon(hill, Color::Hex(0x3c7a3b));
    // A star (non-convex) and a rotated square.
    std::vector<Vec2> star;
    for (int i = 0; i < 10; ++i)
        star.push_back(Vec2{w * 0.2f, h * 0.25f} +
                       FromAngle(90 + 36.0f * i) * (i % 2 ? 18.0f : 42.0f));
    b.FillPolygon(star, Color::Hex(0xffd23f));
    std::vector<Vec2> square;
    for (int i = 0; i < 4; ++i)
        square.push_back(Vec2{w * 0.45f, h * 0.3f} + FromAngle(20 + 90.0f * i) * 40.0f);
    b.FillPolygon(square, Color::Hex(0xe4572e, 220));
    // A stick figure: thick round-capped limbs and a head.
    const Vec2 hip{w * 0.3f, h * 0.72f}, neck{w * 0.3f, h * 0.55f};
    const Color ink = Color::Hex(0x222222);
    b.DrawLine(hip, neck, 7, ink, true);
    b.DrawLine(hip, hip + Vec2{-22, 48}, 7, ink, true);
    b.DrawLine(hip, hip + Vec2{24, 46}, 7, ink, true);
    b.DrawLine(neck, neck + Vec2{-30, 30}, 6, ink, true);
    b.DrawLine(neck, neck + Vec2{40, -12}, 6, ink, true);
    b.FillCircle(neck + Vec2{0, -20}, 16, ink);
    // A trajectory of thinning lines and dots.
    for (int i = 0; i < 12; ++i) {
        const float t = i / 11.0f;
        const Vec2 p{w * (0.36f + 0.5f * t), h * (0.5f - 0.35f * std::sin(t * kPi))};
        b.FillCircle(p, 5.0f - 3.5f * t, Color::Hex(0xffffff, 230));
    }
    b.DrawLine({20, h - 20}, {w - 20, h - 60}, 2.5f, Color::Hex(0xffffff, 200), false);
    b.DrawLine({20, h - 40}, {w - 20, h - 90}, 0.6f, Color::Hex(0xffffff), false);
    // Text with an outline.
    TextStyle title;
    title.pixelSize = 48;
    title.bold = true;
    title.align = TextAlign::Center;
    title.color = Color::Hex(0xffffff);
    title.outline = Color::Hex(0x10203a);
    title.outlineWidth = 3;
    b.DrawText("Parabola", {w * 0.5f, 18}, title);
    TextStyle small;
    small.pixelSize = 18;
    small.align = TextAlign::Right;
    small.color = Color::Hex(0xfff6e0);
    b.DrawText("Wind 3.5 \xE2\x86\x92", {w - 16, h - 30}, small);
}

TEST(RenderSample, DrawsAndSavesASampleFrame) {
    auto b = CreateRenderBackend({BackendKind::Offscreen, 640, 400});
    ASSERT_NE(b, nullptr);
    DrawSample(*b);
    std::string path = (std::filesystem::path(::testing::TempDir()) / "render_sample.png").string();
    if (const char* env = std::getenv("PARABOLA_RENDER_SAMPLE")) path = env;
    EXPECT_TRUE(b->SaveScreenshot(path));
    b->EndFrame();
    EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace engine
