/*
 * Keeps the player's settings in one shared object, and brings stored or newly set numbers into
 * range before they are used. Loading from a store and changing a setting both end in apply, which
 * pushes the values to the audio buses, the touch layout and the translation. The language source
 * and the language now shown are kept outside that object, so changing the store resets neither.
 */
#include "flow/game_settings.h"

#include <algorithm>
#include <cassert>
#include <iterator>

#include "flow/game_audio.h"
#include "platform/core/log.h"
#include "platform/core/translation.h"
#include "platform/core/type_info.h"
#include "platform/input/touch_layout.h"
#include "platform/runner/options.h"
#include "platform/services/languages.h"
#include "platform/services/prefs_store.h"

namespace sw {

namespace {
GameSettings settings;
GameSettings::LanguageSource languages;
// Matches the texts before any catalogue is loaded, so a first apply that wants "en" loads
// nothing.
std::string shownLanguage = "en";

void resetForTests() {
    settings = GameSettings();
    languages = {};
    shownLanguage = "en";
    Translation::get().use(shownLanguage, {});
}

[[maybe_unused]] const bool registeredForTests = (ClassState::add("GameSettings", resetForTests), true);

int percent(int value) { return std::clamp(value, 0, 100); }
int sizePercent(int value) { return std::clamp(value, GameSettings::kMinControlSize, GameSettings::kMaxControlSize); }
// 0 means no choice, and n stands for kLanguages[n - 1], so the array's size is itself a valid
// value. Anything outside becomes 0 rather than the nearest language, which the player never
// picked.
int languageChoice(int value) { return value >= 0 && value <= static_cast<int>(std::size(kLanguages)) ? value : 0; }
} // namespace

GameSettings& GameSettings::get() { return settings; }

void GameSettings::useLanguages(LanguageSource source) {
    languages = std::move(source);
    settings.apply();
}

void GameSettings::useStore(PrefsStore& store) {
    // Starting from defaults matters because load falls back on the current members: without the
    // reset, keys missing from this store would keep values from the previous one. The store's
    // address is kept for later saves, so it must outlive its use here.
    settings = GameSettings();
    settings.store_ = &store;
    settings.load();
    settings.apply();
}

void GameSettings::load() {
    // A value written by hand or by another version may be out of range: it is brought into it,
    // and flags read anything but 0 as on.
    musicVolume_ = percent(store_->getInt(kMusicVolumeKey, musicVolume_));
    effectsVolume_ = percent(store_->getInt(kEffectsVolumeKey, effectsVolume_));
    leftHanded_ = store_->getInt(kLeftHandedKey, leftHanded_ ? 1 : 0) != 0;
    controlSize_ = sizePercent(store_->getInt(kControlSizeKey, controlSize_));
    grownUpGate_ = store_->getInt(kGrownUpGateKey, grownUpGate_ ? 1 : 0) != 0;
    languageChoice_ = languageChoice(store_->getInt(kLanguageKey, languageChoice_));
}

void GameSettings::save(const char* key, std::int32_t value) {
    // Applied before the store is looked at, so a change takes effect even when there is nowhere
    // to save it.
    apply();
    if (!store_) return;
    store_->setInt(key, value);
    store_->flush();
}

void GameSettings::setMusicVolume(int value) {
    musicVolume_ = percent(value);
    save(kMusicVolumeKey, musicVolume_);
}

void GameSettings::setEffectsVolume(int value) {
    effectsVolume_ = percent(value);
    save(kEffectsVolumeKey, effectsVolume_);
}

void GameSettings::setLeftHanded(bool swapped) {
    leftHanded_ = swapped;
    save(kLeftHandedKey, swapped ? 1 : 0);
}

void GameSettings::setControlSize(int value) {
    controlSize_ = sizePercent(value);
    save(kControlSizeKey, controlSize_);
}

void GameSettings::setGrownUpGate(bool on) {
    grownUpGate_ = on;
    save(kGrownUpGateKey, on ? 1 : 0);
}

// The first that is set wins: the forced language, the player's choice, the system's language,
// then the first in kLanguages. A choice of 2 gives kLanguages[1].
std::string_view GameSettings::language() const {
    if (!languages.forced.empty()) return languages.forced;
    if (languageChoice_ > 0) return kLanguages[languageChoice_ - 1];
    if (!languages.system.empty()) return languages.system;
    return kLanguages[0];
}

void GameSettings::setLanguage(std::string_view code) {
    const auto* found = std::find(std::begin(kLanguages), std::end(kLanguages), code);
    assert(found != std::end(kLanguages) && "the settings offer only the game's languages");
    // A forced language would otherwise still win in language() and hide the player's new choice.
    languages.forced.clear();
    languageChoice_ = static_cast<int>(found - std::begin(kLanguages)) + 1;
    save(kLanguageKey, languageChoice_);
}

void GameSettings::apply() const {
    // Percentages become factors here: 80 is sent as 0.8.
    GameAudio::setBusVolume(audio::Bus::Music, static_cast<float>(musicVolume_) / 100.0f);
    GameAudio::setBusVolume(audio::Bus::Effects, static_cast<float>(effectsVolume_) / 100.0f);
    TouchLayout::get().set(leftHanded_, static_cast<float>(controlSize_) / 100.0f);
    const std::string wanted(language());
    if (wanted == shownLanguage) return;
    // Recorded before the catalogue is loaded, so a missing one is noted once and not tried again
    // each time another setting, such as a volume, is applied.
    shownLanguage = wanted;
    GameAudio::speakIn(wanted);
    std::string error;
    // A missing catalogue leaves the game in English, which every player can still play by.
    if (!useLanguage(wanted, languages.localeDir, error)) note(error + "; the game is shown in English");
}

} // namespace sw
