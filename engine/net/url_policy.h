// Rules for web addresses that came from outside (downloaded data), and the one way the game
// opens such an address: SDL_OpenURL after the check, never a shell.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr size_t kMaxExternalUrlLength = 2048;

// https with a host, no user name or password, no spaces or control characters, at most
// kMaxExternalUrlLength characters.
bool IsSafeExternalUrl(std::string_view url);

// A redirect goes only to http or https, never from https down to http, and only to an address
// of bounded length with a host and no user name or password.
bool IsRedirectAllowed(std::string_view from, std::string_view to);

// The scheme of url in lower case, or empty when it does not parse.
std::string UrlScheme(std::string_view url);

// Opens a store page in the system's browser when the address passes IsSafeExternalUrl.
// The opener is SDL_OpenURL unless a test gives its own; returns whether it was opened.
using UrlOpener = std::function<bool(const std::string&)>;
bool OpenStorePage(std::string_view url, const UrlOpener& opener = {});

}  // namespace engine
