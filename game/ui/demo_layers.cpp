#include "game/ui/demo_layers.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_factory.h"
#include "game/ui/base_button.h"
#include "game/ui/message_box_template.h"
#include "game/ui/ui_canvas_popup.h"
#include "game/ui/varnok_ui_canvas.h"

namespace parabola {
namespace {

using namespace engine;

class DemoScreen : public VarnokUICanvas {};
class DemoPanel : public AbsUICanvas {};

Object* LayerRoot(Scene& scene, const std::string& name) {
    return ui::MakeCanvas(scene, name, 0)->gameObject();
}

Object* BuildScreen(Scene& scene) {
    Object* root = LayerRoot(scene, "Screen");
    auto* layer = root->AddComponent<DemoScreen>();
    // The order matters: views[0] is the landscape view and views[1] the portrait one.
    for (int i = 0; i < 2; ++i) {
        RectTransform* view = ui::MakeRect(root, i == 0 ? "ViewLandscape" : "ViewPortrait");
        view->gameObject()->AddComponent<Image>()->color = theme::kBackdrop;
        Text* t =
            ui::MakeLabel(view->gameObject(), i == 0 ? "Landscape" : "Portrait", theme::kTitle);
        t->gameObject()->GetComponent<RectTransform>()->Place({0.5f, 0}, {0, 60}, {600, 60});
        layer->views.push_back(view->gameObject());
    }
    layer->isAllowBack = true;
    return root;
}

Object* BuildPanel(Scene& scene, Position position, bool hideBehind) {
    Object* root = LayerRoot(scene, "Panel");
    Image* panel = ui::MakePanel(root, "Content");
    panel->gameObject()->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {}, {500, 300});
    auto* layer = root->AddComponent<DemoPanel>();
    layer->gContentAll = panel->gameObject();
    layer->position = position;
    // The panel keeps the default AnimType::None, so with this flag set the manager's ShowLayer
    // deactivates the layer beneath at once.
    layer->hideBehindLayers = hideBehind;
    layer->isAllowBack = true;
    return root;
}

}  // namespace

void RegisterDemoLayerTemplates(TemplateRegistry& registry, DemoLayerOptions options) {
    // The option is copied into the lambda because the builder runs after this function's
    // parameters are gone.
    registry.Register(
        LayerTemplateName(UICanvasKey::POPUP),
        [animated = options.popupAnimated](Scene& s) { return BuildMessageBox(s, animated); });
    registry.Register(LayerTemplateName(UICanvasKey::CANVAS_LOBBY), BuildScreen);
    registry.Register(LayerTemplateName(UICanvasKey::SETTING_UI),
                      [](Scene& s) { return BuildPanel(s, Position::Middle, false); });
    registry.Register(LayerTemplateName(UICanvasKey::TUTORIAL_UI),
                      [](Scene& s) { return BuildPanel(s, Position::Bottom, true); });
}

}  // namespace parabola
