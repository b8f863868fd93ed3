// The progress store: defaults on a first run, write-through of every assignment, reset.
#include <gtest/gtest.h>

#include "flow_fixture.h"

namespace sw::test {
namespace {

using Prefs = FlowTest;

struct StoredValue {
    const char* key;
    std::int32_t (Preferences::*read)() const;
    void (Preferences::*write)(std::int32_t);
    std::int32_t firstRun;
};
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
    EXPECT_EQ(store->size(), 0u);
}

TEST_F(Prefs, EveryAssignmentStoresAllEightKeysAndSurvivesARestart) {
    for (const auto& v : kValues) {
        SCOPED_TRACE(v.key);
        ClassState::resetAll();
        restart();
        store->deleteAll();
        store->flush();
        restart();
        (prefs().*v.write)(7);
        // Straight from disk, with no further call.
        PrefsStore onDisk(dataDir);
        EXPECT_EQ(onDisk.size(), 8u);
        for (const auto& other : kValues)
            EXPECT_EQ(onDisk.getInt(other.key, -99), &other == &v ? 7 : other.firstRun) << other.key;
        restart();
        EXPECT_EQ((prefs().*v.read)(), 7);
    }
}

TEST_F(Prefs, AnIncrementIsReadThenAssigned) {
    prefs().setLevel(prefs().Level() + 1);
    prefs().setLevel(prefs().Level() + 1);
    restart();
    EXPECT_EQ(prefs().Level(), 3);
}

TEST_F(Prefs, ValuesOutsideTheGamesRangePassThrough) {
    prefs().setLevel(0);
    prefs().setLevelUnlock(-4);
    restart();
    EXPECT_EQ(prefs().Level(), 0);
    EXPECT_EQ(prefs().LevelUnlock(), -4);
}

TEST_F(Prefs, ResetDeletesEveryKeyOfTheStoreAndReadsTheDefaults) {
    store->setInt("someoneElses", 5);
    prefs().setLevel(4);
    prefs().setRateUs(9);
    prefs().Reset();
    EXPECT_EQ(store->size(), 0u);
    EXPECT_EQ(PrefsStore(dataDir).size(), 0u) << "the deletion was flushed";
    for (const auto& v : kValues) EXPECT_EQ((prefs().*v.read)(), v.firstRun) << v.key;
}

TEST_F(Prefs, TheInstanceReadsTheStoreOnceOnFirstUse) {
    store->setInt("level", 5);
    EXPECT_EQ(prefs().Level(), 5);
    store->setInt("level", 6);
    EXPECT_EQ(prefs().Level(), 5) << "the instance holds what it read";
    EXPECT_EQ(&prefs(), &Preferences::Instance());
}

} // namespace
} // namespace sw::test
