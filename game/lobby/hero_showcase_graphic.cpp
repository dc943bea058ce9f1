/*
 * Keeps one skeleton animation, advances it each Update and paints it over a UI element through a
 * camera of its own. SetHero supplies the skeleton; while there is none, PlayAnim, AddAnim, Update
 * and Draw return at once.
 */
#include "game/lobby/hero_showcase_graphic.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "game/lobby/lobby_art.h"

namespace parabola {

void HeroShowcaseGraphic::SetHero(int id) {
    idCharacter = id;
    const LobbyArt& art = LobbyArt::Get();
    if (!art.heroSkeleton) return;
    animDemoCharacter.SetData(art.heroSkeleton(id));
    animDemoCharacter.Reinitialise();
    // A zero-length step applies the reset pose without advancing time.
    animDemoCharacter.Update(0.0f);
}

void HeroShowcaseGraphic::PlayAnim(std::string_view name, bool loop) {
    const engine::SkeletonData* data = animDemoCharacter.data();
    if (!data || !data->animations->Has(name)) return;
    animDemoCharacter.state().SetAnimation(0, name, loop);
}

void HeroShowcaseGraphic::AddAnim(std::string_view name, bool loop) {
    const engine::SkeletonData* data = animDemoCharacter.data();
    if (!data || !data->animations->Has(name)) return;
    animDemoCharacter.state().AddAnimation(0, name, loop);
}

// The view copies no text, so use it before the entry on the track changes.
std::string_view HeroShowcaseGraphic::CurrentAnimation() const {
    auto entry = animDemoCharacter.state().GetCurrent(0);
    return entry ? std::string_view(entry->name) : std::string_view();
}

void HeroShowcaseGraphic::Update() {
    if (animDemoCharacter.data()) animDemoCharacter.Update(time().unscaledDeltaTime);
}

void HeroShowcaseGraphic::Draw(engine::UiPainter& painter, const engine::UiRect& rect) {
    if (!animDemoCharacter.data()) return;
    engine::RenderBackend& backend = painter.backend();
    const engine::UiRect px = painter.xform().Apply(rect);
    // World units are the screen's pixels with y up, so the figure lands on the element.
    engine::Camera camera;
    camera.viewportWidth = backend.width();
    camera.viewportHeight = backend.height();
    camera.size = float(backend.height()) * 0.5f;
    camera.position = {float(backend.width()) * 0.5f, float(backend.height()) * 0.5f};
    engine::Painter world(backend, camera);
    // Only the alpha of the draw colour reaches the figure; its red, green and blue are not used
    // here.
    world.SetAlpha(painter.alpha() * float(DrawColor().a) / 255.0f);
    // The floor keeps the division below from a zero height. An element 400 pixels tall and a
    // figure 2 units tall give a scale of 200.
    const float height = std::max(LobbyArt::Get().heroHeight, 0.01f);
    const float scale = px.size().y / height;
    // UI y grows downward and the camera's grows upward, so the bottom edge is flipped: 700 on a
    // 720-pixel screen becomes 20.
    const engine::Vec2 feet{px.center().x, float(backend.height()) - px.max.y};
    world.SetModel(engine::Affine2::FromTRS(feet, 0.0f, {scale, scale}));
    animDemoCharacter.Draw(world);
}

}  // namespace parabola
