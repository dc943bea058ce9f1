// The row template of the achievement list: badge, name, description, and on the right the
// count, a padlock, or the bar toward the tier.
#include <string>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_factory.h"
#include "game/progression/achivement_controller.h"
#include "game/progression/achivement_icon.h"

namespace parabola {
namespace {

using namespace engine;

// Both overloads return the RectTransform on the object itself. The calls below use the result
// without a null check, so pass only objects that carry one, such as those made by the ui factory.
RectTransform* RT(Component* c) {
    return c->gameObject()->GetComponent<RectTransform>();
}
RectTransform* RT(Object* o) {
    return o->GetComponent<RectTransform>();
}

// A padlock drawn in its rectangle.
Object* Padlock(Object* parent) {
    Object* o = ui::MakeRect(parent, "Lock")->gameObject();
    auto* img = o->AddComponent<Image>();
    img->shape = ImageShape::Icon;
    img->raycastTarget = false;
    img->color = theme::kTextDim;
    img->icon = [](UiPainter& p, const UiRect& r, Color c) {
        const Vec2 m = r.center();
        // h is half the shorter side and every offset is a fraction of it, so the lock stays
        // centred and in proportion in a rectangle of another shape. In the 40 by 40 box used
        // below, h is 20.
        const float h = std::min(r.size().x, r.size().y) * 0.5f;
        p.Line({m.x - h * 0.42f, m.y}, {m.x - h * 0.42f, m.y - h * 0.45f}, h * 0.18f, c);
        p.Line({m.x + h * 0.42f, m.y}, {m.x + h * 0.42f, m.y - h * 0.45f}, h * 0.18f, c);
        // The shackle's arch is a large pie with a smaller one in the panel colour painted over
        // it, so the order matters. The radii follow the legs: 0.42 plus or minus half of the 0.18
        // stroke gives 0.51 and 0.33, which makes arch and legs equally thick.
        p.FillPie({m.x, m.y - h * 0.45f}, h * 0.51f, 270.0f, 180.0f, c);
        p.FillPie({m.x, m.y - h * 0.45f}, h * 0.33f, 270.0f, 180.0f, theme::kPanelInset);
        p.FillRoundedRect({{m.x - h * 0.7f, m.y - h * 0.1f}, {m.x + h * 0.7f, m.y + h * 0.85f}},
                          h * 0.15f, c);
        p.FillCircle({m.x, m.y + h * 0.32f}, h * 0.14f, theme::kPanelInset);
    };
    return o;
}

}  // namespace

void AchivementView::AddElement(int index, const std::string& name, const std::string& describe,
                                const std::string& iconActive, const std::string& iconDeactive) {
    if (!parentElement) return;
    // The slot comes from how many rows exist already, not from index, so rows stack in call
    // order. With two rows present, the third starts at 2 * (rowHeight + rowGap).
    const float y = float(listElement.size()) * (rowHeight + rowGap);
    Image* row =
        ui::MakePanel(parentElement, "Achivement" + std::to_string(index), theme::kPanel, 18.0f);
    row->raycastTarget = false;
    RT(row)->Place({0, 0}, {0, y}, {rowWidth, rowHeight}, {0, 0});
    Object* o = row->gameObject();
    auto* e = o->AddComponent<AchivementElement>();
    e->index = index;
    e->iconActive = iconActive;
    e->iconDeactive = iconDeactive;
    e->canvasGroup = o->AddComponent<CanvasGroup>();

    const float badge = rowHeight - 20.0f;
    Image* well = ui::MakePanel(o, "Badge", theme::kPanelInset, 16.0f);
    well->raycastTarget = false;
    well->shadow = {0, 0, 0, 0};
    RT(well)->Place({0, 0.5f}, {12, 0}, {badge, badge}, {0, 0.5f});
    e->imgIcon = ui::MakeRect(well->gameObject(), "Icon")
                     ->gameObject()
                     ->AddComponent<AchivementIconGraphic>();
    e->imgIcon->index = index;
    RT(e->imgIcon)->Stretch({6, 6}, {6, 6});

    // The badge ends at badge + 12, so the text starts 18 units after it. The 170 kept free on the
    // right is the progress block's width of 150 plus its margin of 20, so the text boxes end
    // where the bar begins.
    const float x0 = badge + 30.0f, right = 170.0f;
    e->txtTitle = ui::MakeLabel(o, name, theme::kBody + 2, theme::kText, TextAlign::Left);
    e->txtTitle->bold = true;
    e->txtTitle->wrap = false;
    RT(e->txtTitle)->Place({0, 0}, {x0, 12}, {rowWidth - x0 - right, 34}, {0, 0});
    e->txtDescribe =
        ui::MakeLabel(o, describe, theme::kCaption + 1, theme::kTextDim, TextAlign::Left);
    e->txtDescribe->wrap = true;
    e->txtDescribe->verticalAlignment = VerticalAlign::Top;
    RT(e->txtDescribe)->Place({0, 0}, {x0, 50}, {rowWidth - x0 - right, rowHeight - 56}, {0, 0});

    // Count, padlock and progress block share the right side of the row. All three are built and
    // handed over through e; this method does not choose which of them shows.
    e->txtAmount = ui::MakeLabel(o, "x0", theme::kHeading, theme::kGold, TextAlign::Right);
    e->txtAmount->bold = true;
    e->txtAmount->wrap = false;
    e->txtAmount->outline = theme::kOutline;
    RT(e->txtAmount)->Place({1, 0.5f}, {-24, 0}, {130, 48}, {1, 0.5f});
    e->objLock = Padlock(o);
    RT(e->objLock)->Place({1, 0}, {-28, 14}, {40, 40}, {1, 0});

    Object* progress = ui::MakeRect(o, "Progress")->gameObject();
    RT(progress)->Place({1, 1}, {-20, -16}, {150, 54}, {1, 1});
    e->txtProgress = ui::MakeLabel(progress, "", theme::kCaption, theme::kText, TextAlign::Right);
    e->txtProgress->wrap = false;
    e->txtProgress->bold = true;
    // Wider than the bar: "10000 / 10000 damage" reaches to its left.
    RT(e->txtProgress)->Place({1, 0}, {0, 0}, {230, 26}, {1, 0});
    Image* track = ui::MakePanel(progress, "Track", theme::kPanelInset, 8.0f);
    track->raycastTarget = false;
    track->shadow = {0, 0, 0, 0};
    RT(track)->Place({1, 1}, {0, 0}, {150, 16}, {1, 1});
    e->imgProgressFill = ui::MakePanel(track->gameObject(), "Fill", theme::kAccentAlt, 6.0f);
    e->imgProgressFill->raycastTarget = false;
    e->imgProgressFill->shadow = {0, 0, 0, 0};
    e->imgProgressFill->fillMethod = FillMethod::Horizontal;
    RT(e->imgProgressFill)->Stretch({2, 2}, {2, 2});
    e->objProgress = progress;

    // The row is added before the content is resized, so the height counts it: three rows give 3 *
    // (rowHeight + rowGap), with one gap left below the last.
    listElement.push_back(e);
    if (auto* content = parentElement->GetComponent<RectTransform>())
        content->sizeDelta.y = float(listElement.size()) * (rowHeight + rowGap);
}

}  // namespace parabola
