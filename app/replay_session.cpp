/*
 * Takes a run through recording or playback in a fixed order: Prepare, RestoreProfile, Attach,
 * Finish. Prepare may replace the whole option set with the recorded one, so it must come before
 * the app is built from those options. Attach then puts either a player or a recorder on the app's
 * frame loop, never both, and Finish turns the outcome into an exit status. The profile saved by
 * Attach is what RestoreProfile writes back in a later replay.
 */
#include "app/replay_session.h"

#include <cstdio>

#include "engine/app/build_id.h"
#include "engine/storage/preference_store.h"
#include "engine/storage/store_format.h"

namespace parabola {
namespace {

// Exit statuses: a recording refused, and a replay that left its recording.
constexpr int kRefused = 4;
constexpr int kDiverged = 5;

// What a replay never takes from the recorded command line: how that run was fed, watched and
// ended, and the profile set-up the recorded profile already holds.
void DropRecordedOnly(engine::AppOptions& o) {
    // Screenshots are cleared here because Prepare fills in this run's own request afterwards.
    // Dropping "soak" lets main go on to the normal app loop, and "wins" would otherwise be
    // applied on top of a profile that already includes it.
    o.inputFile.clear();
    o.screenshots.clear();
    o.fullscreen = false;
    for (const char* name : {"record", "replay", "wins", "soak"})
        o.extra.erase(name);
}

}  // namespace

std::vector<engine::OptionSpec> ReplayOptionSpecs() {
    return {{"record", true, "record the run (input, frame times, state hashes) to FILE"},
            {"replay", true,
             "play a recording back and check it (headless with --headless; in a window: "
             "space pauses, 1/2/4 set the speed, Esc leaves)"}};
}

bool ReplaySession::Prepare(int argc, const char* const* argv,
                            const std::vector<engine::OptionSpec>& optionSpecs,
                            engine::AppOptions& options, int* exitCode) {
    // Kept without the program name and before any early return, because an ordinary run needs
    // them for its recorder.
    for (int i = 1; i < argc; ++i)
        args_.emplace_back(argv[i]);
    recordPath_ = options.Get("record");
    replayPath_ = options.Get("replay");
    if (!options.Has("replay")) return true;
    if (options.Has("record") || options.Has("soak")) {
        std::fprintf(stderr, "parabola: --replay plays a recording alone (no --record, --soak)\n");
        *exitCode = 2;
        return false;
    }
    std::string why;
    replay_ = engine::ReplayFile::Load(replayPath_, &why);
    if (!replay_) {
        std::fprintf(stderr, "parabola: replay %s refused: %s\n", replayPath_.c_str(), why.c_str());
        *exitCode = kRefused;
        return false;
    }
    // Only an exact build match is accepted, and this is tested before the recorded command line
    // is parsed.
    if (replay_->build != engine::BuildId()) {
        std::fprintf(stderr,
                     "parabola: replay %s refused: recorded by build %s, this is build %s\n",
                     replayPath_.c_str(), replay_->build.c_str(), engine::BuildId());
        // Each refusal after loading empties replay_, so replaying() does not stay true for a
        // rejected file.
        replay_.reset();
        *exitCode = kRefused;
        return false;
    }
    // The recording holds no program name, so one is put in front for the parser. The pointers
    // refer to strings inside replay_, which must stay untouched until parsing is done.
    std::vector<const char*> recorded{"parabola"};
    for (const std::string& a : replay_->args)
        recorded.push_back(a.c_str());
    auto played =
        engine::ParseCommandLine(int(recorded.size()), recorded.data(), optionSpecs, &why);
    if (!played) {
        std::fprintf(stderr, "parabola: replay %s refused: its command line: %s\n",
                     replayPath_.c_str(), why.c_str());
        replay_.reset();
        *exitCode = kRefused;
        return false;
    }
    DropRecordedOnly(*played);
    played->headless = options.headless;
    played->screenshots = options.screenshots;  // pictures of the playback, when asked for
    played->seed = replay_->seed;
    played->width = replay_->width;
    played->height = replay_->height;
    played->frames = replay_->frames;
    played->extra["temp-profile"] = "1";  // the recorded profile, in memory; nothing is saved
    // Replaces everything given beside --replay except headless and screenshots; a --seed 7 on
    // this command line gives way to the recorded seed.
    options = *played;
    return true;
}

// Does nothing without a replay. It writes into the store it is given, so main calls it only on
// the memory-only one, before the profile is used.
void ReplaySession::RestoreProfile(engine::PreferenceStore& store) const {
    if (!replay_) return;
    const std::vector<uint8_t> bytes(replay_->profile.begin(), replay_->profile.end());
    engine::DecodedStore decoded = engine::DecodeStore(bytes, engine::StoreLimits{});
    for (const auto& [key, value] : decoded.values) {
        if (auto* i = std::get_if<int32_t>(&value))
            store.SetInt(key, *i);
        else if (auto* f = std::get_if<float>(&value))
            store.SetFloat(key, *f);
        else if (auto* s = std::get_if<std::string>(&value))
            store.SetString(key, *s);
    }
}

// Call this once the profile is complete, as main does after applying --wins: the store is encoded
// here, and later changes are not part of the recorded starting point.
void ReplaySession::Attach(engine::App& app, const engine::PreferenceStore& store) {
    if (replay_) {
        player_ = std::make_unique<engine::ReplayPlayer>(*replay_, !app.options().headless);
        app.SetFrameTap(player_.get());
        return;
    }
    const std::vector<uint8_t> profile = engine::EncodeStore(store.values());
    recorder_ = std::make_unique<engine::ReplayRecorder>(
        args_, app.options().seed, std::string(profile.begin(), profile.end()));
    app.SetFrameTap(recorder_.get());
}

int ReplaySession::Finish(engine::App& app, int runStatus) {
    // The app holds a plain pointer to a tap this session owns, so it is detached before the
    // results are read.
    app.SetFrameTap(nullptr);
    if (player_) {
        const bool ok = player_->Succeeded(app.frame());
        std::FILE* out = ok ? stdout : stderr;
        std::fprintf(out, "%s\n", player_->Verdict(app.frame()).c_str());
        // Leaving a playback early counts as success for the exit status, although the verdict is
        // still printed. Otherwise a match passes on runStatus and a divergence gives 5.
        if (player_->left()) return 0;
        return ok ? runStatus : kDiverged;
    }
    // Without --record the in-memory recording is not written out.
    if (recorder_ && !recordPath_.empty()) {
        const engine::ReplayFile file = recorder_->Recording();
        std::string why;
        if (!file.Save(recordPath_, &why)) {
            std::fprintf(stderr, "parabola: could not write the recording %s: %s\n",
                         recordPath_.c_str(), why.c_str());
            // A failed write turns status 0 into 1 but never hides an earlier failure: a run that
            // ended with 3 still returns 3.
            return runStatus == 0 ? 1 : runStatus;
        }
        std::printf("recorded %s: frames %lld hash %s\n", recordPath_.c_str(),
                    static_cast<long long>(file.frames), engine::HashText(file.finalHash).c_str());
    }
    return runStatus;
}

}  // namespace parabola
