#pragma once
// Whether a finger could use an on-screen control now: the control is shown, and a tap on its
// middle reaches it (or one of its children) rather than whatever covers it. Keys that stand for
// a control follow the same rule, so that they never do what the screen does not offer.
namespace sw {

class Object;

bool tapReaches(const Object& control);

} // namespace sw
