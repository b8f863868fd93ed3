#pragma once
// Machines built in code for behaviour tests: frames one physics step long, axes held by the test.
#include <string>

#include <glm/vec3.hpp>

#include "platform/core/euler.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/input/virtual_axes.h"
#include "support/engine_fixture.h"

namespace sw::test {

class MachineTest : public EngineTest {
protected:
    MachineTest() { VirtualAxes::get().clear(); }
    ~MachineTest() override { VirtualAxes::get().clear(); }

    static void hold(const std::string& axis, float value) { VirtualAxes::get().set(axis, "test", value); }
    // Runs frames of exactly one physics step each.
    void steps(int n) { runFrames(n, Time::kPhysicsStep); }
    Object& part(const std::string& name, Object* parent = nullptr) { return world().create(name, parent); }
};

inline float component(const glm::vec3& e, int axis) { return axis == 0 ? e.x : axis == 1 ? e.y : e.z; }

} // namespace sw::test
