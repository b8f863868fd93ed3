// A guidance mark that is up only while it has something to say: while what it waits on is shown,
// what it waits to go is hidden, and its buttons can be pressed.
#include <gtest/gtest.h>

#include "missions/show_while.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "support/engine_fixture.h"

namespace sw::test {
namespace {

class Mark : public EngineTest {
protected:
    Mark() {
        mark = &world().create("Mark");
        mudInBucket = &world().create("MudInBucket");
        loadInTruck = &world().create("LoadInTruck");
        crane = &world().create("CraneButton").addComponent<Button>();
        ShowWhile& rule = world().create("Rule").addComponent<ShowWhile>();
        rule.Show = mark;
        rule.WhileShown = {mudInBucket};
        rule.WhileHidden = {loadInTruck};
        rule.WhileReady = {crane};
    }
    Object* mark = nullptr;
    Object* mudInBucket = nullptr;
    Object* loadInTruck = nullptr;
    Button* crane = nullptr;
};

TEST_F(Mark, IsUpOnlyWhileEveryConditionHolds) {
    const struct {
        bool mud, load, ready, up;
    } table[] = {
        {true, false, true, true},
        {false, false, true, false},
        {true, true, true, false},
        {true, false, false, false},
        // And back up once all hold again.
        {true, false, true, true},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(testing::Message() << "mud " << row.mud << ", load " << row.load << ", ready " << row.ready);
        mudInBucket->setActive(row.mud);
        loadInTruck->setActive(row.load);
        crane->interactable = row.ready;
        runFrames(1);
        EXPECT_EQ(mark->activeSelf(), row.up);
    }
}

TEST_F(Mark, ConditionsUnderAHiddenParentCountAsHidden) {
    Object& overlay = world().create("Overlay");
    mudInBucket->setParent(&overlay);
    loadInTruck->setActive(false);
    runFrames(1);
    ASSERT_TRUE(mark->activeSelf());
    overlay.setActive(false);
    runFrames(1);
    EXPECT_FALSE(mark->activeSelf());
}

} // namespace
} // namespace sw::test
