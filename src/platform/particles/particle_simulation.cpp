/*
 * Passes the playback stage's scaled dt on to one shared pass.
 */
#include "platform/particles/particle_simulation.h"

#include "platform/particles/particle_system.h"

namespace sw {

void ParticleSimulation::advancePlayback(Engine&, float dt, float) { ParticleSystem::simulateAll(dt); }

} // namespace sw
