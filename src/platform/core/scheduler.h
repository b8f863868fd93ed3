#pragma once
// Delayed calls and timed sequences. Both are kept in the order they were started and run from the
// frame's sequence stage; sequences that wait for a physics step resume after each step.
#include <coroutine>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/task.h"

namespace sw {

class Behaviour;
struct MethodInfo;
class Time;

class Scheduler {
public:
    explicit Scheduler(const Time& time) : time_(time) {}
    ~Scheduler();

    void addDelayedCall(Behaviour& target, const MethodInfo& method, double delay);
    void cancelDelayedCalls(const Behaviour& target);

    SequenceId start(Behaviour& owner, Task task);
    void stop(SequenceId id);
    void stopAllOf(const Behaviour& owner);

    // The frame's sequence stage: due delayed calls, then due sequences, each in start order.
    void runDue();
    // After every physics step: sequences waiting for one.
    void runPhysicsStepWaiters();
    // Drops everything (scene teardown and engine shutdown).
    void clear();

    std::size_t sequenceCount() const;
    std::size_t delayedCallCount() const { return calls_.size(); }

    // Used by the awaitables of task.h while a sequence is running.
    static Scheduler* running() { return running_; }
    void suspendForSeconds(std::coroutine_handle<> h, double seconds);
    void suspendForFrame(std::coroutine_handle<> h);
    void suspendForPhysicsStep(std::coroutine_handle<> h);
    Wakeup suspendUntilWoken(std::coroutine_handle<> h);
    void wake(const Wakeup& w);

private:
    enum class Wait { None, Seconds, Frame, PhysicsStep, Woken };
    struct Sequence {
        SequenceId id = 0;
        Handle owner;
        Task::Handle root;
        std::coroutine_handle<> resumePoint;
        Wait wait = Wait::None;
        double due = 0;
        std::uint64_t frameSuspended = 0;
        std::uint32_t suspension = 0;
        bool woken = false;
        bool stopped = false;
    };
    struct DelayedCall {
        Handle target;
        const MethodInfo* method;
        double due;
    };

    void resume(Sequence& s);
    bool isDue(const Sequence& s) const;
    void removeFinished();
    Sequence* findSequence(SequenceId id);

    const Time& time_;
    std::vector<DelayedCall> calls_;
    std::deque<Sequence> sequences_;
    SequenceId nextId_ = 1;
    Sequence* current_ = nullptr;
    static inline Scheduler* running_ = nullptr;
};

} // namespace sw
