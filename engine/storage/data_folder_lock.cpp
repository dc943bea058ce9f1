/*
 * Opens or creates the lock file, takes an exclusive lock without waiting, and hands the
 * descriptor to an object that owns it. Holding that object is holding the lock: moving it passes
 * ownership on, and destroying it closes the descriptor. The file itself stays behind, so its
 * existence says nothing about whether the folder is in use.
 */
#include "engine/storage/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::optional<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder,
                                                      std::string* message) {
    std::filesystem::path path = folder / kFileName;
    // O_CLOEXEC keeps the descriptor out of programs started with exec, which could otherwise hold
    // the lock after the game has ended.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (message) {
            *message =
                "Cannot use the data folder " + folder.string() + ": " + std::strerror(errno);
        }
        return std::nullopt;
    }
    // flock locks belong to the open file, so a second Acquire in the same process fails too.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may overwrite errno before the message is built.
        int err = errno;
        ::close(fd);
        if (message) {
            *message =
                err == EWOULDBLOCK
                    ? "Another instance is already running with the data folder " + folder.string()
                    : "Cannot lock the data folder " + folder.string() + ": " + std::strerror(err);
        }
        return std::nullopt;
    }
    return DataFolderLock(fd);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(other.fd_) {
    // A descriptor of -1 marks the source as empty, so its destructor doesn't close the lock that
    // was just handed over.
    other.fd_ = -1;
}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the last descriptor releases the lock
}

}  // namespace engine
