/*
 * Shows a tray piece's pile picture and hides its hint on each move of a drag, then hides the pile
 * once the piece is home.
 */
#include "minigames/draggable.h"

#include "platform/core/object.h"
#include "platform/ui/graphic.h"

namespace sw {

SW_REGISTER(Draggable) {
    type.field("Tutorail", &Draggable::Tutorail).field("Pile", &Draggable::Pile);
}

void Draggable::whileDragging() {
    Pile->setActive(true);
    if (Image* image = Pile->getComponent<Image>()) image->setEnabled(true);
    Tutorail->setActive(false);
}

void Draggable::arrivedHome() { Pile->setActive(false); }

} // namespace sw
