// The worker who walks up to the player: he sets off only within range, faces the player as he
// goes, and once he has arrived stays put for good.
#include <gtest/gtest.h>

#include "machine_fixture.h"
#include "machines/player_follower.h"
#include "machines/step_aside.h"
#include "platform/anim/animation_assets.h"
#include "platform/anim/clip_player.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/shape_colliders.h"

namespace sw::test {
namespace {

// A worker on foot on flat ground.
class OnFoot : public MachineTest {
protected:
    OnFoot() {
        Object& ground = part("Ground");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<BoxCollider>().size = {200, 1, 200};
        worker = &part("Worker");
        worker->addComponent<CharacterController>();
    }
    PhysicsWorld physics{engine};
    Object* worker = nullptr;
};

class Follower : public OnFoot {
protected:
    Follower() {
        Object& worker = *this->worker;
        clips = &worker.addComponent<ClipPlayer>();
        follower = &worker.addComponent<PlayerFollower>();
        follower->maxForwardSpeed = 0.2f;   // 2 m/s
        follower->targetPlayer = &part("Player").transform();
        AnimationAssets::get().setRoot(SW_ASSETS_DIR);
        std::string error;
        follower->Idle = AnimationClipRef::load("FigureIdle", error);
        follower->Walk = AnimationClipRef::load("FigureTalk", error);
    }
    void playerAt(float z) { follower->targetPlayer->setPosition({0, 0, z}); }
    float workerZ() { return follower->transform().position().z; }
    PlayerFollower* follower;
    ClipPlayer* clips;
};

TEST_F(Follower, OutOfRangeHeStandsStillAndWithinRangeHeWalksUp) {
    playerAt(25);
    steps(25);
    EXPECT_NEAR(workerZ(), 0, 1e-3);
    EXPECT_EQ(clips->clip.name, "FigureIdle");
    EXPECT_TRUE(Log::get().contains("Distance: 25"));
    // Checked before the player comes into range, because the log keeps its lines and is not
    // cleared between the two halves.
    EXPECT_FALSE(Log::get().contains("InSide Outer IF"));

    playerAt(10);
    steps(50);
    EXPECT_GT(workerZ(), 1.5f);
    // He stops 3 from the player at 10, so below 7 he is still on his way.
    EXPECT_LT(workerZ(), 7.0f);
    EXPECT_EQ(clips->clip.name, "FigureTalk");
    EXPECT_TRUE(Log::get().contains("Inside Inner IF"));
    EXPECT_FALSE(follower->arrived());
}

TEST_F(Follower, OnceArrivedHeNeverFollowsAgain) {
    playerAt(10);
    steps(400);
    EXPECT_TRUE(follower->arrived());
    EXPECT_EQ(clips->clip.name, "FigureIdle");
    // The measured place is kept because the stopping point is only known to 0.3, while the check
    // that he stays put allows 0.001.
    const float stoppedAt = workerZ();
    EXPECT_NEAR(stoppedAt, 7, 0.3f);   // stops within 3 m
    playerAt(18);
    steps(100);
    EXPECT_NEAR(workerZ(), stoppedAt, 1e-3);
}

TEST_F(Follower, HeTurnsToFaceThePlayerOnTheWay) {
    follower->targetPlayer->setPosition({10, 0, 0});
    steps(30);
    const glm::vec3 f = follower->transform().forward();
    // More than 0.99 means he faces within about 8 degrees of the player, who stands along x.
    EXPECT_GT(f.x, 0.99f);
    EXPECT_GT(follower->transform().position().x, 0.5f);
}

// A worker beside a 3.3 m by 4.4 m machine body, turned a quarter round, so its width runs along
// the world's z.
class WorkerInTheWay : public OnFoot {
protected:
    WorkerInTheWay() {
        machine = &part("Machine");
        machine->transform().setPosition({10, 0, 0});
        machine->transform().setLocalEuler({0, 90, 0});
        BoxCollider& body = machine->addComponent<BoxCollider>();
        body.center = {0, 0.8f, 0};
        body.size = {3.3f, 1.8f, 4.4f};
        worker->addComponent<StepAside>().machine = machine;
    }
    Object* machine = nullptr;
};

TEST_F(WorkerInTheWay, HeStepsOutSidewaysToHisNearerSideOnlyWhenTooClose) {
    // The machine's own right is the world's -z, its front the world's +x. Clear means 1.65 m of
    // half width and 0.8 m of margin from its middle line.
    struct Case {
        const char* where;
        glm::vec3 at;
        glm::vec3 after;
    };
    const Case cases[] = {
        {"in front, a little to its right", {12.6f, 0, -0.3f}, {12.6f, 0, -2.45f}},
        {"under its left track", {9, 0, 1.2f}, {9, 0, 2.45f}},
        {"clear beside it", {10, 0, 2.6f}, {10, 0, 2.6f}},
        {"clear ahead of it", {13.1f, 0, 0}, {13.1f, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        worker->transform().setPosition(c.at);
        steps(2);
        const glm::vec3 now = worker->transform().position();
        EXPECT_NEAR(now.x, c.after.x, 0.05f);
        EXPECT_NEAR(now.z, c.after.z, 0.05f);
        EXPECT_TRUE(worker->activeSelf());
    }
}

} // namespace
} // namespace sw::test
