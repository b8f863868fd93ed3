#include "platform/core/transform.h"

#include <cassert>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/euler.h"
#include "platform/core/object.h"

namespace sw {

Transform* Transform::parent() const {
    Object* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

glm::vec3 Transform::convertedLocalEuler() const { return eulerFromQuat(localRotation_); }

void Transform::setLocalEuler(const glm::vec3& degrees) {
    localRotation_ = quatFromEuler(degrees);
    // A turn about one axis alone reads back as given (modulo 360); other turns are converted on
    // each read, since they may read back as another triple of the same rotation.
    eulerHintValid_ = (degrees.x != 0.0f) + (degrees.y != 0.0f) + (degrees.z != 0.0f) <= 1;
    if (eulerHintValid_) eulerHint_ = {wrapAngle(degrees.x), wrapAngle(degrees.y), wrapAngle(degrees.z)};
    stepsSinceExact_ = 0;
}

glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::worldMatrix() const {
    const Transform* p = parent();
    return p ? p->worldMatrix() * localMatrix() : localMatrix();
}

glm::vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->transformPoint(localPosition_) : localPosition_;
}

glm::quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? glm::normalize(p->rotation() * localRotation_) : localRotation_;
}

glm::vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::euler() const { return eulerFromQuat(rotation()); }

void Transform::setPosition(const glm::vec3& world) {
    const Transform* p = parent();
    localPosition_ = p ? p->inverseTransformPoint(world) : world;
}

void Transform::setRotation(const glm::quat& world) {
    const Transform* p = parent();
    localRotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
    eulerHintValid_ = false;
}

void Transform::setEuler(const glm::vec3& degrees) { setRotation(quatFromEuler(degrees)); }

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
    return glm::vec3(worldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(worldMatrix()) * glm::vec4(world, 1.0f));
}

namespace {
// Products of float quaternions drift by about a rounding step each; this many stay well inside
// the 1e-4 degrees a reading may be off.
constexpr std::uint8_t kStepsBetweenExact = 16;

glm::vec3 onAxis(int axis, float degrees) {
    glm::vec3 e(0.0f);
    e[axis] = degrees;
    return e;
}
} // namespace

AxisStep::AxisStep(int a, float d) : axis(a), degrees(d), rotation(quatFromEuler(onAxis(a, d))) {
    assert(a >= 0 && a < 3 && "an axis is 0 (x), 1 (y) or 2 (z)");
}

void Transform::turnLocal(const AxisStep& step) {
    const int a = step.axis;
    const bool onlyThisAxis = eulerHintValid_ && (a == 0 || eulerHint_.x == 0.0f) && (a == 1 || eulerHint_.y == 0.0f) &&
                              (a == 2 || eulerHint_.z == 0.0f);
    if (!onlyThisAxis) {
        localRotation_ = glm::normalize(localRotation_ * step.rotation);
        eulerHintValid_ = false;
        return;
    }
    float angle = eulerHint_[a] + step.degrees;
    if (angle < 0.0f || angle >= 360.0f) angle = wrapAngle(static_cast<double>(eulerHint_[a]) + step.degrees);
    eulerHint_[a] = angle;
    if (++stepsSinceExact_ < kStepsBetweenExact) {
        // Both turn about the same axis, so the product is that of two half-angle cosine and
        // sine pairs (a quaternion's x, y, z are its components 0, 1, 2).
        const float c = step.rotation.w, s = step.rotation[a];
        const float w = localRotation_.w, v = localRotation_[a];
        localRotation_.w = w * c - v * s;
        localRotation_[a] = v * c + w * s;
    } else {
        localRotation_ = quatFromEuler(eulerHint_);
        stepsSinceExact_ = 0;
    }
}

void Transform::rotateLocal(const glm::vec3& degrees) {
    localRotation_ = glm::normalize(localRotation_ * quatFromEuler(degrees));
    eulerHintValid_ = false;
}

} // namespace sw
