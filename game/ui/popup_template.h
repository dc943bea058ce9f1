// The message box's template under the layer manager's POPUP key: a dimmed backdrop, a panel
// with a gold title, the message, a row with the confirm and second-action buttons and a corner
// close. The panel is wider in landscape and taller in portrait.
#pragma once

#include "engine/core/templates.h"

namespace parabola {

struct PopupTemplateOptions {
    bool animated = true;  // the open and close clips; without them the box shows at once
};

// Registers "layer/POPUP".
void RegisterPopupTemplate(engine::TemplateRegistry& registry, PopupTemplateOptions options = {});

}  // namespace parabola
