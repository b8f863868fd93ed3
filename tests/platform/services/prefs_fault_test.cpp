// Saving when the system refuses: a full disk, a read-only folder, a file the player cannot read.
// Each runs in a forked child because it changes mounts or the user of the process.
#include "platform/services/prefs_store.h"

#include "child_process.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace sw {
namespace {

using test::TempDir;

// Writes until the file system has no room left. A short write counts as progress and the loop
// tries again; only a refused write ends it, and it must be refused for lack of space, so that
// another error cannot pass for a full disk.
void fillDisk(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    const std::string block(4096, 'f');
    for (;;) {
        ssize_t n = ::write(fd, block.data(), block.size());
        if (n > 0) continue;
        ASSERT_EQ(errno, ENOSPC);
        break;
    }
    ::close(fd);
}

// The saved set, the same set read back by a fresh store, and the set that fails to save.
void saveFirstSet(const std::filesystem::path& dir) {
    PrefsStore store(dir);
    store.setInt("level", 4);
    store.setInt("coins", 250);
    ASSERT_TRUE(store.flush());
}

// Reads the folder with a new store, so the values come from the disk and not from the memory of
// the store under test. The empty log shows that the file loaded without complaint.
void expectFirstSetOnDisk(const std::filesystem::path& dir) {
    test::startLogCapture();
    PrefsStore reread(dir);
    EXPECT_EQ(reread.size(), 2u);
    EXPECT_EQ(reread.getInt("level", 0), 4);
    EXPECT_EQ(reread.getInt("coins", 0), 250);
    EXPECT_TRUE(test::logLines().empty());
}

// A failed flush must return false, log exactly one line with the system's reason, keep the new
// values in memory and leave no temporary file behind. The capture is restarted first so that
// earlier lines do not count.
void expectFailedFlushKeepsValues(PrefsStore& store, const std::string& reason) {
    test::startLogCapture();
    store.setInt("level", 5);
    store.setInt("new-key", 1);
    EXPECT_FALSE(store.flush());
    // Stops here unless there is a line, since the next statement reads the first one.
    ASSERT_EQ(test::logLines().size(), 1u);
    const std::string& line = test::logLines()[0];
    EXPECT_TRUE(line.starts_with("Could not save preferences: ")) << line;
    EXPECT_NE(line.find(reason), std::string::npos) << line;
    EXPECT_EQ(store.getInt("level", 0), 5);
    EXPECT_EQ(store.getInt("new-key", 0), 1);
    EXPECT_TRUE(test::fileNamesStartingWith(store.directory(), "prefs.tmp-").empty());
}

class PrefsFaultTest : public ::testing::Test {
protected:
    void SetUp() override { test::startLogCapture(); }
    TempDir temp;
};

TEST_F(PrefsFaultTest, FullDiskFailsCleanlyAndSavesOnceThereIsRoom) {
    const std::string mountPoint = temp.path().string();
    SW_EXPECT_CHILD_PASSED(test::runInChild([&] {
        // 16k is just four blocks of the size fillDisk writes, so the disk fills at once. The
        // mount exists only in the child, which is why the whole test body runs there.
        test::mountPrivateTmpfs(mountPoint, "size=16k");
        const auto dir = temp.path() / "sitework";
        saveFirstSet(dir);
        // The store is opened before the disk fills up, so it starts from the first set and only
        // its save meets the full disk.
        PrefsStore store(dir);
        fillDisk(temp.path() / "filler");
        expectFailedFlushKeepsValues(store, "No space left on device");
        expectFirstSetOnDisk(dir);

        std::filesystem::remove(temp.path() / "filler");
        // Nothing is set again before this flush, so it succeeds in saving level 5 only if the
        // failed one left the changes waiting.
        EXPECT_TRUE(store.flush());
        PrefsStore reread(dir);
        EXPECT_EQ(reread.getInt("level", 0), 5);
        EXPECT_EQ(reread.getInt("new-key", 0), 1);
    }));
}

TEST_F(PrefsFaultTest, ReadOnlyFolderFailsCleanly) {
    const std::string mountPoint = temp.path().string();
    SW_EXPECT_CHILD_PASSED(test::runInChild([&] {
        test::mountPrivateTmpfs(mountPoint, "size=64k");
        const auto dir = temp.path() / "sitework";
        saveFirstSet(dir);
        PrefsStore store(dir);
        // Comes after the first save, which needs to write, and before the flush that must be
        // refused.
        test::remountReadOnly(mountPoint);
        expectFailedFlushKeepsValues(store, "Read-only file system");
        expectFirstSetOnDisk(dir);
    }));
}

TEST_F(PrefsFaultTest, FolderThatCannotBeCreatedFailsCleanly) {
    const std::string mountPoint = temp.path().string();
    SW_EXPECT_CHILD_PASSED(test::runInChild([&] {
        test::mountPrivateTmpfs(mountPoint, "size=64k");
        // The mount turns read-only while the folder does not exist yet, so the flush already
        // fails at creating it.
        test::remountReadOnly(mountPoint);
        PrefsStore store(temp.path() / "sitework");
        store.setInt("level", 1);
        EXPECT_FALSE(store.flush());
        // The capture has run since SetUp, so the single line also shows that opening a store on a
        // missing folder logs nothing.
        ASSERT_EQ(test::logLines().size(), 1u);
        EXPECT_NE(test::logLines()[0].find("creating the folder"), std::string::npos) << test::logLines()[0];
        EXPECT_EQ(store.getInt("level", 0), 1);
    }));
}

// Root reads every file, so the child becomes an ordinary user first.
TEST_F(PrefsFaultTest, UnreadableFileKeepsDefaultsAndSurvivesTheNextSave) {
    constexpr uid_t kNobody = 65534;
    const auto dir = temp.path();
    saveFirstSet(dir);
    const std::string original = test::readFile(dir / "prefs");
    // The child gives up root, so the folder must belong to its new user, or it could not create
    // and rename files there. Only root can hand files over, so this happens before the child
    // starts.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(dir.c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(::chown((dir / "prefs").c_str(), kNobody, kNobody), 0);
    }
    // With no permission bits set, even the owner cannot open the file.
    ASSERT_EQ(::chmod((dir / "prefs").c_str(), 0), 0);

    SW_EXPECT_CHILD_PASSED(test::runInChild([&] {
        // The order matters: once setuid has given up root, the process may no longer change its
        // groups.
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            test::leaveChildUnavailable("could not become an ordinary user");
        PrefsStore store(dir);
        EXPECT_EQ(store.size(), 0u);
        ASSERT_EQ(test::logLines().size(), 1u);
        EXPECT_NE(test::logLines()[0].find("Permission denied"), std::string::npos) << test::logLines()[0];
        // Loading leaves the unreadable file under its own name; it is moved aside only when a
        // save needs that name.
        EXPECT_EQ(test::fileNamesStartingWith(dir, "prefs"), std::vector<std::string>{"prefs"});

        store.setInt("level", 9);
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(PrefsStore(dir).getInt("level", 0), 9);
    }));
    // There is no private mount in this test, so the parent sees the files that the child left.
    const auto kept = test::fileNamesStartingWith(dir, "prefs.unreadable-");
    ASSERT_EQ(kept.size(), 1u);
    // The file still has no permission bits, and a parent that is not root could not read it
    // without this.
    std::filesystem::permissions(dir / kept[0], std::filesystem::perms::owner_read);
    EXPECT_EQ(test::readFile(dir / kept[0]), original);
}

} // namespace
} // namespace sw
