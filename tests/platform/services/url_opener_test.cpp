#include "platform/services/url_opener.h"

#include "test_support.h"
#include "url_cases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace sw {
namespace {

using test::TempDir;

// Processes whose parent is this test, zombies included.
int childProcessCount() {
    int count = 0;
    const std::string self = std::to_string(::getpid());
    std::error_code ec;
    for (std::filesystem::directory_iterator it("/proc", ec), end; !ec && it != end; it.increment(ec)) {
        std::ifstream stat(it->path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // "pid (name) state ppid ...": the name may hold spaces and parentheses.
        std::istringstream rest(line.substr(line.rfind(')') + 1));
        std::string state;
        std::string ppid;
        if (rest >> state >> ppid && ppid == self) ++count;
    }
    return count;
}

struct Record {
    std::vector<std::string> arguments;
    std::string streams;
};

Record parseRecord(const std::string& text) {
    Record record;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.starts_with("arg=")) record.arguments.push_back(line.substr(4));
        else if (!line.starts_with("argc=")) record.streams += line + "\n";
    }
    return record;
}

class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::startLogCapture();
        const char* path = std::getenv("PATH");
        oldPath_ = path ? path : "";
        ::setenv("PATH", (std::string(SW_FAKE_XDG_OPEN_DIR) + ":" + oldPath_).c_str(), 1);
        ::setenv("SW_FAKE_XDG_OPEN_RECORDS", records.path().c_str(), 1);
    }
    void TearDown() override {
        ::setenv("PATH", oldPath_.c_str(), 1);
        ::unsetenv("SW_FAKE_XDG_OPEN_RECORDS");
    }

    std::vector<std::string> recordNames() const { return test::fileNamesStartingWith(records.path(), "call-"); }

    TempDir records;

private:
    std::string oldPath_;
};

TEST_F(UrlOpenerTest, OpensAcceptedAddressesAsOneLiteralArgumentAndRefusesTheRest) {
    std::vector<std::string> expected;
    for (const test::UrlCase& c : test::urlCases()) {
        test::startLogCapture();
        const bool opened = openUrl(c.url);
        EXPECT_EQ(opened, c.accepted) << c.url;
        if (c.accepted) {
            expected.push_back(c.url);
            EXPECT_TRUE(test::logLines().empty());
            continue;
        }
        ASSERT_EQ(test::logLines().size(), 1u);
        const std::string& line = test::logLines()[0];
        EXPECT_TRUE(line.starts_with("Refused to open URL: ")) << line;
        EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char ch) { return ch >= 0x20 && ch <= 0x7E; })) << line;
    }

    // Once every started xdg-open has ended and been reaped, all records are complete. The wait is
    // bounded by the test runner's timeout, not by a clock here.
    waitUntilOpenersEnded();
    EXPECT_EQ(childProcessCount(), 0) << "xdg-open was not reaped";
    const auto names = recordNames();
    ASSERT_EQ(names.size(), expected.size());
    std::vector<std::string> arrived;
    for (const std::string& name : names) {
        Record record = parseRecord(test::readFile(records.path() / name));
        ASSERT_EQ(record.arguments.size(), 1u);
        EXPECT_EQ(record.streams, "stdin=/dev/null\nstdout=/dev/null\nstderr=/dev/null\n");
        arrived.push_back(record.arguments[0]);
    }
    std::sort(arrived.begin(), arrived.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(arrived, expected);
}

// Headless runs record instead of opening: the same verdicts and refusal lines, nothing started.
TEST_F(UrlOpenerTest, RecordingStartsNothingAndRefusesAsOpeningDoes) {
    for (const test::UrlCase& c : test::urlCases()) {
        test::startLogCapture();
        EXPECT_EQ(openUrl(c.url), c.accepted) << c.url;
        const std::vector<std::string> opening = test::logLines();
        test::startLogCapture();
        EXPECT_EQ(recordUrl(c.url), c.accepted) << c.url;
        EXPECT_EQ(test::logLines(), opening) << c.url;
    }
    waitUntilOpenersEnded();
    const std::size_t opened = recordNames().size();
    for (const test::UrlCase& c : test::urlCases()) recordUrl(c.url);
    EXPECT_EQ(recordNames().size(), opened);
    EXPECT_EQ(childProcessCount(), 0);
}

TEST_F(UrlOpenerTest, MissingXdgOpenIsReported) {
    TempDir emptyDir;
    ::setenv("PATH", emptyDir.path().c_str(), 1);
    EXPECT_FALSE(openUrl("https://example.com/"));
    ASSERT_EQ(test::logLines().size(), 1u);
    EXPECT_EQ(test::logLines()[0], "Could not open URL: starting xdg-open failed: No such file or directory");
    EXPECT_EQ(childProcessCount(), 0);
}

} // namespace
} // namespace sw
