// Damaged preferences files: every one must load without crashing, be moved aside intact, fall back
// to the backup when there is one, and be reported in exactly one log line.
#include "platform/services/crc32.h"
#include "platform/services/prefs_format.h"
#include "platform/services/prefs_store.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

namespace sw {
namespace {

using test::TempDir;
namespace fmt = prefs_format;

// Holds a negative number and the largest 32-bit int. It shares only "alpha" with the main set,
// under another value, so the tests can tell which set was loaded.
const fmt::Values kBackupValues = {{"alpha", 1}, {"beta", -2}, {"gamma", 2147483647}};
const fmt::Values kMainValues = {{"alpha", 10}, {"delta", 4}};

// A damaged file and the reason the log line must give for refusing it.
struct Damage {
    std::string name;
    std::string bytes;
    // Must match the text in the log line's brackets word for word.
    std::string reason;
};

// Lowest byte first: 0x01020304 is stored as 04 03 02 01. The caller has to make sure four bytes
// are there.
void putU32At(std::string& bytes, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

std::uint32_t u32At(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    // The cast to unsigned char comes first, because a negative char would widen with its upper
    // bits set and spoil the bytes above it.
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return v;
}

// A file whose header and checksum are right but whose payload is not a valid list of entries.
std::string withPayload(const std::string& payload) {
    // Encoding an empty set supplies the marker and version; its payload is cut off, and length
    // and checksum are then written to fit the new one. Refusal therefore has to come from reading
    // the entries.
    std::string bytes = fmt::encode({});
    bytes.resize(fmt::kHeaderBytes);
    putU32At(bytes, fmt::kLengthOffset, static_cast<std::uint32_t>(payload.size()));
    putU32At(bytes, fmt::kChecksumOffset, crc32(payload));
    return bytes + payload;
}

std::string holdsButSays(std::size_t present, std::uint32_t claimed) {
    return "it holds " + std::to_string(present) + " bytes of data but its header says " + std::to_string(claimed);
}

// Why a good file with one damaged byte is refused: the header field the byte falls in decides.
std::string reasonForDamagedByte(const std::string& damaged, std::size_t byte) {
    // The damaged file has the size of the good one, so this cannot go below zero.
    const std::size_t payloadBytes = damaged.size() - fmt::kHeaderBytes;
    if (byte < fmt::kVersionOffset) return "it does not start with the preferences marker";
    if (byte < fmt::kLengthOffset) {
        // The format number is 1, so a changed one is either 0 or larger: flipping its lowest bit
        // gives 0, "unknown", and flipping the next gives 3, "newer".
        const std::uint32_t version = u32At(damaged, fmt::kVersionOffset);
        if (version > fmt::kVersion) return "it was written by a newer version of the game (format " + std::to_string(version) + ")";
        return "it has an unknown format number " + std::to_string(version);
    }
    if (byte < fmt::kChecksumOffset) {
        const std::uint32_t length = u32At(damaged, fmt::kLengthOffset);
        // A changed length never equals the real one. Past the limit it is called impossible, and
        // otherwise it is reported as a mismatch.
        if (length > fmt::kMaxPayloadBytes) return "its header claims an impossible length of " + std::to_string(length) + " bytes";
        return holdsButSays(payloadBytes, length);
    }
    // Reached for a byte of the stored checksum or of the data, since either makes the two
    // disagree.
    return "its checksum does not match";
}

// Builds the damage in groups: every shorter length, every single byte changed, chosen header
// values, and payloads that pass the checksum but break the entry format.
std::vector<Damage> damagedVersionsOf(const std::string& good) {
    const std::uint32_t length = static_cast<std::uint32_t>(good.size() - fmt::kHeaderBytes);
    std::vector<Damage> cases;
    cases.push_back({"empty", "", "it is empty"});
    // Starts at 1 because the empty file has its own message. A cut exactly at the end of the
    // header holds 0 bytes of data and gets the mismatch message, not the one for a short header.
    for (std::size_t n = 1; n < good.size(); ++n)
        cases.push_back({"truncated to " + std::to_string(n), good.substr(0, n),
                         n < fmt::kHeaderBytes ? "it is shorter than its header" : holdsButSays(n - fmt::kHeaderBytes, length)});
    // Nine cases for each byte: all bits inverted, then each of the eight bits flipped alone.
    for (std::size_t i = 0; i < good.size(); ++i) {
        std::string inverted = good;
        inverted[i] = static_cast<char>(~inverted[i]);
        cases.push_back({"byte " + std::to_string(i) + " inverted", inverted, reasonForDamagedByte(inverted, i)});
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = good;
            flipped[i] = static_cast<char>(flipped[i] ^ (1 << bit));
            cases.push_back({"byte " + std::to_string(i) + " bit " + std::to_string(bit), flipped, reasonForDamagedByte(flipped, i)});
        }
    }
    std::string magic = good;
    magic.replace(0, 4, "PNG\x89");
    cases.push_back({"wrong magic", magic, "it does not start with the preferences marker"});
    std::string future = good;
    putU32At(future, fmt::kVersionOffset, fmt::kVersion + 1);
    cases.push_back({"future version", future, "it was written by a newer version of the game (format 2)"});
    std::string zeroVersion = good;
    putU32At(zeroVersion, fmt::kVersionOffset, 0);
    cases.push_back({"version 0", zeroVersion, "it has an unknown format number 0"});
    std::string huge = good;
    putU32At(huge, fmt::kLengthOffset, 0xFFFFFFFFu);
    cases.push_back({"huge length", huge, "its header claims an impossible length of 4294967295 bytes"});
    // The header still gives the old length, so one extra byte is already a mismatch.
    cases.push_back({"trailing byte", good + "x", holdsButSays(length + 1, length)});
    // Read no further than the largest file there can be, whatever the file holds.
    cases.push_back({"larger than any preferences file", std::string(fmt::kMaxFileBytes + 1, '\0'),
                     "it is larger than any preferences file can be"});
    const char* malformed = "its entries are malformed";
    // The count says 5 and nothing follows. The explicit size of 4 is needed, as a string built
    // from the literal alone would stop at its first zero byte.
    cases.push_back({"count beyond entries", withPayload(std::string("\x05\0\0\0", 4)), malformed});
    // Lowest byte first, this is a count of 65535.
    cases.push_back({"count beyond limit", withPayload(std::string("\xff\xff\0\0", 4)), malformed});
    // Two bytes are too few even for the four-byte count.
    cases.push_back({"payload without count", withPayload("ab"), malformed});
    // The length bytes 01 01 mean 257. All 257 key bytes and 4 value bytes follow, so the entry is
    // complete and only the key's length is at fault.
    cases.push_back({"key longer than allowed", withPayload(std::string("\x01\0\0\0\x01\x01", 6) + std::string(257 + 4, 'k')), malformed});
    // One valid entry of seven bytes: key length 1 in two bytes, the key "k", and the value 7 in
    // four.
    std::string entry = std::string("\x01\0", 2) + "k" + std::string("\x07\0\0\0", 4);
    // The count of 2 matches what follows, which leaves the repeated key as the only fault.
    cases.push_back({"duplicate key", withPayload(std::string("\x02\0\0\0", 4) + entry + entry), malformed});
    cases.push_back({"bytes after the entries", withPayload(std::string("\x01\0\0\0", 4) + entry + "z"), malformed});
    return cases;
}

// Equal sizes plus every expected pair rule out extra keys as well as missing ones. The fallback
// of -999 is in neither set, so an absent key shows up as a wrong value.
void expectValues(const PrefsStore& store, const fmt::Values& expected) {
    EXPECT_EQ(store.size(), expected.size());
    for (const auto& [key, value] : expected) EXPECT_EQ(store.getInt(key, -999), value) << key;
}

class PrefsCorruptionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A real history: the backup is the set saved before the current one.
        TempDir dir;
        // Saving twice through a real store yields both files, since the second flush turns the
        // first file into the backup. The folder goes when this function returns, and the tests
        // work from the bytes kept in the two strings.
        PrefsStore store(dir.path());
        for (const auto& [key, value] : kBackupValues) store.setInt(key, value);
        ASSERT_TRUE(store.flush());
        // Without this, "beta" and "gamma" would carry over into the main set.
        store.deleteAll();
        for (const auto& [key, value] : kMainValues) store.setInt(key, value);
        ASSERT_TRUE(store.flush());
        goodBackup = test::readFile(dir.path() / "prefs.bak");
        goodMain = test::readFile(dir.path() / "prefs");
        // Tests that do not restart the capture themselves count their log lines from here.
        test::startLogCapture();
    }

    std::string goodBackup;
    std::string goodMain;
};

TEST_F(PrefsCorruptionTest, DamagedFileIsMovedAsideAndTheBackupRestored) {
    for (const Damage& damage : damagedVersionsOf(goodMain)) {
        SCOPED_TRACE(damage.name);
        TempDir dir;
        test::writeFile(dir.path() / "prefs", damage.bytes);
        test::writeFile(dir.path() / "prefs.bak", goodBackup);
        // Restarted for each case, so that the count of one line below covers this load alone.
        test::startLogCapture();

        // Loading, moving aside and restoring are all done by the constructor, and nothing is
        // saved by the test before the checks.
        PrefsStore store(dir.path());

        expectValues(store, kBackupValues);
        // Stops the test if there is no line, as the next statement takes the first.
        ASSERT_EQ(test::logLines().size(), 1u);
        const std::string& line = test::logLines()[0];
        EXPECT_NE(line.find("could not be used (" + damage.reason + ")"), std::string::npos) << line;
        EXPECT_NE(line.find("restored the backup"), std::string::npos) << line;
        const auto aside = test::fileNamesStartingWith(dir.path(), "prefs.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_NE(line.find(aside[0]), std::string::npos) << line;
        // The file moved aside must hold the damaged bytes unchanged, so nothing of the player's
        // data is lost by the repair.
        EXPECT_TRUE(test::readFile(dir.path() / aside[0]) == damage.bytes);
        // The restored set is on disk at once, and the backup was not rotated away.
        EXPECT_EQ(test::readFile(dir.path() / "prefs"), goodBackup);
        EXPECT_EQ(test::readFile(dir.path() / "prefs.bak"), goodBackup);
    }
}

// A run that ends before it saves anything (a bad flag, a window that cannot open) keeps the
// restored progress, and the saves after it rotate the restored set, not the defaults, into the
// backup.
TEST_F(PrefsCorruptionTest, RestoredValuesSurviveARunThatNeverSaves) {
    struct Case {
        const char* name;
        void (*damage)(const std::filesystem::path& main, const std::string& good);
    };
    // Dropping the first byte shifts the marker, so the file is refused; the second case leaves no
    // main file at all.
    const Case cases[] = {
        {"damaged", [](const std::filesystem::path& main, const std::string& good) { test::writeFile(main, good.substr(1)); }},
        {"missing", [](const std::filesystem::path&, const std::string&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        c.damage(dir.path() / "prefs", goodMain);
        test::writeFile(dir.path() / "prefs.bak", goodBackup);
        { PrefsStore endsWithoutSaving(dir.path()); }
        // Only lines from the second start count. Its silence shows that the first start had
        // already put a good main file on disk.
        test::startLogCapture();
        {
            PrefsStore next(dir.path());
            expectValues(next, kBackupValues);
            EXPECT_TRUE(test::logLines().empty()) << test::logLines()[0];
            // Two saves are needed to see the rotation: the first moves the restored set into the
            // backup, the second replaces that with the set where "alpha" is 100.
            for (int save = 0; save < 2; ++save) {
                next.setInt("alpha", 100 + save);
                ASSERT_TRUE(next.flush());
            }
        }
        // Removing the main file, where "alpha" is 101, forces the next start to read the backup.
        std::filesystem::remove(dir.path() / "prefs");
        PrefsStore fromBackup(dir.path());
        EXPECT_EQ(fromBackup.getInt("alpha", 0), 100);
        // "gamma" was never set in this test, so it can only have come through from the restored
        // backup.
        EXPECT_EQ(fromBackup.getInt("gamma", 0), 2147483647);
    }
}

// A missing file is no damage: the message gives no reason in brackets, and the backup's bytes
// become the new main file.
TEST_F(PrefsCorruptionTest, MissingMainFileRestoresTheBackupWithOneLine) {
    TempDir dir;
    test::writeFile(dir.path() / "prefs.bak", goodBackup);
    PrefsStore store(dir.path());
    expectValues(store, kBackupValues);
    ASSERT_EQ(test::logLines().size(), 1u);
    EXPECT_EQ(test::logLines()[0], "Preferences file " + (dir.path() / "prefs").string() + " is missing; restored the backup");
    EXPECT_EQ(test::readFile(dir.path() / "prefs"), goodBackup);
}

// Having nothing to fall back on still means moving the damaged file aside, so its contents can be
// looked at later.
TEST_F(PrefsCorruptionTest, WithoutBackupStartsEmptyAndSaysSo) {
    TempDir dir;
    test::writeFile(dir.path() / "prefs", "garbage that is long enough to hold a header");
    PrefsStore store(dir.path());
    EXPECT_EQ(store.size(), 0u);
    ASSERT_EQ(test::logLines().size(), 1u);
    EXPECT_NE(test::logLines()[0].find("there is no backup"), std::string::npos) << test::logLines()[0];
    EXPECT_EQ(test::fileNamesStartingWith(dir.path(), "prefs.corrupt-").size(), 1u);
}

// With both files refused, the store starts empty, and a single log line has to cover both.
TEST_F(PrefsCorruptionTest, DamagedBackupIsMovedAsideToo) {
    TempDir dir;
    test::writeFile(dir.path() / "prefs", goodMain.substr(1));
    test::writeFile(dir.path() / "prefs.bak", goodBackup.substr(0, 20));
    PrefsStore store(dir.path());
    EXPECT_EQ(store.size(), 0u);
    ASSERT_EQ(test::logLines().size(), 1u);
    EXPECT_NE(test::logLines()[0].find("the backup could not be used either"), std::string::npos)
        << test::logLines()[0];
    // The prefix does not match "prefs.bak.corrupt-", so the two files moved aside are counted
    // separately.
    EXPECT_EQ(test::fileNamesStartingWith(dir.path(), "prefs.corrupt-").size(), 1u);
    const auto backupAside = test::fileNamesStartingWith(dir.path(), "prefs.bak.corrupt-");
    ASSERT_EQ(backupAside.size(), 1u);
    EXPECT_EQ(test::readFile(dir.path() / backupAside[0]), goodBackup.substr(0, 20));
}

TEST_F(PrefsCorruptionTest, RepeatedDamageInOneSecondKeepsEveryFile) {
    TempDir dir;
    // Each pass writes a new damaged file and loads it, which moves it aside. A name built from
    // the time alone would collide here and overwrite an earlier one.
    for (int i = 0; i < 3; ++i) {
        test::writeFile(dir.path() / "prefs", "damaged " + std::to_string(i));
        PrefsStore store(dir.path());
    }
    // All three are kept even when the clock did not move on between them.
    EXPECT_EQ(test::fileNamesStartingWith(dir.path(), "prefs.corrupt-").size(), 3u);
}

// Whatever stands where the file should be and is not a file is refused at once (a named pipe
// would block a plain open for good), the backup serves, and nothing replaces it.
TEST_F(PrefsCorruptionTest, WhatIsNotAFileIsRefusedWithOneLineAndNeverReplaced) {
    struct Case {
        // Also goes word for word into the expected log line, article included.
        const char* kind;
        void (*make)(const std::filesystem::path& at);
    };
    const Case cases[] = {
        {"a folder", [](const std::filesystem::path& at) { std::filesystem::create_directory(at); }},
        {"a named pipe", [](const std::filesystem::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
    };
    for (const Case& c : cases) {
        for (const bool withBackup : {true, false}) {
            SCOPED_TRACE(std::string(c.kind) + (withBackup ? " with a backup" : " without one"));
            TempDir dir;
            const std::filesystem::path main = dir.path() / "prefs";
            c.make(main);
            if (withBackup) test::writeFile(dir.path() / "prefs.bak", goodBackup);
            // Each of the four combinations must log one line of its own.
            test::startLogCapture();
            PrefsStore store(dir.path());
            if (withBackup) expectValues(store, kBackupValues);
            else EXPECT_EQ(store.size(), 0u);
            // The store keeps working in memory while saving is refused, so the value can be read
            // back after both failed flushes.
            store.setInt("level", 3);
            EXPECT_FALSE(store.flush());
            // The second refusal must add no log line, as the count below stays at one from the
            // start.
            EXPECT_FALSE(store.flush());
            EXPECT_EQ(store.getInt("level", 0), 3);
            ASSERT_EQ(test::logLines().size(), 1u);
            EXPECT_EQ(test::logLines()[0], "Preferences file " + main.string() + " is " + c.kind +
                                               ", not a file, so progress is not saved while it is there; " +
                                               (withBackup ? "restored the backup" : "there is no backup, so using defaults"));
            // Looks at the type without opening anything, which matters for a pipe, and would show
            // a regular file if a save had replaced it.
            EXPECT_EQ(std::filesystem::symlink_status(main).type(),
                      std::string(c.kind) == "a folder" ? std::filesystem::file_type::directory : std::filesystem::file_type::fifo);
        }
    }
}

// A named pipe that appears after the start is not replaced either; saying so once is enough.
TEST_F(PrefsCorruptionTest, ANamedPipeMadeLaterIsNotReplacedBySaves) {
    TempDir dir;
    PrefsStore store(dir.path());
    store.setInt("level", 2);
    // The first save succeeds, so the store has seen an ordinary file before the pipe takes its
    // place.
    ASSERT_TRUE(store.flush());
    std::filesystem::remove(dir.path() / "prefs");
    ASSERT_EQ(::mkfifo((dir.path() / "prefs").c_str(), 0600), 0);
    // Every changed value is refused again, three times in all, but only the first refusal is
    // logged.
    for (int level = 3; level < 6; ++level) {
        store.setInt("level", level);
        EXPECT_FALSE(store.flush());
    }
    EXPECT_EQ(test::logLines(), std::vector<std::string>{"Could not save preferences: " + (dir.path() / "prefs").string() +
                                                         " is a named pipe, not a file"});
    EXPECT_EQ(std::filesystem::symlink_status(dir.path() / "prefs").type(), std::filesystem::file_type::fifo);
}

} // namespace
} // namespace sw
