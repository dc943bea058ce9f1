// The keys on the game's scrolled lists, as the lobby opens them: every row of the daily quests
// and every card of the hero carousel is reached, and each one the focus moves to is scrolled
// fully into its list's view, on each window shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/carousel.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_focus.h"
#include "game/foundation/daily_quest_ids.h"
#include "tests/game/foundation/window_shapes.h"
#include "tests/game/progression/progression_fixture.h"

namespace parabola {
namespace {

using engine::Key;
using engine::UiFocus;
using engine::UiRect;

// Whether the widget lies wholly in the list's view, both laid out as drawing would.
bool InView(const engine::ViewScroller& list, engine::Component* c) {
    engine::UiEventSystem::LayoutAll();
    const UiRect outer = list.ViewArea();
    const UiRect r = c->gameObject()->GetComponent<engine::RectTransform>()->screenRect();
    return r.min.x >= outer.min.x - 0.5f && r.min.y >= outer.min.y - 0.5f &&
           r.max.x <= outer.max.x + 0.5f && r.max.y <= outer.max.y + 0.5f;
}

std::string Name(engine::Button* b) {
    return b ? b->gameObject()->parent()->name + "/" + b->gameObject()->name : "none";
}

class KeysScrollTest : public testing::ProgressionTest,
                       public ::testing::WithParamInterface<engine::Vec2> {
  protected:
    KeysScrollTest() {
        engine::UiScreen::Pin(GetParam());
        keepDailyReward = true;  // closed below through the view of the screen's shape
    }
    bool Landscape() const { return GetParam().x > GetParam().y; }
    void Open(const std::function<void(UserProfileController&)>& setUp = nullptr) {
        OpenLobby(setUp);
        if (DailyRewardController* daily = DailyReward()) {
            Tap(daily->dailyRewardViews[Landscape() ? 0 : 1]->btnBack->btnClicker);
            Wait(0.5f);
        }
        ASSERT_EQ(DailyReward(), nullptr);
        view = lobby->lobbyViews[Landscape() ? 0 : 1];
    }
    void Key(engine::Key k) {
        engine.input.KeyDown(k);
        Frame();
        engine.input.KeyUp(k);
        Frame();
    }
};

TEST_P(KeysScrollTest, EveryDailyQuestRowIsReachedAndScrolledIntoView) {
    Open([](UserProfileController& p) {
        for (int id = 1000; id < 1000 + kDailyQuestTypeCount; ++id)
            if (IsDailyQuestTypeFed(DailyQuestTypeId(id))) {
                ASSERT_TRUE(p.AddQuantityDaiyQuest(id, 50));
            }
    });
    DailyQuestController* quests = OpenQuests();
    ASSERT_NE(quests, nullptr);
    DailQuestView& v =
        Landscape() ? quests->dailyQuestView.landscape() : quests->dailyQuestView.portrait();
    auto* list = v.parentQuest->parent()->parent()->GetComponent<engine::ScrollView>();
    ASSERT_NE(list, nullptr);
    // Every quest is done: each row offers its claim and its doubled claim.
    std::vector<engine::Button*> rowButtons;
    for (const DailyQuestUIElement& row : v.listQuest)
        for (BaseButton* b : {row.btnComplete, row.btnClaimx2})
            if (b && b->btnClicker->gameObject()->activeInHierarchy() &&
                b->btnClicker->interactable)
                rowButtons.push_back(b->btnClicker);
    ASSERT_GE(rowButtons.size(), 4u);
    ASSERT_FALSE(InView(*list, rowButtons.back())) << "the last row starts out of the list's view";

    std::vector<engine::Button*> reached;
    for (int i = 0; i < 80 && reached.size() < rowButtons.size(); ++i) {
        Key(Key::Tab);
        engine::Button* b = UiFocus::Focused();
        ASSERT_NE(b, nullptr);
        if (std::find(rowButtons.begin(), rowButtons.end(), b) == rowButtons.end()) continue;
        Wait(0.3f);  // the list glides
        EXPECT_TRUE(InView(*list, b)) << Name(b);
        if (std::find(reached.begin(), reached.end(), b) == reached.end()) reached.push_back(b);
    }
    EXPECT_EQ(reached.size(), rowButtons.size());
    EXPECT_GT(list->normalizedPosition(), 0.5f) << "the list scrolled down to its last rows";
}

TEST_P(KeysScrollTest, EveryHeroCardIsReachedAlongTheCarouselAndScrolledIntoView) {
    Open();
    LobbyView* lv = view;
    Tap(lv->btnGoToVsComputer);
    Settle();
    const std::vector<LobbyScrollViewCell*>& cells = lv->scrollView->cells;
    engine::Carousel* carousel = lv->scrollView->scrollPositionController;
    ASSERT_GE(cells.size(), 10u);
    ASSERT_FALSE(InView(*carousel, cells.back()->btnSelection));
    // Tab from the hero screen's PLAY round to the cards: the first card comes first of them.
    for (int i = 0; i < 40 && UiFocus::Focused() != cells[0]->btnSelection; ++i) {
        Key(Key::Tab);
        for (size_t k = 1; k < cells.size(); ++k)
            ASSERT_NE(UiFocus::Focused(), cells[k]->btnSelection) << "card " << k << " first";
    }
    ASSERT_EQ(Name(UiFocus::Focused()), Name(cells[0]->btnSelection));
    for (size_t i = 1; i < cells.size(); ++i) {
        Key(Key::Right);
        ASSERT_EQ(Name(UiFocus::Focused()), Name(cells[i]->btnSelection)) << "card " << i;
        Settle();
        EXPECT_TRUE(InView(*carousel, cells[i]->btnSelection)) << "card " << i;
    }
    Key(Key::Right);
    EXPECT_NE(UiFocus::Focused(), cells.back()->btnSelection) << "past the last card, out";
    // Enter on a card picks its hero, as a tap does.
    Key(Key::Left);
    ASSERT_EQ(UiFocus::Focused(), cells.back()->btnSelection);
    Key(Key::Enter);
    Settle();
    EXPECT_EQ(Selected(), int(cells.size()) - 1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, KeysScrollTest, ::testing::ValuesIn(testing::WindowShapes()),
                         testing::WindowShapeName);

}  // namespace
}  // namespace parabola
