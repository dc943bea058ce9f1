/*
 * Holds the one shared LobbyArt, built on first use.
 */
#include "game/lobby/lobby_art.h"

namespace parabola {

LobbyArt& LobbyArt::Get() {
    static LobbyArt art;
    return art;
}

}  // namespace parabola
