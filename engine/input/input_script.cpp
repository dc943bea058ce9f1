/*
 * Turns a text script into events sorted by frame and replays them into Input. Parse reads one
 * event per line and rejects the whole script at the first bad line, while Load puts a bounded
 * file read in front of it. Apply finds a frame's events by binary search, so Parse and Add both
 * have to keep the list sorted. Within a frame, Input::BeginFrame has to run before Apply, because
 * it clears the edges that Apply sets.
 */
#include "engine/input/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/io/atomic_file.h"

namespace engine {
namespace {

// Reads a whole word as a finite number within the largest window (or world) there is; "nan",
// "inf", overflows and trailing junk are refused.
bool ReadCoordinate(const std::string& word, bool world, float* out) {
    const float limit =
        world ? InputScript::kMaxWorldCoordinate : InputScript::kMaxScreenCoordinate;
    float value = 0.0f;
    const char* end = word.data() + word.size();
    // from_chars stops at the first character it cannot use, so "12px" leaves ptr short of end and
    // is refused; a leading plus sign is refused too.
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // The finite test is needed because from_chars accepts "nan", and a NaN compared with the
    // limit would pass.
    if (ec != std::errc() || ptr != end || !std::isfinite(value) || std::fabs(value) > limit) {
        return false;
    }
    *out = value;
    return true;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string* error) {
    InputScript script;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    // Returns an empty optional so that each check can report and leave in one statement; lineNo
    // is captured by reference and counts blank lines too.
    auto fail = [&](const std::string& why) -> std::optional<InputScript> {
        if (error) *error = "line " + std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        // A '#' starts a comment anywhere in the line, so "5 back # menu" is read as "5 back ".
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        ScriptedEvent e;
        std::string action;
        if (!(words >> e.frame)) {
            // The frame read also fails on an empty or comment-only line, which is skipped;
            // anything else left there is an error.
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            return fail("expected a frame number");
        }
        if (e.frame < 0) return fail("negative frame");
        if (!(words >> action)) return fail("expected an action");
        if (action == "back") {
            e.kind = ScriptedEvent::Kind::Back;
        } else if (action == "focus_lost") {
            e.kind = ScriptedEvent::Kind::FocusLost;
        } else if (action == "key") {
            e.kind = ScriptedEvent::Kind::Key;
            std::string name, edge;
            if (!(words >> name >> edge)) return fail("expected a key name and down or up");
            std::optional<Key> key = KeyFromName(name);
            if (!key) return fail("unknown key '" + name + "'");
            if (edge != "down" && edge != "up")
                return fail("expected down or up, not '" + edge + "'");
            e.key = *key;
            e.keyDown = edge == "down";
        } else if (action == "resize") {
            e.kind = ScriptedEvent::Kind::Resize;
            int w = 0, h = 0;
            if (!(words >> w >> h)) return fail("expected a width and a height");
            if (w <= 0 || h <= 0) return fail("width and height must be positive");
            // The size shares the point field with pointer events, and Apply casts it back to
            // integers.
            e.point = {float(w), float(h)};
        } else {
            if (action == "press")
                e.kind = ScriptedEvent::Kind::Press;
            else if (action == "move")
                e.kind = ScriptedEvent::Kind::Move;
            else if (action == "release")
                e.kind = ScriptedEvent::Kind::Release;
            else
                return fail("unknown action '" + action + "'");
            std::string x, y;
            if (!(words >> x)) return fail("expected coordinates");
            if (x == "world") {
                // The word just read was the marker, not a number, so x is read again. The flag
                // also selects which limit ReadCoordinate applies.
                e.world = true;
                if (!(words >> x)) return fail("expected x");
            }
            if (!ReadCoordinate(x, e.world, &e.point.x)) return fail("bad x '" + x + "'");
            if (!(words >> y)) return fail("expected y");
            if (!ReadCoordinate(y, e.world, &e.point.y)) return fail("bad y '" + y + "'");
        }
        std::string extra;
        // Catches half-read numbers as well as extra words: in "resize 800 600.5" the height reads
        // as 600 and ".5" is left over.
        if (words >> extra) return fail("unexpected '" + extra + "'");
        script.events_.push_back(e);
    }
    // One stable sort instead of an insertion per line: frame order, file order within a frame.
    std::stable_sort(
        script.events_.begin(), script.events_.end(),
        [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.frame < b.frame; });
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string* error) {
    // Only a regular file of bounded size: a folder, a FIFO or a device is refused, not read.
    FileRead read = ReadWholeFile(path, kMaxFileBytes);
    if (read.status != ReadStatus::Ok) {
        if (error) {
            *error = read.status == ReadStatus::TooLarge
                         ? "larger than " + std::to_string(kMaxFileBytes) + " bytes"
                         : read.error;
        }
        return std::nullopt;
    }
    return Parse(std::string(read.bytes.begin(), read.bytes.end()), error);
}

void InputScript::Add(const ScriptedEvent& event) {
    // Keep frame order, and file order within a frame.
    auto it = std::upper_bound(events_.begin(), events_.end(), event.frame,
                               [](int64_t f, const ScriptedEvent& e) { return f < e.frame; });
    // With frames 3, 5, 5, 8, a new event for frame 5 goes in just before the 8, behind the two
    // already there.
    events_.insert(it, event);
}

void InputScript::Apply(int64_t frame, Input& input, const std::function<Vec2(Vec2)>& worldToScreen,
                        const std::function<void(int, int)>& resize) const {
    // With frames 3, 5, 5, 8, Apply(5) starts at the first 5 and plays both; Apply(4) starts at
    // the same place and plays nothing. No position is kept between calls, so a frame that is
    // skipped loses its events and one applied twice plays them twice.
    auto it = std::lower_bound(events_.begin(), events_.end(), frame,
                               [](const ScriptedEvent& e, int64_t f) { return e.frame < f; });
    for (; it != events_.end() && it->frame == frame; ++it) {
        // World points are mapped when the event plays, not when it is parsed, so the result
        // follows the mapping of that frame. Without a mapping function the point is used as it
        // stands. Resize is left out because its point holds a size, not a place.
        const bool world = it->world && worldToScreen && it->kind != ScriptedEvent::Kind::Resize;
        Vec2 p = world ? worldToScreen(it->point) : it->point;
        switch (it->kind) {
            case ScriptedEvent::Kind::Press:
                input.Press(p);
                break;
            case ScriptedEvent::Kind::Move:
                input.Move(p);
                break;
            case ScriptedEvent::Kind::Release:
                input.Release(p);
                break;
            case ScriptedEvent::Kind::Back:
                input.Back();
                break;
            case ScriptedEvent::Kind::FocusLost:
                input.LoseFocus();
                break;
            case ScriptedEvent::Kind::Key:
                if (it->keyDown)
                    input.KeyDown(it->key);
                else
                    input.KeyUp(it->key);
                break;
            case ScriptedEvent::Kind::Resize:
                // The callback is optional; without it a resize event has no effect.
                if (resize) resize(int(it->point.x), int(it->point.y));
                break;
        }
    }
}

}  // namespace engine
