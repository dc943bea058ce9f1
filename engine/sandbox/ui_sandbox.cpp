// "ui": the UI toolkit on show. A full-screen layer with a hero-card carousel, settings toggles
// and a scrolling list, laid out separately for landscape and portrait, and a popup over it.
#include <string>

#include "engine/app/sandbox.h"
#include "engine/core/object.h"
#include "engine/render/renderer2d.h"
#include "engine/sandbox/sandboxes.h"
#include "engine/ui/animator.h"
#include "engine/ui/orientation_views.h"
#include "engine/ui/particles.h"
#include "engine/ui/ui_factory.h"

namespace engine {
namespace {

// Colours and names are matched by index, and BuildView loops over exactly six cards, so the two
// arrays and that count have to change together.
const Color kCardColors[] = {Color::Hex(0xE84855), Color::Hex(0x2EC4B6), Color::Hex(0xFF9F1C),
                             Color::Hex(0x7B5EA7), Color::Hex(0x3A86FF), Color::Hex(0x06D6A0)};
const char* kCardNames[] = {"Ember", "Tide", "Spark", "Dusk", "Gale", "Moss"};

// A stick figure icon: head and limbs as rounded strokes.
void StickIcon(UiPainter& p, const UiRect& r, Color c) {
    Vec2 m = r.center();
    // All measures come from the height alone, so the figure keeps its proportions in a wide or
    // narrow rectangle. With a height of 100 the strokes are 6 wide and the head has a radius of
    // 11, centred 28 from the middle. Smaller y is higher up, which is why the head subtracts and
    // the legs add.
    float h = r.size().y;
    float w = h * 0.06f;
    p.FillCircle({m.x, m.y - h * 0.28f}, h * 0.11f, c);
    p.Line({m.x, m.y - h * 0.16f}, {m.x, m.y + h * 0.1f}, w, c);
    p.Line({m.x, m.y - h * 0.1f}, {m.x - h * 0.16f, m.y + h * 0.02f}, w, c);
    p.Line({m.x, m.y - h * 0.1f}, {m.x + h * 0.18f, m.y - h * 0.12f}, w, c);
    p.Line({m.x, m.y + h * 0.1f}, {m.x - h * 0.12f, m.y + h * 0.32f}, w, c);
    p.Line({m.x, m.y + h * 0.1f}, {m.x + h * 0.12f, m.y + h * 0.32f}, w, c);
}

// Runs once per orientation and fills each view with its own full set of widgets. Only the
// carousel and the side panel are placed differently; everything inside them is laid out relative
// to its parent and is the same in both.
void BuildView(Object* view, bool landscape) {
    auto* bg = view->AddComponent<Image>();
    bg->color = theme::kBackdrop;
    Text* title = ui::MakeLabel(view, "Choose your duelist", theme::kTitle, theme::kText);
    title->bold = true;
    title->shadow = theme::kShadow;
    title->gameObject()->GetComponent<RectTransform>()->Place({0.5f, 0}, {0, 56}, {680, 60});

    // Carousel of hero cards.
    Carousel* car = ui::MakeCarousel(view, "Heroes");
    auto* carRt = car->gameObject()->GetComponent<RectTransform>();
    // Landscape hangs the carousel on the left edge and the side panel on the right one. They
    // reach 740 in from the left and 500 in from the right, so they stay apart as long as the view
    // is at least 1240 wide. Portrait puts one at the top and the other at the bottom instead.
    if (landscape)
        carRt->Place({0.0f, 0.5f}, {40, 0}, {700, 420}, {0.0f, 0.5f});
    else
        carRt->Place({0.5f, 0.0f}, {0, 110}, {680, 460}, {0.5f, 0.0f});
    // Wider than the 220 of a card, so neighbours at full size would still have a gap of 30
    // between them.
    car->cellInterval = 250.0f;
    for (int i = 0; i < 6; ++i) {
        Image* card = ui::MakePanel(car->gameObject(), kCardNames[i], theme::kPanel);
        // The card and the images on it are kept out of pointer hits, so that a drag starting on a
        // card is left to the carousel.
        card->raycastTarget = false;
        card->gameObject()->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {}, {220, 320});
        Image* badge = ui::MakePanel(card->gameObject(), "Badge", kCardColors[i], 16.0f);
        badge->raycastTarget = false;
        badge->shadow = {0, 0, 0, 0};
        // The insets leave 14 on three sides and 90 at the bottom, where the name goes. On a 220
        // by 320 card the badge becomes 192 by 216.
        badge->gameObject()->GetComponent<RectTransform>()->Stretch({14, 14}, {14, 90});
        Image* icon = ui::MakePanel(badge->gameObject(), "Icon", theme::kText);
        icon->shape = ImageShape::Icon;
        icon->icon = StickIcon;
        icon->raycastTarget = false;
        Text* name = ui::MakeLabel(card->gameObject(), kCardNames[i], theme::kHeading);
        name->bold = true;
        name->gameObject()->GetComponent<RectTransform>()->Place({0.5f, 1}, {0, -44}, {200, 40});
        // The cells are added in index order, since the callback below uses the index it is given
        // to look up the cell to scale.
        car->cells.push_back(card->gameObject()->GetComponent<RectTransform>());
    }
    // Shrinks a card with its distance from the centre: rel 0 gives scale 1, 0.5 gives 0.89, and
    // anything from 1 outwards, on either side, stays at 0.78. The lambda is stored in the
    // carousel it points to, so the pointer doesn't outlive its target through this callback.
    car->onCellPosition = [car](int i, float rel) {
        float k = 1.0f - std::min(std::abs(rel), 1.0f) * 0.22f;
        car->cells[size_t(i)]->gameObject()->transform.localScale = {k, k};
    };
    // Starts on the third card. This comes after the cells and the callback are in place, so that
    // the selected index exists and positioning can already use the scaling.
    car->SetIndexImmediate(2);

    // Settings and a scrolling list in a side panel.
    Image* side = ui::MakePanel(view, "Side");
    auto* sideRt = side->gameObject()->GetComponent<RectTransform>();
    if (landscape)
        sideRt->Place({1.0f, 0.5f}, {-40, 20}, {460, 540}, {1.0f, 0.5f});
    else
        sideRt->Place({0.5f, 1.0f}, {0, -40}, {660, 560}, {0.5f, 1.0f});
    Object* s = side->gameObject();
    Toggle* music = ui::MakeToggle(s, "Music", "Music");
    music->gameObject()->GetComponent<RectTransform>()->Place({0.5f, 0}, {0, 50}, {400, 56});
    // Sets the starting state as a plain value, without reporting it as a change made by the
    // player.
    music->SetIsOnWithoutNotify(true);
    Toggle* vib = ui::MakeToggle(s, "Vibration", "Vibration");
    vib->gameObject()->GetComponent<RectTransform>()->Place({0.5f, 0}, {0, 116}, {400, 56});
    ScrollView* list = ui::MakeScrollView(s, "Quests");
    // The top inset of 164 starts the list below the second toggle, which is placed at 116 and is
    // 56 tall.
    list->gameObject()->GetComponent<RectTransform>()->Stretch({24, 164}, {24, 24});
    Object* content = list->content->gameObject();
    const char* quests[] = {"Win 3 duels",    "Land a head shot",  "Play a tournament",
                            "Hunt 20 birds",  "Open a chest",      "Win without a miss",
                            "Try a new hero", "Play with a friend"};
    // The count of 8 is also used for the content height after the loop; a new quest needs both
    // changed.
    for (int i = 0; i < 8; ++i) {
        Image* row = ui::MakePanel(content, "Row", theme::kPanelLight, 12.0f);
        row->shadow = {0, 0, 0, 0};
        row->raycastTarget = false;
        auto* rt = row->gameObject()->GetComponent<RectTransform>();
        // Both anchors lie on the top edge of the content but at opposite sides, so the width
        // follows the content and the height is fixed. The size is therefore relative in x: -12
        // means 12 narrower than the content, or 6 on each side.
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 0};
        rt->pivot = {0.5f, 0};
        rt->sizeDelta = {-12, 64};
        // Rows are 64 tall at a pitch of 74, which leaves gaps of 10. The first starts at 6 and
        // the last, with i = 7, at 524.
        rt->anchoredPosition = {0, 6.0f + 74.0f * i};
        Text* t = ui::MakeLabel(row->gameObject(), quests[i], theme::kBody, theme::kText,
                                TextAlign::Left);
        t->wrap = false;
        // The right inset of 90 keeps the text clear of the progress bar, which takes up 64 plus a
        // margin of 16 at that end.
        t->gameObject()->GetComponent<RectTransform>()->Stretch({20, 0}, {90, 0});
        Image* bar = ui::MakePanel(row->gameObject(), "Progress", theme::kGold, 8.0f);
        bar->shadow = {0, 0, 0, 0};
        bar->raycastTarget = false;
        bar->fillMethod = FillMethod::Horizontal;
        // Makes up varied but repeatable progress values. The remainder is at most 99, so the
        // result lies between 10/110 and 109/110 and a bar is never quite empty or full; i = 3
        // gives 111 % 100 + 10 = 21, or about 0.19.
        bar->fillAmount = float((i * 37) % 100 + 10) / 110.0f;
        bar->gameObject()->GetComponent<RectTransform>()->Place({1, 0.5f}, {-16, 0}, {64, 16},
                                                                {1, 0.5f});
    }
    // The rows are placed by hand, so the scrollable height is set by hand too: 598, which is the
    // end of the last row at 588 plus one more gap of 10.
    list->content->sizeDelta.y = 6.0f + 74.0f * 8;
}

// Builds the popup on its own canvas with order 100, above the lobby's 0, and starts its opening
// animation right away. Closing only hides it: the objects stay in the scene.
void BuildPopup(Scene& scene) {
    Canvas* c = ui::MakeCanvas(scene, "Popup", 100);
    Object* root = c->gameObject();
    // The popup has one layout for both orientations, so no landscape or portrait view is assigned
    // here, only the reference size for portrait.
    auto* views = root->AddComponent<OrientationViews>();
    views->portraitReference = {720.0f, 1280.0f};
    // The scrim is a sibling of the content panel, not its parent, so the scaling and fading of
    // the panel leave it alone.
    ui::MakeRect(root, "Scrim")->gameObject()->AddComponent<Image>()->color = theme::kScrim;
    Image* panel = ui::MakePanel(root, "Content");
    Object* content = panel->gameObject();
    content->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {}, {560, 330});
    // Gives the alpha tracks below a single value that fades the panel together with everything on
    // it.
    content->AddComponent<CanvasGroup>();
    Text* title = ui::MakeLabel(content, "Daily reward", theme::kHeading, theme::kGold);
    title->bold = true;
    title->gameObject()->GetComponent<RectTransform>()->Place({0.5f, 0}, {0, 46}, {500, 44});
    Image* coin = ui::MakePanel(content, "Coin", theme::kGold);
    coin->shape = ImageShape::Circle;
    coin->gameObject()->GetComponent<RectTransform>()->Place({0.5f, 0}, {0, 124}, {72, 72});
    Image* timer = ui::MakePanel(coin->gameObject(), "Timer", Color::Hex(0xFFFFFF, 110));
    timer->shape = ImageShape::Circle;
    timer->fillMethod = FillMethod::Radial;
    timer->fillAmount = 0.65f;
    timer->shadow = {0, 0, 0, 0};
    Text* info = ui::MakeLabel(content, "You earned 150 coins. Come back tomorrow for more!",
                               theme::kBody, theme::kText);
    // Leaves a strip between the coin and the button: in a panel 330 high, insets of 172 and 96
    // give the text 62.
    info->gameObject()->GetComponent<RectTransform>()->Stretch({40, 172}, {40, 96});
    Button* ok = ui::MakeButton(content, "Ok", "Collect");
    ok->gameObject()->GetComponent<RectTransform>()->Place({0.5f, 1}, {0, -52}, {240, 64});
    Button* close = ui::MakeButton(content, "Close", "X", theme::kDanger);
    close->gameObject()->GetComponent<RectTransform>()->Place({1, 0}, {-10, 10}, {52, 52}, {1, 0});
    auto* fx = ui::MakeRect(content, "Sparks")->gameObject()->AddComponent<UiParticles>();
    // One above the popup's canvas order, so the sparks appear over the panel. They share the
    // coin's position, so they come from its centre.
    fx->sortOrder = 101;
    fx->rate = 14.0f;
    fx->gameObject()->GetComponent<RectTransform>()->Place({0.5f, 0}, {0, 124}, {10, 10});
    auto* anim = root->AddComponent<UiAnimator>();
    using P = UiAnimTrack::Property;
    // The fade-in ends at 0.2 while the scale runs on to 0.35, so the overshoot of OutBack is seen
    // at full opacity. When closing, both tracks run for the whole 0.2.
    UiAnimClip open{"OpenPopup", 0.35f, {}};
    open.tracks.push_back({content, P::Scale, {0.6f, 0.6f}, {1, 1}, 0, 0.35f, UiEase::OutBack});
    open.tracks.push_back({content, P::Alpha, {0, 0}, {1, 1}, 0, 0.2f, UiEase::Linear});
    UiAnimClip shut{"ClosePopup", 0.2f, {}};
    shut.tracks.push_back({content, P::Scale, {1, 1}, {0.8f, 0.8f}, 0, 0.2f, UiEase::InCubic});
    shut.tracks.push_back({content, P::Alpha, {1, 1}, {0, 0}, 0, 0.2f, UiEase::Linear});
    anim->AddClip(open, "OpenPopup");
    anim->AddClip(shut, "ClosePopup");
    // The root is switched off only once the closing clip has ended; doing it in the button
    // listeners would cut the animation short. The name test is needed because the opening clip
    // ends through this callback too.
    anim->onClipEnd = [root](const std::string& clip) {
        if (clip == "ClosePopup") root->SetActive(false);
    };
    // Triggers are matched by the names given to AddClip, so the clips have to be added first and
    // the strings have to agree.
    anim->SetTrigger("OpenPopup");
    ok->AddListener([anim] { anim->SetTrigger("ClosePopup"); });
    close->AddListener([anim] { anim->SetTrigger("ClosePopup"); });
}

void BuildUi(Scene& scene) {
    Object* cam = scene.CreateObject("UI Camera");
    cam->AddComponent<CameraComponent>()->background = theme::kBackdrop;
    Canvas* screen = ui::MakeCanvas(scene, "Lobby", 0);
    Object* root = screen->gameObject();
    auto* views = root->AddComponent<OrientationViews>();
    // Both layouts are built up front, so a change of orientation only has to switch between them
    // and nothing is rebuilt.
    Object* land = ui::MakeRect(root, "Landscape")->gameObject();
    Object* port = ui::MakeRect(root, "Portrait")->gameObject();
    BuildView(land, true);
    BuildView(port, false);
    views->landscape = land;
    views->portrait = port;
    // Called after both views are assigned, so that it has them to choose from and the right one
    // shows from the start.
    views->Apply();
    BuildPopup(scene);
}

}  // namespace

void RegisterUiSandbox(SandboxRegistry& registry) {
    registry.Register("ui", "UI toolkit: a full-screen layer, carousel, toggles, list and a popup",
                      BuildUi);
}

}  // namespace engine
