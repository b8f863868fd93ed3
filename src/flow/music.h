#pragma once
// The music of a scene, or of a part of one (the credits): when its object comes on, the music
// cross-fades to its piece. A scene without one keeps the music that was playing; the same piece
// in the next scene plays on without starting again.
#include "platform/audio/sound_ref.h"
#include "platform/core/component.h"

namespace sw {

class Music : public Behaviour {
    SW_TYPE(Music, Behaviour)
public:
    MusicRef piece;

    void onEnable() override;
};

} // namespace sw
