// Recordings made and played back by the game binary: a match in every duel mode replays to the
// hash its recording run printed (the online duel's connection answers and the wall clock come
// from the recording), scripted input (drags and a resize) is recorded as events, and
// a damaged, foreign or diverging recording is refused with a non-zero status.
#include <gtest/gtest.h>

#include "engine/storage/preference_store.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/store_format.h"
#include "tests/support/local_http_server.h"

namespace {

namespace fs = std::filesystem;

struct GameRun {
    std::string out;
    int status = -1;
};

// Runs the game with its data folder in `data` (saved replays land there).
GameRun RunGame(const std::string& args, const fs::path& data = fs::temp_directory_path()) {
    const char* bin = std::getenv("PARABOLA_TEST_BIN_DIR");
    GameRun r;
    const std::string command = "PARABOLA_DATA_DIR='" + data.string() + "' '" +
                                (fs::path(bin) / "parabola").string() + "' " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), static_cast<int>(buf.size()), pipe))
        r.out += buf.data();
    const int rc = pclose(pipe);
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return r;
}

// The "frames N hash H" a run printed after `prefix`; empty when it printed none.
std::string FramesAndHash(const std::string& out, const std::string& prefix) {
    const size_t at = out.find(prefix);
    if (at == std::string::npos) return "";
    const size_t from = out.find("frames ", at);
    const size_t eol = out.find('\n', from);
    return out.substr(from, eol - from);
}

std::string ReadText(const fs::path& p) {
    std::ifstream f(p);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Rewrites the text's closing checksum so that only the change made shows.
void WriteResealed(const fs::path& p, std::string body) {
    body = body.substr(0, body.rfind("checksum "));
    char line[32];
    std::snprintf(line, sizeof line, "checksum %08x\n",
                  engine::Crc32(reinterpret_cast<const uint8_t*>(body.data()), body.size()));
    std::ofstream(p) << body << line;
}

class ReplayRun : public testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("PARABOLA_TEST_BIN_DIR"))
            GTEST_SKIP() << "run through ctest (PARABOLA_TEST_BIN_DIR names the build)";
        dir_ = fs::temp_directory_path() /
               ("parabola_replay_" + std::to_string(getpid()) + "_" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string File(const std::string& name) const { return (dir_ / name).string(); }
    fs::path dir_;
};

TEST_F(ReplayRun, AMatchInEveryDuelModeReplaysToTheRecordedHash) {
    // The online duel checks the connection every 3 s; this server answers it, each time as
    // soon or as late as the machine lets it, and the recording keeps when.
    testing_support::LocalHttpServer server;
    server.Route("/", {200, "ok", {}, false});
    const std::string cases[] = {
        "--duel ai_offline --seed 7",
        "--duel ai_online --hero 12 --opponent 3 --seed 4 --check-url " + server.Url("/"),
        "--duel friends --hero 4 --opponent 11 --seed 21",
        "--duel tournament --battles 3 --hero 9 --opponent 2 --seed 5",
        "--duel try_heroes --hero 17 --opponent 6 --wins 30 --seed 8",
    };
    for (const std::string& args : cases) {
        SCOPED_TRACE(args);
        const std::string file = File("match.replay");
        GameRun rec =
            RunGame("--headless --temp-profile --autopilot " + args + " --record '" + file + "'");
        ASSERT_EQ(rec.status, 0) << rec.out;
        ASSERT_NE(rec.out.find("match ended"), std::string::npos) << rec.out;
        const std::string recorded = FramesAndHash(rec.out, "recorded ");
        ASSERT_FALSE(recorded.empty()) << rec.out;
        const int asked = server.RequestCount();
        GameRun play = RunGame("--headless --replay '" + file + "'");
        EXPECT_EQ(play.status, 0) << play.out;
        EXPECT_EQ(FramesAndHash(play.out, "replay ok: "), recorded) << play.out;
        if (args.find("ai_online") != std::string::npos) {
            EXPECT_GT(asked, 0) << "the duel checked its connection";
            EXPECT_NE(ReadText(file).find(" connectivity 1\n"), std::string::npos);
            EXPECT_EQ(server.RequestCount(), asked) << "a replay asks no one";
        }
    }
}

TEST_F(ReplayRun, AnOnlineDuelThatLosesItsConnectionMidMatchReplaysToTheSameFrame) {
    // The third check on is refused: the lost-connection notice stops the duel in whatever
    // frame the refusal happens to arrive, which only the recording knows.
    testing_support::LocalHttpServer server;
    server.Route("/", {200, "ok", {}, false});
    std::atomic<bool> done{false};
    std::thread cut([&] {
        while (!done && server.RequestCount() < 3)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        server.Route("/", {503, "down", {}, false});
    });
    const std::string file = File("lost.replay");
    GameRun rec = RunGame(
        "--headless --temp-profile --autopilot --duel ai_online --hero 5 --opponent 8 --seed 9 "
        "--frames 3000 --check-url " +
        server.Url("/") + " --record '" + file + "'");
    done = true;
    cut.join();
    ASSERT_EQ(rec.status, 0) << rec.out;
    const std::string text = ReadText(file);
    ASSERT_NE(text.find(" connectivity 0\n"), std::string::npos) << "the connection was lost";
    const std::string recorded = FramesAndHash(rec.out, "recorded ");
    ASSERT_FALSE(recorded.empty()) << rec.out;
    GameRun play = RunGame("--headless --replay '" + file + "'");
    EXPECT_EQ(play.status, 0) << play.out;
    EXPECT_EQ(FramesAndHash(play.out, "replay ok: "), recorded) << play.out;
}

TEST_F(ReplayRun, ScriptedDragsAndAResizeAreRecordedAsInputAndReplayWithoutTheScript) {
    const fs::path source =
        fs::path(PARABOLA_CONTENT_DIR) / ".." / "tests/game/duel/data/friends_duel.input";
    std::string script = ReadText(source);
    ASSERT_FALSE(script.empty());
    script += "1000 resize 720 1280\n2000 back\n";
    std::ofstream(File("duel.input")) << script;
    const std::string file = File("drags.replay");
    GameRun rec =
        RunGame("--headless --temp-profile --duel friends --seed 7 --frames 9000 --input '" +
                File("duel.input") + "' --record '" + file + "'");
    ASSERT_EQ(rec.status, 0) << rec.out;
    const std::string text = ReadText(file);
    // The drags arrive as screen-pixel events, the resize as one; no script is needed to play.
    EXPECT_NE(text.find(" press "), std::string::npos);
    EXPECT_NE(text.find(" release "), std::string::npos);
    EXPECT_NE(text.find("i 1000 resize 720 1280\n"), std::string::npos);
    EXPECT_NE(text.find("i 2000 back\n"), std::string::npos);
    EXPECT_EQ(text.find("world"), std::string::npos);
    fs::remove(File("duel.input"));
    GameRun play = RunGame("--headless --replay '" + file + "'");
    EXPECT_EQ(play.status, 0) << play.out;
    const std::string recorded = FramesAndHash(rec.out, "recorded ");
    ASSERT_FALSE(recorded.empty()) << rec.out;
    EXPECT_EQ(FramesAndHash(play.out, "replay ok: "), recorded) << play.out;
}

TEST_F(ReplayRun, AFocusLossMidPullIsRecordedAndReplaysToTheSameState) {
    const fs::path source =
        fs::path(PARABOLA_CONTENT_DIR) / ".." / "tests/game/duel/data/friends_duel.input";
    const std::string script = ReadText(source);
    ASSERT_FALSE(script.empty());
    // The first pull is cut at frame 445 by a switch to another window; the release that
    // follows lands while the duel is paused.
    std::ofstream(File("plain.input")) << script;
    std::ofstream(File("lost.input")) << script << "445 focus_lost\n";
    const std::string args = "--headless --temp-profile --duel friends --seed 7 --frames 900 ";
    GameRun plain =
        RunGame(args + "--input '" + File("plain.input") + "' --record '" + File("p.replay") + "'");
    GameRun lost =
        RunGame(args + "--input '" + File("lost.input") + "' --record '" + File("l.replay") + "'");
    ASSERT_EQ(plain.status, 0) << plain.out;
    ASSERT_EQ(lost.status, 0) << lost.out;
    const std::string recorded = FramesAndHash(lost.out, "recorded ");
    ASSERT_FALSE(recorded.empty()) << lost.out;
    EXPECT_NE(recorded, FramesAndHash(plain.out, "recorded ")) << "the loss changed the run";
    EXPECT_NE(ReadText(File("l.replay")).find("i 445 focus_lost\n"), std::string::npos);
    GameRun play = RunGame("--headless --replay '" + File("l.replay") + "'");
    EXPECT_EQ(play.status, 0) << play.out;
    EXPECT_EQ(FramesAndHash(play.out, "replay ok: "), recorded) << play.out;
}

TEST_F(ReplayRun, AKeyPlayedDuelIsRecordedAsKeyEventsAndReplays) {
    const fs::path source =
        fs::path(PARABOLA_CONTENT_DIR) / ".." / "tests/game/duel/data/friends_keys_duel.input";
    const std::string file = File("keys.replay");
    {
        // A profile that has seen the archer's weapon tutorial: the keys meet the duel.
        engine::PreferenceStore store(dir_);
        store.Load();
        store.SetInt("keyTutWeapon0", 1);
        store.Flush();
    }
    GameRun rec = RunGame("--headless --duel friends --seed 7 --frames 9000 --input '" +
                              source.string() + "' --record '" + file + "'",
                          dir_);
    ASSERT_EQ(rec.status, 0) << rec.out;
    ASSERT_NE(rec.out.find("match ended"), std::string::npos) << rec.out;
    const std::string text = ReadText(file);
    EXPECT_NE(text.find("i 420 key enter down\n"), std::string::npos);
    EXPECT_NE(text.find("i 500 key enter up\n"), std::string::npos);
    EXPECT_EQ(text.find(" press "), std::string::npos) << "no pointer in this run";
    GameRun play = RunGame("--headless --replay '" + file + "'");
    EXPECT_EQ(play.status, 0) << play.out;
    const std::string recorded = FramesAndHash(rec.out, "recorded ");
    ASSERT_FALSE(recorded.empty()) << rec.out;
    EXPECT_EQ(FramesAndHash(play.out, "replay ok: "), recorded) << play.out;
}

TEST_F(ReplayRun, DamagedForeignAndDivergingRecordingsAreRefused) {
    const std::string file = File("good.replay");
    ASSERT_EQ(RunGame("--headless --temp-profile --duel ai_offline --autopilot --seed 3 "
                      "--record '" +
                      file + "'")
                  .status,
              0);
    const std::string good = ReadText(file);
    ASSERT_NE(good.find("\nh "), std::string::npos);

    // Cut short, and one byte changed: refused before a frame is played.
    std::ofstream(File("cut.replay")) << good.substr(0, good.size() / 2);
    std::string flipped = good;
    flipped[flipped.find("\nh ") + 5] ^= 1;
    std::ofstream(File("flipped.replay")) << flipped;
    for (const char* name : {"cut.replay", "flipped.replay"}) {
        SCOPED_TRACE(name);
        GameRun r = RunGame("--headless --replay '" + File(name) + "'");
        EXPECT_EQ(r.status, 4) << r.out;
        EXPECT_NE(r.out.find("damaged or cut short"), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("match ended"), std::string::npos) << "never half played";
    }

    // Another build: one line naming both.
    std::string foreign = good;
    const size_t build = foreign.find("build ") + 6;
    const std::string ours = foreign.substr(build, foreign.find('\n', build) - build);
    foreign.replace(build, ours.size(), "0123456789ab");
    WriteResealed(File("foreign.replay"), foreign);
    GameRun r = RunGame("--headless --replay '" + File("foreign.replay") + "'");
    EXPECT_EQ(r.status, 4);
    EXPECT_NE(r.out.find("recorded by build 0123456789ab, this is build " + ours + "\n"),
              std::string::npos)
        << r.out;

    // A hash that the playback cannot meet: stopped there, with the frame named.
    std::string diverging = good;
    const size_t third = diverging.find("\nh 179 ");
    ASSERT_NE(third, std::string::npos);
    diverging[third + 7] = diverging[third + 7] == '0' ? '1' : '0';
    WriteResealed(File("diverging.replay"), diverging);
    r = RunGame("--headless --replay '" + File("diverging.replay") + "'");
    EXPECT_EQ(r.status, 5);
    EXPECT_NE(r.out.find("replay diverged at frame 179 (game time 3 s)"), std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("match ended"), std::string::npos) << "the playback stops there";
}

TEST_F(ReplayRun, SaveReplayOnTheResultLayerKeepsTheMatchAndItReplays) {
    // The result layer's "Save replay" (left of Skip, bottom right at 1280x720), tapped again
    // and again from well before the match can end (the autopilot ignores the taps, so the
    // file holds however long the duel lasts): the taps after the first save nothing more.
    {
        std::ofstream taps(File("tap.input"));
        for (int frame = 2000; frame <= 12000; frame += 40)
            taps << frame << " press 815 650\n" << frame + 2 << " release 815 650\n";
    }
    GameRun rec = RunGame(
        "--headless --temp-profile --duel ai_offline --autopilot --seed 7 "
        "--input '" +
            File("tap.input") + "'",
        dir_);
    ASSERT_EQ(rec.status, 0) << rec.out;
    const fs::path saved = dir_ / "replays" / "replay-000001.replay";
    ASSERT_TRUE(fs::exists(saved)) << rec.out;
    EXPECT_FALSE(fs::exists(dir_ / "replays" / "replay-000002.replay"));
    GameRun play = RunGame("--headless --replay '" + saved.string() + "'");
    EXPECT_EQ(play.status, 0) << play.out;
    // Up to the frame the saving tap ended in: the match, its end and the result layer.
    EXPECT_NE(play.out.find("match ended"), std::string::npos) << play.out;
    const size_t ok = play.out.find("replay ok: frames ");
    ASSERT_NE(ok, std::string::npos) << play.out;
    const int frames = std::atoi(play.out.c_str() + ok + 18);
    EXPECT_EQ((frames - 2002) % 40, 0) << "ends on a tap's release: " << play.out;
    EXPECT_LT(frames, 12000) << "the first taps on the result layer save it: " << play.out;
}

}  // namespace
