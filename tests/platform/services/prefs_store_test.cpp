#include "platform/services/prefs_store.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace sw {
namespace {

using test::TempDir;

class PrefsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { test::startLogCapture(); }
    TempDir temp;
};

TEST_F(PrefsStoreTest, MissingFolderStartsEmptySilentlyAndFlushCreatesIt) {
    const auto dir = temp.path() / "deep" / "er" / "sitework";
    PrefsStore store(dir);
    EXPECT_EQ(store.size(), 0u);
    EXPECT_EQ(store.getInt("anything", 42), 42);
    EXPECT_FALSE(store.hasKey("anything"));
    store.setInt("level", 3);
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "prefs"));
    EXPECT_TRUE(test::logLines().empty());
}

TEST_F(PrefsStoreTest, RoundTripKeepsOddKeysAndExtremeValues) {
    const std::vector<std::pair<std::string, std::int32_t>> entries = {
        {"", 1},
        {"with space", INT32_MAX},
        {"new\nline", INT32_MIN},
        {std::string("nul\0inside", 10), -1},
        {"\xc3\xbc" "n" "\xc3\xaf" "c" "\xc3\xb6" "de", 0},
        {"../../etc/passwd", 7},
        {"\xff\xfe binary", 8},
        {std::string(PrefsStore::kMaxKeyBytes, 'k'), 256},
    };
    {
        PrefsStore store(temp.path());
        for (const auto& [key, value] : entries) ASSERT_TRUE(store.setInt(key, value));
        ASSERT_TRUE(store.flush());
    }
    PrefsStore reloaded(temp.path());
    EXPECT_EQ(reloaded.size(), entries.size());
    for (const auto& [key, value] : entries) {
        EXPECT_TRUE(reloaded.hasKey(key));
        EXPECT_EQ(reloaded.getInt(key, 12345), value);
    }
    EXPECT_FALSE(reloaded.hasKey("nul"));
    EXPECT_TRUE(test::logLines().empty());
}

TEST_F(PrefsStoreTest, OnlyFlushWrites) {
    PrefsStore store(temp.path());
    store.setInt("coins", 10);
    EXPECT_FALSE(PrefsStore(temp.path()).hasKey("coins"));
    ASSERT_TRUE(store.flush());
    store.setInt("coins", 11);
    EXPECT_EQ(PrefsStore(temp.path()).getInt("coins", 0), 10);
    EXPECT_EQ(store.getInt("coins", 0), 11);
}

TEST_F(PrefsStoreTest, DeleteKeyAndDeleteAllReachTheFile) {
    {
        PrefsStore store(temp.path());
        store.setInt("a", 1);
        store.setInt("b", 2);
        store.setInt("c", 3);
        ASSERT_TRUE(store.flush());
        store.deleteKey("b");
        store.deleteKey("never-set");
        ASSERT_TRUE(store.flush());
    }
    {
        PrefsStore store(temp.path());
        EXPECT_EQ(store.size(), 2u);
        EXPECT_FALSE(store.hasKey("b"));
        store.deleteAll();
        EXPECT_EQ(store.size(), 0u);
        EXPECT_EQ(store.getInt("a", -5), -5);
        ASSERT_TRUE(store.flush());
    }
    EXPECT_EQ(PrefsStore(temp.path()).size(), 0u);
    EXPECT_TRUE(test::logLines().empty());
}

TEST_F(PrefsStoreTest, BackupHoldsThePreviousSet) {
    PrefsStore store(temp.path());
    store.setInt("round", 1);
    ASSERT_TRUE(store.flush());
    store.setInt("round", 2);
    ASSERT_TRUE(store.flush());
    std::filesystem::create_directory(temp.path() / "backup-only");
    std::filesystem::copy_file(temp.path() / "prefs.bak", temp.path() / "backup-only" / "prefs");
    EXPECT_EQ(PrefsStore(temp.path() / "backup-only").getInt("round", 0), 1);
    EXPECT_EQ(PrefsStore(temp.path()).getInt("round", 0), 2);
    EXPECT_EQ(test::fileNames(temp.path()), (std::vector<std::string>{"backup-only", "prefs", "prefs.bak"}));
}

TEST_F(PrefsStoreTest, RefusesTooLongKeyWithOneLine) {
    PrefsStore store(temp.path());
    const std::string key(PrefsStore::kMaxKeyBytes + 1, 'x');
    EXPECT_FALSE(store.setInt(key, 1));
    EXPECT_FALSE(store.hasKey(key));
    ASSERT_EQ(test::logLines().size(), 1u);
    EXPECT_NE(test::logLines()[0].find("257 bytes (at most 256)"), std::string::npos) << test::logLines()[0];
}

TEST_F(PrefsStoreTest, RefusesNewKeysWhenFullButUpdatesExistingOnes) {
    PrefsStore store(temp.path());
    for (std::size_t i = 0; i < PrefsStore::kMaxKeys; ++i) ASSERT_TRUE(store.setInt("key" + std::to_string(i), 1));
    EXPECT_TRUE(test::logLines().empty());
    EXPECT_FALSE(store.setInt("one-more", 1));
    EXPECT_EQ(test::logLines().size(), 1u);
    EXPECT_TRUE(store.setInt("key0", 2));
    ASSERT_TRUE(store.flush());
    PrefsStore reloaded(temp.path());
    EXPECT_EQ(reloaded.size(), PrefsStore::kMaxKeys);
    EXPECT_EQ(reloaded.getInt("key0", 0), 2);
}

} // namespace
} // namespace sw
