// The show-me hand: it waits for a pause in progress, shows the step's move on its control, goes
// at the first touch, comes back after the next pause, and follows the steps as they are done;
// the crane's steering step, which works out the move from where the hook hangs; and the steps
// that read a machine's joint or where it stands.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "flow/counter.h"
#include "flow/hint_step.h"
#include "flow/show_me_hand.h"
#include "platform/core/object.h"
#include "platform/input/input_event.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "support/engine_fixture.h"

namespace sw::test {
namespace {

// Tests the hints at two levels. Hand runs a ShowMeHand over a small canvas and watches, frame by
// frame, when the hand is up and what it shows. Steer and Machine leave the hand out and ask a
// HintStep directly: its fields are set, resolve() turns the paths into objects or gives an error,
// and then move() and done() answer from where the objects stand at that moment. Steps are mostly
// finished through the static Counter::Count, which the Hand fixture sets back to zero on both
// sides of a test.
class Hand : public EngineTest {
protected:
    Hand() {
        // The count is static and outlives a test. Left at 1 it would have the first step done
        // before the hand starts.
        Counter::Count = 0;
        Object& canvas = world().create("Canvas");
        canvas.addComponent<RectTransform>();
        canvas.addComponent<Canvas>();
        // These are bare rectangles with no Button component, so a test that needs a dimmed button
        // adds one itself.
        for (const char* name : {"Button", "Stick"}) canvas.addChild(name).addComponent<RectTransform>();
        Object& picture = canvas.addChild("Hand");
        handRect = &picture.addComponent<RectTransform>();
        picture.setActive(false);

        guide = &world().create("Hints");
        // The guide is kept inactive while it is put together, so that the hand does not start
        // before its steps and its picture are in place. Switching it on below starts it.
        guide->setActive(false);
        step("First", "1", HintStep::Gesture::Tap, "/Canvas/Button");
        step("Second", "2", HintStep::Gesture::Push, "/Canvas/Stick");
        hand = &guide->addComponent<ShowMeHand>();
        hand->hand = handRect;
        guide->setActive(true);
        runFrames(1);
    }
    ~Hand() override { Counter::Count = 0; }

    // Makes a step that is done once Counter::Count reaches the given number, written as text.
    // With "1" and "2", a count of 1 finishes the first step and a count of 2 both. The leftward
    // direction is set on both, but it shows only in the push: "Push Stick left" against "Tap
    // Button".
    void step(const char* name, const char* count, HintStep::Gesture gesture, const char* control) {
        HintStep& s = guide->addChild(name).addComponent<HintStep>();
        s.doneClass = "Counter";
        s.doneField = "Count";
        s.doneValue = count;
        s.gesture = gesture;
        s.control = control;
        s.direction = {-1, 0, 0};
    }
    bool shown() const { return handRect->object().activeSelf(); }
    void tapAnywhere() {
        // Down and Up wait in the queue for the same frame. By the frame's end the finger is up
        // again, so the hand must look at the events and not at whether a finger is down.
        InputQueue::get().push(PointerInput{kMousePointer, PointerPhase::Down, {5, 5}});
        InputQueue::get().push(PointerInput{kMousePointer, PointerPhase::Up, {5, 5}});
        runFrames(1);
    }

    // Members are set up before the constructor's body, so the UI system is there when the canvas
    // is made.
    UiSystem ui{engine};
    Object* guide = nullptr;
    RectTransform* handRect = nullptr;
    ShowMeHand* hand = nullptr;
};

TEST_F(Hand, ShowsTheMoveAfterAPauseAndGoesAtTheFirstTouch) {
    // The wait is 8 seconds. 7.8 falls just short of it and another 0.3 makes 8.1, just past it;
    // the tests below use the same pair of times.
    runFor(7.8);
    EXPECT_FALSE(shown());
    runFor(0.3);
    EXPECT_TRUE(shown());
    EXPECT_EQ(hand->shown, "Tap Button");

    tapAnywhere(); // a tap within one frame counts
    EXPECT_FALSE(shown());
    EXPECT_EQ(hand->shown, "");
    // Had the touch not started the wait again, the 8.1 seconds already run would bring the hand
    // back within this stretch.
    runFor(7.8);
    EXPECT_FALSE(shown()) << "the wait starts again at the touch";
    runFor(0.3);
    EXPECT_TRUE(shown());

    InputQueue::get().push(KeyInput{32, true});
    runFrames(1);
    EXPECT_FALSE(shown()) << "a key is a touch too";
    InputQueue::get().push(KeyInput{32, false});
}

TEST_F(Hand, StaysAwayWhileThePanelItWaitsForIsShown) {
    Object& panel = world().create("Briefing");
    hand->awayWhile = {&panel};
    // Longer than the whole wait, so it is the panel that keeps the hand away and not the clock.
    runFor(9);
    EXPECT_FALSE(shown()) << "the briefing is up";
    panel.setActive(false);
    runFor(7.8);
    EXPECT_FALSE(shown()) << "the wait starts when the briefing goes";
    runFor(0.3);
    EXPECT_TRUE(shown());
    // No touch and no progress here: the panel coming up must be enough to hide a hand already on
    // show.
    panel.setActive(true);
    runFrames(1);
    EXPECT_FALSE(shown()) << "a panel over the level puts the hand away";
}

TEST_F(Hand, WaitsForItsControlToComeUp) {
    Object& button = *world().findPath("/Canvas/Button");
    // Hidden after the hand has started, so the control's state must be looked at as time passes
    // and not just at the start.
    button.setActive(false);
    runFor(9);
    EXPECT_FALSE(shown());
    button.setActive(true);
    runFor(7.8);
    EXPECT_FALSE(shown()) << "the wait starts when the control comes up";
    runFor(0.3);
    EXPECT_TRUE(shown());
}

TEST_F(Hand, AStepCanBeDoneWhenAnObjectComesUp) {
    Object& next = world().create("NextControl");
    // Hidden before the step is taken up; an object already showing would finish the step at once.
    next.setActive(false);
    HintStep& first = *guide->child(0).getComponent<HintStep>();
    // Without a class to read, the count no longer plays a part and the object coming up is the
    // one condition left.
    first.doneClass.clear();
    first.doneShown = "/NextControl";
    // The hand started in the fixture with the step's old fields. Switching the guide off and on
    // makes it take up the new ones.
    guide->setActive(false);
    guide->setActive(true);
    runFrames(1);
    EXPECT_EQ(hand->step(), 0u);
    next.setActive(true);
    runFrames(1);
    EXPECT_EQ(hand->step(), 1u);
}

TEST_F(Hand, FollowsTheStepsAsTheyAreDone) {
    runFor(8.1);
    ASSERT_TRUE(shown());
    // Progress alone, with no touch. It must move on to the second step and also start the wait
    // afresh, as the next 8.1 seconds show.
    Counter::Count = 1;
    runFrames(1);
    EXPECT_FALSE(shown()) << "progress puts the hand away";
    EXPECT_EQ(hand->step(), 1u);
    runFor(8.1);
    EXPECT_EQ(hand->shown, "Push Stick left");
    Counter::Count = 2;
    runFor(9);
    EXPECT_FALSE(shown()) << "every step done: no more hand";
}

TEST_F(Hand, WaitsWhileItsButtonIsDimmed) {
    // Added after the hand has started, so the button has to be looked for while waiting.
    Button& button = world().findPath("/Canvas/Button")->addComponent<Button>();
    button.interactable = false;
    runFor(9);
    EXPECT_FALSE(shown()) << "a dimmed button can't be tapped yet";
    button.interactable = true;
    runFor(7.8);
    EXPECT_FALSE(shown()) << "the wait starts when the button can be tapped";
    runFor(0.3);
    EXPECT_TRUE(shown());
}

// A piece in a tray and its place: the hand presses on the piece and draws it onto the place,
// carrying a copy of the piece's picture, and leaves it there.
TEST_F(Hand, DragsThePieceFromItsTrayToItsPlace) {
    Object& canvas = *world().find("Canvas");
    Object& piece = canvas.addChild("Piece");
    piece.addComponent<RectTransform>().setAnchoredPosition({-300, -200});
    Object& picture = piece.addChild("Picture");
    // The picture sits on a child of the piece, so the hand has to look below its control for the
    // image, and takes that image's size, 80 by 40, along with its sprite and colour.
    picture.addComponent<RectTransform>().setSizeDelta({80, 40});
    Image& original = picture.addComponent<Image>();
    original.sprite = {"brick"};
    original.color = {1, 0, 0, 1};
    Object& carried = canvas.addChild("Carried");
    carried.addComponent<RectTransform>();
    carried.setActive(false);
    hand->piece = &carried.addComponent<Image>();
    Object& place = canvas.addChild("Place");
    place.addComponent<RectTransform>().setAnchoredPosition({200, 100});
    HintStep& s = *guide->child(0).getComponent<HintStep>();
    s.gesture = HintStep::Gesture::Drag;
    s.control = "/Canvas/Piece";
    s.target = "/Canvas/Place";
    guide->setActive(false);
    guide->setActive(true);

    // The times below add up from the start of the wait: at 8.3 the hand is on its way, at 8.6 it
    // presses on the piece, at 9.2 it is half way and at 10.1 it rests on the place. A change to
    // the pace of the drag moves all of these.
    runFor(8.0 + 0.3); // on its way onto the piece
    ASSERT_TRUE(shown());
    EXPECT_FALSE(carried.activeSelf()) << "nothing carried before the hand presses on the piece";
    runFor(0.3); // on the piece, pressing
    EXPECT_EQ(hand->shown, "Drag Piece to Place");
    const glm::vec2 from = piece.getComponent<RectTransform>()->screenCentre();
    const glm::vec2 to = place.getComponent<RectTransform>()->screenCentre();
    // Compares an anchored position with a point on the screen, which works while this canvas uses
    // the same units and origin for both.
    EXPECT_LT(glm::distance(handRect->anchoredPosition, from), 1.0f);
    ASSERT_TRUE(carried.activeSelf()) << "the hand takes the piece's picture";
    const Image& copy = *hand->piece.get();
    EXPECT_EQ(copy.sprite.name, "brick");
    EXPECT_EQ(copy.color, original.color);
    EXPECT_EQ(carried.getComponent<RectTransform>()->sizeDelta, glm::vec2(80, 40));
    EXPECT_LT(glm::distance(carried.getComponent<RectTransform>()->anchoredPosition, from), 1.0f);
    runFor(0.6); // half way
    EXPECT_LT(glm::distance(carried.getComponent<RectTransform>()->anchoredPosition, handRect->anchoredPosition), 1.0f)
        << "the picture goes with the fingertip";
    runFor(0.9); // drawn all the way, resting on the place
    EXPECT_LT(glm::distance(handRect->anchoredPosition, to), 1.0f);
    // The hand is drawn smaller while it presses. At full size here it would look as if it had let
    // go before the end.
    EXPECT_FLOAT_EQ(handRect->object().transform().localScale().x, 0.85f) << "still pressed on the piece";
    EXPECT_LT(glm::distance(carried.getComponent<RectTransform>()->anchoredPosition, to), 1.0f) << "left on the place";

    tapAnywhere();
    EXPECT_FALSE(carried.activeSelf()) << "the picture goes with the hand";
}

// A crane at the origin, its hook 10 m out along +z, a target placed around it.
class Steer : public EngineTest {
protected:
    Steer() {
        for (const char* name : {"Crane", "Hook", "Target", "Stick", "Down", "Up"}) world().create(name);
        world().find("Hook")->transform().setPosition({0, 3, 10});
        // The step sits on the crane itself, which is why errors about it begin with "/Crane".
        HintStep& s = world().find("Crane")->addComponent<HintStep>();
        s.gesture = HintStep::Gesture::Steer;
        s.doneClass = "Counter";
        s.doneField = "Count";
        s.doneValue = "9";
        s.control = "/Stick";
        s.mover = "/Hook";
        s.target = "/Target";
        s.pivot = "/Crane";
        s.lower = "/Down";
        s.raise = "/Up";
        // How far off the target may be and still count as under the hook, in metres.
        s.reach = 1;
        std::string error;
        // EXPECT and not ASSERT, since a constructor cannot return early the way ASSERT does.
        EXPECT_TRUE(s.resolve(error)) << error;
        step = &s;
    }
    HintStep* step = nullptr;
};

TEST_F(Steer, TurnsFirstThenRunsTheTrolleyThenLowers) {
    // The first three targets are about as far from the crane as the hook, 10 m (the third 9.9),
    // so only the bearing is wrong and the stick goes sideways. At z 14 and 6 the bearing is right
    // and the trolley runs 4 m out or in; a reachSign of -1 turns "in" into a push up. At (0.5,
    // 10.5) the target is 0.7 m away, inside the reach of 1, so the hook goes down. A carryHeight
    // of 5 is above the hook's 3 and asks for a lift, but only when the target is elsewhere.
    struct Case {
        const char* what;
        glm::vec3 target;
        float carryHeight, turnSign, reachSign;
        HintStep::Gesture gesture;
        const char* control;
        glm::vec2 direction;
    } cases[] = {
        {"round to +x: a positive turn", {10, 0, 0}, 0, 1, 1, HintStep::Gesture::Push, "Stick", {1, 0}},
        {"the same, on a stick the other way", {10, 0, 0}, 0, -1, 1, HintStep::Gesture::Push, "Stick", {-1, 0}},
        {"round to -x", {-7, 0, 7}, 0, 1, 1, HintStep::Gesture::Push, "Stick", {-1, 0}},
        {"further out", {0, 0, 14}, 0, 1, 1, HintStep::Gesture::Push, "Stick", {0, 1}},
        {"further in, trolley in on a stick pushed up", {0, 0, 6}, 0, 1, -1, HintStep::Gesture::Push, "Stick", {0, 1}},
        {"over it, within reach", {0.5f, 0, 10.5f}, 0, 1, 1, HintStep::Gesture::Hold, "Down", {0, 0}},
        {"over it while low with a load: still lowered", {0, 0, 10}, 5, 1, 1, HintStep::Gesture::Hold, "Down", {0, 0}},
        {"away while low with a load: up first", {10, 0, 0}, 5, 1, 1, HintStep::Gesture::Hold, "Up", {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No resolve() after these changes: move() reads positions, height and signs afresh at
        // each call.
        world().find("Target")->transform().setPosition(c.target);
        step->carryHeight = c.carryHeight;
        step->turnSign = c.turnSign;
        step->reachSign = c.reachSign;
        const HintStep::Move move = step->move();
        EXPECT_EQ(move.gesture, c.gesture);
        ASSERT_NE(move.control, nullptr);
        EXPECT_EQ(move.control->name, c.control);
        // Compared exactly, since a push is a whole unit along one axis, however far there is to
        // go.
        EXPECT_EQ(move.direction, c.direction);
    }
}

// A swinging hook: where it comes down is the ring under the trolley, and only its height is
// read from the hook itself.
TEST_F(Steer, ReadsTheRingUnderTheTrolleyAndTheHooksHeight) {
    world().create("Ring").transform().setPosition({0, 0, 10});
    world().find("Hook")->transform().setPosition({3, 8, 10}); // swung 3 m to the side, lifted
    // The ring now tells where the hook would land, while the hook gives just the height. Paths
    // have changed, so the step is resolved again below.
    step->mover = "/Ring";
    step->hook = "/Hook";
    step->carryHeight = 5;
    std::string error;
    ASSERT_TRUE(step->resolve(error)) << error;

    // The ring is exactly over this target, while the swung hook is 3 m off, beyond the reach of
    // 1. Measured from the hook, the answer would be a push.
    world().find("Target")->transform().setPosition({0, 0, 10});
    EXPECT_EQ(step->move().gesture, HintStep::Gesture::Hold) << "the ring is over it, wherever the hook swings";
    EXPECT_EQ(step->move().control->name, "Down");

    world().find("Target")->transform().setPosition({10, 0, 0});
    // The hook's 8 m is above the 5 needed for carrying. The ring stands at 0, and taking the
    // height from it would ask for a lift first.
    EXPECT_EQ(step->move().gesture, HintStep::Gesture::Push) << "the hook is high enough to carry, the ring low";
    // At 3 m the hook is below the carrying height again, so it goes up before the crane turns.
    world().find("Hook")->transform().setPosition({3, 3, 10});
    EXPECT_EQ(step->move().control->name, "Up");
}

TEST_F(Steer, AnObjectThatIsNotThereIsNamed) {
    step->target = "/Nowhere";
    std::string error;
    EXPECT_FALSE(step->resolve(error));
    // The message gives the object that holds the step, the class, and then the path that led
    // nowhere.
    EXPECT_EQ(error, "/Crane: HintStep: nothing at /Nowhere");
}

// A machine's joint and a place it works at: steps done by how far a joint has turned or by
// where the machine stands, and the swing to and fro through a wall.
class Machine : public EngineTest {
protected:
    // The step is left unresolved, because each test first sets the fields it is about.
    Machine() {
        for (const char* name : {"Joint", "Machine", "Work", "Stick"}) world().create(name);
        world().find("Work")->transform().setPosition({0, 0, 10});
        step = &world().create("Step").addComponent<HintStep>();
        step->gesture = HintStep::Gesture::Push;
        step->control = "/Stick";
        step->jointAxis = HintStep::Axis::Y;
    }
    void resolve() {
        std::string error;
        // A failure here leaves this helper and not the test that called it.
        ASSERT_TRUE(step->resolve(error)) << error;
    }
    void turnTo(float degrees) { world().find("Joint")->transform().setLocalEuler({0, degrees, 0}); }
    HintStep* step = nullptr;
};

TEST_F(Machine, AStepCanBeDoneByAJointsAngleOrByWhereAMachineStands) {
    step->doneJoint = "/Joint";
    step->doneAxis = HintStep::Axis::Y;
    // Both ends belong to the range: 15 and 90 count as done, 14.9 does not.
    step->doneMin = 15;
    step->doneMax = 90;
    resolve();
    struct Case {
        float degrees;
        bool done;
    } angles[] = {{0, false}, {14.9f, false}, {15, true}, {90, true}, {120, false}, {-20, false}, {340, false}};
    for (const Case& c : angles) {
        turnTo(c.degrees);
        EXPECT_EQ(step->done(), c.done) << c.degrees << " degrees (read folded, so 340 is -20)";
    }
    {
        step->doneMin = 90;
        step->doneMax = 15;
        std::string error;
        EXPECT_FALSE(step->resolve(error));
        EXPECT_EQ(error, "/Step: HintStep: doneMin 90 is not below doneMax 15");
    }

    // The joint is cleared so that nearness alone decides, without the range left reversed above
    // being checked again.
    step->doneJoint.clear();
    step->doneNear = "/Machine";
    step->doneNearTo = "/Work";
    step->doneWithin = 6;
    resolve();
    // The work is at z 10 and the limit is 6: z 3.9 is 6.1 away and too far, 4.1 and 15.9 are 5.9
    // away on either side. The last place is 6 off on both axes, which makes 8.5 in a straight
    // line, so it is not near.
    struct Place {
        glm::vec3 at;
        bool done;
    } places[] = {{{0, 0, 0}, false}, {{0, 0, 3.9f}, false}, {{0, 0, 4.1f}, true}, {{0, 0, 15.9f}, true}, {{6, 0, 4}, false}};
    for (const Place& p : places) {
        world().find("Machine")->transform().setPosition(p.at);
        EXPECT_EQ(step->done(), p.done) << p.at.x << " " << p.at.z;
    }

    step->doneNearTo.clear();
    std::string error;
    EXPECT_FALSE(step->resolve(error));
    EXPECT_EQ(error, "/Step: HintStep: doneNearTo is not set");
}

TEST_F(Machine, ASwingTurnsBackAtEachEnd) {
    step->gesture = HintStep::Gesture::Swing;
    step->doneClass = "Counter";
    step->doneField = "Count";
    step->doneValue = "9";
    step->direction = {1, 0, 0};
    step->joint = "/Joint";
    step->jointFrom = -40;
    step->jointTo = 40;
    resolve();
    // The order matters, because the step remembers which way it is going: at 0 degrees it pushes
    // 1 on the way out, but -1 after the joint has been at 40. It turns round at or past an end,
    // as 40 and -45 show.
    struct Case {
        const char* what;
        float degrees;
        float push;
    } cases[] = {
        {"from the middle, the way given", 0, 1},   {"on towards its end", 39, 1},
        {"at its end: back", 40, -1},               {"on back through the middle", 0, -1},
        {"past its other end: the way given again", -45, 1}, {"and on", 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        turnTo(c.degrees);
        const HintStep::Move move = step->move();
        // A swing is handed to the hand as a plain push, one way at a time.
        EXPECT_EQ(move.gesture, HintStep::Gesture::Push);
        EXPECT_EQ(move.direction, glm::vec2(c.push, 0));
    }

    std::string error;
    step->jointFrom = 40;
    step->jointTo = -40;
    EXPECT_FALSE(step->resolve(error));
    EXPECT_EQ(error, "/Step: HintStep: jointFrom 40 is not below jointTo -40");

    step->joint.clear();
    EXPECT_FALSE(step->resolve(error));
    // The range is still the wrong way round here, so this also shows that a missing joint is
    // reported before a bad range.
    EXPECT_EQ(error, "/Step: HintStep: joint is not set");
}

// A bucket opened only once the machine has turned it over the truck: short of the range, the
// turn; past it, back; within it, the step's own move.
TEST_F(Machine, ALineUpTurnsTheJointIntoItsRangeFirst) {
    world().create("TurnStick");
    step->gesture = HintStep::Gesture::LineUp;
    step->doneClass = "Counter";
    step->doneField = "Count";
    step->doneValue = "9";
    step->direction = {-1, 0, 0};
    step->joint = "/Joint";
    step->jointFrom = 80;
    step->jointTo = 100;
    step->lineUp = "/TurnStick";
    step->lineUpDirection = {1, 0, 0};
    resolve();
    // From 80 to 100, ends included, the step's own move on Stick is given. Below that the turn
    // goes the way of lineUpDirection, and above it the opposite way. At 101 the direction equals
    // Stick's own, (-1, 0), so the control's name is what tells the two apart. Unlike a swing, the
    // answer depends on the present angle alone.
    struct Case {
        float degrees;
        const char* control;
        glm::vec2 direction;
    } cases[] = {{0, "TurnStick", {1, 0}}, {79, "TurnStick", {1, 0}}, {80, "Stick", {-1, 0}},
                 {100, "Stick", {-1, 0}}, {101, "TurnStick", {-1, 0}}, {-30, "TurnStick", {1, 0}}};
    for (const Case& c : cases) {
        turnTo(c.degrees);
        const HintStep::Move move = step->move();
        ASSERT_NE(move.control, nullptr);
        EXPECT_EQ(move.control->name, c.control) << c.degrees;
        EXPECT_EQ(move.direction, c.direction) << c.degrees;
    }

    step->lineUp.clear();
    std::string error;
    EXPECT_FALSE(step->resolve(error));
    EXPECT_EQ(error, "/Step: HintStep: lineUp is not set");
}

} // namespace
} // namespace sw::test
