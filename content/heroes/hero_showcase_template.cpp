#include "content/heroes/hero_showcase_template.h"

#include <algorithm>

#include "content/heroes/hero_figures.h"
#include "content/heroes/hero_skeleton.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/ui/rect_transform.h"
#include "game/match_ui/hero_showcase.h"

namespace parabola {
namespace {

// The figure stands on the bottom edge of its rectangle, as tall as the rectangle allows.
class HeroShowcaseFigure : public HeroShowcase {
  public:
    void Play(int idCharacter, const std::string& clip, bool loop) override {
        idCharacter_ = idCharacter;
        clip_ = clip;
        animation_.SetData(HeroSkeletonData(idCharacter));
        animation_.state().SetAnimation(0, clip, loop);
        animation_.Update(0.0f);
    }

    void Draw(engine::UiPainter& painter, const engine::UiRect& rect) override {
        if (!animation_.data()) return;
        engine::RenderBackend& backend = painter.backend();
        const engine::UiRect px = painter.xform().Apply(rect);
        // World units are the screen's pixels with y up, so the figure lands on the rectangle.
        engine::Camera camera;
        camera.viewportWidth = backend.width();
        camera.viewportHeight = backend.height();
        camera.size = float(backend.height()) * 0.5f;
        camera.position = {float(backend.width()) * 0.5f, float(backend.height()) * 0.5f};
        engine::Painter world(backend, camera);
        world.SetAlpha(painter.alpha() * float(DrawColor().a) / 255.0f);
        // Room above the head for raised arms.
        const float scale =
            std::min(px.size().y / (kHeroHeight * 1.25f), px.size().x / (kHeroHeight * 0.9f));
        const engine::Vec2 feet{px.center().x, float(backend.height()) - px.max.y};
        world.SetModel(engine::Affine2::FromTRS(feet, 0.0f, {scale, scale}));
        animation_.Draw(world);
    }

  protected:
    // Real time, so the pose keeps moving on a paused screen too.
    void Update() override { animation_.Update(time().unscaledDeltaTime); }

  private:
    engine::SkeletonAnimation animation_;
};

engine::Object* BuildShowcase(engine::Scene& scene) {
    engine::Object* o = scene.CreateObject("HeroShowcase");
    o->AddComponent<engine::RectTransform>();
    o->AddComponent<HeroShowcaseFigure>();
    return o;
}

}  // namespace

void RegisterHeroShowcaseTemplate(engine::TemplateRegistry& registry) {
    registry.Register(std::string(kTemplateHeroShowcase), BuildShowcase);
}

}  // namespace parabola
