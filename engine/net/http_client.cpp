/*
 * Runs queued GETs on worker threads and hands the results to the thread that calls
 * DeliverCompleted. GetThen queues a Job, WorkerLoop transfers and finishes it without the lock,
 * and the resulting closure waits as a Done. One mutex guards both queues, the outstanding count
 * and the stop flag. The owner token is tested before, during and after the transfer and again at
 * delivery.
 */
#include "engine/net/http_client.h"

#include "engine/net/http_transfer.h"

#include <algorithm>

namespace engine {

struct HttpClient::Job {
    std::string url;
    HttpOptions options;
    OwnerToken owner;
    Finisher finish;
};

struct HttpClient::Done {
    OwnerToken owner;
    std::function<void()> deliver;
};

HttpClient::HttpClient(int workers) {
    // Zero or a negative count still gives one worker, or queued requests would never run.
    for (int i = 0; i < std::max(1, workers); ++i)
        workers_.emplace_back([this] { WorkerLoop(); });
}

HttpClient::~HttpClient() {
    {
        // The flag changes under the lock so a worker cannot miss the wake-up between testing its
        // condition and going to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

void HttpClient::Get(std::string url, const HttpOptions& options, OwnerToken owner, Callback done) {
    GetThen(std::move(url), options, std::move(owner),
            [done = std::move(done)](HttpResult&& result) -> std::function<void()> {
                // Copies of the returned closure share one result, so the body is not copied with
                // them.
                auto shared = std::make_shared<HttpResult>(std::move(result));
                return [done, shared] {
                    if (done) done(*shared);
                };
            });
}

void HttpClient::GetThen(std::string url, const HttpOptions& options, OwnerToken owner,
                         Finisher finish) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({std::move(url), options, std::move(owner), std::move(finish)});
        ++outstanding_;
    }
    wake_.notify_one();
}

void HttpClient::WorkerLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        if (job.owner.expired()) {  // asked, then forgotten: not worth a connection
            std::lock_guard lock(mutex_);
            --outstanding_;
            continue;
        }
        // Takes the mutex itself, so the worker must not hold it during PerformGet.
        auto abort = [this, &job] {
            if (job.owner.expired()) return true;
            std::lock_guard lock(mutex_);
            return stopping_;
        };
        HttpResult result = PerformGet(job.url, job.options, abort);
        std::function<void()> deliver;
        if (!job.owner.expired() && job.finish) deliver = job.finish(std::move(result));
        std::lock_guard lock(mutex_);
        // A request with something to deliver stays counted until DeliverCompleted takes it.
        if (deliver) {
            done_.push_back({job.owner, std::move(deliver)});
        } else {
            --outstanding_;
        }
    }
}

size_t HttpClient::DeliverCompleted() {
    std::deque<Done> ready;
    {
        // Swapping the queue out lets callbacks run unlocked, so they may call Get themselves.
        std::lock_guard lock(mutex_);
        ready.swap(done_);
        outstanding_ -= ready.size();
    }
    size_t delivered = 0;
    for (Done& d : ready) {
        // Tested for each item, since an earlier callback may have destroyed a later one's owner.
        if (d.owner.expired()) continue;
        d.deliver();
        ++delivered;
    }
    return delivered;
}

size_t HttpClient::Outstanding() const {
    std::lock_guard lock(mutex_);
    return outstanding_;
}

}  // namespace engine
