/*
 * Offers four developer sandboxes: quest progress buttons, an unlocked hero list, a turning ray
 * and an aiming skeleton. With PARABOLA_DEV_TOOLS defined, InstallDevTools registers one builder
 * function per sandbox if the option was given; without it, the same function refuses the option.
 * A builder creates the camera, the objects and a canvas, then wires small components together
 * through raw pointers. From then on these components poll: on every update they read the screen
 * ratio, the profile or the points again, so nothing has to notify them of a change.
 */
#include "content/debug_sandboxes.h"

#include <cstdio>

#ifdef PARABOLA_DEV_TOOLS
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/heroes/hero_figures.h"
#include "content/heroes/hero_skeleton.h"
#include "engine/app/sandbox.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/renderer2d.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_screen.h"
#include "game/foundation/daily_quest_ids.h"
#include "game/hub/data_manager.h"
#include "game/profile/data_shop_controller.h"
#include "game/profile/user_profile_controller.h"
#include "game/services/game_debuger.h"
#include "game/services/ray_test.h"
#include "game/services/test_skeleton.h"
#include "game/services/unlock_all_script.h"
#endif

namespace parabola {

// Stands outside the #ifdef, so both kinds of build describe the option and the one without tools
// can answer it with a clear refusal. The help text lists the sandbox names by hand; keep it in
// step with the Register calls.
engine::OptionSpec DevToolsOptionSpec() {
    return {"dev-tools", false,
            "developer builds only (debug, asan): adds the debug tool sandboxes (debug_quests, "
            "unlock_all, ray_test, skeleton_test)"};
}

#ifndef PARABOLA_DEV_TOOLS

bool DevToolsBuilt() {
    return false;
}

// The result means "carry on", not "tools installed": it is true when the option is absent and
// false only when it was asked for. The registry is left untouched.
bool InstallDevTools(engine::SandboxRegistry&, const engine::AppOptions& options) {
    if (!options.Has("dev-tools")) return true;
    std::fprintf(stderr,
                 "parabola: --dev-tools is refused: this build carries no developer tools "
                 "(build the debug or asan preset)\n");
    return false;
}

#else

namespace {

using engine::Color;
using engine::Object;
using engine::RectTransform;
using engine::Scene;
using engine::Vec2;
namespace ui = engine::ui;
namespace theme = engine::theme;

// Callers use the result without a null check, so pass only objects that carry a RectTransform,
// such as those made by the ui helpers.
RectTransform* RectOf(Object* o) {
    return o->GetComponent<RectTransform>();
}

// Keeps a canvas at 1280x720 or 720x1280 units, whichever matches the screen.
class OrientedScaler : public engine::Component {
  protected:
    // Runs on each update, so turning or resizing the window switches the layout while the sandbox
    // is open. An exactly square screen, ratio 1, counts as landscape, the same test CellGrid
    // uses; keep the two alike or the columns will not suit the canvas.
    void Update() override {
        if (auto* scaler = gameObject()->GetComponent<engine::CanvasScaler>()) {
            const bool landscape = engine::UiScreen::Ratio() >= 1.0f;
            scaler->referenceResolution = landscape ? Vec2{1280, 720} : Vec2{720, 1280};
            scaler->matchWidthOrHeight = landscape ? 1.0f : 0.0f;
        }
    }
};

// Lays cells out in a grid: three columns on a wide screen, two on a tall one.
class CellGrid : public engine::Component {
  public:
    // Filled by the builders and placed row by row in this order. The grid does not own the cells,
    // and they must stay alive as long as it updates.
    std::vector<RectTransform*> cells;
    // Cell size in canvas units; BuildUnlockAll replaces it and the top with values for its lower
    // rows.
    Vec2 cell{360, 120};
    float top = 130.0f;

  protected:
    void Update() override {
        const bool landscape = engine::UiScreen::Ratio() >= 1.0f;
        const int columns = landscape ? 3 : 2;
        const float gap = 18.0f;
        // The gaps lie only between columns, hence columns - 1. With the default cell on a wide
        // screen this is 3 * 360 + 2 * 18 = 1116.
        const float width = columns * cell.x + (columns - 1) * gap;
        for (size_t i = 0; i < cells.size(); ++i) {
            const int col = int(i) % columns, row = int(i) / columns;
            // x is the cell's centre measured from the middle of the canvas, y its distance from
            // the top. For the default cell in three columns the centres are -378, 0 and 378; cell
            // 4 is column 1 of row 1, at x = 0 and y = 130 + 138 = 268.
            cells[i]->Place(
                {0.5f, 0.0f},
                {-0.5f * width + cell.x * 0.5f + col * (cell.x + gap), top + row * (cell.y + gap)},
                cell, {0.5f, 0.0f});
        }
    }
};

// The title takes 30 to 84 and the caption 84 to 114, which leaves CellGrid's default top of 130
// free. The width of 680 also fits the 720 units of the tall layout. The default inks suit the
// dark backdrop; a light scene passes its own.
Object* MakeTitle(Object* root, const std::string& title, const std::string& caption,
                  Color ink = theme::kText, Color captionInk = theme::kTextDim) {
    engine::Text* t = ui::MakeLabel(root, title, theme::kTitle, ink);
    t->bold = true;
    RectOf(t->gameObject())->Place({0.5f, 0.0f}, {0, 30}, {680, 54}, {0.5f, 0.0f});
    engine::Text* c = ui::MakeLabel(root, caption, theme::kCaption, captionInk);
    RectOf(c->gameObject())->Place({0.5f, 0.0f}, {0, 84}, {680, 30}, {0.5f, 0.0f});
    return t->gameObject();
}

Object* MakeScreen(Scene& scene, const std::string& name) {
    engine::Canvas* canvas = ui::MakeCanvas(scene, name, 10);
    Object* root = canvas->gameObject();
    root->AddComponent<OrientedScaler>();
    // The backdrop sits on the root itself. A sandbox that shows world objects behind its canvas
    // fetches this Image and sets it fully transparent.
    auto* bg = root->AddComponent<engine::Image>();
    bg->color = theme::kBackdrop;
    return root;
}

// ---- debug_quests ----

struct QuestButton {
    // Ties a label and a quest kind to the panel member that takes the button. The member pointer
    // lets one loop fill differently named fields.
    const char* label;
    DailyQuestTypeId type;
    engine::Button* GameDebuger::*field;
};

// Order matters: the builder decides by index which rows are lit, so the rows the panel reacts to
// have to stay in front.
const QuestButton kQuestButtons[] = {
    {"Head shot", DailyQuestTypeId::AMOUNT_HEADSHOT, &GameDebuger::btnAddDailyQuestHeadShotOne},
    {"Online duel", DailyQuestTypeId::AMOUNT_PLAY_MODE_ONLINE,
     &GameDebuger::btnAddDailyQuestOnlineOne},
    {"Versus friend", DailyQuestTypeId::AMOUNT_PLAY_MODE_VS_FRIEND,
     &GameDebuger::btnAddDailyQuestVSFriendOne},
    {"Versus computer", DailyQuestTypeId::AMOUNT_PLAY_MODE_VS_COMP,
     &GameDebuger::btnAddDailyQuestVSCompOne},
    {"Birds hunt", DailyQuestTypeId::AMOUNT_PLAY_MODE_BIRD,
     &GameDebuger::btnAddDailyQuestBirdModeOne},
    {"Birds (all)", DailyQuestTypeId::AMOUNT_KILL_BIRD, &GameDebuger::btnAddDailyQuestAllBirdOne},
    {"Chest opened", DailyQuestTypeId::AMOUNT_CHEST_OPEN,
     &GameDebuger::btnAddDailyQuestOpenChesttOne},
    {"Apple shot", DailyQuestTypeId::AMOUNT_PLAY_MODE_APPLE,
     &GameDebuger::btnAddDailyQuestAppleShootOne},
    {"Birds (one match)", DailyQuestTypeId::AMOUNT_KILL_BIRD_ONE_MATCH,
     &GameDebuger::btnAddDailyQuestBirdOnceOne},
};
// Affects only the look and the "+1" in the label. All rows are still handed to the panel, and
// changing this number does not make another button work.
constexpr size_t kWiredButtons = 6;  // the first six; the panel leaves the rest inert

// Shows each quest kind's stored progress under its button.
class QuestCounts : public engine::Component {
  public:
    // The labels belong to the canvas; this component only writes into them.
    std::vector<std::pair<DailyQuestTypeId, engine::Text*> > counts;

  protected:
    // Reads the stored numbers on every update, so a click shows up without any signal from the
    // panel. Until a hub with a profile exists the labels keep their empty text.
    void Update() override {
        DataManager* hub = DataManager::instance;
        if (!hub || !hub->userProfile) return;
        for (auto& [type, text] : counts)
            text->text =
                "progress " +
                std::to_string(hub->userProfile->GetDailyQuestQuantity(static_cast<int>(type)));
    }
};

// Builds one cell per table row and gives each piece to the component that needs it: the label to
// QuestCounts, the rect to CellGrid, the button to the panel.
void BuildDebugQuests(Scene& scene) {
    CreateDataHub(scene);
    scene.CreateObject("Main Camera")->AddComponent<engine::CameraComponent>()->background =
        theme::kBackdrop;
    Object* root = MakeScreen(scene, "GameDebuger");
    MakeTitle(root, "Daily quest progress", "each lit button adds 1 to its quest kind");
    auto* grid = root->AddComponent<CellGrid>();
    auto* counts = root->AddComponent<QuestCounts>();
    // The panel is created last so that its Start finds the buttons set.
    Object* panelObject = scene.CreateObject("Debuger");
    auto* panel = panelObject->AddComponent<GameDebuger>();
    for (size_t i = 0; i < std::size(kQuestButtons); ++i) {
        const QuestButton& q = kQuestButtons[i];
        const bool wired = i < kWiredButtons;
        // Left without a place here, since CellGrid sets position and size on its update. The
        // button (0 to 70) and the count (76 to 106) fit into the default height of 120.
        Object* cell = ui::MakeRect(root, q.label)->gameObject();
        engine::Button* button =
            ui::MakeButton(cell, "Button", std::string(q.label) + (wired ? "  +1" : ""),
                           wired ? theme::kAccent : theme::kPanelLight);
        RectOf(button->gameObject())->Place({0.5f, 0.0f}, {0, 0}, {340, 70}, {0.5f, 0.0f});
        engine::Text* count =
            ui::MakeLabel(cell, "", theme::kCaption, wired ? theme::kText : theme::kTextDim);
        RectOf(count->gameObject())->Place({0.5f, 0.0f}, {0, 76}, {340, 30}, {0.5f, 0.0f});
        counts->counts.emplace_back(q.type, count);
        grid->cells.push_back(RectOf(cell));
        // Writes the button into whichever GameDebuger member the row names.
        panel->*q.field = button;
    }
}

// ---- unlock_all ----

// Lists the catalogue's heroes, lit when owned, with the count.
class OwnedHeroes : public engine::Component {
  public:
    // Pairs a hero's id, as the profile knows it, with the panel to be coloured.
    std::vector<std::pair<int, engine::Image*> > chips;
    // Has to be set before the first update that finds a profile, because it is used there without
    // a check.
    engine::Text* summary = nullptr;

  protected:
    void Update() override {
        DataManager* hub = DataManager::instance;
        if (!hub || !hub->userProfile) return;
        // Counted afresh on each update, so the number cannot drift from the colours of the chips.
        int owned = 0;
        for (auto& [id, chip] : chips) {
            const bool has = hub->userProfile->IsHaveThisCharacter(id);
            owned += has ? 1 : 0;
            chip->color = has ? theme::kAccentAlt : theme::kPanelInset;
        }
        // The total is the number of chips, and heroes marked "(kept out)" have one too, so it
        // tells how many are listed, not how many can be owned.
        summary->text =
            std::to_string(owned) + " of " + std::to_string(chips.size()) + " heroes owned";
    }
};

// The hub is created first because the hero list below is read from its shop data while the scene
// is being built.
void BuildUnlockAll(Scene& scene) {
    CreateDataHub(scene);
    scene.CreateObject("Main Camera")->AddComponent<engine::CameraComponent>()->background =
        theme::kBackdrop;
    Object* root = MakeScreen(scene, "UnlockAll");
    MakeTitle(root, "Unlock all", "every available hero is now owned, and saved");
    auto* list = root->AddComponent<OwnedHeroes>();
    auto* grid = root->AddComponent<CellGrid>();
    // In three columns the grid is 3 * 300 + 2 * 18 = 936 wide. The top of 170 clears the summary
    // line, which takes 120 to 160.
    grid->cell = {300, 44};
    grid->top = 170.0f;
    list->summary = ui::MakeLabel(root, "", theme::kHeading, theme::kGold);
    RectOf(list->summary->gameObject())->Place({0.5f, 0.0f}, {0, 120}, {680, 40}, {0.5f, 0.0f});
    // Without a hub or its shop data no chips are made, and the screen still opens with its title.
    if (DataManager* hub = DataManager::instance; hub && hub->dataShop) {
        for (const CharacterShopData& hero : hub->dataShop->listDataPlayerShop) {
            engine::Image* chip = ui::MakePanel(root, hero.nameItem, theme::kPanelInset, 12.0f);
            chip->raycastTarget = false;
            engine::Text* name = ui::MakeLabel(
                chip->gameObject(), hero.nameItem + (hero.isNotAvailable ? " (kept out)" : ""),
                theme::kCaption);
            RectOf(name->gameObject())->Stretch();
            list->chips.emplace_back(hero.id, chip);
            grid->cells.push_back(RectOf(chip->gameObject()));
        }
    }
    // Needs no link to the chips: OwnedHeroes asks the profile again on each update, so heroes
    // light up once they are owned.
    scene.CreateObject("UnlockAllScript")->AddComponent<UnlockAllScript>();
}

// ---- ray_test ----

// Swings point2 around point1 so the ray keeps turning.
class Orbit : public engine::Component {
  public:
    // Must be set before the first update, which uses it unchecked.
    Object* centre = nullptr;
    float radius = 2.5f;

  protected:
    void Update() override {
        // 0.9 radians a second, scaled by frame time, so a full turn takes about 7 seconds at any
        // frame rate.
        angle_ += engine::Engine::Current().time.deltaTime * 0.9f;
        const Vec2 c = centre->transform.position();
        // The height is squeezed to 0.6, giving an ellipse that reaches 2.5 to the sides and 1.5
        // up and down. The centre is read each time, so the path follows it if it moves.
        gameObject()->transform.SetPosition(
            {c.x + radius * std::cos(angle_), c.y + radius * 0.6f * std::sin(angle_)});
    }

  private:
    float angle_ = 0.6f;
};

// Draws the three points and the two segments between them.
class RayPicture : public engine::Renderer2D {
  public:
    const Test* test = nullptr;

    // Draws nothing until the test and its three points are set. The lines come first so that the
    // discs cover their ends.
    void Draw(engine::Painter& painter) override {
        if (!test || !test->point1 || !test->point2 || !test->point3) return;
        const Vec2 a = test->point1->transform.position();
        const Vec2 b = test->point2->transform.position();
        const Vec2 c = test->point3->transform.position();
        painter.Line(a, b, 0.06f, Color::Hex(0xA9B4D6));
        painter.Line(b, c, 0.06f, Color::Hex(0xFF9F1C));
        painter.FillCircle(a, 0.22f, Color::Hex(0x2EC4B6));
        painter.FillCircle(b, 0.22f, Color::Hex(0xF5F7FF));
        painter.FillCircle(c, 0.22f, Color::Hex(0xE84855));
    }
};

// Only point1 gets a position here. Orbit moves point2, and point3 is left for Test, which is
// given all three. By the caption's formula point3 lies twice as far from point1 as point2 does,
// so it reaches 5 to the sides and 3 up and down; the camera size has to leave room for that.
void BuildRayTest(Scene& scene) {
    auto* camera = scene.CreateObject("Main Camera")->AddComponent<engine::CameraComponent>();
    camera->camera.size = 7.0f;
    camera->background = theme::kBackdrop;
    Object* p1 = scene.CreateObject("point1");
    p1->transform.localPosition = {-2.0f, -0.5f};
    Object* p2 = scene.CreateObject("point2");
    p2->AddComponent<Orbit>()->centre = p1;
    Object* p3 = scene.CreateObject("point3");
    auto* test = scene.CreateObject("Test")->AddComponent<Test>();
    test->point1 = p1;
    test->point2 = p2;
    test->point3 = p3;
    auto* picture = scene.CreateObject("Picture")->AddComponent<RayPicture>();
    picture->test = test;
    picture->orderInLayer = 5;
    Object* root = MakeScreen(scene, "Caption");
    // Clears the backdrop that MakeScreen put on the root, which would otherwise cover the
    // picture.
    root->GetComponent<engine::Image>()->color = Color{0, 0, 0, 0};
    MakeTitle(root, "Ray test",
              "teal point1, white point2; red point3 = point2 + (point2 - point1)");
}

// ---- skeleton_test ----

// Keeps the figure's height in view on a wide screen and its width on a tall one.
class FitFigure : public engine::Component {
  protected:
    // At ratio 1.78 the second term is about 1.57, so 3.4 wins and the height rules. At 0.5625 it
    // is about 4.98, and the view grows to keep the width. The switch comes near ratio 0.82; below
    // it size times ratio stays 2.8. The check for a positive ratio also prevents a division by
    // zero.
    void LateUpdate() override {
        auto* camera = gameObject()->GetComponent<engine::CameraComponent>();
        const float ratio = engine::UiScreen::Ratio();
        if (camera && ratio > 0.0f) camera->camera.size = std::max(3.4f, 2.8f / ratio);
    }
};

void BuildSkeletonTest(Scene& scene) {
    auto* camera = scene.CreateObject("Main Camera")->AddComponent<engine::CameraComponent>();
    camera->camera.size = 3.4f;
    camera->background = Color::Hex(0x9CD3F0);
    camera->gameObject()->AddComponent<FitFigure>();
    Object* figure = scene.CreateObject("Hero");
    figure->transform.localPosition = {0.0f, -2.6f};
    figure->transform.localScale = {1.6f, 1.6f};
    auto* renderer = figure->AddComponent<HeroFigureRenderer>();
    // The skeleton data goes in before Play, which names one of its clips.
    renderer->animation.SetData(HeroSkeletonData(1));
    renderer->Play("idle");
    auto* test = figure->AddComponent<TestSkeleton>();
    test->boneName = std::string(kBoneArmRUp);
    // Points into the renderer component itself, so the test steers the very animation that is
    // drawn. The renderer must live as long as the test uses it; both sit on the same figure.
    test->skeletonAnimation = &renderer->animation;
    test->camera = camera;
    Object* root = MakeScreen(scene, "Caption");
    root->GetComponent<engine::Image>()->color = Color{0, 0, 0, 0};
    // Dark inks, because the text stands on the light sky colour and not on the usual dark
    // backdrop.
    MakeTitle(root, "Skeleton test", "hold the pointer: the hero turns and aims at it",
              theme::kTextDark, theme::kTextDark);
}

}  // namespace

bool DevToolsBuilt() {
    return true;
}

// Without the option nothing is registered and start-up goes on. The builders are passed as
// functions and not called here, so registering creates no scene objects.
bool InstallDevTools(engine::SandboxRegistry& registry, const engine::AppOptions& options) {
    if (!options.Has("dev-tools")) return true;
    registry.Register("debug_quests", "developer: buttons that add daily-quest progress",
                      BuildDebugQuests);
    registry.Register("unlock_all", "developer: the profile owns every available hero",
                      BuildUnlockAll);
    registry.Register("ray_test", "developer: a ray from two points and the point along it",
                      BuildRayTest);
    registry.Register("skeleton_test", "developer: a hero that turns and aims at the pointer",
                      BuildSkeletonTest);
    return true;
}

#endif

}  // namespace parabola
