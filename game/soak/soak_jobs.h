// A soak spread over several processes: the schedule is cut into one contiguous share per job,
// each share is played by a child run of the game binary (--soak COUNT --first INDEX), and their
// reports are added up into one result. A child that dies or reports nothing counts its whole
// share as errors, so a crash can never pass for a clean soak.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/soak/soak_runner.h"

namespace parabola {

struct SoakShare {
    int first = 0;
    int count = 0;
};

// Cuts matches into at most jobs shares, as even as possible, in schedule order.
std::vector<SoakShare> SplitSoak(int matches, int jobs);

// Reads one child's report (its problem lines, then the summary line) into result.
// False when no summary line is there.
bool AddSoakReport(const std::string& report, SoakResult& result);

// Runs the shares as children of the binary at `self` and waits for all of them.
// extraArgs go to every child as they stand (the soak's own options, such as its hero list).
SoakResult RunSoakJobs(const std::string& self, int matches, int jobs, uint64_t seed,
                       const std::vector<std::string>& extraArgs = {});

}  // namespace parabola
