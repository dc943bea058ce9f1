// The loading overlay: shown over everything while something slow runs; with auto-hide it goes
// away by itself after a minute if nobody hides it.
#pragma once

#include "engine/core/component.h"

namespace parabola {

class UICanvasLoading : public engine::Component {
  public:
    static constexpr float kAutoHideSeconds = 60.0f;
    void ShowLoading(bool autoHide);
    void HideLoading();

  private:
    engine::Sequence AutoHide();
    engine::SequenceId autoHide_;
};

}  // namespace parabola
