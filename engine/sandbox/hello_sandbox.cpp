// "hello": the engine's test scene. A sky, hills and a platform drawn from shapes, a title, and
// a ball that a timed sequence throws along an arc again and again.
#include <cmath>

#include "engine/app/sandbox.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/renderer2d.h"
#include "engine/sandbox/sandboxes.h"

namespace engine {
namespace {

// Moves its object between two points along a parabola, turning it once per flight and swapping
// the ends after each landing.
class ArcThrower : public Component {
  public:
    Vec2 from{-6.0f, -1.2f};
    Vec2 to{6.0f, -1.2f};
    float apex = 4.0f;
    float duration = 1.6f;

  protected:
    void Start() override { StartSequence(Throw()); }

  private:
    Sequence Throw() {
        // The endless loop is harmless because it suspends at every co_await; with a zero duration
        // the flight is skipped, but the wait below still yields.
        for (;;) {
            float t = 0.0f;
            while (t < duration) {
                float u = t / duration;
                Vec2 p = Lerp(from, to, u);
                // The added height is zero at both ends and equals apex halfway: at u = 0.5 it is
                // 4 * 4 * 0.25 = 4, lifting the ball from -1.2 to 2.8.
                p.y += 4.0f * apex * u * (1.0f - u);
                transform().localPosition = p;
                transform().localRotation = -360.0f * u;
                co_await NextFrame{};
                // Time is added after resuming, so it is the new frame's delta that counts.
                t += time().deltaTime;
            }
            // The last step seldom lands exactly on duration, so the ball is set on the end point
            // before it rests.
            transform().localPosition = to;
            co_await Wait{0.4f};
            std::swap(from, to);
        }
    }
};

void BuildHello(Scene& scene) {
    Object* cam = scene.CreateObject("Main Camera");
    auto* camera = cam->AddComponent<CameraComponent>();
    camera->camera.size = 5.0f;
    camera->background = Color::Hex(0x8FD3F4);

    Object* sky = scene.CreateObject("Sky");
    auto* skyShapes = sky->AddComponent<ShapeRenderer>();
    skyShapes->sortingLayer = -10;
    const Color bands[] = {Color::Hex(0x6CC3EE), Color::Hex(0x84CEF1), Color::Hex(0x9ED9F3),
                           Color::Hex(0xB9E4F5)};
    // Four bands, each 2.5 high, run without gaps from y = 5 down to -5.
    for (int i = 0; i < 4; ++i)
        skyShapes->AddRect({-20.0f, 5.0f - 2.5f * (i + 1)}, {20.0f, 5.0f - 2.5f * i}, bands[i]);
    skyShapes->AddCircle({6.5f, 3.4f}, 0.9f, Color::Hex(0xFFE98A));

    Object* hills = scene.CreateObject("Hills");
    auto* hillShapes = hills->AddComponent<ShapeRenderer>();
    hillShapes->sortingLayer = -5;
    // The centres lie far down so that just the caps rise into view; this one tops out at y = -1.
    hillShapes->AddCircle({-7.0f, -7.5f}, 6.5f, Color::Hex(0x7BC47F));
    hillShapes->AddCircle({3.0f, -9.0f}, 7.5f, Color::Hex(0x68B26C));
    hillShapes->AddCircle({10.0f, -8.0f}, 6.0f, Color::Hex(0x7BC47F));

    Object* ground = scene.CreateObject("Platform");
    auto* groundShapes = ground->AddComponent<ShapeRenderer>();
    groundShapes->AddRoundedRect({-8.0f, -5.0f}, {8.0f, -1.8f}, 0.3f, Color::Hex(0x8A5A3C));
    // The green strip overlaps the top of the brown block, covering its rounded upper corners.
    groundShapes->AddRoundedRect({-8.0f, -2.1f}, {8.0f, -1.6f}, 0.25f, Color::Hex(0x5DAE4B));

    Object* title = scene.CreateObject("Title");
    title->AddComponent<ShapeRenderer>()->AddText("Parabola", {0.0f, 3.6f}, 1.1f,
                                                  Color::Hex(0xFFFFFF), TextAlign::Center,
                                                  Color::Hex(0x2B4A6F));

    Object* ball = scene.CreateObject("Ball");
    auto* ballShapes = ball->AddComponent<ShapeRenderer>();
    ballShapes->orderInLayer = 5;
    ballShapes->AddCircle({0, 0}, 0.45f, Color::Hex(0xE8553F));
    // A plain circle would look the same at every angle; this stripe makes the spin visible.
    ballShapes->AddStroke({-0.3f, 0.0f}, {0.3f, 0.0f}, 0.08f, Color::Hex(0xFFFFFF));
    ball->AddComponent<ArcThrower>();
}

}  // namespace

void RegisterHelloSandbox(SandboxRegistry& registry) {
    registry.Register("hello", "shapes, text and a ball thrown by a timed sequence", BuildHello);
}

}  // namespace engine
