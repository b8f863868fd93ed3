// Physics steps. BM_Triggers/N: N rigid boxes (no gravity, no damping, each reversing now and then)
// move through N/10 trigger volumes on a layer they meet, while the layer matrix keeps the boxes
// apart from each other; entries are counted. BM_RopeAndVehicles: a level's worth of machines: a
// crane rope of 25 m with a 600 kg load on its hook, a wheeled and a tracked vehicle driving in
// circles, and 200 static colliders. Times are per physics step, the whole frame's physics stage
// with the hooks that drive the bodies. Goals: 250 us at 1,000 and 10,000 us at 10,000.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/input/virtual_axes.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/rope.h"
#include "platform/physics/shape_colliders.h"
#include "platform/physics/vehicle_controller.h"

namespace sw {

// Counts the entries into the trigger it sits on.
class EntryCounter : public Behaviour {
    SW_TYPE(EntryCounter, Behaviour)
public:
    static inline std::int64_t entries = 0;
    void onTriggerEntry(Collider&) override { ++entries; }
};
SW_REGISTER(EntryCounter) {}

// Sends its body back the way it came every `period` steps, at its own phase.
class Reverser : public Behaviour {
    SW_TYPE(Reverser, Behaviour)
public:
    int period = 150;
    int phase = 0;
    void onPhysicsStep() override {
        if (++phase < period) return;
        phase = 0;
        RigidBody* rb = object().getComponent<RigidBody>();
        rb->setVelocity(-rb->velocity());
    }
};
SW_REGISTER(Reverser) {}

namespace {
constexpr int kBoxLayer = 8;
constexpr int kTriggerLayer = 9;
constexpr double kStep = 0.02;

// A small deterministic generator, so that every run places the same scene.
struct Lcg {
    std::uint32_t state = 12345;
    float unit() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
};

void triggerScene(Engine& engine, PhysicsWorld& physics, int n) {
    physics.layers().setMeets(kBoxLayer, kBoxLayer, false);
    physics.layersChanged();
    Lcg rng;
    // The boxes fill a slab whose area grows with their number, about 40 square metres each.
    const float side = std::sqrt(static_cast<float>(n) * 40.0f);
    for (int i = 0; i < n / 10; ++i) {
        Object& t = engine.world().create("Trigger" + std::to_string(i));
        t.layer = kTriggerLayer;
        t.transform().setPosition({rng.unit() * side, 5, rng.unit() * side});
        auto& box = t.addComponent<BoxCollider>();
        box.size = {6, 10, 6};
        box.isTrigger = true;
        t.addComponent<EntryCounter>();
    }
    for (int i = 0; i < n; ++i) {
        Object& o = engine.world().create("Box" + std::to_string(i));
        o.layer = kBoxLayer;
        o.transform().setPosition({rng.unit() * side, 1 + rng.unit() * 8, rng.unit() * side});
        o.addComponent<BoxCollider>();
        auto& rb = o.addComponent<RigidBody>();
        rb.useGravity = false;
        rb.drag = 0;
        rb.angularDrag = 0;
        const float a = rng.unit() * 6.2831853f;
        rb.setVelocity(glm::vec3(std::cos(a), 0, std::sin(a)) * (2 + rng.unit() * 3));
        auto& r = o.addComponent<Reverser>();
        r.period = 100 + static_cast<int>(rng.unit() * 200);
        r.phase = static_cast<int>(rng.unit() * static_cast<float>(r.period));
    }
}

void BM_Triggers(benchmark::State& state) {
    Log::get().toNowhere();
    Engine engine;
    PhysicsWorld physics(engine);
    triggerScene(engine, physics, static_cast<int>(state.range(0)));
    for (int i = 0; i < 10; ++i) engine.runFrame(kStep);
    EntryCounter::entries = 0;
    std::int64_t steps = 0;
    for (auto _ : state) {
        engine.runFrame(kStep);
        ++steps;
    }
    state.counters["entries_per_step"] = static_cast<double>(EntryCounter::entries) / static_cast<double>(steps);
    engine.world().clear();
}
BENCHMARK(BM_Triggers)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

Object& staticBox(Engine& engine, const std::string& name, glm::vec3 at, glm::vec3 size) {
    Object& o = engine.world().create(name);
    o.transform().setPosition(at);
    o.addComponent<BoxCollider>().size = size;
    return o;
}

VehicleController& vehicle(Engine& engine, const std::string& name, glm::vec3 at, DriveKind drive) {
    Object& o = engine.world().create(name);
    o.transform().setPosition(at);
    o.addComponent<BoxCollider>().size = {2.5f, 1.2f, 6};
    o.addComponent<RigidBody>().mass = 8000;
    auto& v = o.addComponent<VehicleController>();
    v.drive = drive;
    v.throttleAxis = name + "Throttle";
    v.steeringAxis = name + "Steering";
    if (drive == DriveKind::Wheels) {
        for (glm::vec3 w : {glm::vec3(-1.2f, -0.7f, 2.2f), glm::vec3(1.2f, -0.7f, 2.2f), glm::vec3(-1.2f, -0.7f, -2.2f),
                            glm::vec3(1.2f, -0.7f, -2.2f)}) {
            Object& wheel = engine.world().create("Wheel", &o);
            wheel.transform().setLocalPosition(w);
            v.wheels.push_back(Ref<Transform>(&wheel.transform()));
        }
        v.motorForce = 8000;
    }
    VirtualAxes::get().set(v.throttleAxis, "bench", 1);
    VirtualAxes::get().set(v.steeringAxis, "bench", 0.5f);
    return v;
}

void BM_RopeAndVehicles(benchmark::State& state) {
    Log::get().toNowhere();
    Engine engine;
    PhysicsWorld physics(engine);
    staticBox(engine, "Ground", {0, -0.5f, 0}, {400, 1, 400});
    Lcg rng;
    for (int i = 0; i < 199; ++i)
        staticBox(engine, "Block" + std::to_string(i), {-150 + rng.unit() * 300, 1, 60 + rng.unit() * 80}, glm::vec3(2));

    Object& trolley = engine.world().create("Trolley");
    trolley.transform().setPosition({0, 40, 0});
    Object& hook = engine.world().create("Hook");
    hook.transform().setPosition({0, 35, 0});
    hook.addComponent<BoxCollider>().size = glm::vec3(0.6f);
    auto& hookBody = hook.addComponent<RigidBody>();
    hookBody.mass = 600;
    hookBody.drag = 0.2f;
    Object& load = engine.world().create("Load", &hook);
    load.transform().setLocalPosition({0, -1.5f, 0});
    load.addComponent<BoxCollider>().size = {2, 1, 2};
    auto& rope = trolley.addComponent<Rope>();
    rope.end = Ref<RigidBody>(&hookBody);
    rope.length = 5;
    rope.maxExtension = 30;
    rope.extend(20);

    vehicle(engine, "Truck", {-20, 1.3f, 0}, DriveKind::Wheels);
    vehicle(engine, "Dozer", {20, 1.2f, 0}, DriveKind::Tracks);
    for (int i = 0; i < 50; ++i) engine.runFrame(kStep);
    int step = 0;
    for (auto _ : state) {
        // The trolley runs to and fro along the jib, so the load swings.
        trolley.transform().setPosition({10 * std::sin(static_cast<float>(step++) * 0.01f), 40, 0});
        engine.runFrame(kStep);
    }
    engine.world().clear();
    VirtualAxes::get().clear();
}
BENCHMARK(BM_RopeAndVehicles)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace sw

BENCHMARK_MAIN();
