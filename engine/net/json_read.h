// Reading JSON that came over the network into plain records: a size and depth cap on the
// text, and reads that check the member's type. Unknown members are ignored; a missing or
// mistyped member gives the caller's default.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct JsonLimits {
    size_t maxBytes = 256u << 10;
    int maxDepth = 32;
    size_t maxStringBytes = 4096;  // longer strings read as the default
};

// The parsed document, or nothing (and why, in error) when the text is over the caps or is
// not JSON. Never throws.
std::optional<nlohmann::json> ParseJson(std::string_view text, const JsonLimits& limits = {},
                                        std::string* error = nullptr);

// Members of an object; anything else (including a non-object) gives def.
int32_t JsonInt(const nlohmann::json& object, std::string_view key, int32_t def);
double JsonNumber(const nlohmann::json& object, std::string_view key, double def);
bool JsonBool(const nlohmann::json& object, std::string_view key, bool def);
std::string JsonString(const nlohmann::json& object, std::string_view key, std::string_view def,
                       size_t maxBytes = JsonLimits{}.maxStringBytes);

}  // namespace engine
