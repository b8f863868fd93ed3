// Paging through three panels.
#include <gtest/gtest.h>

#include <functional>

#include "flow/move_level.h"
#include "platform/core/object.h"
#include "support/engine_fixture.h"

namespace sw::test {
namespace {

class Paging : public EngineTest {
protected:
    Paging() : pager(world().create("Pages").addComponent<MoveLevel>()) {
        Object* panels[3];
        for (int i = 0; i < 3; ++i) panels[i] = &pager.object().addChild("Panel" + std::to_string(i + 1));
        pager.Panel1 = panels[0];
        pager.Panel2 = panels[1];
        pager.Panel3 = panels[2];
        panels[1]->setActive(false);
        panels[2]->setActive(false);
    }
    int shownPanel() {
        int shown = 0;
        for (int i = 0; i < 3; ++i)
            if (pager.object().child(static_cast<std::size_t>(i)).activeSelf()) shown = shown * 10 + i + 1;
        return shown;
    }
    MoveLevel& pager;
};

TEST_F(Paging, ForwardAndBackwardGoRoundThePanels) {
    using Press = void (MoveLevel::*)();
    struct Step {
        Press press;
        int shownAfter;
    } steps[] = {
        // Forward round from the first, past the last back to the first; then backward from the
        // first, which leads to the last, and round again.
        {&MoveLevel::PanelLogicForward1, 2}, {&MoveLevel::PanelLogicForward2, 3}, {&MoveLevel::PanelLogicForward3, 1},
        {&MoveLevel::PanelLogicBackward1, 3}, {&MoveLevel::PanelLogicBackward3, 2}, {&MoveLevel::PanelLogicBackward2, 1},
    };
    for (const Step& s : steps) {
        std::invoke(s.press, pager);
        EXPECT_EQ(shownPanel(), s.shownAfter);
    }
}

} // namespace
} // namespace sw::test
