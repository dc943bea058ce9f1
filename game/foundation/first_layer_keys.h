// The layer keys the scene flow hands from one scene to the next (DataManager::fisrtLayer).
// They carry the values of the layer manager's UICanvasKey, so either can be stored there.
#pragma once

namespace parabola::first_layer {

inline constexpr int NONE = -1;
inline constexpr int INGAME_TOW_PLAYER = 2;
inline constexpr int CANVAS_LOBBY = 3;
inline constexpr int INGAME_UI_BIRD = 14;

}  // namespace parabola::first_layer
