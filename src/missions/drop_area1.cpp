#include "missions/drop_area1.h"

#include <algorithm>

#include "flow/counter.h"
#include "flow/game_manager.h"
#include "machines/attach_on_collision_qr2.h"
#include "missions/place_on.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/tween/tweens.h"

namespace sw {

SW_REGISTER(DropArea1) {
    type.field("rope", &DropArea1::rope)
        .field("otherTag", &DropArea1::otherTag)
        .optionalField("DropPoint2", &DropArea1::DropPoint2)
        .field("Places", &DropArea1::Places)
        .field("Obj", &DropArea1::Obj)
        .field("camrig", &DropArea1::camrig)
        .field("cam", &DropArea1::cam)
        .field("roof", &DropArea1::roof)
        .field("Characters", &DropArea1::Characters)
        .field("Arrow", &DropArea1::Arrow)
        .field("Arrow2", &DropArea1::Arrow2);
    type.method("complete", &DropArea1::complete);
}

namespace {
constexpr float kSetDownSeconds = 1;
constexpr float kRoofSeconds = 3;
constexpr float kRoofAfterFirst = 0.5380961f;
constexpr float kRoofFinished = 0.6154314f;
constexpr float kArrangeSeconds = 3;
constexpr float kCompleteAfterSeconds = 5;
constexpr int kClosingDelivery = 2;
constexpr const char* kDeliveredTag = "Untagged";
} // namespace

void DropArea1::onTriggerEntry(Collider& other) {
    if (other.object().tag != otherTag) return;
    rope->Detach();
    // A hook that has never let go of anything has no load to set down. A load set down here
    // stays: untagged, no hook takes it up again and no pad counts it a second time.
    if (Object* load = rope->lastobject.get()) {
        placeOn(load->transform(), transform(), kSetDownSeconds);
        load->tag = kDeliveredTag;
    }
    if (DropPoint2) DropPoint2->setActive(true);
    Counter::Count += 1;
    Arrow->setActive(true);
    Arrow2->setActive(false);
    log(num(Counter::Count));
    if (Counter::Count == kClosingDelivery) {
        tween::scaleX(roof->transform(), kRoofFinished, kRoofSeconds);
        move();
        camrig->setActive(false);
        cam->setActive(true);
        Arrow->setActive(false);
        Arrow2->setActive(false);
    } else {
        tween::scaleX(roof->transform(), kRoofAfterFirst, kRoofSeconds);
        object().setActive(false);
    }
}

void DropArea1::move() {
    Characters->setActive(false);
    // Each place takes the object of the same index; a place without one is left empty.
    const std::size_t count = std::min(Places.size(), Obj.size());
    for (std::size_t i = 0; i < count; ++i) placeOn(Obj[i]->transform(), Places[i]->transform(), kArrangeSeconds);
    // Five seconds outlast the 3 s of the roof and of the arranging, leaving 2 s to see the
    // result.
    invoke("complete", kCompleteAfterSeconds);
}

void DropArea1::complete() { GameManager::instance->LevelComplete(); }

} // namespace sw
