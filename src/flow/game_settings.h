#pragma once
// What the player (or a grown-up) sets for the whole game: the music and effects volumes, the
// on-screen controls' layout (swapped sides for left-handed players, their size) and the grown-up's
// gate in front of every page outside the game. Kept in the preferences store beside the
// progress, under keys of their own, so the progress keys stay as they are; each change is saved
// and applied at once, to the mixer and to the touch controls.
#include <cstdint>

namespace sw {

class PrefsStore;

class GameSettings {
public:
    static constexpr const char* kMusicVolumeKey = "settingsMusicVolume";     // percent, 0 to 100
    static constexpr const char* kEffectsVolumeKey = "settingsEffectsVolume"; // percent, 0 to 100
    static constexpr const char* kLeftHandedKey = "settingsLeftHanded";       // 0 or 1
    static constexpr const char* kControlSizeKey = "settingsControlSize";     // percent, 50 to 200
    static constexpr const char* kGrownUpGateKey = "settingsGrownUpGate";     // 0 or 1

    static constexpr int kMinControlSize = 50;
    static constexpr int kMaxControlSize = 200;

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
};

} // namespace sw
