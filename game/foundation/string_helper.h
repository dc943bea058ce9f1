// The game's fixed texts: lobby mode titles, physics tags and analytics names.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "game/foundation/game_modes.h"

namespace parabola {

class StringHelper {
  public:
    StringHelper() = delete;

    // Lobby mode titles indexed by TYPE_MODE 0..5.
    static constexpr std::array<std::string_view, kLobbyModeCount> listLobbyMode = {
        "Birds Hunt", "PLAY", "Online PvP", "Tournaments", "Vs Friend", "Apple Shooting"};

    // Physics tags.
    static constexpr std::string_view TAG_PLAYER = "Player";      // duelists' colliders
    static constexpr std::string_view TAG_FLATFROM = "FlatFrom";  // platforms, ground and walls
    static constexpr std::string_view TAG_BIRD = "Bird";          // birds-mode targets

    // Analytics screens.
    static constexpr std::string_view ANALYTICS_SCENE_START = "joinStartScene";
    static constexpr std::string_view ANALYTICS_SCENE_LOBBY = "joinLobbyScene";
    static constexpr std::string_view ANALYTICS_SCENE_INGAME = "joinInGameScene";

    // The match-start event and its mode arguments.
    static constexpr std::string_view ANALYTICS_EVENT_MODE = "joinMode";
    static constexpr std::string_view ANALYTICS_PLAY_COMPUTER = "playComputer";
    static constexpr std::string_view ANALYTICS_PLAY_FIREND = "playFriend";
    static constexpr std::string_view ANALYTICS_PLAY_ONLINE = "playOnline";
    static constexpr std::string_view ANALYTICS_PLAY_TUORNAMENT = "playTuornament";
    static constexpr std::string_view ANALYTICS_PLAY_BIRD = "playBird";

    // Match result events.
    static constexpr std::string_view ANALYTICS_WIN_COMPUTER = "ResultWinComputer";
    static constexpr std::string_view ANALYTICS_LOSE_COMPUTER = "ResultLoseComputer";
    static constexpr std::string_view ANALYTICS_WIN_ONLLINE = "ResultWinOnLine";
    static constexpr std::string_view ANALYTICS_LOSE_ONLINE = "ResultLoseOnLine";
    static constexpr std::string_view ANALYTICS_WIN_TUORNAMENT = "ResultWinTournament";
    static constexpr std::string_view ANALYTICS_LOSE_TUORNAMENT = "ResultLoseTournament";

    // The lobby title of a mode, or "" for TRY_HEROES and values outside 0..5.
    static constexpr std::string_view LobbyModeTitle(int typeMode) {
        if (typeMode < 0 || typeMode >= kLobbyModeCount) return {};
        return listLobbyMode[static_cast<std::size_t>(typeMode)];
    }
};

}  // namespace parabola
