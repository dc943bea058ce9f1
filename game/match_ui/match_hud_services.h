// What the match HUD needs from services built elsewhere, as plain hooks so the HUD works before
// they are wired: the player's currency totals, the music and effect mutes (the audio service)
// and whether the device is online (the connectivity check). The game's set-up fills
// MatchHudServices::Get(); an empty hook falls back to the value noted beside it (the totals
// fall back to the hub's profile first).
#pragma once

#include <functional>

namespace parabola {

struct MatchHudServices {
    std::function<int()> coinTotal;     // the hub's profile, else 0
    std::function<int()> diamondTotal;  // the hub's profile, else 0
    // The audio service's two stored mutes, the ones the lobby's settings switch as well.
    std::function<bool()> isMusicMuted;       // false
    std::function<bool()> isSfxMuted;         // false
    std::function<void(bool)> setMusicMuted;  // nothing
    std::function<void(bool)> setSfxMuted;    // nothing
    std::function<bool()> isConnected;        // true

    int CoinTotal() const;
    int DiamondTotal() const;
    bool IsMusicMuted() const { return isMusicMuted && isMusicMuted(); }
    bool IsSfxMuted() const { return isSfxMuted && isSfxMuted(); }
    void SetMusicMuted(bool muted) const {
        if (setMusicMuted) setMusicMuted(muted);
    }
    void SetSfxMuted(bool muted) const {
        if (setSfxMuted) setSfxMuted(muted);
    }
    bool IsConnected() const { return isConnected ? isConnected() : true; }

    static MatchHudServices& Get();
};

}  // namespace parabola
