// The layout audit over small canvases laid out for 1280x720 at one pixel per canvas unit:
// each fault it must name, and the look-alikes it must leave alone.
#include "engine/ui/layout_audit.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

// Gives a test an offscreen 1280x720 backend and one empty canvas named "Layer". The helpers place
// widgets by their top-left corner in canvas units, with y growing downwards, and Audit then lays
// the canvas out and returns the faults.
class LayoutAuditTest : public testing::EngineTest {
  protected:
    void SetUp() override {
        BackendOptions bo;
        bo.kind = BackendKind::Offscreen;
        bo.width = 1280;
        bo.height = 720;
        backend = CreateRenderBackend(bo);
        ASSERT_NE(backend, nullptr);
        canvas = ui::MakeCanvas(scene(), "Layer", 0);
    }
    Object* root() { return canvas->gameObject(); }
    Button* ButtonAt(Vec2 pos, Vec2 size, const std::string& name = "B", Object* parent = nullptr) {
        Button* b = ui::MakeButton(parent ? parent : root(), name, "");
        b->gameObject()->GetComponent<RectTransform>()->Place({0, 0}, pos, size, {0, 0});
        return b;
    }
    Text* LabelAt(Vec2 pos, Vec2 size, const std::string& text, bool wrap) {
        Text* t = ui::MakeLabel(root(), text, 24.0f);
        t->wrap = wrap;
        t->gameObject()->GetComponent<RectTransform>()->Place({0, 0}, pos, size, {0, 0});
        return t;
    }
    // Layout runs on each call, so a test may add or hide widgets between audits. The pixel
    // density is overwritten each time, while other options, such as a safe area, stay as the test
    // set them.
    std::vector<LayoutFault> Audit(float pixelsPerPoint = 1.0f) {
        canvas->Layout({1280, 720});
        options.pixelsPerPoint = pixelsPerPoint;
        return AuditLayout(root(), *backend, options);
    }
    // Joins the faults into one text: empty means a clean layout, and a failing check prints every
    // fault it found.
    static std::string Lines(const std::vector<LayoutFault>& faults) {
        std::string all;
        for (const LayoutFault& f : faults)
            all += f.widget + ": " + f.problem + "\n";
        return all;
    }

    std::unique_ptr<RenderBackend> backend;
    Canvas* canvas = nullptr;
    LayoutAuditOptions options;
};

TEST_F(LayoutAuditTest, AWellLaidOutLayerHasNoFaults) {
    // A full-screen backdrop that closes the layer lies under both buttons on purpose.
    ButtonAt({0, 0}, {1280, 720}, "Backdrop");
    // Play ends at x 300 and Quit starts at 320, so the two do not touch; the backdrop contains
    // both completely.
    ButtonAt({100, 100}, {200, 80}, "Play");
    ButtonAt({320, 100}, {200, 80}, "Quit");
    LabelAt({100, 200}, {420, 40}, "Ready", false);
    EXPECT_EQ(Lines(Audit()), "");
}

TEST_F(LayoutAuditTest, TextWiderOrTallerThanItsBox) {
    LabelAt({500, 100}, {80, 40}, "A caption far too long for its box", false);
    // Wrapping keeps these words within the width of 200, so the height of 30 is what they
    // overrun. The next label has the same width and four times the height.
    LabelAt({100, 300}, {200, 30}, "Words that wrap onto three lines or more here", true);
    LabelAt({100, 500}, {200, 120}, "Words that wrap onto three lines", true);  // fits
    std::vector<LayoutFault> faults = Audit();
    ASSERT_EQ(faults.size(), 2u) << Lines(faults);
    EXPECT_NE(faults[0].problem.find("in a box of 80x40"), std::string::npos) << Lines(faults);
    EXPECT_NE(faults[1].problem.find("in a box of 200x30"), std::string::npos) << Lines(faults);
}

TEST_F(LayoutAuditTest, HiddenOrEmptyTextIsNotAudited) {
    Text* faded = LabelAt({100, 100}, {40, 20}, "Much too long to fit", false);
    // Zero alpha on the group hides the text without deactivating its object.
    faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.0f;
    // Blanks alone draw nothing, so even a 10x10 box is no fault.
    LabelAt({100, 200}, {10, 10}, "  ", false);
    Text* off = LabelAt({100, 300}, {40, 20}, "Much too long to fit", false);
    off->gameObject()->SetActive(false);
    EXPECT_EQ(Lines(Audit()), "");
}

TEST_F(LayoutAuditTest, TouchTargetsUnderAFingertipByScreenDensity) {
    // Pixels divided by density give points, and both sides need 44 of them. 88 pixels at density
    // 2 and 132 at density 3 are exactly 44 and pass; 80 at 2 and 120 at 3 are 40 and fail. One
    // short side is enough, as in 43x60 and 60x40.
    struct Case {
        Vec2 size;
        float pixelsPerPoint;
        bool fault;
    } cases[] = {
        {{44, 44}, 1.0f, false},  {{43, 60}, 1.0f, true},  {{60, 40}, 1.0f, true},
        {{88, 88}, 2.0f, false},  {{80, 120}, 2.0f, true}, {{132, 132}, 3.0f, false},
        {{120, 140}, 3.0f, true},
    };
    for (const Case& c : cases) {
        Button* b = ButtonAt({200, 200}, c.size);
        std::vector<LayoutFault> faults = Audit(c.pixelsPerPoint);
        EXPECT_EQ(faults.size(), c.fault ? 1u : 0u)
            << c.size.x << "x" << c.size.y << " at " << c.pixelsPerPoint << "\n"
            << Lines(faults);
        // The next button takes the same spot, so leaving this one active would add an overlap
        // fault to the count.
        b->gameObject()->SetActive(false);
    }
}

TEST_F(LayoutAuditTest, OverlappingTouchTargetsAreNamedTogether) {
    ButtonAt({100, 100}, {120, 80}, "Left");
    // Left covers x 100 to 220 and y 100 to 180, Right x 200 to 320 and y 120 to 200, so they
    // share 20x60.
    ButtonAt({200, 120}, {120, 80}, "Right");  // 20 px into Left
    ButtonAt({400, 100}, {120, 80}, "Apart");
    // Apart ends at x 520 and this one starts at 521.
    ButtonAt({521, 100}, {120, 80}, "Beside");  // one pixel of air
    std::vector<LayoutFault> faults = Audit();
    ASSERT_EQ(faults.size(), 1u) << Lines(faults);
    // The pair yields one fault, filed under the first button and naming the second, both with
    // their path from the canvas.
    EXPECT_EQ(faults[0].widget, "Layer/Left");
    EXPECT_NE(faults[0].problem.find("overlaps Layer/Right by 20x60"), std::string::npos)
        << Lines(faults);
}

TEST_F(LayoutAuditTest, TouchTargetsUnderSomethingDrawnOverTheLayerAreNamed) {
    ButtonAt({0, 0}, {1280, 720}, "Backdrop");  // meant to lie under everything
    ButtonAt({100, 100}, {200, 80}, "Covered");
    ButtonAt({100, 400}, {200, 80}, "Clear");
    ButtonAt({400, 100}, {200, 80}, "Touching");  // meets the bubble's edge only
    options.overlays = {{"the bubble", {{250, 60}, {400, 160}}}};
    std::vector<LayoutFault> faults = Audit();
    ASSERT_EQ(faults.size(), 1u) << Lines(faults);
    EXPECT_EQ(faults[0].widget, "Layer/Covered");
    EXPECT_NE(faults[0].problem.find("under the bubble by 50x60"), std::string::npos)
        << Lines(faults);
}

TEST_F(LayoutAuditTest, ALabelInsideItsButtonIsOneTarget) {
    Button* b = ButtonAt({100, 100}, {200, 80}, "Play");
    // The label is a raycast target too; the press still goes to the button.
    Text* label = ui::MakeLabel(b->gameObject(), "Play", 24.0f);
    // Without the parent check this would look like two overlapping targets, as the label lies on
    // its own button.
    label->raycastTarget = true;
    EXPECT_EQ(Lines(Audit()), "");
}

TEST_F(LayoutAuditTest, WidgetsOutsideTheWindowOrTheSafeArea) {
    // Spans x 1230 to 1330, 50 past the right edge; the label below spans y 700 to 740, 20 past
    // the bottom.
    Button* off = ButtonAt({1230, 300}, {100, 80}, "OffRight");
    Text* low = LabelAt({600, 700}, {200, 40}, "Half off the bottom", false);
    std::vector<LayoutFault> faults = Audit();
    ASSERT_EQ(faults.size(), 2u) << Lines(faults);
    // The label's fault is expected first although the button was created first.
    EXPECT_EQ(faults[0].widget, "Layer/Label");
    EXPECT_EQ(faults[1].widget, "Layer/OffRight");

    // A notch takes the top 60 pixels: a button under it is out of reach.
    off->gameObject()->SetActive(false);
    // Both earlier offenders are switched off so that the single fault below can come from the new
    // button alone.
    low->gameObject()->SetActive(false);
    // Covers y 20 to 100, inside the window but starting above the safe area's top at 60.
    ButtonAt({40, 20}, {100, 80}, "UnderTheNotch");
    options.safeArea = {{0, 60}, {1280, 720}};
    faults = Audit();
    ASSERT_EQ(faults.size(), 1u) << Lines(faults);
    EXPECT_NE(faults[0].problem.find("leaves the safe area"), std::string::npos);
}

TEST_F(LayoutAuditTest, AListScrolledPastItsMaskShowsOnlyWhatIsInside) {
    // A masked viewport on screen; its rows run far below the window, clipped by the mask.
    Object* viewport = ui::MakeRect(root(), "Viewport")->gameObject();
    viewport->GetComponent<RectTransform>()->Place({0, 0}, {100, 100}, {400, 400}, {0, 0});
    viewport->AddComponent<RectMask>();
    // Rows start every 100 units and are 90 high, so neighbours keep a gap of 10. The viewport is
    // 400 high, so rows 0 to 3 fit and row 4 starts right at its lower edge. Row 11 begins 1100
    // units down, far below the window, yet must raise no fault because the mask hides it.
    for (int i = 0; i < 12; ++i)
        ButtonAt({0, float(i) * 100.0f}, {400, 90}, "Row" + std::to_string(i), viewport);
    EXPECT_EQ(Lines(Audit()), "");
}

TEST_F(LayoutAuditTest, ABarOrATextUnderATouchTargetDrawnOverItIsNamed) {
    // A health bar with its number at the outer end, and a round pause button laid over the
    // bar's inner end and the corner of a caption: both are named.
    Image* track = ui::MakePanel(root(), "Track");
    track->gameObject()->GetComponent<RectTransform>()->Place({0, 0}, {100, 100}, {400, 32},
                                                              {0, 0});
    Image* fill = ui::MakePanel(track->gameObject(), "Fill");
    fill->fillMethod = FillMethod::Horizontal;
    fill->gameObject()->GetComponent<RectTransform>()->Stretch({4, 4}, {4, 4});
    LabelAt({700, 100}, {300, 40}, "A long caption", false)->alignment = TextAlign::Left;
    Button* pause = ButtonAt({460, 80}, {88, 88}, "Pause");
    pause->gameObject()->GetComponent<Image>()->shape = ImageShape::Circle;
    ButtonAt({660, 90}, {60, 60}, "Tag");  // over the caption's first letters
    // Look-alikes: a bar whose number is drawn over a button, a see-through hit zone over a
    // bar, and a round button whose square's corner only grazes a bar.
    ButtonAt({100, 300}, {200, 60}, "Under");
    LabelAt({110, 310}, {120, 40}, "99", false);
    Image* bar2 = ui::MakePanel(root(), "Bar2");
    bar2->fillMethod = FillMethod::Horizontal;
    bar2->gameObject()->GetComponent<RectTransform>()->Place({0, 0}, {100, 500}, {300, 30}, {0, 0});
    Button* zone = ButtonAt({150, 480}, {100, 70}, "Zone");
    zone->gameObject()->GetComponent<Image>()->color.a = 0;
    Button* grazing = ButtonAt({395, 480}, {60, 60}, "Grazing");
    grazing->gameObject()->GetComponent<Image>()->shape = ImageShape::Circle;
    std::vector<LayoutFault> faults = Audit();
    const std::string all = Lines(faults);
    ASSERT_EQ(faults.size(), 2u) << all;
    EXPECT_NE(all.find("Layer/Pause: touch target covers bar Layer/Track/Fill by "),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("Layer/Tag: touch target covers text \"A long caption\""), std::string::npos)
        << all;
}

TEST_F(LayoutAuditTest, TextHiddenUnderAWidgetDrawnAfterIt) {
    // A label, and a solid panel laid over most of it later: a fault.
    LabelAt({100, 100}, {300, 40}, "Covered words", false);
    Image* over = ui::MakePanel(root(), "Sticker");
    over->gameObject()->GetComponent<RectTransform>()->Place({0, 0}, {120, 95}, {240, 50}, {0, 0});
    // Look-alikes: a button's own label over its body, a shadow drawn under the same words, a
    // see-through veil, a frame drawn as an icon and a badge on a corner.
    Button* b = ButtonAt({100, 300}, {300, 80}, "Play");
    b->gameObject()->Find("Label")->GetComponent<Text>()->text = "PLAY";
    LabelAt({102, 502}, {300, 40}, "Title", false);
    LabelAt({100, 500}, {300, 40}, "Title", false);
    Image* veil = ui::MakePanel(root(), "Veil");
    veil->color.a = 60;
    veil->gameObject()->GetComponent<RectTransform>()->Place({0, 0}, {90, 490}, {320, 60}, {0, 0});
    LabelAt({700, 100}, {300, 40}, "Framed", false);
    Image* frame = ui::MakePanel(root(), "Frame");
    frame->shape = ImageShape::Icon;
    frame->icon = [](UiPainter&, const UiRect&, Color) {};
    frame->gameObject()->GetComponent<RectTransform>()->Place({0, 0}, {690, 90}, {320, 60}, {0, 0});
    LabelAt({700, 300}, {300, 40}, "Badged words here", false);
    Image* badge = ui::MakePanel(root(), "Badge");
    badge->gameObject()->GetComponent<RectTransform>()->Place({0, 0}, {880, 290}, {24, 24}, {0, 0});
    std::vector<LayoutFault> faults = Audit();
    ASSERT_EQ(faults.size(), 1u) << Lines(faults);
    EXPECT_NE(faults[0].problem.find("\"Covered words\" is covered by Layer/Sticker"),
              std::string::npos)
        << Lines(faults);
}

}  // namespace
}  // namespace engine
