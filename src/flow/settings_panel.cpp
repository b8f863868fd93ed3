/*
 * Shows GameSettings on the panel and sends the player's changes back to it. The settings
 * themselves are not copied here: a button that changes one writes it to GameSettings and calls
 * show, which redraws everything from there, while the sliders write through listeners attached
 * after the first show. Turning the gate off is the one change that waits, finishing in the
 * callback given to GrownUpGate::ask.
 */
#include "flow/settings_panel.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "flow/game_settings.h"
#include "flow/grown_up_gate.h"
#include "flow/main_menu_ui.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/translation.h"
#include "platform/runner/options.h"
#include "platform/ui/graphic.h"
#include "platform/ui/slider.h"

namespace sw {

SW_REGISTER(SettingsPanel) {
    type.field("mainMenu", &SettingsPanel::mainMenu)
        .field("panel", &SettingsPanel::panel)
        .field("musicSlider", &SettingsPanel::musicSlider)
        .field("effectsSlider", &SettingsPanel::effectsSlider)
        .field("handsLabel", &SettingsPanel::handsLabel)
        .optionalField("handsIcon", &SettingsPanel::handsIcon)
        .field("gateLabel", &SettingsPanel::gateLabel)
        .field("languageLabel", &SettingsPanel::languageLabel)
        .field("sizeButtons", &SettingsPanel::sizeButtons)
        .field("sizes", &SettingsPanel::sizes);
    type.method("btn_Settings", &SettingsPanel::btn_Settings)
        .method("btn_Settings_Back", &SettingsPanel::btn_Settings_Back)
        .method("btnLeftHanded", &SettingsPanel::btnLeftHanded)
        .method("btnControlSize", &SettingsPanel::btnControlSize)
        .method("btnGrownUpGate", &SettingsPanel::btnGrownUpGate)
        .method("btnLanguage", &SettingsPanel::btnLanguage);
}

namespace {
const Color kChosen{0.18f, 0.70f, 0.27f, 1.0f};
const Color kNotChosen{0.55f, 0.6f, 0.7f, 1.0f};

// Rounds to the nearest whole percent: 62.6 is kept as 63, where the cast alone would cut it to
// 62.
int percentOf(const Slider& s) { return static_cast<int>(std::lround(s.value())); }

// Each language by its own name, so that a player finds theirs whatever the game shows now.
struct LanguageName {
    std::string_view code;
    const char* name;
};
constexpr LanguageName kLanguageNames[] = {{"en", "English"}, {"de", "Deutsch"}, {"fr", "Français"}, {"es", "Español"}};
// Only the counts are compared. The codes have to match as well, since show leaves the label as it
// was when none fits.
static_assert(std::size(kLanguageNames) == std::size(kLanguages), "every language has its name");
} // namespace

void SettingsPanel::onFirstFrame() {
    // The sliders show the kept volumes first, then listen: showing them must not save them.
    show();
    musicListener_ = musicSlider->addValueListener([this] { GameSettings::get().setMusicVolume(percentOf(*musicSlider)); });
    effectsListener_ =
        effectsSlider->addValueListener([this] { GameSettings::get().setEffectsVolume(percentOf(*effectsSlider)); });
}

void SettingsPanel::onDestroy() {
    // The listeners capture this, so they must be gone before the panel is. A slider that no
    // longer exists is passed over.
    if (Slider* s = musicSlider.get()) s->removeValueListener(musicListener_);
    if (Slider* s = effectsSlider.get()) s->removeValueListener(effectsListener_);
}

// Redraws every widget whichever setting changed, so that a new language also reaches the labels
// that come from tr.
void SettingsPanel::show() {
    const GameSettings& settings = GameSettings::get();
    musicSlider->setValue(static_cast<float>(settings.musicVolume()));
    effectsSlider->setValue(static_cast<float>(settings.effectsVolume()));
    handsLabel->text = settings.leftHanded() ? tr("Left hand") : tr("Right hand");
    if (Image* hand = handsIcon.get()) hand->sprite.name = settings.leftHanded() ? "hand_left" : "hand";
    gateLabel->text = settings.grownUpGate() ? tr("Grown-up gate: on") : tr("Grown-up gate: off");
    for (const LanguageName& l : kLanguageNames)
        if (l.code == settings.language()) languageLabel->text = l.name;
    // Stops at the end of the shorter list. A kept size that equals none of the entries leaves all
    // buttons in the unlit colour.
    for (std::size_t i = 0; i < sizeButtons.size() && i < sizes.size(); ++i)
        sizeButtons[i]->color = sizes[i] == settings.controlSize() ? kChosen : kNotChosen;
}

void SettingsPanel::PlaySound() {
    // The click belongs to MainMenuUI; with none in the world the press is silent.
    if (MainMenuUI* menu = engine().world().findFirst<MainMenuUI>()) menu->PlaySound();
}

void SettingsPanel::btn_Settings() {
    PlaySound();
    mainMenu->setActive(false);
    panel->setActive(true);
    show();
}

void SettingsPanel::btn_Settings_Back() {
    PlaySound();
    panel->setActive(false);
    mainMenu->setActive(true);
}

void SettingsPanel::btnLeftHanded() {
    PlaySound();
    GameSettings::get().setLeftHanded(!GameSettings::get().leftHanded());
    show();
}

void SettingsPanel::btnControlSize(int percent) {
    PlaySound();
    GameSettings::get().setControlSize(percent);
    show();
}

void SettingsPanel::btnLanguage() {
    PlaySound();
    const std::string_view now = GameSettings::get().language();
    const auto* at = std::find(std::begin(kLanguages), std::end(kLanguages), now);
    // The last language wraps round to the first, and a code that is not in the list starts there
    // too. The test for the end comes first so that at + 1 is not formed from it. With four
    // languages, index 3 goes to 0.
    const auto* next = at == std::end(kLanguages) || at + 1 == std::end(kLanguages) ? std::begin(kLanguages) : at + 1;
    GameSettings::get().setLanguage(*next);
    show();
}

void SettingsPanel::btnGrownUpGate() {
    PlaySound();
    // Switching the gate on needs no question, so it takes effect and shows at once.
    if (!GameSettings::get().grownUpGate()) {
        GameSettings::get().setGrownUpGate(true);
        show();
        return;
    }
    // The answer comes through a callback, and the panel may be gone by then. The Ref is captured
    // instead of this for that reason: the setting is changed either way, and only the redraw
    // needs the panel.
    Ref<SettingsPanel> self(this);
    GrownUpGate::ask(engine().world(), [self] {
        GameSettings::get().setGrownUpGate(false);
        if (SettingsPanel* panel = self.get()) panel->show();
    });
}

} // namespace sw
