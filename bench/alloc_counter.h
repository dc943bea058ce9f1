// Heap allocations made by the process so far (global operator new is replaced in this binary).
#pragma once

#include <cstdint>

uint64_t AllocationCount();
