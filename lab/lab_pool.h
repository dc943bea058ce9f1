// The lab's processes: fresh runs of the lab binary as workers (--worker), each playing the
// duels it is handed on its standard input, one at a time, and answering with one "result"
// line a duel and a "heap" line (its heap in use). The duels are handed out as workers come free,
// so long and short duels even out over the processes. A stop (Ctrl-C) ends the workers at once:
// the duels they were playing are left out, every result already in is kept.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "lab/lab_records.h"

namespace parabola {

struct LabPoolOptions {
    std::string self;                     // the lab binary
    int jobs = 1;                         // worker processes
    std::vector<std::string> workerArgs;  // after --worker
    std::string errorLog;                 // the workers' standard error goes here (appended)
    std::function<void(const LabOutcome&)> onOutcome;
    std::function<bool()> stopRequested;  // asked several times a second
    std::function<void()> onTick;         // several times a second, for the progress bar
};

struct LabPoolResult {
    size_t played = 0;
    bool stopped = false;
    std::vector<std::string> problems;  // workers that died, results that could not be read
    // The heap in use of the largest worker (bytes, as the workers report it) after its first
    // duel, after its 200th (every hero's content has been loaded by then) and after its last.
    size_t heapFirst = 0, heapWarm = 0, heapLast = 0;
};

LabPoolResult RunLabPool(const std::vector<LabDuelId>& duels, const LabPoolOptions& options);

// The worker's side of one exchange: the request line for a duel and its reading.
std::string LabRequestLine(const LabDuelId& duel);
bool ParseLabRequestLine(const std::string& line, LabDuelId& duel);

}  // namespace parabola
