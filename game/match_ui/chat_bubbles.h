// The quick-chat bubbles: one template per IdChat ("chat/TEXT_GOODGAME"...), a white speech
// bubble with the message or an emotion face that pops in and hides itself after a while
// (AutoHideObject), so it goes back to the chat's pool.
#pragma once

#include "engine/core/templates.h"

namespace parabola {

// Registers the eleven bubble templates under ChatBubbleTemplateName(id).
void RegisterChatBubbleTemplates(engine::TemplateRegistry& registry);

}  // namespace parabola
