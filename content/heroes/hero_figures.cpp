#include "content/heroes/hero_figures.h"

#include <array>

#include "content/heroes/hero_animations.h"
#include "content/heroes/hero_skeleton.h"
#include "content/heroes/hero_skin.h"
#include "engine/core/time.h"

namespace parabola {

std::shared_ptr<engine::SkeletonData> BuildHeroSkeletonData(const HeroLook& look) {
    auto data = std::make_shared<engine::SkeletonData>();
    BuildHeroSkeleton(data->skeleton);
    AddHeroAnimations(*data->animations);
    data->skin = BuildHeroSkin(look);
    return data;
}

std::shared_ptr<engine::SkeletonData> BuildHeroSkeletonData(int idCharacter) {
    return BuildHeroSkeletonData(HeroLookById(idCharacter));
}

std::shared_ptr<const engine::SkeletonData> HeroSkeletonData(int idCharacter) {
    static std::array<std::shared_ptr<const engine::SkeletonData>, kHeroCount> cache;
    int index = (idCharacter >= 1 && idCharacter <= kHeroCount) ? idCharacter - 1 : 0;
    if (!cache[size_t(index)]) cache[size_t(index)] = BuildHeroSkeletonData(index + 1);
    return cache[size_t(index)];
}

void HeroFigureRenderer::Play(std::string_view clip, bool loop) {
    animation.state().SetAnimation(0, clip, loop);
    animation.Update(0.0f);
}

void HeroFigureRenderer::Update() {
    animation.Update(time().deltaTime);
}

void HeroFigureRenderer::Draw(engine::Painter& painter) {
    animation.Draw(painter);
}

}  // namespace parabola
