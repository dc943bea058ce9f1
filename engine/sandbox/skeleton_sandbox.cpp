// "skeleton": three stick figures playing clips: a breathing idle, a queued wave that returns to
// the idle, and a draw-and-release loop; one is mirrored.
#include "engine/anim/skeleton_renderer.h"
#include "engine/anim/stick_figure.h"
#include "engine/app/sandbox.h"
#include "engine/core/object.h"
#include "engine/sandbox/sandboxes.h"
#include "engine/sandbox/stage.h"

namespace engine {
namespace {

// Each call makes a new figure and adds the clips to that figure's own animation set. In the idle
// clip each track ends on the value it started from, for example the hip at 0, then -0.05, then 0
// again, so the loop restarts without a jump.
std::shared_ptr<SkeletonData> FigureWithClips(Color ink) {
    auto data = MakeStickFigure(ink);
    AnimationSet& set = *data->animations;
    set.Add("idle")
        .AddTranslationKey("hip", 0.0f, {0, 0}, Ease::InOutSine)
        .AddTranslationKey("hip", 0.8f, {0, -0.05f}, Ease::InOutSine)
        .AddTranslationKey("hip", 1.6f, {0, 0}, Ease::InOutSine)
        .AddRotationKey("arm_l_up", 0.0f, 8.0f, Ease::InOutSine)
        .AddRotationKey("arm_l_up", 0.8f, 14.0f, Ease::InOutSine)
        .AddRotationKey("arm_l_up", 1.6f, 8.0f, Ease::InOutSine)
        .AddRotationKey("arm_r_up", 0.0f, -8.0f, Ease::InOutSine)
        .AddRotationKey("arm_r_up", 0.8f, -14.0f, Ease::InOutSine)
        .AddRotationKey("arm_r_up", 1.6f, -8.0f, Ease::InOutSine);
    // The upper arm has the same -150 key at 0.3 and at 1.2, which holds it raised while the lower
    // arm swings between 40 and -10. Without the second key it would already start sinking at 0.3
    // towards the final 0 at 1.5.
    set.Add("wave")
        .AddRotationKey("arm_r_up", 0.0f, 0.0f, Ease::OutQuad)
        .AddRotationKey("arm_r_up", 0.3f, -150.0f, Ease::InOutSine)
        .AddRotationKey("arm_r_down", 0.3f, 0.0f, Ease::InOutSine)
        .AddRotationKey("arm_r_down", 0.6f, 40.0f, Ease::InOutSine)
        .AddRotationKey("arm_r_down", 0.9f, -10.0f, Ease::InOutSine)
        .AddRotationKey("arm_r_down", 1.2f, 40.0f, Ease::InOutSine)
        .AddRotationKey("arm_r_up", 1.2f, -150.0f, Ease::InOutSine)
        .AddRotationKey("arm_r_up", 1.5f, 0.0f, Ease::InQuad);
    // Both upper arms have a single key and so hold their pose. The left lower arm bends to 120
    // over 0.7 and snaps back to 0 in 0.1, while the body leans to 6 and recovers more slowly,
    // until 1.2. The lower arm and the body both end at their starting values, so the clip can
    // loop.
    set.Add("draw")
        .AddRotationKey("arm_r_up", 0.0f, -90.0f, Ease::OutQuad)
        .AddRotationKey("arm_l_up", 0.0f, 90.0f, Ease::OutQuad)
        .AddRotationKey("arm_l_down", 0.0f, 0.0f, Ease::OutQuad)
        .AddRotationKey("arm_l_down", 0.7f, 120.0f, Ease::OutCubic)
        .AddRotationKey("arm_l_down", 0.8f, 0.0f, Ease::OutBack)
        .AddRotationKey("body", 0.0f, 0.0f, Ease::InOutSine)
        .AddRotationKey("body", 0.7f, 6.0f, Ease::InOutSine)
        .AddRotationKey("body", 1.2f, 0.0f, Ease::InOutSine);
    return data;
}

// Picks what a figure plays from its role. It looks up the SkeletonRenderer on its own object, so
// that component has to be there, with its data set, by the time Start runs.
class Choreography : public Component {
  public:
    int role = 0;

  protected:
    void Start() override {
        auto& state = gameObject()->GetComponent<SkeletonRenderer>()->animation.state();
        if (role == 0) state.SetAnimation(0, "idle", true);
        if (role == 2) state.SetAnimation(0, "draw", true);
        if (role == 1) StartSequence(WaveThenIdle());
    }

  private:
    // A coroutine that never finishes; the wait at the end of each pass is what hands control
    // back, and without it the loop would spin forever.
    Sequence WaveThenIdle() {
        auto& state = gameObject()->GetComponent<SkeletonRenderer>()->animation.state();
        for (;;) {
            state.SetAnimation(0, "wave", false);
            // The wave doesn't loop, so the queued idle can follow it. The wave's last key is at
            // 1.5, which leaves the idle roughly 2.5 of every 4.0 cycle before the next
            // SetAnimation cuts in.
            state.AddAnimation(0, "idle", true, 0.0f);
            co_await Wait{4.0f};
        }
    }
};

void BuildSkeleton(Scene& scene) {
    BuildSandboxStage(scene, "skeleton");
    const Color inks[] = {Color::Hex(0x1F2A44), Color::Hex(0x7A1F3D), Color::Hex(0x1F5E44)};
    for (int i = 0; i < 3; ++i) {
        Object* o = scene.CreateObject("Figure" + std::to_string(i));
        // Spreads the figures evenly about the centre, at x = -4.5, 0 and 4.5.
        o->transform.localPosition = {-4.5f + 4.5f * i, 0.0f};
        o->transform.localScale = {1.3f, 1.3f};
        o->transform.flipY = i == 2;  // faces left
        auto* r = o->AddComponent<SkeletonRenderer>();
        r->animation.SetData(FigureWithClips(inks[i]));
        r->orderInLayer = 5;
        // The index doubles as the role: figure 0 idles, figure 1 waves and figure 2, the mirrored
        // one, draws. The role is assigned after AddComponent returns, so it counts on Start
        // running later than that.
        o->AddComponent<Choreography>()->role = i;
    }
}

}  // namespace

void RegisterSkeletonSandbox(SandboxRegistry& registry) {
    registry.Register("skeleton", "stick figures playing, queueing and mirroring clips",
                      BuildSkeleton);
}

}  // namespace engine
