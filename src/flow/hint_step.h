#pragma once
// One step of a level, as its show-me hand knows it (the objects it names are paths from the
// scene's roots, since a level's hints sit in a template of their own beside the level): when the step is done (a field of a behaviour
// reaching a value, as a scenario's "expect field" reads it) and the move that does it, shown on
// the control that makes it:
//   Tap    the button `control` tapped;
//   Hold   the button `control` pressed and held;
//   Push   the stick `control` pushed `direction` (x right, y up) and held;
//   Drag   the piece `control` taken from its tray and drawn onto its place, `target`;
//   Steer  a crane's hook brought over `target`: the stick `control` pushed the way that turns
//          the crane (x) or runs the trolley (y) towards it, then `lower` held; first, if `hook`
//          is below `carryHeight`, `raise` held (a load is lifted before it is carried). Where the
//          hook comes down is `mover`, the point under the trolley the hook hangs from: the hook
//          itself swings behind the trolley as the crane turns and past it when the crane stops,
//          and a move read from it would send the player back and forth;
//   Swing  the stick `control` pushed `direction` until `joint` has turned to `jointTo`, then
//          the other way until it is back at `jointFrom`, and so on (a cutter swung to and fro
//          through a wall);
//   LineUp first `joint` brought within [`jointFrom`, `jointTo`]: the stick `lineUp` pushed
//          `lineUpDirection` (which turns the joint the positive way) while it is short of the
//          range, the other way while it is past; there, the stick `control` pushed `direction`
//          (a bucket opened only once it is over the truck).
// A joint's angle is its local Euler component about `jointAxis`, folded into (-180, 180], as
// the machines test their limits.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include <string>

namespace sw {

class HintStep : public Behaviour {
    SW_TYPE(HintStep, Behaviour)
public:
    enum class Gesture { Tap, Hold, Push, Steer, Drag, Swing, LineUp };
    enum class Axis { X, Y, Z };

    // Done when `doneClass`.`doneField` reads `doneValue`: on `doneObject`'s component, or the
    // class-wide field when there is no object. Or, with `doneShown` and no class, done once the
    // object at `doneShown` is shown (the next control coming up, a level's closing panel). Or,
    // with `doneJoint`, done while that joint's angle about `doneAxis` lies in [`doneMin`,
    // `doneMax`] (a boom raised high enough). Or, with `doneNear`, done once that object is
    // within `doneWithin` metres of `doneNearTo` (a machine driven up to its work).
    std::string doneShown;
    std::string doneJoint;
    Axis doneAxis = Axis::Z;
    float doneMin = -180, doneMax = 180;
    std::string doneNear, doneNearTo;
    float doneWithin = 1;
    std::string doneObject;
    std::string doneClass;
    std::string doneField;
    std::string doneValue;

    Gesture gesture = Gesture::Tap;
    std::string control;
    glm::vec3 direction{0, 1, 0};
    std::string mover, hook, target, pivot, lower, raise;
    float carryHeight = 0;
    float reach = 1;           // metres from the target that count as over it
    // Which way the crane's stick turns it and runs its trolley: +1 when pushing right turns it
    // the positive way about y, and pushing up runs the trolley out.
    float turnSign = 1;
    float reachSign = 1;
    std::string joint;
    Axis jointAxis = Axis::Z;
    float jointFrom = 0, jointTo = 0;
    std::string lineUp;
    glm::vec3 lineUpDirection{1, 0, 0};

    // Finds the objects the step names; what isn't there is said in the error, path and all.
    bool resolve(std::string& error);
    bool done() const;

    // The move to show now (a swing turns about where it has got to).
    struct Move {
        Gesture gesture = Gesture::Tap; // Tap, Hold, Push or Drag
        Object* control = nullptr;
        glm::vec2 direction{0};
        Object* to = nullptr;           // where a dragged piece goes
    };
    Move move();

private:
    struct Found {
        Ref<Object> shown, done, control, mover, hook, target, pivot, lower, raise, doneJoint, near, nearTo, joint, lineUp;
        const TypeInfo* doneType = nullptr;   // the class whose field says the step is done
    } found_;
    bool swingingBack_ = false;
};

} // namespace sw
