#pragma once
// The UI components of an object, found by their registered type instead of a dynamic_cast over
// every component: layout, drawing and hit tests look at each object of every canvas each frame.
#include "platform/core/object.h"

namespace sw {

template <class T>
T* uiPart(const Object& o) {
    return static_cast<T*>(o.getComponent(T::staticType()));
}

template <class T>
bool isPart(const Component& c) {
    return !c.destroyPending() && c.type().isA(T::staticType());
}

} // namespace sw
