#pragma once
// The rope drive of the cranes: the rope's length follows a target extension that the rope's axis
// moves at a steady speed (lengthening at the extension speed, shortening at the extension speed
// less the shorten speed) and that every physics step brings the rope to. The target may leave
// the rope's range between two steps; each step puts it back in before the rope follows.
namespace sw {

class Rope;

// The target after one frame of input: `state` is the rope axis truncated to -1, 0 or +1.
float ropeTargetAfterInput(float target, int state, float dt, float extensionSpeed, float shortenSpeed);
// Clamps the target to [0, the rope's maximum extension], asks the rope for the difference from
// its current extension, and gives back the clamped target.
float applyRopeTarget(float target, Rope& rope);
// Both at once, for the machines that read their rope axis in the physics step; with no rope
// only the target moves.
float driveRopeInStep(float target, int state, float dt, float extensionSpeed, float shortenSpeed, Rope* rope);

} // namespace sw
