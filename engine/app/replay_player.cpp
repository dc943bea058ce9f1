/*
 * Feeds a recording into the engine frame by frame and compares the resulting state with it.
 * OnFrameInput opens a frame: it sets frameNow_, picks the frame time and replays the events due.
 * TakeOutside and OutsideAsOf answer by frameNow_, so they belong after it, and OnFrameEnd then
 * hashes the scenes. The positions in the lists only move forward, so a player relies on frame
 * order and serves a single run.
 */
#include "engine/app/replay_player.h"

#include <SDL.h>

#include <cmath>
#include <string>

#include "engine/app/app.h"
#include "engine/core/state_hash.h"

namespace engine {

ReplayPlayer::ReplayPlayer(ReplayFile file, bool window)
    : file_(std::move(file)), window_(window) {}

void ReplayPlayer::OnLiveKey(int key) {
    // Without a window keys do nothing, so such a playback cannot be paused or left by key.
    if (!window_) return;
    switch (key) {
        case SDLK_SPACE:
            paused_ = !paused_;
            break;
        case SDLK_1:
            speed_ = 1;
            break;
        case SDLK_2:
            speed_ = 2;
            break;
        case SDLK_4:
            speed_ = 4;
            break;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            // Noted so that Verdict can tell a playback that was left from one that diverged.
            left_ = true;
            if (App* app = App::Current()) app->RequestQuit(0);
            break;
        default:
            break;
    }
}

ReplayPlayer* ReplayPlayer::Current() {
    App* app = App::Current();
    // The cast gives nullptr when the tap is of another kind or there is none.
    return app ? dynamic_cast<ReplayPlayer*>(app->frameTap()) : nullptr;
}

std::optional<std::string> ReplayPlayer::TakeOutside(std::string_view channel) {
    auto it = outside_.find(channel);
    if (it == outside_.end()) it = outside_.emplace(std::string(channel), OutsideCursor{}).first;
    // Each channel walks the whole list with its own position. OutsideAsOf moves the same one, so
    // a value passed here no longer becomes its `latest`.
    size_t& at = it->second.next;
    // With values at frames 3 and 5 on one channel, a call at frame 4 skips the first and returns
    // nullopt; a call at frame 5 returns the second.
    for (; at < file_.outside.size() && file_.outside[at].frame <= frameNow_; ++at) {
        const ReplayOutside& x = file_.outside[at];
        // One taken in an earlier frame that this run never asked for: the hashes will tell.
        if (x.channel != channel || x.frame < frameNow_) continue;
        // The return bypasses the loop's own ++at; without this step the same value would be
        // handed out twice.
        ++at;
        return x.value;
    }
    return std::nullopt;
}

std::optional<std::string> ReplayPlayer::OutsideAsOf(std::string_view channel) {
    auto it = outside_.find(channel);
    if (it == outside_.end()) it = outside_.emplace(std::string(channel), OutsideCursor{}).first;
    OutsideCursor& c = it->second;
    // Catches up through this frame and keeps the channel's last value, so a call with nothing new
    // still has an answer.
    for (; c.next < file_.outside.size() && file_.outside[c.next].frame <= frameNow_; ++c.next)
        if (file_.outside[c.next].channel == channel) c.latest = file_.outside[c.next].value;
    return c.latest;
}

double ReplayPlayer::OnFrameInput(App& app, double /*dt*/) {
    const int64_t frame = app.frame();
    frameNow_ = frame;
    // With times at frames 0 and 10, frames 1 to 9 find nothing due and keep dt_.
    while (nextTime_ < file_.frameTimes.size() && file_.frameTimes[nextTime_].frame <= frame)
        dt_ = file_.frameTimes[nextTime_++].dt;
    Input& input = app.engine().input;
    // Events go in as recorded, since order matters within a frame: release then press leaves the
    // pointer held, press then release does not.
    for (; nextInput_ < file_.inputs.size() && file_.inputs[nextInput_].event.frame <= frame;
         ++nextInput_) {
        const ReplayInput& in = file_.inputs[nextInput_];
        if (in.drop) {
            input.Reset();
            continue;
        }
        switch (in.event.kind) {
            case ScriptedEvent::Kind::Press:
                input.Press(in.event.point);
                break;
            case ScriptedEvent::Kind::Move:
                input.Move(in.event.point);
                break;
            case ScriptedEvent::Kind::Release:
                input.Release(in.event.point);
                break;
            case ScriptedEvent::Kind::Back:
                input.Back();
                break;
            case ScriptedEvent::Kind::FocusLost:
                input.LoseFocus();
                break;
            case ScriptedEvent::Kind::Key:
                if (in.event.keyDown)
                    input.KeyDown(in.event.key);
                else
                    input.KeyUp(in.event.key);
                break;
            case ScriptedEvent::Kind::Resize:
                app.ResizeScreen(int(in.event.point.x), int(in.event.point.y));
                break;
        }
    }
    return dt_;
}

void ReplayPlayer::OnFrameEnd(App& app) {
    const int64_t frame = app.frame();
    const bool checked =
        nextCheck_ < file_.checks.size() && file_.checks[nextCheck_].frame == frame;
    // Frames count from 0, so the last of 300 is 299.
    const bool last = frame + 1 == file_.frames;
    if (!checked && !last) return;
    const uint64_t hash = HashScenes(app.engine().scenes());
    if (checked) {
        const ReplayCheck& c = file_.checks[nextCheck_++];
        if (hash != c.hash) {
            diverged_ = "replay diverged at frame " + std::to_string(frame) + " (game time " +
                        std::to_string(int64_t(std::floor(app.engine().time.time))) +
                        " s): state hash " + HashText(hash) + ", the recording has " +
                        HashText(c.hash);
            // The early return leaves finished_ false, so Succeeded fails on that count too.
            app.RequestQuit(5);
            return;
        }
    }
    // A check may fall on the last frame; the same hash is then compared with finalHash as well.
    if (last) {
        finished_ = true;
        finalHash_ = hash;
        if (hash != file_.finalHash)
            diverged_ = "replay diverged at its last frame " + std::to_string(frame) +
                        ": state hash " + HashText(hash) + ", the recording has " +
                        HashText(file_.finalHash);
    }
}

bool ReplayPlayer::Succeeded(int64_t framesRun) const {
    return diverged_.empty() && finished_ && framesRun == file_.frames;
}

std::string ReplayPlayer::Verdict(int64_t framesRun) const {
    if (Succeeded(framesRun))
        return "replay ok: frames " + std::to_string(framesRun) + " hash " + HashText(finalHash_);
    // A mismatch is reported ahead of leaving, so quitting by key does not hide it.
    if (!diverged_.empty()) return diverged_;
    if (left_)
        return "replay left at frame " + std::to_string(framesRun) + " of " +
               std::to_string(file_.frames);
    return "replay diverged: the game stopped after " + std::to_string(framesRun) +
           " frames, the recording has " + std::to_string(file_.frames);
}

}  // namespace engine
