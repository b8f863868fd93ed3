// The yard's picker: one machine at a time runs, shows its controls and has the camera.
#include <gtest/gtest.h>

#include <functional>

#include "machine_fixture.h"
#include "machines/excavator_cutter_control.h"
#include "machines/move_script.h"
#include "machines/yard_picker.h"
#include "platform/physics/vehicle_controller.h"

namespace sw::test {
namespace {

// Builds a row of three machines that listen to the same chute axis, and checks that the picker
// lets one of them answer while the others are parked. Picking goes through btnPick, the next and
// previous buttons or a tap on a bay, and the tests then read the controls, pictures, vehicles and
// camera. The picker's lists are matched by index, so machine, controls and picture i belong
// together.
class Yard : public MachineTest {
protected:
    Yard() : picker(part("YardCanvas").addComponent<YardPicker>()) {
        for (int i = 0; i < 3; ++i) {
            Object& root = part("Machine" + std::to_string(i));
            // The machines stand 20 m apart along x, so the camera's place tells which one it is
            // at.
            root.transform().setPosition({20.0f * static_cast<float>(i), 0, 0});
            Object& machine = root.addChild("Chassis");
            auto& chute = machine.addComponent<MoveScript>();
            chute.armmain = &machine.addChild("MainArm").transform();
            chute.arm = &machine.addChild("Arm").transform();
            chute.maxLBow = 90;
            chute.value = {0, 0, 1};
            machine.addComponent<VehicleController>();
            Object& controls = root.addChild("Controls");
            // Hidden at the start, so controls that show later were turned on by the picker.
            controls.setActive(false);
            picker.machines.push_back(&machine);
            picker.controls.push_back(&controls);
            picker.pictures.push_back(&picker.object().addChild("Picture" + std::to_string(i)));
        }
        picker.camera = &part("Camera").transform();
        picker.cameraOffset = {0, 5, 10};
    }
    // Relies on each chassis having a MoveScript, as the constructor gives it; the index is not
    // checked.
    MoveScript& chute(int i) { return *picker.machines[i]->getComponent<MoveScript>(); }
    float chuteAngle(int i) { return foldAngle(chute(i).armmain->localEuler().z); }
    YardPicker& picker;
};

TEST_F(Yard, OnlyThePickedMachineAnswersItsControlsAndShowsThem) {
    // The axis stays held through the whole test. Five steps of one degree bring the first chute
    // to 5; after the pick it stays there while the third makes its own 3.
    hold("Mixture", 1);
    steps(5);
    EXPECT_NEAR(chuteAngle(0), 5, 1e-3);
    EXPECT_NEAR(chuteAngle(1), 0, 1e-3);
    EXPECT_TRUE(picker.controls[0]->activeSelf());
    EXPECT_FALSE(picker.controls[1]->activeSelf());
    EXPECT_GT(picker.pictures[0]->transform().localScale().x, picker.pictures[1]->transform().localScale().x);

    picker.btnPick(2);
    steps(3);
    EXPECT_EQ(picker.picked, 2);
    EXPECT_NEAR(chuteAngle(0), 5, 1e-3);
    EXPECT_NEAR(chuteAngle(2), 3, 1e-3);
    EXPECT_FALSE(picker.controls[0]->activeSelf());
    EXPECT_TRUE(picker.controls[2]->activeSelf());
}

TEST_F(Yard, ParkedVehiclesKeepRunningWithoutControlSoThatTheyStandOnTheirWheels) {
    picker.btnPick(1);
    for (int i = 0; i < 3; ++i) {
        VehicleController* v = picker.machines[i]->getComponent<VehicleController>();
        EXPECT_TRUE(v->enabled());
        // Parking takes away canControl but leaves the component enabled. It is checked with no
        // step in between, so btnPick itself has to make the change.
        EXPECT_EQ(v->canControl, i == 1);
    }
}

TEST_F(Yard, TappingAParkedMachinePicksIt) {
    YardBay& bay = part("Bay").addComponent<YardBay>();
    bay.picker = &picker;
    bay.index = 2;
    runFrames(1);
    bay.onPointerClick(PointerEvent{});
    EXPECT_EQ(picker.picked, 2);
    EXPECT_TRUE(picker.controls[2]->activeSelf());
}

TEST_F(Yard, NextAndPreviousGoRoundTheRow) {
    const struct {
        // A pointer to the button's method, so that one table can press next and previous in turn.
        void (YardPicker::*press)();
        int picked;
    } presses[] = {{&YardPicker::btnPrevious, 2}, {&YardPicker::btnNext, 0}, {&YardPicker::btnNext, 1},
                   {&YardPicker::btnNext, 2}, {&YardPicker::btnNext, 0}};
    runFrames(1);
    for (auto& p : presses) {
        std::invoke(p.press, picker);
        EXPECT_EQ(picker.picked, p.picked);
    }
}

TEST_F(Yard, TheCameraComesRoundToThePickedMachineAndLooksAtIt) {
    runFrames(1);
    // The first machine stands at the origin, so after one frame the camera is already at the
    // plain offset, without a journey.
    EXPECT_NEAR(glm::distance(picker.camera->position(), glm::vec3(0, 5, 10)), 0, 1e-4);
    picker.btnPick(1);
    runFor(4);
    const glm::vec3 eye = picker.camera->position();
    // Machine 1 at (20, 0, 0) plus the offset (0, 5, 10). The looser tolerance allows for a camera
    // that is still closing in after 4 s.
    EXPECT_NEAR(glm::distance(eye, glm::vec3(20, 5, 10)), 0, 0.01);
    // It looks toward the machine: straight back along -z and a little down.
    const glm::vec3 f = picker.camera->forward();
    EXPECT_LT(f.z, -0.8f);
    EXPECT_LT(f.y, 0.0f);
    EXPECT_NEAR(f.x, 0, 1e-3);
}

TEST_F(Yard, AMachineWithAViewOfItsOwnIsSeenFromThere) {
    // The list is indexed like the machines and may be shorter: entry 1 gives (20, 0, 0) + (0, 3,
    // -6), while machine 2 has no entry.
    picker.views = {glm::vec3(0), glm::vec3(0, 3, -6)};
    picker.btnPick(1);
    runFor(4);
    EXPECT_NEAR(glm::distance(picker.camera->position(), glm::vec3(20, 3, -6)), 0, 0.01);
    picker.btnPick(2);   // beyond the list of views: the common offset
    runFor(4);
    EXPECT_NEAR(glm::distance(picker.camera->position(), glm::vec3(40, 5, 10)), 0, 0.01);
}

} // namespace
} // namespace sw::test
