#pragma once
// A place in the brick wall on the tray game's overlay. The targets form a chain of 24 with only
// the current one waiting; the right brick dropped on it counts in Counter::Count, shows its brick
// in the wall and hands over to the next place. At the placements 3, 7, 12, 18 and 24 a whole
// course of bricks flies into the wall and the cement shows; 2 s after the 24th the level is done.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/input/pointer_event.h"
#include "platform/render/scene/material_library.h"

namespace sw {

class MeshRenderer;
class Object;

class DropZone : public Behaviour, public DropHandler {
    SW_TYPE(DropZone, Behaviour)
public:
    static constexpr int kLastPlacement = 24;
    static constexpr float kCementSeconds = 2.0f;
    static constexpr float kCourseSeconds = 1.0f;

    // The name of the last handle dropped here.
    std::string fieldname;
    // The brick this place takes (by name); hidden when the wall is done.
    Ref<Object> dragObj;
    // meshes[i] gets mats[i] when the brick is taken.
    std::vector<Ref<MeshRenderer>> meshes;
    std::vector<MaterialRef> mats;
    // The marker of this place in the wall; its parent draws the real brick.
    Ref<Object> Pile3dObj;
    Ref<Object> NextDropObj;
    // The course that flies in at this placement, and where each of its bricks goes.
    std::vector<Ref<Object>> BrickForWall1;
    std::vector<Ref<Object>> BricksAtPlace1;
    Ref<Object> CementAtPlac1;
    Ref<Object> CementAtWall2;
    Ref<Object> CanvasObjforwall2;
    // The tray; hidden when the wall is done.
    Ref<Object> Bricks;

    void onDrop(const PointerEvent& e) override;
    void ChangeMaterila();
    // The reveal of this placement, by the count just raised (it moves no camera).
    void RotateCamera();
    void OnCement2();
    void OnCement2End();

private:
    void reveal();
    void setCourse();
};

} // namespace sw
