// Stand-in factory until the SDL backends land: every kind is a null backend that draws
// nothing. To be replaced by the real factory.
#include "engine/render/backend.h"

namespace engine {
namespace {
class NullBackend final : public RenderBackend {
  public:
    NullBackend(int w, int h) : w_(w), h_(h) {}
    int width() const override { return w_; }
    int height() const override { return h_; }
    void BeginFrame(Color) override {}
    void EndFrame() override {}
    void FillPolygon(std::span<const Vec2>, Color) override {}
    void FillCircle(Vec2, float, Color) override {}
    void DrawLine(Vec2, Vec2, float, Color, bool) override {}
    void DrawText(std::string_view, Vec2, const TextStyle&) override {}
    Vec2 MeasureText(std::string_view text, const TextStyle& s) override {
        return {s.pixelSize * 0.55f * float(text.size()), s.pixelSize};
    }
    void SetClip(std::optional<RectI>) override {}
    bool SaveScreenshot(const std::string&) override { return false; }

  private:
    int w_, h_;
};
}  // namespace

std::unique_ptr<RenderBackend> CreateRenderBackend(const BackendOptions& options) {
    return std::make_unique<NullBackend>(options.width, options.height);
}

}  // namespace engine
