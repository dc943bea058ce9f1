/*
 * Builds the achievement list layer and the achievement pop-up, and registers them together with
 * the daily reward, quest and chest templates. Each builder takes a scene, creates its own canvas
 * with everything on it and returns the root object. The list layer holds two complete views, one
 * for each orientation, made by the same code from different measures. The sandboxes start these
 * layers by themselves: they register the templates, create the data hub, name the layer to open
 * and only then create the canvas controller.
 */
#include "game/progression/progression_templates.h"

#include <algorithm>
#include <string>

#include "engine/app/sandbox.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_screen.h"
#include "game/foundation/match_template_keys.h"
#include "game/hub/data_manager.h"
#include "game/progression/achivement_controller.h"
#include "game/progression/daily_reward_template.h"
#include "game/progression/ui_popup_achivement.h"
#include "game/ui/base_button.h"
#include "game/ui/ui_canvas_controller.h"
#include "game/ui/ui_hub.h"

namespace parabola {
namespace {

using namespace engine;

// The callers use the result at once, so c must sit on an object that has a RectTransform, as the
// objects from the ui factory do here.
RectTransform* RT(Component* c) {
    return c->gameObject()->GetComponent<RectTransform>();
}

// Measures for one orientation. The reference size also decides which one it is: BuildView treats
// a layout as portrait when y is greater than x, so 720 by 1280 is portrait.
struct ListLayout {
    Vec2 reference;
    float listWidth, headerHeight, rowHeight;
};

const ListLayout kLandscape{{1280, 720}, 1040, 112, 104};
const ListLayout kPortrait{{720, 1280}, 680, 150, 128};

// A round back button with a chevron.
BaseButton* BackButton(Object* parent) {
    Button* b = ui::MakeButton(parent, "Back", "", theme::kPanelLight);
    auto* img = b->gameObject()->GetComponent<Image>();
    img->shape = ImageShape::Circle;
    // The chevron replaces the text, so the label that comes with the button is switched off.
    if (Object* label = b->gameObject()->Find("Label")) label->SetActive(false);
    auto* icon = ui::MakeRect(b->gameObject(), "Icon")->gameObject()->AddComponent<Image>();
    icon->shape = ImageShape::Icon;
    icon->icon = [](UiPainter& p, const UiRect& r, Color c) {
        const Vec2 m = r.center();
        const float h = std::min(r.size().x, r.size().y) * 0.5f;
        // Two strokes meet at the leftmost point, so the chevron points left. In the 88-unit
        // portrait button the insets leave 46 by 52, h is 23, and the tip lies about 8 units left
        // of the centre.
        p.Line({m.x + h * 0.35f, m.y - h * 0.7f}, {m.x - h * 0.35f, m.y}, h * 0.3f, c);
        p.Line({m.x - h * 0.35f, m.y}, {m.x + h * 0.35f, m.y + h * 0.7f}, h * 0.3f, c);
    };
    icon->color = theme::kText;
    // The chevron lies over the button, so it must let touches through to it.
    icon->raycastTarget = false;
    RT(icon)->Stretch({20, 18}, {22, 18});
    auto* base = b->gameObject()->AddComponent<BaseButton>();
    base->btnClicker = b;
    return base;
}

// Builds one orientation's header, back button and empty list. The rows are not made here: the
// view gets the parent to put them under and the size each should have.
AchivementView* BuildView(Object* root, const std::string& name, const ListLayout& L) {
    Object* o = ui::MakeRect(root, name)->gameObject();
    auto* view = o->AddComponent<AchivementView>();
    Image* header = ui::MakePanel(o, "Header", theme::kPanel, 0.0f);
    // 40 units wider than the reference, so the header runs 20 past it on both sides.
    RT(header)->Place({0.5f, 0}, {0, 0}, {L.reference.x + 40, L.headerHeight}, {0.5f, 0});
    const bool portrait = L.reference.y > L.reference.x;
    Text* title = ui::MakeLabel(header->gameObject(), "Achievements", theme::kTitle, theme::kGold);
    title->bold = true;
    title->wrap = false;
    title->outline = theme::kOutline;
    title->outlineWidth = 2.5f;
    RT(title)->Place({0.5f, 0}, {0, portrait ? 24.0f : 16.0f}, {560, 56}, {0.5f, 0});
    view->txtEarned = ui::MakeLabel(header->gameObject(), "", theme::kBody, theme::kTextDim);
    view->txtEarned->wrap = false;
    RT(view->txtEarned)->Place({0.5f, 0}, {0, portrait ? 88.0f : 70.0f}, {400, 32}, {0.5f, 0});
    view->btnBack = BackButton(o);
    // A fingertip's 44 points on a phone held upright.
    const float back = portrait ? 88.0f : 76.0f;
    RT(view->btnBack)->Place({0, 0}, {24, portrait ? 34.0f : 20.0f}, {back, back}, {0, 0});

    ScrollView* list = ui::MakeScrollView(o, "List");
    const float top = L.headerHeight + 16.0f;
    // The anchors span the parent's full height and the pivot is at the top, so the list follows
    // the canvas when its height changes.
    RT(list)->anchorMin = {0.5f, 0};
    RT(list)->anchorMax = {0.5f, 1};
    RT(list)->pivot = {0.5f, 0};
    RT(list)->anchoredPosition = {0, top};
    // A negative height is taken off the parent's: with a 112 header, top is 128 and the value is
    // -148, so on a canvas 720 high the list runs from 128 to 700 and leaves 20 free at the
    // bottom.
    RT(list)->sizeDelta = {L.listWidth, -top - 20.0f};
    view->scrollRect = list;
    // Rows belong under the scrolled content, not under the list itself, or they would not move
    // with it.
    view->parentElement = list->content->gameObject();
    // Rows are 16 narrower than the list: 1024 in landscape, 664 in portrait.
    view->rowWidth = L.listWidth - 16.0f;
    view->rowHeight = L.rowHeight;
    return view;
}

Object* BuildAchivementPanel(Scene& scene) {
    Canvas* canvas = ui::MakeCanvas(scene, "AchivementPanel", 0);
    Object* root = canvas->gameObject();
    auto* backdrop = ui::MakeRect(root, "Backdrop")->gameObject()->AddComponent<Image>();
    backdrop->color = theme::kBackdrop;  // takes every touch behind the list
    auto* layer = root->AddComponent<AchivementController>();
    layer->position = Position::Bottom;
    layer->isAllowBack = true;
    layer->lockCanvasScale = true;
    for (int i = 0; i < 2; ++i) {
        AchivementView* v =
            BuildView(root, i == 0 ? "Landscape" : "Portrait", i == 0 ? kLandscape : kPortrait);
        // Both lists grow in the same step, so one index means the same orientation in each: 0 is
        // landscape, 1 is portrait.
        layer->achivementViews.push_back(v);
        layer->views.push_back(v->gameObject());
    }
    return root;
}

// The pop-up keeps its own canvas, scaled for the orientation, above the match's layers.
class PopUpCanvasScale : public Component {
  protected:
    // Reads the ratio again on each update, so turning the screen is picked up without an event.
    // The resolution and the match value change as a pair, and a ratio of exactly 1 counts as
    // portrait.
    void Update() override {
        if (auto* scaler = gameObject()->GetComponent<CanvasScaler>()) {
            const bool landscape = UiScreen::Ratio() > 1.0f;
            scaler->referenceResolution = landscape ? Vec2{1280, 720} : Vec2{720, 1280};
            scaler->matchWidthOrHeight = landscape ? 0.0f : 1.0f;
        }
    }
};

Object* BuildPopUp(Scene& scene) {
    Canvas* canvas = ui::MakeCanvas(scene, "PopUpAchivement", 150);
    Object* root = canvas->gameObject();
    root->AddComponent<PopUpCanvasScale>();
    // Bubbles never catch touches: the canvas is only a place to draw them.
    if (auto* touch = root->GetComponent<TouchReceiver>()) touch->SetEnabled(false);
    RectTransform* anchor = ui::MakeRect(root, "DefaultPosition");
    // A small rectangle used for its position: 150 units below the middle of the canvas. As a
    // child of the root it is scaled along with the bubbles' canvas.
    anchor->Place({0.5f, 0.5f}, {0, 150}, {10, 10});
    // Created after the anchor, so Init (in Awake) sees it set.
    auto* popup = root->AddComponent<UIPopUpAchivement>();
    popup->defaultPosition = anchor->gameObject();
    return root;
}

}  // namespace

// The one place that gathers the group's templates. The sandboxes register through it as well, so
// a template added here reaches both them and the game's set-up.
void RegisterProgressionTemplates(TemplateRegistry& registry) {
    registry.Register(LayerTemplateName(UICanvasKey::ACHIVEMENT_PANEL), BuildAchivementPanel);
    registry.Register(std::string(kTemplatePopUpAchivement), BuildPopUp);
    RegisterDailyRewardTemplate(registry);
    RegisterDailyQuestTemplate(registry);
    RegisterOpenChestTemplate(registry);
}

// The daily reward brings its own sandbox; the quest, chest and achievement sandboxes are set up
// here. Nothing is built yet: each lambda does its work when it is given a scene.
void RegisterProgressionSandboxes(SandboxRegistry& registry) {
    RegisterDailyRewardSandbox(registry);
    // The quest and chest layers on the run's profile, opened as the lobby opens them.
    for (UICanvasKey key : {UICanvasKey::DAILY_QUEST, UICanvasKey::OPEN_CHEST})
        registry.Register(
            key == UICanvasKey::DAILY_QUEST ? "daily_quest" : "open_chest",
            "the layer on the run's profile, in the screen's orientation", [key](Scene& scene) {
                // The order matters: the templates and the data hub come first, and the layer to
                // open is stored before the controller exists. The key is captured by value
                // because the loop variable is gone by the time this runs.
                RegisterProgressionTemplates(Engine::Current().templates);
                CreateDataHub(scene);
                // Without a data manager no first layer is set, and the controller is still
                // created.
                if (DataManager::instance)
                    DataManager::instance->fisrtLayer = static_cast<int>(key);
                auto* manager =
                    scene.CreateObject("UICanvasController")->AddComponent<UICanvasController>();
                manager->data = DataUICanvas::FromRegistry();
            });
    registry.Register(
        "achievements", "the achievement list on the run's profile, in the screen's orientation",
        [](Scene& scene) {
            // The same sequence as for the quest and chest layers, with the achievement list as
            // the first layer.
            RegisterProgressionTemplates(Engine::Current().templates);
            CreateDataHub(scene);
            if (DataManager::instance)
                DataManager::instance->fisrtLayer = static_cast<int>(UICanvasKey::ACHIVEMENT_PANEL);
            auto* manager =
                scene.CreateObject("UICanvasController")->AddComponent<UICanvasController>();
            manager->data = DataUICanvas::FromRegistry();
        });
}

}  // namespace parabola
