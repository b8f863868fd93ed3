// Particle streams: emission by rate, the emission switch, lives that run out, determinism, and
// what stops the simulation.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/euler.h"
#include "platform/core/object.h"
#include "platform/particles/particle_simulation.h"
#include "platform/particles/particle_system.h"
#include "support/engine_fixture.h"

namespace sw::test {
namespace {

// Runs particle streams in a stepped engine and checks their number, motion and colour. The
// fixture hands its own simulation to the engine, and runFor() then drives it: streams emit, age,
// move and retire as engine time goes by. Tests set a stream's fields straight after adding it,
// before time runs, so that its particles share one set of values. Expected counts follow from
// rate times time, or rate times lifetime once births and deaths balance, with a tolerance of one
// where a fraction of a particle is due.
class Particles : public EngineTest {
protected:
    Particles() { engine.addSubsystem(simulation); }
    // The simulation is a member and dies right after this body, while the engine in the base
    // class lives on, so the engine has to let go of it here.
    ~Particles() override { engine.removeSubsystem(simulation); }

    ParticleSystem& addStream(const std::string& name, float rate, float lifetime) {
        ParticleSystem& p = world().create(name).addComponent<ParticleSystem>();
        p.rate = rate;
        p.lifetime = lifetime;
        return p;
    }

    ParticleSimulation simulation;
};

TEST_F(Particles, EmitAtTheirRateAndRetireAtTheEndOfTheirLives) {
    ParticleSystem& concrete = addStream("Concrete", 30, 0.5f);
    runFor(0.25);
    // 30 a second for 0.25 s makes 7.5, and none has reached its life of 0.5 s yet.
    EXPECT_NEAR(static_cast<double>(concrete.liveCount()), 7.5, 1.0);
    runFor(1.0);
    // Once births and deaths balance, the count stays at rate times lifetime: 30 * 0.5 = 15.
    EXPECT_NEAR(static_cast<double>(concrete.liveCount()), 15.0, 1.0) << "as many are born as die";
    for (const Particle& p : concrete.particles()) EXPECT_LT(p.age, 0.5f);
}

TEST_F(Particles, EmissionOffStopsNewParticlesWhileLiveOnesFinish) {
    ParticleSystem& exhaust = addStream("Exhaust", 60, 1.0f);
    runFor(0.5);
    const std::size_t live = exhaust.liveCount();
    ASSERT_GT(live, 20u);
    exhaust.setEmitting(false);
    EXPECT_FALSE(exhaust.isEmitting());
    runFor(0.25);
    EXPECT_EQ(exhaust.liveCount(), live) << "none were born and none had lived a second yet";
    // Now 1.05 s in: those born in the first 0.05 s have outlived their second, while the last
    // ones, born just before 0.5 s, have not.
    runFor(0.3);
    EXPECT_LT(exhaust.liveCount(), live);
    EXPECT_GT(exhaust.liveCount(), 0u);
    // At 1.55 s even the last particle born before the switch went off is more than a second old.
    runFor(0.5);
    EXPECT_EQ(exhaust.liveCount(), 0u);
    exhaust.startEmitting();
    runFor(0.1);
    EXPECT_GT(exhaust.liveCount(), 0u);
}

TEST_F(Particles, FlyAlongTheEmittersForwardAxisAndFall) {
    ParticleSystem& sparkle = addStream("Sparkle", 10, 2.0f);
    sparkle.spread = 0;
    sparkle.speed = 2;
    sparkle.gravity = 10;
    sparkle.transform().setPosition({1, 5, 0});
    sparkle.transform().setRotation(quatFromEuler({0, 90, 0}));   // forward is +x
    runFor(1.0);
    ASSERT_FALSE(sparkle.particles().empty());
    // Particles are kept in order of birth, so front() is the oldest and back() the newest.
    const Particle& oldest = sparkle.particles().front();
    EXPECT_NEAR(oldest.position.x, 1 + 2 * oldest.age, 1e-3f);
    EXPECT_NEAR(oldest.position.z, 0, 1e-3f);
    // The exact fall under gravity 10 is 5 * age * age. The factor 4 leaves room for the error of
    // moving in steps.
    EXPECT_LT(oldest.position.y, 5 - 4.0f * oldest.age * oldest.age) << "gravity pulls it down";
}

TEST_F(Particles, FadeOverTheirLivesInTheSystemsColour) {
    ParticleSystem& sparkle = addStream("Sparkle", 20, 1.0f);
    sparkle.colour = {1, 0.5f, 0, 0.8f};
    sparkle.size = 0.3f;
    runFor(0.5);
    const Particle& oldest = sparkle.particles().front();
    const Particle& newest = sparkle.particles().back();
    // Alpha falls in a straight line from 0.8 to 0 over the life. As the lifetime is 1 s, age is
    // also the part of life used: at 0.5 s alpha is 0.4.
    EXPECT_NEAR(oldest.colour.a, 0.8f * (1 - oldest.age), 1e-4f);
    EXPECT_GT(newest.colour.a, oldest.colour.a);
    EXPECT_EQ(glm::vec3(newest.colour), glm::vec3(1, 0.5f, 0));
    EXPECT_EQ(newest.size, 0.3f);
}

TEST_F(Particles, TheSameSeedGivesTheSameStreamAndAnotherSeedAnother) {
    ParticleSystem& a = addStream("A", 40, 1.0f);
    ParticleSystem& b = addStream("B", 40, 1.0f);
    ParticleSystem& c = addStream("C", 40, 1.0f);
    // With a spread of 0 particles fly straight along the axis, so a wide one is set to let the
    // seed show in their positions.
    for (ParticleSystem* p : {&a, &b, &c}) p->spread = 40;
    c.seed = 7;
    runFor(0.5);
    ASSERT_EQ(a.liveCount(), b.liveCount());
    // Also guards the loop below: if the counts differ this is false, and the && there stops
    // before it indexes into c, which may be shorter than a.
    bool sameAsC = a.liveCount() == c.liveCount();
    for (std::size_t i = 0; i < a.liveCount(); ++i) {
        EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
        sameAsC = sameAsC && a.particles()[i].position == c.particles()[i].position;
    }
    EXPECT_FALSE(sameAsC);
}

TEST_F(Particles, TimeScaleZeroFreezesThem) {
    ParticleSystem& concrete = addStream("Concrete", 30, 1.0f);
    runFor(0.5);
    // A copy, since a reference would compare the live list with itself.
    const std::vector<Particle> before = concrete.particles();
    engine.time().setScale(0);
    runFor(1.0);
    // In a running second this stream would have replaced all its particles, so an equal count and
    // equal positions show that birth, ageing and motion all stood still.
    ASSERT_EQ(concrete.liveCount(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(concrete.particles()[i].position, before[i].position);
}

TEST_F(Particles, HiddenStreamsVanishAndStartAfreshWhenShown) {
    ParticleSystem& exhaust = addStream("Exhaust", 30, 1.0f);
    runFor(0.5);
    exhaust.object().setActive(false);
    // The particles go at the moment the object is switched off, before any time has passed.
    EXPECT_EQ(exhaust.liveCount(), 0u);
    runFor(0.5);
    EXPECT_EQ(exhaust.liveCount(), 0u);
    exhaust.object().setActive(true);
    runFor(0.1);
    // 30 * 0.1 = 3: the stream starts from nothing and does not make up for the half second it was
    // hidden, which would add 15.
    EXPECT_NEAR(static_cast<double>(exhaust.liveCount()), 3.0, 1.0);
}

TEST_F(Particles, TheRendererVisitsTheEnabledOnes) {
    ParticleSystem& a = addStream("A", 10, 1.0f);
    ParticleSystem& b = addStream("B", 10, 1.0f);
    ParticleSystem& c = addStream("C", 10, 1.0f);
    // Two ways to leave the visit: b by its own switch, c through its object.
    b.setEnabled(false);
    c.object().setActive(false);
    c.object().setActive(true);   // enabled again, so it comes after A
    std::vector<const ParticleSystem*> seen;
    ParticleSystem::forEachEnabled([&](const ParticleSystem& p) { seen.push_back(&p); });
    EXPECT_EQ(seen, (std::vector<const ParticleSystem*>{&a, &c}));
}

TEST_F(Particles, NeverMoreThanTheirMaximum) {
    ParticleSystem& dust = addStream("Dust", 1000, 5.0f);
    dust.maxParticles = 50;
    runFor(1.0);
    // A thousand births are due in this second and none retires within 5 s, so the cap alone holds
    // the count at 50.
    EXPECT_EQ(dust.liveCount(), 50u);
}

TEST_F(Particles, TheSwitchIsAFieldScenesAndChecksCanReach) {
    ParticleSystem& sparkle = addStream("Sparkle", 10, 1.0f);
    const FieldInfo* field = sparkle.type().findField("emitting");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->kind, FieldKind::Bool);
    sparkle.stopEmitting();
    // The field gives an untyped address inside the object, so the cast to bool* is right only
    // because the kind was checked above.
    EXPECT_FALSE(*static_cast<bool*>(field->in(sparkle)));
    ASSERT_NE(sparkle.type().findMethod("startEmitting"), nullptr);
    sparkle.type().findMethod("startEmitting")->call(sparkle, 0);
    EXPECT_TRUE(sparkle.emitting);
}

TEST_F(Particles, ATemplateCopyHasTheSettingsButNoParticles) {
    ParticleSystem& source = addStream("Source", 30, 1.0f);
    source.speed = 7;
    runFor(0.5);
    Object& copy = world().instantiate(source.object());
    ParticleSystem* p = copy.getComponent<ParticleSystem>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->speed, 7.0f);
    // About 15 particles were alive in the source when it was copied; the copy takes the fields
    // and leaves the running state behind.
    EXPECT_EQ(p->liveCount(), 0u);
}

} // namespace
} // namespace sw::test
