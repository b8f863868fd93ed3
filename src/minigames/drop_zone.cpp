/*
 * Handles one step of the wall's chain: an accepted drop raises the shared Counter::Count, and
 * that count, not anything kept in the target, decides what else the placement sets off. onDrop
 * runs the step in order, and delayed calls by name bring the later cement and the end of the
 * level. The count has to start at 0 for the courses to fall on their placements; OnCement2End
 * puts it back.
 */
#include "minigames/drop_zone.h"

#include <cassert>

#include "flow/counter.h"
#include "flow/game_manager.h"
#include "minigames/draggable.h"
#include "minigames/dropped_handle.h"
#include "minigames/material_swap.h"
#include "platform/core/log.h"
#include "platform/render/scene/mesh_renderer.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"

namespace sw {

SW_REGISTER(DropZone) {
    type.field("fieldname", &DropZone::fieldname)
        .field("dragObj", &DropZone::dragObj)
        .field("meshes", &DropZone::meshes)
        .field("mats", &DropZone::mats)
        .field("Pile3dObj", &DropZone::Pile3dObj)
        .optionalField("NextDropObj", &DropZone::NextDropObj)
        .field("BrickForWall1", &DropZone::BrickForWall1)
        .field("BricksAtPlace1", &DropZone::BricksAtPlace1)
        .field("CementAtPlac1", &DropZone::CementAtPlac1)
        .field("CementAtWall2", &DropZone::CementAtWall2)
        .field("CanvasObjforwall2", &DropZone::CanvasObjforwall2)
        .field("Bricks", &DropZone::Bricks);
    // The delayed calls in RotateCamera use these strings, so a method's name has to be changed in
    // both places together.
    type.method("ChangeMaterila", &DropZone::ChangeMaterila)
        .method("RotateCamera", &DropZone::RotateCamera)
        .method("OnCement2", &DropZone::OnCement2)
        .method("OnCement2End", &DropZone::OnCement2End);
}

void DropZone::onDrop(const PointerEvent& e) {
    Draggable* brick = acceptedHandle<Draggable>(e, fieldname, dragObj);
    if (!brick) return;
    // Raised before RotateCamera reads it: the third accepted brick must find 3 there to set off
    // its course.
    Counter::Count += 1;
    // The handle stays and slides home with its picture switched off: it is spent.
    assert(brick->object().childCount() > 0 && "a brick's picture is its handle's first child");
    if (Image* picture = brick->object().child(0).getComponent<Image>()) picture->setEnabled(false);
    ChangeMaterila();
    RotateCamera();
    object().setActive(false);
    if (NextDropObj) NextDropObj->setActive(true);
}

void DropZone::ChangeMaterila() { swapMaterials(meshes, mats); }

void DropZone::reveal() {
    Pile3dObj->parent()->getComponent<MeshRenderer>()->setEnabled(true);
    Pile3dObj->setActive(false);
}

void DropZone::setCourse() {
    assert(BricksAtPlace1.size() >= BrickForWall1.size() && "every brick of a course needs its place");
    // Walks the bricks, not the places: with five bricks and six places, places 0 to 4 are used
    // and the sixth is ignored.
    for (std::size_t i = 0; i < BrickForWall1.size(); ++i) {
        Object& brick = *BrickForWall1[i];
        const Transform& place = BricksAtPlace1[i]->transform();
        // Off its parent, the brick is no longer carried along by it, and a rotation given to it
        // counts in world terms.
        brick.detach();
        tween::move(brick.transform(), place.position(), kCourseSeconds);
        // The place's local rotation, taken as the brick's world rotation: the places stand
        // unturned in an unturned wall.
        tween::rotate(brick.transform(), place.localRotation(), kCourseSeconds);
    }
}

void DropZone::RotateCamera() {
    const int count = Counter::Count;
    if (count < 1 || count > kLastPlacement) return;
    reveal();
    switch (count) {
    case 3: log("this is p"); break;
    case 7: log("this is second"); break;
    default: break;
    }
    switch (count) {
    // For example, 7 sends its course and books the cement for 2 s later, while 8 only reveals its
    // own brick. At 24 the first cement shows at once and the delayed call ends the level instead.
    case 3: case 7: case 12: case 18:
        setCourse();
        invoke("OnCement2", kCementSeconds);
        break;
    case kLastPlacement:
        setCourse();
        CementAtPlac1->setActive(true);
        invoke("OnCement2End", kCementSeconds);
        break;
    default: break;
    }
}

void DropZone::OnCement2() {
    CementAtPlac1->setActive(true);
    CementAtWall2->setActive(true);
    CanvasObjforwall2->setActive(true);
}

void DropZone::OnCement2End() {
    dragObj->setActive(false);
    Bricks->setActive(false);
    // Cleared before LevelComplete, so whatever that call starts finds the count at 0.
    Counter::Count = 0;
    GameManager::instance->LevelComplete();
}

} // namespace sw
