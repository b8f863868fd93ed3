#pragma once
// Runs part of a test in a forked child, for steps that must not touch the test process itself:
// changing user, entering a private mount namespace, being killed.
#include <functional>
#include <string>

namespace sw::test {

struct ChildVerdict {
    bool passed = false;
    bool unavailable = false; // the child could not set up what the test needs
    std::string reason;
};

// GoogleTest failures inside body are printed by the child and make the verdict fail.
ChildVerdict runInChild(const std::function<void()>& body);

// Called from inside a child body: ends the child and makes the test skip with this reason.
[[noreturn]] void leaveChildUnavailable(const std::string& reason);

// Called from inside a child body: gives the child a private mount namespace (a user namespace
// too when not root) and mounts a fresh tmpfs with the given options on mountPoint. Only this
// child sees the mount. Leaves the child as unavailable when the system does not allow it.
void mountPrivateTmpfs(const std::string& mountPoint, const std::string& options);

// Called from inside a child body after mountPrivateTmpfs.
void remountReadOnly(const std::string& mountPoint);

} // namespace sw::test

// Skips when the child could not set itself up, fails when it reported failures.
#define SW_EXPECT_CHILD_PASSED(verdict)                                                                      \
    do {                                                                                                     \
        const ::sw::test::ChildVerdict& swVerdict_ = (verdict);                                              \
        if (swVerdict_.unavailable) GTEST_SKIP() << swVerdict_.reason;                                       \
        EXPECT_TRUE(swVerdict_.passed) << swVerdict_.reason;                                                 \
    } while (false)
