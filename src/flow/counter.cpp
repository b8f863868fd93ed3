#include "flow/counter.h"

namespace sw {

SW_REGISTER(Counter) {
    type.classState([] { Counter::Count = 0; });
}

} // namespace sw
