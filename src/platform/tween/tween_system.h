#pragma once
// The running tweens and the frame's tween stage. Tweens run in the order they were started, so
// of two on one property the later one wins; a tween starts moving in the frame after the one it
// was started in. The running ones sit side by side in start order; ended ones are swept out once
// they make up a quarter of them, so that most frames move nothing. The records that handles name
// are reused, so once the pool has grown to the number of tweens running at once, starting one
// allocates nothing.
#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/core/subsystem.h"
#include "platform/core/task.h"
#include "platform/tween/completion.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_access.h"
#include "platform/tween/tween_handle.h"

namespace sw {

class TweenSystem : public Subsystem {
public:
    TweenSystem();
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // The system the tween functions start tweens on (one exists at a time, as the engine does).
    static TweenSystem& current();
    static bool exists();

    // Starts animating the property from its value now to `to` over `duration` seconds of scaled
    // time. A target that is already gone gives an inactive handle.
    Tween start(const TweenAccess& access, Handle target, const glm::vec4& to, float duration);
    // Kills every tween driving a property of the target (an object's transform tweens, or a
    // component's own).
    void killTweensOf(const RefBase& target);
    std::size_t activeCount() const;

    void advanceTweens(Engine& engine, float dt) override;

private:
    friend class Tween;
    // What each update reads, packed for a pass in start order.
    struct Running {
        glm::vec4 from{0.0f};
        glm::vec4 to{0.0f};
        const TweenAccess* access = nullptr;
        Handle target;
        float duration = 0;
        float elapsed = 0;
        std::uint64_t startFrame = 0;
        std::uint32_t record = 0;
        Ease ease = kDefaultEase;
        bool snap = false;
        bool ended = false;
    };
    // What a handle names; its generation moves on when the tween ends.
    struct Record {
        std::uint32_t generation = 1;
        std::uint32_t position = 0;   // in running_, while the tween runs
        bool live = false;
        bool hasWaiter = false;
        Wakeup waiter;
        Completion completion;
    };

    static Running* find(const Tween& tween);
    Record& recordOf(const Running& r) { return records_[r.record]; }
    // Advances the running tween at `position`, ending it when it arrives or its target is gone.
    void advance(std::size_t position, const HandleTable& table, std::uint64_t frame, float dt);
    // Ends a tween without its completion call: the handle reads inactive and a waiting sequence resumes.
    void end(Running& running);
    // Removes the ended entries, keeping the order, and frees their records for reuse.
    void sweep();

    std::vector<Running> running_;        // in start order, ended ones among them until a sweep
    std::size_t ended_ = 0;               // entries of running_ that have ended
    std::vector<Record> records_;
    std::vector<std::uint32_t> freeRecords_;
};

} // namespace sw
