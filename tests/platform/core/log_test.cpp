// The log's entries are single lines, and the engine's notes stay out of the game's log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"

namespace sw {
namespace {

// Drives the log through log() and note() and compares the lines it stored. Log::get() gives each
// test the same instance, so the fixture turns its output off and clears it before a test, then
// clears it again afterwards so that no entry reaches the next one.
class LogLines : public ::testing::Test {
protected:
    LogLines() {
        Log::get().toNowhere();
        Log::get().clear();
    }
    ~LogLines() override { Log::get().clear(); }
};

struct Entry {
    const char* text;
    std::vector<std::string> lines;
};

// A break at the end adds no empty line, but one in the middle keeps its blank: "a\n\nb" gives
// "a", "", "b". Empty text still counts as one line.
const Entry kEntries[] = {
    {"Level Complete", {"Level Complete"}},
    {"", {""}},
    {"GamePlay.yaml has 2 errors:\nfirst\nsecond", {"GamePlay.yaml has 2 errors:", "first", "second"}},
    {"ends with a break\n", {"ends with a break"}},
    {"windows\r\nbreaks", {"windows", "breaks"}},
    {"a\n\nb", {"a", "", "b"}},
};

TEST_F(LogLines, EveryEntryIsOneLinePerLineOfText) {
    for (const Entry& e : kEntries) {
        Log::get().clear();
        log(e.text);
        EXPECT_EQ(Log::get().lines(), e.lines) << e.text;
    }
}

TEST_F(LogLines, NotesAreKeptApartFromTheGamesLines) {
    log("level 1");
    note("Screen sleep timeout: never");
    log("Level Complete");
    EXPECT_EQ(Log::get().lines(), (std::vector<std::string>{"level 1", "Level Complete"}));
    EXPECT_EQ(Log::get().notes(), (std::vector<std::string>{"Screen sleep timeout: never"}));
    EXPECT_FALSE(Log::get().contains("Screen sleep timeout: never"));
}

} // namespace
} // namespace sw
