#pragma once
// Behaviour tests of the game flow: the engine fixture plus a preferences store in a scratch
// folder, a mixer for the global audio pause, and the web pages the game asked to open.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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

} // namespace sw::test
