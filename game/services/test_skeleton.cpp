#include "game/services/test_skeleton.h"

#include <cmath>

#include "engine/anim/skeleton_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/renderer2d.h"
#include "engine/ui/ui_screen.h"

namespace parabola {

void TestSkeleton::Start() {
    if (!skeletonAnimation)
        if (auto* renderer = gameObject()->GetComponent<engine::SkeletonRenderer>())
            skeletonAnimation = &renderer->animation;
    if (!skeletonAnimation) return;
    bone_ = skeletonAnimation->skeleton().FindBone(boneName);
    // Runs after the clips each frame, so the aim wins over the idle pose.
    skeletonAnimation->onUpdateLocal = [this](engine::Skeleton& skeleton) {
        if (!aiming_ || !skeleton.IsValid(bone_)) return;
        skeleton.UpdateWorld();  // the parents' frames as this frame's clips left them
        // Figures drawn in their object's space have their root there, others in the world:
        // through the object's frame and the root, the pointer lands right for both.
        const engine::Vec2 local = gameObject()->transform.WorldMatrix().Inverse().Apply(target_);
        const engine::Vec2 inSkeleton = skeleton.root().Apply(local);
        const engine::Vec2 towards =
            skeleton.WorldToParentSpace(bone_, inSkeleton) - skeleton.local(bone_).position;
        if (towards.Length() < 1e-4f) return;
        skeleton.local(bone_).rotation = std::atan2(towards.y, towards.x) * engine::kRad2Deg;
    };
}

void TestSkeleton::Update() {
    const engine::Input& input = engine::Engine::Current().input;
    aiming_ = input.GetPointer() && camera && skeletonAnimation;
    if (!aiming_) return;
    // The camera as it will draw this frame: where its object is, over the current screen
    // (the renderer updates its own copy only when it draws).
    engine::Camera view = camera->camera;
    view.position = camera->transform().position();
    const engine::Vec2 screen = engine::UiScreen::Size();
    view.viewportWidth = int(screen.x);
    view.viewportHeight = int(screen.y);
    target_ = view.ScreenToWorld(input.pointerPosition());
    // Face the pointer: mirrored when it is behind (to the left of) the figure.
    engine::Vec2 scale = gameObject()->transform.localScale;
    const float size = std::abs(scale.x);
    const bool behind = target_.x < gameObject()->transform.position().x;
    scale.x = behind ? -size : size;
    gameObject()->transform.localScale = scale;
}

}  // namespace parabola
