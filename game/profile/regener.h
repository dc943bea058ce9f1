// A countdown the lobby awaits: taking what it regenerates (the free chest, the free video)
// starts a full period; at its end the thing is given back once, however many periods passed.
// A running flag in the store says whether the countdown is awaited, so both states survive
// restarts. The counter itself lives under this object and dies with it (with the lobby).
//
// What the lobby calls: IsReady(), SecondsLeft(), Text() for its button, Take() when the player
// takes the thing, UpdateEachSecond() from its one-second tick. onShow and onDone are told the
// remaining time and the end of a period, for the lobby to refresh its buttons.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "game/profile/player_pref_manager.h"

namespace parabola {

class CounterRegen;
class UserProfileController;

// "HH:MM:SS" of whole seconds (hours may pass 99); negative reads as zero.
std::string CountdownText(std::chrono::seconds left);

class Regener : public engine::Component {
  public:
    std::chrono::seconds timeSpan{1};
    CounterRegen* counter = nullptr;
    UserProfileController* profile = nullptr;
    std::function<void(std::chrono::seconds)> onShow;  // the lobby's ShowCounter
    std::function<void()> onDone;                      // the lobby's RegenDone

    // Creates the counter under this object. The profile gives and takes what regenerates.
    void Init(UserProfileController* theProfile);

    // While awaited and not overdue: tells onShow the remaining time.
    void UpdateEachSecond();
    // Idle: starts a full period now and awaits it. Already counting: nothing.
    void ResetCounter();
    // The counter's completion: ends the wait once and gives the thing back.
    void OnRegenDone(int amountRegen, bool isDoneInGame);
    void ShowTimeCountDown(std::chrono::seconds left);

    bool IsCounting() const;
    // Whole seconds until the thing comes back, while awaited and not overdue.
    std::optional<std::chrono::seconds> SecondsLeft() const;

    virtual bool IsReady() const = 0;
    // Takes the thing when ready and starts its countdown; false when not ready.
    virtual bool Take() = 0;
    // The button's countdown line while counting; empty otherwise.
    virtual std::string Text() const = 0;

  protected:
    virtual std::string_view DueKey() const = 0;
    virtual std::string_view FlagKey() const = 0;
    virtual std::chrono::seconds Period() const = 0;
    // Gives the thing back at the end of a period.
    virtual void Regenerate() = 0;
    // After Init: what the lobby's state update does on arrival.
    virtual void Refresh() {}

    PlayerPrefManager prefs_ = PlayerPrefManager::Current();
};

}  // namespace parabola
