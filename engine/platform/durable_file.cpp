/*
 * Replaces files in steps that survive a crash and reads them under a size limit, with direct
 * POSIX calls. A replacement is written, synced, closed, renamed and then has its folder synced,
 * and each step relies on the one before. Failures travel as FileError values built from errno,
 * not as exceptions from the file calls.
 */
#include "engine/platform/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace engine {

namespace {

// Call it straight after the failing step, before another call can change errno.
FileError error_of(const char* step) { return {errno, std::string(step) + ": " + std::strerror(errno)}; }

// Every byte, through short writes and interruptions.
bool write_all(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // An interrupted call wrote nothing, so the same range is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A zero return sets no errno, and the caller is about to build its error from it.
            if (n == 0) errno = EIO;
            return false;
        }
        // If 4 of 10 bytes were taken, the next round starts at offset 4 and asks for the other 6.
        done += std::size_t(n);
    }
    return true;
}

std::optional<FileError> sync_folder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return error_of("open folder");
    std::optional<FileError> error;
    // Some file systems cannot sync a folder and answer EINVAL; that is not counted as a failure.
    if (::fsync(fd) != 0 && errno != EINVAL) error = error_of("fsync folder");
    ::close(fd);
    return error;
}

}  // namespace

std::optional<FileError> replace_file_durably(const std::filesystem::path& target, const std::string& bytes) {
    // A bare file name has an empty parent path, which could not be opened for the sync.
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    // A name of its own per write, so a writer killed earlier never shares it.
    static thread_local std::mt19937_64 names{std::random_device{}()};
    std::filesystem::path temp = target;
    temp += ".tmp" + std::to_string(names());

    // O_EXCL makes the open fail if the name is already there, instead of writing into another
    // writer's file.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return error_of("open");
    std::optional<FileError> error;
    // The sync must come before the rename, or a crash could leave the new name pointing at data
    // that never reached the disk.
    if (!write_all(fd, bytes))
        error = error_of("write");
    else if (::fsync(fd) != 0)
        error = error_of("fsync");
    // Closed on every path, but an earlier error is kept because it is nearer the cause.
    if (::close(fd) != 0 && !error) error = error_of("close");
    if (!error && ::rename(temp.c_str(), target.c_str()) != 0) error = error_of("rename");
    if (error) {
        ::unlink(temp.c_str());
        return error;
    }
    // The rename is a change to the folder, so it lasts through a power cut only once the folder
    // is synced.
    return sync_folder(folder);
}

FileRead read_file_bounded(const std::filesystem::path& path, std::size_t max_bytes) {
    FileRead result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.status = errno == ENOENT ? FileRead::Status::missing : FileRead::Status::unreadable;
        result.error = error_of("open");
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.status = FileRead::Status::unreadable;
        result.error = error_of("stat");
    } else if (std::size_t(info.st_size) > max_bytes) {
        // No system call failed here, so `error` keeps its code of 0.
        result.status = FileRead::Status::too_large;
    } else {
        // Read to the end rather than trusting the size: the file may change under us.
        result.status = FileRead::Status::ok;
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                result.status = FileRead::Status::unreadable;
                result.error = error_of("read");
                break;
            }
            if (n == 0) break;
            result.bytes.append(buffer, std::size_t(n));
            // Tested after each append, so memory exceeds the limit by at most one buffer; a file
            // of exactly `max_bytes` passes.
            if (result.bytes.size() > max_bytes) {
                result.status = FileRead::Status::too_large;
                break;
            }
        }
    }
    ::close(fd);
    // A partly read file is never handed out.
    if (result.status != FileRead::Status::ok) result.bytes.clear();
    return result;
}

}  // namespace engine
