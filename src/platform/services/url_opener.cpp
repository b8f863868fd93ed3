#include "platform/services/url_opener.h"

#include "platform/core/log.h"
#include "platform/services/file_ops.h"
#include "platform/services/url_validation.h"

#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <system_error>
#include <thread>

extern char** environ;

namespace sw {
namespace {

// Owns the posix_spawn settings so every exit path releases them.
struct SpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    int error = 0;

    SpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
        // The browser must not read the game's terminal, write into its log, or inherit its files.
        error = posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        if (error == 0) error = posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        if (error == 0) error = posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (error == 0) error = posix_spawn_file_actions_addclosefrom_np(&actions, 3);
        // Signal settings the game changed (ignored SIGPIPE, blocked signals) are not the browser's
        // business; its own session keeps Ctrl+C in the game's terminal from closing it.
        sigset_t none;
        sigset_t all;
        sigemptyset(&none);
        sigfillset(&all);
        if (error == 0) error = posix_spawnattr_setsigmask(&attributes, &none);
        if (error == 0) error = posix_spawnattr_setsigdefault(&attributes, &all);
        if (error == 0)
            error = posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF |
                                                              POSIX_SPAWN_SETSID);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

// xdg-open may keep running as long as the browser it started, so waiting here would stall the
// frame. A detached thread blocked in waitpid on this one pid reaps it whenever it ends: no
// SIGCHLD handler, no effect on other children, and opening a page is rare enough that a thread
// per open costs nothing.
struct Running {
    std::mutex mutex;
    std::condition_variable ended;
    int count = 0;
};
Running& running() {
    static Running r;
    return r;
}

void reapInBackground(pid_t pid) {
    Running& r = running();
    {
        std::lock_guard lock(r.mutex);
        ++r.count;
    }
    try {
        std::thread([pid, &r] {
            int status = 0;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            std::lock_guard lock(r.mutex);
            --r.count;
            r.ended.notify_all();
        }).detach();
    } catch (const std::system_error& e) {
        std::lock_guard lock(r.mutex);
        --r.count;
        log(std::string("Could not start a thread to wait for xdg-open; it stays a zombie until exit: ") + e.what());
    }
}

} // namespace

bool recordUrl(std::string_view url) { return acceptForOpening(url); }

void waitUntilOpenersEnded() {
    Running& r = running();
    std::unique_lock lock(r.mutex);
    r.ended.wait(lock, [&] { return r.count == 0; });
}

bool openUrl(std::string_view url) {
    if (!acceptForOpening(url)) return false;
    SpawnSetup setup;
    if (setup.error != 0) {
        log("Could not open URL: preparing to start xdg-open failed: " + errorText(setup.error));
        return false;
    }
    std::string program = "xdg-open";
    std::string argument(url);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    int error = ::posix_spawnp(&pid, program.c_str(), &setup.actions, &setup.attributes, argv, environ);
    if (error != 0) {
        log("Could not open URL: starting xdg-open failed: " + errorText(error));
        return false;
    }
    reapInBackground(pid);
    return true;
}

} // namespace sw
