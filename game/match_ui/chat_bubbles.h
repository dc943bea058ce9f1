// The quick-chat bubbles: one template per IdChat ("chat/TEXT_GOODGAME"...), a white speech
// bubble with the message or an emotion face that pops in and hides itself after a while, so it
// goes back to the chat's pool.
#pragma once

#include "engine/core/component.h"
#include "engine/core/templates.h"

namespace parabola {

// Deactivates its object a fixed time after each activation (game time).
class ChatBubbleAutoHide : public engine::Component {
  public:
    float timeHide = 2.5f;

  protected:
    void OnEnable() override;

  private:
    engine::Sequence HideLater();
};

// Registers the eleven bubble templates under ChatBubbleTemplateName(id).
void RegisterChatBubbleTemplates(engine::TemplateRegistry& registry);

}  // namespace parabola
