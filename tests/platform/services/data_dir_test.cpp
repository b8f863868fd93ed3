/*
 * Checks where the game's data folder is placed, by setting the environment for one scope and
 * comparing the path. An absolute XDG_DATA_HOME wins; unset, empty or relative, it gives way to
 * .local/share under HOME.
 */
#include "platform/services/data_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace sw {
namespace {

// Sets or unsets an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied at once, because the setenv below may invalidate the pointer. A variable that was
        // unset leaves this empty, and the destructor then unsets it again.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Not copied, so the name must outlive the scope; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DefaultDataDir, FollowsXdgDataHomeElseHome) {
    struct Case {
        std::optional<std::string> xdg;
        std::string expected;
    };
    const Case cases[] = {
        {"/data/home", "/data/home/sitework"},
        {std::nullopt, "/home/player/.local/share/sitework"},
        {"", "/home/player/.local/share/sitework"},
        {"relative/dir", "/home/player/.local/share/sitework"},
    };
    ScopedEnv home("HOME", "/home/player");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg.value_or("(unset)"));
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(defaultDataDir(), std::filesystem::path(c.expected));
    }
}

TEST(DefaultDataDir, WithoutHomeUsesThePasswordDatabase) {
    // With HOME gone the result depends on the account, so only its shape is checked.
    ScopedEnv home("HOME", std::nullopt);
    ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    std::filesystem::path dir = defaultDataDir();
    EXPECT_TRUE(dir.is_absolute()) << dir;
    EXPECT_EQ(dir.filename(), "sitework");
    EXPECT_EQ(dir.parent_path().filename(), "share");
}

} // namespace
} // namespace sw
