// World renderers: components that draw in world space through a Painter. They are drawn by
// sorting layer, then order in layer, then creation order. A camera draws the renderers whose
// object layer is in its culling mask.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace engine {

class Renderer2D : public Component {
  public:
    int sortingLayer = 0;
    int orderInLayer = 0;
    float alpha = 1.0f;
    // Draws with the painter's model set to the object's world transform.
    virtual void Draw(Painter& painter) = 0;
};

// A list of vector shapes in the object's local space.
class ShapeRenderer : public Renderer2D {
  public:
    struct Circle {
        Vec2 center;
        float radius;
    };
    struct Polygon {
        std::vector<Vec2> points;
    };
    struct Stroke {
        Vec2 a, b;
        float width;
    };
    struct Label {
        std::string text;
        Vec2 pos;
        float height;
        TextAlign align;
        Color outline;
    };
    struct Shape {
        std::variant<Circle, Polygon, Stroke, Label> geometry;
        Color color;
    };

    ShapeRenderer& AddCircle(Vec2 center, float radius, Color color);
    ShapeRenderer& AddPolygon(std::vector<Vec2> points, Color color);
    ShapeRenderer& AddRect(Vec2 min, Vec2 max, Color color);
    // A rectangle with rounded corners (radius in local units).
    ShapeRenderer& AddRoundedRect(Vec2 min, Vec2 max, float radius, Color color);
    ShapeRenderer& AddStroke(Vec2 a, Vec2 b, float width, Color color);
    ShapeRenderer& AddText(std::string text, Vec2 pos, float height, Color color,
                           TextAlign align = TextAlign::Center, Color outline = {0, 0, 0, 0});
    void Clear() { shapes.clear(); }

    std::vector<Shape> shapes;
    void Draw(Painter& painter) override;
};

// Gives an object a camera. The main camera is the enabled one with the lowest depth.
class CameraComponent : public Component {
  public:
    CameraComponent();
    ~CameraComponent() override;
    CameraComponent(const CameraComponent&) = delete;
    CameraComponent& operator=(const CameraComponent&) = delete;
    // Every camera component alive, in creation order (the main camera is looked up every
    // frame, so it is found without walking every object).
    static const std::vector<CameraComponent*>& All();

    Camera camera;
    int depth = 0;
    uint32_t cullingMask = 0xFFFFFFFFu;  // bit per object layer
    Color background = Color::Hex(0x87CEEB);
    bool clear = true;

    // Keeps camera.position on the object's position.
    void LateUpdate() override { camera.position = transform().position(); }
};

}  // namespace engine
