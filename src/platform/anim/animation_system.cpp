/*
 * Hands the scaled step to PlaybackBehaviour::advanceAll for the engine's world; the unscaled one
 * is ignored.
 */
#include "platform/anim/animation_system.h"

#include "platform/anim/playback_behaviour.h"
#include "platform/core/engine.h"

namespace sw {

void AnimationSystem::advancePlayback(Engine& engine, float dt, float) { PlaybackBehaviour::advanceAll(engine.world(), dt); }

} // namespace sw
