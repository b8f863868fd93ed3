/*
 * Sets up the level buttons once, on the first frame, from the highest unlocked level, and then
 * answers their clicks. Choosing a level stores its number and requests the loading scene; the
 * gameplay scene's LevelManager later reads that number back. Going back only swaps this panel for
 * the main menu.
 */
#include "flow/level_selection.h"

#include <cassert>

#include "flow/main_menu_ui.h"
#include "flow/preferences.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

namespace sw {

SW_REGISTER(LevelSelection) {
    type.field("pleaseWait", &LevelSelection::pleaseWait)
        .field("mainMenu", &LevelSelection::mainMenu)
        .field("levelSelection", &LevelSelection::levelSelection)
        .field("levels", &LevelSelection::levels)
        .field("lockSprite", &LevelSelection::lockSprite)
        .field("multipleLocks", &LevelSelection::multipleLocks)
        .field("multipleLockSprite", &LevelSelection::multipleLockSprite);
    type.method("PlaySound", &LevelSelection::PlaySound)
        .method("btn_back", &LevelSelection::btn_back)
        .method("btnSelectLevel", &LevelSelection::btnSelectLevel);
}

namespace {
// The lock badge sits under the button's first child, so it is drawn over the level number.
Object& lockBadge(Button& button) {
    // The badge is looked up by name under child 0, so the order of a button's children matters.
    Object* lock = button.object().child(0).findChild("lock");
    assert(lock && "a level button needs a \"lock\" object under its first child");
    return *lock;
}
} // namespace

void LevelSelection::onFirstFrame() {
    // The level selection plays its clicks through the menu's source, so it needs none of its own.
    engine().time().setScale(1);
    pleaseWait->setActive(false);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        Button& button = *levels[i];
        Object& lock = lockBadge(button);
        // Button i stands for level i + 1. With 3 levels unlocked, indices 0 to 2 stay open and
        // index 3 is the first locked one, since 3 > 2.
        if (static_cast<int>(i) > Preferences::Instance().LevelUnlock() - 1) {
            button.interactable = false;
            Image* badge = lock.getComponent<Image>();
            assert(badge && "a lock badge needs an image");
            if (multipleLocks) {
                assert(i < multipleLockSprite.size() && "every locked button needs its own lock picture");
                // The pictures share the buttons' index, so the list needs entries for the open
                // levels too, although those are not used.
                badge->sprite = multipleLockSprite[i];
            } else {
                badge->sprite = lockSprite;
            }
        } else {
            button.interactable = true;
            lock.setActive(false);
        }
    }
}

void LevelSelection::PlaySound() {
    // Without a menu in the world the click is silent and the button still does its work.
    if (MainMenuUI* menu = engine().world().findFirst<MainMenuUI>()) menu->PlaySound();
}

void LevelSelection::btn_back() {
    PlaySound();
    mainMenu->setActive(true);
    levelSelection->setActive(false);
}

void LevelSelection::btnSelectLevel(int levelNum) {
    PlaySound();
    startDialog();
    // The number is stored before the scene is requested, because it is the only thing that tells
    // the next scenes which level was chosen.
    Preferences::Instance().setLevel(levelNum);
    engine().requestScene("LoadingScene");
}

} // namespace sw
