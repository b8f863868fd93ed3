#pragma once
// A rope that hangs a body (a crane's hook) from a point of this object (a trolley, a boom tip).
// The rope has its length at extension 0 and an extension in [0, maximum]; the end hangs on it,
// swings as this object moves, and never goes further from the anchor than the rope is long (the
// rope can go slack). A load held on the hook weighs through the end body's mass. The optional
// cable object is stretched from the anchor to the end each frame: a cylinder of height 1 drawn
// by a mesh renderer shows the rope.
#include <memory>

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/physics/rigid_body.h"

namespace sw {

namespace detail { class RopeAction; }

class Rope : public Behaviour {
    SW_TYPE(Rope, Behaviour)
public:
    Ref<RigidBody> end;             // the hook: a dynamic body
    glm::vec3 anchor{0.0f};         // where the rope leaves this object, in its local space
    glm::vec3 endAnchor{0.0f};      // where it ties onto the end, in the end's local space
    float length = 5;               // metres at extension 0
    float maxExtension = 10;
    Ref<Transform> cable;           // optional: the drawn rope

    Rope();
    Rope(const Rope& other);
    ~Rope() override;

    float extension() const { return extension_; }
    float currentLength() const { return length + extension_; }
    // Lengthens the rope by a signed length (negative shortens), within [0, maxExtension].
    void extend(float signedLength);

    glm::vec3 anchorPosition() const;
    glm::vec3 endPosition() const;

    void onEnable() override;
    void onDisable() override;
    void onAfterFrame() override;

private:
    friend class detail::RopeAction;
    float extension_ = 0;
    std::unique_ptr<detail::RopeAction> action_;
};

} // namespace sw
