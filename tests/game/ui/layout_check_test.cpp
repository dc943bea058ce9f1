// The layout check through the game binary, as scripts/test runs it: every registered layer
// and the duel HUD on five window shapes, a contact sheet per shape, and no fault.
#include <gtest/gtest.h>

#include "tests/support/game_binary.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(LayoutCheck, EveryLayerOnEveryShapeIsLaidOutAndPictured) {
    if (!testing_support::GameBinary()) GTEST_SKIP() << "needs the game binary (ctest)";
    testing_support::TempFolder data, sheets;
    testing_support::GameRun run =
        testing_support::RunGame("--layout-check " + sheets.path().string(), data.path());
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("\nlayout faults: 0\n"), std::string::npos) << run.out;
    for (const char* shape : {"1280x720", "720x1280", "2560x1080", "1024x768", "1080x2400"}) {
        const auto sheet = sheets / (std::string("layout-") + shape + ".png");
        EXPECT_TRUE(std::filesystem::exists(sheet)) << sheet;
        EXPECT_NE(run.out.find("contact sheet: " + sheet.string()), std::string::npos);
    }
    // The duel HUD and the lobby are among the layers: a fault there would be named by key.
    EXPECT_EQ(run.out.find("the layer did not open"), std::string::npos) << run.out;
}

}  // namespace
