#pragma once
// The player's preferences: 32-bit integers by string key, kept in memory and written to
// <directory>/prefs only by flush(). A flush leaves either the previous or the new set of values
// on disk, also when the program dies half way; the previous good file stays as prefs.bak so a
// later damaged, unreadable or missing file can fall back to it, and a set restored from it is
// written back at once. Damaged files are moved aside, never deleted; what is not a regular file
// (a folder, a named pipe) is never opened in a way that blocks and never replaced.
// Not thread-safe: one owner, one thread.
#include "platform/services/prefs_format.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace sw {

class PrefsStore {
public:
    static constexpr std::size_t kMaxKeyBytes = prefs_format::kMaxKeyBytes;
    static constexpr std::size_t kMaxKeys = prefs_format::kMaxKeys;
    static constexpr const char* kFileName = "prefs";
    static constexpr const char* kBackupName = "prefs.bak";

    // Loads the values found in the folder; problems are logged, never thrown.
    explicit PrefsStore(std::filesystem::path directory);

    std::int32_t getInt(std::string_view key, std::int32_t fallback) const;
    bool hasKey(std::string_view key) const;
    std::size_t size() const { return values_.size(); }
    // Every key and its value, in key order.
    const prefs_format::Values& values() const { return values_; }

    // Refuses (one log line, returns false) a key longer than kMaxKeyBytes, or a new key when
    // kMaxKeys are already stored.
    bool setInt(std::string_view key, std::int32_t value);
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes the values if they changed since the last successful flush, creating the folder when
    // missing. On failure logs one line naming the step and the reason, keeps the values in
    // memory and returns false; the file on disk is left as it was.
    bool flush();

    // Called before each step of a flush that touches the disk, with the step's name. Crash tests
    // end the process there, so that every step's leftovers are checked by construction rather
    // than by killing at random moments. Empty in the game.
    static inline void (*beforeFlushStep)(std::string_view step) = nullptr;

    const std::filesystem::path& directory() const { return dir_; }
    std::filesystem::path filePath() const { return dir_ / kFileName; }

private:
    struct Recovery {
        bool restored = false;
        std::string phrase;   // the end of the log line: "restored the backup", ...
    };
    void load();
    void removeLeftoverTempFiles();
    Recovery recoverFromBackup();
    void writeRestoredSet();
    bool refusesToReplaceMainFile();
    bool fail(const std::string& step, int error);
    bool preservePreviousFile(const std::filesystem::path& tempPath);

    std::filesystem::path dir_;
    prefs_format::Values values_;
    bool dirty_ = false;
    // The main file on disk holds a set of values we read or wrote, so it may become the backup.
    bool mainFileIsGood_ = false;
    // The main file could not be read or moved aside; before replacing it, flush keeps it under
    // this name so the user's data survives.
    std::string keepMainFileAs_;
    // What stands where the main file should be when it is not a regular file ("a folder"), once
    // said in the log.
    std::string notRegularMain_;
};

} // namespace sw
