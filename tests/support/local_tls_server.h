// An HTTPS server on 127.0.0.1 for tests, with a throwaway self-signed certificate made when it
// starts (openssl req), served by `openssl s_server -HTTP` from a temporary folder: each path
// answers with the raw HTTP response written for it. A client that trusts CertificateFile()
// reaches the pages; any other client must refuse the certificate.
#pragma once

#include <sys/types.h>
#include <string>

#include "tests/support/temp_folder.h"

namespace testing_support {

class LocalTlsServer {
  public:
    LocalTlsServer();  // makes the certificate and waits until the server accepts
    ~LocalTlsServer();
    LocalTlsServer(const LocalTlsServer&) = delete;
    LocalTlsServer& operator=(const LocalTlsServer&) = delete;

    // False when openssl was missing or the server did not come up (Error() says why).
    bool Running() const { return child_ > 0; }
    const std::string& Error() const { return error_; }

    // The page at /name answers with this status, headers and body (name: letters, digits,
    // '-' and '.').
    void Page(const std::string& name, int status, const std::string& body,
              const std::string& extraHeaders = "");
    std::string Url(const std::string& name) const;
    std::string CertificateFile() const;

  private:
    TempFolder folder_;
    int port_ = 0;
    pid_t child_ = -1;
    std::string error_;
};

}  // namespace testing_support
