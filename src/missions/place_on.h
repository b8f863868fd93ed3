#pragma once
// Sets a delivered load down on its spot: the load's world position, world rotation and local
// scale all run to the spot's over the same time, with the tweens' own ease. The targets are read
// once, now.
namespace sw {

class Transform;

void placeOn(Transform& load, const Transform& spot, float seconds);

} // namespace sw
