/*
 * Runs coroutines step by step: an awaitable writes its wait into the coroutine's promise, and the
 * runner's tick compares that wait with the clock and resumes the coroutine once it is over. A
 * nested sequence is linked to its parent through the two promises, and the runner keeps just the
 * root, finding the innermost one at each tick. Stopping merely marks an entry; Sweep destroys
 * marked and finished frames once no resume is in progress.
 */
#include "engine/core/sequence.h"

#include <exception>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {
const SequenceClock kZeroClock{};

Sequence::Handle Innermost(Sequence::Handle h) {
    // Only the deepest unfinished sequence holds the current wait; its ancestors are all suspended
    // on their child.
    while (h && h.promise().child && !h.promise().child.done())
        h = h.promise().child;
    return h;
}

void Issue(Sequence::Handle h, WaitKind kind) {
    auto& p = h.promise();
    p.wait = kind;
    p.issuedFrame = p.runner ? p.runner->clock().frame : 0;
}
}  // namespace

// Logs and swallows the exception. The coroutine then reaches its final suspend, so a parent
// awaiting it goes on as if it had ended normally.
void Sequence::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("sequence threw: ") + e.what());
    } catch (...) {
        Log::Error("sequence threw an unknown exception");
    }
}

std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Handle h) noexcept {
    // Hands control straight to the parent, which continues in the same frame. A root has no
    // parent, and the no-op coroutine returns control to Resume.
    if (auto parent = h.promise().parent) return parent;
    return std::noop_coroutine();
}

Sequence& Sequence::operator=(Sequence&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Sequence::NestedAwaiter::await_suspend(Handle parent) {
    child.promise().parent = parent;
    // A nested sequence is never passed to Start, so it takes the runner here; its own waits read
    // the clock through it.
    child.promise().runner = parent.promise().runner;
    parent.promise().child = child;
    parent.promise().wait = WaitKind::None;
    return child;  // start the nested sequence at once
}

void Sequence::NestedAwaiter::await_resume() {
    // Unlinks the child before this awaiter's destructor frees it, or Innermost would follow a
    // dead handle.
    if (child && child.promise().parent) child.promise().parent.promise().child = {};
}

Sequence::NestedAwaiter::~NestedAwaiter() {
    // The awaiter lives in the parent's frame, so destroying a suspended parent also destroys the
    // whole chain of nested sequences below it.
    if (child) child.destroy();
}

void Wait::await_suspend(Sequence::Handle h) const {
    Issue(h, WaitKind::GameSeconds);
    auto& p = h.promise();
    // The deadline is absolute: awaiting Wait{0.5f} at game time 2.0 stores 2.5, and the first
    // tick at or past 2.5 ends the wait.
    p.until = (p.runner ? p.runner->clock().gameTime : 0.0) + seconds;
}

void WaitRealtime::await_suspend(Sequence::Handle h) const {
    Issue(h, WaitKind::RealSeconds);
    auto& p = h.promise();
    p.until = (p.runner ? p.runner->clock().realTime : 0.0) + seconds;
}

void NextFrame::await_suspend(Sequence::Handle h) const {
    Issue(h, WaitKind::NextFrame);
}
void EndOfFrame::await_suspend(Sequence::Handle h) const {
    Issue(h, WaitKind::EndOfFrame);
}

void WaitUntil::await_suspend(Sequence::Handle h) {
    Issue(h, WaitKind::Until);
    h.promise().predicate = std::move(predicate);
}

const SequenceClock& SequenceRunner::clock() const {
    return clock_ ? *clock_ : kZeroClock;
}

SequenceId SequenceRunner::Start(Sequence sequence) {
    if (!sequence.valid()) return {};
    Entry e{SequenceId{nextId_++}, sequence.Release()};
    e.root.promise().runner = this;
    // Stored before the first resume, so the sequence can already be reached by Stop or StopAll
    // while it runs.
    entries_.push_back(e);
    Resume(entries_.size() - 1, false);
    SequenceId id = e.id;
    Sweep();
    // A sequence that finished without waiting gives the empty id.
    return IsRunning(id) ? id : SequenceId{};
}

bool SequenceRunner::IsOver(const Sequence::promise_type& p, bool endOfFrame) const {
    const SequenceClock& c = clock();
    // Decided before the frame test below, so an EndOfFrame wait issued in frame 10 can end in
    // frame 10.
    if (endOfFrame) return p.wait == WaitKind::EndOfFrame;
    if (p.wait == WaitKind::EndOfFrame) return false;
    // Wait{0} issued in frame 10 is refused by 10 <= 10 and ends in frame 11.
    if (c.frame <= p.issuedFrame) return false;  // never in the frame the wait began
    switch (p.wait) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            return true;
        case WaitKind::GameSeconds:
            return c.gameTime >= p.until;
        case WaitKind::RealSeconds:
            return c.realTime >= p.until;
        case WaitKind::Until:
            return !p.predicate || p.predicate();
        case WaitKind::EndOfFrame:
            return false;
    }
    return false;
}

void SequenceRunner::Resume(size_t index, bool endOfFrame) {
    // entries_ may grow while we resume (a sequence starting another), so copy what we need.
    Sequence::Handle root = entries_[index].root;
    if (entries_[index].stopped || root.done()) return;
    Sequence::Handle h = Innermost(root);
    bool first = h.promise().issuedFrame < 0 && h.promise().wait == WaitKind::None;
    if (!first && !IsOver(h.promise(), endOfFrame)) return;
    h.promise().wait = WaitKind::None;
    h.promise().predicate = nullptr;
    h.promise().issuedFrame = clock().frame;
    // While this is above zero Sweep does nothing, so a sequence that stops itself or its siblings
    // does not destroy the frame being executed.
    ++running_;
    h.resume();
    --running_;
}

void SequenceRunner::Tick() {
    size_t count = entries_.size();  // sequences started during the tick wait for the next one
    for (size_t i = 0; i < count && i < entries_.size(); ++i)
        Resume(i, false);
    Sweep();
}

void SequenceRunner::TickEndOfFrame() {
    size_t count = entries_.size();
    for (size_t i = 0; i < count && i < entries_.size(); ++i)
        Resume(i, true);
    Sweep();
}

void SequenceRunner::Sweep() {
    if (running_ > 0) return;
    for (size_t i = 0; i < entries_.size();) {
        Entry& e = entries_[i];
        if (e.stopped || e.root.done()) {
            e.root.destroy();
            entries_.erase(entries_.begin() + long(i));
        } else {
            ++i;
        }
    }
}

void SequenceRunner::Stop(SequenceId id) {
    for (auto& e : entries_)
        if (e.id == id) e.stopped = true;
    Sweep();
}

void SequenceRunner::StopAll() {
    for (auto& e : entries_)
        e.stopped = true;
    Sweep();
}

bool SequenceRunner::IsRunning(SequenceId id) const {
    for (const auto& e : entries_)
        if (e.id == id) return !e.stopped && !e.root.done();
    return false;
}

size_t SequenceRunner::RunningCount() const {
    size_t n = 0;
    for (const auto& e : entries_)
        n += !e.stopped && !e.root.done();
    return n;
}

}  // namespace engine
