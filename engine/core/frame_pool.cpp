/*
 * Recycles sequence frames through per-thread free lists, one for each 64-byte size class.
 * Allocation pops a block or falls back to operator new, and freeing pushes it onto the calling
 * thread's list.
 */
#include "engine/core/frame_pool.h"

#include <array>
#include <new>

namespace engine {
namespace {

constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 32;  // frames up to 2 KiB are pooled

struct FreeFrame {
    FreeFrame* next;
};

struct FramePool {
    std::array<FreeFrame*, kClasses> free{};
    std::array<std::size_t, kClasses> spare{};  // frames on each list
    ~FramePool() {
        for (FreeFrame*& head : free)
            while (head) {
                FreeFrame* next = head->next;
                ::operator delete(static_cast<void*>(head));
                head = next;
            }
    }
};

FramePool& Pool() {
    thread_local FramePool pool;
    return pool;
}

// 0-based size class, or kClasses when the frame is too large to pool.
std::size_t ClassOf(std::size_t size) {
    // Rounds up: 64 bytes is class 0, 65 is class 1, 2049 gives 33 and so kClasses.
    const std::size_t c = (size + kGranule - 1) / kGranule;
    return c == 0 ? 0 : (c <= kClasses ? c - 1 : kClasses);
}

}  // namespace

void* AllocateSequenceFrame(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c == kClasses) return ::operator new(size);
    FreeFrame*& head = Pool().free[c];
    if (FreeFrame* f = head) {
        head = f->next;
        --Pool().spare[c];
        return f;
    }
    // Takes the whole class size, since a later frame reusing this block may be larger.
    return ::operator new((c + 1) * kGranule);
}

void ReserveSequenceFrames(std::size_t count, std::size_t bytes) {
    FramePool& pool = Pool();
    // 256 bytes covers classes 0 to 3. Each list is topped up to count, so a repeated call adds
    // only what is short.
    for (std::size_t c = 0; c < kClasses && c * kGranule < bytes; ++c) {
        for (; pool.spare[c] < count; ++pool.spare[c])
            pool.free[c] = new (::operator new((c + 1) * kGranule)) FreeFrame{pool.free[c]};
    }
}

// size must fall in the class used at allocation, or the block joins the wrong list.
void FreeSequenceFrame(void* frame, std::size_t size) noexcept {
    if (!frame) return;
    const std::size_t c = ClassOf(size);
    if (c == kClasses) {
        ::operator delete(frame);
        return;
    }
    FreeFrame*& head = Pool().free[c];
    head = new (frame) FreeFrame{head};
    ++Pool().spare[c];
}

}  // namespace engine
