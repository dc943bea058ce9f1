// The versus layer: its slots per mode, the dimmed beaten opponents, the ladder's sweep and the
// scene it loads 3 s later.
#include <gtest/gtest.h>

#include "engine/ui/scroll_view.h"
#include "game/foundation/first_layer_keys.h"
#include "game/match_ui/vesus_controller.h"
#include "tests/game/lobby/lobby_fixture.h"

namespace parabola {
namespace {

// Each test writes the hub's fields, opens the layer through Show, then steps the game clock and
// reads back the slots, the scroll position, the active scene and the hub's next first layer.
// OpenLobby has to run first, because Show uses the hub and the layer manager. Time adds up across
// the StepSeconds calls of a test, so each check sits at the sum of the steps before it. The
// parameterised part runs one body over the modes with a single opponent.
class VesusTest : public testing::LobbyTest {
  protected:
    // Uses EXPECT because gtest's ASSERT macros cannot return from a function that has a result. A
    // failed cast therefore still returns null, and callers must check before they dereference.
    VesusController* Show(TYPE_MODE mode) {
        hub->type_mode = static_cast<int>(mode);
        auto* layer = dynamic_cast<VesusController*>(layers->ShowLayer(UICanvasKey::VESUS_PANEL));
        EXPECT_NE(layer, nullptr);
        return layer;
    }
    static std::vector<bool> Beaten(const VesusView* v) {
        std::vector<bool> out;
        for (const EmenyVesusElement* e : v->listElement)
            out.push_back(e->objBeaten->activeSelf());
        return out;
    }
};

TEST_F(VesusTest, EasyTournamentShowsFiveSlotsAndDimsTheBeatenOnes) {
    OpenLobby();
    hub->tournamentMode = static_cast<int>(TOURNAMENT_MODE::EASY);
    // The index counts down: with five slots the run starts at 4, so at 2 the opponents 4 and 3
    // are already beaten.
    hub->currentIndexEnemyTournament = 2;  // the third battle
    VesusController* versus = Show(TYPE_MODE::TOURNAMENT);
    ASSERT_NE(versus, nullptr);
    for (const VesusView* v : versus->vesusViews) {
        ASSERT_EQ(v->listElement.size(), 5u);
        EXPECT_EQ(Beaten(v), (std::vector<bool>{false, false, false, true, true}));
        // Character ids start at 1 and the icon list at 0, hence the minus one: id 5 takes icon 4.
        EXPECT_EQ(v->listElement[3]->picture,
                  hub->dataResource
                      .listIconCharacterLocked[size_t(hub->listIdCharacterTounament[3] - 1)]);
    }
    // The sweep: to the previous opponent (index 3 at 1/4), then to the new one (2/4).
    engine::ScrollView* scroll = versus->vesusViews[0]->scrollRect;
    StepSeconds(0.55f);
    EXPECT_NEAR(scroll->normalizedPosition(), 0.25f, 0.02f);
    StepSeconds(2.1f);
    EXPECT_NEAR(scroll->normalizedPosition(), 0.5f, 0.02f);
    EXPECT_EQ(ActiveScene(), std::string(kSceneLobby));
    // 0.55 + 2.1 + 0.5 = 3.15 s in all; the check before it, at 2.65 s, still had to find the
    // lobby.
    StepSeconds(0.5f);
    EXPECT_EQ(ActiveScene(), std::string(kSceneAIOffline));
    EXPECT_EQ(hub->fisrtLayer, first_layer::INGAME_TOW_PLAYER);
}

TEST_F(VesusTest, FirstTournamentBattleSweepsFromTheFinalOpponentToTheFirst) {
    OpenLobby();
    hub->tournamentMode = static_cast<int>(TOURNAMENT_MODE::HARD);
    // The highest of nine indices, so nobody is beaten yet. Slot i rests at (8 - i) / 8, which
    // puts index 8 at 0 and the final opponent, index 0, at 1.
    hub->currentIndexEnemyTournament = 8;
    VesusController* versus = Show(TYPE_MODE::TOURNAMENT);
    ASSERT_EQ(versus->vesusViews[1]->listElement.size(), 9u);
    EXPECT_EQ(Beaten(versus->vesusViews[1]), std::vector<bool>(9, false));
    engine::ScrollView* scroll = versus->vesusViews[0]->scrollRect;
    StepSeconds(0.55f);
    EXPECT_NEAR(scroll->normalizedPosition(), 1.0f, 0.02f);
    StepSeconds(2.1f);
    EXPECT_NEAR(scroll->normalizedPosition(), 0.0f, 0.02f);
}

struct ModeCase {
    const char* name;
    TYPE_MODE mode;
    const char* scene;
    int firstLayer;
};

// VesusTest already brings in the gtest fixture base, so only the parameter interface is added
// here.
class VesusModeTest : public VesusTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(VesusModeTest, OneOpponentThenTheModesSceneAfterThreeSeconds) {
    const ModeCase& c = GetParam();
    OpenLobby();
    // The second entry is the opponent, whose shop name the slot shows in the modes that have a
    // character to fight.
    hub->listIDCharacterPlayer = {1, 5};
    VesusController* versus = Show(c.mode);
    ASSERT_NE(versus, nullptr);
    const EmenyVesusElement* slot = versus->vesusViews[0]->listElement.at(0);
    EXPECT_EQ(versus->vesusViews[0]->listElement.size(), 1u);
    if (c.mode == TYPE_MODE::BIRDS)
        EXPECT_EQ(slot->txtName->text, "Birds Hunt");
    else if (c.mode == TYPE_MODE::APPLE)
        EXPECT_EQ(slot->txtName->text, "Apple Shooting");
    else
        EXPECT_EQ(slot->txtName->text, hub->dataShop->GetCharacter(5)->nameItem);
    StepSeconds(2.9f);
    EXPECT_EQ(ActiveScene(), std::string(kSceneLobby));
    StepSeconds(0.2f);
    EXPECT_EQ(ActiveScene(), std::string(c.scene));
    EXPECT_EQ(hub->fisrtLayer, c.firstLayer);
}

// The lambda turns each case's name into the test's suffix, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Modes, VesusModeTest,
    ::testing::Values(
        ModeCase{"Computer", TYPE_MODE::AI_OFFLINE, "00 SceneAIOffline",
                 first_layer::INGAME_TOW_PLAYER},
        ModeCase{"Friends", TYPE_MODE::FRIENDS, "00 SceneAIOffline",
                 first_layer::INGAME_TOW_PLAYER},
        ModeCase{"Birds", TYPE_MODE::BIRDS, "03 SceneBrids", first_layer::INGAME_UI_BIRD},
        // No apple scene: back to a fresh lobby instead of loading nothing.
        ModeCase{"Apple", TYPE_MODE::APPLE, "01 SceneLobby", first_layer::CANVAS_LOBBY}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace parabola
