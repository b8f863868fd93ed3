#include "platform/anim/playback_behaviour.h"

#include <algorithm>
#include <vector>

#include "platform/anim/animation_assets.h"
#include "platform/core/world.h"

namespace sw {

namespace {
// Handles, so that a destroyed one is skipped.
std::vector<Handle>& playbackList() {
    static std::vector<Handle> list;
    return list;
}
} // namespace

SW_REGISTER(PlaybackBehaviour) {
    // With the list goes what the asset folders gave, since tests point them elsewhere.
    type.classState([] {
        playbackList().clear();
        AnimationAssets::get().reset();
    });
}

void PlaybackBehaviour::onEnable() { playbackList().push_back(handle()); }

void PlaybackBehaviour::onDisable() {
    auto& list = playbackList();
    auto it = std::find(list.begin(), list.end(), handle());
    if (it != list.end()) list.erase(it);
}

void PlaybackBehaviour::advanceAll(World& world, float dt) {
    // In scene order, like every phase; the list itself is kept in the order of enabling, which is
    // cheap to keep, and sorted here. Kept between frames, so that steady play needs no memory.
    static std::vector<Behaviour*> pass;
    auto& list = playbackList();
    pass.clear();
    for (Handle& h : list) {
        auto* c = static_cast<Component*>(HandleTable::get().resolve(h, HandleTable::Kind::Component));
        if (c) pass.push_back(static_cast<PlaybackBehaviour*>(c));
        else h = {};
    }
    std::erase_if(list, [](Handle h) { return !h; });
    world.sortInSceneOrder(pass);
    // Hooks of the pass may disable or destroy ones further on; destruction waits for the end of
    // the frame, so the pointers hold.
    for (Behaviour* b : pass) {
        auto& p = static_cast<PlaybackBehaviour&>(*b);
        if (p.isActiveAndEnabled()) p.advance(dt);
    }
}

std::size_t PlaybackBehaviour::playingCount() {
    return static_cast<std::size_t>(std::count_if(playbackList().begin(), playbackList().end(), [](Handle h) {
        return HandleTable::get().resolve(h) != nullptr;
    }));
}

} // namespace sw
