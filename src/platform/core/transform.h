#pragma once
// The pose of an object: local position, rotation and scale relative to its parent. World values
// are derived from the parent chain on every read, so they are never stale.
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace sw {

class Object;

// A turn about one local axis (0 x, 1 y, 2 z) by a fixed number of degrees, worked out once: a
// joint that moves by the same step every physics step then turns with a quaternion product
// instead of a sine and cosine.
struct AxisStep {
    AxisStep(int axis, float degrees);
    int axis;
    float degrees;
    glm::quat rotation;
};

class Transform {
public:
    explicit Transform(Object& owner) : owner_(&owner) {}

    Object& object() const { return *owner_; }
    Transform* parent() const;

    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalPosition(const glm::vec3& p) { localPosition_ = p; }
    void setLocalRotation(const glm::quat& q) {
        localRotation_ = glm::normalize(q);
        eulerHintValid_ = false;
    }
    void setLocalScale(const glm::vec3& s) { localScale_ = s; }
    glm::vec3 localEuler() const { return eulerHintValid_ ? eulerHint_ : convertedLocalEuler(); }
    void setLocalEuler(const glm::vec3& degrees);

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
    glm::vec3 euler() const;
    void setPosition(const glm::vec3& world);
    void setRotation(const glm::quat& world);
    void setEuler(const glm::vec3& degrees);

    glm::mat4 localMatrix() const;
    glm::mat4 worldMatrix() const;
    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }

    // Moves by a displacement in world space, or turns by Euler degrees about the local axes.
    void translate(const glm::vec3& world) { setPosition(position() + world); }
    void rotateLocal(const glm::vec3& degrees);
    // Turns by a step about a local axis. A joint turned about that axis alone keeps reading back
    // its angle exactly (the step added, modulo 360); its rotation is worked out again from the
    // angle now and then, so that rounding in the products never adds up.
    void turnLocal(const AxisStep& step);

private:
    friend class Object;
    glm::vec3 convertedLocalEuler() const;
    Object* owner_;
    // The rotation and what a joint reads of it side by side, so that a step touches one cache line.
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    // The Euler angles last written, kept while the rotation is unchanged and only when reading the
    // rotation back would give the same angles (a turn about one axis): joints that read and write
    // one angle every physics step then skip the conversion.
    glm::vec3 eulerHint_{0.0f};
    bool eulerHintValid_ = true;
    std::uint8_t stepsSinceExact_ = 0;   // turnLocal products since the rotation was last worked out
    glm::vec3 localPosition_{0.0f};
    glm::vec3 localScale_{1.0f};
};

} // namespace sw
