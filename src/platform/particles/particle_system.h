#pragma once
// A stream of particles (concrete pouring, exhaust, sparkles) simulated on the CPU every frame in
// scaled time. Particles leave the object's position along its forward axis, within a cone of
// `spread` degrees, and live in world space: moving the emitter leaves the older ones behind.
// Switching emission off stops new particles; the live ones finish their lives. The stream is the
// same on every run for the same seed. The renderer draws particles() of enabled systems.
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/component.h"
#include "platform/particles/particle_random.h"

namespace sw {

struct Particle {
    glm::vec3 position{0.0f};
    float size = 0;              // metres across
    glm::vec4 colour{1.0f};      // straight RGBA
    glm::vec3 velocity{0.0f};
    float age = 0;
    float lifetime = 0;
};

class ParticleSystem : public Behaviour {
    SW_TYPE(ParticleSystem, Behaviour)
public:
    static constexpr int kParticleLimit = 100000;   // per system, whatever maxParticles says

    bool emitting = true;
    float rate = 20;           // new particles per second
    float lifetime = 1.5f;     // seconds
    float speed = 2;           // metres per second at the start
    float spread = 15;         // degrees off the forward axis, at most
    float size = 0.2f;
    Color colour;
    bool fade = true;          // the alpha falls to 0 over a particle's life
    float gravity = 0;         // metres per second squared, downwards
    int maxParticles = 500;
    int seed = 1;

    ParticleSystem() = default;
    // A copy (a template's instance) has the settings and no particles yet.
    ParticleSystem(const ParticleSystem& other);

    void setEmitting(bool on) { emitting = on; }
    bool isEmitting() const { return emitting; }
    // Bound calls (buttons, clip events) switch emission through these.
    void startEmitting() { emitting = true; }
    void stopEmitting() { emitting = false; }

    std::size_t liveCount() const { return particles_.size(); }
    const std::vector<Particle>& particles() const { return particles_; }
    void clear();

    // One frame of dt seconds: ages, moves and retires particles, then emits the new ones.
    void simulate(float dt);

    void onEnable() override;
    // Hidden or disabled, a stream vanishes; shown again, it starts afresh.
    void onDisable() override;

    // The playback stage: every enabled system, in the order they were enabled.
    static void simulateAll(float dt);
    // What the renderer draws: the enabled systems, in the same order.
    static void forEachEnabled(const std::function<void(const ParticleSystem&)>& visit);

private:
    void emit(float age);

    std::vector<Particle> particles_;
    ParticleRandom random_;
    bool seeded_ = false;
    float due_ = 0;   // particles owed by the rate, fractional
};

} // namespace sw
