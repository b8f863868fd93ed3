#pragma once
// Calls that code adds to a button's click, each with an id to remove it by. A listener added or
// removed while the click is being delivered takes effect from the next click on; one removed
// during delivery is not called. Copies of a button (template instances) start without any: the
// listeners belong to whatever code added them, not to the button's data.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace sw {

using ListenerId = std::uint64_t;

class ClickListeners {
public:
    ClickListeners() = default;
    ClickListeners(const ClickListeners&) {}
    ClickListeners& operator=(const ClickListeners&) = delete;

    ListenerId add(std::function<void()> listener);
    // False when no listener has this id (never added, or removed already).
    bool remove(ListenerId id);
    void clear() { list_.clear(); }
    std::size_t size() const { return list_.size(); }
    void invoke();

private:
    std::vector<std::pair<ListenerId, std::function<void()>>> list_;
    ListenerId next_ = 1;
};

} // namespace sw
