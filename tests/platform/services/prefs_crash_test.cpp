// A saving process killed at random moments must leave either the last set it reported as saved
// or the one it was saving, never a mix and never a damaged file.
#include "platform/services/prefs_store.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace sw {
namespace {

using test::TempDir;

constexpr int kSlots = 8;
const std::string kLongKey = "long-key-" + std::string(200, 'x');

std::string slotKey(int slot) { return "slot-" + std::to_string(slot); }

// Set number i: the counter, a number of slots that grows and shrinks with i (so the file size
// changes between sets), and a long key whose value also depends on i.
void writeSet(PrefsStore& store, int i) {
    store.setInt("counter", i);
    for (int slot = 0; slot < kSlots; ++slot) {
        if (slot <= i % kSlots) store.setInt(slotKey(slot), i * kSlots + slot);
        else store.deleteKey(slotKey(slot));
    }
    store.setInt(kLongKey, i ^ 0x5A5A);
}

::testing::AssertionResult holdsExactlySet(const prefs_format::Values& values, int i) {
    auto get = [&](const std::string& key) {
        auto it = values.find(key);
        return it == values.end() ? -1 : it->second;
    };
    if (i < 0) {
        if (values.empty()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "expected no values, found " << values.size();
    }
    const std::size_t expectedSize = 2 + static_cast<std::size_t>(i % kSlots) + 1;
    if (values.size() != expectedSize)
        return ::testing::AssertionFailure() << "set " << i << ": " << values.size() << " keys, expected " << expectedSize;
    if (get("counter") != i) return ::testing::AssertionFailure() << "set " << i << ": counter is " << get("counter");
    for (int slot = 0; slot <= i % kSlots; ++slot)
        if (get(slotKey(slot)) != i * kSlots + slot)
            return ::testing::AssertionFailure() << "set " << i << ": " << slotKey(slot) << " is " << get(slotKey(slot));
    if (get(kLongKey) != (i ^ 0x5A5A))
        return ::testing::AssertionFailure() << "set " << i << ": long key is " << get(kLongKey);
    return ::testing::AssertionSuccess();
}

// The values in a file that must be intact; empty when the file does not exist.
prefs_format::Values intactValuesIn(const std::filesystem::path& path) {
    if (!std::filesystem::exists(path)) return {};
    prefs_format::Decoded decoded = prefs_format::decode(test::readFile(path));
    EXPECT_TRUE(decoded.ok) << path << ": " << decoded.problem;
    return decoded.values;
}

// Child: continues from what is on disk and reports each completed flush through the pipe.
[[noreturn]] void saveForever(const std::filesystem::path& dir, int reportFd) {
    PrefsStore store(dir);
    for (int i = store.getInt("counter", -1) + 1;; ++i) {
        writeSet(store, i);
        if (!store.flush()) ::_exit(3);
        if (::write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) ::_exit(4);
    }
}

// The last number reported, or `previous` if the child reported nothing.
int lastReported(int readFd, int previous) {
    int last = previous;
    int value = 0;
    ssize_t n;
    while ((n = ::read(readFd, &value, sizeof value)) != 0) {
        if (n == static_cast<ssize_t>(sizeof value)) last = value;
        else if (n < 0 && errno != EINTR) break;
    }
    return last;
}

TEST(PrefsCrashTest, KilledWhileSavingLeavesTheOldOrTheNewSet) {
    constexpr int kRounds = 300;
    constexpr unsigned kSeed = 20240611;
    TempDir temp;
    std::mt19937 rng(kSeed);
    std::uniform_int_distribution<int> killAfterMicros(0, 5000);
    int onDisk = -1;
    int roundsWithNewData = 0;

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("seed " + std::to_string(kSeed) + ", round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            saveForever(temp.path(), fds[1]);
        }
        ::close(fds[1]);
        ::usleep(static_cast<useconds_t>(killAfterMicros(rng)));
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself, status " << status;
        const int reported = lastReported(fds[0], onDisk);
        ::close(fds[0]);

        test::startLogCapture();
        PrefsStore loaded(temp.path());
        ASSERT_TRUE(test::logLines().empty()) << test::logLines()[0];
        const int found = loaded.getInt("counter", -1);
        ASSERT_TRUE(found == reported || found == reported + 1)
            << "reported " << reported << " saved, file holds set " << found;
        ASSERT_TRUE(holdsExactlySet(intactValuesIn(temp.path() / "prefs"), found));
        // The backup must be a complete earlier set too, or it could not stand in for a damaged file.
        const prefs_format::Values backup = intactValuesIn(temp.path() / "prefs.bak");
        if (!backup.empty()) {
            const int backupSet = backup.at("counter");
            ASSERT_LE(backupSet, found);
            ASSERT_TRUE(holdsExactlySet(backup, backupSet));
        }
        ASSERT_TRUE(test::fileNamesStartingWith(temp.path(), "prefs.tmp-").empty());
        if (found != onDisk) ++roundsWithNewData;
        onDisk = found;
    }
    RecordProperty("sets_saved", onDisk + 1);
    RecordProperty("rounds_with_new_data", roundsWithNewData);
    std::printf("%d sets saved, %d of %d rounds saved something\n", onDisk + 1, roundsWithNewData, kRounds);
}

} // namespace
} // namespace sw
