/*
 * Small building blocks shared by layer templates: pictures, styled buttons and the boxes that
 * show a total. They build on each other and on the ui factory, and each creates its objects under
 * the given parent and returns the component the caller goes on to place or fill. Plain images
 * ignore touches, so decoration never blocks what lies behind it.
 */
#include "game/progression/progression_widgets.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/base_button.h"

namespace parabola::widgets {

using namespace engine;

RectTransform* RT(Component* c) {
    return c->gameObject()->GetComponent<RectTransform>();
}

Image* MakeImage(Object* parent, const std::string& name) {
    auto* img = ui::MakeRect(parent, name)->gameObject()->AddComponent<Image>();
    img->raycastTarget = false;
    return img;
}

void Icon(Image* image, const std::string& pictureKey) {
    image->shape = ImageShape::Icon;
    // The key is looked up once, at this call, so a different picture needs another call.
    image->icon = PictureCatalogue::Get().Resolve(pictureKey);
    image->raycastTarget = false;
}

BaseButton* MakeBaseButton(Object* parent, const std::string& name, const std::string& label,
                           Color colour, float size) {
    Button* b = ui::MakeButton(parent, name, label, colour);
    // The factory's label is restyled if it is found; otherwise the button is kept as it came.
    if (Object* l = b->gameObject()->Find("Label"))
        if (auto* t = l->GetComponent<Text>()) {
            t->fontSize = size;
            t->bold = true;
            t->color = theme::kTextDark;
            // Zero alpha makes the outline invisible behind the dark text.
            t->outline = {0, 0, 0, 0};
        }
    auto* base = b->gameObject()->AddComponent<BaseButton>();
    base->btnClicker = b;
    return base;
}

BaseButton* BackButton(Object* parent) {
    BaseButton* base = MakeBaseButton(parent, "Back", "", theme::kPanelLight, theme::kBody);
    base->gameObject()->GetComponent<Image>()->shape = ImageShape::Circle;
    Image* icon = MakeImage(base->gameObject(), "Icon");
    icon->shape = ImageShape::Icon;
    icon->icon = [](UiPainter& p, const UiRect& r, Color c) {
        const Vec2 m = r.center();
        const float h = std::min(r.size().x, r.size().y) * 0.5f;
        p.Line({m.x + h * 0.35f, m.y - h * 0.7f}, {m.x - h * 0.35f, m.y}, h * 0.3f, c);
        p.Line({m.x - h * 0.35f, m.y}, {m.x + h * 0.35f, m.y + h * 0.7f}, h * 0.3f, c);
    };
    icon->color = theme::kText;
    RT(icon)->Stretch({20, 18}, {22, 18});
    return base;
}

Text* Total(Object* parent, const std::string& name, const std::string& pictureKey, Vec2 anchor,
            Vec2 at) {
    Image* pill = ui::MakePanel(parent, name, theme::kPanelInset, 26);
    // The pivot follows the anchor, so the offset is measured to the matching edge: anchor 1 with
    // -24 ends the box 24 units from the right.
    RT(pill)->Place(anchor, at, {180, 52}, {anchor.x, 0});
    Image* i = MakeImage(pill->gameObject(), "Icon");
    Icon(i, pictureKey);
    RT(i)->Place({0, 0.5f}, {30, 0}, {40, 40});
    Text* t = ui::MakeLabel(pill->gameObject(), "0", theme::kBody, theme::kText, TextAlign::Right);
    t->bold = true;
    // The icon ends at 50, so the text starts at 56 and keeps 106 of the 180 units.
    RT(t)->Stretch({56, 0}, {18, 0});
    return t;
}

}  // namespace parabola::widgets
