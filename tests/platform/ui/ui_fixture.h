#pragma once
// A headless engine with the UI system in its input stage, and pointer input as a device would
// give it: events wait in the input queue for the next frame.
#include <glm/vec2.hpp>

#include "platform/core/object.h"
#include "platform/input/input_event.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_system.h"
#include "support/engine_fixture.h"

namespace sw::test {

class UiTest : public EngineTest {
protected:
    void queue(PointerPhase phase, glm::vec2 at, int pointer = kMousePointer) {
        InputQueue::get().push(PointerInput{pointer, phase, at});
    }
    // One event, delivered in the next frame.
    void down(glm::vec2 at, int pointer = kMousePointer) { queue(PointerPhase::Down, at, pointer), runFrames(1); }
    void moveTo(glm::vec2 at, int pointer = kMousePointer) { queue(PointerPhase::Move, at, pointer), runFrames(1); }
    void up(glm::vec2 at, int pointer = kMousePointer) { queue(PointerPhase::Up, at, pointer), runFrames(1); }
    void tap(glm::vec2 at, int pointer = kMousePointer) { down(at, pointer), up(at, pointer); }

    static glm::vec2 centreOf(Object& o) { return o.getComponent<RectTransform>()->screenCentre(); }

    UiSystem ui{engine};
};

} // namespace sw::test
