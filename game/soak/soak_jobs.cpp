/*
 * Runs a soak as parallel child processes and folds what they print into one result. SplitSoak
 * cuts the schedule, Spawn starts a child per share with its stdout on a pipe, and RunSoakJobs
 * drains the pipes until they close before it reaps the children. AddSoakReport then parses the
 * collected text, so its format has to stay in step with SoakSummary.
 */
#include "game/soak/soak_jobs.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <sstream>

namespace parabola {
namespace {

struct Child {
    // pid and out stay -1 when the pipe or the fork failed; RunSoakJobs then has nothing to read
    // or reap and counts the share as errors.
    pid_t pid = -1;
    int out = -1;
    SoakShare share;
    std::string report;
};

Child Spawn(const std::string& self, const SoakShare& share, uint64_t seed,
            const std::vector<std::string>& extraArgs) {
    Child child;
    child.share = share;
    int fds[2];
    if (::pipe(fds) != 0) return child;
    const std::string count = std::to_string(share.count), first = std::to_string(share.first),
                      seedText = std::to_string(seed);
    pid_t pid = ::fork();
    if (pid == 0) {
        // The child goes when the parent goes, however the parent was stopped.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        std::vector<const char*> argv = {self.c_str(), "--headless",  "--soak", count.c_str(),
                                         "--first",    first.c_str(), "--seed", seedText.c_str()};
        for (const std::string& arg : extraArgs)
            argv.push_back(arg.c_str());
        argv.push_back(nullptr);
        ::execv(self.c_str(), const_cast<char* const*>(argv.data()));
        ::_exit(127);
    }
    ::close(fds[1]);
    // The parent's write end is closed by now on either outcome: while it stayed open, read would
    // never return 0 and the loop in RunSoakJobs would not end.
    if (pid < 0) {
        ::close(fds[0]);
        return child;
    }
    child.pid = pid;
    child.out = fds[0];
    return child;
}

}  // namespace

std::vector<SoakShare> SplitSoak(int matches, int jobs) {
    std::vector<SoakShare> shares;
    if (matches <= 0) return shares;
    // std::clamp needs its lower bound not above its upper, hence the earlier return on zero
    // matches; no share comes out empty.
    jobs = std::clamp(jobs, 1, matches);
    int first = 0;
    for (int j = 0; j < jobs; ++j) {
        // The remainder goes one each to the first shares: 10 matches over 4 jobs give counts 3,
        // 3, 2, 2 starting at 0, 3, 6, 8.
        int count = matches / jobs + (j < matches % jobs ? 1 : 0);
        shares.push_back({first, count});
        first += count;
    }
    return shares;
}

bool AddSoakReport(const std::string& report, SoakResult& result) {
    std::istringstream lines(report);
    std::string line;
    std::vector<std::string> problems;
    // Filled first and added at the end, so a rejected report leaves the caller's totals
    // untouched.
    SoakResult mine;
    int summaries = 0;
    while (std::getline(lines, line)) {
        if (std::sscanf(line.c_str(), "matches: %d, ended: %d, stuck: %d, errors: %d",
                        &mine.matches, &mine.ended, &mine.stuck, &mine.errors) == 4) {
            ++summaries;
            mine.interrupted = line.find("(interrupted)") != std::string::npos;
            if (const size_t at = line.find(", kills: "); at != std::string::npos) {
                mine.hunts = true;
                std::sscanf(line.c_str() + at, ", kills: %d", &mine.kills);
            }
        } else if (!line.empty()) {
            problems.push_back(line);
        }
    }
    if (summaries != 1) return false;  // none, or not one child's report
    result.matches += mine.matches;
    result.ended += mine.ended;
    result.stuck += mine.stuck;
    result.errors += mine.errors;
    result.hunts = result.hunts || mine.hunts;
    result.kills += mine.kills;
    result.interrupted = result.interrupted || mine.interrupted;
    result.problems.insert(result.problems.end(), problems.begin(), problems.end());
    return true;
}

SoakResult RunSoakJobs(const std::string& self, int matches, int jobs, uint64_t seed,
                       const std::vector<std::string>& extraArgs) {
    SoakResult result;
    std::vector<Child> children;
    for (const SoakShare& share : SplitSoak(matches, jobs))
        children.push_back(Spawn(self, share, seed, extraArgs));

    // Read every child's report as it comes, so none blocks on a full pipe.
    for (;;) {
        std::vector<pollfd> fds;
        for (const Child& c : children)
            if (c.out >= 0) fds.push_back({c.out, POLLIN, 0});
        if (fds.empty()) break;
        if (::poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) break;
        for (Child& c : children) {
            if (c.out < 0) continue;
            auto it = std::find_if(fds.begin(), fds.end(),
                                   [&](const pollfd& p) { return p.fd == c.out; });
            // Any event counts, not only POLLIN: a hang-up also needs the read that returns 0 and
            // closes the pipe. After EINTR no revents are set, so the loop just polls again.
            if (it == fds.end() || !it->revents) continue;
            char buffer[4096];
            ssize_t n = ::read(c.out, buffer, sizeof buffer);
            if (n > 0) {
                c.report.append(buffer, size_t(n));
            } else if (n == 0 || errno != EINTR) {
                ::close(c.out);
                c.out = -1;
            }
        }
    }
    for (Child& c : children) {
        int status = 0;
        bool exited = c.pid > 0 && ::waitpid(c.pid, &status, 0) == c.pid;
        // Exit codes 0 and 1 both pass as a finished run; a signal, a higher code or a child that
        // never started does not.
        bool clean = exited && WIFEXITED(status) && WEXITSTATUS(status) <= 1;
        if (WIFEXITED(status) && WEXITSTATUS(status) == 130) result.interrupted = true;
        if (!AddSoakReport(c.report, result) || !clean) {
            // An interrupted child keeps what AddSoakReport took from it, and its unplayed matches
            // are not errors.
            if (WIFEXITED(status) && WEXITSTATUS(status) == 130) continue;
            // Whatever the share played, it did not finish cleanly: all of it counts.
            char line[160];
            // status is the raw waitpid value, not the exit code: on Linux a failed execv, exit
            // code 127, prints as 32512.
            std::snprintf(line, sizeof line,
                          "errors: matches %d to %d: the job ended without its report (status %d)",
                          c.share.first, c.share.first + c.share.count - 1, status);
            result.problems.push_back(line);
            result.errors += c.share.count;
        }
    }
    return result;
}

}  // namespace parabola
