// Canvases: the roots of UI trees, drawn after the world by sort order. A canvas lays out its
// subtree from the screen (through its scaler) and draws it; a canvas nested inside another is
// laid out by the outer one but drawn on its own at the outer order plus its offset, unless it
// overrides the order. Companions: the scaler, canvas groups (alpha, interactable, raycast
// blocking), rect masks (clip) and the touch receiver that lets a canvas take the pointer.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer2d.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Chooses how many pixels a canvas unit takes: the screen compared with a reference resolution,
// matching its width (0), its height (1) or a blend in between (log-space, so 0.5 is fair).
class CanvasScaler : public Component {
  public:
    Vec2 referenceResolution{1280.0f, 720.0f};
    float matchWidthOrHeight = 0.0f;
    float ScaleFactor(Vec2 screen) const;
};

class CanvasGroup : public Component {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Clips its subtree (drawing and the pointer) to its rectangle.
class RectMask : public Component {};

// Lets the pointer reach a canvas; switched off, the canvas is skipped by hit testing and the
// pointer falls through to what lies below.
class TouchReceiver : public Component {};

class Canvas : public ScreenRenderer {
  public:
    float planeDistance = 100.0f;       // nearer canvases win ties of sort order
    Ref<CameraComponent> renderCamera;  // the camera the canvas is presented through
    bool overrideSorting = false;       // nested canvases: keep our own sortOrder
    int orderOffset = 0;                // nested canvases: added to the outer canvas's order

    bool IsNested() const { return parentCanvas() != nullptr; }
    Canvas* parentCanvas() const;
    Canvas* rootCanvas();
    // Canvas units per screen pixel inverted: pixels per unit.
    float scaleFactor() const { return scaleFactor_; }
    Vec2 canvasSize() const { return canvasSize_; }

    // Lays out the whole tree of the root canvas for the screen size.
    void Layout(Vec2 screen);
    void DrawScreen(RenderBackend& backend) override;

    struct Item {
        UiGraphic* graphic;
        UiRect rect;  // in the item's frame
        UiXform xform;
        float alpha;
        std::optional<UiRect> clip;  // in pixels
        bool interactable;
        bool raycast;
    };
    const std::vector<Item>& items() const { return items_; }
    bool AcceptsTouches() const;

  protected:
    void LateUpdate() override;
    void Update() override;

  private:
    void LayoutNode(Object* o, const UiRect& parentRect, const UiXform& parentX, float alpha,
                    bool interactable, bool blocks, std::optional<UiRect> clip, Canvas* canvas);
    std::vector<Item> items_;
    float scaleFactor_ = 1.0f;
    Vec2 canvasSize_{1280.0f, 720.0f};
};

}  // namespace engine
