/*
 * Reads whole files under a size cap and replaces files through a temporary sibling. Failures
 * travel as text built from errno, and an empty string means success. A replacement writes the
 * temporary file, syncs it if asked, closes it, renames it over the target and then syncs the
 * folder. That order matters: a rename ahead of the data sync could leave the target's name on
 * incomplete data after a power loss.
 */
#include "engine/io/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// Reads errno, so it has to run before a close or unlink that could overwrite the value.
std::string ErrnoText(const char* what, const std::filesystem::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// A file's name is stored in its folder, so syncing the file alone does not make a rename last.
std::string SyncFolderOf(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    // A bare name such as "save.dat" has an empty parent path, which stands for the current
    // folder.
    if (folder.empty()) folder = ".";
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return ErrnoText("cannot open folder", folder);
    std::string error;
    if (::fsync(fd) != 0) error = ErrnoText("cannot sync folder", folder);
    ::close(fd);
    return error;
}

}  // namespace

FileRead ReadWholeFile(const std::filesystem::path& path, size_t maxBytes) {
    FileRead result;
    // Without O_NONBLOCK a FIFO planted at the path would hold the open until a writer came.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        result.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
        result.error = ErrnoText("cannot open", path);
        return result;
    }
    struct stat info {};
    // A FIFO or folder can be opened above, so the type is checked on the open descriptor. The
    // status keeps its default, Failed.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.error = "not a regular file: " + path.string();
        ::close(fd);
        return result;
    }
    if (size_t(info.st_size) > maxBytes) {
        result.status = ReadStatus::TooLarge;
        ::close(fd);
        return result;
    }
    // Read up to one byte past the cap in case the file grew since fstat.
    result.bytes.resize(size_t(info.st_size) + 1);
    // The spare byte tells a full read from a file that grew. With a cap of 10 and a 10-byte file
    // the buffer holds 11: normally 10 bytes arrive and the next read returns 0, but if the file
    // has grown, 11 arrive and the result is TooLarge.
    size_t got = 0;
    while (got < result.bytes.size()) {
        ssize_t n = ::read(fd, result.bytes.data() + got, result.bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.error = ErrnoText("cannot read", path);
            ::close(fd);
            return result;
        }
        if (n == 0) break;
        got += size_t(n);
    }
    ::close(fd);
    // Cuts off the spare byte, and more if the file shrank while being read.
    result.bytes.resize(got);
    result.status = got > maxBytes ? ReadStatus::TooLarge : ReadStatus::Ok;
    return result;
}

std::string ReplaceFileAtomically(const std::filesystem::path& target,
                                  const std::vector<uint8_t>& bytes, bool sync) {
    std::filesystem::path temp = target;
    temp += ".tmp";
    // The temporary file is always new and never reached through a link: whatever sits at its
    // name (a leftover from a killed write, or a planted link) is removed, never written through.
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(temp.c_str(), flags, 0644);
    if (fd < 0 && errno == EEXIST && ::unlink(temp.c_str()) == 0) {
        fd = ::open(temp.c_str(), flags, 0644);
    }
    if (fd < 0) return ErrnoText("cannot create", temp);
    std::string error;
    size_t put = 0;
    while (put < bytes.size()) {
        // A write may take only part of the data, so the loop goes on from what was accepted.
        ssize_t n = ::write(fd, bytes.data() + put, bytes.size() - put);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = ErrnoText("cannot write", temp);
            break;
        }
        put += size_t(n);
    }
    if (error.empty() && sync && ::fsync(fd) != 0) error = ErrnoText("cannot sync", temp);
    // A late write error can surface at close, so it also stops the rename. An earlier error is
    // kept, being nearer the cause.
    if (::close(fd) != 0 && error.empty()) error = ErrnoText("cannot close", temp);
    if (error.empty() && ::rename(temp.c_str(), target.c_str()) != 0) {
        error = ErrnoText("cannot rename over", target);
    }
    if (!error.empty()) {
        ::unlink(temp.c_str());
        return error;
    }
    // An error from the folder sync comes after the rename, so the target already has the new
    // bytes.
    return sync ? SyncFolderOf(target) : std::string();
}

std::string SyncFile(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return ErrnoText("cannot open", path);
    std::string error;
    if (::fsync(fd) != 0) error = ErrnoText("cannot sync", path);
    ::close(fd);
    if (!error.empty()) return error;
    return SyncFolderOf(path);
}

}  // namespace engine
