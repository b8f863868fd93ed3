/*
 * Turns both contact hooks into log lines, which tests then count by their exact text.
 */
#include "physics_fixture.h"

namespace sw::test {

SW_REGISTER(ContactLog) {}

void ContactLog::onTriggerEntry(Collider& other) { log(object().name + " trigger " + other.object().name); }

void ContactLog::onCollisionEntry(const Collision& c) { log(object().name + " collision " + c.object->name); }

} // namespace sw::test
