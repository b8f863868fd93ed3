/*
 * Tests the walker's position in the machine's local frame at each physics step and, inside the
 * widened footprint, moves him sideways through the CharacterController fetched on the first
 * frame. Height plays no part.
 */
#include "machines/step_aside.h"

#include <cmath>

#include <glm/matrix.hpp>

#include "platform/core/object.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/shape_colliders.h"

namespace sw {

SW_REGISTER(StepAside) {
    type.optionalField("machine", &StepAside::machine).field("margin", &StepAside::margin);
}

void StepAside::onFirstFrame() { controller = object().getComponent<CharacterController>(); }

void StepAside::onPhysicsStep() {
    if (!machine) return;
    const BoxCollider& box = *machine->getComponent<BoxCollider>();
    const glm::mat4 machineWorld = machine->transform().worldMatrix();
    const glm::vec3 me = transform().position();
    glm::vec3 local = glm::vec3(glm::inverse(machineWorld) * glm::vec4(me, 1.0f));
    const glm::vec3 offset = local - box.center;
    const float halfWidth = box.size.x * 0.5f + margin;
    const float halfLength = box.size.z * 0.5f + margin;
    if (std::abs(offset.x) >= halfWidth || std::abs(offset.z) >= halfLength) return;
    // For a box 2 wide and a margin of 0.8, an offset of 0.5 becomes 1.8 and -0.5 becomes -1.8;
    // exactly 0 goes to the positive side.
    local.x = box.center.x + (offset.x >= 0 ? halfWidth : -halfWidth);
    glm::vec3 away = glm::vec3(machineWorld * glm::vec4(local, 1.0f)) - me;
    away.y = 0;
    controller->move(away);
}

} // namespace sw
