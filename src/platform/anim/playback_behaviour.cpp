#include "platform/anim/playback_behaviour.h"

#include <algorithm>
#include <vector>

#include "platform/anim/animation_assets.h"

namespace sw {

namespace {
// Handles, so that a destroyed one is skipped; a disabled one leaves an empty slot, removed after
// the pass that may be running.
std::vector<Handle>& playbackList() {
    static std::vector<Handle> list;
    return list;
}
bool advancing = false;

void compact() {
    std::erase_if(playbackList(), [](Handle h) { return !h; });
}
} // namespace

SW_REGISTER(PlaybackBehaviour) {
    // With the list goes what the asset folders gave, since tests point them elsewhere.
    type.classState([] {
        playbackList().clear();
        advancing = false;
        AnimationAssets::get().reset();
    });
}

void PlaybackBehaviour::onEnable() { playbackList().push_back(handle()); }

void PlaybackBehaviour::onDisable() {
    auto& list = playbackList();
    auto it = std::find(list.begin(), list.end(), handle());
    if (it == list.end()) return;
    *it = {};
    if (!advancing) compact();
}

void PlaybackBehaviour::advanceAll(float dt) {
    auto& list = playbackList();
    advancing = true;
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Handle h = list[i];
        auto* c = static_cast<Component*>(HandleTable::get().resolve(h, HandleTable::Kind::Component));
        if (!c) {
            list[i] = {};
            continue;
        }
        auto& p = static_cast<PlaybackBehaviour&>(*c);
        if (p.isActiveAndEnabled()) p.advance(dt);
    }
    advancing = false;
    compact();
}

std::size_t PlaybackBehaviour::playingCount() {
    return static_cast<std::size_t>(std::count_if(playbackList().begin(), playbackList().end(), [](Handle h) {
        return HandleTable::get().resolve(h) != nullptr;
    }));
}

} // namespace sw
