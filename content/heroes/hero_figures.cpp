/*
 * Puts together a hero's bones, clips and skin, and keeps one finished copy for each hero and
 * weapon mode. Both public getters go through Cached, which builds a slot on its first request and
 * hands out the same shared pointer afterwards. The component poses and draws whatever data its
 * animation holds.
 */
#include "content/heroes/hero_figures.h"

#include <array>

#include "content/heroes/hero_animations.h"
#include "content/heroes/hero_skeleton.h"
#include "content/heroes/hero_skin.h"
#include "engine/core/time.h"

namespace parabola {

std::shared_ptr<engine::SkeletonData> BuildHeroSkeletonData(const HeroLook& look,
                                                            SkinWeapon weapon) {
    auto data = std::make_shared<engine::SkeletonData>();
    BuildHeroSkeleton(data->skeleton);
    AddHeroAnimations(*data->animations);
    data->skin = BuildHeroSkin(look, weapon);
    return data;
}

std::shared_ptr<engine::SkeletonData> BuildHeroSkeletonData(int idCharacter, SkinWeapon weapon) {
    return BuildHeroSkeletonData(HeroLookById(idCharacter), weapon);
}

namespace {

std::shared_ptr<const engine::SkeletonData> Cached(int idCharacter, SkinWeapon weapon) {
    static std::array<std::shared_ptr<const engine::SkeletonData>, 2 * kHeroCount> cache;
    const int index = (idCharacter >= 1 && idCharacter <= kHeroCount) ? idCharacter - 1 : 0;
    // In-hand figures take the first kHeroCount slots and empty-handed ones the second half: with
    // 21 heroes, id 3 is slot 2 in hand and 2 + 21 = 23 apart.
    const size_t slot = size_t(index) + (weapon == SkinWeapon::APART ? size_t(kHeroCount) : 0);
    if (!cache[slot]) cache[slot] = BuildHeroSkeletonData(index + 1, weapon);
    return cache[slot];
}

}  // namespace

std::shared_ptr<const engine::SkeletonData> HeroSkeletonData(int idCharacter) {
    return Cached(idCharacter, SkinWeapon::IN_HAND);
}

std::shared_ptr<const engine::SkeletonData> HeroDuelistSkeletonData(int idCharacter) {
    return Cached(idCharacter, SkinWeapon::APART);
}

void HeroFigureRenderer::Play(std::string_view clip, bool loop) {
    animation.state().SetAnimation(0, clip, loop);
    // A step of zero applies the new clip's pose without advancing time.
    animation.Update(0.0f);
}

void HeroFigureRenderer::Update() {
    animation.Update(time().deltaTime);
}

void HeroFigureRenderer::Draw(engine::Painter& painter) {
    animation.Draw(painter);
}

}  // namespace parabola
