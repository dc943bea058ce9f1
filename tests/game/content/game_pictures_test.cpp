// The resource catalogue's pictures and content lists as the game installs them: every hero's
// icon, locked icon and weapon icon key resolves to a drawing that really paints, an unknown
// key falls back and is reported once, the HUD's portraits are the heroes' icons, and the arena
// and chat lists name what the game has.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/hub_services.h"
#include "content/arenas/arena_catalogue.h"
#include "content/pictures/game_pictures.h"
#include "engine/render/backend.h"
#include "game/foundation/hero_ids.h"
#include "game/match_ui/chat_ids.h"
#include "game/match_ui/hero_portrait_graphic.h"
#include "game/ui/picture_catalogue.h"
#include "tests/game/duel/duel_fixture.h"
#include "tests/support/log_capture.h"

namespace parabola::testing {
namespace {

// Judges pictures by their pixels: each one is painted into an offscreen buffer and the pixels
// that changed are counted, so a key passes only if visible drawing stands behind it. The fixture
// clears the shared PictureCatalogue, registers the templates, sets the hub hook and then starts
// an offline duel, in that order. The tests take their key lists from the DataResource of the
// resulting DataManager and resolve them through the catalogue or the engine's templates.
constexpr engine::Color kClear{10, 20, 30, 255};
constexpr int kSide = 96;

// Paints into a fresh offscreen square; the frame's pixels.
template <class Draw>
std::vector<engine::Color> PaintWith(Draw draw) {
    // Each call creates its own backend, so no pixel of an earlier picture can be counted for this
    // one.
    engine::BackendOptions options;
    options.kind = engine::BackendKind::Offscreen;
    options.width = options.height = kSide;
    std::unique_ptr<engine::RenderBackend> backend = engine::CreateRenderBackend(options);
    // Without a backend the result is an empty list, which counts as zero painted pixels, so the
    // checks that demand paint fail.
    if (!backend) return {};
    backend->BeginFrame(kClear);
    engine::UiPainter painter(*backend, engine::UiXform{}, 1.0f, std::nullopt);
    // The rectangle spans the whole buffer, so every count below is out of 96 * 96 = 9216 pixels.
    draw(painter, engine::UiRect{{0, 0}, {float(kSide), float(kSide)}});
    return backend->ReadPixels();
}

std::vector<engine::Color> Paint(const PictureCatalogue::Picture& picture) {
    return PaintWith([&](engine::UiPainter& painter, const engine::UiRect& rect) {
        // Every picture gets the same opaque white, so differences between two results come from
        // the drawings themselves.
        picture(painter, rect, engine::Color{255, 255, 255, 255});
    });
}

// A pixel counts once however many of its channels moved. Alpha is ignored, and a shape in exactly
// the clear colour counts as unpainted.
int Painted(const std::vector<engine::Color>& pixels) {
    int n = 0;
    for (const engine::Color& c : pixels)
        n += c.r != kClear.r || c.g != kClear.g || c.b != kClear.b;
    return n;
}

int Differing(const std::vector<engine::Color>& a, const std::vector<engine::Color>& b) {
    int n = 0;
    // Stops at the shorter list, so an empty result compares as zero differences. Checks that
    // expect equality therefore need a separate check that something was painted.
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        n += a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b;
    return n;
}

class GamePicturesTest : public DuelTest {
  protected:
    void SetUp() override {
        // The catalogue is shared by the whole process; clearing it keeps pictures registered by
        // an earlier test from answering for this one.
        PictureCatalogue::Get().Clear();
        RegisterGameTemplates(engine.templates);
        DataManager::onHubCreated = InstallHubServices;
        StartDuel(TYPE_MODE::AI_OFFLINE);
        ASSERT_NE(DataManager::instance, nullptr);
    }
    // The hook is static and outlives the fixture, so it is reset before another test starts a
    // duel.
    void TearDown() override { DataManager::onHubCreated = nullptr; }
    const DataResource& Resources() { return DataManager::instance->dataResource; }
};

TEST_F(GamePicturesTest, EveryHerosIconLockedIconAndWeaponIconResolveToADrawing) {
    const DataResource& r = Resources();
    // These sizes are asserted because the loop below indexes all three lists up to kHeroCount.
    ASSERT_EQ(r.listIconCharacter.size(), size_t(kHeroCount));
    ASSERT_EQ(r.listIconCharacterLocked.size(), size_t(kHeroCount));
    ASSERT_EQ(r.listIconWeapon.size(), size_t(kHeroCount));
    const PictureCatalogue& pictures = PictureCatalogue::Get();
    const auto fallback = Paint(PictureCatalogue::Fallback());
    std::vector<engine::Color> previousIcon;
    for (size_t i = 0; i < size_t(kHeroCount); ++i) {
        for (const AssetKey& key :
             {r.listIconCharacter[i], r.listIconCharacterLocked[i], r.listIconWeapon[i]}) {
            EXPECT_TRUE(pictures.Has(key)) << key;
            const auto pixels = Paint(pictures.Resolve(key));
            // 9216 / 20 is 460 in whole numbers, so at least 461 pixels must change. The next
            // check asks the same distance from the fallback, which a key without its own drawing
            // would miss.
            EXPECT_GT(Painted(pixels), kSide * kSide / 20) << key << " paints something";
            EXPECT_GT(Differing(pixels, fallback), kSide * kSide / 20) << key;
        }
        const auto icon = Paint(pictures.Resolve(r.listIconCharacter[i]));
        const auto locked = Paint(pictures.Resolve(r.listIconCharacterLocked[i]));
        // The bar is 921 pixels here, twice as high, so a small mark on the icon does not count as
        // a locked look.
        EXPECT_GT(Differing(icon, locked), kSide * kSide / 10)
            << r.listIconCharacterLocked[i] << " looks locked";
        // The first hero has no predecessor. Later ones are compared with their neighbour only,
        // and more than 96 pixels must differ.
        if (!previousIcon.empty()) {
            EXPECT_GT(Differing(icon, previousIcon), kSide)
                << r.listIconCharacter[i] << " differs from the hero before";
        }
        previousIcon = icon;
    }
    for (const AssetKey& key : r.listAvatarBaseItem)
        EXPECT_TRUE(pictures.Has(key)) << key;
}

TEST_F(GamePicturesTest, AnUnknownKeyFallsBackAndIsReportedOnce) {
    // The capture has to exist before the first lookup. The single line expected at the end also
    // shows that Has() reports nothing.
    engine::LogCapture log;
    const PictureCatalogue& pictures = PictureCatalogue::Get();
    EXPECT_FALSE(pictures.Has("icon.hero.NOBODY"));
    const auto& first = pictures.Resolve("icon.hero.NOBODY");
    const auto& again = pictures.Resolve("icon.hero.NOBODY");
    // Addresses are compared: Resolve hands back the fallback object itself, not a picture that
    // merely looks like it.
    EXPECT_EQ(&first, &PictureCatalogue::Fallback());
    EXPECT_EQ(&again, &PictureCatalogue::Fallback());
    EXPECT_GT(Painted(Paint(first)), 0) << "the fallback shows";
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "no picture 'icon.hero.NOBODY'");
}

TEST_F(GamePicturesTest, AHudPortraitIsItsHerosIconAndMinusOneShowsNothing) {
    const DataResource& r = Resources();
    ASSERT_EQ(r.listIconCharacter.size(), size_t(kHeroCount));
    for (int heroIndex : {0, 9, kHeroCount - 1}) {
        HeroPortraitGraphic portrait;
        portrait.heroIndex = heroIndex;
        const auto drawn = PaintWith([&](engine::UiPainter& painter, const engine::UiRect& rect) {
            portrait.Draw(painter, rect);
        });
        const auto icon =
            Paint(PictureCatalogue::Get().Resolve(r.listIconCharacter[size_t(heroIndex)]));
        EXPECT_GT(Painted(drawn), kSide * kSide / 20) << heroIndex;
        // Not one pixel may differ. The paint check before it keeps two blank buffers from passing
        // as a match.
        EXPECT_EQ(Differing(drawn, icon), 0) << r.listIconCharacter[size_t(heroIndex)];
    }
    HeroPortraitGraphic none;
    const auto blank = PaintWith(
        [&](engine::UiPainter& painter, const engine::UiRect& rect) { none.Draw(painter, rect); });
    EXPECT_EQ(Painted(blank), 0);
}

TEST_F(GamePicturesTest, ArenaAndChatListsNameWhatTheGameHas) {
    const DataResource& r = Resources();
    // Builds the expected keys in catalogue order. The vectors are compared whole, so a missing,
    // extra or reordered arena fails.
    auto keysOf = [](const std::vector<const ArenaData*>& arenas) {
        std::vector<AssetKey> keys;
        for (const ArenaData* a : arenas)
            keys.push_back("arena." + a->name);
        return keys;
    };
    EXPECT_FALSE(r.listObjMap.empty());
    EXPECT_EQ(r.listObjMap, keysOf(ListArenasFull()));
    EXPECT_EQ(r.listObjMapEasy, keysOf(ListArenasEasy()));
    EXPECT_EQ(r.listObjMapTut, keysOf(ListArenasTutorial()));
    ASSERT_EQ(r.listObjChat.size(), size_t(kChatCount));
    for (const AssetKey& key : r.listObjChat)
        EXPECT_TRUE(engine.templates.Has(key)) << key << " is a registered bubble";
    // The birds hunt is not built yet: nothing stands in for it.
    EXPECT_TRUE(r.listObjMapBirds.empty());
    EXPECT_TRUE(r.listTemplateBird.empty());
    // One child template per kind, in IndexWeaponChild order.
    ASSERT_EQ(r.listTemplateWeaponChild.size(), size_t(kWeaponChildKinds));
    // The enum value serves as the list index, so adding or moving a kind means changing the
    // template list in step.
    EXPECT_EQ(r.listTemplateWeaponChild[size_t(IndexWeaponChild::CELL)], "weapon_child.CELL");
}

}  // namespace
}  // namespace parabola::testing
