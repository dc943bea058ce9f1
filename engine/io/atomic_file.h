// Whole-file reads and crash-safe replacement: write a temporary file in the same folder, then
// rename it over the target, so a kill at any instant leaves the old file or the new one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

enum class ReadStatus { Ok, Missing, TooLarge, Failed };

struct FileRead {
    ReadStatus status = ReadStatus::Failed;
    std::vector<uint8_t> bytes;
    std::string error;
};

// Reads at most maxBytes; a larger file is not read at all.
FileRead ReadWholeFile(const std::filesystem::path& path, size_t maxBytes);

// Replaces target with bytes through target + ".tmp". With sync, the data and the folder entry
// are forced to the disk before returning. Returns an empty string on success, else the error.
std::string ReplaceFileAtomically(const std::filesystem::path& target,
                                  const std::vector<uint8_t>& bytes, bool sync);

// Forces an existing file and its folder entry to the disk.
std::string SyncFile(const std::filesystem::path& path);

}  // namespace engine
