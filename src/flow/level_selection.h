#pragma once
// The level-selection panel of the main menu: one button per level, locked above the highest
// unlocked level, and the start of the chosen level through the loading scene.
#include <vector>

#include "platform/core/component.h"
#include "platform/services/app_service.h"
#include "platform/ui/sprite_ref.h"

namespace sw {

class Object;
class Button;

class LevelSelection : public Behaviour {
    SW_TYPE(LevelSelection, Behaviour)
public:
    // The wait indicator, large, for the time a scene change takes.
    static void startDialog() { AppService::get().showActivityIndicator(IndicatorStyle::Large); }

    void onFirstFrame() override;
    void PlaySound();
    void btn_back();
    void btnSelectLevel(int levelNum);

    Ref<Object> pleaseWait;
    Ref<Object> mainMenu;
    Ref<Object> levelSelection;
    // Button i starts level i + 1. Under each button's first child sits the lock badge "lock".
    std::vector<Ref<Button>> levels;
    SpriteRef lockSprite;
    bool multipleLocks = false;
    std::vector<SpriteRef> multipleLockSprite;
};

} // namespace sw
