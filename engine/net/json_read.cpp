/*
 * Parses JSON text under size and depth caps, then reads single members by type. ParseJson checks
 * the raw text first and builds the document last; the typed readers find their key through Member
 * and hand back the caller's default when the value does not fit, so a caller cannot tell a bad
 * member from a missing one.
 */
#include "engine/net/json_read.h"

#include <limits>

namespace engine {
namespace {

// Deepest nesting of the text, counted outside strings, without building anything.
int NestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is skipped whatever it is, so an escaped quote does
            // not end the string. In {"a":["[x"]} the bracket inside the string is not counted and
            // the result is 2.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// The pointer refers into object, so it is good only while object lives unchanged. A member
// holding JSON null is found too; the type checks in the readers then turn it into the default.
const nlohmann::json* Member(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(std::string(key));
    return it == object.end() ? nullptr : &*it;
}

}  // namespace

std::optional<nlohmann::json> ParseJson(std::string_view text, const JsonLimits& limits,
                                        std::string* error) {
    auto fail = [&](const char* why) -> std::optional<nlohmann::json> {
        if (error) *error = why;
        return std::nullopt;
    };
    // Size comes first so that the depth scan is bounded as well. With the default limits 32
    // levels pass and 33 fail.
    if (text.size() > limits.maxBytes) return fail("too large");
    if (NestingDepth(text) > limits.maxDepth) return fail("nested too deeply");
    // The final false turns exceptions off: a syntax error comes back as a discarded value, tested
    // next.
    nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) return fail("not valid JSON");
    return doc;
}

int32_t JsonInt(const nlohmann::json& object, std::string_view key, int32_t def) {
    const nlohmann::json* m = Member(object, key);
    if (!m) return def;
    // Unsigned values need their own branch: read as int64_t, a number above its range would wrap.
    // 2147483647 is returned, 2147483648 gives def, and so does 3.0, which is stored as a float.
    if (m->is_number_unsigned()) {
        auto v = m->get<uint64_t>();
        return v <= uint64_t(std::numeric_limits<int32_t>::max()) ? int32_t(v) : def;
    }
    if (m->is_number_integer()) {
        auto v = m->get<int64_t>();
        bool fits =
            v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
        return fits ? int32_t(v) : def;
    }
    return def;
}

double JsonNumber(const nlohmann::json& object, std::string_view key, double def) {
    const nlohmann::json* m = Member(object, key);
    return m && m->is_number() ? m->get<double>() : def;
}

bool JsonBool(const nlohmann::json& object, std::string_view key, bool def) {
    const nlohmann::json* m = Member(object, key);
    return m && m->is_boolean() ? m->get<bool>() : def;
}

std::string JsonString(const nlohmann::json& object, std::string_view key, std::string_view def,
                       size_t maxBytes) {
    const nlohmann::json* m = Member(object, key);
    if (!m || !m->is_string()) return std::string(def);
    // A reference lets the length be checked before anything is copied. An overlong string is
    // replaced by def, not cut short.
    const auto& s = m->get_ref<const std::string&>();
    return s.size() <= maxBytes ? s : std::string(def);
}

}  // namespace engine
