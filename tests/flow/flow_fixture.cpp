/*
 * Gives each flow test its own saved data in a scratch folder, its own mixer, and a URL opener
 * that records addresses instead of opening them. The destructor unhooks the mixer and the opener
 * before the members they use are destroyed.
 */
#include "flow_fixture.h"

#include <atomic>
#include <unistd.h>

#include "flow/game_audio.h"
#include "platform/services/app_service.h"

namespace sw::test {

namespace {
std::filesystem::path freshFolder() {
    static std::atomic<int> serial{0};
    // The process id keeps parallel test programs apart, the counter the tests within one.
    auto dir = std::filesystem::temp_directory_path() /
               ("sw-flow-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
} // namespace

FlowTest::FlowTest() : dataDir(freshFolder()), store(std::make_unique<PrefsStore>(dataDir)) {
    Preferences::useStore(*store);
    GameAudio::use(&mixer, nullptr);
    AppService::get().setUrlOpener([this](std::string_view url) {
        openedUrls.emplace_back(url);
        return true;
    });
}

FlowTest::~FlowTest() {
    GameAudio::use(nullptr, nullptr);
    AppService::get().setUrlOpener(nullptr);
    std::filesystem::remove_all(dataDir);
}

void FlowTest::restart() {
    // This assignment destroys the old store, so Preferences must be given the new one straight
    // after.
    store = std::make_unique<PrefsStore>(dataDir);
    Preferences::useStore(*store);
}

void FlowTest::addEmptyScene(const std::string& name) {
    engine.scenes().add(name, [name](std::string&) { return std::make_unique<Scene>(name); });
}

} // namespace sw::test
