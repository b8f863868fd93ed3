#pragma once
// Small POSIX file helpers for code that must know exactly which step failed and why.
// Functions return 0 on success or the errno value of the failing call.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace sw {

// strerror text for an errno value.
std::string errorText(int error);

struct FileContents {
    enum class Status { ok, missing, tooLarge, notRegular, failed };
    Status status = Status::failed;
    std::string bytes;
    int error = 0;      // set when status is failed
    std::string kind;   // notRegular: "a folder", "a named pipe", ...
};

// What is at a path that is not a regular file, as a phrase: "a folder", "a named pipe", "a
// device", "a socket"; "" for a regular file or a symbolic link.
std::string nonRegularKind(unsigned mode);

// Reads a whole file, refusing to read more than maxBytes (status tooLarge) and anything that is
// not a regular file (status notRegular). Opening never blocks: a named pipe put where a file
// should be is refused, not waited on.
FileContents readFileUpTo(const std::filesystem::path& path, std::size_t maxBytes);

// Writes all of data, continuing after short writes and EINTR.
int writeAll(int fd, std::string_view data);

// Makes renames and new names inside the folder durable (in the browser: sends the files on to
// IndexedDB).
int syncDirectory(const std::filesystem::path& dir);

// A second name for a file: a hard link, or where the filesystem has none (the browser's), a
// complete copy. Never replaces an existing file (EEXIST). Returns 0 or the errno value.
int linkOrCopy(const std::filesystem::path& from, const std::filesystem::path& to);

// Gives `from` the first free name among <dir>/<baseName>, <baseName>-2, <baseName>-3... without
// ever replacing an existing file. On success returns the new path; on failure returns an empty
// path and sets error. Uses hard links, so it needs a filesystem that supports them.
std::filesystem::path linkUnderFreeName(const std::filesystem::path& from,
                                        const std::filesystem::path& dir,
                                        const std::string& baseName, int& error);

// As linkUnderFreeName, then removes the old name.
std::filesystem::path moveToFreeName(const std::filesystem::path& from,
                                     const std::filesystem::path& dir,
                                     const std::string& baseName, int& error);

} // namespace sw
