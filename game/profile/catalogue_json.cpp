/*
 * Loads JSON catalogue files and checks their entries field by field, describing a problem as text
 * that names the file and entry. ReadJsonFile parses the whole file, then an EntryReader takes one
 * object: typed reads first, Finish last. An EntryReader keeps the first problem found, and after
 * it further reads fetch nothing.
 */
#include "game/profile/catalogue_json.h"

#include <cmath>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>

namespace parabola::catalogue {
namespace {
// Catalogue files are small; anything bigger is not one of ours.
constexpr std::uintmax_t kMaxFileBytes = 4u << 20;
}  // namespace

// On failure out keeps its old value, since it is assigned only after a complete parse, and error
// is overwritten with the new message.
bool ReadJsonFile(const std::filesystem::path& file, Json& out, std::string& error) {
    const std::string name = file.string();
    std::error_code ec;
    // The overload with an error code reports a missing file through ec instead of throwing.
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = name + ": cannot read the file (" + ec.message() + ")";
        return false;
    }
    // Checked before opening, so an oversized file is never loaded. The limit is 4194304 bytes,
    // and a file of exactly that size passes.
    if (size > kMaxFileBytes) {
        error = name + ": file too large (" + std::to_string(size) + " bytes)";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = name + ": cannot open the file";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        out = Json::parse(text.str());
    } catch (const Json::exception& e) {
        error = name + ": malformed JSON: " + e.what();
        return false;
    }
    return true;
}

std::string EntryName(const std::filesystem::path& file, std::size_t index) {
    return file.string() + ": entry " + std::to_string(index);
}

EntryReader::EntryReader(const Json& object, std::string where, std::string& error)
    : object_(object), where_(std::move(where)), error_(error) {
    if (error_.empty() && !object_.is_object()) Fail("must be a JSON object");
}

// Keeps the first message and drops later ones. It returns false in every case, so a reader can
// end with return Fail(...).
bool EntryReader::Fail(const std::string& problem) {
    if (error_.empty()) error_ = where_ + ": " + problem;
    return false;
}

// Changes only messages made afterwards, so call it once, right after the id is read.
void EntryReader::NameId(int id) {
    where_ += " (id " + std::to_string(id) + ")";
}

// The key is noted before the lookup, so Finish knows each key that was asked for. A null result
// means an earlier failure, a missing required field or an absent optional one; callers tell these
// apart with ok().
const Json* EntryReader::Take(const char* key, bool required) {
    if (!ok()) return nullptr;
    read_.emplace_back(key);
    auto it = object_.find(key);
    if (it == object_.end()) {
        if (required) Fail(std::string("missing field \"") + key + "\"");
        return nullptr;
    }
    return &*it;
}

const Json* EntryReader::Member(const char* key, bool required) {
    return Take(key, required);
}

// An absent optional field leaves out untouched and counts as success, so defaults set beforehand
// survive. A value written as 5.0 is refused, because it parses as a floating-point number.
bool EntryReader::Int(const char* key, int& out, bool required) {
    const Json* v = Take(key, required);
    if (!v) return ok();
    if (!v->is_number_integer()) return Fail(std::string("\"") + key + "\" must be an integer");
    // Unsigned values are compared as unsigned: a number above the signed 64-bit range could turn
    // negative if read as int64 and slip past the check.
    if (v->is_number_unsigned()) {
        const auto u = v->get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(kMaxMagnitude))
            return Fail(std::string("\"") + key + "\" is out of range");
        out = static_cast<int>(u);
        return true;
    }
    const auto s = v->get<std::int64_t>();
    if (s < -kMaxMagnitude || s > kMaxMagnitude)
        return Fail(std::string("\"") + key + "\" is out of range");
    out = static_cast<int>(s);
    return true;
}

bool EntryReader::Float(const char* key, float& out, bool required) {
    const Json* v = Take(key, required);
    if (!v) return ok();
    if (!v->is_number()) return Fail(std::string("\"") + key + "\" must be a number");
    // The range is checked in double, before the conversion to float loses precision.
    const double d = v->get<double>();
    if (!std::isfinite(d) || std::fabs(d) > double(kMaxMagnitude))
        return Fail(std::string("\"") + key + "\" is out of range");
    out = static_cast<float>(d);
    return true;
}

bool EntryReader::Bool(const char* key, bool& out, bool required) {
    const Json* v = Take(key, required);
    if (!v) return ok();
    if (!v->is_boolean()) return Fail(std::string("\"") + key + "\" must be true or false");
    out = v->get<bool>();
    return true;
}

bool EntryReader::String(const char* key, std::string& out, bool required) {
    const Json* v = Take(key, required);
    if (!v) return ok();
    if (!v->is_string()) return Fail(std::string("\"") + key + "\" must be a string");
    out = v->get<std::string>();
    return true;
}

// Call it after all reads: a field not yet asked for is reported as unknown. This is what catches
// a misspelt optional field, which would otherwise silently keep its default.
bool EntryReader::Finish() {
    if (!ok()) return false;
    for (auto it = object_.begin(); it != object_.end(); ++it) {
        if (std::find(read_.begin(), read_.end(), it.key()) == read_.end())
            return Fail("unknown field \"" + it.key() + "\"");
    }
    return true;
}

}  // namespace parabola::catalogue
