// Press, release, click, enter and exit; drags, drops and their order; several pointers at once.
#include <gtest/gtest.h>

#include <functional>

#include <algorithm>

#include "event_recorders.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "ui_fixture.h"

namespace sw::test {
namespace {

using Lines = std::vector<std::string>;

// The fixture lays out a tray with a draggable piece, a wall with a slot, and a button, each with
// a recorder that logs the events it receives. Tests feed pointer input through the helpers and
// compare the whole log, so both the set of events and their order are fixed. Piece has no
// PressLog at first, so presses on it stay out of the log unless a test adds one.
class PointerEvents : public UiTest {
protected:
    PointerEvents() {
        Object& canvas = createCanvas(world(), "Canvas");
        // A tray with a piece on it, and a wall whose slot is a drop target.
        tray = &createElement(canvas, "Tray", {0, 0, 400, 200});
        tray->addComponent<Image>();
        piece = &createElement(*tray, "Piece", {50, 50, 100, 100});   // 50..150 on screen
        piece->addComponent<Image>();
        piece->addComponent<DragLog>();
        wall = &createElement(canvas, "Wall", {600, 300, 400, 300});
        // The wall gets a drop recorder but no Image, while the slot gets an Image but no handler.
        // A drop therefore hits the slot and has to be passed up to the wall.
        wall->addComponent<DropLog>();
        slot = &createElement(*wall, "Slot", {100, 100, 100, 100});   // 700..800 x 400..500
        slot->addComponent<Image>();
        button = &createElement(canvas, "Button", {1000, 50, 200, 80});
        button->addComponent<Image>();
        button->addComponent<PressLog>();
        // One frame places the elements before the first pointer event is tested against them.
        runFrames(1);
    }
    Object* tray = nullptr;
    Object* piece = nullptr;
    Object* wall = nullptr;
    Object* slot = nullptr;
    Object* button = nullptr;
};

TEST_F(PointerEvents, AClickComesOnReleaseOverThePressedObject) {
    down({1100, 90}, 1);
    EXPECT_EQ(logLines(), (Lines{"Button enter", "Button down"}));
    // The move is 51 pixels, well over the drag threshold, but the button handles no drags, so the
    // press stays a click.
    moveTo({1150, 100}, 1);
    up({1150, 100}, 1);
    // The exit follows the click because pointer 1 is a finger, which hovers over nothing once it
    // is lifted. The mouse stays over the object and gives no exit on release.
    EXPECT_EQ(logLines(), (Lines{"Button enter", "Button down", "Button up", "Button click", "Button exit"}));
}

TEST_F(PointerEvents, AReleaseAwayFromThePressedObjectGivesNoClick) {
    down({1100, 90});
    moveTo({900, 90});
    up({900, 90});
    EXPECT_EQ(logLines(), (Lines{"Button enter", "Button down", "Button exit", "Button up"}))
        << "the release still goes to the object that took the press";
    down({900, 90});
    // The pointer moves onto the button with the release, so the button sees it enter, but it took
    // no press and gets neither up nor click.
    up({1100, 90});
    EXPECT_EQ(logLines().back(), "Button enter") << "nor does a press elsewhere released over it";
}

TEST_F(PointerEvents, TheMouseHoversWithoutPressing) {
    moveTo({1100, 90});
    // A move inside the button adds nothing to the log, since enter and exit come only when the
    // object under the pointer changes.
    moveTo({1110, 95});
    moveTo({10, 400});
    EXPECT_EQ(logLines(), (Lines{"Button enter", "Button exit"}));
}

TEST_F(PointerEvents, ADragBeginsAfterTenPixels) {
    down({100, 100});
    moveTo({109, 100});
    EXPECT_EQ(logLines(), Lines{}) << "9 pixels";
    // The offset from the press is 6, 8, and sqrt(36 + 64) is exactly 10, so the threshold itself
    // already starts the drag. The last move alone is only about 8.5 pixels long, which shows that
    // the distance is measured from the press.
    moveTo({106, 108});
    EXPECT_EQ(logLines(), (Lines{"Piece begin drag at 106 108", "Piece drag"})) << "10 pixels from the press";
    moveTo({200, 150});
    EXPECT_EQ(logLines().back(), "Piece drag") << "a drag event on each move";
    // The dragged piece's centre follows the pointer.
    EXPECT_EQ(piece->transform().position(), glm::vec3(200, 150, 0));
    EXPECT_TRUE(ui.events().dragging(kMousePointer));
}

TEST_F(PointerEvents, APressThatBecomesADragGivesNoClick) {
    piece->addComponent<PressLog>();
    down({100, 100});
    moveTo({130, 100});
    up({130, 100});
    // The release still reaches the pressed object, and before the drag end, but the click is
    // dropped once a drag has begun.
    EXPECT_EQ(logLines(), (Lines{"Piece enter", "Piece down", "Piece begin drag at 130 100", "Piece drag", "Piece up",
                                 "Piece end drag"}));

    // Moving less than the threshold is still a click.
    Log::get().clear();
    down({100, 100});
    // Five pixels each way is about 7.1 from the press, below the threshold of 10.
    moveTo({105, 105});
    up({105, 105});
    // No second enter appears, because the mouse stayed over the piece after the first release.
    EXPECT_EQ(logLines(), (Lines{"Piece down", "Piece up", "Piece click"}));
}

TEST_F(PointerEvents, TheDropComesBeforeTheDragEndAndIsFoundUpFromTheHit) {
    down({100, 100});
    moveTo({400, 300});
    moveTo({750, 450});   // over the slot, whose parent wall takes drops
    up({750, 450});
    // The drop has to come first so that its target can decide about the piece before the piece
    // handles the end of its drag and returns home.
    EXPECT_EQ(logLines(), (Lines{"Piece begin drag at 400 300", "Piece drag", "Piece drag", "Wall drop of Piece", "Piece end drag"}));
    EXPECT_EQ(piece->transform().position(), glm::vec3(100, 100, 0)) << "not taken: back home";
}

TEST_F(PointerEvents, ADropThatHidesTheDraggedObjectLeavesItWhereItWas) {
    // The wall now hides the piece when it is dropped, so the piece is already inactive when the
    // drag end is due.
    wall->getComponent<DropLog>()->takesPiece = true;
    down({100, 100});
    moveTo({750, 450});
    up({750, 450});
    EXPECT_EQ(logLines(), (Lines{"Piece begin drag at 750 450", "Piece drag", "Wall drop of Piece"}))
        << "no drag end reaches a hidden piece";
    EXPECT_FALSE(piece->activeInHierarchy());
    // The return home is part of the piece's drag end. As that never arrives, the piece stays at
    // the drop point.
    EXPECT_EQ(piece->transform().position(), glm::vec3(750, 450, 0));
}

TEST_F(PointerEvents, ADropOutsideEveryTargetOnlyEndsTheDrag) {
    down({100, 100});
    // This point lies outside both the tray and the wall, which covers 600..1000 x 300..600, so
    // there is no target to look up from.
    moveTo({500, 650});
    up({500, 650});
    EXPECT_EQ(logLines(), (Lines{"Piece begin drag at 500 650", "Piece drag", "Piece end drag"}));
}

TEST_F(PointerEvents, ALostPointerEndsItsDragWithoutDropOrClick) {
    piece->addComponent<PressLog>();
    down({100, 100});
    // The pointer is put over the slot on purpose: a normal release here would give a drop on the
    // wall.
    moveTo({750, 450});
    queue(PointerPhase::Cancel, {750, 450});
    runFrames(1);
    // The exit comes before the drag begins, because the pointer has left the piece before the
    // piece is moved after it. The cancel then sends up and drag end, so that both handlers can
    // put their state back.
    EXPECT_EQ(logLines(), (Lines{"Piece enter", "Piece down", "Piece exit", "Piece begin drag at 750 450", "Piece drag",
                                 "Piece up", "Piece end drag"}));
}

TEST_F(PointerEvents, AnObjectHiddenDuringAPressReceivesNothingMore) {
    down({1100, 90});
    button->setActive(false);
    up({1100, 90});
    // The hidden button gets no up, no click and no exit, so a component that keeps a pressed
    // state must reset it by itself when it is hidden.
    EXPECT_EQ(logLines(), (Lines{"Button enter", "Button down"}));
}

TEST_F(PointerEvents, TwoFingersPressTwoThingsAtOnce) {
    piece->addComponent<PressLog>();
    // Four events of two fingers are handled in a single frame. They must run in the order they
    // were queued, with press and drag state kept per pointer id, or finger 2's release would end
    // finger 1's drag.
    queue(PointerPhase::Down, {100, 100}, 1);
    queue(PointerPhase::Down, {1100, 90}, 2);
    queue(PointerPhase::Move, {400, 300}, 1);
    queue(PointerPhase::Up, {1100, 90}, 2);
    runFrames(1);
    EXPECT_EQ(logLines(), (Lines{"Piece enter", "Piece down", "Button enter", "Button down", "Piece exit",
                                 "Piece begin drag at 400 300", "Piece drag", "Button up", "Button click", "Button exit"}));
    EXPECT_TRUE(ui.events().dragging(1)) << "the first finger's drag goes on";
    up({400, 300}, 1);
    EXPECT_EQ(logLines().back(), "Piece end drag");
}

// Logs each press move it receives with the pointer's position.
class Knob : public Behaviour, public PointerDownHandler, public PointerMoveHandler {
    SW_TYPE(Knob, Behaviour)
public:
    void onPointerDown(const PointerEvent&) override {}
    void onPointerMove(const PointerEvent& e) override {
        // The delta is counted from the pointer's previous position, not from the press. The hit
        // is the object under the pointer now, which may differ from the pressed one or be null.
        log("moved by " + num(e.delta.x) + " to " + num(e.position.x) + " over " + (e.hit ? e.hit->name : "nothing"));
    }
};
SW_REGISTER(Knob) {}

TEST_F(PointerEvents, EveryMoveOfAHeldPressGoesToThePressedObject) {
    button->addComponent<Knob>();
    down({1100, 90});
    moveTo({1101, 90});
    // The move leaves the button for the bare part of the tray: 300 - 1101 = -801. The pressed
    // knob still receives it, after the button's exit.
    moveTo({300, 90});
    EXPECT_EQ(logLines(), (Lines{"Button enter", "Button down", "moved by 1 to 1101 over Button", "Button exit",
                                 "moved by -801 to 300 over Tray"}));
}

class ButtonTest : public PointerEvents {
protected:
    // The button object already carries an Image and a PressLog, so the log shows the raw pointer
    // events along with whatever the Button does on a click.
    ButtonTest() { b = &button->addComponent<Button>(); }
    Button* b = nullptr;
};

// A behaviour with a method that a button's scene binding calls.
class Menu : public Behaviour {
    SW_TYPE(Menu, Behaviour)
public:
    void btn_Play() { log("bound play"); }
};
// The binding holds class and method as strings, so the method must be registered under the same
// name for a click to find it.
SW_REGISTER(Menu) { type.method("btn_Play", &Menu::btn_Play); }

TEST_F(ButtonTest, AClickRunsTheBindingsThenTheListenersInOrder) {
    Object& menu = world().create("Menu");
    menu.addComponent<Menu>();
    // The last member is the optional argument, and nullopt fits a method that takes none.
    b->onClick.push_back({&menu, "Menu", "btn_Play", std::nullopt});
    b->addListener([] { log("first"); });
    b->addListener([] { log("second"); });
    tap({1100, 90});
    EXPECT_EQ(logLines(), (Lines{"Button enter", "Button down", "Button up", "Button click", "bound play", "first", "second"}));
}

TEST_F(ButtonTest, ListenersRemovedOneByOneOrAllThenAdded) {
    const ListenerId first = b->addListener([] { log("first"); });
    const ListenerId second = b->addListener([] { log("second"); });
    b->addListener([] { log("third"); });
    // The result tells whether the id was still registered, so removing twice does no harm and
    // reports false. The ids that stay keep their order.
    EXPECT_TRUE(b->removeListener(second));
    EXPECT_FALSE(b->removeListener(second)) << "already gone";
    tap({1100, 90});
    EXPECT_EQ(Lines(logLines().end() - 2, logLines().end()), (Lines{"first", "third"}));

    b->removeAllListeners();
    EXPECT_FALSE(b->removeListener(first));
    b->addListener([] { log("fourth"); });
    Log::get().clear();
    tap({1100, 90});
    // There is no enter this time, as the mouse never left the button after the first tap.
    EXPECT_EQ(logLines(), (Lines{"Button down", "Button up", "Button click", "fourth"}));
}

TEST_F(ButtonTest, AListenerRemovedDuringAClickIsNotCalled) {
    // Declared before the first listener because that one captures it by reference, while its
    // value is known only after the second listener is added.
    ListenerId later = 0;
    b->addListener([&] {
        log("first");
        // The list changes while it is being run. A listener removed now must be skipped in this
        // same click, and one added now must wait for the next, so the first click ends with the
        // line "first".
        b->removeListener(later);
        b->addListener([] { log("added during the click"); });
    });
    later = b->addListener([] { log("removed by the first"); });
    tap({1100, 90});
    EXPECT_EQ(logLines().back(), "first");
    Log::get().clear();
    tap({1100, 90});
    EXPECT_EQ(logLines().back(), "added during the click");
}

TEST_F(ButtonTest, ANonInteractableButtonGivesNoClick) {
    b->interactable = false;
    b->addListener([] { log("clicked"); });
    down({1100, 90});
    EXPECT_FALSE(b->pressed());
    up({1100, 90});
    EXPECT_EQ(std::count(logLines().begin(), logLines().end(), "clicked"), 0);
    // The button still takes the hit while it is not interactable, so a click does not fall
    // through to an element below it.
    EXPECT_EQ(ui.events().raycast({1100, 90}), button) << "it still covers what lies below";
}

TEST_F(ButtonTest, AButtonHiddenWhileHeldComesBackUnpressed) {
    // Each case hides and shows the button by a different route: its own object, its parent, which
    // is the canvas, or the component alone.
    struct Case { const char* what; std::function<void(bool)> show; };
    const Case cases[] = {
        {"its object hidden", [&](bool on) { button->setActive(on); }},
        {"its parent hidden", [&](bool on) { button->parent()->setActive(on); }},
        {"the button disabled", [&](bool on) { b->setEnabled(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        down({1100, 90});
        ASSERT_TRUE(b->pressed());
        c.show(false);
        // The button is shown again while the mouse is still held down, and no release came in
        // between to clear the pressed state.
        c.show(true);
        EXPECT_FALSE(b->pressed());
        EXPECT_EQ(b->tint(), b->normalColor);
        // Releases the mouse so that the next case can start with a fresh press.
        up({1100, 90});
    }
}

TEST_F(ButtonTest, ACopyOfAButtonHasItsBindingsButNotTheListeners) {
    // An empty binding is enough, as the copy is never clicked and only the number of entries is
    // compared.
    b->onClick.push_back({});
    b->addListener([] {});
    Object& copy = world().instantiate(*button, world().find("Canvas"));
    EXPECT_EQ(copy.getComponent<Button>()->onClick.size(), 1u);
    EXPECT_EQ(copy.getComponent<Button>()->listenerCount(), 0u);
}

} // namespace
} // namespace sw::test
