// The resource catalogue's pictures as vector drawings: every hero's icon (its portrait), its
// locked icon (the portrait dimmed behind a padlock) and its weapon's icon (the projectile),
// plus the coin and gem. Keys are the resource catalogue's ("icon.hero.THOR",
// "icon.hero_locked.THOR", "icon.weapon.THOR", "icon.coin", "icon.gem").
#pragma once

#include <string>

namespace parabola {

class DataResource;
struct ArenaData;
class PictureCatalogue;

void RegisterGamePictures(PictureCatalogue& catalogue);

// Fills the resource lists that come from content rather than from the shop catalogue: the
// arena lists (tutorial, easy, full; "arena.<name>") and the chat bubbles (by chat id). There
// are no birds-mode arenas, birds or child projectiles yet: those lists stay empty.
void FillContentResources(DataResource& resources);

// The resource key of an arena: "arena.<name>".
std::string ArenaKey(const ArenaData& arena);

}  // namespace parabola
