/*
 * Keeps callbacks in the order they were added, under ids that count up and are not handed out
 * again after a removal.
 */
#include "platform/ui/click_listeners.h"

#include <algorithm>
#include <cassert>

namespace sw {

ListenerId ClickListeners::add(std::function<void()> listener) {
    assert(listener && "a listener to call");
    list_.emplace_back(next_, std::move(listener));
    return next_++;
}

bool ClickListeners::remove(ListenerId id) {
    auto it = std::find_if(list_.begin(), list_.end(), [&](auto& l) { return l.first == id; });
    if (it == list_.end()) return false;
    list_.erase(it);
    return true;
}

void ClickListeners::invoke() {
    // Ids stay usable when a listener changes the list, where iterators might not: with 1, 2 and 3
    // listed, if 1 removes 2, the lookup skips 2 and still finds 3.
    std::vector<ListenerId> ids;
    for (auto& l : list_) ids.push_back(l.first);
    for (ListenerId id : ids) {
        auto it = std::find_if(list_.begin(), list_.end(), [&](auto& l) { return l.first == id; });
        if (it == list_.end()) continue;
        // A copy: the listener may remove itself, or others, while it runs.
        std::function<void()> call = it->second;
        call();
    }
}

} // namespace sw
