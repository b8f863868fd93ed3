/*
 * Offers one method, registered by name, that requests the yard scene.
 */
#include "machines/yard_button.h"

#include "platform/core/engine.h"

namespace sw {

SW_REGISTER(YardButton) { type.method("btnYard", &YardButton::btnYard); }

void YardButton::btnYard() { engine().requestScene("Yard"); }

} // namespace sw
