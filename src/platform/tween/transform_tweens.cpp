/*
 * Builds the tweens that drive a Transform's position, rotation and scale. Each function pairs a
 * getter with a setter and passes them through start to value, together with the target value and
 * the duration. Single-axis versions share one template per property, with the axis as a template
 * argument. Position comes in world and local forms, rotation uses rotation() and setRotation, and
 * scale is local only.
 */
#include "platform/tween/tweens.h"

namespace sw::tween {

namespace {
// The transform goes in as a Ref instead of a plain reference, so the tween can notice that its
// target was destroyed.
template <class Get, class Set, class V>
Tween start(Transform& t, Get get, Set set, const V& to, float duration) {
    return value(Ref<Transform>(&t), get, set, to, duration);
}

// Axis is a template parameter because tweenAccess accepts only lambdas without captures; each
// axis thus gets its own getter and setter types.
template <int Axis>
Tween moveAxis(Transform& t, float to, float duration) {
    return start(
        t, [](Transform& x) { return x.position()[Axis]; },
        [](Transform& x, float v) {
            // The whole position is read again at every write and one component replaced: (1, 2,
            // 3) with v = 5 on axis 0 becomes (5, 2, 3). Tweens on different axes of one transform
            // can therefore run together.
            glm::vec3 p = x.position();
            p[Axis] = v;
            x.setPosition(p);
        },
        to, duration);
}

// Same read, replace and write as moveAxis, but on the position relative to the parent, so a
// moving parent carries the object along.
template <int Axis>
Tween moveLocalAxis(Transform& t, float to, float duration) {
    return start(
        t, [](Transform& x) { return x.localPosition()[Axis]; },
        [](Transform& x, float v) {
            glm::vec3 p = x.localPosition();
            p[Axis] = v;
            x.setLocalPosition(p);
        },
        to, duration);
}

template <int Axis>
Tween scaleAxis(Transform& t, float to, float duration) {
    return start(
        t, [](Transform& x) { return x.localScale()[Axis]; },
        [](Transform& x, float v) {
            // Starts from the current scale, so the other two axes keep what other code or tweens
            // gave them.
            glm::vec3 s = x.localScale();
            s[Axis] = v;
            x.setLocalScale(s);
        },
        to, duration);
}
} // namespace

// Writes all three components, so a moveX on the same transform at the same time would compete
// with it for x.
Tween move(Transform& t, const glm::vec3& to, float duration) {
    return start(
        t, [](Transform& x) { return x.position(); }, [](Transform& x, glm::vec3 v) { x.setPosition(v); }, to,
        duration);
}
Tween moveX(Transform& t, float to, float duration) { return moveAxis<0>(t, to, duration); }
Tween moveY(Transform& t, float to, float duration) { return moveAxis<1>(t, to, duration); }
Tween moveZ(Transform& t, float to, float duration) { return moveAxis<2>(t, to, duration); }

Tween moveLocal(Transform& t, const glm::vec3& to, float duration) {
    return start(
        t, [](Transform& x) { return x.localPosition(); },
        [](Transform& x, glm::vec3 v) { x.setLocalPosition(v); }, to, duration);
}
Tween moveLocalX(Transform& t, float to, float duration) { return moveLocalAxis<0>(t, to, duration); }
Tween moveLocalY(Transform& t, float to, float duration) { return moveLocalAxis<1>(t, to, duration); }
Tween moveLocalZ(Transform& t, float to, float duration) { return moveLocalAxis<2>(t, to, duration); }

// The getter returns a quaternion, which makes this TweenKind::Quat and not a plain vector of four
// numbers.
Tween rotate(Transform& t, const glm::quat& to, float duration) {
    return start(
        t, [](Transform& x) { return x.rotation(); }, [](Transform& x, glm::quat q) { x.setRotation(q); }, to,
        duration);
}

Tween scale(Transform& t, const glm::vec3& to, float duration) {
    return start(
        t, [](Transform& x) { return x.localScale(); }, [](Transform& x, glm::vec3 v) { x.setLocalScale(v); }, to,
        duration);
}
// The explicit vec3 selects the overload above; a factor of 2 becomes (2, 2, 2).
Tween scale(Transform& t, float to, float duration) { return scale(t, glm::vec3(to), duration); }
Tween scaleX(Transform& t, float to, float duration) { return scaleAxis<0>(t, to, duration); }
Tween scaleY(Transform& t, float to, float duration) { return scaleAxis<1>(t, to, duration); }
Tween scaleZ(Transform& t, float to, float duration) { return scaleAxis<2>(t, to, duration); }

} // namespace sw::tween
