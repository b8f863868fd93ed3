#pragma once
// Behaviours that the frame's playback stage advances (animators and clip players): each one joins
// the playback list while it is enabled and active, so that the stage visits only those, in the
// scene order, and a disabled one holds its pose.
#include "platform/core/component.h"

namespace sw {

class World;

class PlaybackBehaviour : public Behaviour {
    SW_TYPE(PlaybackBehaviour, Behaviour)
public:
    // Moves playback on by dt seconds of scaled time.
    virtual void advance(float dt) = 0;

    void onEnable() override;
    void onDisable() override;

    // The playback stage: every enabled one, in scene order. One enabled during the stage starts in
    // the next frame.
    static void advanceAll(World& world, float dt);
    static std::size_t playingCount();

protected:
    PlaybackBehaviour() = default;
    PlaybackBehaviour(const PlaybackBehaviour&) = default;
};

} // namespace sw
