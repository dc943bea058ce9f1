// The game's four scenes. The index of a scene is its place in kSceneBuildOrder, the order
// LoadLevel(int) counts in; the start scene comes first, as it is the one the game opens with.
#pragma once

#include <array>
#include <string_view>

namespace parabola {

inline constexpr std::string_view kSceneStart = "SceneStart";
inline constexpr std::string_view kSceneLobby = "01 SceneLobby";
inline constexpr std::string_view kSceneAIOffline = "00 SceneAIOffline";  // every duel mode
inline constexpr std::string_view kSceneBirds = "03 SceneBrids";

inline constexpr std::array<std::string_view, 4> kSceneBuildOrder = {kSceneStart, kSceneLobby,
                                                                     kSceneAIOffline, kSceneBirds};

}  // namespace parabola
