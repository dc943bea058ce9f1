/*
 * Builds a recording while the game runs. At the start of a frame OnFrameInput notes a changed
 * screen size, then the input, then a changed frame time; OnFrameEnd hashes the scenes and counts
 * the frame as ended. Input is not logged as it arrives: InputEventsBetween compares the pointer
 * state kept from the previous frame with what the input shows now, and works out events that lead
 * from one to the other. Recording returns a copy cut down to the frames that have ended.
 */
#include "engine/app/replay_recorder.h"

#include <array>
#include <cmath>
#include <deque>

#include "engine/app/app.h"
#include "engine/app/build_id.h"
#include "engine/core/state_hash.h"

namespace engine {
namespace {

// What the game can read of the pointer, the back key and the focus in one frame.
struct Edges {
    // `held` carries over into the next frame, while the others describe one frame only.
    // InputEventsBetween fills these by position, so their order matters.
    bool down = false, held = false, up = false, back = false, lost = false;
    bool operator==(const Edges&) const = default;
};

enum class Op { Press, Release, Back, Drop, FocusLost };

// Models what one operation does to the readable state. It has to agree with how Input reacts to
// the same events, or the path found would play back as something else.
Edges Apply(Edges s, Op op) {
    switch (op) {
        case Op::Press:
            // A press while already held is no new edge, so `down` is set only from the released
            // state; `up` below likewise needs a held pointer.
            s.down = s.down || !s.held;
            s.held = true;
            break;
        case Op::Release:
            s.up = s.up || s.held;
            s.held = false;
            break;
        case Op::Back:
            s.back = true;
            break;
        case Op::Drop:
            // Clears the pointer and the back key but keeps a focus loss already seen in this
            // frame.
            s = {.lost = s.lost};
            break;
        case Op::FocusLost:
            // Wipes what came before it, so a state with both `lost` and `down` can only come from
            // a press after the loss.
            s = {.lost = true};
            break;
    }
    return s;
}

// Gives each of the five flags its own bit, so the states map to 0 to 31 without clashes: down and
// held alone give 1 + 2 = 3.
int Index(const Edges& s) {
    return int(s.down) | int(s.held) << 1 | int(s.up) << 2 | int(s.back) << 3 | int(s.lost) << 4;
}

// The shortest list of operations from `from` to `to` (there are only 32 states).
std::vector<Op> ShortestPath(Edges from, Edges to) {
    constexpr size_t kStates = 32;
    std::array<int, kStates> parent;
    std::array<Op, kStates> via{};
    // -2 marks a state not reached yet and -1 the start, where the walk back ends.
    parent.fill(-2);
    parent[Index(from)] = -1;
    std::array<Edges, kStates> states{};
    states[Index(from)] = from;
    std::deque<Edges> queue{from};
    while (!queue.empty()) {
        Edges s = queue.front();
        queue.pop_front();
        // The search goes breadth first, so the first way found to a state has the fewest
        // operations.
        if (s == to) break;
        for (Op op : {Op::Press, Op::Release, Op::Back, Op::Drop, Op::FocusLost}) {
            Edges n = Apply(s, op);
            if (parent[Index(n)] != -2) continue;
            parent[Index(n)] = Index(s);
            via[Index(n)] = op;
            states[Index(n)] = n;
            queue.push_back(n);
        }
    }
    std::vector<Op> path;
    // For example, `down` without `held` or `up` cannot be reached, since a press also sets `held`
    // and only a release, which sets `up`, clears it while keeping `down`.
    if (parent[Index(to)] == -2) return path;  // the input cannot read so; nothing to replay
    // Walks from the target back to the start, so each operation goes in at the front to come out
    // in playing order.
    for (int at = Index(to); parent[at] != -1; at = parent[at])
        path.insert(path.begin(), via[at]);
    return path;
}

}  // namespace

std::vector<ReplayInput> InputEventsBetween(bool heldBefore, Vec2 before, const Input& now,
                                            int64_t frame) {
    const Edges target{now.GetPointerDown(), now.GetPointer(), now.GetPointerUp(),
                       now.GetBackDown(), now.GetFocusLost()};
    // Only `held` survives from the frame before; the other flags start cleared. From held to
    // down, held and up, the path is a release followed by a press.
    const std::vector<Op> path = ShortestPath(Edges{false, heldBefore, false, false}, target);
    std::vector<ReplayInput> out;
    auto event = [&](ScriptedEvent::Kind kind) {
        ReplayInput in;
        in.event.frame = frame;
        in.event.kind = kind;
        in.event.point = now.pointerPosition();
        return in;
    };
    // A press or release carries the pointer position itself, so a separate move is needed only
    // when the path has neither.
    bool placed = false;
    for (Op op : path)
        placed = placed || op == Op::Press || op == Op::Release;
    const Vec2 p = now.pointerPosition();
    if (!placed && (p.x != before.x || p.y != before.y))
        out.push_back(event(ScriptedEvent::Kind::Move));
    for (Op op : path) {
        switch (op) {
            case Op::Press:
                out.push_back(event(ScriptedEvent::Kind::Press));
                break;
            case Op::Release:
                out.push_back(event(ScriptedEvent::Kind::Release));
                break;
            case Op::Back:
                out.push_back(event(ScriptedEvent::Kind::Back));
                break;
            case Op::FocusLost:
                out.push_back(event(ScriptedEvent::Kind::FocusLost));
                break;
            case Op::Drop: {
                ReplayInput drop;
                drop.event.frame = frame;
                drop.drop = true;
                out.push_back(drop);
                break;
            }
        }
    }
    // Keys after the pointer: a focus loss among the pointer's events has already dropped the
    // keys held before it, and the input keeps only the key changes that came after the loss.
    for (const KeyEvent& k : now.keyEvents()) {
        // The point that event() fills in plays no part for a key; InputLine does not write it.
        ReplayInput in = event(ScriptedEvent::Kind::Key);
        in.event.key = k.key;
        in.event.keyDown = k.down;
        out.push_back(in);
    }
    return out;
}

ReplayRecorder::ReplayRecorder(std::vector<std::string> args, uint64_t seed, std::string profile) {
    file_.build = BuildId();
    file_.seed = seed;
    file_.args = std::move(args);
    file_.profile = std::move(profile);
}

ReplayRecorder* ReplayRecorder::Current() {
    // Gives nullptr without a current app, or when its tap is not a recorder.
    App* app = App::Current();
    return app ? dynamic_cast<ReplayRecorder*>(app->frameTap()) : nullptr;
}

double ReplayRecorder::OnFrameInput(App& app, double dt) {
    const int64_t frame = app.frame();
    frameNow_ = frame;
    // Without a backend the size comes from the options.
    const int w = app.backend() ? app.backend()->width() : app.options().width;
    const int h = app.backend() ? app.backend()->height() : app.options().height;
    // The first size goes into the header; later changes become Resize events.
    if (frame == 0) {
        file_.width = width_ = w;
        file_.height = height_ = h;
    } else if (w != width_ || h != height_) {
        ReplayInput resize;
        resize.event.frame = frame;
        resize.event.kind = ScriptedEvent::Kind::Resize;
        resize.event.point = {float(w), float(h)};
        // Added before the frame's other input, so a playback resizes the screen before it replays
        // the pointer.
        file_.inputs.push_back(resize);
        width_ = w;
        height_ = h;
    }
    RecordInput(frame, app.engine().input);
    const float used = float(dt);
    // Only a changed time gets an entry, so a run at a steady rate needs just the one at frame 0.
    if (file_.frameTimes.empty() || file_.frameTimes.back().dt != used)
        file_.frameTimes.push_back({frame, used});
    return dt;
}

void ReplayRecorder::RecordInput(int64_t frame, const Input& input) {
    for (ReplayInput& in : InputEventsBetween(heldBefore_, {xBefore_, yBefore_}, input, frame))
        file_.inputs.push_back(in);
    // Kept for the next frame's comparison, so this must run once every frame and after the events
    // have been worked out.
    heldBefore_ = input.GetPointer();
    xBefore_ = input.pointerPosition().x;
    yBefore_ = input.pointerPosition().y;
}

void ReplayRecorder::NoteOutside(std::string channel, std::string value) {
    // Before the first frame's input, values belong to the first frame.
    file_.outside.push_back({frameNow_, std::move(channel), std::move(value)});
}

void ReplayRecorder::OnFrameEnd(App& app) {
    // Hashed every frame, because any frame may turn out to be the last one and Recording then
    // needs its hash.
    lastHash_ = HashScenes(app.engine().scenes());
    framesEnded_ = app.frame() + 1;
    const int64_t second = int64_t(std::floor(app.engine().time.time));
    // One check per second of game time: going from 1.99 to 2.01 adds one. A frame that spans
    // several seconds still adds a single check, which keeps the check frames strictly rising as
    // Parse demands.
    if (second > lastSecond_) {
        lastSecond_ = second;
        file_.checks.push_back({app.frame(), lastHash_});
    }
}

ReplayFile ReplayRecorder::Recording() const {
    // Works on a copy, so the run can go on recording afterwards. If frame 120 is in progress,
    // framesEnded_ is 120 and entries of frame 120 are cut. Checks need no cutting, as they are
    // added only once their frame has ended.
    ReplayFile out = file_;
    // A frame in progress has its input and time noted but has not ended: leave it out.
    while (!out.inputs.empty() && out.inputs.back().event.frame >= framesEnded_)
        out.inputs.pop_back();
    while (!out.outside.empty() && out.outside.back().frame >= framesEnded_)
        out.outside.pop_back();
    // The first entry always stays, even when no frame has ended, because Parse refuses a
    // recording without a time for frame 0.
    while (out.frameTimes.size() > 1 && out.frameTimes.back().frame >= framesEnded_)
        out.frameTimes.pop_back();
    out.frames = framesEnded_;
    out.finalHash = lastHash_;
    return out;
}

}  // namespace engine
