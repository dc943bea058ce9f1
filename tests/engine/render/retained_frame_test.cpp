// A retained frame draws only what changed, and what it leaves on the screen is exactly the
// frame drawn whole: checked pixel for pixel on the software renderer over a run of changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/null_backend.h"
#include "engine/render/retained_frame.h"

namespace engine {
namespace {

constexpr int kW = 240, kH = 160;

// Everything a frame depends on. The steps below change these values, so two draws of an equal
// Picture issue the same calls.
struct Picture {
    Color clear{20, 30, 50, 255};
    Vec2 ball{60, 60};
    Vec2 stroke{40, 40};  // a line inside a clipped panel
    std::string label = "Score 10";
    bool flag = false;  // one more shape, drawn in the middle of the list
};

// Used for both the retained and the whole frame. It must read nothing but the picture, or the two
// could differ for reasons that have nothing to do with retaining.
void Draw(RenderBackend& b, const Picture& p) {
    b.BeginFrame(p.clear);
    // Its top is at y 200 - 150 = 50, so it lies under much of the picture. Being translucent, it
    // would come out too strong if an area were repainted over its old pixels without clearing
    // them first.
    b.FillCircle({120, 200}, 150, Color{90, 70, 160, 140});  // a blended backdrop
    const Vec2 hill[] = {{0, 130}, {90, 100}, {180, 120}, {240, 95}, {240, 160}, {0, 160}};
    b.FillPolygon(hill, Color{40, 90, 60, 255});
    // The panel ends at y 80. Once the stroke has moved down by 25 it runs from y 65 to 95, so its
    // lower end is cut off, and a partial redraw has to respect this clip as well as its own area.
    b.SetClip(RectI{20, 20, 100, 60});
    b.DrawLine(p.stroke, p.stroke + Vec2{70, 30}, 9, Color{250, 200, 60, 255}, true);
    b.SetClip(std::nullopt);
    // When this shape comes or goes, the ball and the text move one place in the list of calls, so
    // old and new lists no longer match index by index.
    if (p.flag) {
        const Vec2 tri[] = {{170, 30}, {220, 40}, {190, 80}};
        b.FillPolygon(tri, Color{230, 80, 70, 200});
    }
    b.FillCircle(p.ball, 14, Color{240, 240, 250, 255});
    TextStyle style;
    style.pixelSize = 18;
    style.color = Color{255, 255, 255, 255};
    style.outline = Color{0, 0, 0, 255};
    style.outlineWidth = 2;
    b.DrawText(p.label, {150, 120}, style);
}

std::unique_ptr<RenderBackend> Offscreen() {
    BackendOptions o;
    o.kind = BackendKind::Offscreen;
    o.width = kW;
    o.height = kH;
    return CreateRenderBackend(o);
}

TEST(RetainedFrame, DrawsOnlyWhatChangedAndLeavesTheWholeFramesPixels) {
    auto screen = Offscreen();
    auto reference = Offscreen();
    ASSERT_TRUE(screen && reference);
    // Partial drawing rests on this: pixels outside the redrawn areas have to survive from the
    // frame before.
    ASSERT_TRUE(screen->KeepsPicture());
    RetainedFrame retained;
    using Outcome = RetainedFrame::Outcome;
    struct Step {
        const char* what;
        void (*change)(Picture&);
        Outcome outcome;
    };
    // The changes add up, since the picture is never reset, so the order is part of the test. The
    // first frame has nothing to compare with, and a new clear colour touches the whole
    // background, so both are drawn whole.
    const Step steps[] = {
        {"the first frame", [](Picture&) {}, Outcome::Whole},
        {"nothing moved", [](Picture&) {}, Outcome::Unchanged},
        {"the ball moved", [](Picture& p) { p.ball.x += 3.5f; }, Outcome::Partial},
        {"the text changed", [](Picture& p) { p.label = "Score 250"; }, Outcome::Partial},
        {"a shape came", [](Picture& p) { p.flag = true; }, Outcome::Partial},
        {"the clipped stroke moved", [](Picture& p) { p.stroke.y += 25; }, Outcome::Partial},
        {"a shape went and the ball moved",
         [](Picture& p) {
             p.flag = false;
             p.ball = {200, 70};
         },
         Outcome::Partial},
        {"the background changed",
         [](Picture& p) {
             p.clear = Color{60, 20, 20, 255};
         },
         Outcome::Whole},
    };
    Picture picture;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(picture);
        const Outcome got =
            retained.Draw(*screen, [&](RenderBackend& list) { Draw(list, picture); });
        EXPECT_EQ(int(got), int(step.outcome));
        // The canvas has 240 * 160 = 38400 pixels, so each redrawn area must stay below 19200.
        // Without this limit, a "partial" draw of nearly everything would pass.
        if (got == Outcome::Partial) {
            ASSERT_FALSE(retained.lastAreas().empty());
            for (const RectI& a : retained.lastAreas())
                EXPECT_LT(a.w * a.h, kW * kH / 2) << "only near the change";
        }
        // The reference is drawn from scratch at every step, while the screen carries its pixels
        // along. An error left by one partial draw therefore still shows in later steps until
        // something paints over it.
        Draw(*reference, picture);
        const std::vector<Color> want = reference->ReadPixels(), have = screen->ReadPixels();
        ASSERT_EQ(want.size(), have.size());
        int differing = 0;
        // Only the visible colour is compared; alpha is left out.
        for (size_t i = 0; i < want.size(); ++i)
            if (want[i].r != have[i].r || want[i].g != have[i].g || want[i].b != have[i].b)
                ++differing;
        EXPECT_EQ(differing, 0);
    }
    // Uncovered: drawn whole again though nothing changed.
    retained.Invalidate();
    // The picture equals the last one drawn, so without Invalidate the outcome would be Unchanged.
    EXPECT_EQ(int(retained.Draw(*screen, [&](RenderBackend& list) { Draw(list, picture); })),
              int(Outcome::Whole));
}

TEST(RetainedFrame, ABackendThatKeepsNoPicturesIsDrawnWholeOnAnyChange) {
    NullRenderBackend null(kW, kH);
    ASSERT_FALSE(null.KeepsPicture());
    RetainedFrame retained;
    Picture picture;
    auto draw = [&](RenderBackend& list) { Draw(list, picture); };
    EXPECT_EQ(int(retained.Draw(null, draw)), int(RetainedFrame::Outcome::Whole));
    // Skipping an identical frame needs only the comparison of the calls, not kept pixels. That is
    // why Unchanged is possible here while Partial is not: even one pixel of movement draws
    // everything.
    EXPECT_EQ(int(retained.Draw(null, draw)), int(RetainedFrame::Outcome::Unchanged));
    picture.ball.x += 1;
    EXPECT_EQ(int(retained.Draw(null, draw)), int(RetainedFrame::Outcome::Whole));
}

}  // namespace
}  // namespace engine
