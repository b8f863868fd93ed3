// Headless runs of the game against a promotion server on 127.0.0.1 that serves assets/promo/:
// the whole front end with the kit's feeds, icon, native view and interstitial, and the kit's
// development screen with the simulated ad service's banner, interstitial and rewarded video.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/loopback_server.h"

extern char** environ;

namespace sw::test {
namespace {

namespace fs = std::filesystem;

std::map<std::string, LoopbackServer::Handler> promoFiles() {
    std::map<std::string, LoopbackServer::Handler> routes;
    const fs::path root = fs::path(SW_SOURCE_DIR) / "assets" / "promo";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        const std::string body = bytes.str();
        routes["/" + fs::relative(entry.path(), root).generic_string()] = [body](LoopbackServer::Connection& c) {
            c.send(LoopbackServer::response(200, body));
        };
    }
    return routes;
}

// Runs the program in `folder` and gives its exit status.
int runGame(const fs::path& folder, std::vector<std::string> args) {
    args.insert(args.begin(), SW_SITEWORK);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t pid = 0;
    const int error = posix_spawn(&pid, SW_SITEWORK, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class PromoRuns : public ::testing::Test {
protected:
    PromoRuns() : folder(fs::temp_directory_path() / ("sitework-promo-" + std::to_string(::getpid()))) {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~PromoRuns() override { fs::remove_all(folder); }
    std::string scenario(const char* name) { return (fs::path(SW_SOURCE_DIR) / "tests" / "scenarios" / name).string(); }
    std::string log() {
        std::ifstream in(folder / "run.log");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path folder;
};

TEST_F(PromoRuns, TheFrontEndWithThePromotionServer) {
    LoopbackServer server(promoFiles(), 64);
    const int status = runGame(folder, {"--headless", "--scenario", scenario("promo-front-end.scn"), "--data-dir", "data",
                                        "--promo-server", server.url(""), "--ad-fill", "1", "--log", "run.log"});
    EXPECT_EQ(status, 0) << log();
    EXPECT_TRUE(fs::exists(folder / "data" / "screenshots" / "promo-icon.png"));
    EXPECT_TRUE(fs::exists(folder / "data" / "screenshots" / "cross-promo.png"));
}

TEST_F(PromoRuns, TheKitsDevelopmentScreen) {
    LoopbackServer server(promoFiles(), 16);
    const int status = runGame(folder, {"--headless", "--scene", "AdKitTest", "--scenario", scenario("ad-kit.scn"),
                                        "--data-dir", "data", "--promo-server", server.url(""), "--ad-fill", "1",
                                        "--ad-delay", "0.5", "--log", "run.log"});
    EXPECT_EQ(status, 0) << log();
    EXPECT_TRUE(fs::exists(folder / "data" / "screenshots" / "banner.png"));
}

// A recording keeps what the server sent (feeds, pictures, errors) with the frame each download
// ended in: its replay needs no server and gives the same log, byte for byte.
TEST_F(PromoRuns, ARecordingReplaysItsDownloadsWithoutTheServer) {
    {
        LoopbackServer server(promoFiles(), 64);
        ASSERT_EQ(runGame(folder, {"--headless", "--scenario", scenario("promo-front-end.scn"), "--data-dir", "data",
                                   "--promo-server", server.url(""), "--ad-fill", "1", "--log", "recorded.log", "--record",
                                   "recording.scn"}),
                  0);
    }
    const std::string recording = [&] {
        std::ifstream in(folder / "recording.scn");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }();
    EXPECT_NE(recording.find(" download 1 ok "), std::string::npos);
    EXPECT_NE(recording.find(" picture "), std::string::npos);
    ASSERT_EQ(runGame(folder, {"--headless", "--scene", "Splash", "--scenario", "recording.scn", "--data-dir", "replay-data",
                               "--log", "run.log"}),
              0);
    std::ifstream recorded(folder / "recorded.log");
    std::stringstream expected;
    expected << recorded.rdbuf();
    EXPECT_GT(expected.str().size(), 0u);
    EXPECT_EQ(log(), expected.str());
}

TEST_F(PromoRuns, WithoutAServerAHeadlessRunStaysOffTheNetwork) {
    // The first frame asks for every feed; with no server given each ends as an error at once.
    const int status = runGame(folder, {"--headless", "--frames", "30", "--data-dir", "data", "--log", "run.log"});
    EXPECT_EQ(status, 0);
    EXPECT_NE(log().find("Quenzo Interstitial ERROR: there is no network in this run"), std::string::npos) << log();
    EXPECT_NE(log().find("Quenzo icon ERROR: there is no network in this run"), std::string::npos) << log();
}

} // namespace
} // namespace sw::test
