#pragma once
// Three panels paged through with forward and backward buttons, round and round. Each handler is
// named after the panel that carries its button, which the press hides.
#include "platform/core/component.h"

namespace sw {

class Object;

class MoveLevel : public Behaviour {
    SW_TYPE(MoveLevel, Behaviour)
public:
    void PanelLogicForward1();
    void PanelLogicForward2();
    void PanelLogicForward3();
    void PanelLogicBackward1();
    void PanelLogicBackward2();
    void PanelLogicBackward3();

    Ref<Object> Panel1;
    Ref<Object> Panel2;
    Ref<Object> Panel3;

private:
    static void turn(const Ref<Object>& from, const Ref<Object>& to);
};

} // namespace sw
