/*
 * Answers the blade's entry by swapping one material object for the other, arming the red box and
 * putting out the markers.
 */
#include "missions/add_material.h"

#include "missions/marker.h"
#include "platform/core/object.h"
#include "platform/physics/shape_colliders.h"

namespace sw {

SW_REGISTER(AddMaterial) {
    type.field("OldMaterial", &AddMaterial::OldMaterial)
        .field("MaterialBuldozer", &AddMaterial::MaterialBuldozer)
        .field("other1", &AddMaterial::other1)
        .field("other2", &AddMaterial::other2)
        .field("other3", &AddMaterial::other3)
        .field("redBox", &AddMaterial::redBox);
}

void AddMaterial::onTriggerEntry(Collider& other) {
    if (other.object().tag != "Hand") return;
    OldMaterial->setActive(false);
    MaterialBuldozer->setActive(true);
    // Needed on every visit, because DropMaterail2::OnCam switches the red box's collider off
    // again after a release.
    redBox->getComponent<BoxCollider>()->setEnabled(true);
    // A marker that is already inactive is left as it is.
    for (Object* marker : {other1.get(), other2.get(), other3.get()})
        if (marker->activeSelf()) disarmMarker(*marker);
}

} // namespace sw
