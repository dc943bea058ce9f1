// The message box's template (UICanvasPopup under the POPUP key): a title, a message, up to two
// buttons and a corner close on a dimmed screen, opening and closing with a short scale clip.
#pragma once

#include "engine/core/templates.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace parabola {

engine::Object* BuildMessageBox(engine::Scene& scene, bool animated);
// Registers "layer/POPUP".
void RegisterMessageBoxTemplate(engine::TemplateRegistry& registry);

}  // namespace parabola
