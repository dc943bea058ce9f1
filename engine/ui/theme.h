// The look every screen shares: one palette, one type scale, one set of corner radii, so panels,
// buttons and texts match wherever they are built.
#pragma once

#include "engine/math/color.h"

namespace engine::theme {

// Palette: a deep night-blue backdrop, lighter panels, a warm accent for the main action.
inline constexpr Color kBackdrop = Color::Hex(0x1B2440);
inline constexpr Color kScrim = Color::Hex(0x0B1022, 170);  // behind popups
inline constexpr Color kPanel = Color::Hex(0x2C3A63);
inline constexpr Color kPanelLight = Color::Hex(0x3D4E80);
inline constexpr Color kPanelInset = Color::Hex(0x222E52);
inline constexpr Color kAccent = Color::Hex(0xFF9F1C);     // primary buttons
inline constexpr Color kAccentAlt = Color::Hex(0x2EC4B6);  // secondary buttons, toggles on
inline constexpr Color kDanger = Color::Hex(0xE84855);
inline constexpr Color kGold = Color::Hex(0xFFD166);
inline constexpr Color kText = Color::Hex(0xF5F7FF);
inline constexpr Color kTextDim = Color::Hex(0xA9B4D6);
inline constexpr Color kTextDark = Color::Hex(0x1B2440);
inline constexpr Color kOutline = Color::Hex(0x10162B, 220);
inline constexpr Color kShadow = Color::Hex(0x000000, 90);

// Type scale in canvas units (reference 1280x720 or 720x1280).
inline constexpr float kTitle = 44.0f;
inline constexpr float kHeading = 32.0f;
inline constexpr float kBody = 24.0f;
inline constexpr float kCaption = 18.0f;

// Shapes.
inline constexpr float kPanelRadius = 22.0f;
inline constexpr float kButtonRadius = 16.0f;
inline constexpr float kButtonHeight = 64.0f;
inline constexpr float kSpacing = 16.0f;

// Press feedback: pressed buttons darken.
inline constexpr Color kPressedTint{205, 205, 215, 255};
inline constexpr Color kDisabledTint{140, 140, 150, 160};

}  // namespace engine::theme
