// Scripted pointer input for headless runs and tests. One event per line:
//   FRAME press|move|release [world] X Y
//   FRAME back
//   FRAME focus_lost        (the window loses the focus, as when the player switches away)
//   FRAME key NAME down|up  (NAME: left right up down enter tab pause)
//   FRAME resize W H        (the window, or the offscreen target, becomes W x H pixels)
// Coordinates are screen pixels, or world units with "world" (converted through the main camera
// of that frame). '#' starts a comment.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"

namespace engine {

struct ScriptedEvent {
    enum class Kind { Press, Move, Release, Back, Resize, FocusLost, Key };
    int64_t frame = 0;
    Kind kind = Kind::Press;
    bool world = false;
    Vec2 point;            // a Resize carries its width and height here
    Key key = Key::Enter;  // a Key event: which key, and whether it goes down or up
    bool keyDown = false;
};

class InputScript {
  public:
    // Bounds of what a script may hold: coordinates beyond the largest window (or a world far
    // larger than any arena) are mistakes, and so is a script file of more than a few MB.
    static constexpr float kMaxScreenCoordinate = 16384.0f;
    static constexpr float kMaxWorldCoordinate = 100000.0f;
    static constexpr size_t kMaxFileBytes = 16u << 20;

    // Parses the text; on a bad line returns nullopt and sets error to "line N: ...". Numbers
    // must be finite and within the bounds above.
    static std::optional<InputScript> Parse(const std::string& text, std::string* error);
    static std::optional<InputScript> Load(const std::string& path, std::string* error);

    void Add(const ScriptedEvent& event);
    // Feeds the events of this frame, in file order; resizes go to `resize`.
    void Apply(int64_t frame, Input& input, const std::function<Vec2(Vec2)>& worldToScreen,
               const std::function<void(int, int)>& resize = {}) const;
    const std::vector<ScriptedEvent>& events() const { return events_; }
    int64_t LastFrame() const { return events_.empty() ? -1 : events_.back().frame; }

  private:
    std::vector<ScriptedEvent> events_;
};

}  // namespace engine
