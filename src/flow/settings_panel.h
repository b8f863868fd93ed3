#pragma once
// The settings panel of the main menu: music and effects volume sliders that act while the finger
// moves, the on-screen controls' layout (swapped sides for left-handed players, three sizes, shown
// on a sample joystick and button that follow the layout as the machines' controls do) and the
// grown-up's gate switch and the language, each named in its own words. Turning the gate off takes passing the gate; turning it on does not.
// Everything is kept in GameSettings at once.
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/click_listeners.h"

namespace sw {

class Object;
class Slider;
class Text;
class Image;

class SettingsPanel : public Behaviour {
    SW_TYPE(SettingsPanel, Behaviour)
public:
    void onFirstFrame() override;
    void onDestroy() override;

    void btn_Settings();
    void btn_Settings_Back();
    void btnLeftHanded();
    void btnControlSize(int percent);
    void btnGrownUpGate();
    // The next of the game's languages, shown at once.
    void btnLanguage();

    Ref<Object> mainMenu;
    Ref<Object> panel;
    Ref<Slider> musicSlider;
    Ref<Slider> effectsSlider;
    Ref<Text> handsLabel;
    // May be empty: the hand beside the label, a right or a left one as the label says.
    Ref<Image> handsIcon;
    Ref<Text> gateLabel;
    Ref<Text> languageLabel;
    // The size buttons' faces and the size each one picks, in the same order; the chosen one is
    // lit.
    std::vector<Ref<Image>> sizeButtons;
    std::vector<int> sizes;

private:
    void PlaySound();
    void show();

    ListenerId musicListener_ = 0, effectsListener_ = 0;
};

} // namespace sw
