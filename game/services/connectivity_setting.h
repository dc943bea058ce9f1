// The page the connectivity check fetches, as a developer setting (--check-url), so headless
// runs can point it at a local server. Empty keeps CheckInternet's own default.
#pragma once

#include <string>
#include <string_view>

namespace parabola {

// Takes an http:// or https:// address without spaces or control characters; anything else is
// refused (false) and the setting stays as it was. An empty address goes back to the default.
bool SetConnectivityLink(std::string_view url);
const std::string& ConnectivityLink();

}  // namespace parabola
