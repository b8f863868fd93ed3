#include "platform/services/file_ops.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace sw {

std::string errorText(int error) { return std::strerror(error); }

std::string nonRegularKind(unsigned mode) {
    // A symbolic link also gets the empty answer, which matters for modes read without following
    // links.
    if (S_ISREG(mode) || S_ISLNK(mode)) return "";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a file";
}

FileContents readFileUpTo(const std::filesystem::path& path, std::size_t maxBytes) {
    FileContents result;
    // Without O_NONBLOCK, opening a named pipe that has no writer would hang here, before the
    // check below could refuse it.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        result.status = errno == ENOENT ? FileContents::Status::missing : FileContents::Status::failed;
        result.error = errno;
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        // Saved before the close, which may change errno.
        result.error = errno;
        ::close(fd);
        return result;
    }
    // The open descriptor is checked, not the path, so the file examined is the one that is read
    // even if the name is replaced meanwhile.
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        result.status = FileContents::Status::notRegular;
        result.kind = nonRegularKind(info.st_mode);
        return result;
    }
    // One byte beyond the limit tells "exactly at the limit" from "too large".
    std::string bytes;
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.error = errno;
            ::close(fd);
            return result;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        // Tested after each block, so memory passes the limit by at most one buffer. With a limit
        // of 100, a file of 150 bytes stops here and none of its bytes are returned.
        if (bytes.size() > maxBytes) {
            ::close(fd);
            result.status = FileContents::Status::tooLarge;
            return result;
        }
    }
    ::close(fd); // read-only: nothing to lose if close reports an error
    result.status = FileContents::Status::ok;
    result.bytes = std::move(bytes);
    return result;
}

// One write may take only part of the data: if 4 of 10 bytes go out, the next round offers the
// other 6. After an error, some of the data may already be in the file.
int writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO; // a regular file that accepts nothing will not accept it later
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

int syncDirectory(const std::filesystem::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
#ifdef __EMSCRIPTEN__
    // In the browser the files live in memory and reach IndexedDB only when the page copies them
    // there. The page's swPersist queues one copy after another, so the last one sent always
    // lands whole (see web/shell.js).
    if (error == 0) EM_ASM({ Module.swPersist(); });
#endif
    return error;
}

int linkOrCopy(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::link(from.c_str(), to.c_str()) == 0) return 0;
    if (errno != EMLINK && errno != EPERM && errno != ENOSYS && errno != EOPNOTSUPP) return errno;
    // No hard links on this filesystem (the browser's has none): a copy under the new name, made
    // with O_EXCL so that, like link(), it never replaces a file.
    FileContents contents = readFileUpTo(from, std::size_t{1} << 30);
    if (contents.status == FileContents::Status::missing) return ENOENT;
    if (contents.status != FileContents::Status::ok) return contents.error ? contents.error : EIO;
    int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    int error = writeAll(fd, contents.bytes);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) ::unlink(to.c_str());
    return error;
}

std::filesystem::path linkUnderFreeName(const std::filesystem::path& from,
                                        const std::filesystem::path& dir,
                                        const std::string& baseName, int& error) {
    // link() fails with EEXIST instead of replacing, which makes the probe free of races.
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        std::string name = attempt == 1 ? baseName : baseName + "-" + std::to_string(attempt);
        std::filesystem::path to = dir / name;
        const int linked = linkOrCopy(from, to);
        if (linked == 0) return to;
        if (linked != EEXIST) {
            error = linked;
            return {};
        }
    }
    error = EEXIST;
    return {};
}

std::filesystem::path moveToFreeName(const std::filesystem::path& from,
                                     const std::filesystem::path& dir,
                                     const std::string& baseName, int& error) {
    std::filesystem::path to = linkUnderFreeName(from, dir, baseName, error);
    if (to.empty()) return {};
    // The old name goes only after the new one exists, so the file is never without a name. If it
    // cannot be removed, the new name is taken back and the file stays where it was.
    if (::unlink(from.c_str()) != 0) {
        error = errno;
        ::unlink(to.c_str());
        return {};
    }
    return to;
}

} // namespace sw
