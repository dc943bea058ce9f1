// The daily-quest layer's template ("layer/DAILY_QUEST"): a header with the totals, the points
// bar with its gifts, and the scrolling quest list whose rows are made by the row template.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/hub/data_manager.h"
#include "game/profile/data_shop_controller.h"
#include "game/progression/daily_quest_controller.h"
#include "game/progression/progression_templates.h"
#include "game/progression/progression_widgets.h"
#include "game/ui/base_button.h"
#include "game/ui/ui_canvas_controller.h"

namespace parabola {
namespace {

using namespace engine;
using widgets::RT;

struct QuestLayout {
    Vec2 reference;
    float width;    // of the points bar and the list
    float barTop;   // the points bar
    float listTop;  // the quest list
    float rowHeight;
    bool portrait;
};

// The list must start below the points bar, whose height is set in BuildView. Landscape: 96 + 140
// = 236, list at 250. Portrait: 180 + 200 = 380, list at 400. Change these values together.
const QuestLayout kLandscape{{1280, 720}, 1080, 96, 250, 100, false};
const QuestLayout kPortrait{{720, 1280}, 680, 180, 400, 190, true};

// Ten pips at kPointsPerPip points each make a full bar worth 100 points.
constexpr int kPips = 10;
constexpr int kItemsPerRow = 2;

// The picture is placed at the given point and the amount starts 4 units past half its size. With
// at.x = 48 and size 40, the text begins at 72. The amount is anchored by its left edge, so longer
// numbers grow to the right.
DailyQuestItemRewarder Item(Object* parent, Vec2 anchor, Vec2 at, float size) {
    DailyQuestItemRewarder item;
    item.imgBaseItem = widgets::MakeImage(parent, "Item");
    RT(item.imgBaseItem)->Place(anchor, at, {size, size});
    item.txtAmount = ui::MakeLabel(parent, "0", theme::kBody, theme::kText, TextAlign::Left);
    item.txtAmount->bold = true;
    item.txtAmount->wrap = false;
    item.txtAmount->outline = theme::kOutline;
    RT(item.txtAmount)->Place(anchor, {at.x + size * 0.5f + 4, at.y}, {70, 30}, {0, 0.5f});
    return item;
}

// Builds one row with placeholder values at the top of the list. StartLayer attaches the listeners
// and fills the rewards, and SetState moves the row to its place and sets progress, so nothing
// here depends on the player's state.
DailyQuestUIElement Row(Object* parent, const DailyQuestData& quest, int index, float width,
                        float height, bool portrait) {
    DailyQuestUIElement row;
    row.index = index;
    Image* panel = ui::MakePanel(parent, "Quest" + std::to_string(quest.id), theme::kPanel, 18);
    panel->raycastTarget = false;
    RT(panel)->Place({0, 0}, {0, 0}, {width, height}, {0, 0});
    Object* o = panel->gameObject();
    row.root = o;
    // In portrait the text spans the row and the rewards go beneath it; in landscape it takes 42
    // percent so that rewards and buttons fit beside it. A landscape row of 1064 gives about 447.
    const float textWidth = portrait ? width - 40 : width * 0.42f;
    row.txtDescription =
        ui::MakeLabel(o, quest.missionDescription, theme::kBody + 2, theme::kText, TextAlign::Left);
    row.txtDescription->bold = true;
    row.txtDescription->wrap = false;
    RT(row.txtDescription)->Place({0, 0}, {28, 12}, {textWidth, 34}, {0, 0});
    Image* track = ui::MakePanel(o, "Track", theme::kPanelInset, 10);
    track->raycastTarget = false;
    RT(track)->Place({0, 0}, {28, 56}, {textWidth * 0.75f, 22}, {0, 0});
    row.imgFiller = ui::MakePanel(track->gameObject(), "Fill", theme::kAccentAlt, 8);
    row.imgFiller->raycastTarget = false;
    row.imgFiller->fillMethod = FillMethod::Horizontal;
    RT(row.imgFiller)->Stretch({3, 3}, {3, 3});
    row.txtProcess = ui::MakeLabel(o, "0/0", theme::kBody, theme::kTextDim, TextAlign::Left);
    row.txtProcess->wrap = false;
    // The counter starts 8 units after the track, which begins at 28 and is three quarters of the
    // text width long.
    RT(row.txtProcess)->Place({0, 0}, {36 + textWidth * 0.75f, 52}, {100, 30}, {0, 0});
    // The done badge: a dot at the row's corner.
    Image* dot = ui::MakePanel(o, "Done", theme::kDanger, 9);
    dot->raycastTarget = false;
    RT(dot)->Place({0, 0}, {6, 6}, {18, 18}, {0, 0});
    row.objNotify = dot->gameObject();
    // The reward, then the two claim buttons on the right.
    const Vec2 itemsAt = portrait ? Vec2{48, height - 34} : Vec2{textWidth + 80, height * 0.5f};
    // Each row gets two reward slots, 120 apart, whatever the quest gives; StartLayer hides those
    // without a reward.
    for (int k = 0; k < kItemsPerRow; ++k)
        row.items.push_back(Item(o, {0, 0}, {itemsAt.x + float(k) * 120, itemsAt.y}, 40));
    const Vec2 button = portrait ? Vec2{170, 88} : Vec2{150, 60};  // 44 points on a phone
    row.btnClaimx2 =
        widgets::MakeBaseButton(o, "ClaimX2", "Video x2", theme::kAccentAlt, theme::kBody);
    RT(row.btnClaimx2)->Place({1, 1}, {-20, portrait ? -16.0f : -20.0f}, button, {1, 1});
    row.btnComplete = widgets::MakeBaseButton(o, "Claim", "Claim", theme::kAccent, theme::kBody);
    // Claim sits left of the video button with a gap of 20. In landscape the video button covers
    // 20 to 170 from the right edge, so Claim's right edge is at 40 + 150 = 190.
    RT(row.btnComplete)
        ->Place({1, 1}, {-40 - button.x, portrait ? -16.0f : -20.0f}, button, {1, 1});
    return row;
}

// Builds one orientation under its own root and stores the widgets in view for the controller. The
// root is also added to layer.views. It must run before StartLayer, which walks the gifts and
// calls elementUI.
void BuildView(Object* root, DailyQuestController& layer, DailQuestView& view,
               const std::string& name, const QuestLayout& L) {
    Object* o = ui::MakeRect(root, name)->gameObject();
    layer.views.push_back(o);
    Text* title = ui::MakeLabel(o, "Daily Quests", theme::kTitle, theme::kGold);
    title->bold = true;
    title->outline = theme::kOutline;
    title->outlineWidth = 2.5f;
    RT(title)->Place({0.5f, 0}, {0, L.portrait ? 40.0f : 18.0f}, {520, 60}, {0.5f, 0});
    view.btClose = widgets::BackButton(o);
    RT(view.btClose)->Place({0, 0}, {24, L.portrait ? 34.0f : 16.0f}, {88, 88}, {0, 0});
    if (L.portrait) {
        view.txtCoin = widgets::Total(o, "Coins", "icon.coin", {0.5f, 0}, {-100, 112});
        view.txtGem = widgets::Total(o, "Gems", "icon.gem", {0.5f, 0}, {100, 112});
    } else {
        view.txtCoin = widgets::Total(o, "Coins", "icon.coin", {1, 0}, {-220, 28});
        view.txtGem = widgets::Total(o, "Gems", "icon.gem", {1, 0}, {-24, 28});
    }

    // The points bar: the day's points, one pip per ten, and the gifts above their thresholds.
    Image* bar = ui::MakePanel(o, "Points", theme::kPanel, 20);
    bar->raycastTarget = false;
    RT(bar)->Place({0.5f, 0}, {0, L.barTop}, {L.width, L.portrait ? 200.0f : 140.0f}, {0.5f, 0});
    Object* b = bar->gameObject();
    Text* caption = ui::MakeLabel(b, "Points", theme::kCaption + 2, theme::kTextDim);
    RT(caption)->Place({0, 1}, {70, -82}, {110, 26}, {0.5f, 0.5f});
    view.txtCompleteQuest = ui::MakeLabel(b, "0", theme::kTitle, theme::kGold);
    view.txtCompleteQuest->bold = true;
    view.txtCompleteQuest->outline = theme::kOutline;
    RT(view.txtCompleteQuest)->Place({0, 1}, {70, -44}, {110, 50}, {0.5f, 0.5f});
    // The pips share what is left after 150 units for the points total and 40 on the right. In
    // landscape that is 890, so each pip has 89 units; it is drawn 4 narrower and shifted by 2,
    // which leaves a gap of 4 between neighbours.
    const float pipsX = 150, pipsW = L.width - pipsX - 40, pipW = pipsW / float(kPips);
    // SetState recolours pips and gift buttons from these four fields, so they must be set for
    // each view.
    view.currentPointOn = theme::kGold;
    view.currentPointOff = theme::kPanelInset;
    view.sprButonAllowReceived = theme::kGold;
    view.sprButtonDefault = theme::kPanelLight;
    for (int k = 0; k < kPips; ++k) {
        Image* pip = ui::MakePanel(b, "Pip" + std::to_string(k), theme::kPanelInset, 6);
        pip->raycastTarget = false;
        RT(pip)->Place({0, 1}, {pipsX + float(k) * pipW + 2, -40}, {pipW - 4, 16}, {0, 0.5f});
        view.listShowPointCurrent.push_back(pip);
    }
    // Gift i sits at its threshold along the bar.
    std::vector<int> targets;
    // The number of gift buttons is fixed here. StartLayer fills existing gifts but adds none, so
    // the hub and its shop data must be ready before the layer is built; otherwise the bar has no
    // gifts.
    if (DataManager* hub = DataManager::instance)
        if (hub->dataShop) targets = hub->dataShop->dailyGiftPoint.listPointGiveGift;
    // The last target is taken as the full length of the bar, so the targets should be in
    // ascending order. The floor of 1 prevents a division by zero.
    const float top = targets.empty() ? 1.0f : float(std::max(targets.back(), 1));
    for (int i = 0; i < int(targets.size()); ++i) {
        ElementGiftPoint gift;
        gift.index = i;
        // The ratio is capped at 1, so a target above the last one stays at the bar's end. The
        // shift of 60 keeps the last button inside the panel: in landscape its centre is 150 + 890
        // - 60 = 980, and with a width of 150 it ends at 1055 of 1080.
        const float x = pipsX + pipsW * std::min(float(targets[size_t(i)]) / top, 1.0f) - 60;
        gift.btReceiveGift = widgets::MakeBaseButton(b, "Gift" + std::to_string(i), "",
                                                     theme::kPanelLight, theme::kBody);
        RT(gift.btReceiveGift)
            ->Place({0, 0}, {x, 10}, {L.portrait ? 120.0f : 150.0f, L.portrait ? 140.0f : 78.0f},
                    {0.5f, 0});
        // The button is the gift's root, so hiding a claimed gift also hides its label and items.
        // Its own Image is what SetState recolours.
        gift.root = gift.btReceiveGift->gameObject();
        gift.imgButton = gift.root->GetComponent<Image>();
        Object* g = gift.root;
        gift.txtTarget = ui::MakeLabel(g, "0", theme::kCaption + 2, theme::kTextDark);
        gift.txtTarget->bold = true;
        RT(gift.txtTarget)->Place({0.5f, 1}, {0, -14}, {100, 24}, {0.5f, 0.5f});
        for (int k = 0; k < 2; ++k) {
            // The narrow portrait button stacks its two items 44 apart; the wider landscape one
            // sets them side by side, 72 apart.
            const Vec2 at =
                L.portrait ? Vec2{-20, 28.0f + float(k) * 44} : Vec2{-58 + float(k) * 72, 28};
            gift.items.push_back(Item(g, {0.5f, 0}, at, 30));
            gift.items.back().txtAmount->fontSize = theme::kCaption + 1;
        }
        view.listRewardPoint.push_back(gift);
    }

    ScrollView* list = ui::MakeScrollView(o, "List");
    // The list is anchored to the top and bottom of the view, so its height follows the screen.
    // The negative size takes off listTop and a bottom margin of 20: a view 720 high in landscape
    // gives 720 - 250 - 20 = 450.
    RT(list)->anchorMin = {0.5f, 0};
    RT(list)->anchorMax = {0.5f, 1};
    RT(list)->pivot = {0.5f, 0};
    RT(list)->anchoredPosition = {0, L.listTop};
    RT(list)->sizeDelta = {L.width, -L.listTop - 20.0f};
    view.parentQuest = list->content->gameObject();
    // SetState stacks rows by this value, so it must equal the height the rows are built with
    // below.
    view.rowHeight = L.rowHeight;
    const float width = L.width - 16, height = L.rowHeight;
    const bool portrait = L.portrait;
    // The template is called later, from StartLayer, so it captures plain copies and does not
    // depend on the layout reference.
    view.elementUI = [width, height, portrait](Object* parent, const DailyQuestData& quest,
                                               int index) {
        return Row(parent, quest, index, width, height, portrait);
    };
}

// The backdrop is created before the two views so that it lies behind them. Both views are filled
// before the root is returned, which leaves the controller ready for StartLayer.
Object* BuildDailyQuest(Scene& scene) {
    Canvas* canvas = ui::MakeCanvas(scene, "DailyQuest", 0);
    Object* root = canvas->gameObject();
    auto* backdrop = ui::MakeRect(root, "Backdrop")->gameObject()->AddComponent<Image>();
    backdrop->color = theme::kBackdrop;  // takes every touch behind the layer
    auto* layer = root->AddComponent<DailyQuestController>();
    layer->position = Position::Bottom;
    layer->isAllowBack = true;
    layer->lockCanvasScale = true;
    BuildView(root, *layer, layer->dailyQuestView.landscape(), "Landscape", kLandscape);
    BuildView(root, *layer, layer->dailyQuestView.portrait(), "Portrait", kPortrait);
    return root;
}

}  // namespace

// Only the builder is registered, under the layer's key; no objects are created at this point.
void RegisterDailyQuestTemplate(TemplateRegistry& registry) {
    registry.Register(LayerTemplateName(UICanvasKey::DAILY_QUEST), BuildDailyQuest);
}

}  // namespace parabola
