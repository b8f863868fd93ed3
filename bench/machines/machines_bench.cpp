// Every machine of the yard worked at once: the yard scene loaded from its file, every machine's
// behaviours running and every axis of every machine held at full deflection, turned round every
// 100 steps so that the joints keep travelling instead of resting at their limits. One iteration
// is one frame of exactly one physics step (machines, ropes, vehicles, hydraulic cylinders);
// the benchmark reports the time per step over 1,000 steps.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "machines/yard_picker.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/input/virtual_axes.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/vehicle_controller.h"
#include "platform/reflect/scene_loader.h"
#include "platform/reflect/template_library.h"

namespace {

const char* const kAxes[] = {
    "ExcvatorBody", "ExcvatorArm", "ExcvatorForeArm", "ExcvatorHand", "BulldozerArm", "BulldozerHand",
    "CraneSlew", "CraneLuff", "CraneTelescope", "CraneRope", "CranSlew", "CranBoom", "CranRope",
    "TrailerHorizontal", "TrailerVertical", "RopeVertical", "Mixture", "RobotUpDown", "RobotLeftRight",
    "RobotForBack", "RocketGas", "Drive", "Steer",
};

void allMachinesAtOnce(benchmark::State& state) {
    sw::Log::get().toNowhere();
    const std::filesystem::path assets = SW_ASSETS_DIR;
    sw::TemplateLibrary templates{assets / "templates"};
    sw::SceneLoad yard = sw::loadSceneFile(assets / "scenes" / "Yard.yaml", "Yard.yaml", templates);
    if (!yard.scene) {
        state.SkipWithError(yard.report().c_str());
        return;
    }
    sw::Engine engine;
    sw::PhysicsWorld physics{engine};
    engine.world().replaceScene(std::move(yard.scene));
    engine.runFrame(sw::Time::kPhysicsStep);

    // The picker runs one machine at a time; here every one of them runs.
    sw::YardPicker* picker = engine.world().findFirst<sw::YardPicker>();
    for (const sw::Ref<sw::Object>& machine : picker->machines) {
        for (const auto& component : machine->components()) {
            if (auto* vehicle = dynamic_cast<sw::VehicleController*>(component.get())) vehicle->setCanControl(true);
            if (auto* behaviour = dynamic_cast<sw::Behaviour*>(component.get())) behaviour->setEnabled(true);
        }
    }
    for (int i = 0; i < 100; ++i) engine.runFrame(sw::Time::kPhysicsStep);   // settle on the ground

    sw::VirtualAxes& axes = sw::VirtualAxes::get();
    int step = 0;
    for (auto _ : state) {
        const float deflection = (step / 100) % 2 == 0 ? 1.0f : -1.0f;
        for (const char* axis : kAxes) axes.set(axis, "bench", deflection);
        engine.runFrame(sw::Time::kPhysicsStep);
        ++step;
    }
    axes.clear();
    state.counters["machines"] = static_cast<double>(picker->machines.size());
}

BENCHMARK(allMachinesAtOnce)->Iterations(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
