#pragma once
// The engine's facilities (input, physics, tweens, animation, audio, rendering) plug into the
// frame through this interface; the frame calls each stage of every subsystem in the order they
// were added. The core knows none of them by name.
namespace sw {

class Engine;

class Subsystem {
public:
    virtual ~Subsystem() = default;
    // 1. read devices, update virtual axes and the pointer, deliver UI events
    virtual void readInput(Engine&) {}
    // 3. inside each physics step, after the per-step hooks: simulate, then deliver contacts
    virtual void simulatePhysics(Engine&, float /*step*/) {}
    virtual void deliverPhysicsEvents(Engine&) {}
    // 6. tweens advance and their completion calls run
    virtual void advanceTweens(Engine&, float /*dt*/) {}
    // 7. animation controllers, clip players, particles and sound sources advance
    virtual void advancePlayback(Engine&, float /*dt*/, float /*unscaledDt*/) {}
    // 9. draw (not called headless)
    virtual void render(Engine&) {}
    // 10. the loaded scene is about to be replaced
    virtual void sceneUnloading(Engine&) {}
};

} // namespace sw
