/*
 * Builds the widget tree of the daily-reward layer and hands its pieces to DailyRewardController
 * through public pointers. One canvas gets two complete views, landscape and portrait, both made
 * by the same routine from a table of measures; a view holds seven day cells and a larger panel
 * for the waiting day. The texts set here are placeholders: no reward data is read and no click is
 * handled. The sandbox registers the template first, then creates the hub, prepares the profile,
 * and creates the canvas controller last.
 */
#include "game/progression/daily_reward_template.h"

#include <algorithm>
#include <string>

#include "engine/app/sandbox.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_factory.h"
#include "game/hub/data_manager.h"
#include "game/profile/data_shop_controller.h"
#include "game/profile/user_profile_controller.h"
#include "game/progression/daily_reward_controller.h"
#include "game/progression/progression_widgets.h"
#include "game/ui/base_button.h"
#include "game/ui/picture_catalogue.h"
#include "game/ui/ui_canvas_controller.h"

namespace parabola {
namespace {

using namespace engine;
using widgets::BackButton;
using widgets::MakeBaseButton;
using widgets::MakeImage;
using widgets::RT;
using widgets::Total;

// The measures in which the two views differ. gridTop, todayTop and buttonsTop are distances down
// from the top edge and are not worked out from each other, so a taller cell or panel needs the
// ones below it moved by hand. In landscape the cells end at 132 + 176 = 308, today's panel runs
// from 352 to 552 and the buttons from 586 to 674, out of 720.
struct Layout {
    Vec2 reference;
    int columns;
    Vec2 cell;
    float gap, gridTop, todayTop;
    Vec2 today;
    float buttonsTop;
    bool stackButtons;
};

const Layout kLandscape{{1280, 720}, 7, {140, 176}, 16, 132, 352, {620, 200}, 586, false};
// Four columns put the seven days on two rows, from 236 to 432 and from 462 to 658, above today's
// panel at 700. The lower of the stacked buttons ends at 990 + 120 + 96 = 1206, out of 1280.
const Layout kPortrait{{720, 1280}, 4, {150, 196}, 16, 236, 700, {640, 250}, 990, true};

using IconFn = PictureCatalogue::Picture;

// Makes the image paint itself through fn and lets touches pass through it.
void Icon(Image* image, IconFn fn) {
    image->shape = ImageShape::Icon;
    image->icon = std::move(fn);
    image->raycastTarget = false;
}

// Builds one day's cell with all its looks present at once: plain, chosen and received. Choosing
// between them is left to DailyRewardElement, which gets the pointers filled in here.
DailyRewardElement* Cell(Object* parent, int index, const Layout& L) {
    const int col = index % L.columns, row = index / L.columns;
    // The last row may be short and is centred by its own count. In portrait, index 4 is on row 1
    // with min(4, 7 - 4) = 3 cells, so the row is 3 * 150 + 2 * 16 = 482 wide and its first cell
    // is centred at -241 + 75 = -166. The 7 must match the loop in BuildView: an index of 7 in
    // landscape would find 0 cells in its row.
    const int inRow = std::min(L.columns, 7 - row * L.columns);
    const float rowWidth = float(inRow) * L.cell.x + float(inRow - 1) * L.gap;
    const float x = -rowWidth * 0.5f + L.cell.x * 0.5f + float(col) * (L.cell.x + L.gap);
    // x and y are the cell's centre, hence the half height. Rows are 14 units further apart than
    // columns: in portrait the centres lie at 334 and 560.
    const float y = L.gridTop + L.cell.y * 0.5f + float(row) * (L.cell.y + L.gap + 14);
    Object* o = ui::MakeRect(parent, "Day" + std::to_string(index + 1))->gameObject();
    o->GetComponent<RectTransform>()->Place({0.5f, 0}, {x, y}, L.cell);
    auto* cell = o->AddComponent<DailyRewardElement>();
    cell->objUnChoosed = ui::MakePanel(o, "Plain", theme::kPanelLight, 18);
    cell->objChoosed = ui::MakePanel(o, "Chosen", theme::kGold, 18);
    cell->objChoosed->shadow = theme::kShadow;
    Image* inner = ui::MakePanel(cell->objChoosed->gameObject(), "Inner", theme::kPanel, 14);
    // The inset of 5 leaves a gold rim showing around the inner panel. Being a child of the chosen
    // panel, it comes and goes with it.
    RT(inner)->Stretch({5, 5}, {5, 5});
    cell->txtDay = ui::MakeLabel(o, "Day", theme::kCaption + 2, theme::kText);
    cell->txtDay->bold = true;
    RT(cell->txtDay)->Place({0.5f, 0}, {0, 10}, {L.cell.x - 12, 30}, {0.5f, 0});
    cell->imgIcon = MakeImage(o, "Icon");
    RT(cell->imgIcon)->Place({0.5f, 0.5f}, {0, -10}, {72, 72});
    cell->imgFootBG = MakeImage(o, "Foot");
    RT(cell->imgFootBG)->Place({0.5f, 1}, {0, -8}, {L.cell.x - 24, 34}, {0.5f, 1});
    // Same rectangle as the foot image above, so the amount sits on the foot; change both
    // together. It is an object of its own, so the amount can be hidden while the foot stays.
    cell->objPanelReward = ui::MakeRect(o, "Amount")->gameObject();
    cell->objPanelReward->GetComponent<RectTransform>()->Place({0.5f, 1}, {0, -8},
                                                               {L.cell.x - 24, 34}, {0.5f, 1});
    cell->txtQuantity = ui::MakeLabel(cell->objPanelReward, "0", theme::kBody, theme::kText);
    cell->txtQuantity->bold = true;
    cell->txtQuantity->outline = theme::kOutline;
    // Received: a dimming veil with a tick.
    Image* veil = ui::MakePanel(o, "Received", Color::Hex(0x0B1022, 150), 18);
    Image* tick = MakeImage(veil->gameObject(), "Tick");
    Icon(tick, [](UiPainter& p, const UiRect& r, Color) {
        const Vec2 m = r.center();
        // Half the shorter side, so the tick keeps its proportions in any rectangle. At 64 by 64,
        // h is 32 and the stroke about 7 wide.
        const float h = std::min(r.size().x, r.size().y) * 0.5f;
        p.FillCircle(m, h, Color::Hex(0x4CD964));
        p.Line({m.x - h * 0.5f, m.y}, {m.x - h * 0.1f, m.y + h * 0.4f}, h * 0.22f, theme::kText);
        p.Line({m.x - h * 0.1f, m.y + h * 0.4f}, {m.x + h * 0.55f, m.y - h * 0.4f}, h * 0.22f,
               theme::kText);
    });
    RT(tick)->Place({0.5f, 0.5f}, {0, 0}, {64, 64});
    // The tick is the veil's child, so switching this one object shows or hides both.
    cell->objReceived = veil->gameObject();
    return cell;
}

// Builds one orientation's widgets and returns the view with its pointers set. The caller still
// has to add it to the layer's lists.
DailyRewardView* BuildView(Object* root, const std::string& name, const Layout& L) {
    Object* o = ui::MakeRect(root, name)->gameObject();
    auto* view = o->AddComponent<DailyRewardView>();
    // The orientation comes from the reference size alone; it picks the header positions and
    // button sizes that Layout does not hold.
    const bool portrait = L.reference.y > L.reference.x;

    Text* title = ui::MakeLabel(o, "Daily Reward", theme::kTitle, theme::kGold);
    title->bold = true;
    title->outline = theme::kOutline;
    title->outlineWidth = 2.5f;
    RT(title)->Place({0.5f, 0}, {0, portrait ? 44.0f : 24.0f}, {520, 60}, {0.5f, 0});
    Text* hint =
        ui::MakeLabel(o, "Come back every day for a new reward", theme::kBody, theme::kTextDim);
    RT(hint)->Place({0.5f, 0}, {0, portrait ? 176.0f : 84.0f}, {640, 32}, {0.5f, 0});
    view->btnBack = BackButton(o);
    const float back = portrait ? 88.0f : 76.0f;  // a fingertip on a phone held upright
    RT(view->btnBack)->Place({0, 0}, {24, portrait ? 36.0f : 20.0f}, {back, back}, {0, 0});
    if (portrait) {
        view->txtCoinShow = Total(o, "Coins", "icon.coin", {0.5f, 0}, {-100, 112});
        view->txtGemShow = Total(o, "Gems", "icon.gem", {0.5f, 0}, {100, 112});
    } else {
        view->txtCoinShow = Total(o, "Coins", "icon.coin", {1, 0}, {-220, 32});
        view->txtGemShow = Total(o, "Gems", "icon.gem", {1, 0}, {-24, 32});
    }

    view->transParentElement = ui::MakeRect(o, "Days")->gameObject();
    // Cells are added in day order, so a place in listElement is also the calendar index.
    for (int i = 0; i < 7; ++i)
        view->listElement.push_back(Cell(view->transParentElement, i, L));

    // Today's panel: the waiting day, large.
    Image* today = ui::MakePanel(o, "Today", theme::kPanel, theme::kPanelRadius);
    today->shadow = theme::kShadow;
    RT(today)->Place({0.5f, 0}, {0, L.todayTop}, L.today, {0.5f, 0});
    Image* halo = MakeImage(today->gameObject(), "Halo");
    halo->shape = ImageShape::Circle;
    halo->color = Color::Hex(0xFFD166, 60);
    // Leaves 20 units above and below the halo: 160 in landscape, 210 in portrait. The icon is 30
    // smaller and shares the halo's centre.
    const float iconSize = L.today.y - 40;
    RT(halo)->Place({0, 0.5f}, {40 + iconSize * 0.5f, 0}, {iconSize, iconSize});
    view->imgIcon = MakeImage(today->gameObject(), "Icon");
    RT(view->imgIcon)->Place({0, 0.5f}, {40 + iconSize * 0.5f, 0}, {iconSize - 30, iconSize - 30});
    view->txtDay =
        ui::MakeLabel(today->gameObject(), "Day 1", theme::kHeading, theme::kText, TextAlign::Left);
    view->txtDay->bold = true;
    // The halo ends at 40 + iconSize, so the text starts 20 to its right. In landscape that is
    // 220, which leaves 620 - 220 - 20 = 380 for the text.
    const float textX = 60 + iconSize;
    RT(view->txtDay)->Place({0, 0.5f}, {textX, -34}, {L.today.x - textX - 20, 44}, {0, 0.5f});
    view->objRewardQuantity = ui::MakeRect(today->gameObject(), "Amount")->gameObject();
    view->objRewardQuantity->GetComponent<RectTransform>()->Place(
        {0, 0.5f}, {textX, 26}, {L.today.x - textX - 20, 60}, {0, 0.5f});
    view->txtQuantity =
        ui::MakeLabel(view->objRewardQuantity, "0", theme::kTitle, theme::kGold, TextAlign::Left);
    view->txtQuantity->bold = true;
    view->txtQuantity->outline = theme::kOutline;

    // Claim, and claim twice as much after a video.
    const Vec2 claimSize = portrait ? Vec2{420, 96} : Vec2{280, 88};
    const Vec2 videoSize = portrait ? Vec2{420, 96} : Vec2{320, 88};
    view->btnClaim = MakeBaseButton(o, "Claim", "Claim", theme::kAccent, theme::kHeading);
    view->btnClaim->gameObject()->GetComponent<engine::Button>()->landsFocus = true;
    view->btnWatchVideoToClaim =
        MakeBaseButton(o, "Claim2x", "Watch video: x2", theme::kAccentAlt, theme::kBody + 2);
    // Side by side, the buttons span -310 to -30 and 10 to 330 around the middle, a gap of 40.
    // Stacked, a step of 120 with a height of 96 leaves 24 between them.
    if (L.stackButtons) {
        RT(view->btnClaim)->Place({0.5f, 0}, {0, L.buttonsTop}, claimSize, {0.5f, 0});
        RT(view->btnWatchVideoToClaim)
            ->Place({0.5f, 0}, {0, L.buttonsTop + 120}, videoSize, {0.5f, 0});
    } else {
        RT(view->btnClaim)->Place({0.5f, 0}, {-170, L.buttonsTop}, claimSize, {0.5f, 0});
        RT(view->btnWatchVideoToClaim)->Place({0.5f, 0}, {170, L.buttonsTop}, videoSize, {0.5f, 0});
    }
    return view;
}

Object* BuildDailyReward(Scene& scene) {
    Canvas* canvas = ui::MakeCanvas(scene, "DailyReward", 0);
    Object* root = canvas->gameObject();
    auto* backdrop = ui::MakeRect(root, "Backdrop")->gameObject()->AddComponent<Image>();
    backdrop->color = theme::kBackdrop;  // takes every touch behind the calendar
    auto* layer = root->AddComponent<DailyRewardController>();
    layer->position = Position::Bottom;
    layer->isAllowBack = true;
    layer->lockCanvasScale = false;  // the base sets the reference for the orientation
    // The order matters: the controller expects landscape at 0 and portrait at 1. Both lists are
    // filled in the same pass so that an index means the same view in each.
    for (int i = 0; i < 2; ++i) {
        DailyRewardView* v =
            BuildView(root, i == 0 ? "Landscape" : "Portrait", i == 0 ? kLandscape : kPortrait);
        layer->dailyRewardViews.push_back(v);
        layer->views.push_back(v->gameObject());
    }
    return root;
}

// Registers a picture only when its key is still free, so one registered earlier stays and a
// repeated call changes nothing.
void RegisterPictures(PictureCatalogue& pictures) {
    if (!pictures.Has("icon.chest"))
        pictures.Register("icon.chest", [](UiPainter& p, const UiRect& r, Color) {
            const Vec2 m = r.center();
            const float w = std::min(r.size().x, r.size().y) * 0.46f;
            const Color wood = Color::Hex(0xB5651D), band = Color::Hex(0xFFD166);
            p.FillRoundedRect({{m.x - w, m.y - w * 0.2f}, {m.x + w, m.y + w * 0.75f}}, w * 0.12f,
                              wood);
            p.FillRoundedRect({{m.x - w, m.y - w * 0.75f}, {m.x + w, m.y - w * 0.1f}}, w * 0.3f,
                              Color::Hex(0xD9822B));
            // Painted after the body and the lid, this band covers the strip from -0.2w to -0.1w
            // where the two overlap. The lock plate comes last, to lie over both bands.
            p.FillRect({{m.x - w, m.y - w * 0.2f}, {m.x + w, m.y - w * 0.05f}}, band);
            p.FillRect({{m.x - w * 0.12f, m.y - w * 0.75f}, {m.x + w * 0.12f, m.y + w * 0.75f}},
                       band);
            p.FillRoundedRect({{m.x - w * 0.2f, m.y - w * 0.3f}, {m.x + w * 0.2f, m.y + w * 0.15f}},
                              w * 0.06f, Color::Hex(0x6B3E12));
        });
    if (!pictures.Has("daily.footer.today"))
        pictures.Register("daily.footer.today", [](UiPainter& p, const UiRect& r, Color) {
            // A radius of half the height gives fully round ends: 17 for a cell's foot of 34.
            p.FillRoundedRect(r, r.size().y * 0.5f, theme::kGold);
        });
    if (!pictures.Has("daily.footer.other"))
        pictures.Register("daily.footer.other", [](UiPainter& p, const UiRect& r, Color) {
            p.FillRoundedRect(r, r.size().y * 0.5f, theme::kPanelInset);
        });
}

}  // namespace

// The template goes into the given registry, but the pictures go into the shared catalogue.
void RegisterDailyRewardTemplate(TemplateRegistry& registry) {
    registry.Register(LayerTemplateName(UICanvasKey::DAILY_REWARD), BuildDailyReward);
    RegisterPictures(PictureCatalogue::Get());
}

void RegisterDailyRewardSandbox(SandboxRegistry& registry) {
    registry.Register(
        "daily_reward", "the daily reward calendar on the run's profile, with a day waiting",
        [](Scene& scene) {
            RegisterDailyRewardTemplate(Engine::Current().templates);
            CreateDataHub(scene);
            if (DataManager* hub = DataManager::instance) {
                // Set before the canvas controller below is created.
                hub->fisrtLayer = static_cast<int>(UICanvasKey::DAILY_REWARD);
                // Days 1 and 2 claimed, day 3 waiting, so every look of a cell shows.
                if (UserProfileController* p = hub->userProfile) {
                    // Both counters are only ever raised, so a profile that is further along keeps
                    // its own days. From 0 and 0 they become 3 and 2, and since 2 < 3 the day at
                    // index 2 is waiting.
                    if (p->dataPlayer.dayPlay < 3) p->dataPlayer.dayPlay = 3;
                    if (p->dataPlayer.dayRewarded < 2) p->dataPlayer.dayRewarded = 2;
                }
            }
            auto* manager =
                scene.CreateObject("UICanvasController")->AddComponent<UICanvasController>();
            manager->data = DataUICanvas::FromRegistry();
        });
}

}  // namespace parabola
