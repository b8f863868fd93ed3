/*
 * Moves a load between hanging on the hook and being free. Entering the hook's trigger with the
 * right tag reparents the load to the hook, takes its rigid body away and lends its mass to the
 * rope end; Detach, called by the drop button, undoes this and leaves a delayed call to settle the
 * tag. The static Picked is shared by all hooks, while picked and lastobject belong to one. The
 * rope end's own mass is read on the first frame, so that must come before the first pick-up.
 */
#include "machines/attach_on_collision_qr2.h"

#include "machines/highlight.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/shape_colliders.h"
#include "platform/ui/button.h"

namespace sw {

namespace {
// Until this runs out a released load keeps the held-load tag, so the hook can't take it again
// at once.
constexpr float kRegripSeconds = 0.25f;
}

SW_REGISTER(AttachOnCollision_QR2) {
    type.optionalField("btnDrop", &AttachOnCollision_QR2::btnDrop)
        .optionalField("parent", &AttachOnCollision_QR2::parent)
        .optionalField("ropend", &AttachOnCollision_QR2::ropend)
        .optionalField("arrow", &AttachOnCollision_QR2::arrow)
        .optionalField("drop", &AttachOnCollision_QR2::drop)
        .field("tagToAttach", &AttachOnCollision_QR2::tagToAttach)
        .field("newtag", &AttachOnCollision_QR2::newtag)
        .field("oldtag", &AttachOnCollision_QR2::oldtag)
        .field("add_rigidbody", &AttachOnCollision_QR2::add_rigidbody)
        .field("addnew_rigidboy", &AttachOnCollision_QR2::addnew_rigidboy)
        .field("newparent", &AttachOnCollision_QR2::newparent)
        .field("disbale_colliders", &AttachOnCollision_QR2::disbale_colliders)
        .field("change_layer", &AttachOnCollision_QR2::change_layer)
        .optionalField("picked", &AttachOnCollision_QR2::picked)
        .optionalField("lastobject", &AttachOnCollision_QR2::lastobject)
        .field("Arrow", &AttachOnCollision_QR2::Arrow)
        .field("Arrow2", &AttachOnCollision_QR2::Arrow2)
        .field("mass", &AttachOnCollision_QR2::mass);
    type.method("Detach", &AttachOnCollision_QR2::Detach)
        .method("EnableBoxCollider", &AttachOnCollision_QR2::EnableBoxCollider);
    type.classField("Picked", &AttachOnCollision_QR2::Picked)
        .classState([] { AttachOnCollision_QR2::Picked = false; });
    // The code below dereferences the button's Button, the rope end's RigidBody and the load's
    // highlight child without a null test, so a scene lacking one of them is reported here.
    type.check([](const AttachOnCollision_QR2& hook, std::vector<FieldProblem>& out) {
        if (const Object* button = hook.btnDrop.get(); button && !button->getComponent<Button>())
            out.push_back({"btnDrop", button->path() + " has no Button to let go with"});
        if (const Object* end = hook.ropend.get(); end && !end->getComponent<RigidBody>())
            out.push_back({"ropend", "the rope end " + end->path() + " has no RigidBody to carry the load's mass"});
        // The loads are whatever carries the tag; each hides its highlight when it is picked up.
        const Scene* scene = hook.object().scene();
        if (!scene || hook.tagToAttach.empty()) return;
        scene->forEachObject([&](Object& load) {
            if (load.tag == hook.tagToAttach && !load.findChild(kHighlightChild))
                out.push_back({"tagToAttach", "the load " + load.path() + " has no child named " + std::string(kHighlightChild) +
                                                  ", the highlight that goes out when it is picked up"});
            return true;
        });
    });
}


void AttachOnCollision_QR2::onFirstFrame() {
    // The flag is static and outlives any one hook, so a value left from earlier play would block
    // every pick-up.
    Picked = false;
    if (btnDrop) {
        Button& button = *btnDrop->getComponent<Button>();
        button.removeAllListeners();
        // The listener holds a Ref rather than a bare pointer, so a click after the hook is gone
        // finds null and does nothing.
        button.addListener([self = Ref<AttachOnCollision_QR2>(this)] {
            if (AttachOnCollision_QR2* hook = self.get()) hook->Detach();
        });
    }
    // Kept from before any load hangs here, since a pick-up overwrites the rope end's mass and
    // Detach needs the old value back.
    if (ropend) ropemass = ropend->getComponent<RigidBody>()->mass;
}

void AttachOnCollision_QR2::setRopeEndMass(float m) {
    if (ropend) ropend->getComponent<RigidBody>()->mass = m;
}

void AttachOnCollision_QR2::onTriggerEntry(Collider& other) {
    Object& load = other.object();
    if (load.tag != tagToAttach || Picked) return;
    picked = &load;
    log("It is Picked");
    load.findChild(kHighlightChild)->setActive(false);
    // Arrow and Arrow2 are required fields used without a test; the lower-case arrow further down
    // is a separate, optional one.
    Arrow->setActive(false);
    Arrow2->setActive(true);
    // Must be read before setParent below changes it. With newparent set, the parent field is left
    // as it is and Detach puts the load there instead.
    if (!newparent) parent = load.parent();
    if (RigidBody* body = load.getComponent<RigidBody>()) {
        mass = body->mass;
        // The load's mass replaces the rope end's instead of adding to it: a rope end of 5 with a
        // load of 100 weighs 100 until the release. A load without a body leaves both masses as
        // they were.
        setRopeEndMass(mass);
        engine().world().destroy(*body);
        rigidbody = true;
    } else {
        rigidbody = false;
    }
    for (BoxCollider* box : load.getComponents<BoxCollider>()) box->isTrigger = disbale_colliders;
    Picked = true;
    load.setParent(&object(), true);
    if (btnDrop) btnDrop->setActive(true);
    load.tag = newtag;
    if (arrow) arrow->setActive(false);
    if (drop) drop->setActive(true);
    if (change_layer) load.layer = object().layer;
}

// Reuses a body that is already there, so having both add_rigidbody and addnew_rigidboy set still
// gives the load one body.
void AttachOnCollision_QR2::giveBackRigidBody(Object& load) {
    RigidBody* body = load.getComponent<RigidBody>();
    if (!body) body = &load.addComponent<RigidBody>();
    body->mass = mass;
    body->interpolation = Interpolation::Interpolate;
    setRopeEndMass(ropemass);
}

// A second call finds picked empty and returns, so the button and other callers may both ask for
// the release.
void AttachOnCollision_QR2::Detach() {
    Object* load = picked.get();
    if (!load) return;
    if (parent) load->setParent(parent.get(), true);
    // This gives a body back only to a load that came with one; addnew_rigidboy gives one to any
    // load, with whatever mass was last stored.
    if (rigidbody && add_rigidbody) giveBackRigidBody(*load);
    if (addnew_rigidboy) giveBackRigidBody(*load);
    if (BoxCollider* box = load->getComponent<BoxCollider>()) box->isTrigger = false;
    // The delayed EnableBoxCollider finds the load through lastobject, because picked is cleared
    // at once.
    lastobject = load;
    picked = nullptr;
    // Needed even after giveBackRigidBody, which is skipped when neither flag calls for a body.
    setRopeEndMass(ropemass);
    if (btnDrop) btnDrop->setActive(false);
    Picked = false;
    invoke("EnableBoxCollider", kRegripSeconds);
    if (drop) drop->setActive(false);
}

void AttachOnCollision_QR2::EnableBoxCollider() {
    // Only a load that still bears the held-load tag: one that a drop area has meanwhile taken
    // in for good keeps the tag the drop area gave it.
    Object* load = lastobject.get();
    // With oldtag the load matches tagToAttach again and can be gripped; without it, it becomes
    // "Untagged".
    if (load && load->tag == newtag) load->tag = oldtag ? tagToAttach : "Untagged";
}

} // namespace sw
