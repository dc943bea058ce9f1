/*
 * Keeps a folder of numbered recordings in order by reading the number out of each file name.
 * Saving lists the folder, takes the number after the highest, writes the new file and then
 * removes files from the low end. Nothing is held in memory between calls, so the folder itself is
 * the only index.
 */
#include "engine/app/replay_library.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

namespace engine {
namespace {

constexpr const char* kPrefix = "replay-";
constexpr const char* kSuffix = ".replay";

// The number in a saved recording's name; -1 for any other file.
long long NumberOf(const std::filesystem::path& p) {
    const std::string name = p.filename().string();
    const std::string prefix = kPrefix, suffix = kSuffix;
    // At least one character must stand between prefix and suffix, so "replay-.replay" is refused.
    if (name.size() <= prefix.size() + suffix.size() || name.rfind(prefix, 0) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return -1;
    const std::string digits =
        name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    // Twelve digits at most keep the value well inside a long long, so stoll cannot throw.
    if (digits.size() > 12 || digits.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stoll(digits);
}

}  // namespace

std::vector<std::filesystem::path> SavedReplays(const std::filesystem::path& folder) {
    std::vector<std::pair<long long, std::filesystem::path>> found;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec))
        if (long long n = NumberOf(it->path()); n >= 0 && it->is_regular_file(ec))
            found.emplace_back(n, it->path());
    // By number, not by name: 1000000 outgrows the six padded digits and as text would come before
    // 999999.
    std::sort(found.begin(), found.end());
    std::vector<std::filesystem::path> out;
    for (auto& [n, p] : found)
        out.push_back(p);
    return out;
}

std::optional<std::filesystem::path> SaveReplayInFolder(const ReplayFile& file,
                                                        const std::filesystem::path& folder,
                                                        size_t keep, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        if (error) *error = "cannot make " + folder.string() + ": " + ec.message();
        return std::nullopt;
    }
    std::vector<std::filesystem::path> saved = SavedReplays(folder);
    // Gaps are not refilled: with 3 and 7 in the folder the next is 8.
    const long long next = saved.empty() ? 1 : NumberOf(saved.back()) + 1;
    char name[48];
    std::snprintf(name, sizeof name, "%s%06lld%s", kPrefix, next, kSuffix);
    const std::filesystem::path path = folder / name;
    // Saved before anything is removed, so a failed save costs no older recording.
    if (!file.Save(path.string(), error)) return std::nullopt;
    saved.push_back(path);
    while (saved.size() > keep) {
        std::filesystem::remove(saved.front(), ec);
        saved.erase(saved.begin());
    }
    return path;
}

}  // namespace engine
