#pragma once
// Stale-safe references. Every object and component owns a slot in one table; a handle packs the
// slot index with the slot's generation, and the generation moves on when the target is freed, so
// a handle kept past its target's life resolves to nothing instead of dangling.
#include <cassert>
#include <cstdint>
#include <vector>

namespace sw {

struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;   // 0 never names a live slot: a default handle is empty
    bool operator==(const Handle&) const = default;
    explicit operator bool() const { return generation != 0; }
};

class HandleTable {
public:
    static HandleTable& get();

    enum class Kind : std::uint8_t { Object, Component };

    Handle acquire(void* target, Kind kind);
    void release(Handle h);
    void* resolve(Handle h) const {
        if (h.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[h.index];
        return s.generation == h.generation ? s.target : nullptr;
    }
    // Resolves only a target of the given kind, so that a handle can't be read as the wrong thing.
    void* resolve(Handle h, Kind kind) const {
        void* t = resolve(h);
        return t && slots_[h.index].kind == kind ? t : nullptr;
    }
    Kind kindOf(Handle h) const { return slots_[h.index].kind; }
    std::size_t liveCount() const { return slots_.size() - free_.size(); }

private:
    struct Slot { void* target = nullptr; std::uint32_t generation = 1; Kind kind = Kind::Object; };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

class Object;
class Component;
class Transform;

// Reached through an empty reference: scene data that lacks what a behaviour requires, or a target
// destroyed while still needed. Every build, release too, stops here with that said on standard
// error, instead of reading through a null pointer.
[[noreturn]] void emptyReference();

// The untyped part of a reference: scene files and template copies rewrite it through this.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(Handle h) : handle_(h) {}
    Handle handle() const { return handle_; }
    void setHandle(Handle h) { handle_ = h; }
    void reset() { handle_ = {}; }
    void* raw() const { return HandleTable::get().resolve(handle_); }
    explicit operator bool() const { return raw() != nullptr; }

protected:
    Handle handle_;
};

// A reference to an object or a component of type T. Transforms are reached through their object,
// so Ref<Transform> holds the object's handle.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target);   // defined in object.h, once Object and Component are complete
    T* get() const;
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* t = get();
        if (!t) emptyReference();
        return t;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Ref& o) const { return handle_ == o.handle_; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
};

} // namespace sw
