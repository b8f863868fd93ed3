#pragma once
// The credits of the final mission: a blinking fade screen, the makers' roles and names scrolling
// up, and a final screen that stays. They run once, from the first time their object is shown.
// The object's children, in order: the credits panel (whose first child is the scrolling text),
// the fade screen and the final screen.
#include <string>

#include "platform/core/component.h"

namespace sw {

class Object;
class Text;

class Credits : public Behaviour {
    SW_TYPE(Credits, Behaviour)
public:
    void onFirstFrame() override;

    void BlinkingScreen();
    void AnimateTextPart();
    void ShowFinalScreen();

    std::string developer;
    std::string graphicArtist;
    std::string QAEngineer;
    std::string CTO;
    Ref<Text> develperName;
    Ref<Text> CGArtistName;
    Ref<Text> QAEngineerName;
    Ref<Text> CTOName;

    // Taken from the children on the first frame.
    Ref<Object> credits;
    Ref<Object> animateText;
    Ref<Object> fadInFadOutScreen;
    Ref<Object> finalScreen;

private:
    void textScrolled();
};

} // namespace sw
