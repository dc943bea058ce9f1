// A repeating countdown on the wall clock whose next due moment lives in the preference store,
// so time spent outside the game counts. Every period that ends is told to its callback: with
// doneInGame true when the game was running as it ended, or, when it is found overdue (the game
// was closed, the clock was moved forward), once for all the periods that ended since, with
// their number. Due moments stay on the grid of whole periods.
//
// A due moment more than one period ahead (the clock was moved back) is brought to now + period,
// so nobody waits longer than one period. Periods are whole seconds, at least one.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "game/profile/moment.h"
#include "game/profile/player_pref_manager.h"

namespace engine {
class Object;
class TemplateRegistry;
}  // namespace engine

namespace parabola {

// The counter template the hub copies ("counter_regen").
inline constexpr std::string_view kCounterRegenTemplate = "counter_regen";
void RegisterCounterTemplate(engine::TemplateRegistry& templates);

class CounterRegen : public engine::Component {
  public:
    using DoneCallback = std::function<void(int amountRegen, bool doneInGame)>;
    static constexpr std::chrono::seconds kShortestSpan{1};

    std::string stringNextKey = "cdfgvdfd";  // until initialised
    std::chrono::seconds defaultSpan{1};
    Moment nextTime{};
    DoneCallback delegateOnDone;
    engine::SequenceId coRegen{};

    // A copy of the counter template in the active scene, initialised and put under `parent`
    // when given. nullptr (logged) for a period shorter than one second or no template.
    static CounterRegen* CreateACounter(std::string_view key, std::chrono::seconds theTimeSpan,
                                        DoneCallback onDone, engine::Object* parent = nullptr);

    // Loads the due moment from the key (absent or damaged: a full period from now) and starts
    // counting. False, and nothing changed, for a period shorter than one second.
    bool InitCounter(std::string_view key, std::chrono::seconds theTimeSpan, DoneCallback onDone,
                     PlayerPrefManager prefs = PlayerPrefManager::Current());
    bool isInit() const { return isInit_; }

    // Next due = now + period - countingSpan, stored.
    void CreateNewTime(std::chrono::seconds countingSpan);
    // A full period from now (or one with countedSpan already gone), and counting restarts.
    void ResetTimeSpan();
    void ResetTimeSpan(std::chrono::seconds countedSpan);
    // False, and the period kept, for one shorter than one second.
    bool ChangeDefaultSpan(std::chrono::seconds newTimeSpan);
    // Next due moment - now; negative when overdue.
    MomentTicks DeltaTimeSpan() const;
    // Settles at once what the wall clock says: overdue periods are told, a due moment too far
    // ahead is brought back. The counting sequence does this at least once a second.
    void Settle();

  protected:
    void OnEnable() override;

  private:
    void CatchUp(MomentTicks slack);
    void CapAhead();
    void Restart();
    engine::Sequence Regen();

    PlayerPrefManager prefs_ = PlayerPrefManager::Current();
    bool isInit_ = false;
};

}  // namespace parabola
