#include "game/match_ui/hero_portrait_graphic.h"

#include <string>

#include "game/foundation/hero_ids.h"
#include "game/ui/picture_catalogue.h"

namespace parabola {

void HeroPortraitGraphic::Draw(engine::UiPainter& painter, const engine::UiRect& rect) {
    if (heroIndex < 0) return;
    // The hero's icon is its portrait; catalogue index i is hero id i + 1.
    const std::string key = "icon.hero." + std::string(HeroCodeName(heroIndex + 1));
    PictureCatalogue::Get().Resolve(key)(painter, rect, DrawColor());
}

}  // namespace parabola
