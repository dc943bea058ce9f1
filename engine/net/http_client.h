// Web GETs on a few worker threads, so one slow answer does not hold up the next request. Results
// come back only through DeliverCompleted(), which the frame loop calls, so callbacks run on the
// main thread between frames. A request whose owner is gone is dropped: not started, aborted in
// flight, or not delivered.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

struct HttpOptions {
    std::chrono::milliseconds connectTimeout{5000};
    std::chrono::milliseconds totalTimeout{10000};  // for the whole request, redirects included
    size_t maxBodyBytes = 1u << 20;                 // enforced while receiving
    int maxRedirects = 3;
    // The address came from outside: it must pass IsSafeExternalUrl before anything is sent,
    // and so must every address it redirects to.
    bool externalAddress = false;
    // A moment several requests share: none of them runs past it, however long it waited.
    std::optional<std::chrono::steady_clock::time_point> deadline;
    // A file of certificates trusted instead of the system's (a local server of one's own);
    // empty: the system's. Certificates are always verified.
    std::string caFile;
};

enum class HttpError {
    None,
    BadUrl,
    Network,
    Timeout,
    BodyTooLarge,
    TooManyRedirects,
    RedirectRefused,
    Cancelled,
};

struct HttpResult {
    HttpError error = HttpError::None;
    int status = 0;  // the last response's status; 0 when none came
    std::string body;
    std::string errorText;
    std::string finalUrl;

    // No network error and a 2xx status.
    bool Succeeded() const { return error == HttpError::None && status >= 200 && status < 300; }
};

// Held by whoever asks; destroying it (or Reset()) cancels that asker's requests.
class RequestOwner {
  public:
    RequestOwner() : alive_(std::make_shared<char>()) {}
    std::weak_ptr<const void> Token() const { return alive_; }
    void Reset() { alive_ = std::make_shared<char>(); }  // cancels what was asked so far

  private:
    std::shared_ptr<char> alive_;
};

using OwnerToken = std::weak_ptr<const void>;

class HttpClient {
  public:
    using Callback = std::function<void(const HttpResult&)>;
    // Runs on the worker after the transfer and returns what to run on the main thread.
    using Finisher = std::function<std::function<void()>(HttpResult&&)>;

    static constexpr int kDefaultWorkers = 3;
    explicit HttpClient(int workers = kDefaultWorkers);
    ~HttpClient();  // aborts the running requests and drops the rest
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void Get(std::string url, const HttpOptions& options, OwnerToken owner, Callback done);
    // Get with work on the worker thread before delivery (decoding, for example).
    void GetThen(std::string url, const HttpOptions& options, OwnerToken owner, Finisher finish);

    // Runs the callbacks of finished requests whose owners are alive; returns how many ran.
    size_t DeliverCompleted();
    // Requests asked for and not yet delivered or dropped.
    size_t Outstanding() const;

  private:
    struct Job;
    struct Done;
    void WorkerLoop();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    std::deque<Done> done_;
    size_t outstanding_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace engine
