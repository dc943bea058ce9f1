// The keys' focus: Tab and Shift+Tab in reading order, the directions to the nearest button,
// Enter pressing only a ringed button, the pointer hiding the ring, the top layer alone, a
// closed layer handing the focus back, and the ring drawn round the focused button.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/backend.h"
#include "engine/ui/carousel.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_focus.h"
#include "engine/ui/ui_screen.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

class UiFocusTest : public testing::EngineTest {
  protected:
    void SetUp() override {
        UiScreen::Pin(Vec2{1280, 720});
        UiEventSystem::Reset();
        menu = ui::MakeCanvas(scene(), "Menu", 0);
        // Two rows: A B / C D, and E below; D is not for the keys, E is greyed out.
        a = Place(menu, "A", {100, 100});
        b = Place(menu, "B", {400, 100});
        c = Place(menu, "C", {100, 300});
        d = Place(menu, "D", {400, 300});
        d->navigable = false;
        e = Place(menu, "E", {100, 500});
        e->interactable = false;
        Frame();
    }
    void TearDown() override { UiScreen::Pin(std::nullopt); }

    Button* Place(Canvas* canvas, const char* name, Vec2 at) {
        Button* button = ui::MakeButton(canvas->gameObject(), name, name);
        button->gameObject()->GetComponent<RectTransform>()->Place({0, 0}, at, {200, 80}, {0, 0});
        button->AddListener([this, button] { clicked.push_back(button); });
        return button;
    }
    void Frame() {
        Step();
        engine.input.BeginFrame();
    }
    void Key(engine::Key k) {
        engine.input.KeyDown(k);
        Frame();
        engine.input.KeyUp(k);
        Frame();
    }

    Canvas* menu = nullptr;
    Button *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr, *e = nullptr;
    std::vector<Button*> clicked;
};

TEST_F(UiFocusTest, TabAndTheDirectionsStepThroughTheReachableButtons) {
    EXPECT_EQ(UiFocus::Focused(), nullptr) << "no ring before a key";
    EXPECT_EQ(UiFocus::Reachable(), (std::vector<Button*>{a, b, c}));
    struct Step {
        engine::Key key;
        Button* focused;
    };
    const Step
        steps[] =
            {
                {Key::Tab, a},     {Key::Tab, b},  {Key::Tab, c},     {Key::Tab, a},
                {Key::BackTab, c}, {Key::Up, a},   {Key::Right, b},   {Key::Right, b},
                {Key::Down, b},  // C lies more aside than below B, D is not for the keys
                {Key::Left, a},    {Key::Down, c}, {Key::BackTab, b},
            };
    for (const Step& s : steps) {
        Key(s.key);
        EXPECT_EQ(UiFocus::Focused(), s.focused) << KeyName(s.key);
    }
    EXPECT_TRUE(clicked.empty());
}

TEST_F(UiFocusTest, EnterPressesOnlyARingedButtonAndThePointerHidesTheRing) {
    Key(Key::Enter);  // the first key shows the ring; it presses nothing unseen
    EXPECT_EQ(UiFocus::Focused(), a);
    EXPECT_TRUE(clicked.empty());
    Key(Key::Enter);
    EXPECT_EQ(clicked, (std::vector<Button*>{a}));
    // Enter held: the directions steer (a pull in a duel), the focus stays.
    engine.input.KeyDown(Key::Enter);
    Frame();
    Key(Key::Right);
    EXPECT_EQ(UiFocus::Focused(), a);
    engine.input.KeyUp(Key::Enter);
    Frame();
    // A toggle flips as a tap would flip it.
    Toggle* toggle = ui::MakeToggle(menu->gameObject(), "Switch", "Switch");
    toggle->gameObject()->GetComponent<RectTransform>()->Place({0, 0}, {700, 100}, {300, 80},
                                                               {0, 0});
    Frame();
    Key(Key::Right);
    Key(Key::Right);
    ASSERT_EQ(UiFocus::Focused(), toggle);
    const bool was = toggle->isOn();
    Key(Key::Enter);
    EXPECT_NE(toggle->isOn(), was);
    engine.input.Press({5, 5});
    Frame();
    engine.input.Release({5, 5});
    Frame();
    EXPECT_EQ(UiFocus::Focused(), nullptr);
}

TEST_F(UiFocusTest, OnlyTheTopLayerIsReachedAndAClosedOneHandsTheFocusBack) {
    Key(Key::Tab);
    Key(Key::Tab);
    ASSERT_EQ(UiFocus::Focused(), b);
    // A popup over the menu: a scrim that catches every touch, and two buttons.
    Canvas* popup = ui::MakeCanvas(scene(), "Popup", 10);
    popup->gameObject()->AddComponent<Image>()->color = theme::kScrim;
    Button* ok = Place(popup, "Ok", {500, 400});
    Button* no = Place(popup, "No", {800, 400});
    Frame();
    EXPECT_EQ(UiFocus::Reachable(), (std::vector<Button*>{ok, no}));
    EXPECT_EQ(UiFocus::Focused(), ok) << "the keys land on the layer that opened";
    Key(Key::Tab);
    EXPECT_EQ(UiFocus::Focused(), no);
    Key(Key::Enter);
    EXPECT_EQ(clicked, (std::vector<Button*>{no}));
    popup->gameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(UiFocus::Focused(), b) << "back where it was on the menu";
}

TEST_F(UiFocusTest, ALayerOpeningAfterAWhileWithNothingToFocusComesWithoutTheRing) {
    Key(Key::Tab);
    ASSERT_EQ(UiFocus::Focused(), a);
    // The menu goes and a match starts: its HUD has only a button for the pointer, and the keys
    // have nothing to go to. A key pressed then (a pull) finds nothing either.
    menu->gameObject()->SetActive(false);
    Canvas* hud = ui::MakeCanvas(scene(), "Hud", 0);
    Place(hud, "Pause", {1000, 20})->navigable = false;
    StepSeconds(0.5f);
    Key(Key::Enter);
    StepSeconds(0.7f);
    Canvas* panel = ui::MakeCanvas(scene(), "Panel", 10);
    Button* resume = Place(panel, "Resume", {500, 300});
    Button* leave = Place(panel, "Leave", {500, 450});
    resume->landsFocus = true;
    Frame();
    EXPECT_EQ(UiFocus::Focused(), nullptr) << "no ring on a layer the keys have not come to";
    // Each first key shows the ring where the layer lands and moves nothing (Enter presses
    // nothing); the next one moves.
    for (engine::Key first : {Key::Tab, Key::BackTab, Key::Down, Key::Up, Key::Enter}) {
        SCOPED_TRACE(KeyName(first));
        panel->gameObject()->SetActive(false);
        StepSeconds(1.2f);
        panel->gameObject()->SetActive(true);
        Frame();
        ASSERT_EQ(UiFocus::Focused(), nullptr);
        Key(first);
        EXPECT_EQ(UiFocus::Focused(), resume);
        Key(Key::Tab);
        EXPECT_EQ(UiFocus::Focused(), leave) << "it was left on Leave: the panel forgets it";
    }
    EXPECT_TRUE(clicked.empty());
}

TEST_F(UiFocusTest, ALayerThatOpensWhileTheRingIsShownTakesItAtOnce) {
    Key(Key::Tab);
    ASSERT_EQ(UiFocus::Focused(), a);
    // A short gap (an open animation) with nothing to focus keeps the keys in use.
    menu->gameObject()->SetActive(false);
    Canvas* hud = ui::MakeCanvas(scene(), "Hud", 0);
    Place(hud, "Pause", {1000, 20})->navigable = false;
    StepSeconds(0.5f);
    Canvas* panel = ui::MakeCanvas(scene(), "Panel", 10);
    Button* ok = Place(panel, "Ok", {500, 300});
    Place(panel, "No", {500, 450});
    Frame();
    EXPECT_EQ(UiFocus::Focused(), ok);
    Key(Key::Tab);
    EXPECT_NE(UiFocus::Focused(), ok) << "the ring was shown: the next key moves";
}

// A list of rows and a carousel of cards, each with more than its view shows, on a layer over
// the menu.
class UiFocusScrollTest : public UiFocusTest {
  protected:
    void SetUp() override {
        UiFocusTest::SetUp();
        lists = ui::MakeCanvas(scene(), "Lists", 10);
        list = ui::MakeScrollView(lists->gameObject(), "List");
        list->gameObject()->GetComponent<RectTransform>()->Place({0, 0}, {100, 60}, {400, 320},
                                                                 {0, 0});
        list->content->sizeDelta = {0, 100.0f * kRows};
        for (int i = 0; i < kRows; ++i) {
            Button* row =
                ui::MakeButton(list->content->gameObject(), "Row" + std::to_string(i), "Row");
            row->gameObject()->GetComponent<RectTransform>()->Place({0, 0}, {10, 100.0f * i + 10},
                                                                    {300, 80}, {0, 0});
            rows.push_back(row);
        }
        close = Place(lists, "Close", {100, 420});
        carousel = ui::MakeCarousel(lists->gameObject(), "Carousel");
        carousel->gameObject()->GetComponent<RectTransform>()->Place({0, 0}, {600, 540}, {520, 160},
                                                                     {0, 0});
        carousel->cellInterval = 160.0f;
        carousel->offset = {-160, 0};  // the centred cell sits left of the middle
        for (int i = 0; i < kCards; ++i) {
            Button* card = ui::MakeButton(carousel->gameObject(), "Card" + std::to_string(i), "");
            card->gameObject()->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {}, {140, 140});
            carousel->cells.push_back(card->gameObject()->GetComponent<RectTransform>());
            cards.push_back(card);
        }
        Frame();
    }
    // Lets a glide or a snap end.
    void Settle() { StepSeconds(0.5f); }
    static UiRect Screen(Component* c) {
        return c->gameObject()->GetComponent<RectTransform>()->screenRect();
    }
    static bool Inside(const UiRect& outer, const UiRect& r) {
        return r.min.x >= outer.min.x - 0.5f && r.min.y >= outer.min.y - 0.5f &&
               r.max.x <= outer.max.x + 0.5f && r.max.y <= outer.max.y + 0.5f;
    }

    static constexpr int kRows = 9, kCards = 7;
    Canvas* lists = nullptr;
    ScrollView* list = nullptr;
    Carousel* carousel = nullptr;
    std::vector<Button*> rows, cards;
    Button* close = nullptr;
};

TEST_F(UiFocusScrollTest, TabReachesEveryRowAndCardAndScrollsEachFullyIntoView) {
    // Three rows and three cards show; the keys reach all of them, rows before the button under
    // the list, the list before the carousel.
    std::vector<Button*> order = rows;
    order.push_back(close);
    order.insert(order.end(), cards.begin(), cards.end());
    EXPECT_EQ(UiFocus::Reachable(), order);
    for (Button* expected : order) {
        Key(Key::Tab);
        ASSERT_EQ(UiFocus::Focused(), expected) << expected->gameObject()->name;
        Settle();
        if (expected == close) continue;
        const bool isRow = expected->gameObject()->IsChildOf(list->gameObject());
        const UiRect view = isRow ? list->ViewArea() : carousel->ViewArea();
        EXPECT_TRUE(Inside(view, Screen(expected))) << expected->gameObject()->name;
    }
    EXPECT_NEAR(list->normalizedPosition(), 1.0f, 1e-4f) << "the last row is at the end";
    // Cells p, p+1 and p+2 show at position p: the last card came in at the right end.
    EXPECT_EQ(carousel->currentIndex(), kCards - 3);
    // Back up the list: the first row scrolls back into view.
    Key(Key::Tab);  // round to the first row
    ASSERT_EQ(UiFocus::Focused(), rows[0]);
    Settle();
    EXPECT_TRUE(Inside(list->ViewArea(), Screen(rows[0])));
    EXPECT_NEAR(list->normalizedPosition(), 0.0f, 1e-4f);
    EXPECT_TRUE(clicked.empty());
}

TEST_F(UiFocusScrollTest, TheDirectionsWalkAlongAListButReachOnlyWhatShowsFromOutside) {
    Key(Key::Down);
    ASSERT_EQ(UiFocus::Focused(), rows[0]);
    for (int i = 1; i < kRows; ++i) {
        Key(Key::Down);
        ASSERT_EQ(UiFocus::Focused(), rows[size_t(i)]);
        Settle();
        EXPECT_TRUE(Inside(list->ViewArea(), Screen(rows[size_t(i)])));
    }
    Key(Key::Down);
    EXPECT_EQ(UiFocus::Focused(), close) << "past the last row, the button under the list";
    Key(Key::Up);
    Button* back = UiFocus::Focused();
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(Inside(list->ViewArea(), Screen(back))) << "up from outside goes to a shown row";
    // Along the carousel to its last card and back to its first.
    Key(Key::Right);
    ASSERT_EQ(UiFocus::Focused(), cards[0]);
    for (int i = 1; i < kCards; ++i) {
        Key(Key::Right);
        ASSERT_EQ(UiFocus::Focused(), cards[size_t(i)]);
        Settle();
        EXPECT_TRUE(Inside(carousel->ViewArea(), Screen(cards[size_t(i)])));
    }
    for (int i = kCards - 2; i >= 0; --i) {
        Key(Key::Left);
        ASSERT_EQ(UiFocus::Focused(), cards[size_t(i)]);
        Settle();
        EXPECT_TRUE(Inside(carousel->ViewArea(), Screen(cards[size_t(i)])));
    }
    EXPECT_EQ(carousel->currentIndex(), 0);
}

TEST_F(UiFocusTest, TheRingIsDrawnRoundTheFocusedButtonOnly) {
    BackendOptions options;
    options.kind = BackendKind::Offscreen;
    options.width = 1280;
    options.height = 720;
    std::unique_ptr<RenderBackend> backend = CreateRenderBackend(options);
    ASSERT_NE(backend, nullptr);
    Key(Key::Tab);
    Key(Key::Tab);
    ASSERT_EQ(UiFocus::Focused(), b);
    ASSERT_EQ(UiFocus::RingCanvas(), menu);
    backend->BeginFrame(theme::kBackdrop);
    menu->DrawScreen(*backend);
    // The ring runs 6 units outside the button's edges, in gold over a dark stroke.
    auto gold = [&](int x, int y) {
        const Color p = backend->ReadPixel(x, y).value_or(Color{});
        return p.r == theme::kGold.r && p.g == theme::kGold.g && p.b == theme::kGold.b;
    };
    EXPECT_TRUE(gold(500, 100 - 6));
    EXPECT_TRUE(gold(500, 180 + 6));
    EXPECT_TRUE(gold(400 - 6, 140));
    EXPECT_FALSE(gold(200, 100 - 6)) << "A wears no ring";
}

}  // namespace
}  // namespace engine
