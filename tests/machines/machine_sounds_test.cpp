// The machines' working sounds: the engine revving while the machine is worked, the hydraulics
// while a part moves, the reversing alarm while the machine backs up.
#include <gtest/gtest.h>

#include "machine_fixture.h"
#include "machines/engine_sound.h"
#include "machines/machine_sounds.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/clip_library.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/shape_colliders.h"
#include "platform/physics/vehicle_controller.h"

namespace sw::test {
namespace {

// Runs the machine sound components against a real mixer and audio system and checks when their
// sources play, how loud and at what pitch. Each test builds a machine, hangs looping sources
// under it and hands them to the component. It then moves a part, sets a velocity or holds an
// axis, and steps before reading the source. The checks after setEnabled(false) run no step in
// between, so disabling must itself silence the source.
class Sounds : public MachineTest {
protected:
    Sounds() { engine.addSubsystem(audio); }
    // Unregistered while the audio system still exists; the members are destroyed only after this
    // body has run.
    ~Sounds() override { engine.removeSubsystem(audio); }
    AudioSource& source(Object& on, const char* clip) {
        auto& s = on.addChild(clip).addComponent<AudioSource>();
        s.clip.name = clip;
        s.loop = true;
        return s;
    }
    static const audio::ClipLibrary& clips() {
        // Built once on first use and shared by the tests, so the reference given to the audio
        // system outlives each fixture.
        static const audio::ClipLibrary library;
        return library;
    }
    PhysicsWorld physics{engine};
    audio::Mixer mixer;
    audio::AudioSystem audio{mixer, clips()};
};

TEST_F(Sounds, TheHydraulicsWhineWhileAPartMovesAndStopWhenItRests) {
    Object& machine = part("Machine");
    Object& boom = machine.addChild("Boom");
    boom.transform().setLocalEuler({0, 0, 30});
    auto& whine = machine.addComponent<MotionSound>();
    whine.parts = {&boom.transform()};
    whine.source = &source(machine, "hydraulic");
    steps(2);
    EXPECT_FALSE(whine.source->isPlaying()) << "a part that starts away from rest is not a move";
    boom.transform().setLocalEuler({0, 0, 31});
    steps(1);
    EXPECT_TRUE(whine.source->isPlaying());
    boom.transform().setLocalScale({1, 2, 1});
    steps(1);
    EXPECT_TRUE(whine.source->isPlaying()) << "a growing boom moves too";
    // One step without a change is enough to stop the sound.
    steps(1);
    EXPECT_FALSE(whine.source->isPlaying());
    // Position is the third kind of movement tried, after rotation and scale, and it gives the
    // disabling below a sound to cut.
    boom.transform().setLocalPosition({0, 0, 1});
    steps(1);
    whine.setEnabled(false);
    EXPECT_FALSE(whine.source->isPlaying()) << "a machine put away falls silent";
}

TEST_F(Sounds, TheAlarmSoundsOnlyWhileTheMachineBacksUp) {
    Object& machine = part("Machine");
    auto& body = machine.addComponent<RigidBody>();
    // There is no ground here, so with gravity on the machine would fall during the steps.
    body.useGravity = false;
    machine.addComponent<BoxCollider>();
    auto& vehicle = machine.addComponent<VehicleController>();
    vehicle.drive = DriveKind::Tracks;
    auto& alarm = machine.addComponent<DrivingSound>();
    alarm.vehicle = &vehicle;
    alarm.source = &source(machine, "beeper");
    alarm.reverseOnly = true;
    // Sounding and silent rows are mixed so that the alarm has to stop and start again. Backing at
    // 0.1 is too slow to sound and backing at 1 is enough; driving forward at 2 stays silent
    // because of reverseOnly.
    const struct {
        float speed;
        bool sounds;
    } table[] = {{-2, true}, {-0.1f, false}, {2, false}, {-1, true}, {0, false}};
    for (auto& row : table) {
        body.setVelocity({0, 0, row.speed});
        steps(1);
        EXPECT_EQ(alarm.source->isPlaying(), row.sounds) << row.speed;
    }
}

TEST_F(Sounds, TheEngineRevsUpWhileTheThrottleOrAStickIsHeldAndSettlesBackToIdle) {
    Object& machine = part("Machine");
    auto& engineSound = machine.addComponent<EngineSound>();
    engineSound.idle = &source(machine, "engine");
    engineSound.load = &source(machine, "engineLoad");
    engineSound.axes = {"Drive", "Boom"};
    engineSound.idleVolume = 0.4f;
    engineSound.loadVolume = 0.5f;
    engineSound.revSeconds = 0.5f;
    // The test starts the idle clip itself, so the later isPlaying check shows that revving up did
    // not stop it.
    engineSound.idle->play();
    AudioSource& idle = *engineSound.idle;
    AudioSource& load = *engineSound.load;
    // The number of steps in revSeconds, rounded to the nearest whole one. With a step of 0.02 s
    // that is 25, and half of it, 12 steps, gives 12 / 25 * 0.5 = 0.24, which is why the half-way
    // check allows 0.02.
    const int revUp = static_cast<int>(0.5f / Time::kPhysicsStep + 0.5f);

    steps(1);
    EXPECT_FALSE(load.isPlaying()) << "idling";
    EXPECT_FLOAT_EQ(idle.mixerVolume(), 0.4f);
    EXPECT_FLOAT_EQ(idle.mixerPitch(), 1);

    hold("Drive", 1);
    steps(revUp / 2);
    EXPECT_TRUE(load.isPlaying());
    EXPECT_NEAR(load.mixerVolume(), 0.25f, 0.02f) << "half way up";
    const float halfWayPitch = load.mixerPitch();
    // With the half already run this goes past the full rev time, so the exact volume also shows
    // that the revs stop rising at the top.
    steps(revUp);
    EXPECT_FLOAT_EQ(load.mixerVolume(), 0.5f);
    EXPECT_FLOAT_EQ(idle.mixerVolume(), 0.4f * 0.4f) << "the idle thump stays under the revs";
    EXPECT_GT(load.mixerPitch(), halfWayPitch) << "revving higher";
    EXPECT_GT(idle.mixerPitch(), 1);
    EXPECT_TRUE(idle.isPlaying());

    // The furthest stick decides, whichever way it is pushed; the engine comes down to it.
    const struct {
        float drive, boom, volume;
    } table[] = {{0.5f, -1, 0.5f}, {0.5f, 0, 0.25f}, {-0.2f, 0.1f, 0.1f}};
    for (auto& row : table) {
        hold("Drive", row.drive);
        hold("Boom", row.boom);
        // The full rev time covers any change between two rows. The volume settles at the larger
        // push times loadVolume: for -0.2 and 0.1 that is 0.2 * 0.5 = 0.1.
        steps(revUp);
        EXPECT_NEAR(load.mixerVolume(), row.volume, 1e-4f) << row.drive << ", " << row.boom;
    }

    hold("Drive", 0);
    hold("Boom", 0);
    steps(revUp);
    EXPECT_FALSE(load.isPlaying()) << "back at idle the working clip stops";
    EXPECT_FLOAT_EQ(idle.mixerVolume(), 0.4f);
    EXPECT_FLOAT_EQ(idle.mixerPitch(), 1);

    hold("Drive", 1);
    steps(revUp);
    engineSound.setEnabled(false);
    EXPECT_FALSE(load.isPlaying()) << "a machine put away stops working";
}

} // namespace
} // namespace sw::test
