#include "platform/services/prefs_store.h"

#include "platform/core/log.h"
#include "platform/services/file_ops.h"
#include "platform/services/log_escape.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace sw {
namespace {

constexpr std::string_view kTempPrefix = "prefs.tmp-";

void flushStep(std::string_view name) {
    if (PrefsStore::beforeFlushStep) PrefsStore::beforeFlushStep(name);
}

std::string timeSuffix() { return std::to_string(static_cast<long long>(std::time(nullptr))); }

// Removes the temporary file unless the flush got as far as renaming it into place.
class TempFileGuard {
public:
    explicit TempFileGuard(std::filesystem::path path) : path_(std::move(path)) {}
    ~TempFileGuard() {
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    TempFileGuard(const TempFileGuard&) = delete;
    TempFileGuard& operator=(const TempFileGuard&) = delete;
    void release() { path_.clear(); }

private:
    std::filesystem::path path_;
};

} // namespace

PrefsStore::PrefsStore(std::filesystem::path directory) : dir_(std::move(directory)) { load(); }

std::int32_t PrefsStore::getInt(std::string_view key, std::int32_t fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

bool PrefsStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

bool PrefsStore::setInt(std::string_view key, std::int32_t value) {
    if (key.size() > kMaxKeyBytes) {
        log("Refused preference key of " + std::to_string(key.size()) + " bytes (at most " +
            std::to_string(kMaxKeyBytes) + "): " + escapeForLog(key, 40));
        return false;
    }
    auto it = values_.find(key);
    if (it == values_.end()) {
        if (values_.size() >= kMaxKeys) {
            log("Refused preference " + escapeForLog(key) + ": already " + std::to_string(kMaxKeys) +
                " preferences are stored");
            return false;
        }
        values_.emplace(std::string(key), value);
        dirty_ = true;
    } else if (it->second != value) {
        it->second = value;
        dirty_ = true;
    }
    return true;
}

void PrefsStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void PrefsStore::deleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

void PrefsStore::load() {
    removeLeftoverTempFiles();
    const std::filesystem::path mainPath = filePath();
    FileContents file = readFileUpTo(mainPath, prefs_format::kMaxFileBytes);
    std::string problem;
    switch (file.status) {
    case FileContents::Status::missing: {
        // No main file but a backup: the main file was lost (removed by hand, or a crash between
        // the two renames of a flush on a filesystem that reorders them). The backup is the
        // newest set there is.
        if (!std::filesystem::exists(dir_ / kBackupName)) return; // first run
        const Recovery recovered = recoverFromBackup();
        log("Preferences file " + mainPath.string() + " is missing; " + recovered.phrase);
        if (recovered.restored) writeRestoredSet();
        return;
    }
    case FileContents::Status::notRegular: {
        // Never replaced: it is not ours to remove, and whatever it is, it is not a save.
        notRegularMain_ = file.kind;
        const Recovery recovered = recoverFromBackup();
        log("Preferences file " + mainPath.string() + " is " + file.kind + ", not a file, so progress is not saved while it is there; " +
            recovered.phrase);
        return;
    }
    case FileContents::Status::failed: {
        keepMainFileAs_ = "prefs.unreadable-" + timeSuffix();
        const Recovery recovered = recoverFromBackup();
        log("Could not read preferences file " + mainPath.string() + ": " + errorText(file.error) + "; " + recovered.phrase);
        if (recovered.restored) writeRestoredSet();
        return;
    }
    case FileContents::Status::tooLarge:
        problem = "it is larger than any preferences file can be";
        break;
    case FileContents::Status::ok: {
        prefs_format::Decoded decoded = prefs_format::decode(file.bytes);
        if (decoded.ok) {
            values_ = std::move(decoded.values);
            mainFileIsGood_ = true;
            return;
        }
        problem = decoded.problem;
        break;
    }
    }

    std::string line = "Preferences file " + mainPath.string() + " could not be used (" + problem + ")";
    int error = 0;
    std::filesystem::path aside = moveToFreeName(mainPath, dir_, "prefs.corrupt-" + timeSuffix(), error);
    if (aside.empty()) {
        line += " and could not be moved aside (" + errorText(error) + ")";
        keepMainFileAs_ = "prefs.corrupt-" + timeSuffix();
    } else {
        line += "; moved it to " + aside.string();
    }
    const Recovery recovered = recoverFromBackup();
    log(line + "; " + recovered.phrase);
    // Whatever was recovered must reach the main file.
    dirty_ = true;
    if (recovered.restored) writeRestoredSet();
}

void PrefsStore::writeRestoredSet() {
    // At once: a run that ends before its first save (a bad flag, a window that can't open, a
    // crash on the splash screen) must not leave the progress only in memory, and the backup
    // must not be rotated away by the saves that follow.
    dirty_ = true;
    flush();
}

PrefsStore::Recovery PrefsStore::recoverFromBackup() {
    const std::filesystem::path backupPath = dir_ / kBackupName;
    FileContents backup = readFileUpTo(backupPath, prefs_format::kMaxFileBytes);
    std::string problem;
    switch (backup.status) {
    case FileContents::Status::missing:
        return {false, "there is no backup, so using defaults"};
    case FileContents::Status::failed:
        return {false, "the backup could not be read (" + errorText(backup.error) + "), so using defaults"};
    case FileContents::Status::notRegular:
        return {false, "the backup is " + backup.kind + ", not a file, so using defaults"};
    case FileContents::Status::tooLarge:
        problem = "it is larger than any preferences file can be";
        break;
    case FileContents::Status::ok: {
        prefs_format::Decoded decoded = prefs_format::decode(backup.bytes);
        if (decoded.ok) {
            values_ = std::move(decoded.values);
            return {true, "restored the backup"};
        }
        problem = decoded.problem;
        break;
    }
    }
    int error = 0;
    std::filesystem::path aside = moveToFreeName(backupPath, dir_, "prefs.bak.corrupt-" + timeSuffix(), error);
    std::string where = aside.empty() ? "left in place (" + errorText(error) + ")" : "moved to " + aside.string();
    return {false, "the backup could not be used either (" + problem + ", " + where + "), so using defaults"};
}

void PrefsStore::removeLeftoverTempFiles() {
    // A flush that was interrupted leaves its temporary file behind; it was never reported as
    // saved, so nothing in it is owed to the player.
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(kTempPrefix)) ::unlink(it->path().c_str());
    }
}

bool PrefsStore::refusesToReplaceMainFile() {
    struct stat info {};
    if (::lstat(filePath().c_str(), &info) != 0) return false;
    const std::string kind = nonRegularKind(info.st_mode);
    if (kind.empty()) return false;
    // Said once: at start, or at the first save after it appeared.
    if (kind != notRegularMain_) log("Could not save preferences: " + filePath().string() + " is " + kind + ", not a file");
    notRegularMain_ = kind;
    return true;
}

bool PrefsStore::fail(const std::string& step, int error) {
    log("Could not save preferences: " + step + " failed: " + errorText(error));
    return false;
}

bool PrefsStore::preservePreviousFile(const std::filesystem::path& tempPath) {
    const std::filesystem::path mainPath = filePath();
    int error = 0;
    if (!keepMainFileAs_.empty()) {
        flushStep("keep the old file");
        std::filesystem::path kept = linkUnderFreeName(mainPath, dir_, keepMainFileAs_, error);
        if (kept.empty() && error != ENOENT) return fail("keeping the old file " + mainPath.string(), error);
        if (!kept.empty()) log("Kept the old preferences file as " + kept.string());
        keepMainFileAs_.clear();
        return true;
    }
    if (!mainFileIsGood_) return true;
    // Link the current file under a private name, then rename that over the backup: the backup is
    // replaced in one step and always holds a complete file.
    std::filesystem::path linkPath = tempPath;
    linkPath += ".bak";
    flushStep("link the old file");
    if (const int error = linkOrCopy(mainPath, linkPath); error != 0) {
        if (error == ENOENT) return true; // removed by someone else: nothing to keep
        return fail("linking " + mainPath.string() + " as " + linkPath.string(), error);
    }
    const std::filesystem::path backupPath = dir_ / kBackupName;
    flushStep("rename the old file to the backup");
    if (::rename(linkPath.c_str(), backupPath.c_str()) != 0) {
        int renameError = errno;
        ::unlink(linkPath.c_str());
        return fail("renaming " + linkPath.string() + " to " + backupPath.string(), renameError);
    }
    return true;
}

bool PrefsStore::flush() {
    if (!dirty_) return true;
    if (refusesToReplaceMainFile()) return false;
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    if (ec) return fail("creating the folder " + dir_.string(), ec.value());

    std::string tempName = (dir_ / kTempPrefix).string() + "XXXXXX";
    flushStep("create the temporary file");
    int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
    if (fd < 0) return fail("creating a temporary file in " + dir_.string(), errno);
    const std::filesystem::path tempPath = tempName;
    TempFileGuard guard(tempPath);

    flushStep("write the temporary file");
    if (int error = writeAll(fd, prefs_format::encode(values_)); error != 0) {
        ::close(fd);
        return fail("writing " + tempName, error);
    }
    // Never retried: after a failed fsync the kernel may have dropped the dirty pages and a second
    // fsync could report success for data that is not on disk. The next flush writes a new file.
    flushStep("sync the temporary file");
    if (::fsync(fd) != 0) {
        int error = errno;
        ::close(fd);
        return fail("syncing " + tempName, error);
    }
    // The descriptor is released even when close reports an error, so it is not retried either.
    flushStep("close the temporary file");
    if (::close(fd) != 0) return fail("closing " + tempName, errno);

    if (!preservePreviousFile(tempPath)) return false;
    const std::filesystem::path mainPath = filePath();
    flushStep("rename the temporary file into place");
    if (::rename(tempPath.c_str(), mainPath.c_str()) != 0)
        return fail("renaming " + tempName + " to " + mainPath.string(), errno);
    guard.release();
    mainFileIsGood_ = true;

    flushStep("sync the folder");
    if (int error = syncDirectory(dir_); error != 0) return fail("syncing the folder " + dir_.string(), error);
    dirty_ = false;
    return true;
}

} // namespace sw
