#include "platform/tween/tween_system.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/euler.h"

namespace sw {

namespace {
TweenSystem* currentSystem = nullptr;

// A tween whose elapsed time is this close to its duration has arrived: float frame lengths add
// up to a hair less than the duration they were meant to fill.
constexpr float kArrivalTolerance = 1e-6f;

glm::vec4 snapped(TweenKind kind, const glm::vec4& v) {
    if (kind != TweenKind::Quat) return glm::round(v);
    const glm::quat q = TweenValue<glm::quat>::unpack(v);
    return TweenValue<glm::quat>::pack(quatFromEuler(glm::round(eulerFromQuat(q))));
}

glm::vec4 between(TweenKind kind, const glm::vec4& from, const glm::vec4& to, float eased) {
    if (kind != TweenKind::Quat) return from + (to - from) * eased;
    const glm::quat a = TweenValue<glm::quat>::unpack(from);
    const glm::quat b = TweenValue<glm::quat>::unpack(to);
    return TweenValue<glm::quat>::pack(glm::slerp(a, b, eased));
}
} // namespace

TweenSystem::TweenSystem() {
    assert(!currentSystem && "only one tween system runs at a time");
    currentSystem = this;
}

TweenSystem::~TweenSystem() {
    if (currentSystem == this) currentSystem = nullptr;
}

TweenSystem& TweenSystem::current() {
    assert(currentSystem && "no tween system: the app adds one to the engine");
    return *currentSystem;
}

bool TweenSystem::exists() { return currentSystem != nullptr; }

Tween TweenSystem::start(const TweenAccess& access, Handle target, const glm::vec4& to, float duration) {
    void* live = access.resolve(HandleTable::get(), target);
    if (!live) return {};
    std::uint32_t index;
    if (!freeRecords_.empty()) {
        index = freeRecords_.back();
        freeRecords_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(records_.size());
        records_.emplace_back();
    }
    Record& record = records_[index];
    record.live = true;
    record.hasWaiter = false;
    record.position = static_cast<std::uint32_t>(running_.size());

    Running& r = running_.emplace_back();
    r.from = access.get(live);
    r.to = to;
    r.access = &access;
    r.target = target;
    r.duration = std::max(0.0f, duration);
    r.startFrame = Engine::exists() ? Engine::current().time().frame() : 0;
    r.record = index;
    return Tween(this, index, record.generation);
}

TweenSystem::Running* TweenSystem::find(const Tween& tween) {
    // A handle may outlive the system that made it (a test's engine); it then names nothing.
    TweenSystem* system = tween.system_;
    if (!system || system != currentSystem || tween.index_ >= system->records_.size()) return nullptr;
    const Record& record = system->records_[tween.index_];
    if (!record.live || record.generation != tween.generation_) return nullptr;
    Running& r = system->running_[record.position];
    // One whose target is gone is dropped at the next update; it reads as ended already.
    return r.access->resolve(HandleTable::get(), r.target) ? &r : nullptr;
}

void TweenSystem::end(Running& r) {
    r.ended = true;
    ++ended_;
    Record& record = recordOf(r);
    record.live = false;
    if (++record.generation == 0) record.generation = 1;
    record.completion.reset();
    if (record.hasWaiter) record.waiter.wake();
    record.hasWaiter = false;
}

void TweenSystem::killTweensOf(const RefBase& target) {
    for (Running& r : running_)
        if (!r.ended && r.target == target.handle()) end(r);
}

std::size_t TweenSystem::activeCount() const { return running_.size() - ended_; }

void TweenSystem::sweep() {
    // Room for every record to be free, so that how many end between two sweeps never makes the
    // list grow once the records have stopped growing.
    freeRecords_.reserve(records_.capacity());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < running_.size(); ++i) {
        if (running_[i].ended) {
            freeRecords_.push_back(running_[i].record);
            continue;
        }
        if (i != kept) running_[kept] = running_[i];
        recordOf(running_[kept]).position = static_cast<std::uint32_t>(kept);
        ++kept;
    }
    running_.resize(kept);
    ended_ = 0;
}

void TweenSystem::advanceTweens(Engine& engine, float dt) {
    const std::uint64_t frame = engine.time().frame();
    const HandleTable& table = HandleTable::get();
    // Tweens started by completion calls are appended behind this pass; they would not move in
    // this frame anyway.
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (!running_[i].ended) advance(i, table, frame, dt);
    if (ended_ * 4 > running_.size()) sweep();
}

void TweenSystem::advance(std::size_t position, const HandleTable& table, std::uint64_t frame, float dt) {
    Running& r = running_[position];
    void* target = r.access->resolve(table, r.target);
    if (!target) {
        end(r);
        return;
    }
    if (r.startFrame == frame) return;
    r.elapsed += dt;
    const bool arrived = r.elapsed >= r.duration - kArrivalTolerance;
    const TweenKind kind = r.access->kind;
    // The last update lands on the target exactly, not on where the ease formula rounds to.
    glm::vec4 value = arrived ? r.to : between(kind, r.from, r.to, applyEase(r.ease, r.elapsed / r.duration));
    if (r.snap) value = snapped(kind, value);
    r.access->set(target, value);
    if (!arrived) return;

    // The entries move in memory while the completion call runs (it may start tweens), so the
    // call is taken out first and nothing of the entry is read after it.
    Completion completion = std::move(recordOf(r).completion);
    end(r);
    completion();
}

} // namespace sw
