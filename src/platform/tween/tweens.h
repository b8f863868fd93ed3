#pragma once
// Starting tweens, as game code writes them:
//   tween::move(transform(), target, 1.0f).ease(Ease::Linear).onComplete([this] { arrive(); });
//   tween::scale(hook, 1.2f, 0.3f);  tween::moveLocalY(arm, 2.0f, 0.5f);  tween::rotate(t, q, 1.0f);
// Any float, vec2, vec3 or quaternion property of a component can be tweened through a getter and
// a setter (lambdas without captures), which is how UI values get their tweens:
//   tween::value(Ref<Slider>(&slider), [](Slider& s) { return s.value(); },
//                [](Slider& s, float v) { s.setValue(v); }, 1.0f, 0.5f);
// Durations are seconds of scaled time; tweens run on TweenSystem::current().
#include <type_traits>

#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween_access.h"
#include "platform/tween/tween_handle.h"
#include "platform/tween/tween_system.h"

namespace sw::tween {

// World position, all axes or one.
Tween move(Transform& t, const glm::vec3& to, float duration);
Tween moveX(Transform& t, float to, float duration);
Tween moveY(Transform& t, float to, float duration);
Tween moveZ(Transform& t, float to, float duration);
// Local position, all axes or one.
Tween moveLocal(Transform& t, const glm::vec3& to, float duration);
Tween moveLocalX(Transform& t, float to, float duration);
Tween moveLocalY(Transform& t, float to, float duration);
Tween moveLocalZ(Transform& t, float to, float duration);
// World rotation, the shorter way round.
Tween rotate(Transform& t, const glm::quat& to, float duration);
// Local scale: all axes to a vector or to one number, or one axis.
Tween scale(Transform& t, const glm::vec3& to, float duration);
Tween scale(Transform& t, float to, float duration);
Tween scaleX(Transform& t, float to, float duration);
Tween scaleY(Transform& t, float to, float duration);
Tween scaleZ(Transform& t, float to, float duration);

template <class T, class Get, class Set>
Tween value(Ref<T> target, Get get, Set set, const std::decay_t<std::invoke_result_t<Get, T&>>& to, float duration) {
    using V = std::decay_t<std::invoke_result_t<Get, T&>>;
    return TweenSystem::current().start(tweenAccess<T>(get, set), target.handle(), TweenValue<V>::pack(to), duration);
}

} // namespace sw::tween
