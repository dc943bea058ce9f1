/*
 * Builds the common scene in world units: a camera, a backdrop with the title, and a platform
 * whose drawn shape and physics box are derived from the same half width. The platform object is
 * returned so that the caller can go on working with it.
 */
#include "engine/sandbox/stage.h"

#include "engine/core/object.h"
#include "engine/physics/physics_scene.h"
#include "engine/render/renderer2d.h"

namespace engine {

Object* BuildSandboxStage(Scene& scene, const std::string& title, float halfWidth) {
    Object* cam = scene.CreateObject("Main Camera");
    cam->transform.localPosition = {0.0f, 3.0f};
    auto* camera = cam->AddComponent<CameraComponent>();
    camera->camera.size = 5.5f;
    camera->background = Color::Hex(0x9ED9F3);

    Object* sky = scene.CreateObject("Sky");
    auto* shapes = sky->AddComponent<ShapeRenderer>();
    shapes->sortingLayer = -10;
    const Color bands[] = {Color::Hex(0x5FB8E8), Color::Hex(0x7CC8EE), Color::Hex(0x9ED9F3)};
    // Stacks the bands downwards from y = 9: 6 to 9, 3 to 6, then 0 to 3. The lowest band has the
    // camera's background colour, so no edge shows where the bands end.
    for (int i = 0; i < 3; ++i)
        shapes->AddRect({-30.0f, 9.0f - 3.0f * (i + 1)}, {30.0f, 9.0f - 3.0f * i}, bands[i]);
    shapes->AddText(title, {0.0f, 7.6f}, 0.7f, Color::Hex(0xFFFFFF), TextAlign::Center,
                    Color::Hex(0x2B4A6F));

    Object* ground = scene.CreateObject("Platform");
    ground->tag = "FlatFrom";
    auto* g = ground->AddComponent<ShapeRenderer>();
    g->AddRoundedRect({-halfWidth, -3.0f}, {halfWidth, 0.0f}, 0.3f, Color::Hex(0x8A5A3C));
    g->AddRoundedRect({-halfWidth, -0.35f}, {halfWidth, 0.05f}, 0.2f, Color::Hex(0x5DAE4B));
    auto* rb = ground->AddComponent<Rigidbody2D>(BodyDef{});
    ColliderDef box;
    box.size = {2.0f * halfWidth, 3.0f};
    // Moves the 3-high box down by half its height, so it spans y = -3 to 0 like the brown body
    // drawn above.
    box.offset = {0.0f, -1.5f};
    box.tag = "FlatFrom";
    box.friction = 0.8f;
    rb->AddCollider(box);
    return ground;
}

}  // namespace engine
