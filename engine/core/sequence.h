// Timed sequences: C++20 coroutines owned by an object. A sequence is a list of steps separated
// by waits; it keeps running after the code that started it has moved on and stops only when its
// owner is deactivated or destroyed, or when it is stopped by handle. A sequence never outlives
// its owner, so it cannot touch a dead object.
//
//   Sequence Blink(Object* light) {
//       co_await Wait{0.5f};              // game seconds (paused while the time scale is 0)
//       light->SetActive(false);
//       co_await WaitRealtime{0.2f};      // real seconds
//       co_await NextFrame{};
//       co_await WaitUntil{[&] { return ready; }};
//       co_await EndOfFrame{};            // after rendering, before destruction and scene loads
//       co_await OtherSequence();         // runs a nested sequence to its end
//   }
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/frame_pool.h"

namespace engine {

class SequenceRunner;

enum class WaitKind : uint8_t { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Until };

class Sequence {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0.0;        // target time for timed waits
        int64_t issuedFrame = -1;  // a wait is never over in the frame it was issued
        std::function<bool()> predicate;
        Handle child;   // nested sequence being awaited
        Handle parent;  // the sequence awaiting this one
        SequenceRunner* runner = nullptr;

        // Frames come from a recycling pool: sequences start and end all through play.
        static void* operator new(std::size_t size) { return AllocateSequenceFrame(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            FreeSequenceFrame(frame, size);
        }

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    bool valid() const { return bool(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a sequence runs it as a nested step; the awaiting one resumes when it finishes.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent);
        void await_resume();
        ~NestedAwaiter();
    };
    NestedAwaiter operator co_await() && { return NestedAwaiter{Release()}; }

  private:
    Handle handle_;
};

// Awaitables. Each records what it waits for in the awaiting coroutine's promise; the owner's
// runner decides when to resume it.
struct Wait {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate && predicate(); }
    void await_suspend(Sequence::Handle h);
    void await_resume() const noexcept {}
};

// Identifies one running sequence of a runner. Id 0 is "none".
struct SequenceId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const SequenceId&) const = default;
};

// Where a runner reads the clock from: the engine's Time, injected so tests can drive it.
struct SequenceClock {
    double gameTime = 0.0;
    double realTime = 0.0;
    int64_t frame = 0;
};

// The sequences of one owner.
class SequenceRunner {
  public:
    // Room for a few sequences from the start: starting one in play allocates nothing (a
    // landing weapon runs three or four at once).
    explicit SequenceRunner(const SequenceClock* clock = nullptr) : clock_(clock) {
        entries_.reserve(4);
    }
    ~SequenceRunner() { StopAll(); }
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;

    // Room for this many sequences at once, so that starting them allocates nothing.
    void Reserve(size_t count) { entries_.reserve(count); }
    void SetClock(const SequenceClock* clock) { clock_ = clock; }
    const SequenceClock& clock() const;

    // Runs the sequence at once up to its first wait, then keeps it.
    SequenceId Start(Sequence sequence);
    void Stop(SequenceId id);
    void StopAll();
    bool IsRunning(SequenceId id) const;
    size_t RunningCount() const;

    // Resumes every sequence whose wait is over (all but end-of-frame waits).
    void Tick();
    // Nothing running: a tick would do nothing.
    bool empty() const { return entries_.empty(); }
    // Resumes the sequences waiting for the end of the frame.
    void TickEndOfFrame();

  private:
    struct Entry {
        SequenceId id;
        Sequence::Handle root;
        bool stopped = false;
    };
    bool IsOver(const Sequence::promise_type& p, bool endOfFrame) const;
    void Resume(size_t index, bool endOfFrame);
    void Sweep();

    const SequenceClock* clock_;
    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    int running_ = 0;  // depth of resumes in progress; destruction waits until it is 0
};

}  // namespace engine
