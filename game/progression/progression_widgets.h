// Widgets shared by the progression layers' templates: a picture, a labelled game button, the
// round back button and a currency total.
#pragma once

#include <string>

#include "engine/ui/ui_factory.h"
#include "game/ui/picture_catalogue.h"

namespace parabola {

class BaseButton;

namespace widgets {

engine::RectTransform* RT(engine::Component* c);
engine::Image* MakeImage(engine::Object* parent, const std::string& name);
void Icon(engine::Image* image, const std::string& pictureKey);
BaseButton* MakeBaseButton(engine::Object* parent, const std::string& name,
                           const std::string& label, engine::Color colour, float size);
BaseButton* BackButton(engine::Object* parent);
// A dark pill with the currency's picture and the amount; returns the amount's text.
engine::Text* Total(engine::Object* parent, const std::string& name, const std::string& pictureKey,
                    engine::Vec2 anchor, engine::Vec2 at);

}  // namespace widgets
}  // namespace parabola
