// Damaged preferences files: every one must load without crashing, be moved aside intact, fall back
// to the backup when there is one, and be reported in exactly one log line.
#include "platform/services/crc32.h"
#include "platform/services/prefs_format.h"
#include "platform/services/prefs_store.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sw {
namespace {

using test::TempDir;
namespace fmt = prefs_format;

const fmt::Values kBackupValues = {{"alpha", 1}, {"beta", -2}, {"gamma", 2147483647}};
const fmt::Values kMainValues = {{"alpha", 10}, {"delta", 4}};

struct Damage {
    std::string name;
    std::string bytes;
};

void putU32At(std::string& bytes, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A file whose header and checksum are right but whose payload is not a valid list of entries.
std::string withPayload(const std::string& payload) {
    std::string bytes = fmt::encode({});
    bytes.resize(fmt::kHeaderBytes);
    putU32At(bytes, fmt::kLengthOffset, static_cast<std::uint32_t>(payload.size()));
    putU32At(bytes, fmt::kChecksumOffset, crc32(payload));
    return bytes + payload;
}

std::vector<Damage> damagedVersionsOf(const std::string& good) {
    std::vector<Damage> cases;
    cases.push_back({"empty", ""});
    for (std::size_t n = 1; n < good.size(); ++n) cases.push_back({"truncated to " + std::to_string(n), good.substr(0, n)});
    for (std::size_t i = 0; i < good.size(); ++i) {
        std::string inverted = good;
        inverted[i] = static_cast<char>(~inverted[i]);
        cases.push_back({"byte " + std::to_string(i) + " inverted", inverted});
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = good;
            flipped[i] = static_cast<char>(flipped[i] ^ (1 << bit));
            cases.push_back({"byte " + std::to_string(i) + " bit " + std::to_string(bit), flipped});
        }
    }
    std::string magic = good;
    magic.replace(0, 4, "PNG\x89");
    cases.push_back({"wrong magic", magic});
    std::string future = good;
    putU32At(future, fmt::kVersionOffset, fmt::kVersion + 1);
    cases.push_back({"future version", future});
    std::string zeroVersion = good;
    putU32At(zeroVersion, fmt::kVersionOffset, 0);
    cases.push_back({"version 0", zeroVersion});
    std::string huge = good;
    putU32At(huge, fmt::kLengthOffset, 0xFFFFFFFFu);
    cases.push_back({"huge length", huge});
    cases.push_back({"trailing byte", good + "x"});
    cases.push_back({"larger than any preferences file", std::string(fmt::kMaxFileBytes + 1, '\0')});
    cases.push_back({"count beyond entries", withPayload(std::string("\x05\0\0\0", 4))});
    cases.push_back({"count beyond limit", withPayload(std::string("\xff\xff\0\0", 4))});
    cases.push_back({"payload without count", withPayload("ab")});
    cases.push_back({"key longer than allowed", withPayload(std::string("\x01\0\0\0\x01\x01", 6) + std::string(257 + 4, 'k'))});
    std::string entry = std::string("\x01\0", 2) + "k" + std::string("\x07\0\0\0", 4);
    cases.push_back({"duplicate key", withPayload(std::string("\x02\0\0\0", 4) + entry + entry)});
    cases.push_back({"bytes after the entries", withPayload(std::string("\x01\0\0\0", 4) + entry + "z")});
    return cases;
}

void expectValues(const PrefsStore& store, const fmt::Values& expected) {
    EXPECT_EQ(store.size(), expected.size());
    for (const auto& [key, value] : expected) EXPECT_EQ(store.getInt(key, -999), value) << key;
}

class PrefsCorruptionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A real history: the backup is the set saved before the current one.
        TempDir dir;
        PrefsStore store(dir.path());
        for (const auto& [key, value] : kBackupValues) store.setInt(key, value);
        ASSERT_TRUE(store.flush());
        store.deleteAll();
        for (const auto& [key, value] : kMainValues) store.setInt(key, value);
        ASSERT_TRUE(store.flush());
        goodBackup = test::readFile(dir.path() / "prefs.bak");
        goodMain = test::readFile(dir.path() / "prefs");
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
        test::startLogCapture();

        PrefsStore store(dir.path());

        expectValues(store, kBackupValues);
        ASSERT_EQ(test::logLines().size(), 1u);
        const std::string& line = test::logLines()[0];
        EXPECT_NE(line.find("could not be used"), std::string::npos) << line;
        EXPECT_NE(line.find("restored the backup"), std::string::npos) << line;
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "prefs"));
        const auto aside = test::fileNamesStartingWith(dir.path(), "prefs.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_NE(line.find(aside[0]), std::string::npos) << line;
        EXPECT_TRUE(test::readFile(dir.path() / aside[0]) == damage.bytes);
        EXPECT_EQ(test::readFile(dir.path() / "prefs.bak"), goodBackup);
    }
}

TEST_F(PrefsCorruptionTest, RecoveredValuesAreWrittenBackAtTheNextFlush) {
    TempDir dir;
    test::writeFile(dir.path() / "prefs", goodMain.substr(0, goodMain.size() - 1));
    test::writeFile(dir.path() / "prefs.bak", goodBackup);
    {
        PrefsStore store(dir.path());
        ASSERT_TRUE(store.flush());
    }
    test::startLogCapture();
    PrefsStore reloaded(dir.path());
    expectValues(reloaded, kBackupValues);
    EXPECT_TRUE(test::logLines().empty());
}

TEST_F(PrefsCorruptionTest, WithoutBackupStartsEmptyAndSaysSo) {
    TempDir dir;
    test::writeFile(dir.path() / "prefs", "garbage that is long enough to hold a header");
    PrefsStore store(dir.path());
    EXPECT_EQ(store.size(), 0u);
    ASSERT_EQ(test::logLines().size(), 1u);
    EXPECT_NE(test::logLines()[0].find("there is no backup"), std::string::npos) << test::logLines()[0];
    EXPECT_EQ(test::fileNamesStartingWith(dir.path(), "prefs.corrupt-").size(), 1u);
}

TEST_F(PrefsCorruptionTest, DamagedBackupIsMovedAsideToo) {
    TempDir dir;
    test::writeFile(dir.path() / "prefs", goodMain.substr(1));
    test::writeFile(dir.path() / "prefs.bak", goodBackup.substr(0, 20));
    PrefsStore store(dir.path());
    EXPECT_EQ(store.size(), 0u);
    ASSERT_EQ(test::logLines().size(), 1u);
    EXPECT_NE(test::logLines()[0].find("the backup could not be used either"), std::string::npos)
        << test::logLines()[0];
    EXPECT_EQ(test::fileNamesStartingWith(dir.path(), "prefs.corrupt-").size(), 1u);
    const auto backupAside = test::fileNamesStartingWith(dir.path(), "prefs.bak.corrupt-");
    ASSERT_EQ(backupAside.size(), 1u);
    EXPECT_EQ(test::readFile(dir.path() / backupAside[0]), goodBackup.substr(0, 20));
}

TEST_F(PrefsCorruptionTest, RepeatedDamageInOneSecondKeepsEveryFile) {
    TempDir dir;
    for (int i = 0; i < 3; ++i) {
        test::writeFile(dir.path() / "prefs", "damaged " + std::to_string(i));
        PrefsStore store(dir.path());
    }
    // All three are kept even when the clock did not move on between them.
    EXPECT_EQ(test::fileNamesStartingWith(dir.path(), "prefs.corrupt-").size(), 3u);
}

TEST_F(PrefsCorruptionTest, UnreadableFileKeepsDefaultsAndIsLeftAlone) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "prefs"); // reading it fails with EISDIR
    PrefsStore store(dir.path());
    EXPECT_EQ(store.size(), 0u);
    ASSERT_EQ(test::logLines().size(), 1u);
    EXPECT_NE(test::logLines()[0].find("Could not read preferences file"), std::string::npos) << test::logLines()[0];
    EXPECT_NE(test::logLines()[0].find("Is a directory"), std::string::npos) << test::logLines()[0];
    EXPECT_EQ(test::fileNames(dir.path()), std::vector<std::string>{"prefs"});
}

} // namespace
} // namespace sw
