/*
 * Keeps a repeating countdown as a stored due moment compared with the wall clock, rather than as
 * a running timer. InitCounter loads or creates that moment, and Restart launches Regen, the
 * sequence that keeps checking it. CatchUp reports overdue periods in one call, CapAhead pulls
 * back a moment that is too far ahead, and both write the new moment through CreateNewTime. An
 * instance must be initialised before it counts; until then OnEnable and Settle do nothing.
 */
#include "game/profile/counter_regen.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "game/profile/wall_clock.h"

namespace parabola {

void RegisterCounterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(std::string(kCounterRegenTemplate), [](engine::Scene& scene) {
        engine::Object* o = scene.CreateObject("CounterRegen");
        o->AddComponent<CounterRegen>();
        return o;
    });
}

CounterRegen* CounterRegen::CreateACounter(std::string_view key, std::chrono::seconds theTimeSpan,
                                           DoneCallback onDone, engine::Object* parent) {
    if (theTimeSpan < kShortestSpan) {
        engine::Log::Error("counter '" + std::string(key) + "': a period under one second");
        return nullptr;
    }
    engine::Engine& eng = engine::Engine::Current();
    engine::Object* o =
        eng.templates.Instantiate(std::string(kCounterRegenTemplate), eng.scenes().active());
    CounterRegen* counter = o ? o->GetComponent<CounterRegen>() : nullptr;
    if (!counter) return nullptr;
    if (parent) o->SetParent(parent, false);
    counter->InitCounter(key, theTimeSpan, std::move(onDone));
    return counter;
}

bool CounterRegen::InitCounter(std::string_view key, std::chrono::seconds theTimeSpan,
                               DoneCallback onDone, PlayerPrefManager prefs) {
    if (theTimeSpan < kShortestSpan) {
        engine::Log::Error("counter '" + std::string(key) + "': a period under one second");
        return false;
    }
    prefs_ = prefs;
    stringNextKey = std::string(key);
    defaultSpan = theTimeSpan;
    delegateOnDone = std::move(onDone);
    isInit_ = true;
    if (std::optional<Moment> stored = prefs_.GetMoment(stringNextKey))
        nextTime = *stored;
    else
        CreateNewTime(std::chrono::seconds{0});
    CapAhead();
    Restart();
    return true;
}

void CounterRegen::CreateNewTime(std::chrono::seconds countingSpan) {
    // With a period of 60 s and 20 s already counted, the next due moment is 40 s from now.
    nextTime = WallClock::Now() + defaultSpan - countingSpan;
    prefs_.SetMoment(stringNextKey, nextTime);
}

void CounterRegen::ResetTimeSpan() {
    ResetTimeSpan(std::chrono::seconds{0});
}

void CounterRegen::ResetTimeSpan(std::chrono::seconds countedSpan) {
    CreateNewTime(countedSpan);
    Restart();
}

bool CounterRegen::ChangeDefaultSpan(std::chrono::seconds newTimeSpan) {
    if (newTimeSpan < kShortestSpan) return false;
    // The current due moment stays as it is until the next CreateNewTime. A shorter period still
    // takes hold early through CapAhead: going from 60 s to 20 s with 45 s left cuts the wait to
    // 20 s.
    defaultSpan = newTimeSpan;
    return true;
}

MomentTicks CounterRegen::DeltaTimeSpan() const {
    return nextTime - WallClock::Now();
}

void CounterRegen::Settle() {
    if (!isInit_) return;
    CatchUp(MomentTicks{0});
    CapAhead();
}

void CounterRegen::CatchUp(MomentTicks slack) {
    while (DeltaTimeSpan() < -slack) {
        const int64_t overdue =
            std::chrono::duration_cast<std::chrono::seconds>(-DeltaTimeSpan()).count();
        const int64_t period = defaultSpan.count();
        // The due moment itself ends one period, hence the + 1. With a period of 60 s and 150 s
        // overdue, 150 / 60 + 1 = 3 periods ended, and the remainder of 30 s puts the next one 30
        // s from now.
        const int64_t ended = overdue / period + 1;
        // Stored before the callback runs, so the callback already sees the new due moment and
        // these periods are not reported again.
        CreateNewTime(std::chrono::seconds(overdue % period));
        if (delegateOnDone)
            delegateOnDone(static_cast<int>(std::min<int64_t>(ended, INT32_MAX)), false);
    }
}

void CounterRegen::CapAhead() {
    if (DeltaTimeSpan() > defaultSpan) CreateNewTime(std::chrono::seconds{0});
}

void CounterRegen::OnEnable() {
    // Back from being switched off (the app was in the background): settle at once.
    if (isInit_) Restart();
}

void CounterRegen::Restart() {
    // Stopping the old sequence first keeps a single one counting; two would each report the same
    // counter.
    if (coRegen) StopSequence(coRegen);
    coRegen = {};
    if (isActiveAndEnabled()) coRegen = StartSequence(Regen());
}

engine::Sequence CounterRegen::Regen() {
    // Waiting a frame keeps the callback from firing inside InitCounter or OnEnable, so
    // CreateACounter's caller has its pointer first.
    co_await engine::NextFrame{};
    // Overdue on the first look: the periods ended while the game was not counting.
    CatchUp(MomentTicks{0});
    for (;;) {
        CapAhead();
        const MomentTicks left = DeltaTimeSpan();
        // Reached when a wait ran out normally, at most a second late; a longer delay was already
        // taken by CatchUp and reported with doneInGame false.
        if (left <= MomentTicks{0}) {
            if (delegateOnDone) delegateOnDone(1, true);
            CreateNewTime(std::chrono::seconds{0});
            continue;
        }
        // At most a second between looks, so a clock moved meanwhile is seen soon.
        const double wait = std::min(1.0, std::chrono::duration<double>(left).count());
        co_await engine::WaitRealtime{static_cast<float>(wait)};
        // Overdue by more than a second: the clock moved, not our wait.
        CatchUp(std::chrono::seconds{1});
    }
}

}  // namespace parabola
