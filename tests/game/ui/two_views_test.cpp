/*
 * Checks a pair of views, one per screen orientation, held either by value or by pointer. The
 * accessors, the index and Shown all reach the same two stored views, so a write through one is
 * read back through another. ForBoth visits them in a fixed order, landscape first.
 */
#include "game/ui/two_views.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace parabola {
namespace {

struct LabelView {
    std::string label;
    int writes = 0;
};

TEST(TwoViews, ForBothWritesLandscapeThenPortrait) {
    TwoViews<LabelView> views;
    views.landscape().label = "wide";
    views.portrait().label = "tall";
    std::vector<std::string> order;
    views.ForBoth([&](LabelView& v) {
        order.push_back(v.label);
        ++v.writes;
    });
    EXPECT_EQ(order, (std::vector<std::string>{"wide", "tall"}));
    EXPECT_EQ(views[0].writes, 1);
    EXPECT_EQ(views[1].writes, 1);

    // A const pair can be visited too, with a const callback; the total of 2 is one write from
    // each view.
    const TwoViews<LabelView>& seen = views;
    int total = 0;
    seen.ForBoth([&](const LabelView& v) { total += v.writes; });
    EXPECT_EQ(total, 2);
}

TEST(TwoViews, ShownIsTheViewOfThatOrientation) {
    TwoViews<LabelView> views;
    views[TwoViews<LabelView>::kLandscape].label = "wide";
    views[TwoViews<LabelView>::kPortrait].label = "tall";
    EXPECT_EQ(views.Shown(true).label, "wide");
    EXPECT_EQ(views.Shown(false).label, "tall");
    // Shown hands out a reference to the stored view, not a copy, so the new label is read back
    // through portrait().
    views.Shown(false).label = "turned";
    EXPECT_EQ(views.portrait().label, "turned");
}

// Layers whose views are components hold pointers; a view a template left out is skipped.
TEST(TwoViews, PointerViewsAreVisitedThemselvesAndMissingOnesSkipped) {
    LabelView portrait{"tall"};
    TwoViews<LabelView*> views;
    views.portrait() = &portrait;
    std::vector<std::string> seen;
    // The pair holds pointers, yet the callback still takes a LabelView&: ForBoth dereferences
    // them. The landscape pointer was not set, so only "tall" is seen.
    views.ForBoth([&](LabelView& v) {
        seen.push_back(v.label);
        ++v.writes;
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"tall"}));
    EXPECT_EQ(portrait.writes, 1);
    // Unlike ForBoth, Shown does not skip a missing view: it returns null, which the caller must
    // check for.
    EXPECT_EQ(views.Shown(true), nullptr);
    EXPECT_EQ(views.Shown(false), &portrait);
}

}  // namespace
}  // namespace parabola
