#include "platform/anim/animation_system.h"

#include "platform/anim/playback_behaviour.h"

namespace sw {

void AnimationSystem::advancePlayback(Engine&, float dt, float) { PlaybackBehaviour::advanceAll(dt); }

} // namespace sw
