/*
 * Starts the drop chain when the picker enters: it readies and shows the first station, shows the
 * loads and then deactivates its own object, so that a further entry does not start the chain
 * again.
 */
#include "missions/add_picker.h"

#include "missions/pop_up.h"
#include "platform/core/object.h"
#include "platform/physics/shape_colliders.h"

namespace sw {

SW_REGISTER(AddPicker) {
    type.field("PickerObj", &AddPicker::PickerObj).field("DropObject", &AddPicker::DropObject);
}

void AddPicker::onTriggerEntry(Collider& other) {
    if (other.object().tag != "Picker") return;
    DropObject->getComponent<BoxCollider>()->setEnabled(true);
    DropObject->setActive(true);
    DropObject->parent()->getComponent<PopUp>()->setEnabled(true);
    PickerObj->setActive(true);
    object().setActive(false);
}

} // namespace sw
