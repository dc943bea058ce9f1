// A small HTTP/1.1 server on 127.0.0.1 for tests: fixed answers by path, one thread per
// connection, and a "hang" answer that accepts and never replies.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testing_support {

class LocalHttpServer {
  public:
    struct Response {
        int status = 200;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
        bool hang = false;  // read the request, then say nothing until the server stops
        // The body one byte at a time with this pause between bytes (a drip), when above 0.
        int dripMillis = 0;
        // Instead of `body`: this many bytes made up while sending (a huge answer).
        size_t madeUpBytes = 0;
    };

    // A port on 127.0.0.1 that nothing listens on: connections to it are refused.
    static int RefusingPort();

    LocalHttpServer();  // listens on an ephemeral port
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Unknown paths answer 404.
    void Route(const std::string& path, Response response);
    std::string Url(const std::string& path) const;
    int port() const { return port_; }
    int RequestCount() const { return requests_.load(); }

  private:
    void AcceptLoop();
    void Serve(int fd);
    bool Stopping() const;

    int listenFd_ = -1;
    int wakePipe_[2] = {-1, -1};  // written once at shutdown; wakes every waiting thread
    int port_ = 0;
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    std::map<std::string, Response> routes_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

}  // namespace testing_support
