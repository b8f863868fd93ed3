#pragma once
// Clip events call a method by name on the behaviours of the animated object: every behaviour
// there whose class registers a method of that name (taking a number exactly when the event gives
// one) is called, in the order the components were added.
#include "platform/anim/animation_clip.h"

namespace sw {

class Object;

bool hasEventReceiver(const ClipEvent& event, const Object& receiver);
void callClipEvent(const ClipEvent& event, Object& receiver);

} // namespace sw
