#pragma once
// The real main menu scene file, played with taps through the UI as a player's finger would, with
// the grown-up's gate in front of the opener and the settings on the test's store.
#include <string>

#include "flow_fixture.h"
#include "platform/reflect/template_library.h"
#include "platform/ui/ui_system.h"

namespace sw::test {

class MenuTaps : public FlowTest {
protected:
    MenuTaps();
    void tapAt(glm::vec2 at);
    void tap(const std::string& path);
    // Presses at `from`, moves to each point in turn, one a frame, and releases at the last.
    void slide(glm::vec2 from, std::initializer_list<glm::vec2> through);
    glm::vec2 centreOf(const std::string& path);

    TemplateLibrary templates;
    UiSystem ui{engine};
};

} // namespace sw::test
