/*
 * Runs a countdown on top of a CounterRegen, with a flag in the store telling whether its end is
 * awaited. ResetCounter sets the flag and restarts the counter; the counter's callback clears it,
 * gives the thing back and tells the lobby. Init has to come first, because it creates the counter
 * the other steps use.
 */
#include "game/profile/regener.h"

#include <cstdio>

#include "engine/storage/preference_store.h"
#include "game/profile/counter_regen.h"

namespace parabola {

std::string CountdownText(std::chrono::seconds left) {
    long long s = left.count() < 0 ? 0 : left.count();
    char text[32];
    // 3725 seconds give 1, 62 % 60 = 2 and 5, so "01:02:05".
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    return text;
}

void Regener::Init(UserProfileController* theProfile) {
    profile = theProfile;
    prefs_ = PlayerPrefManager::Current();
    timeSpan = Period();
    counter = CounterRegen::CreateACounter(
        DueKey(), timeSpan, [this](int amount, bool inGame) { OnRegenDone(amount, inGame); },
        gameObject());
    // Comes last because an override may need the counter and the profile set above.
    Refresh();
}

bool Regener::IsCounting() const {
    return prefs_.store().GetInt(FlagKey(), 0) == 1;
}

std::optional<std::chrono::seconds> Regener::SecondsLeft() const {
    if (!counter || !IsCounting()) return std::nullopt;
    const MomentTicks left = counter->DeltaTimeSpan();
    // A negative rest means the period is over but its completion has not been handled yet.
    if (left < MomentTicks{0}) return std::nullopt;
    return std::chrono::duration_cast<std::chrono::seconds>(left);
}

void Regener::UpdateEachSecond() {
    if (std::optional<std::chrono::seconds> left = SecondsLeft()) ShowTimeCountDown(*left);
}

void Regener::ResetCounter() {
    if (IsCounting() || !counter) return;
    prefs_.store().SetInt(FlagKey(), 1);
    counter->ResetTimeSpan();
}

void Regener::OnRegenDone(int /*amountRegen*/, bool /*isDoneInGame*/) {
    // One completion gives one thing back, however many periods ended.
    if (!IsCounting()) return;
    // Cleared before the calls below, so a Take() made from onDone can start the next period;
    // ResetCounter does nothing while the flag is 1.
    prefs_.store().SetInt(FlagKey(), 0);
    Regenerate();
    if (onDone) onDone();
}

void Regener::ShowTimeCountDown(std::chrono::seconds left) {
    if (onShow) onShow(left);
}

}  // namespace parabola
