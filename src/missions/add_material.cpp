/*
 * Reacts to a tagged collider entering its trigger by swapping one object for another, enabling a
 * box collider and disarming markers. No state records a visit, so each entry runs the same steps
 * again.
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
        .field("redBox", &AddMaterial::redBox)
        .check([](const AddMaterial& a, std::vector<FieldProblem>& out) {
            checkMarker(out, "other1", a.other1);
            checkMarker(out, "other2", a.other2);
            checkMarker(out, "other3", a.other3);
            // onTriggerEntry uses this collider without testing for it, so a box lacking one is
            // reported here.
            if (const Object* box = a.redBox.get(); box && !box->getComponent<BoxCollider>())
                out.push_back({"redBox", "the red box " + box->path() + " has no BoxCollider to switch on"});
        });
}

void AddMaterial::onTriggerEntry(Collider& other) {
    if (other.object().tag != "Hand") return;
    OldMaterial->setActive(false);
    MaterialBuldozer->setActive(true);
    redBox->getComponent<BoxCollider>()->setEnabled(true);
    // Markers that are already inactive are skipped, so a later visit disarms only those active at
    // that moment.
    for (Object* marker : {other1.get(), other2.get(), other3.get()})
        if (marker->activeSelf()) disarmMarker(*marker);
}

} // namespace sw
