/*
 * Plays a looping demonstration of a throw: a finger drags back and releases, the weapon flies, a
 * tap triggers its skill and a dummy is hit. Update advances playTime and reports each finished
 * pass. Draw keeps no state of its own and derives the whole picture from playTime, so any moment
 * can be drawn by itself. Play has to choose a tutorial first; until then both do nothing.
 * Positions are fractions of the element, with y growing downward.
 */
#include "game/lobby/weapon_tutorial_graphic.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "game/lobby/lobby_art.h"

namespace parabola {
namespace {

using engine::Color;
using engine::Lerp;
using engine::Vec2;

constexpr Color kDots = Color::Hex(0xFFFFFF, 220);
constexpr Color kFinger = Color::Hex(0xFFE3C2);
constexpr Color kFingerRing = Color::Hex(0xFFD166);
constexpr Color kDummy = Color::Hex(0xC9CEDF);
constexpr Color kHurt = Color::Hex(0xE84855);
constexpr Color kFlash = Color::Hex(0xFFD166);
constexpr Color kField = Color::Hex(0x7FD8FF);
constexpr Color kRay = Color::Hex(0xFF6B6B);
constexpr Color kFrostRay = Color::Hex(0x9BE7FF);
constexpr Color kGroundLine = Color::Hex(0x5B6A9A);

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Fast at first, slow at the end: 0.5 gives 0.75.
float EaseOut(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}

// When the finger taps, as a fraction of the flight.
float TapAt(TutorialSkill skill) {
    switch (skill) {
        case TutorialSkill::None:
            // Flight progress stops at 1, so it cannot reach this value and the plain throw runs
            // to its end.
            return 2.0f;  // never
        case TutorialSkill::Detonate:
        case TutorialSkill::ElectricField:
            return 0.8f;
        case TutorialSkill::TurnBack:
            return 0.75f;
        case TutorialSkill::Dash:
            return 0.6f;
        case TutorialSkill::Boost:
            return 0.35f;
        default:
            return 0.5f;
    }
}

// Draws in the element's unit square.
struct Frame {
    engine::UiPainter& painter;
    engine::UiRect rect;
    Vec2 At(Vec2 u) const { return rect.min + Vec2{u.x * rect.size().x, u.y * rect.size().y}; }
    // Lengths follow the height alone. On a 600 by 300 element a Circle of radius 0.1 is 30 pixels
    // both ways, while a Ring, whose points go through At, reaches 60 sideways and 30 up.
    float Len(float u) const { return u * rect.size().y; }
    void Circle(Vec2 u, float r, Color c) const { painter.FillCircle(At(u), Len(r), c); }
    void Ring(Vec2 u, float r, float w, Color c) const {
        const int n = 28;
        for (int i = 0; i < n; ++i) {
            const float a0 = float(i) / n * 6.2831853f, a1 = float(i + 1) / n * 6.2831853f;
            painter.Line(At(u + Vec2{std::cos(a0), std::sin(a0)} * r),
                         At(u + Vec2{std::cos(a1), std::sin(a1)} * r), Len(w), c);
        }
    }
    void Segment(Vec2 a, Vec2 b, float w, Color c) const { painter.Line(At(a), At(b), Len(w), c); }
    void Label(std::string_view s, Vec2 u, float size, Color c) const {
        painter.Text(s, At(u), Len(size), c, engine::TextAlign::Center, true,
                     Color::Hex(0x10162B, 220), Len(size) * 0.08f);
    }
};

void DrawDummy(const Frame& f, float hurt) {
    const Color c = hurt > 0.0f ? kHurt : kDummy;
    const Vec2 base{WeaponTutorialGraphic::kTarget.x, WeaponTutorialGraphic::kGround};
    // The lean adds up along the body: at full hurt the hip moves 0.025, the neck 0.075 and the
    // head 0.1, while the feet stay put.
    const float lean = hurt * 0.05f;
    const Vec2 hip = base + Vec2{lean * 0.5f, -0.14f};
    const Vec2 neck = hip + Vec2{lean, -0.16f};
    f.Segment(base + Vec2{-0.04f, 0}, hip, 0.018f, c);
    f.Segment(base + Vec2{0.04f, 0}, hip, 0.018f, c);
    f.Segment(hip, neck, 0.02f, c);
    f.Segment(neck + Vec2{0, 0.03f}, neck + Vec2{-0.06f, 0.09f}, 0.016f, c);
    f.Segment(neck + Vec2{0, 0.03f}, neck + Vec2{0.05f, 0.1f}, 0.016f, c);
    f.Circle(neck + Vec2{lean * 0.5f, -0.045f}, 0.04f, c);
}

void DrawFinger(const Frame& f, Vec2 at, float pressed) {
    f.Circle(at + Vec2{0.004f, 0.006f}, 0.035f, Color::Hex(0x000000, 90));
    f.Circle(at, 0.032f, kFinger);
    // The ring has radius 0.065 at full press, shrinks towards 0.045 and is gone at zero.
    if (pressed > 0.0f) f.Ring(at, 0.045f + 0.02f * pressed, 0.006f, kFingerRing);
}

void DrawBurst(const Frame& f, Vec2 at, float t, float size, Color c) {
    // Callers may pass a raw age; outside 0 to 1 nothing is drawn.
    if (t <= 0.0f || t >= 1.0f) return;
    const float r = size * EaseOut(t);
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) / 8.0f * 6.2831853f;
        const Vec2 d{std::cos(a), std::sin(a)};
        // The spokes run from 40 percent of the radius to its edge and thin out from 0.016 to
        // 0.004 as the burst grows.
        f.Segment(at + d * (r * 0.4f), at + d * r, 0.012f * (1.0f - t) + 0.004f, c);
    }
    f.Ring(at, r * 0.7f, 0.008f, c);
}

}  // namespace

Vec2 WeaponTutorialGraphic::PlainFlight(float s, Vec2 to) {
    Vec2 p = Lerp(kHand, to, s);
    // The parabola is zero at both ends, so the path starts exactly at the hand and ends at the
    // aim. Halfway it lifts the weapon by the full 0.34; subtracting means up.
    p.y -= 4.0f * 0.34f * s * (1.0f - s);
    return p;
}

// Restarts from the aiming phase. onComplete is left as it is, so it may be set before or after
// this call.
void WeaponTutorialGraphic::Play(int index, int weaponIndexOfHero) {
    indexTutorial = index;
    weaponIndex = weaponIndexOfHero;
    playTime = 0.0f;
    playthroughs = 0;
}

void WeaponTutorialGraphic::Update() {
    if (indexTutorial < 0) return;
    // Unscaled time keeps the tutorial moving while game time is slowed or stopped.
    playTime += time().unscaledDeltaTime;
    // The remainder carries over, so the loop does not drift. A frame as long as two and a half
    // passes reports two and continues from the middle of the third.
    while (playTime >= kDuration) {
        playTime -= kDuration;
        ++playthroughs;
        if (onComplete) onComplete();
    }
}

void WeaponTutorialGraphic::Draw(engine::UiPainter& painter, const engine::UiRect& rect) {
    if (indexTutorial < 0) return;
    const WeaponTutorial& tut = WeaponTutorialAt(indexTutorial);
    const Frame f{painter, rect};
    f.Segment({0.04f, kGround}, {0.96f, kGround}, 0.01f, kGroundLine);

    const float t = playTime;
    const float s = Clamp01((t - kRelease) / kFlight);  // flight done
    const float tapAt = TapAt(tut.skill);
    const bool tapped = s >= tapAt;
    // Stretches what is left of the flight after the tap to 0..1: with a tap at 0.75, progress
    // 0.875 gives 0.5. The lower bound keeps the division valid for a tap at or past the end.
    const float u = tapped ? Clamp01((s - tapAt) / std::max(1.0f - tapAt, 0.01f)) : 0.0f;
    const float hitAge = (t - kRelease - kFlight) / 0.8f;  // 0..1 after the hit

    // The plain throw aims at the target; the turn-back one overshoots, the dash one falls short.
    Vec2 aim = kTarget;
    if (tut.skill == TutorialSkill::TurnBack) aim = {1.05f, 0.55f};
    if (tut.skill == TutorialSkill::Dash) aim = {0.62f, 0.62f};
    // The plain path's position at the moment of the tap. The skills start from it, so the weapon
    // does not jump when one begins. The cap keeps the never-tapped case on the path.
    const Vec2 tapPoint = PlainFlight(std::min(tapAt, 1.0f), aim);

    // Aiming: the finger presses on the hero, drags back, the dots grow opposite the drag.
    if (t < kRelease) {
        // The drag starts at 0.3 and takes 0.8, so at 0.7 it is half done in time and, eased,
        // three quarters done in distance.
        const float k = Clamp01((t - 0.3f) / 0.8f);
        const Vec2 drag = Vec2{-0.12f, 0.1f} * EaseOut(k);
        DrawFinger(f, kHand + Vec2{-0.02f, 0.02f} + drag, t > 0.2f ? 1.0f : 0.0f);
        // Nearly a unit vector, pointing up and right against the drag. At full drag the dots sit
        // 0.05 apart, the last at 0.3 from the hand.
        const Vec2 dir = Vec2{0.62f, -0.78f};
        for (int i = 1; i <= 6; ++i)
            f.Circle(kHand + dir * (0.05f * float(i) * k), 0.009f, kDots);
        f.Label(k < 1.0f ? "Drag back" : "Release!", {0.5f, 0.12f}, 0.08f, Color::Hex(0xF5F7FF));
    } else {
        f.Label(tut.title, {0.5f, 0.12f}, 0.075f, Color::Hex(0xFFD166));
    }

    // Where the weapon (or its pieces) are now; empty once they have struck.
    std::vector<Vec2> pieces;
    bool struck = hitAge >= 0.0f;
    Color effect = kFlash;
    if (t >= kRelease && !struck) {
        if (!tapped) {
            pieces.push_back(PlainFlight(s, aim));
        } else {
            switch (tut.skill) {
                case TutorialSkill::None:
                    pieces.push_back(PlainFlight(s, aim));
                    break;
                case TutorialSkill::SplitFan:
                case TutorialSkill::SplitThree:
                case TutorialSkill::SplitOutward: {
                    const int n = tut.skill == TutorialSkill::SplitFan ? 5 : 3;
                    for (int i = 0; i < n; ++i) {
                        // Spreads the end points evenly around the target's height: five pieces
                        // get -0.14, -0.07, 0, 0.07 and 0.14, three get -0.07, 0 and 0.07.
                        const float off = (float(i) - float(n - 1) * 0.5f) * 0.07f;
                        Vec2 end = kTarget + Vec2{0.0f, off};
                        Vec2 p = Lerp(tapPoint, end, u);
                        // The added arc is zero at both ends, so the pieces still leave together
                        // and land on their points. The middle one rises 0.12, the outer ones
                        // about 0.17.
                        if (tut.skill == TutorialSkill::SplitOutward)
                            p.y -= 0.12f * std::sin(u * 3.14159f) * (1.0f + std::abs(off) * 6.0f);
                        pieces.push_back(p);
                    }
                    break;
                }
                case TutorialSkill::Detonate:
                    pieces.push_back(tapPoint);
                    // The faster clock ends the burst at u = 0.625, before the hit.
                    DrawBurst(f, tapPoint, u * 1.6f, 0.16f, kFlash);
                    break;
                case TutorialSkill::ElectricField: {
                    pieces.push_back(tapPoint);
                    effect = kField;
                    // The radius trembles between 0.13 and 0.15, and the three spokes turn about a
                    // third of a circle apart.
                    const float r = 0.14f + 0.01f * std::sin(t * 40.0f);
                    f.Ring(tapPoint, r, 0.008f, kField);
                    for (int i = 0; i < 3; ++i) {
                        const float a = t * 9.0f + float(i) * 2.1f;
                        const Vec2 d{std::cos(a), std::sin(a)};
                        f.Segment(tapPoint + d * 0.04f, tapPoint + d * r, 0.006f, kField);
                    }
                    break;
                }
                case TutorialSkill::TurnBack: {
                    // The throw was aimed past the target, so this leg can come back to it,
                    // quickest right after the tap.
                    Vec2 p = Lerp(tapPoint, kTarget, EaseOut(u));
                    p.y -= 0.08f * std::sin(u * 3.14159f);
                    pieces.push_back(p);
                    break;
                }
                case TutorialSkill::Dive:
                    // Squaring makes the dive gather speed: at half time it has covered a quarter
                    // of the way.
                    pieces.push_back(Lerp(tapPoint, {kTarget.x - 0.02f, kGround - 0.02f}, u * u));
                    break;
                case TutorialSkill::Boost: {
                    const Vec2 p = Lerp(tapPoint, kTarget, EaseOut(u));
                    pieces.push_back(p);
                    f.Segment(tapPoint, p, 0.018f, Color::Hex(0xFF9F1C, 160));
                    break;
                }
                case TutorialSkill::Dash: {
                    // The end point keeps the tap's height, so the dash is level. The three short
                    // strokes trail behind it.
                    const Vec2 p = Lerp(tapPoint, {kTarget.x, tapPoint.y}, EaseOut(u));
                    pieces.push_back(p);
                    for (int i = 0; i < 3; ++i)
                        f.Segment(p + Vec2{-0.05f - 0.03f * float(i), -0.02f + 0.02f * float(i)},
                                  p + Vec2{-0.02f - 0.03f * float(i), -0.02f + 0.02f * float(i)},
                                  0.006f, kDots);
                    break;
                }
                case TutorialSkill::Ray:
                case TutorialSkill::RayWave: {
                    pieces.push_back(tapPoint);
                    const bool wave = tut.skill == TutorialSkill::RayWave;
                    const Color ray = wave ? kRay : kFrostRay;
                    effect = ray;
                    // The wave's ray meets the ground short of the target and the glow then
                    // travels on to it; the other ray lands right at the target's feet.
                    const Vec2 meet = wave ? Vec2{0.62f, kGround} : Vec2{kTarget.x, kGround};
                    // The beam is fully out at a third of the phase; v below rescales the rest to
                    // 0..1 for the glow.
                    f.Segment(tapPoint, Lerp(tapPoint, meet, Clamp01(u * 3.0f)), 0.012f, ray);
                    if (u > 0.33f) {
                        const float v = (u - 0.33f) / 0.67f;
                        const Vec2 at = wave ? Lerp(meet, {kTarget.x, kGround}, v) : meet;
                        f.Circle(at + Vec2{0, -0.03f}, 0.035f + 0.03f * v, ray);
                    }
                    break;
                }
            }
        }
    }
    for (Vec2 p : pieces) {
        const LobbyArt& art = LobbyArt::Get();
        // Without art or a valid index a dot stands in, so the path can still be followed.
        if (!art.weaponPicture || weaponIndex < 0) {
            f.Circle(p, 0.025f, kFlash);
            continue;
        }
        engine::RenderBackend& backend = painter.backend();
        const Vec2 px = painter.xform().Apply(f.At(p));
        engine::Camera camera;
        camera.viewportWidth = backend.width();
        camera.viewportHeight = backend.height();
        // One world unit is one pixel here, so the piece's pixel position can be used directly
        // once its y is turned over.
        camera.size = float(backend.height()) * 0.5f;
        camera.position = {float(backend.width()) * 0.5f, float(backend.height()) * 0.5f};
        engine::Painter world(backend, camera);
        world.SetAlpha(painter.alpha());
        // The picture's size is a fifth of the element's height on screen.
        const float scale = painter.xform().Apply(rect).size().y * 0.2f;
        // The tilt goes from 30 to -30 degrees over the whole flight, so the weapon noses over as
        // it comes down. It follows s and does not restart at the tap.
        world.SetModel(engine::Affine2::FromTRS({px.x, float(backend.height()) - px.y},
                                                30.0f - 60.0f * s, {scale, scale}));
        art.weaponPicture(world, weaponIndex);
    }

    // The tap: a finger on the screen's right side, while the skill starts.
    if (tapped && tut.skill != TutorialSkill::None && !struck) {
        // The press ring is gone after the first quarter of the skill phase, while the finger and
        // the hint stay until the hit.
        const float pulse = Clamp01(u * 4.0f);
        DrawFinger(f, {0.86f, 0.3f}, 1.0f - pulse);
        f.Label(tut.tapHint, {0.86f, 0.2f}, 0.07f, Color::Hex(0xFFD166));
    }

    // The dummy is thrown back fully at the hit and straightens over the next 0.8 seconds.
    DrawDummy(f, struck && hitAge < 1.0f ? 1.0f - hitAge : 0.0f);
    if (struck) DrawBurst(f, kTarget + Vec2{0, -0.04f}, hitAge, 0.12f, effect);
}

}  // namespace parabola
