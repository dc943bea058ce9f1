/*
 * Paints the HUD icons from circles, pies, lines and polygons. Each public function only returns a
 * closure; the drawing happens when that is called with a painter, a rectangle and a colour. The
 * closure fits the icon to the rectangle's centred square through Square, then expresses offsets
 * and sizes as fractions of the half side h, so the picture scales as a whole. Emotion hands over
 * to one of the face painters, which build on FaceBase. Since y grows downwards and later shapes
 * cover earlier ones, the order of calls is part of each picture.
 */
#include "game/match_ui/hud_icons.h"

#include <algorithm>
#include <cmath>

#include "game/match_ui/chat_ids.h"

namespace parabola::hud_icons {
namespace {

using engine::Color;
using engine::UiPainter;
using engine::UiRect;
using engine::Vec2;

// The largest centred square of a rectangle, as centre and half side.
void Square(const UiRect& r, Vec2& c, float& h) {
    // The shorter side decides: a 100 by 40 rectangle gives h = 20, leaving 30 unused at both left
    // and right.
    c = r.center();
    h = std::min(r.size().x, r.size().y) * 0.5f;
}

// The white glint goes on after the ink. For r = 10 it has radius 3.5 and sits 3 left and 3.5 up,
// well inside the eye.
void Eye(UiPainter& p, Vec2 at, float r, Color ink) {
    p.FillCircle(at, r, ink);
    p.FillCircle({at.x - r * 0.3f, at.y - r * 0.35f}, r * 0.35f, Color::Hex(0xFFFFFF));
}

// A closed, happy eye: a small upward arc.
void HappyEye(UiPainter& p, Vec2 at, float r, Color ink) {
    p.Line({at.x - r, at.y + r * 0.3f}, {at.x, at.y - r * 0.5f}, r * 0.55f, ink);
    p.Line({at.x, at.y - r * 0.5f}, {at.x + r, at.y + r * 0.3f}, r * 0.55f, ink);
}

// Must be called before the features, which it would otherwise cover. The discs shrink as they
// stack: at h = 50 the rim has radius 46 and the skin 42, leaving a ring 4 wide, while the shadow
// shows only where it is shifted down by 3.
void FaceBase(UiPainter& p, Vec2 c, float h, Color skin, Color rim) {
    p.FillCircle({c.x, c.y + h * 0.06f}, h * 0.92f, Color::Hex(0x000000, 60));
    p.FillCircle(c, h * 0.92f, rim);
    p.FillCircle(c, h * 0.84f, skin);
    // A soft highlight on the upper left gives the face some volume.
    p.FillCircle({c.x - h * 0.3f, c.y - h * 0.38f}, h * 0.22f, Color::Hex(0xFFFFFF, 70));
}

const Color kInk = Color::Hex(0x3B2313);
const Color kSkin = Color::Hex(0xFFCF4A);
const Color kRim = Color::Hex(0xE8A317);

void Hello(UiPainter& p, Vec2 c, float h) {
    FaceBase(p, c, h, kSkin, kRim);
    Eye(p, {c.x - h * 0.3f, c.y - h * 0.18f}, h * 0.11f, kInk);
    Eye(p, {c.x + h * 0.3f, c.y - h * 0.18f}, h * 0.11f, kInk);
    // The red pie shares the dark one's centre but is smaller, which leaves a dark edge 0.12h wide
    // along the curve.
    p.FillPie({c.x, c.y + h * 0.12f}, h * 0.4f, 90.0f, 180.0f, kInk);
    p.FillPie({c.x, c.y + h * 0.12f}, h * 0.28f, 90.0f, 180.0f, Color::Hex(0xE8505B));
    // Rosy cheeks and a waving hand.
    p.FillCircle({c.x - h * 0.55f, c.y + h * 0.15f}, h * 0.12f, Color::Hex(0xFF8A80, 150));
    p.FillCircle({c.x + h * 0.55f, c.y + h * 0.15f}, h * 0.12f, Color::Hex(0xFF8A80, 150));
    Vec2 hand{c.x + h * 0.78f, c.y + h * 0.45f};
    p.FillCircle(hand, h * 0.26f, kRim);
    p.FillCircle(hand, h * 0.21f, kSkin);
    for (int i = 0; i < 3; ++i) {
        // The fingers start 0.12h left of the palm's centre, at it, and 0.12h right of it. Using
        // the palm's colour after the palm is painted makes them merge with it.
        float x = hand.x - h * 0.12f + i * h * 0.12f;
        p.Line({x, hand.y - h * 0.1f}, {x + h * 0.04f, hand.y - h * 0.36f}, h * 0.09f, kSkin);
    }
    p.Line({hand.x + h * 0.32f, hand.y - h * 0.42f}, {hand.x + h * 0.42f, hand.y - h * 0.22f},
           h * 0.05f, kInk);
}

void Haha(UiPainter& p, Vec2 c, float h) {
    FaceBase(p, c, h, kSkin, kRim);
    HappyEye(p, {c.x - h * 0.32f, c.y - h * 0.2f}, h * 0.16f, kInk);
    HappyEye(p, {c.x + h * 0.32f, c.y - h * 0.2f}, h * 0.16f, kInk);
    p.FillPie({c.x, c.y + h * 0.05f}, h * 0.5f, 90.0f, 180.0f, kInk);
    p.FillPie({c.x, c.y + h * 0.05f}, h * 0.5f, 90.0f, 180.0f, kInk);
    // The teeth go over the mouth, so they have to follow it. At 0.36h to each side they stay
    // within its 0.5h radius.
    p.FillRect({{c.x - h * 0.36f, c.y + h * 0.05f}, {c.x + h * 0.36f, c.y + h * 0.14f}},
               Color::Hex(0xFFFFFF));
    p.FillPie({c.x, c.y + h * 0.42f}, h * 0.18f, 270.0f, 180.0f, Color::Hex(0xE8505B));
    // Tears of laughter.
    const Color tear = Color::Hex(0x4FC3F7);
    p.FillCircle({c.x - h * 0.7f, c.y - h * 0.02f}, h * 0.12f, tear);
    p.FillCircle({c.x + h * 0.7f, c.y - h * 0.02f}, h * 0.12f, tear);
}

void Cry(UiPainter& p, Vec2 c, float h) {
    FaceBase(p, c, h, Color::Hex(0xFFD866), kRim);
    const Color tear = Color::Hex(0x4FC3F7);
    // Sad brows, eyes and streams of tears.
    p.Line({c.x - h * 0.48f, c.y - h * 0.38f}, {c.x - h * 0.18f, c.y - h * 0.5f}, h * 0.07f, kInk);
    // The inner brow ends are higher (-0.5h) than the outer ones (-0.38h), which gives the sad
    // slant; Angry slopes them the other way.
    p.Line({c.x + h * 0.48f, c.y - h * 0.38f}, {c.x + h * 0.18f, c.y - h * 0.5f}, h * 0.07f, kInk);
    Eye(p, {c.x - h * 0.3f, c.y - h * 0.18f}, h * 0.1f, kInk);
    Eye(p, {c.x + h * 0.3f, c.y - h * 0.18f}, h * 0.1f, kInk);
    // Each stream is centred under its eye at 0.3h and begins at -0.08h, exactly where the eye's
    // lower edge ends (-0.18h + 0.1h).
    p.FillRect({{c.x - h * 0.38f, c.y - h * 0.08f}, {c.x - h * 0.22f, c.y + h * 0.7f}}, tear);
    p.FillRect({{c.x + h * 0.22f, c.y - h * 0.08f}, {c.x + h * 0.38f, c.y + h * 0.7f}}, tear);
    p.FillPie({c.x, c.y + h * 0.5f}, h * 0.26f, 270.0f, 180.0f, kInk);
    p.FillRect({{c.x - h * 0.27f, c.y + h * 0.5f}, {c.x + h * 0.27f, c.y + h * 0.56f}}, kSkin);
}

void Tease(UiPainter& p, Vec2 c, float h) {
    FaceBase(p, c, h, kSkin, kRim);
    // A wink and a stuck-out tongue.
    Eye(p, {c.x - h * 0.3f, c.y - h * 0.2f}, h * 0.11f, kInk);
    // The closed eye runs from 0.16h to 0.44h, so its middle mirrors the open eye at -0.3h.
    p.Line({c.x + h * 0.16f, c.y - h * 0.2f}, {c.x + h * 0.44f, c.y - h * 0.2f}, h * 0.08f, kInk);
    p.Line({c.x - h * 0.34f, c.y + h * 0.18f}, {c.x + h * 0.34f, c.y + h * 0.18f}, h * 0.08f, kInk);
    p.FillPie({c.x + h * 0.08f, c.y + h * 0.2f}, h * 0.22f, 90.0f, 180.0f, Color::Hex(0xE8505B));
    // The groove is drawn last and shares the tongue's x, 0.08h right of centre; move both
    // together.
    p.Line({c.x + h * 0.08f, c.y + h * 0.24f}, {c.x + h * 0.08f, c.y + h * 0.36f}, h * 0.04f,
           Color::Hex(0xB23A48));
}

void Angry(UiPainter& p, Vec2 c, float h) {
    FaceBase(p, c, h, Color::Hex(0xFF7B54), Color::Hex(0xD9412B));
    const Color ink = Color::Hex(0x3A0F0A);
    // Here the inner ends are the lower ones (-0.28h against -0.46h), so the brows point down
    // towards the middle.
    p.Line({c.x - h * 0.5f, c.y - h * 0.46f}, {c.x - h * 0.14f, c.y - h * 0.28f}, h * 0.1f, ink);
    p.Line({c.x + h * 0.5f, c.y - h * 0.46f}, {c.x + h * 0.14f, c.y - h * 0.28f}, h * 0.1f, ink);
    Eye(p, {c.x - h * 0.3f, c.y - h * 0.1f}, h * 0.1f, ink);
    Eye(p, {c.x + h * 0.3f, c.y - h * 0.1f}, h * 0.1f, ink);
    p.FillPie({c.x, c.y + h * 0.52f}, h * 0.3f, 270.0f, 180.0f, ink);
    p.FillRect({{c.x - h * 0.31f, c.y + h * 0.52f}, {c.x + h * 0.31f, c.y + h * 0.6f}},
               Color::Hex(0xFF7B54));
    // A little steam puff.
    p.FillCircle({c.x + h * 0.72f, c.y - h * 0.72f}, h * 0.12f, Color::Hex(0xFFFFFF, 200));
    p.FillCircle({c.x + h * 0.86f, c.y - h * 0.84f}, h * 0.09f, Color::Hex(0xFFFFFF, 170));
}

}  // namespace

// At h = 50 each bar is 15 wide, spanning -25 to -10 and 10 to 25, which leaves a gap of 20.
IconFn Pause() {
    return [](UiPainter& p, const UiRect& r, Color c) {
        Vec2 m;
        float h;
        Square(r, m, h);
        const float w = h * 0.3f;
        p.FillRoundedRect(
            {{m.x - h * 0.5f, m.y - h * 0.55f}, {m.x - h * 0.5f + w, m.y + h * 0.55f}}, w * 0.4f,
            c);
        p.FillRoundedRect(
            {{m.x + h * 0.5f - w, m.y - h * 0.55f}, {m.x + h * 0.5f, m.y + h * 0.55f}}, w * 0.4f,
            c);
    };
}

IconFn SpeechBubble() {
    return [](UiPainter& p, const UiRect& r, Color c) {
        Vec2 m;
        float h;
        Square(r, m, h);
        UiRect body{{m.x - h * 0.8f, m.y - h * 0.62f}, {m.x + h * 0.8f, m.y + h * 0.42f}};
        p.FillRoundedRect(body, h * 0.36f, c);
        // The tail's top edge lies at 0.3h, inside the body that ends at 0.42h, so the two overlap
        // and no seam shows.
        p.FillPolygon({{m.x - h * 0.42f, m.y + h * 0.3f},
                       {m.x - h * 0.02f, m.y + h * 0.3f},
                       {m.x - h * 0.5f, m.y + h * 0.8f}},
                      c);
        // The dots have a fixed colour, so the caller's colour affects only the bubble.
        const Color dot = Color::Hex(0x1F8F86);
        for (int i = -1; i <= 1; ++i)
            p.FillCircle({m.x + i * h * 0.36f, m.y - h * 0.1f}, h * 0.12f, dot);
    };
}

IconFn Coin() {
    return [](UiPainter& p, const UiRect& r, Color c) {
        Vec2 m;
        float h;
        Square(r, m, h);
        // Only the alpha of c reaches the discs, so a caller can fade the coin's body but not
        // recolour it. This darker disc, 0.1h lower, shows as the coin's edge and reaches 1.1h
        // below the centre, slightly outside the square.
        p.FillCircle({m.x, m.y + h * 0.1f}, h, Color::Hex(0xB7791F, c.a));
        p.FillCircle(m, h, Color::Hex(0xFFC93C, c.a));
        p.FillCircle(m, h * 0.7f, Color::Hex(0xF4A91E, c.a));
        p.FillRoundedRect({{m.x - h * 0.14f, m.y - h * 0.42f}, {m.x + h * 0.14f, m.y + h * 0.42f}},
                          h * 0.1f, Color::Hex(0xFFE08A, c.a));
        p.FillCircle({m.x - h * 0.45f, m.y - h * 0.45f}, h * 0.16f, Color::Hex(0xFFFFFF, 150));
    };
}

IconFn Gem() {
    return [](UiPainter& p, const UiRect& r, Color c) {
        Vec2 m;
        float h;
        Square(r, m, h);
        const Vec2 top{m.x, m.y - h * 0.95f}, bottom{m.x, m.y + h * 0.95f};
        const Vec2 left{m.x - h * 0.82f, m.y - h * 0.2f}, right{m.x + h * 0.82f, m.y - h * 0.2f};
        // The full outline supplies the base colour, and the three facets painted over it leave
        // the lower right quarter showing. They meet at the same inner point, 0.2h above the
        // centre, so changing it means changing all three.
        p.FillPolygon({top, right, bottom, left}, Color::Hex(0x2BA3D9, c.a));
        p.FillPolygon({top, right, {m.x, m.y - h * 0.2f}}, Color::Hex(0x7FE0FF, c.a));
        p.FillPolygon({top, {m.x, m.y - h * 0.2f}, left}, Color::Hex(0xB8F1FF, c.a));
        p.FillPolygon({left, {m.x, m.y - h * 0.2f}, bottom}, Color::Hex(0x4FC3F7, c.a));
    };
}

IconFn Arrow(bool right) {
    return [right](UiPainter& p, const UiRect& r, Color c) {
        Vec2 m;
        float h;
        Square(r, m, h);
        // Mirrors the x offsets: at h = 20 the tip is at +15 for right and -15 for left. The notch
        // at 0.2h makes the outline concave, and mirroring also reverses its winding.
        const float s = right ? 1.0f : -1.0f;
        p.FillPolygon({{m.x - s * h * 0.55f, m.y - h * 0.8f},
                       {m.x + s * h * 0.75f, m.y},
                       {m.x - s * h * 0.55f, m.y + h * 0.8f},
                       {m.x - s * h * 0.2f, m.y}},
                      c);
    };
}

IconFn Cross() {
    return [](UiPainter& p, const UiRect& r, Color c) {
        Vec2 m;
        float h;
        Square(r, m, h);
        // At h = 20 the strokes run from -10 to 10 on both axes and are 5.6 thick.
        const float k = h * 0.5f;
        p.Line({m.x - k, m.y - k}, {m.x + k, m.y + k}, h * 0.28f, c);
        p.Line({m.x - k, m.y + k}, {m.x + k, m.y - k}, h * 0.28f, c);
    };
}

// The id is captured by value and examined at each draw; one that is not an emotion paints
// nothing. The faces use their own colours, so tinting or fading through c has no effect.
IconFn Emotion(int idChat) {
    return [idChat](UiPainter& p, const UiRect& r, Color c) {
        (void)c;
        Vec2 m;
        float h;
        Square(r, m, h);
        switch (static_cast<IdChat>(idChat)) {
            case IdChat::ICON_HELLO:
                // Drawn smaller because the mark beside the waving hand ends 1.2h right of the
                // centre; 0.86 brings that to about 1.03 half sides.
                Hello(p, m, h * 0.86f);
                break;
            case IdChat::ICON_HAHA:
                Haha(p, m, h);
                break;
            case IdChat::ICON_CRY:
                Cry(p, m, h);
                break;
            case IdChat::ICON_TEASE:
                Tease(p, m, h);
                break;
            case IdChat::ICON_ANGRY:
                Angry(p, m, h);
                break;
            default:
                break;
        }
    };
}

}  // namespace parabola::hud_icons
