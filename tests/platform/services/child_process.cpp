/*
 * Forks a child to run a test body and turns the way it ends into a verdict for the parent. The
 * exit status says passed, failed or unavailable, and a pipe carries the reason when the child
 * could not set itself up. Inside the body, the tmpfs has to be mounted first, which also enters
 * the private namespace, and only then made read-only. Any failed system call in that setup ends
 * the child at once as unavailable.
 */
#include "child_process.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sw::test {
namespace {

// Must differ from 0 and 1, which the child uses for passed and failed.
constexpr int kUnavailableExit = 77;
int reasonFd = -1; // write end of the pipe back to the parent, inside a child

bool writeText(const std::string& path, const std::string& text) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // A single write, as the kernel takes an id map whole; a short count is a failure.
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return ::close(fd) == 0 && ok;
}

std::string withErrno(const std::string& what) { return what + ": " + std::strerror(errno); }

void enterMountNamespace() {
    if (::geteuid() == 0) {
        if (::unshare(CLONE_NEWNS) != 0) leaveChildUnavailable(withErrno("unshare(CLONE_NEWNS)"));
        return;
    }
    // Read before unshare: in a new user namespace with no mapping yet, these calls return the
    // overflow ids instead.
    uid_t uid = ::geteuid();
    gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        leaveChildUnavailable(withErrno("not root and unshare(CLONE_NEWUSER | CLONE_NEWNS) failed"));
    // Without privileges the kernel refuses a gid_map until setgroups is denied, so this order
    // matters. Each map makes the old id appear as 0 inside.
    if (!writeText("/proc/self/setgroups", "deny") ||
        !writeText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1\n") ||
        !writeText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1\n"))
        leaveChildUnavailable(withErrno("mapping the user namespace"));
}

} // namespace

void leaveChildUnavailable(const std::string& reason) {
    if (reasonFd >= 0) (void)!::write(reasonFd, reason.data(), reason.size());
    ::_exit(kUnavailableExit);
}

void mountPrivateTmpfs(const std::string& mountPoint, const std::string& options) {
    enterMountNamespace();
    // Without this, on systems where / is a shared mount, the tmpfs would show up outside too.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        leaveChildUnavailable(withErrno("making / private"));
    if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, options.c_str()) != 0)
        leaveChildUnavailable(withErrno("mounting tmpfs on " + mountPoint));
}

void remountReadOnly(const std::string& mountPoint) {
    if (::mount(nullptr, mountPoint.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        leaveChildUnavailable(withErrno("remounting " + mountPoint + " read-only"));
}

ChildVerdict runInChild(const std::function<void()>& body) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return {false, false, withErrno("pipe2")};
    std::fflush(nullptr); // or buffered output would be printed twice
    pid_t pid = ::fork();
    if (pid < 0) return {false, false, withErrno("fork")};
    if (pid == 0) {
        ::close(fds[0]);
        reasonFd = fds[1];
        body();
        std::fflush(nullptr);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    ::close(fds[1]);
    std::string reason;
    char buffer[512];
    ssize_t n;
    // Read to the end before waiting, or a child with a full pipe would block for good. The end
    // comes only once the parent's own copy of the write end is closed.
    while ((n = ::read(fds[0], buffer, sizeof buffer)) != 0) {
        if (n > 0) reason.append(buffer, static_cast<std::size_t>(n));
        else if (errno != EINTR) break;
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    ChildVerdict verdict;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        verdict.passed = true;
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == kUnavailableExit) {
        verdict.unavailable = true;
        verdict.reason = reason;
    } else if (WIFSIGNALED(status)) {
        verdict.reason = "the child died from signal " + std::to_string(WTERMSIG(status));
    } else {
        verdict.reason = "the child reported failures (see its output above)";
    }
    return verdict;
}

} // namespace sw::test
