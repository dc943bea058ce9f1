/*
 * Gives the two lobby countdowns their store keys, lengths and refill actions. The chest's state
 * is a count in the profile, the video's a number in the preference store. Take uses up the item
 * and sees to the countdown, Regenerate gives the item back, and Refresh calls ResetCounter when
 * there is nothing to take.
 */
#include "game/profile/lobby_regeners.h"

#include "engine/storage/preference_store.h"
#include "game/foundation/data_config.h"
#include "game/profile/pref_keys.h"
#include "game/profile/user_profile_controller.h"

namespace parabola {

bool FreeChestRegener::IsReady() const {
    return profile && profile->dataPlayer.amountFreeChest > 0;
}

bool FreeChestRegener::Take() {
    // IsReady comes first because it also turns away a null profile. If the count cannot be
    // updated, the countdown is left alone.
    if (!IsReady() || !profile->UpdateAmountFreeChest(-1)) return false;
    // Going from 2 chests to 1 starts nothing; going from 1 to 0 starts the countdown.
    Refresh();
    return true;
}

std::string FreeChestRegener::Text() const {
    std::optional<std::chrono::seconds> left = SecondsLeft();
    // No value from SecondsLeft gives an empty text.
    return left ? "Free chest ready in : " + CountdownText(*left) : std::string();
}

std::string_view FreeChestRegener::DueKey() const {
    return pref_key::kRegenFreeChest;
}
std::string_view FreeChestRegener::FlagKey() const {
    return pref_key::kCheckIsCounter;
}
std::chrono::seconds FreeChestRegener::Period() const {
    // The unit is set here, not in the constant: hours for the chest, minutes for the video.
    return std::chrono::hours(DataConfig::TIEM_REGEN_FREE_CHEST);
}

void FreeChestRegener::Regenerate() {
    // Refills only an empty count, so a second call adds nothing and chests do not pile up.
    if (profile && profile->dataPlayer.amountFreeChest == 0) profile->UpdateAmountFreeChest(1);
}

void FreeChestRegener::Refresh() {
    // No chest left: the countdown to the next one runs (it may already).
    if (profile && profile->dataPlayer.amountFreeChest == 0) ResetCounter();
}

bool WatchVideoRegener::IsReady() const {
    // A store without the key uses the default; any number other than 1 reads as not available.
    return prefs_.store().GetInt(pref_key::kIsVideoAvailable, pref_key::kIsVideoAvailableDefault) ==
           1;
}

bool WatchVideoRegener::Take() {
    if (!IsReady()) return false;
    prefs_.store().SetInt(pref_key::kIsVideoAvailable, 0);
    ResetCounter();
    return true;
}

std::string WatchVideoRegener::Text() const {
    std::optional<std::chrono::seconds> left = SecondsLeft();
    return left ? "Free in : " + CountdownText(*left) : std::string();
}

std::string_view WatchVideoRegener::DueKey() const {
    return pref_key::kRegenWatchVideoLobby;
}
std::string_view WatchVideoRegener::FlagKey() const {
    return pref_key::kCheckIsCounterVideoLobby;
}
std::chrono::seconds WatchVideoRegener::Period() const {
    return std::chrono::minutes(DataConfig::TIME_REGEN_WATCH_VIDEO_FREE_LOBBY);
}

void WatchVideoRegener::Regenerate() {
    // Writes only when the video is off, which spares the store a needless write.
    if (!IsReady()) prefs_.store().SetInt(pref_key::kIsVideoAvailable, 1);
}

void WatchVideoRegener::Refresh() {
    // Not available and nobody awaiting the countdown (an older store): await it, so the video
    // cannot stay off for good.
    if (!IsReady()) ResetCounter();
}

}  // namespace parabola
