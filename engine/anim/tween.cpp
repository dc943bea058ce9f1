/*
 * Runs timed changes of values, each held as an entry with two callbacks: begin reads the starting
 * value once the delay is over, and apply writes the value for a given progress. The two share the
 * starting value through a small heap cell. Tick moves entries along on game or real time, and
 * Finish ends them, whether they ran out or were killed. Ended entries are only marked dead; Leave
 * erases them when the outermost call returns, so callbacks may add or kill tweens while the list
 * is being walked.
 */
#include "engine/anim/tween.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The result is a factor for the punch, zero at both ends. With vibrato 1 there are two half
// waves: t = 0.25 gives 1 * 0.75 = 0.75, and t = 0.75 with elasticity 0.5 gives -0.5 * 0.25 =
// -0.125. With vibrato 0 there is a single outward swing without decay.
float PunchCurve(float t, int vibrato, float elasticity) {
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    int swings = std::max(0, vibrato) + 1;
    float s = std::sin(kPi * float(swings) * t);
    // The swing out is full; backswings are scaled by elasticity; the whole decays linearly
    // when there is more than one swing.
    if (s < 0.0f) s *= Clamp01(elasticity);
    return swings > 1 ? s * (1.0f - t) : s;
}

TweenHandle TweenRunner::Add(float duration, TweenOptions options, std::function<void()> begin,
                             std::function<void(float, float)> apply) {
    auto e = std::make_unique<Entry>();
    e->id = nextId_++;
    // An empty weak_ptr and an expired one look alike; remember whether one was given.
    e->guarded = options.lifetime.owner_before(std::weak_ptr<const void>{}) ||
                 std::weak_ptr<const void>{}.owner_before(options.lifetime);
    e->duration = std::max(0.0f, duration);
    e->delayLeft = std::max(0.0f, options.delay);
    e->options = std::move(options);
    e->begin = std::move(begin);
    e->apply = std::move(apply);
    TweenHandle h{e->id};
    entries_.push_back(std::move(e));
    return h;
}

TweenHandle TweenRunner::Vec2Tween(Vec2Property property, Vec2 to, float duration,
                                   TweenOptions options) {
    // The start value is read in begin, not here, so a delayed tween sets out from wherever the
    // property is when the delay ends.
    auto from = std::make_shared<Vec2>();
    auto begin = [from, get = property.get] {
        if (get) *from = get();
    };
    auto apply = [from, to, set = property.set](float p, float) {
        if (set) set(Lerp(*from, to, p));
    };
    return Add(duration, std::move(options), begin, apply);
}

TweenHandle TweenRunner::Move(Vec2Property position, Vec2 to, float duration,
                              TweenOptions options) {
    return Vec2Tween(std::move(position), to, duration, std::move(options));
}

TweenHandle TweenRunner::LocalMove(Vec2Property localPosition, Vec2 to, float duration,
                                   TweenOptions options) {
    return Vec2Tween(std::move(localPosition), to, duration, std::move(options));
}

TweenHandle TweenRunner::Scale(Vec2Property scale, Vec2 to, float duration, TweenOptions options) {
    return Vec2Tween(std::move(scale), to, duration, std::move(options));
}

TweenHandle TweenRunner::PunchScale(Vec2Property scale, Vec2 punch, float duration, int vibrato,
                                    float elasticity, TweenOptions options) {
    auto from = std::make_shared<Vec2>(1.0f, 1.0f);
    auto begin = [from, get = scale.get] {
        if (get) *from = get();
    };
    // The punch follows its own curve over the eased time.
    auto apply = [from, punch, vibrato, elasticity, set = scale.set](float p, float raw) {
        if (!set) return;
        // The end is tested on raw time, and the starting scale is written back exactly, so no
        // remainder of the punch stays behind.
        if (raw >= 1.0f) {
            set(*from);
            return;
        }
        set(*from + punch * PunchCurve(p, vibrato, elasticity));
    };
    return Add(duration, std::move(options), begin, apply);
}

TweenHandle TweenRunner::Value(std::function<void(float)> setter, float from, float to,
                               float duration, TweenOptions options) {
    auto apply = [setter = std::move(setter), from, to](float p, float) {
        if (setter) setter(LerpF(from, to, p));
    };
    // The start is given by the caller, so there is nothing for begin to read.
    return Add(duration, std::move(options), nullptr, apply);
}

TweenHandle TweenRunner::ScrollPosition(FloatProperty position, float to, float duration,
                                        TweenOptions options) {
    auto from = std::make_shared<float>(0.0f);
    auto begin = [from, get = position.get] {
        if (get) *from = Clamp01(get());
    };
    auto apply = [from, to = Clamp01(to), set = position.set](float p, float) {
        // Clamped again after the interpolation, so that an ease going past its ends cannot push
        // the position outside 0 to 1.
        if (set) set(Clamp01(LerpF(*from, to, p)));
    };
    return Add(duration, std::move(options), begin, apply);
}

TweenHandle TweenRunner::CountText(std::function<void(const std::string&)> setter, int from, int to,
                                   float duration, TweenOptions options,
                                   std::function<std::string(int)> format) {
    // Remembers the last number shown, so the setter runs only when the text changes. The flag
    // lets the first number through even when it equals the initial 0.
    struct Shown {
        bool any = false;
        long long value = 0;
    };
    auto shown = std::make_shared<Shown>();
    auto apply = [=, setter = std::move(setter), format = std::move(format)](float p, float raw) {
        if (!setter) return;
        // In double, so that counts near the int limits stay exact.
        double v = double(from) + (double(to) - double(from)) * double(p);
        // Counting 0 to 10 at progress 0.26 gives 2.6, shown as 3. At the end the target itself is
        // used, with no rounding.
        long long n = raw >= 1.0f ? to : std::llround(v);
        if (shown->any && shown->value == n) return;
        shown->any = true;
        shown->value = n;
        int value = int(n);
        setter(format ? format(value) : std::to_string(value));
    };
    return Add(duration, std::move(options), nullptr, apply);
}

bool TweenRunner::Expired(const Entry& e) const {
    return e.guarded && e.options.lifetime.expired();
}

void TweenRunner::Finish(Entry& e, bool runCompletion) {
    // Marked dead before any callback runs, so a callback that kills the same tween again finds
    // nothing to finish.
    e.dead = true;
    if (!runCompletion || Expired(e)) return;
    // A tween completed during its delay has not read its start value yet, and apply may need it.
    if (!e.started) {
        e.started = true;
        if (e.begin) e.begin();
    }
    // Both arguments are 1, bypassing the ease, so the value lands on its end whatever the curve.
    if (e.apply) e.apply(1.0f, 1.0f);
    if (auto done = std::move(e.options.onComplete)) done();
}

void TweenRunner::Tick(float gameDt, float realDt) {
    ++depth_;
    // Tweens added by callbacks land past `count` and start on the next tick.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        // The entry is owned by pointer, so this stays valid even if a callback adds a tween and
        // the list reallocates.
        Entry* e = entries_[i].get();
        if (e->dead) continue;
        if (Expired(*e)) {
            e->dead = true;
            continue;
        }
        float dt = e->options.time == TweenTime::Real ? realDt : gameDt;
        // Written as a negation so that NaN, like a negative step, becomes 0.
        if (!(dt > 0.0f)) dt = 0.0f;
        if (e->delayLeft > 0.0f) {
            if (dt < e->delayLeft) {
                e->delayLeft -= dt;
                continue;
            }
            // The time left over after the delay counts towards the tween: a step of 0.5 with 0.3
            // of delay left advances it by 0.2.
            dt -= e->delayLeft;
            e->delayLeft = 0.0f;
        }
        if (!e->started) {
            e->started = true;
            if (e->begin) e->begin();
        }
        e->elapsed += dt;
        // A duration of zero counts as complete, which avoids the division and finishes the tween
        // on the first tick past its delay.
        float raw = e->duration > 0.0f ? Clamp01(e->elapsed / e->duration) : 1.0f;
        if (raw >= 1.0f) {
            Finish(*e, true);
            continue;
        }
        if (e->apply) e->apply(EaseValue(e->options.ease, raw), raw);
    }
    Leave();
}

void TweenRunner::Kill(TweenHandle handle, bool complete) {
    // Raising the depth keeps the entry alive while its completion runs, even if that calls back
    // into the runner.
    ++depth_;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry* e = entries_[i].get();
        if (e->id == handle.id && !e->dead) {
            Finish(*e, complete);
            break;
        }
    }
    Leave();
}

void TweenRunner::KillAll(const void* owner, bool complete) {
    // Completions may start new tweens of the same owner; those are left running.
    ++depth_;
    // The count is taken before any completion runs, which leaves tweens added by them outside the
    // loop.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry* e = entries_[i].get();
        if (!e->dead && e->options.owner == owner) Finish(*e, complete);
    }
    Leave();
}

void TweenRunner::Clear() {
    ++depth_;
    for (auto& e : entries_)
        e->dead = true;
    Leave();
}

bool TweenRunner::IsActive(TweenHandle handle) const {
    // Dead entries can still be in the list during a callback, so they are filtered out; a tween
    // is already inactive inside its own completion.
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e->id == handle.id && !e->dead; });
}

size_t TweenRunner::ActiveCount() const {
    return size_t(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->dead; }));
}

size_t TweenRunner::ActiveCount(const void* owner) const {
    return size_t(std::count_if(entries_.begin(), entries_.end(), [&](const auto& e) {
        return !e->dead && e->options.owner == owner;
    }));
}

void TweenRunner::Leave() {
    // Nested calls return here without erasing. Erasing then would shift the indices of the outer
    // loop and destroy a callback that is still running.
    if (--depth_ > 0) return;
    std::erase_if(entries_, [](const auto& e) { return e->dead; });
}

}  // namespace engine
