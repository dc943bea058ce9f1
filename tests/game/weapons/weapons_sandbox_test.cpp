// The weapons sandbox through the game binary: every hero's lane is thrown and pictured, and the
// contact sheet of the 21 shots is saved by the one documented command.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "tests/support/game_binary.h"
#include "tests/support/temp_folder.h"

namespace {

// Width and height from a PNG's header.
bool PngSize(const std::filesystem::path& path, uint32_t& w, uint32_t& h) {
    std::ifstream in(path, std::ios::binary);
    unsigned char b[24] = {};
    if (!in.read(reinterpret_cast<char*>(b), sizeof b)) return false;
    auto be = [&](int at) {
        return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 |
               uint32_t(b[at + 3]);
    };
    w = be(16);
    h = be(20);
    return true;
}

TEST(WeaponsSandbox, TheSheetOptionSavesOnePictureOfEachHeroAndQuits) {
    if (!testing_support::GameBinary()) GTEST_SKIP() << "needs the game binary (ctest)";
    testing_support::TempFolder data, out;
    const std::filesystem::path sheet = out / "weapons-sheet.png";
    testing_support::GameRun run = testing_support::RunGame(
        "--headless --sandbox weapons --weapons-sheet " + sheet.string(), data.path());
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE((run.out + run.err).find("weapons sheet: 21 heroes in " + sheet.string()),
              std::string::npos)
        << run.out << run.err;
    EXPECT_EQ(run.err.find("error"), std::string::npos) << run.err;
    ASSERT_TRUE(std::filesystem::exists(sheet));
    // Seven pictures of 400 x 300 to a row and three rows, 8 pixels apart: 21 pictures.
    uint32_t w = 0, h = 0;
    ASSERT_TRUE(PngSize(sheet, w, h));
    EXPECT_EQ(w, 8u + 7u * (400u + 8u));
    EXPECT_EQ(h, 8u + 3u * (300u + 8u));
}

}  // namespace
