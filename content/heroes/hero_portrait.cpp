/*
 * Paints a hero's portrait in layers: an ink square, a lighter backdrop inside it, a glow, a floor
 * strip, and the hero's figure on top. Everything scales with the given size. The figure comes
 * from a table of posed animations that PosedFigure fills on demand from the shared skeleton data.
 */
#include "content/heroes/hero_portrait.h"

#include <array>
#include <memory>

#include "content/heroes/hero_figures.h"
#include "content/heroes/hero_look.h"
#include "content/heroes/hero_skeleton.h"
#include "engine/render/painter.h"

namespace parabola {
namespace {

using engine::Color;
using engine::Vec2;

// One posed figure per hero, built on first use; portraits never animate.
const engine::SkeletonAnimation& PosedFigure(int index) {
    static std::array<std::unique_ptr<engine::SkeletonAnimation>, kHeroCount> figures;
    auto& f = figures[size_t(index)];
    if (!f) {
        f = std::make_unique<engine::SkeletonAnimation>(HeroSkeletonData(index + 1));
        f->state().SetAnimation(0, "idle", true);
        // Applies the idle clip's starting pose; no later call advances it.
        f->Update(0.0f);
    }
    return *f;
}

}  // namespace

void DrawHeroPortrait(engine::Painter& painter, int heroIndex, Vec2 centre, float size) {
    // Wrapped here too, because the index also selects a slot in PosedFigure's array, which does
    // no wrapping.
    int index = ((heroIndex % kHeroCount) + kHeroCount) % kHeroCount;
    const HeroLook& look = HeroLookByIndex(index);
    const float h = size * 0.5f;
    const float rim = size * 0.04f;
    const Color back = engine::LerpColor(look.palette.primary, Color::Hex(0xFFFFFF), 0.55f);
    // Frame, backdrop and a soft floor under the feet.
    std::vector<Vec2> frame = {{centre.x - h, centre.y - h},
                               {centre.x + h, centre.y - h},
                               {centre.x + h, centre.y + h},
                               {centre.x - h, centre.y + h}};
    painter.FillPolygon(frame, look.palette.ink);
    painter.FillRect({centre.x - h + rim, centre.y - h + rim},
                     {centre.x + h - rim, centre.y + h - rim}, back);
    painter.FillCircle({centre.x, centre.y - h * 0.35f}, h * 0.9f,
                       engine::LerpColor(back, look.palette.accent, 0.35f));
    painter.FillRect({centre.x - h + rim, centre.y - h + rim},
                     {centre.x + h - rim, centre.y - h * 0.72f}, look.palette.accent);

    // The figure fills the frame's height, feet on the floor strip.
    const float scale = size * 0.78f / kHeroHeight;
    engine::Affine2 saved = painter.model();
    // Multiplying onto the saved transform keeps the caller's space. At size 100 the feet land 41
    // below the centre and the top of the bare head 37 above it. The caller's transform is put
    // back afterwards.
    painter.SetModel(
        saved * engine::Affine2::FromTRS({centre.x, centre.y - h * 0.82f}, 0.0f, {scale, scale}));
    PosedFigure(index).Draw(painter);
    painter.SetModel(saved);
}

}  // namespace parabola
