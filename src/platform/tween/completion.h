#pragma once
// A completion call kept inside the tween itself, so that starting a tween never touches the heap:
// any callable whose captures fit in kCapacity bytes (a few pointers, a Ref, a std::function
// object) is stored in place. A larger capture is a compile-time error rather than a silent
// allocation.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace sw {

class Completion {
public:
    static constexpr std::size_t kCapacity = 48;

    Completion() = default;
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Completion>>>
    // Implicit, so that a lambda converts where a Completion is taken.
    Completion(F&& f) {
        using Stored = std::decay_t<F>;
        static_assert(sizeof(Stored) <= kCapacity, "the completion's captures are too large to keep in a tween");
        static_assert(alignof(Stored) <= alignof(std::max_align_t), "the completion's captures are over-aligned");
        static_assert(std::is_nothrow_move_constructible_v<Stored>, "a completion must move without throwing");
        static_assert(std::is_invocable_r_v<void, Stored&>, "a completion is called with no arguments");
        new (storage_) Stored(std::forward<F>(f));
        call_ = [](void* self) { (*static_cast<Stored*>(self))(); };
        relocate_ = [](void* from, void* to) noexcept {
            auto* source = static_cast<Stored*>(from);
            if (to) new (to) Stored(std::move(*source));
            source->~Stored();
        };
    }
    Completion(Completion&& other) noexcept { take(other); }
    Completion& operator=(Completion&& other) noexcept {
        if (this != &other) { reset(); take(other); }
        return *this;
    }
    Completion(const Completion&) = delete;
    Completion& operator=(const Completion&) = delete;
    ~Completion() { reset(); }

    explicit operator bool() const { return call_ != nullptr; }
    void operator()() { if (call_) call_(storage_); }
    void reset() {
        if (relocate_) relocate_(storage_, nullptr);
        call_ = nullptr;
        relocate_ = nullptr;
    }

private:
    void take(Completion& other) noexcept {
        if (!other.call_) return;
        other.relocate_(other.storage_, storage_);
        call_ = std::exchange(other.call_, nullptr);
        relocate_ = std::exchange(other.relocate_, nullptr);
    }

    alignas(std::max_align_t) unsigned char storage_[kCapacity];
    void (*call_)(void*) = nullptr;
    void (*relocate_)(void* from, void* to) noexcept = nullptr;
};

} // namespace sw
