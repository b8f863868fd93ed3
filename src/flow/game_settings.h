#pragma once
// What the player (or a grown-up) sets for the whole game: the music and effects volumes, the
// on-screen controls' layout (swapped sides for left-handed players, their size) and the grown-up's
// gate in front of every page outside the game, and the language. Kept in the preferences store beside the
// progress, under keys of their own, so the progress keys stay as they are; each change is saved
// and applied at once, to the mixer and to the touch controls.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace sw {

class PrefsStore;

class GameSettings {
public:
    static constexpr const char* kMusicVolumeKey = "settingsMusicVolume";     // percent, 0 to 100
    static constexpr const char* kEffectsVolumeKey = "settingsEffectsVolume"; // percent, 0 to 100
    static constexpr const char* kLeftHandedKey = "settingsLeftHanded";       // 0 or 1
    static constexpr const char* kControlSizeKey = "settingsControlSize";     // percent, 50 to 200
    static constexpr const char* kGrownUpGateKey = "settingsGrownUpGate";     // 0 or 1
    // 0: the system's language; 1 to 4: English, German, French, Spanish, as kLanguages lists them.
    static constexpr const char* kLanguageKey = "settingsLanguage";

    static constexpr int kMinControlSize = 50;
    static constexpr int kMaxControlSize = 200;

    // Where the translators' catalogues are, the language the system asks for (empty: none the
    // game has) and the one the command line asks for (empty: none), which wins over the stored
    // choice for this run until the player picks one in the settings.
    struct LanguageSource {
        std::filesystem::path localeDir;
        std::string system;
        std::string forced;
    };
    static void useLanguages(LanguageSource source);

    // Reads the settings from `store` (which must outlive its use) and applies them. Without a
    // store, the defaults hold and changes are applied but not kept.
    static void useStore(PrefsStore& store);
    static GameSettings& get();

    int musicVolume() const { return musicVolume_; }
    void setMusicVolume(int percent);
    int effectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(int percent);
    bool leftHanded() const { return leftHanded_; }
    void setLeftHanded(bool swapped);
    int controlSize() const { return controlSize_; }
    void setControlSize(int percent);
    bool grownUpGate() const { return grownUpGate_; }
    void setGrownUpGate(bool on);
    // The language shown: the command line's, else the player's choice, else the system's, else
    // English.
    std::string_view language() const;
    void setLanguage(std::string_view code);

    // Hands the volumes to the mixer in use and the layout to the touch controls.
    void apply() const;

private:
    void load();
    void save(const char* key, std::int32_t value);

    PrefsStore* store_ = nullptr;
    int musicVolume_ = 100;
    int effectsVolume_ = 100;
    bool leftHanded_ = false;
    int controlSize_ = 100;
    bool grownUpGate_ = true;
    int languageChoice_ = 0;
};

} // namespace sw
