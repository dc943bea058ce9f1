/*
 * Picks the view that suits the screen ratio and retunes the canvas scaler on the same object.
 */
#include "engine/ui/orientation_views.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_screen.h"

namespace engine {

void OrientationViews::Apply() {
    // A square screen counts as landscape.
    bool land = UiScreen::Ratio() >= 1.0f;
    // The state is compared first, so SetActive runs only on a change.
    if (landscape && landscape->activeSelf() != land) landscape->SetActive(land);
    if (portrait && portrait->activeSelf() == land) portrait->SetActive(!land);
    if (auto* s = gameObject()->GetComponent<CanvasScaler>()) {
        s->referenceResolution = land ? landscapeReference : portraitReference;
        s->matchWidthOrHeight = land ? 0.0f : 1.0f;
    }
}

}  // namespace engine
