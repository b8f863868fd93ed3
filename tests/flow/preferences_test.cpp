// The progress store: defaults on a first run, write-through of every assignment, reset.
#include <gtest/gtest.h>

#include "flow_fixture.h"

namespace sw::test {
namespace {

using Prefs = FlowTest;

// Runs the eight preferences through one table that pairs each key with its getter, its setter and
// its first-run value. The data is looked at in three places: the live instance through prefs(),
// the open store, and a second PrefsStore on the same folder, which shows what has reached the
// disk. A restart between a write and a read makes the value come from the saved data and not from
// the instance.
struct StoredValue {
    const char* key;
    std::int32_t (Preferences::*read)() const;
    void (Preferences::*write)(std::int32_t);
    std::int32_t firstRun;
};
// A new preference needs a row here and a higher count in the test that expects eight keys on
// disk.
const StoredValue kValues[] = {
    {"level", &Preferences::Level, &Preferences::setLevel, 1},
    {"levelUnlock", &Preferences::LevelUnlock, &Preferences::setLevelUnlock, 1},
    {"score", &Preferences::Score, &Preferences::setScore, 0},
    {"rateUs", &Preferences::RateUs, &Preferences::setRateUs, 1},
    {"control", &Preferences::Control, &Preferences::setControl, 1},
    {"swordSelected", &Preferences::SwordSelected, &Preferences::setSwordSelected, 1},
    {"sword1Unlock", &Preferences::Sword1Unlock, &Preferences::setSword1Unlock, 0},
    {"sword2Unlock", &Preferences::Sword2Unlock, &Preferences::setSword2Unlock, 0},
};

TEST_F(Prefs, FirstRunReadsTheDefaultsAndWritesNothing) {
    for (const auto& v : kValues) EXPECT_EQ((prefs().*v.read)(), v.firstRun) << v.key;
    // Reading a default must not save it, so the store is still empty after all eight reads.
    EXPECT_EQ(store->size(), 0u);
}

TEST_F(Prefs, EveryAssignmentStoresAllEightKeysAndSurvivesARestart) {
    for (const auto& v : kValues) {
        SCOPED_TRACE(v.key);
        // Takes each row back to a first run. The deletion is flushed before the second restart,
        // which reads the saved data again; otherwise the 7 written for "level" would still be
        // there in the pass for "levelUnlock", where 1 is expected.
        ClassState::resetAll();
        restart();
        store->deleteAll();
        store->flush();
        restart();
        (prefs().*v.write)(7);
        // Straight from disk, with no further call.
        PrefsStore onDisk(dataDir);
        EXPECT_EQ(onDisk.size(), 8u);
        // The fallback -99 is nobody's default, so a missing key fails instead of passing as 0 or
        // 1. Rows are told apart by address: just the one written expects 7.
        for (const auto& other : kValues)
            EXPECT_EQ(onDisk.getInt(other.key, -99), &other == &v ? 7 : other.firstRun) << other.key;
        restart();
        EXPECT_EQ((prefs().*v.read)(), 7);
    }
}

TEST_F(Prefs, AnIncrementIsReadThenAssigned) {
    // Starts from the default 1 and goes to 2, then 3, so the second read has to see the first
    // assignment.
    prefs().setLevel(prefs().Level() + 1);
    prefs().setLevel(prefs().Level() + 1);
    restart();
    EXPECT_EQ(prefs().Level(), 3);
}

// A save is outside input (edited, or from another build): what the game reads is checked when
// it is read, a value it cannot mean is logged and brought to the nearer end of its range (so a
// player keeps every level a save above the last one had), and the replacement is saved.
TEST_F(Prefs, StoredValuesOutsideTheGamesRangeAreBroughtIntoRangeWithALine) {
    struct Case {
        const char* key;
        std::int32_t stored;
        std::int32_t (Preferences::*read)() const;
        std::int32_t reads;
        const char* line;   // "" when the value is kept
    };
    // The rows sit on and just beyond the ends of each range. The top for rateUs is one below
    // INT32_MAX, so adding 1 to a stored value still cannot overflow. The score and sword2Unlock
    // rows show values without a range: INT32_MIN and -7 are kept, with no line logged.
    const Case cases[] = {
        {"level", 0, &Preferences::Level, 1, "The stored level 0 is outside 1 to 10; 1 is used instead"},
        {"level", -3, &Preferences::Level, 1, "The stored level -3 is outside 1 to 10; 1 is used instead"},
        {"level", 11, &Preferences::Level, 10, "The stored level 11 is outside 1 to 10; 10 is used instead"},
        {"level", 10, &Preferences::Level, 10, ""},
        {"levelUnlock", INT32_MIN, &Preferences::LevelUnlock, 1, "The stored levelUnlock -2147483648 is outside 1 to 10; 1 is used instead"},
        {"levelUnlock", -3, &Preferences::LevelUnlock, 1, "The stored levelUnlock -3 is outside 1 to 10; 1 is used instead"},
        {"levelUnlock", 0, &Preferences::LevelUnlock, 1, "The stored levelUnlock 0 is outside 1 to 10; 1 is used instead"},
        {"levelUnlock", 1, &Preferences::LevelUnlock, 1, ""},
        {"levelUnlock", 10, &Preferences::LevelUnlock, 10, ""},
        {"levelUnlock", 11, &Preferences::LevelUnlock, 10, "The stored levelUnlock 11 is outside 1 to 10; 10 is used instead"},
        {"levelUnlock", 99, &Preferences::LevelUnlock, 10, "The stored levelUnlock 99 is outside 1 to 10; 10 is used instead"},
        {"levelUnlock", INT32_MAX, &Preferences::LevelUnlock, 10, "The stored levelUnlock 2147483647 is outside 1 to 10; 10 is used instead"},
        {"rateUs", INT32_MAX, &Preferences::RateUs, INT32_MAX - 1, "The stored rateUs 2147483647 is outside 1 to 2147483646; 2147483646 is used instead"},
        {"rateUs", 0, &Preferences::RateUs, 1, "The stored rateUs 0 is outside 1 to 2147483646; 1 is used instead"},
        {"rateUs", -3, &Preferences::RateUs, 1, "The stored rateUs -3 is outside 1 to 2147483646; 1 is used instead"},
        {"rateUs", INT32_MAX - 1, &Preferences::RateUs, INT32_MAX - 1, ""},
        {"score", INT32_MIN, &Preferences::Score, INT32_MIN, ""},
        {"sword2Unlock", -7, &Preferences::Sword2Unlock, -7, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
        store->deleteAll();
        // Written straight to the store, past the setters, as an edited save would be.
        store->setInt(c.key, c.stored);
        store->flush();
        restart();
        // Cleared after the restart, so that only what the read itself logs is compared.
        Log::get().clear();
        EXPECT_EQ((prefs().*c.read)(), c.reads);
        if (*c.line) EXPECT_EQ(logLines(), std::vector<std::string>{c.line});
        else EXPECT_TRUE(logLines().empty()) << logLines().front();
        // A stored levelUnlock of 99 must now be 10 on disk, while a kept value such as -7 must be
        // unchanged. No row expects 0, so a missing key fails too.
        EXPECT_EQ(PrefsStore(dataDir).getInt(c.key, 0), *c.line ? c.reads : c.stored) << "the replacement is saved";
    }
}

TEST_F(Prefs, WithinARunAssignmentsPassThrough) {
    // The same 0 would become 1 if it came from a save; the range is applied on loading, not on
    // assignment.
    prefs().setLevel(0);
    EXPECT_EQ(prefs().Level(), 0) << "the level run states what it needs of the level";
}

TEST_F(Prefs, ResetDeletesEveryKeyOfTheStoreAndReadsTheDefaults) {
    // Not one of the eight keys: a reset that deleted only those would leave this one behind and
    // the size at 1.
    store->setInt("someoneElses", 5);
    prefs().setLevel(4);
    prefs().setRateUs(9);
    prefs().Reset();
    EXPECT_EQ(store->size(), 0u);
    EXPECT_EQ(PrefsStore(dataDir).size(), 0u) << "the deletion was flushed";
    for (const auto& v : kValues) EXPECT_EQ((prefs().*v.read)(), v.firstRun) << v.key;
}

TEST_F(Prefs, TheInstanceReadsTheStoreOnceOnFirstUse) {
    // Has to come before the first prefs() call, which loads the instance.
    store->setInt("level", 5);
    EXPECT_EQ(prefs().Level(), 5);
    store->setInt("level", 6);
    EXPECT_EQ(prefs().Level(), 5) << "the instance holds what it read";
    // Pointing at another store forgets the instance: its next use reads that store.
    PrefsStore other(dataDir / "other");
    other.setInt("level", 8);
    Preferences::useStore(other);
    EXPECT_EQ(prefs().Level(), 8);
    Preferences::useStore(*store);
    // The 6 was ignored while the instance held 5; changing stores dropped that instance, so it is
    // read now. Going back also matters because the other store ends with this test.
    EXPECT_EQ(prefs().Level(), 6);
}

} // namespace
} // namespace sw::test
