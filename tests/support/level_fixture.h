#pragma once
// Behaviour tests of a level's own pieces: a headless engine with the UI and tweens in its frame, a
// preferences store in a scratch folder, and a small level run (the managers and their panels)
// around the test's own objects, read from scene text as a level file would be.
// Pointers are driven as devices give them: the mouse is pointer 0, fingers count from 1.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "flow/preferences.h"
#include "platform/input/input_event.h"
#include "platform/reflect/template_library.h"
#include "platform/services/prefs_store.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/ui_system.h"
#include "support/engine_fixture.h"

namespace sw::test {

class LevelTest : public EngineTest {
protected:
    LevelTest();
    ~LevelTest() override;

    // Loads "GamePlay" with the level run around `objects` (root objects in scene-file form, each
    // starting "  - name:") while `level` is the stored level, and runs the first frame.
    void load(std::string_view objects, int level, int unlocked);
    Object& at(std::string_view path);
    // The screen point in the middle of a UI element.
    glm::vec2 centreOf(std::string_view path);

    void down(glm::vec2 at, int pointer = kMousePointer) { queue(PointerPhase::Down, at, pointer), runFrames(1); }
    void moveTo(glm::vec2 at, int pointer = kMousePointer) { queue(PointerPhase::Move, at, pointer), runFrames(1); }
    void up(glm::vec2 at, int pointer = kMousePointer) { queue(PointerPhase::Up, at, pointer), runFrames(1); }
    // Presses on `from`, moves there in a few steps, and releases at `to`.
    void drag(glm::vec2 from, glm::vec2 to, int pointer = kMousePointer);
    void queue(PointerPhase phase, glm::vec2 at, int pointer) { InputQueue::get().push(PointerInput{pointer, phase, at}); }

    bool completed() const;
    Preferences& prefs() { return Preferences::Instance(); }

    TweenSystem tweens;
    UiSystem ui{engine};

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<PrefsStore> store_;
    TemplateLibrary templates_;
};

} // namespace sw::test
