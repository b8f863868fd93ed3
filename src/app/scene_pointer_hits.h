#pragma once
// What a press finds in the 3D view when no UI element is under it: the first solid collider on
// the drawing camera's ray through that pixel. Things on the site (the sweets on the painting
// level's pillars) take pointer events this way.
#include "platform/ui/hit_test_hooks.h"

namespace sw {

class ScenePointerHits : public WorldHitTest {
public:
    Object* hitTest(glm::vec2 screenPoint) override;
};

} // namespace sw
