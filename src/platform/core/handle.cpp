/*
 * Hands out table slots and takes them back, reusing the last one freed before growing the table.
 * A first target gets index 0, generation 1; once it is released, the next gets index 0,
 * generation 2, and the old handle resolves to null.
 */
#include "platform/core/handle.h"

#include <cstdio>
#include <cstdlib>

namespace sw {

void emptyReference() {
    // Written before the abort, which runs no destructors.
    std::fputs("sitework: a behaviour used a reference to a destroyed or missing target\n", stderr);
    std::abort();
}

HandleTable& HandleTable::get() {
    static HandleTable table;
    return table;
}

Handle HandleTable::acquire(void* target, Kind kind) {
    assert(target);
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].target = target;
    slots_[index].kind = kind;
    return {index, slots_[index].generation};
}

void HandleTable::release(Handle h) {
    assert(resolve(h) && "releasing a handle twice");
    Slot& s = slots_[h.index];
    s.target = nullptr;
    // Skip 0 on wrap-around so that a recycled slot never matches an empty handle.
    if (++s.generation == 0) s.generation = 1;
    free_.push_back(h.index);
}

} // namespace sw
