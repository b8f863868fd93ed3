/*
 * Advances particle streams on the CPU. Enabled systems keep their handles in one shared list,
 * which simulateAll walks in order; for each system, simulate moves the live particles, retires
 * the old ones, has emit add those now due, then refreshes colour and size for drawing. The list
 * holds handles rather than pointers, so a system that is gone resolves to null instead of
 * dangling.
 */
#include "platform/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/object.h"
#include "platform/core/portable_maths.h"

namespace sw {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kTwoPi = 6.28318530717959f;

std::vector<Handle>& running() {
    static std::vector<Handle> list;
    return list;
}
bool simulating = false;

void compact() {
    std::erase_if(running(), [](Handle h) { return !h; });
}
} // namespace

SW_REGISTER(ParticleSystem) {
    type.field("emitting", &ParticleSystem::emitting)
        .field("rate", &ParticleSystem::rate)
        .field("lifetime", &ParticleSystem::lifetime)
        .field("speed", &ParticleSystem::speed)
        .field("spread", &ParticleSystem::spread)
        .field("size", &ParticleSystem::size)
        .field("colour", &ParticleSystem::colour)
        .field("fade", &ParticleSystem::fade)
        .field("gravity", &ParticleSystem::gravity)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .field("seed", &ParticleSystem::seed)
        .method("startEmitting", &ParticleSystem::startEmitting)
        .method("stopEmitting", &ParticleSystem::stopEmitting)
        .classState([] {
            running().clear();
            simulating = false;
        });
}

// The particles, the generator, seeded_ and due_ keep their initial values, so a copy seeds itself
// from its own `seed` at its first simulate. A new setting must be added here too, or copies get
// its default.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Behaviour(o), emitting(o.emitting), rate(o.rate), lifetime(o.lifetime), speed(o.speed), spread(o.spread),
      size(o.size), colour(o.colour), fade(o.fade), gravity(o.gravity), maxParticles(o.maxParticles), seed(o.seed) {}

void ParticleSystem::clear() {
    particles_.clear();
    due_ = 0;
}

void ParticleSystem::onEnable() { running().push_back(handle()); }

void ParticleSystem::onDisable() {
    clear();
    auto& list = running();
    auto it = std::find(list.begin(), list.end(), handle());
    if (it == list.end()) return;
    *it = {};
    // During a pass simulateAll holds an index into the list, so the entry is only emptied;
    // erasing it would shift the next system into its place and skip it.
    if (!simulating) compact();
}

void ParticleSystem::simulateAll(float dt) {
    auto& list = running();
    simulating = true;
    // By index, with the size read each time: an onEnable during the pass may reallocate the list.
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto* c = static_cast<Component*>(HandleTable::get().resolve(list[i], HandleTable::Kind::Component));
        if (!c) {
            list[i] = {};
            continue;
        }
        auto& p = static_cast<ParticleSystem&>(*c);
        if (p.isActiveAndEnabled()) p.simulate(dt);
    }
    simulating = false;
    compact();
}

void ParticleSystem::forEachEnabled(const std::function<void(const ParticleSystem&)>& visit) {
    for (Handle h : running())
        if (auto* c = static_cast<Component*>(HandleTable::get().resolve(h, HandleTable::Kind::Component)))
            if (auto& p = static_cast<ParticleSystem&>(*c); p.isActiveAndEnabled()) visit(p);
}

void ParticleSystem::simulate(float dt) {
    // Seeded once, at the first simulate; a `seed` changed after that has no effect.
    if (!seeded_) {
        random_ = ParticleRandom(static_cast<std::uint32_t>(seed));
        seeded_ = true;
    }
    const glm::vec3 fall(0, -gravity * dt, 0);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += fall;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!emitting || rate <= 0 || lifetime <= 0) {
        due_ = 0;
    } else {
        const std::size_t cap = static_cast<std::size_t>(std::clamp(maxParticles, 0, kParticleLimit));
        // At a rate of 20 and a dt of 0.12, 2.4 are owed: two leave, aged 1.4 / 20 = 0.07 s and
        // 0.4 / 20 = 0.02 s, and 0.4 is carried over.
        due_ += rate * dt;
        // Each new particle was due a little while ago; it starts that much older, so a stream
        // is even however the frames fall.
        while (due_ >= 1) {
            due_ -= 1;
            // A particle over the cap is still paid off, so no burst follows when room appears.
            if (particles_.size() < cap) emit(due_ / rate);
        }
    }
    for (Particle& p : particles_) {
        const float life = std::min(1.0f, p.age / p.lifetime);
        p.colour = glm::vec4(colour.r, colour.g, colour.b, fade ? colour.a * (1 - life) : colour.a);
        p.size = size;
    }
}

void ParticleSystem::emit(float age) {
    const float cosSpread = maths::cos(std::clamp(spread, 0.0f, 180.0f) * kDegToRad);
    // Uniform in the cosine, not the angle, which spreads directions evenly over the cone instead
    // of crowding its axis. A spread of 0 gives 1, straight ahead; 180 reaches the whole sphere.
    const float cosTheta = 1 - random_.unit() * (1 - cosSpread);
    const float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
    const float phi = random_.unit() * kTwoPi;
    const glm::vec3 local(sinTheta * maths::cos(phi), sinTheta * maths::sin(phi), cosTheta);
    const Transform& t = transform();

    Particle p;
    p.velocity = t.rotation() * local * speed;
    p.position = t.position() + p.velocity * age;
    p.age = age;
    p.lifetime = lifetime;
    particles_.push_back(p);
}

} // namespace sw
