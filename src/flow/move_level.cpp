/*
 * Each handler hides one panel and shows a neighbour through turn, and the six pairs form a ring:
 * 1, 2, 3, 1 forward and 1, 3, 2, 1 backward. No current page is stored, so a handler relies on
 * its own panel being the one on show: with panel 1 showing, PanelLogicForward2 would leave 1 and
 * 3 on.
 */
#include "flow/move_level.h"

#include "platform/core/object.h"

namespace sw {

SW_REGISTER(MoveLevel) {
    type.field("Panel1", &MoveLevel::Panel1).field("Panel2", &MoveLevel::Panel2).field("Panel3", &MoveLevel::Panel3);
    type.method("PanelLogicForward1", &MoveLevel::PanelLogicForward1)
        .method("PanelLogicForward2", &MoveLevel::PanelLogicForward2)
        .method("PanelLogicForward3", &MoveLevel::PanelLogicForward3)
        .method("PanelLogicBackward1", &MoveLevel::PanelLogicBackward1)
        .method("PanelLogicBackward2", &MoveLevel::PanelLogicBackward2)
        .method("PanelLogicBackward3", &MoveLevel::PanelLogicBackward3);
}

void MoveLevel::turn(const Ref<Object>& from, const Ref<Object>& to) {
    from->setActive(false);
    to->setActive(true);
}

void MoveLevel::PanelLogicForward1() { turn(Panel1, Panel2); }
void MoveLevel::PanelLogicForward2() { turn(Panel2, Panel3); }
void MoveLevel::PanelLogicForward3() { turn(Panel3, Panel1); }
void MoveLevel::PanelLogicBackward1() { turn(Panel1, Panel3); }
void MoveLevel::PanelLogicBackward2() { turn(Panel2, Panel1); }
void MoveLevel::PanelLogicBackward3() { turn(Panel3, Panel2); }

} // namespace sw
