// Reading catalogue files: JSON text to values, with one error line naming the file and the entry
// for anything missing, mistyped, out of range or unknown. Used by the catalogue loaders only.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace parabola::catalogue {

using Json = nlohmann::json;

// No number in a catalogue is larger than this, in either direction: prices, counts, health and
// damage all sit far below it, and sums of a few of them stay far from overflowing an int.
inline constexpr int kMaxMagnitude = 1000000;

// Reads and parses a file. On failure returns false and sets `error` ("<file>: ...").
bool ReadJsonFile(const std::filesystem::path& file, Json& out, std::string& error);

// Reads the fields of one JSON object. The first problem is kept in `error` (prefixed with the
// entry's name); later calls then do nothing and answer false. Keys not read by the time
// Finish() is called are reported as unknown, so a misspelt field cannot pass silently.
class EntryReader {
  public:
    EntryReader(const Json& object, std::string where, std::string& error);

    // Missing optional fields keep `out` as it is (the record's default).
    bool Int(const char* key, int& out, bool required = false);
    bool Float(const char* key, float& out, bool required = false);
    bool Bool(const char* key, bool& out, bool required = false);
    bool String(const char* key, std::string& out, bool required = false);
    // The raw member, or nullptr (and an error when required) when it is absent.
    const Json* Member(const char* key, bool required = false);

    // Records a problem of this entry ("<where>: <problem>"). Always answers false.
    bool Fail(const std::string& problem);
    // Adds the id to the entry's name in later messages: "entry 3 (id 4)".
    void NameId(int id);
    // Reports unknown keys. Answers whether the entry is free of errors.
    bool Finish();

    bool ok() const { return error_.empty(); }
    const std::string& where() const { return where_; }

  private:
    const Json* Take(const char* key, bool required);

    const Json& object_;
    std::string where_;
    std::string& error_;
    std::vector<std::string> read_;
};

// "<file>: entry <index>".
std::string EntryName(const std::filesystem::path& file, std::size_t index);

}  // namespace parabola::catalogue
