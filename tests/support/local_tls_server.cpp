/*
 * Runs `openssl s_server` as a child process over a temporary folder holding the certificate, the
 * key and the pages. The constructor makes the certificate, picks a port, forks and then probes
 * until a connection succeeds. Failures there do not throw: they fill error_ and leave child_ at
 * -1, which callers see through Running(). Page only writes files, which the child reads when they
 * are requested.
 */
#include "tests/support/local_tls_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "tests/support/local_http_server.h"

namespace testing_support {
namespace {

// Readiness probe: a completed TCP connection is enough, and it is closed without a TLS handshake.
bool Accepts(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

LocalTlsServer::LocalTlsServer() {
    const std::string dir = folder_.path().string();
    // An elliptic-curve key is made in milliseconds; the name and the address are 127.0.0.1.
    const std::string make = "cd '" + dir +
                             "' && openssl req -x509 -newkey ec -pkeyopt "
                             "ec_paramgen_curve:prime256v1 -nodes -keyout key.pem -out cert.pem "
                             "-days 1 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 "
                             ">openssl.log 2>&1";
    if (std::system(make.c_str()) != 0) {
        error_ = "openssl could not make a certificate (see " + dir + "/openssl.log)";
        return;
    }
    // s_server is told its port on the command line, so a free one has to be found before the
    // fork.
    port_ = LocalHttpServer::RefusingPort();
    const std::string accept = "127.0.0.1:" + std::to_string(port_);
    child_ = ::fork();
    if (child_ == 0) {
        // The certificate, the key and the requested pages are all named relative to this folder.
        if (::chdir(dir.c_str()) != 0) ::_exit(127);
        execlp("openssl", "openssl", "s_server", "-quiet", "-HTTP", "-accept", accept.c_str(),
               "-cert", "cert.pem", "-key", "key.pem", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (child_ < 0) {
        error_ = "fork failed";
        return;
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!Accepts(port_)) {
        int status = 0;
        // WNOHANG returns at once, so a child that has already exited ends the wait early instead
        // of using up the five seconds.
        if (::waitpid(child_, &status, WNOHANG) == child_ ||
            std::chrono::steady_clock::now() > until) {
            error_ = "openssl s_server did not start on " + accept;
            ::kill(child_, SIGKILL);
            ::waitpid(child_, &status, 0);
            // Makes Running() false and keeps the destructor from signalling a process that is
            // already reaped.
            child_ = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

LocalTlsServer::~LocalTlsServer() {
    if (child_ > 0) {
        ::kill(child_, SIGTERM);
        // Waiting here means the child is gone before folder_, destroyed after this body, removes
        // its files.
        int status = 0;
        ::waitpid(child_, &status, 0);
    }
}

// Writing the same name again replaces the page. Each line in extraHeaders must end in "\r\n", as
// in "Location: /b\r\n", because the blank line that closes the head follows directly.
void LocalTlsServer::Page(const std::string& name, int status, const std::string& body,
                          const std::string& extraHeaders) {
    std::ofstream out(folder_ / name, std::ios::binary);
    out << "HTTP/1.0 " << status << " Test\r\n"
        << "Content-Type: text/plain\r\nContent-Length: " << body.size() << "\r\n"
        << "Connection: close\r\n"
        << extraHeaders << "\r\n"
        << body;
}

std::string LocalTlsServer::Url(const std::string& name) const {
    return "https://127.0.0.1:" + std::to_string(port_) + "/" + name;
}

// The file exists only as long as this object does.
std::string LocalTlsServer::CertificateFile() const {
    return (folder_ / "cert.pem").string();
}

}  // namespace testing_support
