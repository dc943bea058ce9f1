/*
 * Supplies the game's icons as drawing callbacks stored under string keys, and the key lists for
 * arenas and chat bubbles. Each icon factory captures just a hero or weapon index and returns a
 * closure, so nothing is painted until the catalogue's user calls it with a painter, a rectangle
 * and a colour. Portraits and projectiles are drawn by world-space code, which a helper adapts to
 * the UI rectangle; badges, dimming and the padlock are drawn with the UI painter itself.
 */
#include "content/pictures/game_pictures.h"

#include <algorithm>
#include <string>

#include "content/arenas/arena_catalogue.h"
#include "content/heroes/hero_portrait.h"
#include "content/heroes/weapon_shapes.h"
#include "engine/math/affine.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/ui/theme.h"
#include "game/foundation/hero_ids.h"
#include "game/match_ui/chat_ids.h"
#include "game/match_ui/hud_icons.h"
#include "game/profile/data_resource.h"
#include "game/ui/picture_catalogue.h"

namespace parabola {
namespace {

using engine::Color;
using engine::UiPainter;
using engine::UiRect;
using engine::Vec2;

// A palette colour faded like the element.
Color Tinted(Color base, Color element) {
    // An element alpha of 255 leaves the colour as it is; 128 on a base of 200 gives 200 * 128 /
    // 255 = 100, rounded down. Only alpha changes, so the element's own hue is ignored.
    base.a = uint8_t(int(base.a) * int(element.a) / 255);
    return base;
}

// Runs `draw` with a world painter whose units are the screen's pixels (y up), given the
// element's square in those units: centre and side.
template <class Draw>
void InWorld(UiPainter& ui, const UiRect& rect, Color color, Draw draw) {
    engine::RenderBackend& backend = ui.backend();
    // The world painter knows nothing of the UI transform, so the rectangle is turned into screen
    // pixels here.
    const UiRect px = ui.xform().Apply(rect);
    engine::Camera camera;
    camera.viewportWidth = backend.width();
    camera.viewportHeight = backend.height();
    // Half the backend's height as the size makes one world unit one pixel, and the position below
    // puts the origin in the bottom left corner.
    camera.size = float(backend.height()) * 0.5f;
    camera.position = {float(backend.width()) * 0.5f, float(backend.height()) * 0.5f};
    engine::Painter world(backend, camera);
    // The new painter does not inherit the UI's fade, so it is combined with the element's alpha
    // here.
    world.SetAlpha(ui.alpha() * float(color.a) / 255.0f);
    const float side = std::min(px.size().x, px.size().y);
    // UI y runs down and world y runs up, hence the flip: on a backend 1080 high, a centre at y
    // 200 becomes 880. The shorter side is passed so that the drawing stays square and fits.
    draw(world, Vec2{px.center().x, float(backend.height()) - px.center().y}, side);
}

PictureCatalogue::Picture HeroIcon(int heroIndex) {
    return [heroIndex](UiPainter& p, const UiRect& r, Color c) {
        InWorld(p, r, c, [heroIndex](engine::Painter& w, Vec2 centre, float side) {
            DrawHeroPortrait(w, heroIndex, centre, side);
        });
    };
}

// The portrait, dimmed, under a padlock.
PictureCatalogue::Picture LockedHeroIcon(int heroIndex) {
    return [heroIndex](UiPainter& p, const UiRect& r, Color c) {
        InWorld(p, r, c, [heroIndex](engine::Painter& w, Vec2 centre, float side) {
            DrawHeroPortrait(w, heroIndex, centre, side);
        });
        // Back in the element's own units: the UI painter applies its transform itself, unlike the
        // world painter above.
        const float side = std::min(r.size().x, r.size().y);
        const Vec2 mid = r.center();
        const Vec2 half{side * 0.5f, side * 0.5f};
        // The shade covers the portrait's square and fades with the element: alpha 175 at full
        // opacity, 87 when c.a is 128.
        p.FillRoundedRect({mid - half, mid + half}, side * 0.08f,
                          Color::Hex(0x0B1022, uint8_t(175 * c.a / 255)));
        // Padlock: a shackle over a body with a keyhole.
        const Color gold = Tinted(engine::theme::kGold, c);
        // All padlock sizes follow from the side. For a side of 100 the body is 36 by 28, the
        // shackle's half-width 10.8 and its stroke 6; the stroke never drops below 2, so small
        // icons keep a visible shackle.
        const float bw = side * 0.36f, bh = side * 0.28f;
        const Vec2 bodyMin{mid.x - bw * 0.5f, mid.y - bh * 0.15f};
        const float sr = bw * 0.3f, sw = std::max(2.0f, side * 0.06f);
        const Vec2 shackle{mid.x, bodyMin.y};
        // Five straight strokes make the shackle: two uprights, two slanted corners and a top bar.
        // Smaller y is higher, so the offsets are subtracted.
        p.Line({shackle.x - sr, shackle.y}, {shackle.x - sr, shackle.y - sr * 0.8f}, sw, gold);
        p.Line({shackle.x + sr, shackle.y}, {shackle.x + sr, shackle.y - sr * 0.8f}, sw, gold);
        p.Line({shackle.x - sr, shackle.y - sr * 0.8f},
               {shackle.x - sr * 0.5f, shackle.y - sr * 1.5f}, sw, gold);
        p.Line({shackle.x - sr * 0.5f, shackle.y - sr * 1.5f},
               {shackle.x + sr * 0.5f, shackle.y - sr * 1.5f}, sw, gold);
        p.Line({shackle.x + sr * 0.5f, shackle.y - sr * 1.5f},
               {shackle.x + sr, shackle.y - sr * 0.8f}, sw, gold);
        // Painted after the shackle so that the body covers the feet of its uprights.
        p.FillRoundedRect({bodyMin, bodyMin + Vec2{bw, bh}}, side * 0.04f, gold);
        const Color hole = Color::Hex(0x1B2440, c.a);
        p.FillCircle({mid.x, bodyMin.y + bh * 0.42f}, bh * 0.14f, hole);
        p.FillRect({{mid.x - bh * 0.05f, bodyMin.y + bh * 0.42f},
                    {mid.x + bh * 0.05f, bodyMin.y + bh * 0.75f}},
                   hole);
    };
}

// The weapon's projectile on a round badge, flying up and to the right.
PictureCatalogue::Picture WeaponIcon(int weaponIndex) {
    return [weaponIndex](UiPainter& p, const UiRect& r, Color c) {
        const float side = std::min(r.size().x, r.size().y);
        p.FillCircle(r.center(), side * 0.48f, Tinted(engine::theme::kPanelInset, c));
        InWorld(p, r, c, [weaponIndex](engine::Painter& w, Vec2 centre, float px) {
            // Fits the projectile's radius to 0.36 of the side, inside the badge's 0.48. With a
            // side of 100 pixels and a radius of 0.9 the scale is 40. The lower bound of 0.1 keeps
            // a tiny radius from blowing the scale up.
            const float scale = px * 0.36f / std::max(0.1f, ProjectileRadius(weaponIndex));
            // World y points up, so +45 degrees turns the +x drawing towards the upper right.
            w.SetModel(engine::Affine2::FromTRS(centre, 45.0f, {scale, scale}));
            DrawProjectile(w, weaponIndex);
            w.SetModel(engine::Affine2::Identity());
        });
    };
}

}  // namespace

void RegisterGamePictures(PictureCatalogue& catalogue) {
    // Icons take an index from 0 but HeroCodeName takes an id from 1, hence the + 1.
    for (int i = 0; i < kHeroCount; ++i) {
        const std::string code = HeroCodeName(i + 1);
        catalogue.Register("icon.hero." + code, HeroIcon(i));
        catalogue.Register("icon.hero_locked." + code, LockedHeroIcon(i));
        // Weapon id 100 + i belongs to hero 1 + i.
        catalogue.Register("icon.weapon." + code, WeaponIcon(i));
    }
    catalogue.Register("icon.coin", hud_icons::Coin());
    catalogue.Register("icon.gem", hud_icons::Gem());
}

void FillContentResources(DataResource& resources) {
    auto keys = [](const std::vector<const ArenaData*>& arenas) {
        std::vector<AssetKey> out;
        for (const ArenaData* a : arenas)
            out.push_back(ArenaKey(*a));
        return out;
    };
    resources.listObjMapTut = keys(ListArenasTutorial());
    resources.listObjMapEasy = keys(ListArenasEasy());
    resources.listObjMap = keys(ListArenasFull());
    // Cleared first so that a second call does not append duplicates. Ids are pushed in order from
    // 0, so a bubble's position in the list is its chat id.
    resources.listObjChat.clear();
    for (int id = 0; id < kChatCount; ++id)
        resources.listObjChat.push_back(ChatBubbleTemplateName(id));
}

// The arena lists above build their keys here too, so changing the prefix changes them all
// together.
std::string ArenaKey(const ArenaData& arena) {
    return "arena." + arena.name;
}

}  // namespace parabola
