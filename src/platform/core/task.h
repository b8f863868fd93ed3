#pragma once
// Timed sequences are C++20 coroutines returning Task. Inside one:
//   co_await wait::seconds(2);      // scaled time; a pause (time scale 0) holds it
//   co_await wait::nextFrame();
//   co_await wait::physicsStep();
//   co_await otherSequence();       // runs another Task to its end, then goes on
// Engine facilities (downloads, tweens) offer their own awaitables built on Wakeup.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "platform/core/time.h"

namespace sw {

using SequenceId = std::uint64_t;

class Task {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : h_(h) {}
    Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) { destroy(); h_ = std::exchange(o.h_, {}); }
        return *this;
    }
    Task(const Task&) = delete;
    ~Task() { destroy(); }

    // Handing the frame over to the scheduler, which destroys it when the sequence ends or stops.
    Handle release() { return std::exchange(h_, {}); }

    // Awaiting a Task runs it as a part of the awaiting sequence.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
        h_.promise().continuation = awaiting;
        return h_;
    }
    void await_resume() const noexcept {}

private:
    void destroy() { if (h_) h_.destroy(); h_ = {}; }
    Handle h_;
};

// A ticket that resumes a waiting sequence when an engine facility is done with it. The sequence
// resumes on the main thread in the frame's sequence stage; waking a stopped sequence does nothing.
struct Wakeup {
    SequenceId sequence = 0;
    std::uint32_t suspension = 0;
    void wake() const;
};

namespace wait {

struct Seconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};
struct PhysicsStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

inline Seconds seconds(double s) { return {s}; }
inline Seconds seconds(float s) { return {secondsAsWritten(s)}; }
inline Seconds seconds(int s) { return {static_cast<double>(s)}; }
inline NextFrame nextFrame() { return {}; }
inline PhysicsStep physicsStep() { return {}; }

// Suspends the running sequence until someone calls wake() on the ticket it was given.
Wakeup suspendUntilWoken(std::coroutine_handle<> h);

} // namespace wait
} // namespace sw
