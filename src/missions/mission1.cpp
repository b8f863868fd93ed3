/*
 * Switches the controls object on in this component's first frame.
 */
#include "missions/mission1.h"

#include "platform/core/object.h"

namespace sw {

SW_REGISTER(Mission1) { type.field("Controls", &Mission1::Controls); }

void Mission1::onFirstFrame() { Controls->setActive(true); }

} // namespace sw
