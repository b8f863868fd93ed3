// The rocket: thrust in proportion to the axis, exhausts and engine sound while it pushes, and
// the engine's fade once the axis is back at exactly 0.
#include <gtest/gtest.h>

#include "machine_fixture.h"
#include "machines/space_ship_controls.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/clip_library.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/shape_colliders.h"

namespace sw::test {
namespace {

// Builds complete ships, with body, sound and two exhausts, and watches velocity, emission and
// volume while the test holds their axis. Each ship gets an axis name of its own, so two of them
// can be pushed differently in one world and compared. The sound runs through a real audio system
// that the fixture plugs into the engine, which is what lets the fade be measured over time.
class Ship : public MachineTest {
protected:
    Ship() { engine.addSubsystem(sounds); }
    // The members go before the base class does, so the audio system has to leave the engine here,
    // while both still exist.
    ~Ship() override { engine.removeSubsystem(sounds); }

    // A ship facing +x on the axis `gas`, out of gravity's reach.
    SpaceShipControls& ship(const std::string& name, const std::string& gas, float z = 0) {
        Object& o = part(name);
        // z sets ships apart, so that two in one test do not push each other.
        o.transform().setPosition({0, 0, z});
        auto& body = o.addComponent<RigidBody>();
        body.useGravity = false;
        o.addComponent<BoxCollider>();
        auto& sound = o.addComponent<AudioSource>();
        sound.clip.name = "engine";
        sound.loop = true;
        auto& controls = o.addComponent<SpaceShipControls>();
        controls.gas = gas;
        controls.rb = &body;
        controls.particle1 = &o.addChild("ExhaustLeft").addComponent<ParticleSystem>();
        controls.particle2 = &o.addChild("ExhaustRight").addComponent<ParticleSystem>();
        controls.speed = 10;
        // A quarter turn about the vertical takes forward from +z to +x, which is why the tests
        // read the thrust from velocity().x.
        o.transform().setEuler({0, 90, 0});
        return controls;
    }
    static const audio::ClipLibrary& clips() {
        // Built on first use and then shared by the tests of this fixture.
        static const audio::ClipLibrary library;
        return library;
    }
    PhysicsWorld physics{engine};
    // Must stay declared before sounds, which is constructed from it.
    audio::Mixer mixer;
    audio::AudioSystem sounds{mixer, clips()};
};

TEST_F(Ship, HalfThrustPushesHalfAsHardAlongItsForwardWithTheExhaustsOn) {
    SpaceShipControls& slow = ship("Slow", "GasHalf");
    SpaceShipControls& fast = ship("Fast", "GasFull", 10);
    // Thrust is an acceleration: a heavier ship speeds up just as fast.
    fast.rb->mass = 40;
    hold("GasHalf", 0.5f);
    hold("GasFull", 1);
    // Both ships run through the same steps, so the ratio of their speeds is the ratio of their
    // axes, 0.5 to 1.
    runFor(1);
    const glm::vec3 half = slow.rb->velocity();
    EXPECT_GT(half.x, 1.0f);
    EXPECT_NEAR(half.z, 0, 1e-3);
    EXPECT_NEAR(fast.rb->velocity().x, 2 * half.x, 1e-3);
    EXPECT_TRUE(slow.particle1->isEmitting());
    EXPECT_TRUE(slow.particle2->isEmitting());
}

TEST_F(Ship, AtExactlyZeroTheExhaustsGoOutAndTheEngineFadesOverASecond) {
    SpaceShipControls& controls = ship("Ship", "Gas");
    AudioSource* sound = controls.object().getComponent<AudioSource>();
    hold("Gas", 1);
    runFor(0.5);
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_FLOAT_EQ(sound->volume, 1);
    hold("Gas", 0);
    // Half of the one second fade: the exhausts are already out while the engine is still heard at
    // half volume.
    runFor(0.5);
    EXPECT_FALSE(controls.particle1->isEmitting());
    EXPECT_FALSE(controls.particle2->isEmitting());
    EXPECT_NEAR(sound->volume, 0.5f, 0.02f);
    EXPECT_TRUE(sound->isPlaying());
    // 0.5 s and 0.6 s make 1.1 s, just past the end of the fade.
    runFor(0.6);
    EXPECT_FALSE(sound->isPlaying());
}

TEST_F(Ship, PushingAgainMidFadeBringsTheEngineBackToFullVolume) {
    SpaceShipControls& controls = ship("Ship", "Gas");
    AudioSource* sound = controls.object().getComponent<AudioSource>();
    hold("Gas", 1);
    runFor(0.5);
    hold("Gas", 0);
    runFor(0.5);
    // A backward push counts as thrust too, and a single frame is enough: the volume jumps back
    // from about a half instead of climbing.
    hold("Gas", -1);
    runFrames(1);
    EXPECT_FLOAT_EQ(sound->volume, 1);
    EXPECT_TRUE(controls.particle2->isEmitting());
}

} // namespace
} // namespace sw::test
