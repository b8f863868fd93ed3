// The machines' working sounds: the hydraulics while a part moves, the reversing alarm while the
// machine backs up.
#include <gtest/gtest.h>

#include "machine_fixture.h"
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

class Sounds : public MachineTest {
protected:
    Sounds() { engine.addSubsystem(audio); }
    ~Sounds() override { engine.removeSubsystem(audio); }
    AudioSource& source(Object& on, const char* clip) {
        auto& s = on.addChild(clip).addComponent<AudioSource>();
        s.clip.name = clip;
        s.loop = true;
        return s;
    }
    static const audio::ClipLibrary& clips() {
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
    steps(1);
    EXPECT_FALSE(whine.source->isPlaying());
    boom.transform().setLocalPosition({0, 0, 1});
    steps(1);
    whine.setEnabled(false);
    EXPECT_FALSE(whine.source->isPlaying()) << "a machine put away falls silent";
}

TEST_F(Sounds, TheAlarmSoundsOnlyWhileTheMachineBacksUp) {
    Object& machine = part("Machine");
    auto& body = machine.addComponent<RigidBody>();
    body.useGravity = false;
    machine.addComponent<BoxCollider>();
    auto& vehicle = machine.addComponent<VehicleController>();
    vehicle.drive = DriveKind::Tracks;
    auto& alarm = machine.addComponent<DrivingSound>();
    alarm.vehicle = &vehicle;
    alarm.source = &source(machine, "beeper");
    alarm.reverseOnly = true;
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

} // namespace
} // namespace sw::test
