#include "platform/core/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/euler.h"
#include "platform/core/object.h"

namespace sw {

Transform* Transform::parent() const {
    Object* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

glm::vec3 Transform::localEuler() const { return eulerHintValid_ ? eulerHint_ : eulerFromQuat(localRotation_); }

void Transform::setLocalEuler(const glm::vec3& degrees) {
    localRotation_ = quatFromEuler(degrees);
    // A turn about one axis alone reads back as given (modulo 360); other turns are converted on
    // each read, since they may read back as another triple of the same rotation.
    eulerHintValid_ = (degrees.x != 0.0f) + (degrees.y != 0.0f) + (degrees.z != 0.0f) <= 1;
    if (eulerHintValid_) eulerHint_ = {wrapAngle(degrees.x), wrapAngle(degrees.y), wrapAngle(degrees.z)};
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

void Transform::rotateLocal(const glm::vec3& degrees) {
    localRotation_ = glm::normalize(localRotation_ * quatFromEuler(degrees));
    eulerHintValid_ = false;
}

} // namespace sw
