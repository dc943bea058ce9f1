// The recording's text form: what is written reads back bit for bit, and anything cut, changed
// or out of order is refused as a whole. The input events recorded for a frame give back what
// the game read in it.
#include "engine/app/replay_file.h"

#include <gtest/gtest.h>

#include "engine/app/replay_recorder.h"
#include "engine/input/input.h"

namespace engine {
namespace {

// A valid recording whose values are hard to carry as text. The tests either read it back
// unchanged or spoil one thing in it, so it has to stay valid itself: entries in frame order, and
// frames within 0 to 5.
ReplayFile Sample() {
    ReplayFile f;
    f.build = "abc123+deadbeef";
    // Equal to 2^64 - 59, above the largest signed 64-bit number, so reading it as signed or
    // through a double would lose it.
    f.seed = 18446744073709551557ull;
    // The last argument holds a space and a percent sign, which must not split it or be taken for
    // an escape.
    f.args = {"--duel", "friends", "--record", "/tmp/my replays/one%two"};
    f.width = 720;
    f.height = 1280;
    // The length of 8 is given because the text starts with a zero byte; built from the pointer
    // alone, the string would end there and be empty. The zero, 0xff and newline bytes all have to
    // survive a text format.
    f.profile = std::string("\x00\x01 key\xff\n", 8);
    // The list is sparse, two entries for six frames. Neither value is exact in short decimal
    // form, so rounding on writing would show.
    f.frameTimes = {{0, 1.0f / 60.0f}, {3, 0.0123456789f}};
    ReplayInput press;
    press.event.frame = 2;
    press.event.kind = ScriptedEvent::Kind::Press;
    press.event.point = {101.25f, 0.1f};
    ReplayInput drop;
    drop.event.frame = 4;
    drop.drop = true;
    ReplayInput resize;
    // The same frame as the drop before it: inputs may share a frame as long as the numbers do not
    // go down.
    resize.event.frame = 4;
    resize.event.kind = ScriptedEvent::Kind::Resize;
    resize.event.point = {1280, 720};
    ReplayInput lost;
    lost.event.frame = 5;
    lost.event.kind = ScriptedEvent::Kind::FocusLost;
    f.inputs = {press, drop, resize, lost};
    f.checks = {{1, 0x0123456789abcdefull}, {5, 42}};
    f.outside = {{0, "clock", "17986745810000000"}, {3, "connectivity", "a value, 100%"}};
    // Frames are numbered from 0, so 5 is the last one. The focus loss and the second check sit
    // exactly on it, and moving either to 6 puts it past the end.
    f.frames = 6;
    f.finalHash = 0xfedcba9876543210ull;
    return f;
}

TEST(ReplayFileText, ReadsBackWhatWasWrittenBitForBit) {
    const ReplayFile f = Sample();
    std::string error;
    std::optional<ReplayFile> back = ReplayFile::Parse(f.Serialize(), &error);
    // Fatal, because the checks below read through the optional.
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->build, f.build);
    EXPECT_EQ(back->seed, f.seed);
    EXPECT_EQ(back->args, f.args);
    EXPECT_EQ(back->profile, f.profile);
    EXPECT_EQ(back->width, 720);
    ASSERT_EQ(back->frameTimes.size(), 2u);
    EXPECT_EQ(back->frameTimes[1].dt, 0.0123456789f);  // exact, not near
    ASSERT_EQ(back->inputs.size(), 4u);
    EXPECT_EQ(back->inputs[0].event.point.x, 101.25f);
    EXPECT_EQ(back->inputs[0].event.point.y, 0.1f);
    EXPECT_TRUE(back->inputs[1].drop);
    EXPECT_EQ(back->inputs[2].event.kind, ScriptedEvent::Kind::Resize);
    EXPECT_EQ(back->inputs[3].event.kind, ScriptedEvent::Kind::FocusLost);
    EXPECT_EQ(back->inputs[3].event.frame, 5);
    ASSERT_EQ(back->checks.size(), 2u);
    EXPECT_EQ(back->checks[0].hash, 0x0123456789abcdefull);
    ASSERT_EQ(back->outside.size(), 2u);
    EXPECT_EQ(back->outside[1].frame, 3);
    EXPECT_EQ(back->outside[1].channel, "connectivity");
    EXPECT_EQ(back->outside[1].value, "a value, 100%");
    EXPECT_EQ(back->frames, 6);
    EXPECT_EQ(back->finalHash, 0xfedcba9876543210ull);
    // Writing the parsed recording again also covers what is not compared one by one, such as the
    // height and the first frame time.
    EXPECT_EQ(back->Serialize(), f.Serialize());
}

TEST(ReplayFileText, RefusesAnythingCutOrChanged) {
    const std::string good = Sample().Serialize();
    std::string error;
    // Cut at every length: never accepted.
    for (size_t n = 0; n < good.size(); ++n)
        EXPECT_FALSE(ReplayFile::Parse(good.substr(0, n), &error)) << n;
    // Any one byte changed: refused.
    for (size_t i = 0; i < good.size(); i += 7) {
        std::string bad = good;
        // Flipping this bit turns some digits into other digits, '0' into '4' for example. Such a
        // line still looks well formed, so the refusal cannot rest on syntax alone.
        bad[i] ^= 0x04;
        EXPECT_FALSE(ReplayFile::Parse(bad, &error)) << i;
    }
    // Text after a complete recording is refused too, even though everything before it is intact.
    EXPECT_FALSE(ReplayFile::Parse(good + "h 9 0000000000000000\n", &error));
}

TEST(ReplayFileText, RefusesIntactTextThatIsNotAWholeRecording) {
    // Sealed with a right checksum, but wrong inside.
    struct Case {
        const char* why;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*change)(ReplayFile&);
    };
    // Each change breaks one rule of Sample. Its inputs lie on frames 2, 4, 4, 5, so moving the
    // first to 5 makes the next one step back; its outside values lie on 0 and 3, so moving the
    // first to 4 does the same. Frame 6 is the first one past the end of a six-frame recording.
    const Case cases[] = {
        {"input out of frame order", [](ReplayFile& f) { f.inputs[0].event.frame = 5; }},
        {"input past the end", [](ReplayFile& f) { f.inputs.back().event.frame = 6; }},
        {"check past the end", [](ReplayFile& f) { f.checks.back().frame = 6; }},
        {"outside value out of frame order", [](ReplayFile& f) { f.outside[0].frame = 4; }},
        {"outside value past the end", [](ReplayFile& f) { f.outside.back().frame = 6; }},
        {"outside channel not a word", [](ReplayFile& f) { f.outside[0].channel = "a b"; }},
        {"outside value empty", [](ReplayFile& f) { f.outside[0].value.clear(); }},
        {"no first frame time", [](ReplayFile& f) { f.frameTimes.erase(f.frameTimes.begin()); }},
        {"empty screen", [](ReplayFile& f) { f.width = 0; }},
    };
    for (const Case& c : cases) {
        ReplayFile f = Sample();
        c.change(f);
        std::string error;
        // Serialize runs after the change and so seals the spoiled content with a matching
        // checksum. The refusal must then come from checking the content.
        EXPECT_FALSE(ReplayFile::Parse(f.Serialize(), &error)) << c.why;
        // A refusal also has to give a reason.
        EXPECT_FALSE(error.empty()) << c.why;
    }
}

// Plays the events onto a fresh input standing as the last frame left it.
Input Replayed(bool heldBefore, Vec2 before, const std::vector<ReplayInput>& events) {
    Input in;
    // Press and BeginFrame together leave the pointer held from an earlier frame: BeginFrame ends
    // the frame in which the press was new, so the press is not read again as a fresh one.
    if (heldBefore) in.Press(before);
    in.Move(before);
    in.BeginFrame();
    for (const ReplayInput& e : events) {
        // Tested before the kind, because a drop is marked by its own flag and its kind says
        // nothing about it.
        if (e.drop) {
            in.Reset();
            continue;
        }
        switch (e.event.kind) {
            case ScriptedEvent::Kind::Press:
                in.Press(e.event.point);
                break;
            case ScriptedEvent::Kind::Move:
                in.Move(e.event.point);
                break;
            case ScriptedEvent::Kind::Release:
                in.Release(e.event.point);
                break;
            case ScriptedEvent::Kind::Back:
                in.Back();
                break;
            case ScriptedEvent::Kind::FocusLost:
                in.LoseFocus();
                break;
            case ScriptedEvent::Kind::Key:
                if (e.event.keyDown)
                    in.KeyDown(e.event.key);
                else
                    in.KeyUp(e.event.key);
                break;
            // A resize changes nothing in the pointer or key state, so there is nothing to play
            // onto the input.
            case ScriptedEvent::Kind::Resize:
                break;
        }
    }
    return in;
}

TEST(RecordedInput, EventsGiveBackWhatTheFrameRead) {
    // Live frames, as the window's events or a script would make them.
    struct Case {
        const char* what;
        bool heldBefore;
        void (*live)(Input&);
        // How many events the frame should come down to, which may be fewer than the calls made in
        // live.
        size_t events;
    };
    const Case cases[] = {
        {"nothing", false, [](Input&) {}, 0},
        {"a move", false,
         [](Input& i) {
             i.Move({5, 6});
         },
         1},
        {"a press", false,
         [](Input& i) {
             i.Press({5, 6});
         },
         1},
        {"a drag's end", true,
         [](Input& i) {
             i.Release({9, 1});
         },
         1},
        {"a tap in one frame", false,
         [](Input& i) {
             i.Press({5, 6});
             // Press and release are both kept although the pointer ends up as it began, not held;
             // comparing the held state alone would miss the tap.
             i.Release({5, 6});
         },
         2},
        {"release and press again", true,
         [](Input& i) {
             // Also a press and a release in one frame, but in the other order. The held state
             // before the frame tells it from a tap: a pointer already down must be released
             // before it can be pressed again.
             i.Release({1, 1});
             i.Press({2, 2});
         },
         2},
        {"pointer dropped while held", true, [](Input& i) { i.Reset(); }, 1},
        {"pointer dropped, then a press", true,
         [](Input& i) {
             i.Reset();
             i.Press({3, 4});
         },
         2},
        {"focus lost while held", true, [](Input& i) { i.LoseFocus(); }, 1},
        {"focus lost with nothing held", false, [](Input& i) { i.LoseFocus(); }, 1},
        {"back key, then the focus lost", false,
         [](Input& i) {
             i.Back();
             // One event is expected, not two: losing the focus wipes the back key pressed before
             // it, so the loss alone gives back what the frame read.
             i.LoseFocus();
         },
         1},
        {"focus lost, then back and a press", true,
         [](Input& i) {
             // Here the back key and the press come after the loss and survive it, so all three
             // are recorded, with the loss first; played later it would wipe the other two.
             i.LoseFocus();
             i.Back();
             i.Press({3, 4});
         },
         3},
        {"a key held and another let go", false,
         [](Input& i) {
             i.KeyDown(Key::Enter);
             i.KeyDown(Key::Up);
             // Up goes down and up within the frame and needs both events, while Enter stays down
             // and needs one.
             i.KeyUp(Key::Up);
         },
         3},
        {"a key down, then the focus lost, then another key", false,
         [](Input& i) {
             i.KeyDown(Key::Left);
             // Left is wiped by the loss and leaves no event; Right, pressed afterwards, does.
             i.LoseFocus();
             i.KeyDown(Key::Right);
         },
         2},
        {"back key with a move", false,
         [](Input& i) {
             i.Move({7, 7});
             i.Back();
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vec2 before{10, 20};
        Input live;
        // The same start as in Replayed, so that a difference found at the end comes from the
        // events and not from the setup.
        if (c.heldBefore) live.Press(before);
        live.Move(before);
        live.BeginFrame();
        c.live(live);
        // The events are worked out from the state before the frame and the input after it, not
        // from a log of the calls. The last argument is the frame number put on each of them.
        std::vector<ReplayInput> events = InputEventsBetween(c.heldBefore, before, live, 3);
        EXPECT_EQ(events.size(), c.events);
        for (const ReplayInput& e : events)
            EXPECT_EQ(e.event.frame, 3);
        Input back = Replayed(c.heldBefore, before, events);
        EXPECT_EQ(back.GetPointerDown(), live.GetPointerDown());
        EXPECT_EQ(back.GetPointer(), live.GetPointer());
        EXPECT_EQ(back.GetPointerUp(), live.GetPointerUp());
        EXPECT_EQ(back.GetBackDown(), live.GetBackDown());
        EXPECT_EQ(back.GetFocusLost(), live.GetFocusLost());
        // Goes through the whole key range, so a key that the events press or leave down by
        // mistake is found as well.
        for (int k = 0; k < kKeyCount; ++k) {
            EXPECT_EQ(back.GetKey(Key(k)), live.GetKey(Key(k))) << KeyName(Key(k));
            EXPECT_EQ(back.GetKeyDown(Key(k)), live.GetKeyDown(Key(k))) << KeyName(Key(k));
            EXPECT_EQ(back.GetKeyUp(Key(k)), live.GetKeyUp(Key(k))) << KeyName(Key(k));
        }
        // Compared exactly, and also where the pointer was dropped or the focus lost, since the
        // game can still read a position then.
        EXPECT_EQ(back.pointerPosition().x, live.pointerPosition().x);
        EXPECT_EQ(back.pointerPosition().y, live.pointerPosition().y);
    }
}

}  // namespace
}  // namespace engine
