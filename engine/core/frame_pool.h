// Recycled memory for sequence frames: sequences start and end all through a duel (a shot, a
// hit, a fade), and each one's coroutine frame would otherwise be a heap allocation. Freed
// frames wait on a free list per size class and are handed out again; larger frames use the
// heap directly. One pool per thread.
#pragma once

#include <cstddef>

namespace engine {

void* AllocateSequenceFrame(std::size_t size);
void FreeSequenceFrame(void* frame, std::size_t size) noexcept;
// Puts `count` frames of every pooled size up to `bytes` on this thread's free lists, so the
// first sequence of a size started in play allocates nothing.
void ReserveSequenceFrames(std::size_t count, std::size_t bytes);

}  // namespace engine
