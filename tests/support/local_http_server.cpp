/*
 * Answers HTTP requests over loopback sockets from routes held in memory. One thread polls for
 * connections and starts a Serve thread for each, which reads the request head, copies the
 * matching Response under the mutex and sends it in one of several ways. Blocking polls also watch
 * the wake pipe, so the single byte the destructor writes ends them all, after which the threads
 * can be joined.
 */
#include "tests/support/local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace testing_support {
namespace {

bool SendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed
        // connection into an error return instead of a SIGPIPE that would end the test process.
        ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;  // the client went away
        sent += size_t(n);
    }
    return true;
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
    if (::pipe(wakePipe_) != 0) throw std::runtime_error("pipe failed");
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname below reads back which one it was.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listenFd_, 16) != 0 ||
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    port_ = ntohs(addr.sin_port);
    // Started last, because AcceptLoop uses the listening socket and the wake pipe at once.
    acceptor_ = std::thread([this] { AcceptLoop(); });
}

LocalHttpServer::~LocalHttpServer() {
    char c = 'x';
    if (::write(wakePipe_[1], &c, 1) != 1) {
        // Nothing else can wake the threads; they would hang the test run.
        std::terminate();
    }
    // The acceptor goes first: it alone appends to connections_, so after this join the list can
    // be walked without a lock.
    acceptor_.join();
    for (auto& t : connections_)
        t.join();
    ::close(listenFd_);
    ::close(wakePipe_[0]);
    ::close(wakePipe_[1]);
}

// Can be called while requests are being served; a second call for the same path replaces the
// answer for later requests.
void LocalHttpServer::Route(const std::string& path, Response response) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(response);
}

bool LocalHttpServer::Stopping() const {
    // A zero timeout makes this a check without waiting. The wake byte is never read, so the pipe
    // stays readable for every thread that asks.
    pollfd wait{wakePipe_[0], POLLIN, 0};
    return ::poll(&wait, 1, 0) > 0;
}

int LocalHttpServer::RefusingPort() {
    // Bound and closed again: the port was free a moment ago and nothing listens on it now.
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    int port = 0;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0) {
        port = ntohs(addr.sin_port);
    }
    if (fd >= 0) ::close(fd);
    return port;
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalHttpServer::AcceptLoop() {
    for (;;) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) continue;
        // Looked at before the listening socket, so a stop wins over a connection that is still
        // waiting.
        if (fds[1].revents) return;
        if (!(fds[0].revents & POLLIN)) continue;
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        connections_.emplace_back([this, fd] { Serve(fd); });
    }
}

void LocalHttpServer::Serve(int fd) {
    std::string request;
    char buffer[4096];
    // Stops at the blank line that ends the head. The size is tested before each read, so a
    // request can reach 65535 + 4096 = 69631 bytes at most.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 || fds[1].revents) break;
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, size_t(n));
    }
    ++requests_;
    // "GET /path HTTP/1.1": the path is the second word, without its query.
    size_t start = request.find(' ') + 1;
    // For "GET /a?x=1 HTTP/1.1" start is 4 and end is 6, giving "/a". Without a space, npos + 1
    // wraps to 0, which the next test treats as no path.
    size_t end = request.find_first_of(" ?", start);
    std::string path =
        start > 0 && end != std::string::npos ? request.substr(start, end - start) : std::string();
    Response response;
    bool found;
    {
        // The response is copied so that the lock is not held during a slow send or a hang.
        std::lock_guard lock(mutex_);
        auto it = routes_.find(path);
        found = it != routes_.end();
        if (found) response = it->second;
    }
    if (!found) response = Response{404, "not found", {}, false};
    if (response.hang) {
        pollfd wait{wakePipe_[0], POLLIN, 0};
        ::poll(&wait, 1, -1);
        ::close(fd);
        return;
    }
    // A made-up size takes precedence over the body, and also over dripMillis in the branches
    // below.
    const size_t length = response.madeUpBytes ? response.madeUpBytes : response.body.size();
    std::string head = "HTTP/1.1 " + std::to_string(response.status) + " Test\r\n" +
                       "Content-Length: " + std::to_string(length) + "\r\n" +
                       "Connection: close\r\n";
    for (const auto& [name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    if (response.madeUpBytes) {
        bool open = SendAll(fd, head + "\r\n");
        const std::string chunk(64 * 1024, 'x');
        // The last piece is cut to fit the announced length: 100000 bytes go out as 65536 and then
        // 34464.
        for (size_t sent = 0; open && sent < length && !Stopping(); sent += chunk.size())
            open = SendAll(fd, chunk.substr(0, std::min(chunk.size(), length - sent)));
    } else if (response.dripMillis > 0) {
        bool open = SendAll(fd, head + "\r\n");
        for (size_t i = 0; open && i < response.body.size(); ++i) {
            // The poll doubles as the pause, which also comes before the first byte: 10 bytes at
            // 50 ms take at least 500 ms.
            pollfd wait{wakePipe_[0], POLLIN, 0};
            if (::poll(&wait, 1, response.dripMillis) != 0) break;  // the server is stopping
            open = SendAll(fd, response.body.substr(i, 1));
        }
    } else {
        SendAll(fd, head + "\r\n" + response.body);
    }
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
}

}  // namespace testing_support
