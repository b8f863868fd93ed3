// A saving process killed at any step of a save must leave either the set saved before or the one
// it was saving, never a mix and never a damaged file.
#include "platform/services/prefs_store.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <algorithm>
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

// The steps of one flush that touch the disk, in order, as the store names them.
std::vector<std::string> flushSteps(const std::filesystem::path& dir, int set) {
    static std::vector<std::string>* seen = nullptr;
    std::vector<std::string> steps;
    seen = &steps;
    PrefsStore::beforeFlushStep = [](std::string_view step) { seen->emplace_back(step); };
    // On a copy, so that the folder under test is untouched.
    TempDir copy;
    std::filesystem::copy(dir, copy.path(), std::filesystem::copy_options::recursive);
    PrefsStore store(copy.path());
    writeSet(store, set);
    EXPECT_TRUE(store.flush());
    PrefsStore::beforeFlushStep = nullptr;
    return steps;
}

// Saves `set` over what is in `dir`, in a child that is killed just before flush step `killAt`.
void saveAndDieBefore(const std::filesystem::path& dir, int set, std::size_t killAt) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        static std::size_t stepsLeft = 0;
        stepsLeft = killAt;
        PrefsStore::beforeFlushStep = [](std::string_view) {
            if (stepsLeft-- == 0) ::raise(SIGKILL);
        };
        PrefsStore store(dir);
        writeSet(store, set);
        store.flush();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saving child was not killed, status " << status;
}

// Every step of a flush, for a first save, a second one (no backup yet) and later ones (with a
// backup to rotate): killed just before the step, the folder holds the old set before the file is
// renamed into place and the new one from then on, and the backup is a complete earlier set.
TEST(PrefsCrashTest, KilledBeforeAnyStepOfASaveLeavesTheOldOrTheNewSet) {
    TempDir temp;
    for (int set = 0; set < 4; ++set) {
        const std::vector<std::string> steps = flushSteps(temp.path(), set);
        const auto renamed = std::find(steps.begin(), steps.end(), "rename the temporary file into place");
        ASSERT_NE(renamed, steps.end());
        for (std::size_t k = 0; k < steps.size(); ++k) {
            SCOPED_TRACE("set " + std::to_string(set) + ", killed before \"" + steps[k] + "\"");
            TempDir dir;
            std::filesystem::copy(temp.path(), dir.path(), std::filesystem::copy_options::recursive);
            saveAndDieBefore(dir.path(), set, k);

            test::startLogCapture();
            PrefsStore loaded(dir.path());
            EXPECT_TRUE(test::logLines().empty()) << test::logLines()[0];
            const bool newSetInPlace = k > static_cast<std::size_t>(renamed - steps.begin());
            const int expected = newSetInPlace ? set : set - 1;
            EXPECT_EQ(loaded.getInt("counter", -1), expected);
            EXPECT_TRUE(holdsExactlySet(intactValuesIn(dir.path() / "prefs"), expected));
            const prefs_format::Values backup = intactValuesIn(dir.path() / "prefs.bak");
            if (!backup.empty()) {
                EXPECT_LE(backup.at("counter"), expected);
                EXPECT_TRUE(holdsExactlySet(backup, backup.at("counter")));
            }
            EXPECT_TRUE(test::fileNamesStartingWith(dir.path(), "prefs.tmp-").empty());
        }
        // Then the save completes, and the next set starts from it.
        PrefsStore store(temp.path());
        writeSet(store, set);
        ASSERT_TRUE(store.flush());
    }
}

} // namespace
} // namespace sw
