#pragma once
// A guidance mark that is up only while it has something to say: `Show` is shown while every
// object of `WhileShown` is showing, every object of `WhileHidden` is hidden and every button of
// `WhileReady` can be pressed, and hidden otherwise. The level's glow over the truck's bed comes
// on while mud rides in the bucket, and the ring round the crane's button while it can be pressed.
#include <vector>

#include "platform/core/component.h"

namespace sw {

class Button;
class Object;

class ShowWhile : public Behaviour {
    SW_TYPE(ShowWhile, Behaviour)
public:
    // After the frame's missions have had their say, before the screen is drawn.
    void onAfterFrame() override;

    Ref<Object> Show;
    std::vector<Ref<Object>> WhileShown;
    std::vector<Ref<Object>> WhileHidden;
    std::vector<Ref<Button>> WhileReady;
};

} // namespace sw
