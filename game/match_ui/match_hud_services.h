// What the match HUD needs from services built elsewhere, as plain hooks so the HUD works before
// they are wired: the player's currency totals, the music and effect volumes (the audio service)
// and whether the device is online (the connectivity check). The game's set-up fills
// MatchHudServices::Get(); an empty hook falls back to the value noted beside it (the totals
// fall back to the hub's profile first).
#pragma once

#include <functional>

namespace parabola {

struct MatchHudServices {
    std::function<int()> coinTotal;     // the hub's profile, else 0
    std::function<int()> diamondTotal;  // the hub's profile, else 0
    // Volumes 0..1. Setting one stores it as the audio service's choice.
    std::function<float()> musicVolume;         // DataConfig::MUSICBG_VOLUME_MAX
    std::function<float()> sfxVolume;           // 1
    std::function<void(float)> setMusicVolume;  // nothing
    std::function<void(float)> setSfxVolume;    // nothing
    std::function<bool()> isConnected;          // true

    int CoinTotal() const;
    int DiamondTotal() const;
    float MusicVolume() const;
    float SfxVolume() const { return sfxVolume ? sfxVolume() : 1.0f; }
    void SetMusicVolume(float v) const {
        if (setMusicVolume) setMusicVolume(v);
    }
    void SetSfxVolume(float v) const {
        if (setSfxVolume) setSfxVolume(v);
    }
    bool IsConnected() const { return isConnected ? isConnected() : true; }

    static MatchHudServices& Get();
};

}  // namespace parabola
