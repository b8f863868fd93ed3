/*
 * Registers the shared count as a class field, with a reset to 0.
 */
#include "flow/counter.h"

namespace sw {

SW_REGISTER(Counter) {
    type.classField("Count", &Counter::Count).classState([] { Counter::Count = 0; });
}

} // namespace sw
