/*
 * Runs duels in child processes and gathers their answers in one single-threaded poll loop.
 * RunLabPool forks the workers, hands each a few request lines through a pipe, then reads their
 * output until every output pipe has closed or a stop is asked for. A worker's queue of duels in
 * hand is the shared record: Send appends to it, a matching result line removes its front, and
 * whatever is left when the worker's output ends is reported as unplayed. Closing a worker's input
 * is how it is told that no more duels will come, and each started worker is waited for before the
 * function returns.
 */
#include "lab/lab_pool.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <deque>

namespace parabola {
namespace {

// Two duels in hand keep a worker busy while its next one is on the way.
constexpr size_t kInHand = 2;
// The number of results after which heapWarm is taken. A worker that plays fewer leaves it at 0.
constexpr int kWarm = 200;

// The lab's view of one child. A pid of -1 means it never started, and a descriptor of -1 means
// that end is already closed. inHand is kept in the order sent, which is the order the answers
// must come back in.
struct Worker {
    pid_t pid = -1;
    int in = -1, out = -1;
    std::string pending;  // output not yet ending in a line end
    std::deque<LabDuelId> inHand;
    size_t heapFirst = 0, heapWarm = 0, heapLast = 0;
    int played = 0;
};

// Returns a worker whose pid is still -1 when a pipe or the fork fails, with the pipe ends opened
// so far closed again, so the caller need only test the pid.
Worker Spawn(const LabPoolOptions& options) {
    Worker w;
    int toChild[2], fromChild[2];
    if (::pipe(toChild) != 0) return w;
    if (::pipe(fromChild) != 0) {
        ::close(toChild[0]);
        ::close(toChild[1]);
        return w;
    }
    // These pointers borrow the strings in options, so options must stay unchanged until execv has
    // run in the child. The list ends in a null pointer because execv finds its end that way.
    std::vector<const char*> argv = {options.self.c_str(), "--worker"};
    for (const std::string& a : options.workerArgs)
        argv.push_back(a.c_str());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The terminal's Ctrl-C is the lab's to handle; a worker goes when the lab goes.
        ::signal(SIGINT, SIG_IGN);
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::dup2(toChild[0], STDIN_FILENO);
        ::dup2(fromChild[1], STDOUT_FILENO);
        // Append mode lets all workers share one log without overwriting each other. If it cannot
        // be opened, the worker keeps the lab's own standard error.
        if (!options.errorLog.empty()) {
            const int log = ::open(options.errorLog.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            if (log >= 0) ::dup2(log, STDERR_FILENO);
        }
        // After dup2 the child needs only its standard streams. A leftover copy of toChild[1]
        // would keep its own input from ever reaching end of file.
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]})
            ::close(fd);
        ::execv(options.self.c_str(), const_cast<char* const*>(argv.data()));
        ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    if (pid < 0) {
        ::close(toChild[1]);
        ::close(fromChild[0]);
        return w;
    }
    // A write to a worker that has died must fail, not end the lab.
    ::signal(SIGPIPE, SIG_IGN);
    w.pid = pid;
    w.in = toChild[1];
    w.out = fromChild[0];
    return w;
}

// The duel joins the hand only once its whole line is written. On false the caller does not
// advance, so the same duel is offered to another worker.
bool Send(Worker& w, const LabDuelId& duel) {
    const std::string line = LabRequestLine(duel) + "\n";
    if (::write(w.in, line.data(), line.size()) != ssize_t(line.size())) return false;
    w.inHand.push_back(duel);
    return true;
}

void Close(Worker& w) {
    if (w.in >= 0) ::close(w.in);
    if (w.out >= 0) ::close(w.out);
    w.in = w.out = -1;
}

std::string Name(const LabDuelId& d) {
    return std::to_string(d.hero) + " v " + std::to_string(d.opponent) + " #" +
           std::to_string(d.index);
}

}  // namespace

std::string LabRequestLine(const LabDuelId& duel) {
    return "duel " + std::to_string(duel.hero) + " " + std::to_string(duel.opponent) + " " +
           std::to_string(duel.index);
}

// The trailing %c catches leftovers: "duel 3 7 0" converts three items and passes, "duel 3 7 0 x"
// converts four and fails. The fields of duel may be overwritten even when the answer is false.
bool ParseLabRequestLine(const std::string& line, LabDuelId& duel) {
    char tail = 0;
    return std::sscanf(line.c_str(), "duel %d %d %d %c", &duel.hero, &duel.opponent, &duel.index,
                       &tail) == 3 &&
           duel.hero > 0 && duel.opponent > 0 && duel.index >= 0;
}

LabPoolResult RunLabPool(const std::vector<LabDuelId>& duels, const LabPoolOptions& options) {
    LabPoolResult result;
    std::vector<Worker> workers;
    // Never more workers than duels: 8 jobs for 3 duels start 3. The inner max keeps the upper
    // bound at 1 or more, which clamp needs when the list is empty; the loop condition then starts
    // none.
    const int jobs = std::clamp(options.jobs, 1, std::max<int>(1, int(duels.size())));
    for (int j = 0; j < jobs && !duels.empty(); ++j) {
        Worker w = Spawn(options);
        if (w.pid < 0) {
            result.problems.push_back("could not start a worker");
            continue;
        }
        workers.push_back(std::move(w));
    }
    // Index of the first duel not yet handed out, shared by all workers, so a faster worker simply
    // draws more of the list.
    size_t next = 0;
    auto handOut = [&](Worker& w) {
        while (w.in >= 0 && w.inHand.size() < kInHand && next < duels.size()) {
            if (!Send(w, duels[next])) break;
            ++next;
        }
        // Nothing more to play: the worker ends once its hand is done.
        if (next == duels.size() && w.in >= 0) {
            ::close(w.in);
            w.in = -1;
        }
    };
    for (Worker& w : workers)
        handOut(w);

    for (;;) {
        if (options.stopRequested && options.stopRequested()) {
            result.stopped = true;
            break;
        }
        std::vector<pollfd> fds;
        for (const Worker& w : workers)
            if (w.out >= 0) fds.push_back({w.out, POLLIN, 0});
        if (fds.empty()) break;
        // The timeout, in milliseconds, bounds how long a stop request or a tick can wait while
        // every worker is silent.
        const int ready = ::poll(fds.data(), fds.size(), 200);
        if (options.onTick) options.onTick();
        if (ready <= 0) continue;  // a tick, or a signal
        for (Worker& w : workers) {
            if (w.out < 0) continue;
            // Looked up by descriptor, since fds leaves out closed workers and its positions need
            // not match those in workers.
            auto it = std::find_if(fds.begin(), fds.end(),
                                   [&](const pollfd& p) { return p.fd == w.out; });
            if (it == fds.end() || !it->revents) continue;
            char buffer[8192];
            const ssize_t got = ::read(w.out, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                // The worker is gone: what it held is left for a later run.
                for (const LabDuelId& d : w.inHand)
                    result.problems.push_back("a worker ended while playing duel " + Name(d) +
                                              "; it is left for the next run");
                w.inHand.clear();
                Close(w);
                continue;
            }
            // A read can end in the middle of a line, so the tail waits in pending until its line
            // end arrives.
            w.pending.append(buffer, size_t(got));
            for (size_t end; (end = w.pending.find('\n')) != std::string::npos;) {
                const std::string line = w.pending.substr(0, end);
                w.pending.erase(0, end + 1);
                // A heap line belongs to the results counted before it: the one that follows the
                // first result finds played at 1 and sets heapFirst.
                if (size_t heap = 0; std::sscanf(line.c_str(), "heap %zu", &heap) == 1) {
                    if (w.played == 1) w.heapFirst = heap;
                    if (w.played == kWarm) w.heapWarm = heap;
                    w.heapLast = heap;
                    continue;
                }
                if (line.rfind("result ", 0) != 0) continue;  // the game's own lines
                auto outcome = ParseLabOutcomeLine(std::string_view(line).substr(7));
                // A worker plays in the order given, so an answer counts only if it names the duel
                // at the front of the hand.
                if (!outcome || w.inHand.empty() || !(outcome->duel == w.inHand.front())) {
                    result.problems.push_back("a worker answered out of turn: " + line);
                    continue;
                }
                w.inHand.pop_front();
                ++result.played;
                if (options.onOutcome) options.onOutcome(*outcome);
                ++w.played;
            }
            handOut(w);
        }
    }
    for (Worker& w : workers) {
        if (result.stopped && w.pid > 0) ::kill(w.pid, SIGTERM);
        // The pipes are closed before waitpid, so a worker waiting on its input is not kept alive
        // by this end while the lab waits for it.
        Close(w);
        int status = 0;
        if (w.pid > 0) ::waitpid(w.pid, &status, 0);
        // The number printed is the raw wait status, not the exit code: on Linux a failed execv,
        // which exits with 127, shows as 127 * 256 = 32512. After a stop the workers were killed
        // on purpose, so their status is not reported.
        if (!result.stopped && w.pid > 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
            result.problems.push_back("a worker ended with status " + std::to_string(status));
        // Each maximum is taken by itself, so the three figures can come from different workers.
        result.heapFirst = std::max(result.heapFirst, w.heapFirst);
        result.heapWarm = std::max(result.heapWarm, w.heapWarm);
        result.heapLast = std::max(result.heapLast, w.heapLast);
    }
    return result;
}

}  // namespace parabola
