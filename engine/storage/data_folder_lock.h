// One running game per data folder: an advisory lock on a file in the folder. The operating
// system drops it when the process ends, however it ends, so a crash leaves no stale lock.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class DataFolderLock {
  public:
    static constexpr const char* kFileName = "instance.lock";

    // Takes the folder's lock. On failure returns nothing and, when message is given, fills it
    // with a line fit to show the player (another instance running, or the folder unusable).
    static std::optional<DataFolderLock> Acquire(const std::filesystem::path& folder,
                                                 std::string* message = nullptr);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

  private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace engine
