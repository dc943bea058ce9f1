// One GET with libcurl, following redirects by hand so each hop can be checked.
#pragma once

#include <functional>
#include <string>

#include "engine/net/http_client.h"

namespace engine {

// Blocking; abort() is polled during the transfer and stops it as Cancelled.
HttpResult PerformGet(const std::string& url, const HttpOptions& options,
                      const std::function<bool()>& abort);

}  // namespace engine
