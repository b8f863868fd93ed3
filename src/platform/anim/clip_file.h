#pragma once
// Clip files. A clip that lifts a hook, blinks a light and calls a method on the way:
//   length: 2                       # seconds; optional, else the last key or event
//   curves:
//     - path: Arm/Hook              # a child path from the animated object; leave out for itself
//       property: position          # position, rotation (Euler degrees), scale, active, or Class.field
//       keys:                       # [time, x, y, z]; [time, true|false] for active; [time, v] for a field
//         - [0, 0, 0, 0]
//         - [1.5, 0, 2, 0]
//     - path: Light
//       property: active
//       keys: [[0, false], [1, true]]
//   events:
//     - {time: 1.5, method: hookUp}
//     - {time: 2, method: showStep, argument: 3}
#include <memory>
#include <string>

#include "platform/anim/animation_clip.h"
#include "platform/anim/asset_reader.h"

namespace sw {

// The clip in a file's document, or nothing with the reasons in the reader.
std::shared_ptr<AnimationClip> parseClip(AssetReader& reader, std::string name, std::string file);

} // namespace sw
