/*
 * Runs delayed calls and coroutine sequences against the frame clock, holding their targets and
 * owners as handles so that a destroyed behaviour is noticed by a failed lookup. A sequence runs
 * inside resume(), which publishes the scheduler and the current sequence; a co_await then reaches
 * back to one of the suspend methods, which records the coroutine handle and what it waits for.
 * runDue() and runPhysicsStepWaiters() continue it from that record. Stopping only sets a flag,
 * and the coroutine frames are destroyed later by removeFinished(), or by clear().
 */
#include "platform/core/scheduler.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/core/type_info.h"

namespace sw {

namespace {
Behaviour* resolveBehaviour(Handle h) {
    // The table gives an untyped pointer, so it is read as a Component before being narrowed; a
    // direct cast to Behaviour would skip any pointer adjustment between the two.
    return static_cast<Behaviour*>(static_cast<Component*>(HandleTable::get().resolve(h)));
}
} // namespace

Scheduler::~Scheduler() { clear(); }

void Scheduler::addDelayedCall(Behaviour& target, const MethodInfo& method, double delay) {
    // Only the method's address is kept, so the MethodInfo must outlive the call.
    calls_.push_back({target.handle(), &method, time_.dueIn(delay)});
}

void Scheduler::cancelDelayedCalls(const Behaviour& target) {
    std::erase_if(calls_, [&](const DelayedCall& c) { return c.target == target.handle(); });
}

SequenceId Scheduler::start(Behaviour& owner, Task task) {
    Sequence& s = sequences_.emplace_back();
    s.id = nextId_++;
    s.owner = owner.handle();
    s.root = task.release();
    s.resumePoint = s.root;
    const SequenceId id = s.id;
    // The sequence runs at once, up to its first wait or its end, before the caller gets the id.
    // The deque keeps s valid even if that code starts further sequences.
    resume(s);
    return id;
}

Scheduler::Sequence* Scheduler::findSequence(SequenceId id) {
    for (Sequence& s : sequences_)
        if (s.id == id) return &s;
    return nullptr;
}

void Scheduler::stop(SequenceId id) {
    // The frame can't be destroyed here because it may be the one running. A sequence that stops
    // itself goes on to its next suspension and is not resumed after that.
    if (Sequence* s = findSequence(id)) s->stopped = true;
}

void Scheduler::stopAllOf(const Behaviour& owner) {
    for (Sequence& s : sequences_)
        if (s.owner == owner.handle()) s.stopped = true;
}

void Scheduler::resume(Sequence& s) {
    // Starting a sequence from inside another nests this function, so the outer pair is saved and
    // put back; otherwise the outer sequence's next co_await would be recorded on the wrong
    // sequence.
    Scheduler* outerScheduler = running_;
    Sequence* outer = current_;
    running_ = this;
    current_ = &s;
    s.wait = Wait::None;
    s.woken = false;
    // The resume point may be the frame of an awaited inner Task, while the end of the sequence is
    // judged by the root frame alone.
    s.resumePoint.resume();
    if (s.root.done()) s.stopped = true;
    current_ = outer;
    running_ = outerScheduler;
}

bool Scheduler::isDue(const Sequence& s) const {
    switch (s.wait) {
    // The frame check makes even a zero wait last until a later frame: a sequence suspended in
    // frame 10 resumes in frame 11 at the earliest.
    case Wait::Seconds: return time_.frame() > s.frameSuspended && time_.reached(s.due);
    case Wait::Frame: return time_.frame() > s.frameSuspended;
    case Wait::Woken: return s.woken;
    case Wait::PhysicsStep:
    case Wait::None: return false;
    }
    return false;
}

void Scheduler::runDue() {
    // Delayed calls first. Calls made from a call are appended and wait for their own time.
    const std::size_t callCount = calls_.size();
    for (std::size_t i = 0; i < callCount; ++i) {
        if (!calls_[i].method || !time_.reached(calls_[i].due)) continue;
        const DelayedCall call = calls_[i];
        calls_[i].method = nullptr;
        if (Behaviour* b = resolveBehaviour(call.target); b && !b->destroyPending()) call.method->call(*b, 0);
    }
    // A null method marks a call already made. Calls whose target no longer resolves are dropped
    // too, even before their time.
    std::erase_if(calls_, [](const DelayedCall& c) {
        return !c.method || !HandleTable::get().resolve(c.target);
    });

    // Then sequences, in the order they were started. Ones started meanwhile have already run
    // up to their first wait, which is at the earliest due in the next frame.
    const std::size_t sequenceCountNow = sequences_.size();
    for (std::size_t i = 0; i < sequenceCountNow; ++i) {
        Sequence& s = sequences_[i];
        if (s.stopped) continue;
        if (!resolveBehaviour(s.owner)) { s.stopped = true; continue; }
        if (isDue(s)) resume(s);
    }
    removeFinished();
}

void Scheduler::runPhysicsStepWaiters() {
    // The count is fixed up front, so a sequence started during this pass that waits for a physics
    // step gets the next step, not this one.
    const std::size_t count = sequences_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Sequence& s = sequences_[i];
        if (s.stopped || s.wait != Wait::PhysicsStep) continue;
        if (!resolveBehaviour(s.owner)) { s.stopped = true; continue; }
        resume(s);
    }
}

void Scheduler::removeFinished() {
    if (current_) return;   // never free a frame while a sequence is running
    // The root is emptied after its frame is destroyed, because the erase below recognises
    // finished sequences by an empty root.
    for (Sequence& s : sequences_)
        if (s.stopped && s.root) { s.root.destroy(); s.root = {}; }
    std::erase_if(sequences_, [](const Sequence& s) { return !s.root; });
}

void Scheduler::clear() {
    assert(!current_ && "the scheduler was cleared from inside a sequence");
    calls_.clear();
    for (Sequence& s : sequences_)
        if (s.root) s.root.destroy();
    sequences_.clear();
}

// Stopped sequences may still be in the list awaiting removal, so they are left out of the count.
std::size_t Scheduler::sequenceCount() const {
    return static_cast<std::size_t>(
        std::count_if(sequences_.begin(), sequences_.end(), [](const Sequence& s) { return !s.stopped; }));
}

void Scheduler::suspendForSeconds(std::coroutine_handle<> h, double seconds) {
    assert(current_ && "co_await outside a sequence started with startSequence");
    // This is the innermost coroutine that is waiting, so resuming goes straight to it and not
    // through the root.
    current_->resumePoint = h;
    current_->wait = Wait::Seconds;
    current_->due = time_.dueIn(seconds);
    current_->frameSuspended = time_.frame();
}

void Scheduler::suspendForFrame(std::coroutine_handle<> h) {
    assert(current_ && "co_await outside a sequence started with startSequence");
    current_->resumePoint = h;
    current_->wait = Wait::Frame;
    current_->frameSuspended = time_.frame();
}

void Scheduler::suspendForPhysicsStep(std::coroutine_handle<> h) {
    assert(current_ && "co_await outside a sequence started with startSequence");
    current_->resumePoint = h;
    current_->wait = Wait::PhysicsStep;
}

Wakeup Scheduler::suspendUntilWoken(std::coroutine_handle<> h) {
    assert(current_ && "co_await outside a sequence started with startSequence");
    current_->resumePoint = h;
    current_->wait = Wait::Woken;
    // Each such suspension gets a new number, so a late wake with ticket 1 does nothing once the
    // sequence is waiting on ticket 2.
    return {current_->id, ++current_->suspension};
}

void Scheduler::wake(const Wakeup& w) {
    Sequence* s = findSequence(w.sequence);
    // Waking only sets a flag; the sequence itself continues when runDue() next reaches it.
    if (s && !s->stopped && s->wait == Wait::Woken && s->suspension == w.suspension) s->woken = true;
}

// ---- awaitables ----
void wait::Seconds::await_suspend(std::coroutine_handle<> h) const { Scheduler::running()->suspendForSeconds(h, seconds); }
void wait::NextFrame::await_suspend(std::coroutine_handle<> h) const { Scheduler::running()->suspendForFrame(h); }
void wait::PhysicsStep::await_suspend(std::coroutine_handle<> h) const { Scheduler::running()->suspendForPhysicsStep(h); }
Wakeup wait::suspendUntilWoken(std::coroutine_handle<> h) { return Scheduler::running()->suspendUntilWoken(h); }

} // namespace sw
