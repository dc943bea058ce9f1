/*
 * Gathers the result, progression, hero showcase and score bubble templates into one registry, so
 * that RegisterGameTemplates needs a single call for all four.
 */
#include "app/result_and_progression.h"

#include "content/heroes/hero_showcase_template.h"
#include "game/effects/score_bubble.h"
#include "game/match_ui/result_templates.h"
#include "game/progression/progression_templates.h"

namespace parabola {

void RegisterResultAndProgression(engine::TemplateRegistry& registry) {
    RegisterResultTemplates(registry);
    RegisterProgressionTemplates(registry);
    RegisterHeroShowcaseTemplate(registry);
    RegisterScoreBubbleTemplate(registry);
}

}  // namespace parabola
