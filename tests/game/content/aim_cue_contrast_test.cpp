// The aiming dots and the angle and force read-out stay readable on every arena: against each
// backdrop pixel where they can appear, their fill or their outline keeps a contrast of 3:1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <variant>

#include "content/arenas/arena_catalogue.h"
#include "content/game_content.h"
#include "content/heroes/duelist_template.h"
#include "content/heroes/hero_skeleton.h"
#include "engine/render/backend.h"
#include "engine/render/render_system.h"
#include "game/duel/data_player_public.h"
#include "game/duel/map_controller.h"
#include "tests/support/engine_fixture.h"

namespace parabola {
namespace {

using engine::Color;
using engine::Vec2;

double Linear(uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Color c) {
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

double Contrast(Color a, Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A two-tone cue (a fill inside an outline) reads where either tone stands out.
struct Cue {
    const char* name;
    Color fill, outline;
};

double CueContrast(const Cue& cue, Color backdrop) {
    return std::max(Contrast(cue.fill, backdrop), Contrast(cue.outline, backdrop));
}

class AimCueContrast : public engine::testing::EngineTest,
                       public ::testing::WithParamInterface<int> {
  protected:
    // The cues as the duelist template builds them.
    std::vector<Cue> CuesOfTheDuelist() {
        engine::Object* duelist = BuildDuelistTemplate(scene(), 1);
        auto* data = duelist->GetComponent<DataPlayerPublic>();
        std::vector<Cue> cues;
        const auto& dot = data->transTest.at(0)->GetComponent<engine::ShapeRenderer>()->shapes;
        EXPECT_EQ(dot.size(), 2u);
        // Drawn outline first, then the smaller fill over it.
        if (dot.size() == 2) cues.push_back({"aim dot", dot[1].color, dot[0].color});
        for (const engine::ShapeRenderer* text : {data->txtAngle, data->txtForce}) {
            for (const auto& shape : text->shapes)
                if (const auto* label = std::get_if<engine::ShapeRenderer::Label>(&shape.geometry))
                    cues.push_back({"read-out", shape.color, label->outline});
        }
        EXPECT_EQ(cues.size(), 3u);
        scene().Destroy(duelist);
        Step();
        return cues;
    }
};

TEST_P(AimCueContrast, DotsAndReadOutStandOutFromEveryBackdropPixelNearTheDuelists) {
    InstallGameContent();
    const std::vector<Cue> cues = CuesOfTheDuelist();
    const ArenaData& arena = *AllArenas()[size_t(GetParam())];
    ASSERT_NE(BuildArena(scene(), arena), nullptr);
    engine::Object* eye = Make("Main Camera");
    auto* camera = eye->AddComponent<engine::CameraComponent>();

    engine::BackendOptions options;
    options.kind = engine::BackendKind::Offscreen;
    options.width = 1280;
    options.height = 720;
    std::unique_ptr<engine::RenderBackend> backend = engine::CreateRenderBackend(options);
    ASSERT_NE(backend, nullptr);
    engine::RenderSystem renderer;

    double worst = 1e9;
    Color worstPixel{};
    int samples = 0;
    // Framed on each zone as the duel frames a duelist about to shoot.
    for (const ElementSpawnPlayer& zone : arena.listElementSpawn) {
        const Vec2 feet{(zone.transMin.x + zone.transMax.x) * 0.5f, zone.transMin.y};
        eye->transform.localPosition = feet + Vec2{0.0f, 2.0f};
        camera->camera.size = 5.0f;
        camera->camera.viewportWidth = options.width;
        camera->camera.viewportHeight = options.height;
        Step();
        ASSERT_TRUE(renderer.Render(engine.scenes(), *backend));
        const std::vector<Color> pixels = backend->ReadPixels();
        ASSERT_EQ(pixels.size(), size_t(options.width * options.height));
        // Where the dots fan out from the shoulder and the read-out floats over the head.
        for (float y = feet.y + 0.3f; y <= feet.y + kHeroHeight + 1.4f; y += 0.1f)
            for (float x = feet.x - 3.0f; x <= feet.x + 3.0f; x += 0.1f) {
                const Vec2 at = camera->camera.WorldToScreen({x, y});
                const int px = int(at.x), py = int(at.y);
                if (px < 0 || py < 0 || px >= options.width || py >= options.height) continue;
                const Color backdrop = pixels[size_t(py * options.width + px)];
                for (const Cue& cue : cues) {
                    const double c = CueContrast(cue, backdrop);
                    if (c < worst) worst = c, worstPixel = backdrop;
                }
                ++samples;
            }
    }
    EXPECT_GT(samples, 1000);
    EXPECT_GE(worst, 3.0) << arena.name << ": backdrop " << int(worstPixel.r) << ","
                          << int(worstPixel.g) << "," << int(worstPixel.b);
}

INSTANTIATE_TEST_SUITE_P(Arenas, AimCueContrast, ::testing::Range(0, int(AllArenas().size())));

}  // namespace
}  // namespace parabola
