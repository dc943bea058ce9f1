// The floating reward bubble of an achievement: a badge, the achievement's name and what it
// paid, popping in at a point of the screen, rising a little and fading, then removing itself
// once its animation has finished. It keeps its own canvas, scaled for the orientation it was
// made in, and is made from the data hub's bubble template.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/math/vec2.h"

namespace engine {
class CameraComponent;
class Canvas;
class CanvasScaler;
class Image;
class RectTransform;
class Text;
class TemplateRegistry;
class UiAnimator;
class UiPainter;
struct UiRect;
struct Color;
}  // namespace engine

namespace parabola {

inline constexpr const char* kTemplateScoreBubble = "score_bubble";
inline constexpr const char* kScoreBubbleClip = "Bubbling";

class ScoreBubble : public engine::Component {
  public:
    using Icon = std::function<void(engine::UiPainter&, const engine::UiRect&, engine::Color)>;

    engine::Canvas* canvas = nullptr;
    engine::CanvasScaler* canvasScale = nullptr;
    engine::Text* txtNameAchive = nullptr;
    engine::Text* txtAmount = nullptr;
    engine::Image* imgIconAchive = nullptr;
    engine::RectTransform* transformChild = nullptr;  // the moving part
    engine::UiAnimator* animationc = nullptr;
    bool isInit = false;

    // Makes a bubble from the hub's template showing icon, name and quantity centred on a
    // point of the screen (pixels from the top left). nullptr without a hub or template.
    static ScoreBubble* Bubbling(engine::CameraComponent* uiCam, Icon icon,
                                 const std::string& nameAchive, const std::string& quantity,
                                 engine::Vec2 position);

    // Takes the canvas, scaler and animation of the object, scales for the orientation and
    // moves the bubble to position (keeping its depth), then starts its animation.
    void Init(engine::CameraComponent* uiCam, engine::Vec2 position);

    // The pixels the bubble covers over its life, its box and its rise (as last laid out).
    engine::UiRect ScreenArea() const;
    // How far the bubble rises over its life, in canvas units.
    static constexpr float kRise = 40.0f;

  protected:
    void Update() override;
};

// Registers the bubble's template under kTemplateScoreBubble.
void RegisterScoreBubbleTemplate(engine::TemplateRegistry& registry);

}  // namespace parabola
