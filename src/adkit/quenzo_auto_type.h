#pragma once
// Types a caller's message into a caller's label, one character at a time.
#include <string>

#include "platform/audio/sound_ref.h"
#include "platform/core/component.h"

namespace sw {

class Text;

class QuenzoAutoType : public Behaviour {
    SW_TYPE(QuenzoAutoType, Behaviour)
public:
    float letterPause = 0.2f;
    std::string message;

    // Clears the label and starts typing; a second call types beside the first.
    void typeText(Text& txt, const std::string& messg);
};

// Types the text a label was authored with, optionally with a sound for every character.
class AutoType : public Behaviour {
    SW_TYPE(AutoType, Behaviour)
public:
    float letterPause = 0.2f;
    SoundRef sound;
    std::string message;
    Ref<Text> txtStory;

    void onFirstFrame() override;
};

} // namespace sw
