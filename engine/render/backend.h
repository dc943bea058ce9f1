// The drawing backend: screen-space primitives in pixels, origin at the top-left, y down.
// Three implementations: an SDL window, an offscreen SDL software surface (screenshots,
// bit-identical across machines) and a null backend that draws nothing (most tests).
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vec2.h"

namespace engine {

struct RectI {
    int x = 0, y = 0, w = 0, h = 0;
};

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    float pixelSize = 24.0f;  // line height in pixels
    Color color{};
    TextAlign align = TextAlign::Left;
    bool bold = false;
    // Drawn first, offset by outlineWidth in 8 directions, when its alpha is non-zero.
    Color outline{0, 0, 0, 0};
    float outlineWidth = 0.0f;
};

class RenderBackend {
  public:
    virtual ~RenderBackend() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;

    // Starts a frame cleared to the colour.
    virtual void BeginFrame(Color clear) = 0;
    // Shows the frame (window) or finishes it (offscreen, null).
    virtual void EndFrame() = 0;

    // A simple polygon (convex or not, no self-intersection), filled.
    virtual void FillPolygon(std::span<const Vec2> points, Color color) = 0;
    virtual void FillCircle(Vec2 center, float radius, Color color) = 0;
    // A thick segment; round caps put a half-disc on each end.
    virtual void DrawLine(Vec2 a, Vec2 b, float width, Color color, bool roundCaps) = 0;
    // Text with its anchor at pos: the top of the line, horizontally by the style's alignment.
    virtual void DrawText(std::string_view text, Vec2 pos, const TextStyle& style) = 0;
    // Width and height in pixels the text would take.
    virtual Vec2 MeasureText(std::string_view text, const TextStyle& style) = 0;

    // Restricts drawing to the rectangle; nullopt lifts the restriction.
    virtual void SetClip(std::optional<RectI> clip) = 0;

    // Saves the current frame as PNG; call between the last draw and EndFrame. False on failure.
    virtual bool SaveScreenshot(const std::string& path) = 0;

    // The current frame as RGBA, row by row from the top (width() * height() entries); call
    // between the last draw and EndFrame. Empty when the backend keeps no pixels.
    virtual std::vector<Color> ReadPixels() { return {}; }
    // One pixel of the current frame; nullopt outside the frame or without pixels.
    virtual std::optional<Color> ReadPixel(int x, int y) {
        (void)x;
        (void)y;
        return std::nullopt;
    }

    // Changes the size drawn to: a window asks the system for that size (it arrives as a usual
    // window resize), an offscreen target gets a new surface of it. False when the size is not
    // positive or the backend cannot change it.
    virtual bool Resize(int width, int height) {
        (void)width;
        (void)height;
        return false;
    }

    // A window goes full screen (the desktop's size) or back to its windowed size. False where
    // there is no window.
    virtual bool SetFullscreen(bool on) {
        (void)on;
        return false;
    }
    virtual bool IsFullscreen() const { return false; }
    // The window's size in points while it is not full screen; {0, 0} without a window.
    virtual std::pair<int, int> WindowedSize() const { return {0, 0}; }

    // A window backend reports resizes and close requests through the app's event pump, not here.
    virtual bool IsWindow() const { return false; }
    // True when a frame's pixels are still there when the next one starts (a software surface),
    // so that a frame may draw over parts of the last one only.
    virtual bool KeepsPicture() const { return false; }
    // Drawing pixels per pointer unit: above 1 on a high-density display, where the system
    // reports the pointer in window points and the backend draws in pixels.
    virtual Vec2 PixelsPerPoint() const { return {1.0f, 1.0f}; }
};

enum class BackendKind { Null, Offscreen, Window };

struct BackendOptions {
    BackendKind kind = BackendKind::Null;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    std::string title = "Parabola";
};

// Creates the backend; nullptr (with a logged reason) when SDL cannot provide it, for example a
// window with no display.
std::unique_ptr<RenderBackend> CreateRenderBackend(const BackendOptions& options);

}  // namespace engine
