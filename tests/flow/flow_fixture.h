#pragma once
// Behaviour tests of the game flow: the engine fixture plus a preferences store in a scratch
// folder, a mixer for the global audio pause, and the web pages the game asked to open.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "flow/preferences.h"
#include "platform/audio/mixer.h"
#include "platform/services/prefs_store.h"
#include "support/engine_fixture.h"

namespace sw::test {

class FlowTest : public EngineTest {
protected:
    FlowTest();
    ~FlowTest() override;

    Preferences& prefs() { return Preferences::Instance(); }
    // A new run of the program on the same saved data.
    void restart();
    // Scenes that the flow loads but a test doesn't look into: just a named, empty scene.
    void addEmptyScene(const std::string& name);

    std::filesystem::path dataDir;
    std::unique_ptr<PrefsStore> store;
    audio::Mixer mixer;
    std::vector<std::string> openedUrls;
};

// Which overlay belongs to which level: the bricks to level 6, the dig area to level 2, the pipes
// to level 7; the other levels have none. Pausing and reopening the briefing hide only the level's
// own, and leave the others as they were.
struct LevelOverlay {
    int level;
    const char* overlay;   // nullptr: a level without one
};
inline constexpr LevelOverlay kLevelOverlays[] = {{6, "Bricks"}, {7, "Pipes"}, {2, "DigArea"}, {1, nullptr},
                                                 {5, nullptr}, {9, nullptr}};
inline constexpr const char* kOverlays[] = {"Bricks", "DigArea", "Pipes"};

// Every overlay shown but the level's own (none of them hidden when `ownHidden` is false).
inline void expectOverlays(const LevelOverlay& c, bool ownHidden, const std::function<bool(const char*)>& shown) {
    for (const char* overlay : kOverlays) {
        const bool itsOwn = c.overlay && std::string_view(c.overlay) == overlay;
        EXPECT_EQ(shown(overlay), !(itsOwn && ownHidden)) << overlay;
    }
}

} // namespace sw::test
